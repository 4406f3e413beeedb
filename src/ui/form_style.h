#pragma once
// Sizes, colours and fonts as the forms give them: twips at 15 to the pixel, colours as the
// &H00BBGGRR& values of the form tables, the fixed-pitch face of the lists.

#include <QColor>
#include <QFont>
#include <QLabel>
#include <QSize>
#include <QString>
#include <QWidget>

namespace swissdraw::ui {

inline constexpr int kTwipsPerPixel = 15;

inline int twips(int value) {
    return value / kTwipsPerPixel;
}
inline QSize twipsSize(int width, int height) {
    return {twips(width), twips(height)};
}

// A colour written as &H00BBGGRR&.
inline QColor formColor(unsigned bgr) {
    return QColor(static_cast<int>(bgr & 0xFF), static_cast<int>((bgr >> 8) & 0xFF),
                  static_cast<int>((bgr >> 16) & 0xFF));
}

// The fixed-pitch face ("Courier New", which resolves to Liberation Mono where it is installed).
inline QFont fixedFont(double pointSize = 9.75) {
    QFont f(QStringLiteral("Courier New"));
    f.setPointSizeF(pointSize);
    f.setFixedPitch(true);
    // Set explicitly, so that a bold or italic frame around the list does not pass its style on.
    f.setBold(false);
    f.setItalic(false);
    return f;
}

// The forms' proportional face at a size, optionally bold and italic.
inline QFont formFont(double pointSize, bool bold = false, bool italic = false) {
    QFont f;
    // Liberation Sans has the metrics of the narrow faces the forms were laid out in.
    f.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"),
                   QStringLiteral("Arial")});
    f.setStyleHint(QFont::SansSerif);
    f.setPointSizeF(pointSize);
    f.setBold(bold);
    f.setItalic(italic);
    return f;
}

// The style sheet of a coloured frame whose caption stands inside it, on the frame's own colour: a
// caption above the frame would stand on the window's grey around it.
inline QString captionInsideFrame(const QString& frameName, const QString& background,
                                  const QString& caption) {
    return QStringLiteral(
               "QGroupBox#%1 { background-color: %2; color: %3; margin-top: 0px;"
               " padding-top: 1.6em; }"
               "QGroupBox#%1::title { subcontrol-origin: padding; subcontrol-position: top left;"
               " left: 6px; top: 3px; color: %3; }")
        .arg(frameName, background, caption);
}

// A label given a least size of its own keeps room for the text it shows now as well.
inline void makeRoomForText(QLabel* label) {
    label->setMinimumSize(label->minimumSize().expandedTo(label->sizeHint()));
}

inline void setBackground(QWidget* w, const QColor& c) {
    QPalette p = w->palette();
    p.setColor(QPalette::Window, c);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

inline void setForeground(QWidget* w, const QColor& c) {
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, c);
    w->setPalette(p);
}

}  // namespace swissdraw::ui

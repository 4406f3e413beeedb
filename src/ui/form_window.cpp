/*
 * Gives the forms their shared behaviour: hiding, closing and growing the surrounding child
 * window, pressing default and cancel buttons from the keyboard, and reaching the tournament and
 * host through the main window. Size and position are only recorded here, in pixels converted from
 * twips, for whoever places the form to read.
 */
#include "ui/form_window.h"

#include <QKeyEvent>
#include <QLayout>
#include <QMdiSubWindow>
#include <QPushButton>

#include "ui/form_style.h"
#include "ui/main_window.h"

namespace swissdraw::ui {

FormWindow::FormWindow(MainWindow& main, const char* formName, const QString& caption)
    : main_(main) {
    setObjectName(QString::fromLatin1(formName));
    setWindowTitle(caption);
    // Closing therefore destroys the form with its contents; hideForm is the way to keep it for
    // later use.
    setAttribute(Qt::WA_DeleteOnClose);
}

QMdiSubWindow* FormWindow::subWindow() const {
    // Null while the form does not sit directly in a child window, which is why the callers test
    // the result.
    return qobject_cast<QMdiSubWindow*>(parentWidget());
}

void FormWindow::hideForm() {
    if (auto* sub = subWindow()) {
        sub->hide();
    } else {
        hide();
    }
}

void FormWindow::closeForm() {
    if (auto* sub = subWindow()) {
        sub->close();
    } else {
        close();
    }
}

void FormWindow::growToFit() {
    QMdiSubWindow* sub = subWindow();
    if (!sub) {
        return;
    }
    // The room the form's controls need now (the nested layouts keep their sizes until told),
    // and the frame around it.
    for (QLayout* nested : findChildren<QLayout*>()) {
        nested->invalidate();
    }
    // The difference is the title bar and borders. If the window is 280 by 300, the form 266 by
    // 270 and its controls need 300 by 200, the frame is 14 by 30 and the window becomes 314 by
    // 300.
    const QSize frame = sub->size() - size();
    const QSize size = sub->size().expandedTo(minimumSizeHint() + frame);
    if (size == sub->size()) {
        return;
    }
    // A fixed size limits the window at both ends, so a plain resize could not enlarge it; the
    // fixed size itself is replaced.
    if (border_ == Border::Fixed || border_ == Border::FixedNoControl) {
        sub->setFixedSize(size);
    } else {
        sub->resize(size);
    }
}

void FormWindow::setDefaultButton(QPushButton* button) {
    defaultButton_ = button;
    button->setDefault(true);
}

void FormWindow::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    QPushButton* target = enter                            ? defaultButton_
                          : event->key() == Qt::Key_Escape ? cancelButton_
                                                           : nullptr;
    // Keys arrive here when the focused control has not used them. With no button set, or one
    // hidden or disabled, the key takes Qt's normal path.
    if (target && target->isVisible() && target->isEnabled() && event->modifiers() == 0) {
        target->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

Tournament& FormWindow::t() {
    return main_.tournament();
}
Host& FormWindow::host() {
    return main_.host();
}

void FormWindow::setFormSize(int widthTwips, int heightTwips) {
    size_ = twipsSize(widthTwips, heightTwips);
}

void FormWindow::setFormPosition(int leftTwips, int topTwips) {
    setFormLeft(leftTwips);
    setFormTop(topTwips);
}

void FormWindow::setFormLeft(int leftTwips) {
    left_ = twips(leftTwips);
}
void FormWindow::setFormTop(int topTwips) {
    top_ = twips(topTwips);
}

}  // namespace swissdraw::ui

#pragma once
// The base of every form: a widget shown in a child window of the main window, named by its form
// name, sized in twips, with the form's border style and an Activate hook.

#include <QPoint>
#include <QSize>
#include <QString>
#include <QWidget>
#include <optional>

#include "host/host.h"
#include "model/tournament.h"

class QMdiSubWindow;
class QPushButton;

namespace swissdraw::ui {

class MainWindow;

enum class Border {
    Fixed,           // fixed single border with a close box, no minimise or maximise buttons
    FixedNoControl,  // fixed single border without any title-bar buttons
    Sizable,         // a normal child window
    SizableNoMaximise,
};

class FormWindow : public QWidget {
    Q_OBJECT
  public:
    FormWindow(MainWindow& main, const char* formName, const QString& caption);

    // Runs each time the form becomes the active child window.
    virtual void activated() {}
    // The scoring system was switched (with round-1 results deleted) while the form is open.
    virtual void scoringChanged() {}

    QSize formSize() const { return size_; }
    Border border() const { return border_; }
    // The left and top edges the form gives (pixels of the workspace); nothing is centred.
    std::optional<int> formLeft() const { return left_; }
    std::optional<int> formTop() const { return top_; }

    QMdiSubWindow* subWindow() const;
    // Hides the child window (the form stays loaded).
    void hideForm();
    // Closes the child window; the form's close handling runs.
    void closeForm();
    // Grows the child window where the text it shows now needs more room with the installed fonts
    // than the form's size gives; it never shrinks.
    void growToFit();

  protected:
    Tournament& t();
    Host& host();
    MainWindow& main() { return main_; }

    void setFormSize(int widthTwips, int heightTwips);
    void setFormPosition(int leftTwips, int topTwips);
    void setFormLeft(int leftTwips);
    void setFormTop(int topTwips);
    void setBorder(Border b) { border_ = b; }
    // The button Enter presses and the one Esc presses, as a form's default and cancel buttons.
    void setDefaultButton(QPushButton* button);
    void setCancelButton(QPushButton* button) { cancelButton_ = button; }

    void keyPressEvent(QKeyEvent* event) override;

    // Names a control by its name in the form's table.
    template <class W>
    W* named(W* widget, const char* name) {
        widget->setObjectName(QString::fromLatin1(name));
        return widget;
    }

  private:
    MainWindow& main_;
    QSize size_;
    Border border_ = Border::Fixed;
    QPushButton* defaultButton_ = nullptr;
    QPushButton* cancelButton_ = nullptr;
    std::optional<int> left_;
    std::optional<int> top_;
};

}  // namespace swissdraw::ui

#include "ui/form_window.h"

#include <QMdiSubWindow>

#include "ui/form_style.h"
#include "ui/main_window.h"

namespace swissdraw::ui {

FormWindow::FormWindow(MainWindow& main, const char* formName, const QString& caption)
    : main_(main) {
    setObjectName(QString::fromLatin1(formName));
    setWindowTitle(caption);
    setAttribute(Qt::WA_DeleteOnClose);
}

QMdiSubWindow* FormWindow::subWindow() const {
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

Tournament& FormWindow::t() { return main_.tournament(); }
Host& FormWindow::host() { return main_.host(); }

void FormWindow::setFormSize(int widthTwips, int heightTwips) {
    size_ = twipsSize(widthTwips, heightTwips);
}

void FormWindow::setFormPosition(int leftTwips, int topTwips) {
    setFormLeft(leftTwips);
    setFormTop(topTwips);
}

void FormWindow::setFormLeft(int leftTwips) { left_ = twips(leftTwips); }
void FormWindow::setFormTop(int topTwips) { top_ = twips(topTwips); }

}  // namespace swissdraw::ui

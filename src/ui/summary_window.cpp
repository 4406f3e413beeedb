/*
 * Shows the summary as one list row for each line and keeps the list at a fixed margin inside its
 * window. The constructor gives the list no geometry; the resize event does.
 */
#include "ui/summary_window.h"

#include <QListWidget>
#include <QMdiSubWindow>

#include "ui/form_style.h"
#include "ui/main_window.h"
#include "ui/qt_text.h"

namespace swissdraw::ui {

SummaryWindow::SummaryWindow(MainWindow& main)
    : FormWindow(main, "tsummary", QStringLiteral("Tournament Summary")),
      list_(named(new QListWidget(this), "List1")) {
    setFormSize(9255, 6435);
    setBorder(Border::SizableNoMaximise);
    QFont font(QStringLiteral("Courier New"));
    font.setPointSizeF(9.75);
    list_->setFont(font);
}

void SummaryWindow::fill(const std::vector<std::string>& lines) {
    list_->clear();
    for (const auto& line : lines) {
        list_->addItem(fromAnsi(line));
    }
    // Rows count from 0, so row 1 is the second line; a shorter list gets no selection here.
    if (list_->count() > 1) {
        list_->setCurrentRow(1);
    }
}

void SummaryWindow::resizeEvent(QResizeEvent* event) {
    FormWindow::resizeEvent(event);
    // The list takes the window's size less 300 by 600 twips in the normal window state.
    const QMdiSubWindow* sub = subWindow();
    if (sub && (sub->isMinimized() || sub->isMaximized())) {
        return;
    }
    // Without a subwindow the form's own size counts. The lower bound of 0 keeps a tiny window
    // from giving a negative size.
    const QSize outer = sub ? sub->size() : size();
    list_->setGeometry(0, 0, std::max(0, outer.width() - twips(300)),
                       std::max(0, outer.height() - twips(600)));
}

}  // namespace swissdraw::ui

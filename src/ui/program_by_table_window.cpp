/*
 * Shows a round's match program by table and explains the selected pairing in a panel at the side.
 * showProgram stores the round, which both the explanation and the printing depend on. Selecting a
 * row turns its first cell into a table number or the bye, looks up the kept reasons and writes
 * them into the panel. The base class lays out the grid, and resizeEvent then cuts the panel's
 * strip from it.
 */
#include "ui/program_by_table_window.h"

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTextEdit>

#include "core/draw_reasons_store.h"
#include "reports/draw_explanation_view.h"
#include "reports/match_program_view.h"
#include "ui/form_style.h"
#include "ui/qt_text.h"

namespace swissdraw::ui {
namespace {

constexpr int kPanelTwips = 4200;  // the side panel's width
constexpr int kGap = 60;

}  // namespace

ProgramByTableWindow::ProgramByTableWindow(MainWindow& main)
    : GridWindow(main, "frmM1", QStringLiteral("Match Program by Table")),
      whyTitle_(named(new QLabel(QStringLiteral("Why?"), this), "WhyLabel")),
      whyPanel_(named(new QTextEdit(this), "WhyPanel")),
      printWhy_(named(new QPushButton(QStringLiteral("&Print Why"), this), "WhyPrint")) {
    // The form is widened by the panel: 6840 + 4200 = 11040 twips.
    setFormSize(6840 + kPanelTwips, 5400);
    setFormLeft(500);
    setBorder(Border::Sizable);
    // A row is selected to ask why it was paired.
    grid_->setSelectionMode(QAbstractItemView::SingleSelection);
    grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
    whyPanel_->setReadOnly(true);
    whyPanel_->setFont(formFont(8));
    whyPanel_->setPlaceholderText(
        QStringLiteral("Select a table or the bye to read why it was paired."));
    connect(grid_, &QTableWidget::itemSelectionChanged, this,
            &ProgramByTableWindow::explainSelection);
    connect(printWhy_, &QPushButton::clicked, this, &ProgramByTableWindow::printRound);
}

void ProgramByTableWindow::showProgram(int round) {
    // Set before the grid is filled, because a selection change during filling runs
    // explainSelection, which reads round_.
    round_ = round;
    showGrid(programByTableCaption(round, host().currentTime()), programByTableGrid(t(), round));
    whyPanel_->clear();
}

void ProgramByTableWindow::resizeEvent(QResizeEvent* event) {
    // The base class must place the grid first, since the geometry read next is its result. For a
    // grid 800 pixels wide, a panel of 280 and a gap of 4, the grid shrinks to 516.
    GridWindow::resizeEvent(event);
    const QRect g = grid_->geometry();
    const int panel = twips(kPanelTwips);
    grid_->setGeometry(g.x(), g.y(), std::max(0, g.width() - panel - twips(kGap)), g.height());
    const int left = grid_->geometry().right() + twips(kGap);
    const int button = printWhy_->sizeHint().height();
    whyTitle_->setGeometry(left, g.y(), panel, whyTitle_->sizeHint().height());
    const int top = g.y() + whyTitle_->height();
    // The text takes what the title and button leave: with a height of 400, a title of 16 and a
    // button of 24, it gets 360 and the button ends level with the grid.
    whyPanel_->setGeometry(left, top, panel,
                           std::max(0, g.height() - whyTitle_->height() - button));
    printWhy_->setGeometry(left, top + whyPanel_->height(), panel, button);
}

void ProgramByTableWindow::explainSelection() {
    const QList<QTableWidgetItem*> selected = grid_->selectedItems();
    const int row = selected.isEmpty() ? 0 : selected.front()->row();
    // Row 0 is the heading row, and round_ is 0 until a program has been shown; neither has
    // anything to explain.
    if (row < 1 || round_ < 1) {
        whyPanel_->clear();
        return;
    }
    // The bye's row has no table number.
    const QTableWidgetItem* tableCell = grid_->item(row, 0);
    const QString tableText = tableCell ? tableCell->text().trimmed() : QString();
    const int table = tableText.isEmpty() ? kByeSelection : tableText.toInt();
    const DrawExplanation why =
        drawExplanation(t(), keptReasons(t(), host(), round_), round_, table);
    if (!why.kept) {
        whyPanel_->setPlainText(fromAnsi(kNoReasonsKept));
        return;
    }
    QString text;
    for (const ExplanationRow& r : why.rows) {
        text +=
            fromAnsi(r.where) + QStringLiteral(": ") + fromAnsi(r.text) + QStringLiteral("\n\n");
    }
    whyPanel_->setPlainText(text.trimmed());
}

void ProgramByTableWindow::printRound() {
    // Prints the whole round whatever row is selected, and does nothing before the first
    // showProgram.
    if (round_ >= 1) {
        printDrawExplanation(t(), host(), keptReasons(t(), host(), round_), round_);
    }
}

}  // namespace swissdraw::ui

/*
 * Shows the standings in a grid, with the headings and the leader's row coloured. showStandings
 * rebuilds the whole grid from standingsGrid and does not call calculateStandings itself; the
 * Update button does that first and then redraws. The window width depends on point conversion and
 * is set again on each activation.
 */
#include "ui/standings_window.h"

#include <QHeaderView>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "reports/standings_guard.h"
#include "reports/standings_view.h"
#include "standings/standings.h"
#include "ui/form_style.h"
#include "ui/grid_window.h"
#include "ui/main_window.h"
#include "ui/qt_text.h"
#include "ui/window_commands.h"

namespace swissdraw::ui {
namespace {

// Widths by column index. The loop in showStandings stops at seven, the length of this table, and
// the two must change together.
constexpr int kColumnTwips[] = {500, 500, 2100, 600, 700, 500, 700};
constexpr int kNameColumn = 2;

}  // namespace

StandingsWindow::StandingsWindow(MainWindow& main)
    : FormWindow(main, "frmStilling", QStringLiteral("The standings")),
      grid_(named(new QTableWidget, "Grid1")),
      updateButton_(named(new QPushButton(QStringLiteral("&Update")), "Command1")) {
    setFormSize(t().setup.pointConversion ? 6300 : 5100, 5400);
    setBorder(Border::SizableNoMaximise);
    setBackground(this, formColor(0xC0C0C0));
    setUpListGrid(grid_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(grid_, 1);
    layout->addWidget(updateButton_, 0, Qt::AlignLeft);
    connect(updateButton_, &QPushButton::clicked, this, [this] {
        calculateStandings(t());
        showStandings();
    });
    showStandings();
}

void StandingsWindow::activated() {
    // The width follows the scoring system in the normal window state.
    if (auto* sub = subWindow(); sub && !sub->isMinimized()) {
        // Only the width is set; the height stays as the user left it.
        sub->resize(twips(t().setup.pointConversion ? 6300 : 5100), sub->height());
    }
}

void StandingsWindow::showStandings() {
    Hourglass busy(host());
    setWindowTitle(fromAnsi(standingsCaption(t(), host().currentTime())));
    const Grid grid = standingsGrid(t());
    // The first row decides the column count, so no later row may be shorter. An empty grid gives
    // no columns.
    const int columns = grid.rows.empty() ? 0 : static_cast<int>(grid.rows.front().size());
    grid_->clear();
    grid_->setColumnCount(columns);
    grid_->setRowCount(static_cast<int>(grid.rows.size()));
    for (int c = 0; c < columns && c < 7; ++c) {
        grid_->setColumnWidth(c, twips(kColumnTwips[c]));
    }
    const QColor fixed = formColor(0xC0C0C0);
    for (int r = 0; r < static_cast<int>(grid.rows.size()); ++r) {
        const bool header = r < grid.fixedRows;
        for (int c = 0; c < columns; ++c) {
            auto* cell = new QTableWidgetItem(fromAnsi(grid.rows[r][c]));
            // Names are left-aligned throughout. Column 0 is centred in the headings but
            // left-aligned in the rows below.
            const bool centred = header ? c != kNameColumn : c != kNameColumn && c != 0;
            cell->setTextAlignment((centred ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignVCenter);
            if (header || c == 0) {
                cell->setBackground(fixed);
            }
            // The leader's row stands out from the "No." column on.
            if (r == grid.fixedRows && c >= 1) {
                // Set after the grey so that these colours win. The first row below the headings
                // is the leader: with one fixed row, that is row 1.
                cell->setBackground(formColor(0x800000));
                cell->setForeground(Qt::white);
            }
            // The table takes ownership of the cell, and the clear call above deletes it at the
            // next rebuild.
            grid_->setItem(r, c, cell);
        }
        // Rows 0 to 20 let the host handle events after each row, so the top of the grid can
        // appear while the rest is being built.
        if (r < 21) {
            host().processEvents();
        }
    }
    // The given widths, or what the headings need where this face is wider.
    for (int c = 0; c < columns; ++c) {
        // Read before the fit to the contents, which overwrites it.
        const int given = grid_->columnWidth(c);
        grid_->resizeColumnToContents(c);
        grid_->setColumnWidth(c, std::max(given, grid_->columnWidth(c)));
    }
}

void addStandingsCommands(MainWindow& main) {
    main.setCommand(QStringLiteral("viewStandings"), [&main] {
        if (!openStandingsView(main.tournament(), main.host())) {
            return;
        }
        auto* window =
            main.showOrReveal<StandingsWindow>([&main] { return new StandingsWindow(main); });
        // The constructor fills only a new window; this call also brings one that was already open
        // up to date.
        window->showStandings();
    });
}

}  // namespace swissdraw::ui

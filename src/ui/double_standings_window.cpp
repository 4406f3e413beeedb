/*
 * Shows the combined standings of a double tournament in a grid, and registers the commands that
 * view and print them. Both commands go on only if openDoubleStandings agrees, then calculate the
 * combined totals and stop when there are none or their ranking is empty. Viewing creates or
 * reveals the window and hands it a grid built from those totals; printing passes them to the
 * report and needs no window. The window keeps no totals of its own, so the view command fills it
 * afresh.
 */
#include "ui/double_standings_window.h"

#include <QHeaderView>
#include <QMdiSubWindow>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>

#include "reports/double_standings.h"
#include "standings/combined_totals.h"
#include "ui/form_style.h"
#include "ui/grid_window.h"
#include "ui/main_window.h"
#include "ui/qt_text.h"
#include "ui/window_commands.h"

namespace swissdraw::ui {
namespace {

constexpr int kNameColumn = 2;

// Widths in twips at 15 to the pixel: the two columns before the name get 450 (30 pixels), the
// name 1850 (123), and the columns after it 580 (38).
int columnTwips(int column) {
    return column < kNameColumn ? 450 : column == kNameColumn ? 1850 : 580;
}

}  // namespace

DoubleStandingsWindow::DoubleStandingsWindow(MainWindow& main)
    : FormWindow(main, "frmDouble", QString::fromLatin1(kDoubleStandingsCaption)),
      grid_(named(new QTableWidget, "Grid1")) {
    // The width is chosen once, at construction: 10500 twips make 700 pixels with point
    // conversion, 7000 make 466 without.
    const bool conversion = t().setup.pointConversion;
    setFormSize(conversion ? 10500 : 7000, 6000);
    if (conversion) {
        setFormLeft(1000);
    }
    setBorder(Border::Sizable);
    setBackground(this, formColor(0x808080));
    setUpListGrid(grid_);
    auto* layout = new QVBoxLayout(this);
    // The grid follows the window, 300 twips narrower.
    layout->setContentsMargins(twips(150), twips(150), twips(150), twips(150));
    layout->addWidget(grid_, 1);
}

void DoubleStandingsWindow::showGrid(const Grid& grid) {
    setWindowTitle(fromAnsi(doubleStandingsCaption(t(), host().currentTime())));
    // The first row sets the column count for the whole grid, so the other rows must be at least
    // as long: the loop below reads their cells by this count.
    const int columns = grid.rows.empty() ? 0 : static_cast<int>(grid.rows.front().size());
    grid_->clear();
    grid_->setColumnCount(columns);
    grid_->setRowCount(static_cast<int>(grid.rows.size()));
    const QColor fixed = formColor(0xC0C0C0);
    for (int r = 0; r < static_cast<int>(grid.rows.size()); ++r) {
        const bool header = r < grid.fixedRows;
        for (int c = 0; c < columns; ++c) {
            auto* cell = new QTableWidgetItem(fromAnsi(grid.rows[r][c]));
            // Headings are centred except over the name. Below them column 0 stays left-aligned
            // like the name.
            const bool centred = header ? c != kNameColumn : c == 1 || c > kNameColumn;
            cell->setTextAlignment((centred ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignVCenter);
            if (header || c == 0) {
                cell->setBackground(fixed);
            }
            grid_->setItem(r, c, cell);
        }
    }
    // The given widths, or what the texts need where this face is wider.
    int gridWidth = 2 * grid_->frameWidth() + grid_->verticalScrollBar()->sizeHint().width();
    for (int c = 0; c < columns; ++c) {
        grid_->resizeColumnToContents(c);
        grid_->setColumnWidth(c, std::max(twips(columnTwips(c)), grid_->columnWidth(c)));
        gridWidth += grid_->columnWidth(c);
    }
    // The window grows to show every column where those widths add up to more than it has.
    QMdiSubWindow* sub = subWindow();
    // With columns adding up to 720 pixels and a grid 680 wide, the window becomes 40 wider. A
    // maximised or minimised window keeps its size.
    const int missing = gridWidth - grid_->width();
    if (sub && missing > 0 && !sub->isMaximized() && !sub->isMinimized()) {
        sub->resize(sub->width() + missing, sub->height());
    }
}

void addDoubleStandingsCommands(MainWindow& main) {
    main.setCommand(QStringLiteral("viewDoubleStandings"), [&main] {
        if (!openDoubleStandings(main.tournament(), main.host())) {
            return;
        }
        Hourglass busy(main.host());
        const auto combined = calculateCombinedTotals(main.tournament(), main.host());
        // Leaving before showOrReveal means that no empty window opens and one already open keeps
        // its contents.
        if (!combined || combined->ranking.ascending().empty()) {
            return;
        }
        auto* window = main.showOrReveal<DoubleStandingsWindow>(
            [&main] { return new DoubleStandingsWindow(main); });
        window->showGrid(doubleStandingsGrid(main.tournament(), *combined));
    });
    main.setCommand(QStringLiteral("printDoubleStandings"), [&main] {
        if (!openDoubleStandings(main.tournament(), main.host())) {
            return;
        }
        const auto combined = calculateCombinedTotals(main.tournament(), main.host());
        if (combined && !combined->ranking.ascending().empty()) {
            printDoubleStandings(main.tournament(), main.host(), *combined);
        }
    });
}

}  // namespace swissdraw::ui

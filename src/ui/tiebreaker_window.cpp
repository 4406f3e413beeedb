/*
 * Explains the tiebreakers of one player in a grid. Each change in the player box looks up the
 * name to show beside it, and the Enter button asks explainTiebreakers for the figures. A grid
 * that comes back replaces the old one and gets its last row highlighted; a refused entry leads
 * back to the box.
 */
#include "ui/tiebreaker_window.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <QTableWidget>
#include <QVBoxLayout>

#include "reports/tiebreaker_view.h"
#include "ui/form_style.h"
#include "ui/grid_fill.h"
#include "ui/grid_window.h"
#include "ui/main_window.h"
#include "ui/qt_text.h"
#include "ui/window_commands.h"

namespace swissdraw::ui {
namespace {

// Widths of the eight grid columns in twips; the name column, index 1, is the widest with 1900.
const std::vector<int> kColumnTwips = {500, 1900, 700, 700, 700, 500, 500, 700};
constexpr int kNameColumn = 1;

}  // namespace

TiebreakerWindow::TiebreakerWindow(MainWindow& main)
    : FormWindow(main, "tie", QString::fromLatin1(kTiebreakerCaption)),
      explanation_(named(new QLabel, "Label1")),
      grid_(named(new QTableWidget, "Grid1")),
      playerBox_(named(new QLineEdit, "Text1")),
      name_(named(new QLabel, "Label2")),
      enterButton_(named(new QPushButton(QStringLiteral("&Enter")), "Command1")),
      exitButton_(named(new QPushButton(QStringLiteral("E&xit")), "Command2")) {
    setFormSize(9300, 6435);
    setBorder(Border::SizableNoMaximise);
    explanation_->setWordWrap(true);
    setUpListGrid(grid_);
    playerBox_->setMaxLength(3);
    playerBox_->setFixedWidth(48);
    name_->setMinimumWidth(twips(2400));
    setDefaultButton(enterButton_);

    auto* entry = new QHBoxLayout;
    entry->addWidget(playerBox_);
    entry->addWidget(name_);
    entry->addStretch();
    entry->addWidget(enterButton_);
    entry->addWidget(exitButton_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(explanation_);
    layout->addWidget(grid_, 1);
    layout->addLayout(entry);

    connect(playerBox_, &QLineEdit::textChanged, this, &TiebreakerWindow::showName);
    connect(enterButton_, &QPushButton::clicked, this, &TiebreakerWindow::explain);
    connect(exitButton_, &QPushButton::clicked, this, &FormWindow::closeForm);
}

// The explanation is fetched again at each activation, and the focus moves to the box so a number
// can be typed at once.
void TiebreakerWindow::activated() {
    QStringList lines;
    for (const auto& line : tiebreakerExplanation()) {
        lines << fromAnsi(line);
    }
    explanation_->setText(lines.join('\n'));
    playerBox_->setFocus();
}

// Runs for half-typed numbers too: typing 12 looks up 1 first and then 12. The result 0 means no
// player; it clears the label and is never passed to t().player.
void TiebreakerWindow::showName() {
    const int player = tiebreakerPlayer(t(), toTyped(playerBox_->text()));
    name_->setText(player == 0 ? QString() : fromAnsi(t().player(player).name));
}

// Without a grid the old one stays on show, and the selected text is replaced by the next key
// typed.
void TiebreakerWindow::explain() {
    const auto grid = explainTiebreakers(t(), host(), toTyped(playerBox_->text()));
    if (!grid) {
        playerBox_->setFocus();
        playerBox_->selectAll();
        return;
    }
    fillGrid(grid_, *grid, kColumnTwips, [](int column) { return column != kNameColumn; });
    // The tiebreaker row stands out from the name column on.
    const int last = grid_->rowCount() - 1;
    for (int c = kNameColumn; c < grid_->columnCount(); ++c) {
        if (QTableWidgetItem* cell = grid_->item(last, c)) {
            cell->setBackground(palette().color(QPalette::Highlight));
            // Both colours come from the same palette pair, so the text stays legible in whatever
            // colour scheme is set.
            cell->setForeground(palette().color(QPalette::HighlightedText));
        }
    }
}

void addTiebreakerCommands(MainWindow& main) {
    main.setCommand(QStringLiteral("viewTiebreakers"), [&main] {
        if (openTiebreakers(main.tournament(), main.host())) {
            main.showOrReveal<TiebreakerWindow>([&main] { return new TiebreakerWindow(main); });
        }
    });
}

}  // namespace swissdraw::ui

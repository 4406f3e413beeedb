/*
 * Lets the user pair two players by hand from two lists. A click in a list goes through pick,
 * which copies the player's number and points below it; the pair button sends the text of the two
 * boxes to orderPairing and applies its reply, which may bring new lists. lists_ holds the player
 * numbers behind the visible rows, so it and the list widgets must be replaced together, as
 * fillLists does.
 */
#include "ui/ordered_pairing_window.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include "ui/form_style.h"
#include "ui/main_window.h"
#include "ui/mouse_hooks.h"
#include "ui/qt_text.h"
#include "ui/window_commands.h"

namespace swissdraw::ui {

OrderedPairingWindow::OrderedPairingWindow(MainWindow& main)
    : FormWindow(main, "freepair", QString::fromLatin1(kOrderedPairingCaption)),
      label_(named(new QLabel, "Label1")),
      firstList_(named(new QListWidget, "List1")),
      secondList_(named(new QListWidget, "List2")),
      firstHeading_(named(new QLabel(QStringLiteral("Player          Points")), "Label2")),
      secondHeading_(named(new QLabel(QStringLiteral("Player          Points")), "Label3")),
      firstBox_(named(new QLineEdit, "Text1")),
      secondBox_(named(new QLineEdit, "Text2")),
      firstPoints_(named(new QLabel, "Picture1")),
      secondPoints_(named(new QLabel, "Picture2")),
      opponentButton_(named(new QPushButton(QStringLiteral("Current &Opponent")), "Command3")),
      pairButton_(named(new QPushButton(QStringLiteral("&Pair")), "Command1")),
      exitButton_(named(new QPushButton(QStringLiteral("E&xit")), "Command2")) {
    setFormSize(6090, 5280);
    label_->setWordWrap(true);
    label_->setText(fromAnsi(orderedPairingLabel(t())));
    for (QListWidget* list : {firstList_, secondList_}) {
        list->setFont(fixedFont(9.75));
    }
    for (QLineEdit* box : {firstBox_, secondBox_}) {
        box->setMaxLength(kPairingBoxLength);
        box->setFixedWidth(40);
    }
    for (QLabel* points : {firstPoints_, secondPoints_}) {
        points->setFrameShape(QFrame::Box);
        points->setMinimumWidth(50);
        setBackground(points, Qt::white);
    }

    auto* grid = new QGridLayout;
    grid->addWidget(firstList_, 0, 0, 1, 2);
    grid->addWidget(secondList_, 0, 2, 1, 2);
    grid->addWidget(firstHeading_, 1, 0, 1, 2);
    grid->addWidget(secondHeading_, 1, 2, 1, 2);
    grid->addWidget(firstBox_, 2, 0);
    grid->addWidget(firstPoints_, 2, 1);
    grid->addWidget(secondBox_, 2, 2);
    grid->addWidget(secondPoints_, 2, 3);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(opponentButton_);
    buttons->addStretch();
    buttons->addWidget(pairButton_);
    buttons->addWidget(exitButton_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label_);
    layout->addLayout(grid, 1);
    layout->addLayout(buttons);

    setDefaultButton(pairButton_);
    // Selecting a row from code does not emit itemClicked, so pick can set the current row without
    // calling itself again.
    connect(firstList_, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { pick(true, firstList_->row(item)); });
    connect(secondList_, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { pick(false, secondList_->row(item)); });
    // A click in a box is taken as the start of typing another number, so the points of the player
    // picked before are removed and not left beside a number they don't belong to.
    onClick(firstBox_, [this] { firstPoints_->clear(); });
    onClick(secondBox_, [this] { secondPoints_->clear(); });
    connect(opponentButton_, &QPushButton::clicked, this,
            &OrderedPairingWindow::showCurrentOpponent);
    connect(pairButton_, &QPushButton::clicked, this, &OrderedPairingWindow::pair);
    connect(exitButton_, &QPushButton::clicked, this, &FormWindow::closeForm);
    // The round it changes is drawn anew.
    connect(&main, &MainWindow::matchProgramReplaced, this, &FormWindow::closeForm);
    // Comes last because it fills the lists and picks the first row of each, which writes to the
    // boxes and the points labels.
    fillLists(pairingLists(t()), 0, 0);
}

// lists_ is replaced before any row is picked, because pick looks up the player number there by
// row. Line and player at the same index must therefore belong together in the lists passed in.
void OrderedPairingWindow::fillLists(const PairingLists& lists, int selectFirst, int selectSecond) {
    lists_ = lists;
    firstList_->clear();
    secondList_->clear();
    for (const auto& line : lists_.firstLines) {
        firstList_->addItem(fromAnsi(line));
    }
    for (const auto& line : lists_.secondLines) {
        secondList_->addItem(fromAnsi(line));
    }
    if (firstList_->count() > 0) {
        // The wanted row is limited to the last one, since a list may have become shorter: row 7
        // in a list that now has 7 rows becomes row 6. An empty list is skipped, and its box keeps
        // its text.
        pick(true, std::min(selectFirst, firstList_->count() - 1));
    }
    if (secondList_->count() > 0) {
        pick(false, std::min(selectSecond, secondList_->count() - 1));
    }
}

// Keeps the selected row, the number in the box and the points in step for one side. A row outside
// the player numbers, such as the -1 Qt gives for no current row, changes nothing.
void OrderedPairingWindow::pick(bool firstList, int row) {
    QListWidget* list = firstList ? firstList_ : secondList_;
    const std::vector<int>& players = firstList ? lists_.firstPlayers : lists_.secondPlayers;
    if (row < 0 || row >= static_cast<int>(players.size())) {
        return;
    }
    list->setCurrentRow(row);
    const int player = players[row];
    (firstList ? firstBox_ : secondBox_)->setText(QString::number(player));
    (firstList ? firstPoints_ : secondPoints_)->setText(fromAnsi(pickedPlayerPoints(t(), player)));
}

// Relies on both lists being in matching order: the opponent is taken to be the player on the same
// row of the second list. With row 4 current on the left, row 4 is picked on the right.
void OrderedPairingWindow::showCurrentOpponent() {
    const int row = firstList_->currentRow();
    if (row < 0 || row >= secondList_->count()) {
        return;
    }
    // Scrolled first so that both lists show the same stretch; picking the row afterwards moves
    // the second list only if the row is still out of view.
    secondList_->verticalScrollBar()->setValue(firstList_->verticalScrollBar()->value());
    pick(false, row);
}

// The numbers come from the boxes and not from the selected rows, so a typed number counts even
// when another row is highlighted. The parts of the reply are handled independently: new lists
// only after a pairing, the program views closed only on request, and the focus moved to whichever
// box the reply names, or left alone.
void OrderedPairingWindow::pair() {
    const PairingReply reply =
        orderPairing(t(), host(), toTyped(firstBox_->text()), toTyped(secondBox_->text()));
    if (reply.paired) {
        fillLists(reply.lists, reply.selectFirst, reply.selectSecond);
    }
    if (reply.closeProgramViews) {
        main().closeMatchProgramViews();
    }
    if (reply.focus == PairingFocus::FirstBox) {
        firstBox_->setFocus();
    } else if (reply.focus == PairingFocus::SecondBox) {
        secondBox_->setFocus();
    }
}

}  // namespace swissdraw::ui

namespace swissdraw::ui {

void addOrderedPairingCommands(MainWindow& main) {
    main.setCommand(QStringLiteral("performOrderedPairing"), [&main] {
        // The check decides on each click whether the window may open. A new window fills its
        // lists in its constructor, so no separate fill call follows.
        if (openOrderedPairing(main.tournament(), main.host())) {
            main.showOrReveal<OrderedPairingWindow>(
                [&main] { return new OrderedPairingWindow(main); });
        }
    });
}

}  // namespace swissdraw::ui

/*
 * Makes the first playoff pairing from a typed number of players, lists it, prints the bracket and
 * leads on to the results window. The number goes as typed to makePlayoffPairing, whose reply says
 * separately whether there is a new list and whether printing may be enabled. The commands at the
 * end do the opening checks, which openPlayoffWindow itself skips so that the results window can
 * call it directly.
 */
#include "ui/playoff_window.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "playoff/playoff_seeding.h"
#include "reports/bracket_print.h"
#include "ui/form_style.h"
#include "ui/main_window.h"
#include "ui/playoff_results_window.h"
#include "ui/qt_text.h"
#include "ui/window_commands.h"

namespace swissdraw::ui {

PlayoffWindow::PlayoffWindow(MainWindow& main)
    : FormWindow(main, "frmPlayoff", QString::fromLatin1(kPlayoffCaption)),
      title_(named(new QLabel(QStringLiteral(" Single-Elimination Playoff")), "Pic1")),
      sizeCaption_(
          named(new QLabel(QStringLiteral(" Number of players\n     ( 4, 8 or 16 )")), "Pic2")),
      sizeBox_(named(new QLineEdit, "Text1")),
      list_(named(new QListWidget, "List1")),
      showButton_(named(new QPushButton(QStringLiteral("&Show")), "Command1")),
      printButton_(named(new QPushButton(QStringLiteral("&Print")), "Command2")),
      exitButton_(named(new QPushButton(QStringLiteral("E&xit")), "Command3")),
      resultsButton_(named(new QPushButton(QStringLiteral("Enter &Results")), "Command4")) {
    setFormSize(5895, 6480);
    title_->setFont(formFont(12, true));
    for (QLabel* picture : {title_, sizeCaption_}) {
        picture->setFrameShape(QFrame::Panel);
        picture->setFrameShadow(QFrame::Sunken);
        setBackground(picture, Qt::white);
    }
    // Two characters are enough for the largest size offered, 16. The text is not checked here but
    // passed on as typed.
    sizeBox_->setMaxLength(2);
    sizeBox_->setAlignment(Qt::AlignHCenter);
    sizeBox_->setFixedWidth(40);
    list_->setFont(fixedFont(9.75));
    // Printing stays off until a reply in showPairing allows it.
    printButton_->setEnabled(false);

    auto* size = new QHBoxLayout;
    size->addWidget(sizeCaption_, 1);
    size->addWidget(sizeBox_);
    auto* buttons = new QGridLayout;
    buttons->addWidget(showButton_, 0, 0);
    buttons->addWidget(printButton_, 0, 1);
    buttons->addWidget(resultsButton_, 1, 0);
    buttons->addWidget(exitButton_, 1, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(title_);
    layout->addLayout(size);
    layout->addWidget(list_, 1);
    layout->addLayout(buttons);

    // As the default button, it lets Enter in the size box show the pairing.
    setDefaultButton(showButton_);
    connect(showButton_, &QPushButton::clicked, this, &PlayoffWindow::showPairing);
    connect(printButton_, &QPushButton::clicked, this, &PlayoffWindow::printPairing);
    connect(exitButton_, &QPushButton::clicked, this, &FormWindow::closeForm);
    connect(resultsButton_, &QPushButton::clicked, this, &PlayoffWindow::enterResults);
}

void PlayoffWindow::activated() {
    focusSize();
}

// Selecting the old number means that the next digit typed replaces it: with 8 in the box, typing
// 4 gives 4 and not 84.
void PlayoffWindow::focusSize() {
    sizeBox_->setFocus();
    sizeBox_->selectAll();
}

void PlayoffWindow::showPairing() {
    const SeedingReply reply = makePlayoffPairing(t(), host(), toTyped(sizeBox_->text()));
    // When no pairing is made, the previous list stays on screen.
    if (reply.made) {
        list_->clear();
        for (const auto& line : reply.list) {
            list_->addItem(fromAnsi(line));
        }
    }
    // The button is only ever switched on here. A later reply without printEnabled leaves it as it
    // was, so an earlier pairing can still be printed.
    if (reply.printEnabled) {
        printButton_->setEnabled(true);
    }
    focusSize();
}

void PlayoffWindow::printPairing() {
    printBracket(t(), host());
    focusSize();
}

void PlayoffWindow::enterResults() {
    // A refusal leaves this window open and unchanged.
    if (!seedingToResults(t(), host())) {
        return;
    }
    // The results window is opened first, and closing this form comes last so that nothing here
    // uses the form afterwards.
    openPlayoffResultsWindow(main());
    closeForm();
}

void openPlayoffWindow(MainWindow& main) {
    main.showOrReveal<PlayoffWindow>([&main] { return new PlayoffWindow(main); });
}

void addPlayoffCommands(MainWindow& main) {
    main.setCommand(QStringLiteral("performPlayoffPairing"), [&main] {
        if (openPlayoffPairing(main.tournament(), main.host())) {
            openPlayoffWindow(main);
        }
    });
    main.setCommand(QStringLiteral("editResultsPlayoff"), [&main] {
        // The opening check picks the window: results can be entered, the seeding has to come
        // first, or nothing is opened at all.
        switch (openPlayoffResults(main.tournament(), main.host())) {
            case PlayoffResultsOpening::Results:
                openPlayoffResultsWindow(main);
                break;
            case PlayoffResultsOpening::Seeding:
                openPlayoffWindow(main);
                break;
            case PlayoffResultsOpening::None:
                break;
        }
    });
}

}  // namespace swissdraw::ui

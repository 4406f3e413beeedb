/*
 * Asks for a round and then shows or prints the match program for it. A menu command first passes
 * its guard, then gets the chooser window and hands it a mode through offerRounds, which also
 * refills the list. OK or a double click on a row runs choose, which turns the row into a round
 * number and branches on the stored mode: two modes open a program window, two print straight
 * away. The chooser closes itself at the end, whichever branch ran.
 */
#include "ui/round_chooser_window.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "reports/match_program_print.h"
#include "reports/match_program_view.h"
#include "ui/form_style.h"
#include "ui/main_window.h"
#include "ui/program_by_player_window.h"
#include "ui/program_by_table_window.h"
#include "ui/qt_text.h"
#include "ui/window_commands.h"

namespace swissdraw::ui {

RoundChooserWindow::RoundChooserWindow(MainWindow& main)
    : FormWindow(main, "wr", QStringLiteral("Match Programs")),
      list_(named(new QListWidget, "List1")),
      okButton_(named(new QPushButton(QStringLiteral("&OK")), "Command1")),
      cancelButton_(named(new QPushButton(QStringLiteral("&Cancel")), "Command2")) {
    setFormSize(3300, 3300);
    setFormTop(200);
    setBorder(Border::Fixed);
    auto* frame = named(new QGroupBox(QStringLiteral("Which Round")), "wr");
    frame->setFont(formFont(8.25, true, true));
    list_->setFont(formFont(8.25));
    okButton_->setFont(formFont(8.25));
    cancelButton_->setFont(formFont(8.25));
    auto* inFrame = new QVBoxLayout(frame);
    inFrame->addWidget(list_);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(okButton_);
    buttons->addWidget(cancelButton_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(frame);
    layout->addLayout(buttons);
    setDefaultButton(okButton_);
    setCancelButton(cancelButton_);
    connect(okButton_, &QPushButton::clicked, this, &RoundChooserWindow::choose);
    connect(list_, &QListWidget::itemDoubleClicked, this, &RoundChooserWindow::choose);
    connect(cancelButton_, &QPushButton::clicked, this, &FormWindow::closeForm);
}

void RoundChooserWindow::offerRounds(ProgramViewMode mode) {
    // choose takes no argument and reads the mode from here, so it has to be stored before the
    // user can press OK.
    mode_ = mode;
    list_->clear();
    for (const auto& entry : roundChooserEntries(t())) {
        list_->addItem(fromAnsi(entry));
    }
    list_->setCurrentRow(0);
    list_->setFocus();
}

void RoundChooserWindow::choose() {
    // currentRow is -1 when no row is selected, and max turns that into 0, so OK without a
    // selection means the first entry. The index is a row and not a round number; chosenRound does
    // the mapping.
    const int index = std::max(0, list_->currentRow());
    const int round = chosenRound(t(), index);
    MainWindow& mainWindow = main();
    // Hiding comes before the work and closing after it: mode_ is still read below, and the form
    // is out of sight while a program window opens or a print runs.
    hideForm();
    switch (mode_) {
        case ProgramViewMode::ViewByTable:
            mainWindow
                .showOrReveal<ProgramByTableWindow>(
                    [&mainWindow] { return new ProgramByTableWindow(mainWindow); })
                ->showProgram(round);
            break;
        case ProgramViewMode::ViewByPlayer:
            mainWindow
                .showOrReveal<ProgramByPlayerWindow>(
                    [&mainWindow] { return new ProgramByPlayerWindow(mainWindow); })
                ->showProgram(round);
            break;
        case ProgramViewMode::PrintByTable:
            printProgramByTable(mainWindow.tournament(), mainWindow.host(), round);
            break;
        case ProgramViewMode::PrintByPlayer:
            printProgramByPlayer(mainWindow.tournament(), mainWindow.host(), round);
            break;
    }
    closeForm();
}

void addMatchProgramCommands(MainWindow& main) {
    const std::pair<const char*, ProgramViewMode> commands[] = {
        {"viewProgramByTable", ProgramViewMode::ViewByTable},
        {"viewProgramByPlayer", ProgramViewMode::ViewByPlayer},
        {"printProgramByTable", ProgramViewMode::PrintByTable},
        {"printProgramByPlayer", ProgramViewMode::PrintByPlayer},
    };
    for (const auto& [name, mode] : commands) {
        // Viewing and printing have different guards, so the kind is worked out here and captured
        // by value with the mode, as these locals are gone when the command runs. main is captured
        // by reference and must outlive the commands.
        const bool view =
            mode == ProgramViewMode::ViewByTable || mode == ProgramViewMode::ViewByPlayer;
        main.setCommand(QString::fromLatin1(name), [&main, mode, view] {
            const bool open = view ? openProgramView(main.tournament(), main.host())
                                   : openProgramPrint(main.tournament(), main.host());
            if (!open) {
                return;
            }
            // offerRounds runs on whatever window comes back, so a chooser that is already there
            // also gets the new mode and a fresh list.
            main.showOrReveal<RoundChooserWindow>([&main] { return new RoundChooserWindow(main); })
                ->offerRounds(mode);
        });
    }
}

}  // namespace swissdraw::ui

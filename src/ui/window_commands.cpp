/*
 * Attaches the commands of all areas to one main window by calling their add functions in turn.
 * Handlers such as the table swap's keep a reference to that window, so it has to outlive them. A
 * new area needs its call here.
 */
#include "ui/window_commands.h"

#include "ui/main_window.h"

namespace swissdraw::ui {

void addWindowCommands(MainWindow& main) {
    addSetupCommands(main);
    addCreationCommands(main);
    addRegisterCommands(main);
    addPlayerImportCommands(main);
    addResultEntryCommands(main);
    addResultImportCommands(main);
    addDrawCommands(main);
    addOrderedPairingCommands(main);
    addTableSwapCommands(main);
    addStandingsCommands(main);
    addTiebreakerCommands(main);
    addQueriesCommands(main);
    addReadMeCommands(main);
    addDisketteCopyCommands(main);
    addStandingsPrintCommand(main);
    addPlayerListCommands(main);
    addMatchProgramCommands(main);
    addHistoryCommands(main);
    addPlayoffCommands(main);
    addDoubleStandingsCommands(main);
    addOfficeCommands(main);
    addVenueCommands(main);
    addCheckCommands(main);
}

}  // namespace swissdraw::ui

/*
 * Declares one add function for each group of commands, and addWindowCommands, which calls them
 * all. Each takes the main window and registers handlers on it, so a caller needs only the one
 * collecting function.
 */
#pragma once
// The menu commands each window brings: every window file gives the commands that open it.

namespace swissdraw::ui {

// A forward declaration is enough for references and keeps the main window's header out of the
// files that include this one.
class MainWindow;

// Has to be extended together with the list below: a function declared but not called there
// attaches nothing.
void addWindowCommands(MainWindow& main);

void addCreationCommands(MainWindow& main);
void addSetupCommands(MainWindow& main);
void addRegisterCommands(MainWindow& main);
void addPlayerImportCommands(MainWindow& main);
void addResultEntryCommands(MainWindow& main);
void addResultImportCommands(MainWindow& main);
void addDrawCommands(MainWindow& main);
void addOrderedPairingCommands(MainWindow& main);
void addTableSwapCommands(MainWindow& main);
void addStandingsCommands(MainWindow& main);
void addTiebreakerCommands(MainWindow& main);
void addQueriesCommands(MainWindow& main);
void addReadMeCommands(MainWindow& main);
void addDisketteCopyCommands(MainWindow& main);
void addStandingsPrintCommand(MainWindow& main);
void addPlayerListCommands(MainWindow& main);
void addMatchProgramCommands(MainWindow& main);
void addHistoryCommands(MainWindow& main);
void addPlayoffCommands(MainWindow& main);
void addDoubleStandingsCommands(MainWindow& main);
void addOfficeCommands(MainWindow& main);
void addVenueCommands(MainWindow& main);
void addCheckCommands(MainWindow& main);

}  // namespace swissdraw::ui

/*
 * Fills the caller's registry group by group and returns that same object, not a copy; the show
 * command keeps a reference to it.
 */
#include "cli/command.h"

namespace swissdraw::cli {

Registry& buildRegistry(Registry& registry) {
    addTournamentCommands(registry);
    addResultCommands(registry);
    addRoundProgramCommands(registry);
    addDrawCommands(registry);
    addRegistrationCommands(registry);
    addDeskCommands(registry);
    addPrintCommands(registry);
    addHistoryCommands(registry);
    addPlayoffCommands(registry);
    addOfficeCommands(registry);
    addPublishCommands(registry);
    addCheckCommands(registry);
    return registry;
}

}  // namespace swissdraw::cli

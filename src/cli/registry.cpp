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
    addPlayoffCommands(registry);
    addPublishCommands(registry);
    return registry;
}

}  // namespace swissdraw::cli

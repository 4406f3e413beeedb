#include "cli/command.h"

namespace swissdraw::cli {

Registry& buildRegistry(Registry& registry) {
    addTournamentCommands(registry);
    addResultCommands(registry);
    addRoundProgramCommands(registry);
    addDrawCommands(registry);
    addRegistrationCommands(registry);
    addPrintCommands(registry);
    return registry;
}

}  // namespace swissdraw::cli

#include "cli/command.h"

namespace swissdraw::cli {

Registry& buildRegistry(Registry& registry) {
    addTournamentCommands(registry);
    return registry;
}

}  // namespace swissdraw::cli

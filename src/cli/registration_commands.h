#pragma once
// The commands of creation, setup, the player register and the player import.

#include "cli/command.h"

namespace swissdraw::cli {

void addCreationCommands(Registry& registry);
void addSetupCommands(Registry& registry);
void addRegisterCommands(Registry& registry);

}  // namespace swissdraw::cli

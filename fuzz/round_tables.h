#pragma once
// The match program and schedule targets: the fixture tournament with one of its round tables read
// from the input, as the start-up reads it. A table the start-up accepts must be possible, and the
// standings, the match program views and a save must cope with it.

#include "fuzz_support.h"

namespace swissdraw::fuzz {

enum class RoundTable { MatchProgram, Schedule };

void loadRoundTable(RoundTable which, std::string_view bytes);

}  // namespace swissdraw::fuzz

#pragma once
// The player lists: the master list of every player ever enrolled, in number order, and the list
// by name without the deleted players; each as a grid and as a print.

#include <string>

#include "host/host.h"
#include "model/tournament.h"
#include "reports/list_grid.h"

namespace swissdraw {

inline constexpr const char* kNoPlayersEnrolled = "No players enrolled yet";

// The guard of the four list commands: false (after its message) without a loaded tournament or
// without players.
bool openPlayerList(const Tournament& t, Host& host);

std::string masterListCaption(const Tournament& t, const std::string& time);
std::string byNameCaption(const std::string& time);
// The form's width in twips for each list.
inline constexpr int kMasterListWidth = 5200;
inline constexpr int kByNameWidth = 5700;

ListGrid masterListGrid(const Tournament& t);
ListGrid byNameGrid(const Tournament& t);

// Print > "Player &Master List" and "Players by &Name": PreparePrinter, then the pages. False when
// the command was refused.
bool printMasterList(const Tournament& t, Host& host);
bool printPlayersByName(const Tournament& t, Host& host);

}  // namespace swissdraw

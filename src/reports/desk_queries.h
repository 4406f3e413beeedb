#pragma once
// View > "&Queries": the four questions of the tournament desk, each answered as lines of text.
// Whom a player has met and with which points, the byes, the drop-outs, and how many rounds a
// tournament of this size needs to find its winner and its top places reliably.

#include <optional>
#include <string>
#include <vector>

#include "host/host.h"
#include "model/tournament.h"

namespace swissdraw {

inline constexpr const char* kQueriesNoPlayers = "No players have been enrolled yet";
inline constexpr const char* kQueriesCaption = "Queries";
inline constexpr const char* kEnterPlayerNo = " Enter player no.";

enum class Query { WhoMetWho, ByesUpToNow, DropOuts, ReliableRounds };

// The menu command: false (after its message) without a loaded tournament or enrolled players.
bool openQueries(const Tournament& t, Host& host);

// The query selected when the window is activated: the reliable rounds until a round is complete.
Query queryOnActivation(const Tournament& t);

// Who met who, the byes and the drop-outs need a completed round: false (after a beep) before it.
bool queryAvailable(const Tournament& t, Host& host, Query query);

// The note below the list while "Who met who" is chosen.
std::vector<std::string> whoMetWhoNote(const Tournament& t);

// The player's rounds up to the current one; nothing when the text is not a player number
// (the focus returns to the box).
std::optional<std::vector<std::string>> whoMetWho(const Tournament& t, const std::string& typed);
std::vector<std::string> byesUpToNow(const Tournament& t);
std::vector<std::string> dropOuts(const Tournament& t);
std::vector<std::string> reliableRounds(const Tournament& t);

// The lines of a query that takes no player.
std::vector<std::string> queryLines(const Tournament& t, Query query);

}  // namespace swissdraw

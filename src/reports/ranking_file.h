#pragma once
// The ranking-system file RZRB<code>.DAT in the data directory: the date of writing, then one line
// per Swiss result and per played playoff match, both players named by their ranking-system id.

#include <string>

#include "host/host.h"
#include "model/tournament.h"

namespace swissdraw {

// The id standing for a player whose SysId and membership number both fail.
inline constexpr int kInvalidPlayerId = 999999;

std::string rankingFileName(const Tournament& t);

struct RankingFile {
    std::string bytes;
    int failures = 0;  // ids replaced by 999999 and tables left out
};
// The file's contents for today's `dateStamp` ("yyyymmdd"); elim.dat is read afresh and, when it
// cannot be read, the file holds the Swiss lines only.
RankingFile rankingFile(const Tournament& t, Host& host, const std::string& dateStamp);

// Perform > "Save Results for &Ranking System": its checks and confirmation, then the file,
// replaced whole, and its message. False when refused, cancelled or not written.
bool saveResultsForRankingSystem(const Tournament& t, Host& host);

}  // namespace swissdraw

#pragma once
// Playoff results: entry by match number, the winners (and the semifinal losers) moved on over the
// whole grid after every entry, the playoff list and elim.dat rewritten.

#include <string>
#include <vector>

#include "host/host.h"
#include "model/playoff_bracket.h"
#include "model/tournament.h"

namespace swissdraw {

inline constexpr const char* kPlayoffResultsCaption = "Playoff Results";

// Edit > "Results, &Playoff": which window opens, after the menu's messages.
enum class PlayoffResultsOpening { None, Results, Seeding };
PlayoffResultsOpening openPlayoffResults(const Tournament& t, Host& host);

// The instructions of the results window, one text a line.
std::vector<std::string> playoffInstructions();

struct PlayoffResultsSession {
    PlayoffBracket bracket;
    std::vector<std::string> list;
    int selectedLine = -1;
    // The boxes as typed: the match number and the two results.
    std::string matchText, upperText, lowerText;
};

// Every activation: elim.dat read afresh and the list built. False after the message when the file
// cannot be read; the seeding window opens instead.
bool activatePlayoffResults(const Tournament& t, Host& host, PlayoffResultsSession& s);

enum class PlayoffFocus { MatchBox, UpperBox, LowerBox };
struct PlayoffEntryReply {
    PlayoffFocus focus = PlayoffFocus::MatchBox;
    bool stored = false;  // the result is in the grid and in elim.dat
    std::string refusal;  // why nothing was stored, for the command line
};

// "&Enter": checks the boxes, stores the result, moves the players on, rebuilds the list (the
// entered match selected) and writes elim.dat.
PlayoffEntryReply enterPlayoffResult(const Tournament& t, Host& host, PlayoffResultsSession& s);

// Winners into the next round and the semifinal losers into the match for 3rd and 4th place,
// recomputed from round 1 on: a player no longer following from the results is cleared. Results
// stored for later rounds stay in their cells; a match that lacks one of its players moves nobody.
void advanceWinners(PlayoffBracket& b);

// The playoff list: each match with its result and players, a separator of `separatorWidth`
// hyphens after each round, "Final:" and "3rd/4th:" before the last round's matches.
std::vector<std::string> playoffList(const Tournament& t, const PlayoffBracket& b,
                                     int separatorWidth);

}  // namespace swissdraw

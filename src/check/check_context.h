#pragma once
// What the checks of one tournament share while they run: the files, the findings so far, and
// who sat where in each round.

#include <string>
#include <vector>

#include "check/checked_files.h"
#include "check/tournament_check.h"

namespace swissdraw::check {

// Who played in one round, as its tables and schedule say.
struct RoundSeating {
    std::vector<int> tableOf;  // [player]: the table he sits at, 0 for none
    std::vector<int> byes;     // players with the bye, in player order
    std::vector<int> usedTables;
};

struct CheckContext {
    const CheckedFiles& files;
    CheckReport& report;
    std::vector<RoundSeating> seating;  // [round], filled round by round
    // met[player]: (opponent, round) of every table he sat at in the rounds seated so far.
    std::vector<std::vector<std::pair<int, int>>> met;

    // "12 Smith", or "player 12" for a number that names nobody.
    std::string player(int number) const;
    void fault(const std::string& text) { report.findings.push_back({Severity::Fault, text}); }
    void warning(const std::string& text) { report.findings.push_back({Severity::Warning, text}); }
    void note(const std::string& text) { report.findings.push_back({Severity::Note, text}); }
    // The last round two players met in before `round`, 0 when they have not.
    int lastMeeting(int a, int b, int round) const;
};

std::string roundTable(int round, int table);

// Seats round `round`, checks its tables, players, byes, schedule, results and points, and
// records its meetings.
void checkRoundTables(CheckContext& c, int round);
// The bye rule and the draw's method: the split first round and the score-group order of a
// classic Swiss draw, as far as the kept reasons tell the options the draw ran with.
void checkDrawRules(CheckContext& c, int round);
// The stored standings against the standings recounted from the completed rounds.
void checkStandings(CheckContext& c);

}  // namespace swissdraw::check

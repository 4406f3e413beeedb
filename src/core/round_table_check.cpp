#include "core/round_table_check.h"

#include <algorithm>

#include "core/file_reporting.h"
#include "model/round_lookup.h"
#include "scoring/scoring.h"

namespace swissdraw {
namespace {

// More faults than this are counted, not listed: the message box has to fit the screen.
constexpr size_t kListedFaults = 8;

// The most drawn duels a stored result can hold: three from the results file, the setup's duels
// per match from the keyboard.
int mostDuels(const TournamentSetup& s) {
    return std::max(3, s.duelsPerMatch);
}

// The most points one match can give a player: the points system takes up to 20 points a match,
// the UK table 10; point conversion gives two duels won at most, the other duels drawn, and the
// match, at up to 10 points each as the setup allows them (or what the setup holds, if more).
int mostMatchPoints(const TournamentSetup& s) {
    switch (scoringSystem(s)) {
        case ScoringSystem::Points:
            return 20;
        case ScoringSystem::PointConversion: {
            const int won = std::max(10, s.duelWonPoints);
            const int drawn = std::max(10, s.duelDrawnPoints);
            const int match = std::max({10, s.matchWonPoints, s.matchDrawnPoints});
            const int duels = mostDuels(s);
            return std::max(2 * won + (duels - 2) * drawn, duels * drawn) + match;
        }
        case ScoringSystem::Uk:
            return 10;
    }
    return 0;
}

// A stored result the scoring system can give: the 0-0 marker in both fields or in neither;
// points 0 to 20 in the points system, else duels won 0 to 2 (not both 2) and drawn duels that
// fit the match.
bool possibleResult(const TournamentSetup& s, const TableEntry& e) {
    const bool markerOne = e.playerOneResult == kZeroZeroMarker;
    const bool markerTwo = e.playerTwoResult == kZeroZeroMarker;
    if (markerOne != markerTwo) {
        return false;
    }
    const int a = e.duelsWonOne();
    const int b = e.duelsWonTwo();
    const int duels = mostDuels(s);
    if (e.duelsDrawn < 0 || e.duelsDrawn > duels) {
        return false;
    }
    if (scoringSystem(s) == ScoringSystem::Points) {
        return a >= 0 && a <= 20 && b >= 0 && b <= 20;
    }
    return a >= 0 && a <= 2 && b >= 0 && b <= 2 && !(a == 2 && b == 2) &&
           a + b + e.duelsDrawn <= duels;
}

class RoundChecker {
  public:
    RoundChecker(const Tournament& t, int round) : t_(t), round_(round) {}

    void check(std::vector<std::string>& faults) {
        faults_ = &faults;
        const int lastPlayer = std::min(t_.playerCount(), t_.playerCapacity());
        seat_.assign(static_cast<size_t>(lastPlayer) + 1, 0);
        checkTables(lastPlayer);
        checkSchedule(lastPlayer);
    }

  private:
    std::string who(int p) const {
        const std::string& name = playerName(t_, p);
        return "player " + std::to_string(p) + (name.empty() ? "" : " " + name);
    }
    void fault(const std::string& file, const std::string& what) {
        faults_->push_back(file + ", round " + std::to_string(round_) + ": " + what);
    }
    void programFault(const std::string& what) { fault(t_.files.matchProgram, what); }
    void scheduleFault(const std::string& what) { fault(t_.files.schedule, what); }

    // Every table in use seats two different players, each at one table only, with a result
    // the scoring system can give.
    void checkTables(int lastPlayer) {
        for (int table = 1; table <= lastTableOfRound(t_); ++table) {
            const TableEntry& e = t_.table(round_, table);
            if (!e.inUse()) {
                continue;
            }
            const std::string at = "table " + std::to_string(table);
            bool seated = true;
            for (const int p : {e.playerOne, e.playerTwo}) {
                if (p == kByeOpponent) {
                    programFault(at + " seats the bye");
                    seated = false;
                } else if (p < 1 || p > lastPlayer) {
                    programFault(at + " is in use without a player in every seat");
                    seated = false;
                }
            }
            if (!seated) {
                continue;
            }
            if (e.playerOne == e.playerTwo) {
                programFault(who(e.playerOne) + " is paired with himself at " + at);
                continue;
            }
            for (const int p : {e.playerOne, e.playerTwo}) {
                if (seat_[p] != 0) {
                    programFault(who(p) + " sits at tables " + std::to_string(seat_[p]) + " and " +
                                 std::to_string(table));
                } else {
                    seat_[p] = table;
                }
            }
            if (e.hasResult() && !possibleResult(t_.setup, e)) {
                programFault(at + " (" + who(e.playerOne) + " - " + who(e.playerTwo) +
                             ") holds the result " + std::to_string(e.playerOneResult) + "-" +
                             std::to_string(e.playerTwoResult) + ", drawn " +
                             std::to_string(e.duelsDrawn) +
                             ", which the scoring system cannot give");
            }
        }
    }

    // The opponent the schedule gives each player agrees with the table: none yet, or the one
    // across the table (always once the table has a result); a bye only for an unseated player,
    // one a round; the points within what a match or a bye gives.
    void checkSchedule(int lastPlayer) {
        int byePlayer = 0;
        const int mostPoints = mostMatchPoints(t_.setup);
        const int mostByePoints = std::max(9, t_.setup.byePoints);
        for (int p = 1; p <= lastPlayer; ++p) {
            const ScheduleEntry& s = t_.scheduleOf(round_, p);
            const int table = seat_[p];
            if (s.opponent == kByeOpponent) {
                if (table != 0) {
                    scheduleFault(who(p) + " has a bye but sits at table " + std::to_string(table));
                } else if (byePlayer != 0) {
                    scheduleFault(who(byePlayer) + " and " + who(p) + " both have a bye");
                } else {
                    byePlayer = p;
                }
                if (s.matchPointsAwarded < 0 || s.matchPointsAwarded > mostByePoints) {
                    scheduleFault(who(p) + " has " + std::to_string(s.matchPointsAwarded) +
                                  " points for a bye");
                }
                continue;
            }
            if (table == 0) {
                if (s.opponent != 0) {
                    scheduleFault(who(p) + " has the opponent " + std::to_string(s.opponent) +
                                  " but no table");
                }
                continue;
            }
            const TableEntry& e = t_.table(round_, table);
            const int across = e.playerOne == p ? e.playerTwo : e.playerOne;
            if (s.opponent != across && (s.opponent != 0 || e.hasResult())) {
                scheduleFault(who(p) + " has the opponent " + std::to_string(s.opponent) +
                              " but meets " + who(across) + " at table " + std::to_string(table));
            }
            if (s.matchPointsAwarded < 0 || s.matchPointsAwarded > mostPoints) {
                scheduleFault(who(p) + " has " + std::to_string(s.matchPointsAwarded) +
                              " points, more than a match gives (0 to " +
                              std::to_string(mostPoints) + ")");
            }
        }
    }

    const Tournament& t_;
    const int round_;
    std::vector<int> seat_;  // the table of each player in the round, 0 for none
    std::vector<std::string>* faults_ = nullptr;
};

}  // namespace

std::vector<std::string> impossibleRoundTables(const Tournament& t) {
    std::vector<std::string> faults;
    const int stored = static_cast<int>(std::min(t.matchProgram.size(), t.schedule.size())) - 1;
    int rounds = std::min(t.currentRound, stored);
    // The next save recounts the rounds from the match program: a drawn round it would count is
    // checked too, whatever the round file says.
    while (rounds < std::min(t.setup.rounds, stored) && roundDrawn(t, rounds + 1)) {
        ++rounds;
    }
    for (int round = 1; round <= rounds; ++round) {
        RoundChecker(t, round).check(faults);
    }
    return faults;
}

void refuseImpossibleRoundTables(Tournament& t, Host& host) {
    if (!t.tournamentLoaded) {
        return;
    }
    const std::vector<std::string> faults = impossibleRoundTables(t);
    if (faults.empty()) {
        return;
    }
    std::vector<std::string> lines = {"The match program cannot be right"};
    lines.insert(lines.end(), faults.begin(),
                 faults.begin() + static_cast<long>(std::min(faults.size(), kListedFaults)));
    if (faults.size() > kListedFaults) {
        lines.push_back("and " + std::to_string(faults.size() - kListedFaults) + " more");
    }
    lines.push_back("The tournament is not started; no file has been changed");
    showFatalFileError(host, lines);
    t.tournamentLoaded = false;
}

}  // namespace swissdraw

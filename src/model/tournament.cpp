/*
 * Answers questions about a tournament's progress, sizes its round tables and resets its state.
 * Questions about a round go to a RoundProgramView made for the call, so they follow the same
 * rules as the code that edits rounds. The sizes come from the setup or the player table, so these
 * must be filled in before the sizing functions are called.
 */
#include "model/tournament.h"

#include "model/round_program.h"

namespace swissdraw {

ScoringSystem scoringSystem(const TournamentSetup& setup) {
    // Tested first, so it wins when pointConversion is set as well.
    if (setup.ukScoring) {
        return ScoringSystem::Uk;
    }
    return setup.pointConversion ? ScoringSystem::PointConversion : ScoringSystem::Points;
}

void sizeRoundTables(Tournament& t, int tables, int players) {
    const int rounds = t.setup.maxRounds;
    // assign replaces every row, so whatever the tables held is lost.
    t.matchProgram.assign(rounds + 1, std::vector<TableEntry>(tables + 1));
    t.schedule.assign(rounds + 1, std::vector<ScheduleEntry>(players + 1));
}

void sizeRoundTablesForNoCompletedRound(Tournament& t) {
    sizeRoundTables(t, t.setup.maxPlayers / 2 + 1, t.setup.maxPlayers);
}

void sizeRoundTablesToPlayers(Tournament& t) {
    sizeRoundTables(t, t.playerCount() / 2 + 1, t.playerCount());
}

bool roundDrawn(const Tournament& t, int round) {
    return RoundProgramView(t, round).drawn();
}

int outstandingTables(const Tournament& t, int round) {
    return RoundProgramView(t, round).outstandingTables();
}

bool roundComplete(const Tournament& t, int round) {
    return RoundProgramView(t, round).complete();
}

bool tournamentOver(const Tournament& t) {
    return t.roundsCompleted == t.setup.rounds;
}

bool validationRule(const TournamentSetup& s) {
    return !s.pointConversion && s.duelsPerMatch == 3 && s.duelWonPoints == 3 &&
           s.duelDrawnPoints == 1 && s.duelUnfinishedPoints == 0;
}

void resetState(Tournament& t) {
    // What is not copied below falls back to its default, so a new field that must outlive a reset
    // needs a line here.
    Tournament fresh;
    fresh.playerLimit = t.playerLimit;
    fresh.playerLimitQuoted = t.playerLimitQuoted;
    fresh.reportHeading = t.reportHeading;
    fresh.guestRating = t.guestRating;
    fresh.pageLines = t.pageLines;
    fresh.files = t.files;
    t = std::move(fresh);
}

std::string nameFormat(const std::string& name) {
    if (name.size() >= static_cast<size_t>(kNameWidth)) {
        return name;
    }
    return name + std::string(kNameWidth - name.size(), ' ');
}

// Returns the count without storing it in activeCount.
int countActive(const Tournament& t) {
    int count = 0;
    for (int p = 1; p <= t.playerCount(); ++p) {
        if (t.players[p].active()) {
            ++count;
        }
    }
    return count;
}

}  // namespace swissdraw

// Building the bytes of each tournament file from the tables.

#include <algorithm>

#include "model/csv_writer.h"
#include "model/file_fields.h"
#include "model/file_formats.h"
#include "model/text.h"

namespace swissdraw {

// Both the formatting and the parsing functions pass ratings through here, so a 0 is replaced
// whichever way a record travels. Without rating adjusting a 0 stays 0.
int storedRating(const Tournament& t, int rating) {
    return (t.setup.ratingAdjusting && rating == 0) ? t.guestRating : rating;
}

namespace {
// A yes/no setting as the files hold it.
int fileFlag(bool yes) {
    // parseSetupFile takes exactly 1 as yes, so these two values must stay in step with its
    // comparisons.
    return yes ? 1 : 0;
}
}  // namespace

// The file has no keys, so a value is known by its position alone. The order here (two texts,
// thirteen numbers, the event id, seven more numbers) must match the order in which parseSetupFile
// reads.
std::string formatSetupFile(const TournamentSetup& s) {
    CsvWriter w;
    w.text(s.tournamentName).endLine();
    w.text(s.numberSystemName).endLine();
    for (int value :
         {s.rounds, fileFlag(s.pointConversion), s.duelsPerMatch, s.duelWonPoints,
          s.duelDrawnPoints, s.duelUnfinishedPoints, s.byePoints, s.maxPlayers, s.maxRounds,
          fileFlag(s.ratingAdjusting), fileFlag(s.sanctioned), s.nextJoeNumber, s.nextTempNumber}) {
        w.integer(value).endLine();
    }
    w.text(s.eventId).endLine();
    // These are values 17 to 23, which parseSetupFile treats as optional; a new required value
    // placed among them would shift the rest.
    for (int value :
         {s.matchWonPoints, s.matchDrawnPoints, s.matchUnfinishedPoints, fileFlag(s.ukScoring),
          s.orderedPairingCount, s.deletedCount, s.droppedCount}) {
        w.integer(value).endLine();
    }
    return w.data();
}

namespace {

// `number` is an index into the players, while the line carries the record's own number.
// parsePlayerFile accepts only a number equal to the line's position, or 0.
void addPlayerLine(CsvWriter& w, const Tournament& t, int number) {
    const PlayerRecord& p = t.players[number];
    w.integer(p.number)
        .text(p.name)
        .integer(storedRating(t, p.rating))
        .integer(p.status)
        .integer(p.sysId)
        .text(p.sanctionNumber)
        .endLine();
}

}  // namespace

std::string formatPlayerLine(const Tournament& t, int number) {
    CsvWriter w;
    addPlayerLine(w, t, number);
    return w.data();
}

std::string formatPlayerFile(const Tournament& t) {
    CsvWriter w;
    w.reserve(static_cast<size_t>(t.playerCount()) * 48);
    // Players count from 1; slot 0 of the vector is a placeholder and is not written.
    for (int p = 1; p <= t.playerCount(); ++p) {
        addPlayerLine(w, t, p);
    }
    return w.data();
}

std::string formatPreRegFile(const Tournament& t) {
    CsvWriter w;
    for (int i = 1; i <= t.preRegCount(); ++i) {
        const PreRegistration& e = t.preRegistrations[i];
        // The rating is held as text here and padded to four characters, which is why
        // parsePreRegFile reads it as a token and converts it afterwards.
        w.text(trim(e.name))
            .text(rightAlign(e.rating, 4))
            .integer(e.sysId)
            .text(trim(e.sanctionNumber))
            .endLine();
    }
    return w.data();
}

std::string formatMatchProgramFile(const Tournament& t) {
    const int tables = t.tablesInUseLimit();
    const int rounds = t.maxRounds();
    CsvWriter w;
    w.reserve(static_cast<size_t>(tables) * kMatchFieldCount * rounds * 4);
    // Values run by table, then field, then round. With 10 rounds a table fills 60 values, so
    // playerOne (field 2) of table 2 in round 3 is value 60 + 10 + 3 = 73.
    for (int table = 1; table <= tables; ++table) {
        for (int field = 1; field <= kMatchFieldCount; ++field) {
            for (int r = 1; r <= rounds; ++r) {
                int value = 0;
                // A round or table that the program does not hold yet is written as 0 rather than
                // left out, since a missing value would shift all that follow.
                if (r < static_cast<int>(t.matchProgram.size()) &&
                    table < static_cast<int>(t.matchProgram[r].size())) {
                    value = t.matchProgram[r][table].*kMatchFields[field];
                }
                w.integer(value).endLine();
            }
        }
    }
    return w.data();
}

std::string formatScheduleFile(const Tournament& t) {
    const int players = t.playerCount();
    const int rounds = t.maxRounds();
    CsvWriter w;
    w.reserve(static_cast<size_t>(players) * kScheduleFieldCount * rounds * 4);
    // The same nesting by player: with 10 rounds each player fills 20 values, so
    // matchPointsAwarded of player 3 in round 1 is value 40 + 10 + 1 = 51.
    for (int p = 1; p <= players; ++p) {
        for (int field = 1; field <= kScheduleFieldCount; ++field) {
            for (int r = 1; r <= rounds; ++r) {
                int value = 0;
                if (r < static_cast<int>(t.schedule.size()) &&
                    p < static_cast<int>(t.schedule[r].size())) {
                    value = t.schedule[r][p].*kScheduleFields[field];
                }
                w.integer(value).endLine();
            }
        }
    }
    return w.data();
}

std::string formatRoundFile(const Tournament& t) {
    CsvWriter w;
    w.integer(t.currentRound).endLine();
    w.integer(t.roundsCompleted).endLine();
    // parseRoundFile remembers whether the limit stood in quotes, so writing it back keeps the
    // form it was read in.
    if (t.playerLimitQuoted) {
        w.quotedInteger(t.playerLimit).endLine();
    } else {
        w.integer(t.playerLimit).endLine();
    }
    w.text(t.partnerCode).endLine();
    w.integer(t.activeTournament).endLine();
    return w.data();
}

std::string formatTotalsFile(const Tournament& t) {
    CsvWriter w;
    // Slot 0 of the standings is not a position, hence the - 1; empty standings give -1 and the
    // loop does not run.
    const int positions = std::min(t.playerCount(), static_cast<int>(t.standings.size()) - 1);
    for (int pos = 1; pos <= positions; ++pos) {
        const StandingsRow& row = t.standings[pos];
        // The range is tested before the number is used as an index into the players. Skipped rows
        // leave no gap or placeholder line.
        if (row.playerNo <= 0 || row.playerNo > t.playerCount() ||
            !t.players[row.playerNo].active()) {
            continue;
        }
        w.integer(row.playerNo)
            .real(row.matchPoints)
            .real(row.resistance)
            .real(row.matchRatio)
            .real(row.duelsWon)
            .real(row.duelRatio)
            .endLine();
    }
    return w.data();
}

}  // namespace swissdraw

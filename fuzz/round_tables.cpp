/*
 * Puts one parsed table in place of the fixture's and leaves the other as it was, so the two may
 * contradict each other. Parsing refuses malformed input, the check of the whole tournament then
 * drops impossible combinations, and only what passes both reaches the standings, the views and
 * the round trip.
 */
#include "round_tables.h"

#include "core/round_table_check.h"
#include "model/file_formats.h"
#include "reports/match_program_view.h"
#include "standings/standings.h"

namespace swissdraw::fuzz {

void loadRoundTable(RoundTable which, std::string_view bytes) {
    Tournament t = fixtureTournament();
    const int rounds = static_cast<int>(t.matchProgram.size()) - 1;
    std::string error;
    if (which == RoundTable::MatchProgram) {
        // Rounds and tables count from 1, hence the extra slot in each dimension. Parsing fills
        // this separate table, so the tournament is changed only after success.
        MatchProgramTable table(rounds + 1, std::vector<TableEntry>(t.tableCapacity() + 1));
        if (!parseMatchProgramFile(bytes, t.playerCount(), rounds, table, error)) {
            require(!error.empty(), "a refused match program file says why");
            return;
        }
        t.matchProgram = std::move(table);
    } else {
        ScheduleTable table(rounds + 1, std::vector<ScheduleEntry>(t.playerCapacity() + 1));
        if (!parseScheduleFile(bytes, t.playerCount(), rounds, table, error)) {
            require(!error.empty(), "a refused schedule file says why");
            return;
        }
        t.schedule = std::move(table);
    }
    if (!impossibleRoundTables(t).empty()) {
        return;  // the start-up refuses the tournament
    }
    calculateStandings(t);
    for (int round = 1; round <= t.currentRound; ++round) {
        programByTableGrid(t, round);
    }
    // What is accepted is saved and read back unchanged.
    MatchProgramTable program(rounds + 1, std::vector<TableEntry>(t.tableCapacity() + 1));
    // Sized like the tables read above, because the comparison below covers dimensions and unused
    // slots too.
    ScheduleTable schedule(rounds + 1, std::vector<ScheduleEntry>(t.playerCapacity() + 1));
    require(
        parseMatchProgramFile(formatMatchProgramFile(t), t.playerCount(), rounds, program, error) &&
            parseScheduleFile(formatScheduleFile(t), t.playerCount(), rounds, schedule, error),
        "written round tables read");
    require(program == t.matchProgram && schedule == t.schedule,
            "written round tables read back the same");
}

}  // namespace swissdraw::fuzz

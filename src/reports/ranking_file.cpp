/*
 * Builds and saves a comma-separated file of match results in which both players go by an id.
 * saveResultsForRankingSystem checks the tournament, asks for confirmation while rounds remain,
 * and has rankingFile turn the Swiss and playoff outcomes into lines. The helpers share one
 * failure counter, passed by reference, which travels back in RankingFile and ends up in the
 * closing message. Failed ids do not stop the save.
 */
#include "reports/ranking_file.h"

#include <filesystem>

#include "model/atomic_file.h"
#include "model/csv_writer.h"
#include "model/numeric_text.h"
#include "model/text.h"
#include "reports/match_outcomes.h"

namespace swissdraw {
namespace {

// Writes a player's id: SysId, else a membership number that passes the formal check, else
// 999999 (counted as a failure).
void writeId(CsvWriter& out, const PlayerRecord& p, bool playoff, int& failures) {
    // A SysId of 1 or more wins over the membership number, so a player with both is written by
    // SysId.
    if (p.sysId >= 1) {
        out.integer(p.sysId);
        return;
    }
    // Playoff ids face a stricter check: "1234" passes in a Swiss line, but in a playoff line it
    // is too short and becomes 999999, counted as one failure.
    const bool formallyValid =
        allDigits(p.sanctionNumber) && (!playoff || p.sanctionNumber.size() > 4);
    if (formallyValid) {
        out.text(p.sanctionNumber);
        return;
    }
    out.integer(kInvalidPlayerId);
    ++failures;
}

bool qualifies(const PlayerRecord& p) {
    return p.sysId > 0 || p.sanctionNumber.size() > 4;
}

bool knownPlayer(const Tournament& t, int playerNo) {
    return playerNo >= 1 && playerNo <= t.playerCount();
}

void writeLine(CsvWriter& out, const Tournament& t, const MatchOutcome& o, bool playoff,
               int& failures) {
    writeId(out, t.player(o.winner), playoff, failures);
    writeId(out, t.player(o.loser), playoff, failures);
    out.integer(o.winner).integer(o.loser).text(o.draw ? "X" : " ").endLine();
}

}  // namespace

std::string rankingFileName(const Tournament& t) {
    return "RZRB" + upper(t.tournamentCode) + ".DAT";
}

RankingFile rankingFile(const Tournament& t, Host& host, const std::string& dateStamp) {
    RankingFile file;
    CsvWriter out;
    out.text(dateStamp).endLine();
    for (const MatchOutcome& o : swissOutcomes(t, t.roundsCompleted)) {
        // Must come before the next test, which looks both players up by number. These outcomes
        // are dropped without being counted.
        if (!knownPlayer(t, o.winner) || !knownPlayer(t, o.loser)) {
            continue;
        }
        // One qualifying player is enough to keep the line; the other may still be written as
        // 999999. With neither, the whole table counts as one failure, not two.
        if (!qualifies(t.player(o.winner)) && !qualifies(t.player(o.loser))) {
            ++file.failures;
            continue;
        }
        writeLine(out, t, o, false, file.failures);
    }
    if (const auto bracket = readPlayoffForReports(t, host)) {
        for (const MatchOutcome& o : playoffOutcomes(*bracket, 0)) {
            writeLine(out, t, o, true, file.failures);
        }
    }
    file.bytes = out.data();
    return file;
}

bool saveResultsForRankingSystem(const Tournament& t, Host& host) {
    if (!t.tournamentLoaded) {
        host.plain({"No active tournament running"});
        return false;
    }
    if (!t.setup.ratingAdjusting) {
        host.plain({"According to the setup this", "tournament is not rating adjusting"});
        return false;
    }
    // A finished tournament is saved without a question. With rounds left, any answer but Ok stops
    // here, before the file's contents are built.
    if (t.roundsCompleted < t.setup.rounds &&
        host.ask({"According to the setup the tournament", "is not completed yet.",
                  "Would you like to make the file now?"},
                 Buttons::OkCancel, Icon::Question, "File for the Ranking System") != Answer::Ok) {
        return false;
    }
    const RankingFile file = rankingFile(t, host, host.currentDateStamp());
    // Replaced whole: the ranking system never takes in a file cut short.
    const auto path = std::filesystem::path(host.dataDirectory()) / rankingFileName(t);
    if (!replaceFileAtomically(path, file.bytes).ok) {
        host.plain({"File of rating adjusting match results not saved. System error."});
        return false;
    }
    std::vector<std::string> lines = {"Match file for the Ranking System successfully",
                                      "saved as " + rankingFileName(t),
                                      "in your application directory."};
    if (file.failures > 0) {
        lines.insert(lines.end(),
                     {"",
                      std::to_string(file.failures) +
                          " transaction player ID's failed the formal validation.",
                      "You may look at players' " + t.setup.numberSystemName + ", correct and",
                      "run this procedure once more."});
    }
    host.plain(std::move(lines));
    return true;
}

}  // namespace swissdraw

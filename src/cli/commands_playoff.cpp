// playoff-seed, playoff-result, show CODE playoff, show and print CODE double-standings, print
// CODE bracket: "&Playoff Pairing" with "&Show", "Results, &Playoff" with "&Enter", the playoff
// list, the combined standings of a double tournament and the bracket of the latest pairing.

#include "cli/command.h"
#include "core/playoff_files.h"
#include "model/text.h"
#include "playoff/playoff_results.h"
#include "playoff/playoff_seeding.h"
#include "reports/bracket_print.h"
#include "reports/double_standings.h"

namespace swissdraw::cli {
namespace {

// A value longer than its box cannot be typed into it.
bool fits(CliHost& host, const std::string& text, size_t width, const char* box) {
    if (text.size() <= width) {
        return true;
    }
    host.printError("refused: " + ansiToUtf8(text) + " does not fit the " + box + " (" +
                    std::to_string(width) + (width == 1 ? " character)" : " characters)"));
    return false;
}

int playoffSeedCommand(Invocation& inv) {
    if (inv.args.size() != 2) {
        return usageError(inv, "playoff-seed takes a CODE and a SIZE");
    }
    const std::string size = utf8ToAnsi(inv.args[1]);
    return withTournament(inv.host, inv.args[0], [&](Tournament& t) {
        if (!openPlayoffPairing(t, inv.host) || !fits(inv.host, size, 2, "size box")) {
            return kRefused;
        }
        const SeedingReply reply = makePlayoffPairing(t, inv.host, size);
        if (!reply.made) {
            inv.host.printError(ansiToUtf8(reply.refusal));
            return kRefused;
        }
        for (const auto& line : reply.list) {
            inv.host.print(line);
        }
        return kDone;
    });
}

int playoffResultCommand(Invocation& inv) {
    if (inv.args.size() != 4) {
        return usageError(inv, "playoff-result takes a CODE, a MATCH, UPPER and LOWER");
    }
    PlayoffResultsSession s;
    const std::string match = utf8ToAnsi(inv.args[1]);
    const std::string upperText = utf8ToAnsi(inv.args[2]);
    const std::string lowerText = utf8ToAnsi(inv.args[3]);
    return withTournament(inv.host, inv.args[0], [&](Tournament& t) {
        switch (openPlayoffResults(t, inv.host)) {
            case PlayoffResultsOpening::None:
                return kRefused;
            case PlayoffResultsOpening::Seeding:
                inv.host.printError("refused: the playoff has not been paired yet");
                return kRefused;
            case PlayoffResultsOpening::Results:
                break;
        }
        if (!activatePlayoffResults(t, inv.host, s) || !fits(inv.host, match, 2, "match box") ||
            !fits(inv.host, upperText, 1, "upper result box") ||
            !fits(inv.host, lowerText, 1, "lower result box")) {
            return kRefused;
        }
        s.matchText = match;
        s.upperText = upperText;
        s.lowerText = lowerText;
        const PlayoffEntryReply reply = enterPlayoffResult(t, inv.host, s);
        if (!reply.stored) {
            inv.host.printError(ansiToUtf8(reply.refusal));
            return kRefused;
        }
        // The entered match's two lines, as the list selects them.
        for (int i = s.selectedLine;
             i >= 0 && i < static_cast<int>(s.list.size()) && i < s.selectedLine + 2; ++i) {
            inv.host.print(s.list[static_cast<size_t>(i)]);
        }
        return kDone;
    });
}

int showPlayoff(CliHost& host, Tournament& t, const std::vector<std::string>&) {
    if (!t.tournamentLoaded) {
        host.plain({"No active tournament loaded"});
        return kRefused;
    }
    PlayoffResultsSession s;
    if (!activatePlayoffResults(t, host, s)) {
        return kRefused;
    }
    for (const auto& line : s.list) {
        host.print(line);
    }
    return kDone;
}

// The combined standings that show and print take: the menu commands' guard, then the totals.
// Nothing when there is nothing to show; `status` then says whether the command was refused.
std::optional<CombinedTotals> combinedStandings(CliHost& host, Tournament& t, int& status) {
    status = kRefused;
    if (!openDoubleStandings(t, host)) {
        return std::nullopt;
    }
    auto combined = calculateCombinedTotals(t, host);
    if (combined && combined->ranking.ascending().empty()) {
        status = kDone;  // nobody has match points in both tournaments: nothing more happens
        return std::nullopt;
    }
    return combined;
}

int showDoubleStandings(CliHost& host, Tournament& t, const std::vector<std::string>&) {
    int status = kDone;
    const auto combined = combinedStandings(host, t, status);
    if (!combined) {
        return status;
    }
    host.print(doubleStandingsCaption(t, host.currentTime()));
    for (const auto& row : doubleStandingsGrid(t, *combined).rows) {
        printRow(host, row);
    }
    return kDone;
}

int printBracketReport(CliHost& host, Tournament& t, const std::vector<std::string>&) {
    if (!printBracket(t, host)) {
        // The window abandons the print without a message; the command line says why.
        const SeedingFileRead file = readSeedingFile(host);
        host.printError(file.status == PlayoffRead::NotFound
                            ? std::string("refused: zrbsepo.dat holds no playoff pairing of 4, 8 "
                                          "or 16 players")
                            : "refused: " + ansiToUtf8(file.problem));
        return kRefused;
    }
    return kDone;
}

int printDoubleStandingsReport(CliHost& host, Tournament& t, const std::vector<std::string>&) {
    int status = kDone;
    const auto combined = combinedStandings(host, t, status);
    if (!combined) {
        return status;
    }
    return printDoubleStandings(t, host, *combined) ? kDone : kRefused;
}

}  // namespace

void addPlayoffCommands(Registry& registry) {
    registry.commands.push_back({"playoff-seed", "playoff-seed CODE SIZE", playoffSeedCommand});
    registry.commands.push_back(
        {"playoff-result", "playoff-result CODE MATCH UPPER LOWER", playoffResultCommand});
    registry.views.push_back({"playoff", showPlayoff});
    registry.views.push_back({"double-standings", showDoubleStandings});
    registry.reports.push_back({"bracket", printBracketReport});
    registry.reports.push_back({"double-standings", printDoubleStandingsReport});
}

}  // namespace swissdraw::cli

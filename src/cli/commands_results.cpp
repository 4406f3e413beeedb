// result, import-results: "&Results, Keyboard" with one result and Enter, and "Results,
// Dis&kette" with "&Read diskette" and "Save and E&xit".

#include "cli/command.h"
#include "model/text.h"
#include "model/typed_number.h"
#include "results/result_entry.h"
#include "results/result_grid.h"
#include "results/result_import.h"

namespace swissdraw::cli {
namespace {

// The arguments of one result, already in the ANSI text the model works with. An empty draws or
// round means the argument was not given, so that box is left untouched, which differs from an
// empty string typed into it.
struct TypedResult {
    std::string table, first, second;
    std::optional<std::string> draws, round;
};

// Why a result was not stored, for the error stream: the window only moves its focus.
std::string refusal(const TypedResult& r, bool warningSign, const EntryReply& reply,
                    bool keptStoredResult) {
    // Tested before the focus, because a refused combination of numbers is explained by the sign
    // wherever the focus lands. For 2, 1 and 1 the text reads "refused: 2-1 with 1 drawn is not a
    // valid result".
    if (warningSign) {
        return "refused: " + r.first + "-" + r.second +
               (r.draws ? " with " + *r.draws + " drawn" : std::string()) +
               " is not a valid result";
    }
    switch (reply.focus) {
        case EntryFocus::RoundBox:
            return "refused: round " + r.round.value_or("") +
                   " is not a completed round that holds table " + r.table;
        case EntryFocus::TableBox:
            // The table box gets the focus in two different cases: the table is not in use, or it
            // already had a result that was kept. Only the caller can tell them apart, from what
            // was stored before Enter.
            return keptStoredResult ? "not changed: the stored result is kept"
                                    : "refused: no table " + r.table + " in use in this round";
        case EntryFocus::FirstBox:
            return "refused: " + r.first + " in the first result box";
        case EntryFocus::SecondBox:
            return "refused: " + r.second + " in the second result box";
        case EntryFocus::DrawsBox:
            return "refused: " + r.draws.value_or("0") + " in the draws box";
        default:
            return "refused";
    }
}

// A value longer than its box cannot be typed into it.
std::optional<std::string> tooLong(const Tournament& t, const TypedResult& r) {
    // An argument that was not given cannot overflow its box, so it yields no problem.
    const auto check = [](const std::optional<std::string>& text, int width, const char* box) {
        return text ? boxOverflow(*text, width, box) : std::nullopt;
    };
    const int resultWidth = resultBoxLength(t);
    if (auto problem = firstOverflow({check(r.round, kRoundBoxLength, "round box"),
                                      check(r.table, kTableBoxLength, "table box"),
                                      check(r.first, resultWidth, "first result box"),
                                      check(r.second, resultWidth, "second result box"),
                                      check(r.draws, kDrawsBoxLength, "draws box")})) {
        return problem;
    }
    // Checked apart from the widths: without a draws box, even a draws value short enough to fit
    // has nowhere to go.
    if (r.draws && !drawsBoxShown(t)) {
        return std::string("refused: a point-system result has no draws box");
    }
    return std::nullopt;
}

// Replays the keystrokes of the result window in order: round, table, first, second, draws, Enter.
// The steps share the session, so the order matters. Once the session is open, each way out that
// leaves it open goes through saveAndExit, on refusals too.
int enterOneResult(CliHost& host, Tournament& t, const TypedResult& r) {
    auto opened = openResultEntry(t, host);
    if (!opened) {
        return kRefused;
    }
    ResultEntrySession& s = *opened;
    // Closes the session as well as printing the reason, so a refusal after opening must return
    // through here and not return kRefused directly.
    const auto refuse = [&](const std::string& why) {
        host.printError(ansiToUtf8(why));
        saveAndExit(t, host, s);
        return kRefused;
    };
    if (const auto problem = tooLong(t, r)) {
        return refuse(*problem);
    }
    if (r.round) {
        // The focus moves to the round box only when previous-round mode was entered; anything
        // else means the mode is not available.
        if (choosePreviousRound(t, s).focus != EntryFocus::RoundBox) {
            return refuse("refused: previous-round mode needs a current round above 1");
        }
        typeRound(t, host, s, *r.round);
    }
    typeTable(t, s, r.table);
    // A focus still on the table box after Enter means the table was not accepted, so the result
    // boxes must not be filled.
    if (enterResultBox(s).focus == EntryFocus::TableBox) {
        return refuse("refused: " + r.table + " in the table box");
    }
    typeFirst(t, host, s, r.first);
    typeSecond(t, host, s, r.second);
    if (r.draws) {
        enterDrawsBox(s);
        typeDraws(t, host, s, *r.draws);
    }
    // A round outside 1 to maxRounds becomes 0. With a maximum of 8, "--round 12" gives 0, and the
    // test on round > 0 below then keeps t.table from being called with it.
    const int round =
        r.round ? wholeInRange(*r.round, 1, t.maxRounds()).value_or(0) : t.currentRound;
    const auto tableNo = wholeInRange(r.table, 1, lastTableOfRound(t));
    // Read before enterResult, which may store a new result; afterwards it would no longer show
    // whether one was there before.
    const bool hadResult = tableNo && round > 0 && t.table(round, *tableNo).hasResult();
    const bool signShown = s.warning;  // Enter clears a refused result and hides the sign
    const EntryReply reply = enterResult(t, host, s);
    if (!reply.stored) {
        // The "stored result is kept" wording is used only for the current round. With --round
        // given, a focus on the table box is reported as a table not in use.
        return refuse(refusal(r, signShown || s.warning, reply, hadResult && !r.round));
    }
    host.print(resultGridLine(t, round, *tableNo));
    // enterResult can leave the session closed, so it is closed here only when still open.
    if (s.open) {
        saveAndExit(t, host, s);
    }
    return kDone;
}

// Takes four or five positionals: p[0] is the code, p[1] the table, p[2] and p[3] the two results
// and p[4] the optional draws. Arguments are checked before the tournament is opened.
int resultCommand(Invocation& inv) {
    ArgParser parser({"--round"}, {});
    if (!parser.parse(inv.args)) {
        return usageError(inv, parser.error());
    }
    const auto& p = parser.positionals();
    if (p.size() != 4 && p.size() != 5) {
        return usageError(inv, "result takes a CODE, a TABLE, FIRST and SECOND, and DRAWS");
    }
    TypedResult r{utf8ToAnsi(p[1]), utf8ToAnsi(p[2]), utf8ToAnsi(p[3]), std::nullopt, std::nullopt};
    if (p.size() == 5) {
        r.draws = utf8ToAnsi(p[4]);
    }
    if (const auto round = parser.value("--round")) {
        r.round = utf8ToAnsi(*round);
    }
    return withTournament(inv.host, p[0],
                          [&](Tournament& t) { return enterOneResult(inv.host, t, r); });
}

int importResultsCommand(Invocation& inv) {
    ArgParser parser({}, {"--point-conversion", "--no-point-conversion"});
    if (!parser.parse(inv.args)) {
        return usageError(inv, parser.error());
    }
    if (parser.positionals().size() != 1) {
        return usageError(inv, "import-results takes a CODE");
    }
    if (parser.flag("--point-conversion") && parser.flag("--no-point-conversion")) {
        return usageError(inv, "--point-conversion and --no-point-conversion exclude each other");
    }
    return withTournament(inv.host, parser.positionals()[0], [&](Tournament& t) {
        if (!openResultImport(t, inv.host)) {
            return kRefused;
        }
        // The box starts at the tournament's own default, and a flag overrides it. With neither
        // flag the default stands; both together were refused above.
        bool box = pointConversionBoxDefault(t);
        if (parser.flag("--point-conversion")) {
            box = true;
        } else if (parser.flag("--no-point-conversion")) {
            box = false;
        }
        const ResultImportOutcome outcome = importResults(t, inv.host, box);
        for (const auto& line : outcome.errors) {
            inv.host.print(line);
        }
        // The last summary line is printed only after a read that was also saved. The error lines
        // above are printed in either case.
        if (outcome.read && outcome.saved) {
            inv.host.print(outcome.summary.back());
        }
        // Called before the outcome is judged, so the import is closed after a failed read as
        // well. A failed close makes the command fail even when the read went well.
        const bool saved = static_cast<bool>(closeResultImport(t, inv.host));
        return outcome.read && saved ? kDone : kRefused;
    });
}

}  // namespace

void addResultCommands(Registry& registry) {
    registry.commands.push_back(
        {"result", "result CODE TABLE FIRST SECOND [DRAWS] [--round R]", resultCommand});
    registry.commands.push_back({"import-results",
                                 "import-results CODE [--point-conversion / --no-point-conversion]",
                                 importResultsCommand});
}

}  // namespace swissdraw::cli

/*
 * Drives the result entry window through a ResultEntrySession, which holds the box texts, the
 * displayed names and values, the warning sign and the grid. Each handler changes that session and
 * returns an EntryReply saying where the focus goes and what happened. The typing handlers test
 * every text as it arrives and raise the warning. enterResult tests everything again, scores the
 * match, and then brings grid, standings and files up to date. The window is opened first, as this
 * sets the mode that the grid depends on.
 */
#include "results/result_entry.h"

#include <algorithm>

#include "core/tournament_files.h"
#include "model/change_notes.h"
#include "model/text.h"
#include "model/typed_number.h"
#include "results/result_grid.h"
#include "scoring/scoring.h"
#include "standings/standings.h"

namespace swissdraw {
namespace {

// True when the result boxes take duels won instead of points. This decides the accepted values,
// the length of the boxes and whether the draws box is used.
bool duelsEntered(const Tournament& t) {
    return t.setup.pointConversion || t.setup.ukScoring;
}

EntryReply focusOn(EntryFocus focus) {
    EntryReply reply;
    reply.focus = focus;
    return reply;
}

// The beeped flag lets a caller such as clickResultBox see that the input was refused and skip its
// own further test.
EntryReply beepAndFocus(Host& host, EntryFocus focus) {
    host.beep();
    EntryReply reply = focusOn(focus);
    reply.beeped = true;
    return reply;
}

void clearDisplays(ResultEntrySession& s) {
    s.nameOne.clear();
    s.nameTwo.clear();
    s.valueOne.clear();
    s.valueTwo.clear();
}

// Draws start at "0" where duels are entered, so a match without draws needs no typing in that
// box.
void emptyResultBoxes(const Tournament& t, ResultEntrySession& s) {
    s.firstText.clear();
    s.secondText.clear();
    s.drawsText = duelsEntered(t) ? "0" : "";
}

// The typed round is left alone; callers that change the mode clear it themselves.
void emptyBoxes(const Tournament& t, ResultEntrySession& s) {
    s.tableText.clear();
    emptyResultBoxes(t, s);
    clearDisplays(s);
}

// The round the typed table refers to: the current round, or the typed previous round.
std::optional<int> typedPreviousRound(const ResultEntrySession& s, int last) {
    return wholeInRange(s.roundText, 1, last);
}

// The round whose tables the table box names while typing: the current round, or in previous-round
// mode the typed round 1..CurrentRound - 1; nothing while that round box is not filled in.
std::optional<int> tableBoxRound(const Tournament& t, const ResultEntrySession& s) {
    if (s.mode == EntryMode::PreviousRound) {
        // In round 1 the range 1 to 0 is empty, so no previous round can be named.
        return typedPreviousRound(s, t.currentRound - 1);
    }
    return t.currentRound;
}

// A table number that is in use in the current round. An earlier round may have had more tables
// (players have dropped out since): its tables stay open to correction in previous-round mode.
std::optional<int> tableToEnter(const Tournament& t, const std::string& text, int round) {
    const auto tableNo = wholeInRange(text, 1, lastTableOfRound(t));
    // The round is tested before the table lookup below, which needs a current round of at least
    // 1.
    if (!tableNo || t.currentRound < 1) {
        return std::nullopt;
    }
    // Use in the current round is enough even while an earlier round is corrected. enterResult
    // looks at the earlier round's own entry in step 6 and cancels if it was not in use.
    const bool inUseNow = t.table(t.currentRound, *tableNo).inUse();
    const bool inUseThen = round != t.currentRound && t.table(round, *tableNo).inUse();
    if (!inUseNow && !inUseThen) {
        return std::nullopt;
    }
    return tableNo;
}

// The pair test while typing: ValidResultPairs with validation, the duels-won pairs of a
// best-of-three match in conversion and UK tournaments.
bool pairAcceptable(const Tournament& t, double first, double second) {
    // Fractions are refused by comparing with the truncated value: 1.5 becomes 1, which differs.
    if (first != static_cast<int>(first) || second != static_cast<int>(second)) {
        return false;
    }
    const int a = static_cast<int>(first);
    const int b = static_cast<int>(second);
    if (duelsEntered(t)) {
        // Two duels win the match, so neither side exceeds 2 and both cannot have 2. Pairs such as
        // 2-1, 1-1 and 0-0 pass.
        return a >= 0 && a <= 2 && b >= 0 && b <= 2 && !(a == 2 && b == 2);
    }
    if (t.validationActive) {
        return isValidResultPair(a, b);
    }
    return true;
}

// The check of one result box; `own` is the box typed, `other` the other box's text.
EntryReply checkResultBox(const Tournament& t, Host& host, ResultEntrySession& s,
                          const std::string& own, const std::string& other, std::string& display,
                          EntryFocus ownBox, EntryFocus next, bool ownIsFirst) {
    const auto value = numericValue(own);
    // Text without a numeric value ends the check here, leaving the display and an earlier warning
    // as they were.
    if (!value) {
        return {};
    }
    // The display follows the typing even when the value is refused below; enterResult clears it
    // together with the warning.
    display = trim(own);
    s.warning = false;
    bool refused = false;
    if (const auto otherValue = numericValue(other);
        otherValue && (duelsEntered(t) || t.validationActive)) {
        // The pair can be tested once both boxes hold a number. It is put back in the order first,
        // second, whichever box was typed last.
        refused = ownIsFirst ? !pairAcceptable(t, *value, *otherValue)
                             : !pairAcceptable(t, *otherValue, *value);
    }
    // Points without validation have just this upper limit while typing: 20 passes, 21 is refused.
    if (!duelsEntered(t) && !t.validationActive && *value > 20) {
        refused = true;
    }
    if (refused) {
        s.warning = true;
        return beepAndFocus(host, ownBox);
    }
    // A full box passes the focus on. With a length of 2, "7" waits for a second digit and "12"
    // moves to the next box.
    if (static_cast<int>(own.size()) >= resultBoxLength(t)) {
        return focusOn(next);
    }
    return {};
}

// After a click has stepped a value: three numeric boxes that sum above DuelsPerMatch.
EntryReply checkDuelSum(const Tournament& t, Host& host, ResultEntrySession& s, EntryReply reply) {
    const auto a = numericValue(s.firstText);
    const auto b = numericValue(s.secondText);
    const auto d = numericValue(s.drawsText);
    // With three duels a match, 2, 1 and 1 make 4 and are refused, while 2, 1 and 0 pass. Until
    // all three boxes are numeric the reply is handed back unchanged.
    if (a && b && d && *a + *b + *d > t.setup.duelsPerMatch) {
        s.warning = true;
        return beepAndFocus(host, EntryFocus::DrawsBox);
    }
    return reply;
}

// Steps a clicked box through 0..limit and back to 0; text that is not a number becomes 0.
std::string stepped(const std::string& text, int limit) {
    // The range stops one below the limit, so the limit itself falls outside and wraps. With limit
    // 2 the clicks give 0, 1, 2 and 0 again.
    const auto value = wholeInRange(text, 0, limit - 1);
    return std::to_string(value ? *value + 1 : 0);
}

// The first three characters of a grid line hold its table number, which pickGridLine relies on
// too. The result is -1 when the table is not listed, the same value that stands for no selection.
int gridLineOfTable(const ResultEntrySession& s, int tableNo) {
    for (size_t i = 0; i < s.grid.size(); ++i) {
        if (wholeInRange(s.grid[i].substr(0, 3), 1, 999) == tableNo) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// Call this after fillResultGrid, which resets the selection to none. An empty grid keeps -1.
void selectFirstLine(ResultEntrySession& s) {
    s.gridTop = 0;
    s.selectedLine = s.grid.empty() ? -1 : 0;
}

}  // namespace

std::optional<ResultEntrySession> openResultEntry(Tournament& t, Host& host) {
    if (!t.tournamentLoaded || t.currentRound < 1) {
        host.plain({kNoValidMatchProgram});
        return std::nullopt;
    }
    ResultEntrySession s;
    // Activation sets the mode to the current round, and fillResultGrid reads that mode, so the
    // order matters.
    activateResultEntry(t, s);
    fillResultGrid(t, host, s);
    return s;
}

// Resets mode, Auto Save, round and result boxes. The table box, the names and the grid are not
// touched here.
EntryReply activateResultEntry(const Tournament& t, ResultEntrySession& s) {
    s.mode = EntryMode::CurrentRound;
    s.autoSave = true;
    s.roundText.clear();
    emptyResultBoxes(t, s);
    return focusOn(EntryFocus::TableBox);
}

std::vector<std::string> resultEntryInfoLines(const Tournament& t) {
    std::vector<std::string> lines = {" Auto Save not checked = faster execution",
                                      " Outstanding not checked = all matches -->"};
    switch (scoringSystem(t.setup)) {
        case ScoringSystem::PointConversion:
            lines.insert(lines.end(), {"Point conversion is active", "Result validation is active",
                                       "Enter duels in result boxes", "'D' = number of draws"});
            break;
        case ScoringSystem::Uk:
            lines.insert(lines.end(), {"UK Scoring is active", "Enter duels in result boxes",
                                       "'D' = number of draws", "'U' = Unfinished"});
            break;
        case ScoringSystem::Points:
            lines.push_back("");
            // Validation is a choice in points tournaments alone, so this is the one case that
            // looks at the flag.
            lines.push_back(t.validationActive ? "Point validation is active"
                                               : "Point validation is turned off");
            lines.push_back("Enter points in result boxes");
            break;
    }
    return lines;
}

int resultBoxLength(const Tournament& t) {
    // One character holds a duel count of 0 to 2 or a validated point value; unvalidated points go
    // up to 20 and need two. checkResultBox uses this length to move the focus on.
    return duelsEntered(t) || t.validationActive ? 1 : 2;
}

bool drawsBoxShown(const Tournament& t) {
    return duelsEntered(t);
}

void fillResultGrid(const Tournament& t, Host& host, ResultEntrySession& s) {
    Hourglass busy(host);
    s.grid.clear();
    int round = t.currentRound;
    if (s.mode == EntryMode::PreviousRound) {
        // Previous-round mode lists all matches of the typed round, so the outstanding filter is
        // switched off. A round text that cannot be read becomes round 0.
        s.outstandingOnly = false;
        round = wholeInRange(s.roundText, 0, t.maxRounds()).value_or(0);
    }
    s.grid = resultGridLines(t, round, s.outstandingOnly);
    s.gridTop = 0;
    // The old selection is an index into the replaced lines and no longer holds.
    s.selectedLine = -1;
}

EntryReply typeRound(const Tournament& t, Host& host, ResultEntrySession& s, std::string text) {
    if (s.mode != EntryMode::PreviousRound) {
        s.roundText.clear();
        return focusOn(EntryFocus::TableBox);
    }
    s.roundText = std::move(text);
    // Text outside 0 to the round before the current one leaves the grid as it is. Round 0 refills
    // the grid, although the table box later asks for at least round 1.
    if (wholeInRange(s.roundText, 0, t.currentRound - 1)) {
        fillResultGrid(t, host, s);
    }
    return {};
}

EntryReply typeTable(const Tournament& t, ResultEntrySession& s, std::string text) {
    s.tableText = std::move(text);
    // Everything that belongs to the former table is cleared before the new number is tested, so a
    // refused number does not stand beside the wrong names.
    clearDisplays(s);
    emptyResultBoxes(t, s);
    s.warning = false;
    const auto round = tableBoxRound(t, s);
    if (!round) {
        return focusOn(EntryFocus::RoundBox);
    }
    const auto tableNo = tableToEnter(t, s.tableText, *round);
    if (!tableNo) {
        return focusOn(EntryFocus::TableBox);
    }
    const TableEntry& entry = t.table(*round, *tableNo);
    s.nameOne = playerName(t, entry.playerOne);
    s.nameTwo = playerName(t, entry.playerTwo);
    // A table without a result keeps its value displays empty instead of showing 0-0. An existing
    // result appears in the displays, not in the boxes.
    if (entry.hasResult()) {
        s.valueOne = std::to_string(entry.duelsWonOne());
        s.valueTwo = std::to_string(entry.duelsWonTwo());
    }
    return {};
}

EntryReply typeFirst(const Tournament& t, Host& host, ResultEntrySession& s, std::string text) {
    // The text is stored before the check because clickResultBox and enterResult later read it
    // from the session, whether it was accepted or not.
    s.firstText = std::move(text);
    return checkResultBox(t, host, s, s.firstText, s.secondText, s.valueOne, EntryFocus::FirstBox,
                          EntryFocus::SecondBox, true);
}

EntryReply typeSecond(const Tournament& t, Host& host, ResultEntrySession& s, std::string text) {
    s.secondText = std::move(text);
    // After the second value the draws box follows where duels are entered, otherwise the entry is
    // complete and the Enter button is next.
    const EntryFocus next = duelsEntered(t) ? EntryFocus::DrawsBox : EntryFocus::EnterButton;
    return checkResultBox(t, host, s, s.secondText, s.firstText, s.valueTwo, EntryFocus::SecondBox,
                          next, false);
}

EntryReply typeDraws(const Tournament& t, Host& host, ResultEntrySession& s, std::string text) {
    s.drawsText = std::move(text);
    s.warning = false;
    const auto drawn = numericValue(s.drawsText);
    if (!drawn) {
        return {};  // a letter such as "U" (unfinished) counts as no draws
    }
    const auto a = numericValue(s.firstText);
    const auto b = numericValue(s.secondText);
    // Draws are refused if they alone exceed the duels of a match, or if the sum does once both
    // results are numeric. The pair itself is not tested here; enterResult does that again.
    if (*drawn > t.setup.duelsPerMatch || (a && b && *a + *b + *drawn > t.setup.duelsPerMatch)) {
        s.warning = true;
        return beepAndFocus(host, EntryFocus::DrawsBox);
    }
    return {};
}

EntryReply leaveTableBox(const Tournament& t, const ResultEntrySession& s) {
    // An empty table box may be left freely, so the user is not held there. Any other text must
    // name a table that can be entered.
    if (s.tableText.empty()) {
        return {};
    }
    const auto round = tableBoxRound(t, s);
    if (!round) {
        return focusOn(EntryFocus::RoundBox);
    }
    return tableToEnter(t, s.tableText, *round) ? EntryReply{} : focusOn(EntryFocus::TableBox);
}

EntryReply enterResultBox(const ResultEntrySession& s) {
    // Asks just for a number in the table box; whether that table can be entered is decided in
    // typeTable and enterResult.
    return isNumeric(s.tableText) ? EntryReply{} : focusOn(EntryFocus::TableBox);
}

void enterDrawsBox(ResultEntrySession& s) {
    // Removes the "0" set beforehand so that typing does not add to it. enterResult puts back "0"
    // for text that is no number.
    s.drawsText.clear();
}

EntryReply clickResultBox(const Tournament& t, Host& host, ResultEntrySession& s, ResultBox box) {
    // Points are not stepped by clicking; a click there acts like entering the box.
    if (!duelsEntered(t)) {
        return enterResultBox(s);
    }
    EntryReply reply;
    if (box == ResultBox::First) {
        reply = typeFirst(t, host, s, stepped(s.firstText, 2));
    } else {
        reply = typeSecond(t, host, s, stepped(s.secondText, 2));
    }
    // A pair already refused has beeped and set its focus. The sum test would beep again and move
    // the focus to the draws box.
    if (reply.beeped) {
        return reply;
    }
    return checkDuelSum(t, host, s, reply);
}

EntryReply clickDrawsBox(const Tournament& t, Host& host, ResultEntrySession& s) {
    if (!duelsEntered(t)) {
        return {};
    }
    // Steps 0 to 3 and back to 0, with typeDraws judging each value. After 2-1 in a match of three
    // duels, the step from 0 to 1 is refused.
    return typeDraws(t, host, s, stepped(s.drawsText, 3));
}

EntryReply clickTableBox(const Tournament& t, ResultEntrySession& s) {
    emptyBoxes(t, s);
    return {};
}

EntryReply clickRoundBox(const ResultEntrySession& s) {
    return s.mode == EntryMode::PreviousRound ? EntryReply{} : focusOn(EntryFocus::TableBox);
}

EntryReply pickGridLine(const Tournament& t, ResultEntrySession& s, int index) {
    if (index < 0 || index >= static_cast<int>(s.grid.size())) {
        return {};
    }
    // Goes the same way as a typed number, which fills in names and values. The reply is ignored
    // because the focus goes to the first box in any case.
    typeTable(t, s, trim(s.grid[index].substr(0, 3)));
    return focusOn(EntryFocus::FirstBox);
}

EntryReply choosePreviousRound(const Tournament& t, ResultEntrySession& s) {
    // In round 1 there is nothing earlier to correct, so the mode stays as it is.
    if (t.currentRound <= 1) {
        return {};
    }
    s.mode = EntryMode::PreviousRound;
    s.outstandingOnly = false;
    s.roundText.clear();
    emptyBoxes(t, s);
    // The grid still shows its former lines at this point; typeRound refills it once a round is
    // typed.
    return focusOn(EntryFocus::RoundBox);
}

EntryReply chooseCurrentRound(const Tournament& t, Host& host, ResultEntrySession& s) {
    // The mode must change before fillResultGrid, which would otherwise look for a round in the
    // text just cleared. After previous-round mode the outstanding filter is off, so all matches
    // appear.
    s.mode = EntryMode::CurrentRound;
    s.roundText.clear();
    emptyBoxes(t, s);
    fillResultGrid(t, host, s);
    selectFirstLine(s);
    return focusOn(EntryFocus::TableBox);
}

EntryReply setOutstanding(const Tournament& t, Host& host, ResultEntrySession& s, bool on) {
    if (s.mode == EntryMode::PreviousRound) {
        // Corrections of an earlier round need its entered results in view, so the filter cannot
        // be switched on here.
        s.outstandingOnly = false;
        return {};
    }
    s.outstandingOnly = on;
    fillResultGrid(t, host, s);
    selectFirstLine(s);
    return focusOn(EntryFocus::TableBox);
}

EntryReply setAutoSave(ResultEntrySession& s, bool on) {
    s.autoSave = on;
    return focusOn(EntryFocus::TableBox);
}

// The steps run in a fixed order, and each refusal returns before the table entry is changed. Its
// reply names the box to correct. From step 7 on the entry may change, and grid, standings and
// files follow.
EntryReply enterResult(Tournament& t, Host& host, ResultEntrySession& s) {
    const bool previous = s.mode == EntryMode::PreviousRound;
    // 1. A refused result is cleared, never stored.
    if (s.warning) {
        // Table number and names stay, so the result can be typed again at once.
        s.warning = false;
        emptyResultBoxes(t, s);
        s.valueOne.clear();
        s.valueTwo.clear();
        return focusOn(EntryFocus::FirstBox);
    }
    // 2. The round of previous-round mode.
    int round = t.currentRound;
    if (previous) {
        // The upper limit is the number of completed rounds, whereas the check while typing goes
        // up to the round before the current one.
        const auto typed = typedPreviousRound(s, t.roundsCompleted);
        if (!typed) {
            // A number out of range gets a beep; text that is no number just sends the focus back.
            return isNumeric(s.roundText) ? beepAndFocus(host, EntryFocus::RoundBox)
                                          : focusOn(EntryFocus::RoundBox);
        }
        round = *typed;
    }
    // 3. A table in use in the current round (or in the earlier round being corrected).
    const auto tableNo = tableToEnter(t, s.tableText, round);
    if (!tableNo) {
        return isNumeric(s.tableText) ? beepAndFocus(host, EntryFocus::TableBox)
                                      : focusOn(EntryFocus::TableBox);
    }
    // 4. Both values typed; draws that are no number are none.
    if (!isNumeric(s.firstText)) {
        return focusOn(EntryFocus::FirstBox);
    }
    if (!isNumeric(s.secondText)) {
        return focusOn(EntryFocus::SecondBox);
    }
    if (duelsEntered(t) && !isNumeric(s.drawsText)) {
        s.drawsText = "0";
    }
    // 5. The result itself. Most refusals have raised the warning sign while typing; this also
    // catches a pair that became invalid after another box was retyped.
    const std::string draws = duelsEntered(t) ? s.drawsText : "0";
    const ResultCheck check =
        resultIsValid(t, s.firstText, s.secondText, draws, ResultSource::Keyboard);
    if (!check.valid) {
        const bool ukValue =
            scoringSystem(t.setup) == ScoringSystem::Uk &&
            (check.failing == ResultField::First || check.failing == ResultField::Second);
        // In UK scoring a refused first or second value raises no warning, so the next Enter tests
        // the boxes again instead of clearing them in step 1.
        if (!ukValue) {
            s.warning = true;
        }
        // A points tournament uses no draws box, so a failure not tied to the first or second
        // value goes to the second box there.
        const EntryFocus focus = check.failing == ResultField::First    ? EntryFocus::FirstBox
                                 : check.failing == ResultField::Second ? EntryFocus::SecondBox
                                 : duelsEntered(t)                      ? EntryFocus::DrawsBox
                                                                        : EntryFocus::SecondBox;
        return beepAndFocus(host, focus);
    }
    // 6. The table must have been in use in the round the result is for.
    TableEntry& entry = t.table(round, *tableNo);
    // This copy of the old entry is taken before step 7 zeroes the results, since the change note
    // needs it.
    const TableEntry before = entry;
    if (!entry.inUse()) {
        host.beep();
        host.ask({"Invalid data, transaction cancelled"}, Buttons::Ok, Icon::Exclamation,
                 "Invalid table number");
        EntryReply reply = focusOn(previous ? EntryFocus::RoundBox : EntryFocus::TableBox);
        reply.beeped = true;
        return reply;
    }
    EntryReply reply;
    // 7. A result of the current round is changed only after a confirmation.
    bool store = true;
    if (!previous && entry.hasResult()) {
        host.beep();
        reply.beeped = true;
        const Answer answer = host.ask({"Please confirm change of previous result entered"},
                                       Buttons::OkCancel, Icon::Question, "Change of result");
        // On OK the old result is zeroed before the match is scored again. Draws are reset where
        // duels are entered.
        if (answer == Answer::Ok) {
            entry.playerOneResult = 0;
            entry.playerTwoResult = 0;
            if (duelsEntered(t)) {
                entry.duelsDrawn = 0;
            }
        } else {
            // Cancel keeps the old result, but the steps after the store block still run: Auto
            // Save and clearing the boxes.
            store = false;
        }
    }
    if (store) {
        // 8. Store and score.
        const int a = static_cast<int>(*numericValue(s.firstText));
        // Step 4 has returned for text that is not numeric, which is why the values are taken
        // without another test.
        const int b = static_cast<int>(*numericValue(s.secondText));
        const int d = duelsEntered(t) ? wholeInRange(draws, 0, 3).value_or(0) : 0;
        scoreMatch(t, round, *tableNo, a, b, d);
        // Written after scoring, so the note can set the old entry against the new state of the
        // table.
        t.changed.describe(resultNote(t, round, *tableNo, before, previous));
        t.changed.mark(TournamentFile::MatchProgram);
        t.changed.mark(TournamentFile::Schedule);
        reply.stored = true;
        // 9. The grid follows.
        if (!previous && s.outstandingOnly) {
            // An entered match drops out of the outstanding list, so the list is rebuilt, and step
            // 10 can then see whether it is empty. Otherwise one line is replaced, which keeps the
            // scroll position and the other lines.
            fillResultGrid(t, host, s);
        } else if (const int line = gridLineOfTable(s, *tableNo); line >= 0) {
            s.grid[line] = resultGridLine(t, round, *tableNo);
        }
        // A change in a completed round changes the standings now; the round bookkeeping only
        // recalculates when a round becomes complete.
        const bool recalculate = previous || round <= t.roundsCompleted;
        // 10. The last outstanding result: save and close at once.
        if (s.outstandingOnly && s.grid.empty()) {
            // This path returns before step 12, so the standings are brought up to date here,
            // ahead of the save.
            if (recalculate) {
                calculateStandings(t);
            }
            const EntryReply closing = saveAndExit(t, host, s);
            // If the save fails the reply is not marked closed, and the window stays open.
            reply.closed = closing.closed;
            return reply;
        }
        // 11. Show the table's line.
        if (!s.outstandingOnly) {
            if (!previous) {
                s.gridTop = std::max(0, *tableNo - 21);
            }
            // In previous-round mode the line is selected without scrolling, and -1 leaves nothing
            // selected if the table is not listed.
            s.selectedLine = gridLineOfTable(s, *tableNo);
        }
        // 12. The standings of the completed rounds.
        if (recalculate) {
            calculateStandings(t);
        }
    }
    // 13. Auto Save.
    if (s.autoSave) {
        Hourglass busy(host);
        // A failed save has shown its message; the result stays and is saved with the next.
        reply.saved = static_cast<bool>(persist(t, host));
    }
    // 14. Ready for the next table.
    s.tableText.clear();
    // The typed round is kept, so several tables of the same earlier round can be corrected one
    // after another.
    emptyResultBoxes(t, s);
    clearDisplays(s);
    reply.focus = EntryFocus::TableBox;
    return reply;
}

// Closes the window only after updateRounds has succeeded. enterResult also calls it when no
// outstanding match is left.
EntryReply saveAndExit(Tournament& t, Host& host, ResultEntrySession& s) {
    EntryReply reply;
    if (!updateRounds(t, host)) {
        reply.saved = false;  // the message has been shown; the window stays open
        return reply;
    }
    s.open = false;
    reply.closed = true;
    return reply;
}

}  // namespace swissdraw

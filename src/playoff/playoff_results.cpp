/*
 * Takes the results of a single-elimination playoff and keeps the bracket, the shown list and the
 * file in step. activatePlayoffResults fills the session from the file and has to succeed before
 * enterPlayoffResult works on it; an entry then sets two result cells, has advanceWinners work out
 * the later rounds again, saves the grid and rebuilds the list. The two players of a match sit on
 * neighbouring rows, and the winner from rows 2k-1 and 2k goes to row k of the next round. Two
 * zeros mean no result yet, 9-9 a match that is not played.
 */
#include "playoff/playoff_results.h"

#include "core/playoff_files.h"
#include "model/numeric_text.h"
#include "model/text.h"

namespace swissdraw {
namespace {

// The list has rules of 34 hyphens after an activation and of 39 after an entry.
constexpr int kActivateSeparator = 34;
constexpr int kEntrySeparator = 39;

// An empty slot holds player 0 and gets an empty name, so the list can show matches whose players
// are not known yet.
std::string nameOf(const Tournament& t, int player) {
    return player >= 1 && player <= t.playerCount() ? t.player(player).name : std::string();
}

// The upper row of match `number`, and its round, when both of its players are known.
struct MatchPlace {
    int round = 0;
    int row = 0;
};
// A match that still lacks a player is not found; the caller asks matchExists to tell that case
// from a number outside the bracket. Rows stop one short of the last because row + 1 is read too.
std::optional<MatchPlace> findMatch(const PlayoffBracket& b, int number) {
    for (int r = 1; r <= b.rounds(); ++r) {
        for (int row = 1; row < kBracketRows; ++row) {
            if (b.at(row, matchColumn(r)) == number && b.at(row, playerColumn(r)) != 0 &&
                b.at(row + 1, playerColumn(r)) != 0) {
                return MatchPlace{r, row};
            }
        }
    }
    return std::nullopt;
}

// There are as many matches as players, the one for third place included: 8 players give 4 + 2 + 1
// + 1 = 8.
bool matchExists(const PlayoffBracket& b, int number) {
    return number >= 1 && number <= b.size;
}

std::optional<int> digit(const std::string& text) {
    const std::optional<int> v = wholeNumber(text);
    return v && *v >= 0 && *v <= 9 ? v : std::nullopt;
}

}  // namespace

PlayoffResultsOpening openPlayoffResults(const Tournament& t, Host& host) {
    if (!t.tournamentLoaded) {
        host.plain({"No active tournament loaded"});
        return PlayoffResultsOpening::None;
    }
    // With a pairing file the results open once the rounds of the setup are complete; without one
    // the user is sent to make the pairing.
    if (playoffFileExists(t, host)) {
        if (t.roundsCompleted >= t.setup.rounds) {
            return PlayoffResultsOpening::Results;
        }
        host.plain({"According to Setup the tournament", "is not yet completed."});
        return PlayoffResultsOpening::None;
    }
    host.beep();
    host.ask({"Please make the pairing first", "from menu 'Perform'"}, Buttons::Ok,
             Icon::Information, "No players for playoff");
    return t.roundsCompleted == t.setup.rounds ? PlayoffResultsOpening::Seeding
                                               : PlayoffResultsOpening::None;
}

std::vector<std::string> playoffInstructions() {
    return {"Enter the results of the single-",
            "elimination playoff matches. ",
            "",
            "When all results have been entered for a round "
            "the pairing for the next round is ready.",
            "",
            "Please enter the result 9-9 for the match of 3rd and 4th place "
            "if this match is NOT played."};
}

bool activatePlayoffResults(const Tournament& t, Host& host, PlayoffResultsSession& s) {
    // Emptied before the read, so a failed activation leaves no lines of an earlier pairing on
    // show. The bracket is replaced only after a good read.
    s.list.clear();
    s.selectedLine = -1;
    const PlayoffFile file = readPlayoffFile(t, host);
    if (file.status != PlayoffRead::Ok) {
        host.beep();
        std::vector<std::string> lines = {"File of single-elimination", "pairing not found.", "",
                                          "Did you make the pairing?"};
        if (file.status == PlayoffRead::Damaged) {
            lines = {"The file of the single-elimination", "pairing cannot be read:", file.problem,
                     "", "Did you make the pairing?"};
        }
        host.ask(std::move(lines), Buttons::Ok, Icon::Exclamation, "");
        return false;
    }
    s.bracket = file.bracket;
    s.list = playoffList(t, s.bracket, kActivateSeparator);
    return true;
}

// The checks run in a fixed order and the first failure decides the message and the box that gets
// the focus; the match box is the reply's default. Refusals by these checks leave the typed text
// in place for correction.
PlayoffEntryReply enterPlayoffResult(const Tournament& t, Host& host, PlayoffResultsSession& s) {
    PlayoffEntryReply reply;
    const std::optional<double> matchValue = numericValue(s.matchText);
    if (!matchValue) {
        reply.refusal = "refused: " + s.matchText + " is not a match number";
        return reply;
    }
    const std::optional<int> upperResult = digit(s.upperText);
    if (!upperResult) {
        reply.focus = PlayoffFocus::UpperBox;
        reply.refusal = "refused: " + s.upperText + " is not a result 0 to 9";
        return reply;
    }
    const std::optional<int> lowerResult = digit(s.lowerText);
    if (!lowerResult) {
        reply.focus = PlayoffFocus::LowerBox;
        reply.refusal = "refused: " + s.lowerText + " is not a result 0 to 9";
        return reply;
    }
    // The first check only asked for a number; here it must also be whole and lie within the
    // largest bracket, 16.
    const std::optional<int> number = wholeNumber(s.matchText);
    if (!number || *number < 1 || *number > 16) {
        reply.refusal = "refused: match " + s.matchText + " is not a match number 1 to 16";
        return reply;
    }
    // A draw would leave nobody to move on, and 0-0 would read as no result at all. 9-9 is let
    // through as the mark of a match not played.
    if (*upperResult == *lowerResult && *upperResult != 9) {
        reply.focus = PlayoffFocus::UpperBox;
        reply.refusal = "refused: a playoff match cannot end " + s.upperText + "-" + s.lowerText;
        return reply;
    }
    const std::optional<MatchPlace> place = findMatch(s.bracket, *number);
    if (!place) {
        // This refusal does not return: the list is rebuilt and the boxes are cleared below, as
        // after a stored result.
        reply.refusal =
            matchExists(s.bracket, *number)
                ? "refused: match " + std::to_string(*number) + " has no two players yet"
                : "refused: there is no match " + std::to_string(*number) + " in a playoff of " +
                      std::to_string(s.bracket.size);
    } else {
        int& upperCell = s.bracket.at(place->row, resultColumn(place->round));
        int& lowerCell = s.bracket.at(place->row + 1, resultColumn(place->round));
        // A stored 9-9 counts as a result too, so replacing it also needs the confirmation.
        if (upperCell != 0 || lowerCell != 0) {
            host.beep();
            if (host.ask({"Please confirm change of result", "No further validation is done."},
                         Buttons::OkCancel, Icon::Exclamation, "Change of result") != Answer::Ok) {
                s.matchText.clear();
                s.upperText.clear();
                s.lowerText.clear();
                reply.refusal = "not changed: the stored result is kept";
                return reply;
            }
        }
        // The whole grid is copied, not just the two cells, because advanceWinners rewrites the
        // players of all later rounds.
        const PlayoffBracket before = s.bracket;
        upperCell = *upperResult;
        lowerCell = *lowerResult;
        advanceWinners(s.bracket);
        if (!writePlayoffFile(t, host, s.bracket)) {
            s.bracket = before;  // the file holds the old grid: so does the window
            reply.refusal = "failed: the result could not be saved";
            return reply;
        }
        reply.stored = true;
    }
    s.list = playoffList(t, s.bracket, kEntrySeparator);
    s.selectedLine = -1;
    for (size_t i = 0; i < s.list.size(); ++i) {
        // The match number stands in the first three characters of a match's upper line. `number`
        // holds a value here, so a line that gives none cannot match. A match just entered as 9-9
        // has no line, and the selection stays at -1.
        if (wholeNumber(s.list[i].substr(0, 3)) == number) {
            s.selectedLine = static_cast<int>(i);
            break;
        }
    }
    s.matchText.clear();
    s.upperText.clear();
    s.lowerText.clear();
    return reply;
}

// Rounds must be taken in ascending order, as each one reads the players the round before has just
// placed. Result cells are read but never changed. With 2-5 on rows 5 and 6 of round 1 (k = 3),
// the player of row 6 goes to row 3 of round 2.
void advanceWinners(PlayoffBracket& b) {
    // Every player after round 1 follows from the results: clear them and move them on again.
    for (int r = 2; r <= b.rounds(); ++r) {
        // Round 1 is left alone: its players come from the seeding and cannot be worked out from
        // results.
        for (int row = 1; row <= kBracketRows; ++row) {
            b.at(row, playerColumn(r)) = 0;
        }
    }
    for (int r = 1; r <= b.semifinalRound(); ++r) {
        for (int k = 1; k <= kBracketRows / 2; ++k) {
            const int top = b.at(2 * k - 1, resultColumn(r));
            const int bottom = b.at(2 * k, resultColumn(r));
            // Covers both 0-0, not entered, and 9-9, not played.
            if (top == bottom) {
                continue;
            }
            const int upperPlayer = b.at(2 * k - 1, playerColumn(r));
            const int lowerPlayer = b.at(2 * k, playerColumn(r));
            if (upperPlayer == 0 || lowerPlayer == 0) {
                continue;  // a result kept on a row whose player no longer follows moves nobody
            }
            const int winner = top > bottom ? upperPlayer : lowerPlayer;
            const int loser = top > bottom ? lowerPlayer : upperPlayer;
            b.at(k, playerColumn(r + 1)) = winner;
            // In the last round rows 1 and 2 are the final and rows 3 and 4 the match for third
            // place. The semifinal on rows 3 and 4 (k = 2) sends its winner to row 2 and its loser
            // to row 4.
            if (r == b.semifinalRound()) {
                b.at(k + 2, playerColumn(r + 1)) = loser;
            }
        }
    }
}

std::vector<std::string> playoffList(const Tournament& t, const PlayoffBracket& b,
                                     int separatorWidth) {
    std::vector<std::string> list;
    const std::string separator(static_cast<size_t>(separatorWidth), '-');
    for (int r = 1; r <= b.rounds(); ++r) {
        for (int row = 1; row < kBracketRows; row += 2) {
            const int m = b.at(row, matchColumn(r));
            const int top = b.at(row, resultColumn(r));
            const int bottom = b.at(row + 1, resultColumn(r));
            const int upperPlayer = b.at(row, playerColumn(r));
            const int lowerPlayer = b.at(row + 1, playerColumn(r));
            // Rows without a match number belong to no match in this round and give no lines.
            if (m >= 1 && top != 9 && bottom != 9) {
                // Names start after 13 characters in both layouts, 3 + 10 here and 3 + 6 + 4
                // below, so they line up whether or not a result is in.
                if (top == 0 && bottom == 0) {
                    list.push_back(rightAlign(m, 3) +
                                   (upperPlayer != 0 ? std::string(10, ' ') + nameOf(t, upperPlayer)
                                                     : std::string()));
                    list.push_back(std::string(13, ' ') + nameOf(t, lowerPlayer));
                } else {
                    list.push_back(rightAlign(m, 3) + rightAlign(top, 6) +
                                   (top > bottom ? " +  " : "    ") + nameOf(t, upperPlayer));
                    list.push_back("   " + rightAlign(bottom, 6) +
                                   (bottom > top ? " +  " : "    ") + nameOf(t, lowerPlayer));
                }
            }
            // Stands outside the test above, so the heading appears even when the final itself has
            // no lines.
            if (r == b.rounds() && row == 1) {
                list.push_back("3rd/4th:");
            }
        }
        list.push_back(separator);
        if (r == b.semifinalRound()) {
            list.push_back("Final:");
        }
    }
    return list;
}

}  // namespace swissdraw

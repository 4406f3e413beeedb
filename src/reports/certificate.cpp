/*
 * Composes a player's performance certificate and runs the dialogue that prints one after another.
 * printCertificates checks that the tournament is loaded and complete and asks for player numbers;
 * printCertificate prepares the printer, reads the playoff and sends out what certificateLines
 * returns. The place in the Swiss standings decides both whether playoff matches are listed and
 * which closing line is used.
 */
#include "reports/certificate.h"

#include <cmath>

#include "core/lifecycle.h"
#include "model/csv_writer.h"
#include "model/numeric_text.h"
#include "model/round_lookup.h"
#include "reports/match_outcomes.h"
#include "reports/print_fields.h"

namespace swissdraw {
namespace {

const std::string kOutstanding = "        --- Congratulations on an outstanding performance ---";
const std::string kFine = "        ------ Congratulations on a fine performance --------";
const std::string kNextTime = blanks(15) + "------ See you next time ------";

// The index in the standings is the place, counted from 1. A holder who is not listed gets 0,
// which the callers treat as unranked.
int standingsPosition(const Tournament& t, int holder) {
    for (size_t n = 1; n < t.standings.size(); ++n) {
        if (t.standings[n].playerNo == holder) {
            return static_cast<int>(n);
        }
    }
    return 0;
}

// The playoff lines of a seeded holder; `lastWon` tells how his last decided match ended.
std::vector<std::string> playoffLines(const Tournament& t, const PlayoffBracket& b, int holder,
                                      bool& lastWon) {
    std::vector<std::string> lines;
    lastWon = false;
    for (int r = 1; r <= b.rounds(); ++r) {
        const int rows = rowsInRound(b, r);
        // The two players of a match stand in neighbouring rows, 1 and 2, 3 and 4 and so on.
        // Asking for row + 1 within the round leaves out a last row without a partner.
        for (int row = 1; row + 1 <= rows; row += 2) {
            const int upper = b.at(row, playerColumn(r)), lower = b.at(row + 1, playerColumn(r));
            if (upper != holder && lower != holder) {
                continue;
            }
            const bool isUpper = upper == holder;
            const int own = b.at(isUpper ? row : row + 1, resultColumn(r));
            const int other = b.at(isUpper ? row + 1 : row, resultColumn(r));
            // Equal results count as not decided: the match gets no line, and lastWon keeps the
            // outcome of the match before it.
            if (own == other) {
                continue;
            }
            lastWon = own > other;
            // The score is written from the holder's side. If the upper player has 2 and the lower
            // player, the holder, has 1, the line reads "Lost 1-2 against" and the upper player's
            // name.
            lines.push_back(blanks(19) + (lastWon ? "Won  " : "Lost ") + std::to_string(own) + "-" +
                            std::to_string(other) + " against " +
                            playerName(t, isUpper ? lower : upper));
        }
    }
    return lines;
}

}  // namespace

std::vector<std::string> certificateLines(const Tournament& t, int holder,
                                          const std::optional<PlayoffBracket>& bracket,
                                          const std::string& organiser, const std::string& date) {
    std::vector<std::string> out = {"", blanks(3) + kProgramTitle};
    out.insert(out.end(), 5, "");
    out.push_back(blanks(18) + "Tournament Performance Certificate");
    out.push_back(blanks(18) + "==================================");
    out.insert(out.end(), 2, "");
    out.push_back(blanks(18) + "Player:  " + playerName(t, holder));
    out.insert(out.end(), 4, "");
    out.push_back(std::string(t.setup.sanctioned ? "   Sanctioned " : "   ") +
                  "Tournament: " + t.setup.tournamentName + " " + date);
    out.push_back("");
    out.push_back("   Tournament Organizer:  " + organiser);
    out.push_back("   Swiss-Draw tournament of " + std::to_string(t.roundsCompleted) +
                  " rounds with " + std::to_string(t.playerCount()) + " enrolled players ");
    // No bracket is treated like a playoff of size 0, so the tests below need only this number.
    const int playoffSize = bracket ? bracket->size : 0;
    if (playoffSize > 0) {
        out.push_back("   Single-elimination playoff with " + std::to_string(playoffSize) +
                      " players");
    }
    out.push_back("");
    const int n = standingsPosition(t, holder);
    // An unranked holder has n = 0 and must not index the standings; the certificate then shows
    // number 0 with zero points.
    const double points = n > 0 ? t.standings[n].matchPoints : 0;
    out.push_back("   Swiss-Draw ranking: Number " + std::to_string(n) + " with " +
                  formatReal(points) + " points");
    out.push_back("");
    out.push_back(blanks(3) + "Swiss-Draw performance:");
    out.push_back("");
    for (int round = 1; round <= t.roundsCompleted; ++round) {
        // The schedule is read only for a round and a player it has room for; otherwise the
        // opponent is 0.
        const int opponent =
            round < static_cast<int>(t.schedule.size()) && holder <= t.playerCapacity()
                ? t.scheduleOf(round, holder).opponent
                : 0;
        const int own = pointsAwarded(t, round, holder);
        // A bye has no opponent whose points could be looked up, so only the holder's own points
        // are shown.
        if (opponent == kByeOpponent) {
            out.push_back(blanks(18) + std::to_string(own) + blanks(4) + "Bye");
            continue;
        }
        const std::string score =
            rightAligned(own, 2) + "-" + std::to_string(pointsAwarded(t, round, opponent));
        // The whole score is aligned to five columns, so "3-0" and "10-3" end in the same column.
        out.push_back(blanks(18) + rightAligned(score, 5) + " against " + playerName(t, opponent));
    }
    // Seeding is inferred from the Swiss place, not looked up in the bracket: in a playoff of 8,
    // places 1 to 8 count as seeded. It also implies a size above 0, so the bracket holds a value
    // when it is dereferenced below.
    const bool seeded = playoffSize > 0 && n >= 1 && n <= playoffSize;
    bool lastWon = false;
    if (seeded) {
        out.insert(out.end(), {"", blanks(3) + "Single-elimination performance:", ""});
        for (auto& line : playoffLines(t, *bracket, holder, lastWon)) {
            out.push_back(std::move(line));
        }
    }
    out.insert(out.end(), 3, "");
    if (playoffSize == 0) {
        // Without a playoff the place alone decides: 1 to 3 outstanding, 4 to 8 fine, anything
        // else, including the unranked 0, the plain farewell.
        out.push_back(n >= 1 && n <= 3 ? kOutstanding : n >= 4 && n <= 8 ? kFine : kNextTime);
    } else {
        // With a playoff, unseeded players get the farewell, whatever their place. A seeded player
        // needs a win in his last decided match for the higher praise; with no decided match
        // lastWon is still false, which gives the lower one.
        out.push_back(!seeded ? kNextTime : lastWon ? kOutstanding : kFine);
    }
    return out;
}

bool printCertificate(const Tournament& t, Host& host, int holder) {
    auto job = host.preparePrinter();
    if (!job) {
        return false;
    }
    // The playoff is read again for each certificate, after the printer dialogs were accepted.
    const auto bracket = readPlayoffForReports(t, host);
    for (const auto& line :
         certificateLines(t, holder, bracket, host.organiserName(), host.currentDate())) {
        job->line(line);
    }
    job->end();
    return true;
}

bool printCertificates(const Tournament& t, Host& host) {
    if (!t.tournamentLoaded) {
        host.plain({kNoActiveTournament});
        return false;
    }
    if (t.roundsCompleted < t.setup.rounds) {
        // The current round is finished, yet the setup expects more, for example 5 rounds
        // completed with 7 set up. Then the number of rounds itself may be wrong, and the message
        // gets a second line.
        const bool setupInDoubt = t.roundsCompleted > 0 && t.roundsCompleted == t.currentRound;
        host.plain({"This certificate is available when the tournament is completed",
                    setupInDoubt ? "Maybe your setup is not correct (number of rounds)" : ""});
        return false;
    }
    for (;;) {
        const auto answer =
            host.input("Please enter player number", "Name of certificate holder", "");
        const auto value = answer ? numericValue(*answer) : std::nullopt;
        // Cancelling, text that is not a number and a number out of range end the dialogue without
        // a message. This counts as a normal end, hence true.
        if (!value || *value < 1 || *value > t.playerCount()) {
            return true;
        }
        // The range was checked before rounding down, so the result stays between 1 and the player
        // count: 3.7 becomes 3, while 0.5 was already turned away.
        const int holder = static_cast<int>(std::floor(*value));
        if (t.player(holder).active()) {
            // The result is ignored, so after a cancelled printer dialog "More ?" still appears.
            printCertificate(t, host, holder);
        } else {
            host.beep();
            host.plain({"Sorry, this player did not complete the tournament"});
        }
        if (host.ask({"More ?"}, Buttons::YesNo, Icon::Question, "Print of certificates") !=
            Answer::Yes) {
            return true;
        }
    }
}

}  // namespace swissdraw

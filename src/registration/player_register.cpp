/*
 * Keeps the player register: each operation checks its input and the stage of the tournament,
 * changes the tables in memory and answers with a RegisterResult naming what happened and what to
 * select or focus. The tables, the counts in the setup and the marks for files to be written live
 * together in Tournament, so a copy taken before the change is enough to undo it when a save
 * fails. With Auto Save off, ordinary changes stay in memory as marks until saveRegister writes
 * them. A change that clears a drawn round is saved at once whatever that setting.
 */
#include "registration/player_register.h"

#include <fstream>
#include <iterator>

#include "core/draw_reasons_store.h"
#include "core/tournament_files.h"
#include "model/change_notes.h"
#include "model/entry_text.h"
#include "model/numeric_text.h"
#include "model/round_program.h"
#include "model/text.h"
#include "registration/register_lines.h"
#include "registration/sanction_numbers.h"

namespace swissdraw {
namespace {

// Shorthand for building the message texts.
std::string str(int value) {
    return std::to_string(value);
}

// The boxes as the window holds them: within their lengths, trimmed, no double quotes.
PlayerEntry boxed(const PlayerEntry& e) {
    // Trimming follows the length limit, so a blank left at the end by the cut is removed too. A
    // box holding nothing but blanks comes out empty, which checkInputRules then reports.
    return {trim(entryText(e.name, kMaxNameBox)), trim(entryText(e.number, kMaxNumberBox)),
            trim(entryText(e.rating, kMaxRatingBox))};
}

// Leaves the event at its default, which is how a refusal differs from a finished operation.
// Called without arguments it points at no box, for cases where a message has already told the
// user why.
RegisterResult refused(RegisterBox focus = RegisterBox::None,
                       InputProblem problem = InputProblem::None) {
    RegisterResult r;
    r.focus = focus;
    r.problem = problem;
    return r;
}

// A refusal that also tells the window to empty boxes, used when the player number typed leads
// nowhere or the user backs out of a confirmation.
RegisterResult refusedClearing(BoxClearing clearing) {
    RegisterResult r;
    r.clearing = clearing;
    return r;
}

// Shows no message itself; the problem travels in the result. Whatever is not about the name,
// rating or player number falls through to the sanction number box, and that would include None,
// so callers test for None before coming here.
RegisterResult inputRefusal(InputProblem problem) {
    const RegisterBox box = problem == InputProblem::NameTooShort       ? RegisterBox::Name
                            : problem == InputProblem::RatingNotNumeric ? RegisterBox::Rating
                            : problem == InputProblem::NoSuchPlayer     ? RegisterBox::PlayerNumber
                                                                    : RegisterBox::SanctionNumber;
    return refused(box, problem);
}

// The lowest-numbered active player holding the sanction number, other than `except`; 0 for none.
int activePlayerWithNumber(const Tournament& t, const std::string& number, int except = 0) {
    for (int p = 1; p <= t.playerCount(); ++p) {
        const PlayerRecord& r = t.player(p);
        // The stored number is trimmed but the argument is not, so callers pass trimmed text.
        // Players are numbered from 1, so the default `except` of 0 leaves nobody out. Deleted and
        // dropped players do not block their number.
        if (p != except && r.active() && trim(r.sanctionNumber) == number) {
            return p;
        }
    }
    return 0;
}

// Gives the row in the list, or 0 for none. Row 0 is a placeholder, as importPlayers shows by
// putting an empty entry there, so real entries start at 1 and 0 is free to mean "not found".
int preRegistrationWithNumber(const Tournament& t, const std::string& number) {
    for (int i = 1; i <= t.preRegCount(); ++i) {
        if (trim(t.preRegistrations[i].sanctionNumber) == number) {
            return i;
        }
    }
    return 0;
}

// Text that is not a whole number counts as 0, and so does every rating in a tournament without
// rating adjustment.
int ratingOf(const Tournament& t, const std::string& ratingText) {
    return t.setup.ratingAdjusting ? wholeNumber(ratingText).value_or(0) : 0;
}

// A refusal at the player limit stores the full player table as it stands; a failed save has
// shown its message, and the refusal stands either way.
RegisterResult refusedAfterSavingPlayers(Tournament& t, Host& host) {
    // Marked although the refused enrolment changed nothing, because persist works from the marks.
    t.changed.mark(TournamentFile::Players);
    if (!persist(t, host)) {
        host.beep();
    }
    return refused();
}

// After a save that failed (its message has been shown): the tables return to `before`, which
// the files still hold, and the operation is refused. A held command still knows its save failed.
RegisterResult takenBack(Tournament& t, Tournament&& before) {
    // The flag sits in t.changed, which the assignment below replaces along with the rest of the
    // tournament. It has to be read first and set again afterwards.
    const bool failed = t.changed.heldSaveFailed();
    t = std::move(before);
    if (failed) {
        t.changed.noteHeldSaveFailed();
    }
    return refused();
}

// Saves what an operation marked; a save that fails takes the operation back, so doing it again
// cannot make a second copy of a player.
RegisterResult savedOrTakenBack(Tournament& t, Host& host, Tournament&& before,
                                RegisterResult done) {
    // `before` is consumed only when the save fails. It must have been copied before the first
    // change to the tables, or the undo would keep part of the operation.
    return persist(t, host) ? done : takenBack(t, std::move(before));
}

// savedOrTakenBack for an operation that says what it has done: the save is made at once and the
// message shown only once it has succeeded.
RegisterResult announcedOrTakenBack(Tournament& t, Host& host, Tournament&& before,
                                    RegisterResult done, std::vector<std::string> announcement) {
    // On failure the announcement is dropped, so the user is not told of a change that has just
    // been undone.
    if (!persistNow(t, host)) {
        return takenBack(t, std::move(before));
    }
    host.plain(std::move(announcement));
    return done;
}

// Appends the record and returns its number, which is one more than the count before: with 12
// players in the table the new one is 13. It neither raises activeCount nor marks a file; the
// callers do both, and leaving out the count would upset the odd or even test in lateEnrolment.
int addPlayer(Tournament& t, const std::string& name, std::string sanctionNumber, int rating,
              int sysId) {
    PlayerRecord r;
    r.number = t.playerCount() + 1;
    r.name = name;
    r.status = 0;
    r.sanctionNumber = std::move(sanctionNumber);
    r.rating = rating;
    r.sysId = sysId;
    t.players.push_back(r);
    return r.number;
}

void showDuplicateOfPlayer(Tournament& t, Host& host, const std::string& number, int p) {
    host.beep();
    host.plain({t.setup.numberSystemName + " " + number + " is already registered for",
                "player " + str(p) + " " + t.player(p).name});
}

// Handles a player entered while round 1 is drawn but not completed. Choice 1 only removes the
// draw, and the player must then be entered again; choice 2 adds the player to the existing
// program. The parity of activeCount is read before the player is added: 7 active players mean
// somebody has the bye and can be paired with the newcomer, while 8 mean the newcomer becomes the
// ninth and takes the bye.
RegisterResult lateEnrolment(Tournament& t, Host& host, const PlayerEntry& e) {
    const bool odd = t.activeCount % 2 == 1;
    const std::string prompt =
        std::string("A late enrolment may be handled in two ways:\n") + "\n" +
        "1. Delete the match program, enter the player\n" + "   and re-draw round 1\n" +
        (odd ? "2. Pair the bye with the late player\n" : "2. Give the late player a bye\n") +
        "\nPlease make your choice";
    const auto answer = host.input(prompt, "Late enrolment", "");
    // A dismissed prompt is treated as empty text, so it ends in the same way as a wrong choice,
    // with nothing changed.
    const std::string choice = answer ? trim(*answer) : "";
    if (choice != "1" && choice != "2") {
        RegisterResult r;
        r.event = RegisterEvent::LateChoiceDropped;
        r.clearing = BoxClearing::NameAndNumber;
        r.focus = RegisterBox::Name;
        return r;
    }
    if (choice == "1") {
        Tournament before = t;
        RoundProgram(t, 1).clear();
        // With currentRound back at 0, the next call of enrolPlayer takes the ordinary path and
        // does not come back to this question.
        t.currentRound = 0;
        t.changed.describe(
            {"Redraw", "Round 1 deleted for a late enrolment", true, 1, 0, "", "", ""});
        // The cleared round is stored too, so no later recount finds the old draw again.
        t.changed.markRoundTables();
        RegisterResult r;
        r.event = RegisterEvent::RoundOneDeleted;
        return announcedOrTakenBack(t, host, std::move(before), r,
                                    {"Match program for round 1 has been deleted",
                                     "Please enter the late player and make a new draw"});
    }

    const bool sanctioned = t.setup.sanctioned;
    // One-character entries skip the search. checkInputRules lets only 1 and 2 through at that
    // length, so any number a player really owns is longer and is compared.
    if (sanctioned && t.playerCount() > 0 && e.number.size() > 1) {
        if (const int p = activePlayerWithNumber(t, e.number)) {
            showDuplicateOfPlayer(t, host, e.number, p);
            RegisterResult r = refused(RegisterBox::SanctionNumber);
            r.selectPlayer = p;
            return r;
        }
    }
    const std::string number = sanctioned ? sanctionNumberFromText(t.setup, e.number) : "";
    const int rating = t.setup.ratingAdjusting ? t.guestRating : 0;
    Tournament before = t;
    const int late = addPlayer(t, e.name, number, rating, 0);

    bool paired = false;
    if (odd) {
        RoundProgram roundOne(t, 1);
        const int byePlayer = roundOne.byePlayer();
        const int table = roundOne.firstFreeTable();
        // Pairing needs both a player with the bye and a free table. If either is missing,
        // `paired` stays false and the late player gets the bye below, so the newcomer has a place
        // in round 1 either way.
        if (byePlayer > 0 && byePlayer != late && table > 0) {
            roundOne.pair(table, byePlayer, late);
            t.changed.mark(TournamentFile::MatchProgram);
            addReasons(t, host, {{1, table, byePlayer, late, reason_tag::kLateEnrolment, {}}});
            paired = true;
        }
    }
    if (!paired) {
        RoundProgram(t, 1).bye(late);
        // A bye is recorded with table 0 and opponent 0, where the pairing above names the table
        // and both players.
        addReasons(t, host, {{1, 0, late, 0, reason_tag::kLateEnrolment, {}}});
    }
    ++t.activeCount;
    t.changed.describe(playerNote(t, "Late enrolment", late,
                                  "enrolled late in round 1" + std::string(paired ? "" : " (bye)"),
                                  true));
    t.changed.mark(TournamentFile::Players);
    t.changed.mark(TournamentFile::Schedule);
    // Issuing a number can move the counters kept in the setup, so that file has to follow the
    // player file.
    if (sanctioned) {
        t.changed.mark(TournamentFile::Setup);
    }
    RegisterResult r;
    r.event = RegisterEvent::LateEnrolled;
    r.selectPlayer = late;
    r = savedOrTakenBack(t, host, std::move(before), r);
    // A save that was taken back returns a refusal here, and the confirmation is then left out.
    if (r.done()) {
        host.plain({"Late player enrolled.", "The match program has been changed as you decided."});
    }
    return r;
}

}  // namespace

// Looks at currentRound, so pre-registration closes as soon as round 1 is drawn, not when it is
// completed.
bool preRegistrationRefused(const Tournament& t, Host& host) {
    if (t.currentRound > 0) {
        host.beep();
        host.plain({"You can not pre-register players", "after round 1 has been drawn"});
        return true;
    }
    if (t.activeTournament == 2) {
        host.beep();
        host.plain(
            {"Sorry, pre-registration for tournament 2 in", "a double tournament is not possible"});
        return true;
    }
    return false;
}

// Looks at roundsCompleted where the neighbouring checks use currentRound. The keyboard therefore
// still accepts a player while round 1 is being played, and enrolPlayer hands that case to
// lateEnrolment.
bool keyboardEnrolmentRefused(const Tournament& t, Host& host) {
    if (t.roundsCompleted > 0) {
        host.beep();
        host.plain({"Too late to enroll new players"});
        return true;
    }
    return false;
}

// Enrolling from the list has no way to fit a player into an existing draw, so it ends one step
// earlier than keyboard entry.
bool listEnrolmentRefused(const Tournament& t, Host& host) {
    if (t.currentRound > 0) {
        host.beep();
        host.plain({"You can not enroll players in this way", "after round 1 has been drawn.",
                    "Please use keyboard entry for late enrolments."});
        return true;
    }
    return false;
}

// Guards re-entry as well as deletion. In a tournament of 5 rounds both are still possible after
// round 4 and refused once round 5 is completed.
bool deletionRefused(const Tournament& t, Host& host) {
    if (t.roundsCompleted >= t.setup.rounds) {
        host.beep();
        host.plain({"The tournament is over"});
        return true;
    }
    return false;
}

bool capacityRefused(const Tournament& t, Host& host, Icon icon) {
    // Deleted and dropped players keep their record, so they use up places too. With a maximum of
    // 100, a table of 100 records is full even when 3 of those players have left.
    if (t.playerCount() < t.setup.maxPlayers) {
        return false;
    }
    host.beep();
    host.ask({"Sorry, no more players", "Maximum " + str(t.setup.maxPlayers) + " has been reached"},
             Buttons::Ok, icon, "Limit reached");
    return true;
}

// Reports the first problem found, in the order name, sanction number, rating. The text is
// measured after boxed has trimmed it, so " A " has one character and is too short. In a
// sanctioned tournament "2" and "123456" pass, while "3" and an empty box do not. Whether the
// number is already taken is left to the callers.
InputProblem checkInputRules(const Tournament& t, const PlayerEntry& raw) {
    const PlayerEntry e = boxed(raw);
    if (e.name.size() < 2) {
        return InputProblem::NameTooShort;
    }
    if (t.setup.sanctioned) {
        if (e.number.empty()) {
            return InputProblem::NumberMissing;
        }
        if (e.number.size() == 1 && e.number != "1" && e.number != "2") {
            return InputProblem::NumberNotOneOrTwo;
        }
    }
    // ratingOf would quietly turn unreadable text into 0, so it has to be stopped here.
    if (t.setup.ratingAdjusting && !wholeNumber(e.rating)) {
        return InputProblem::RatingNotNumeric;
    }
    return InputProblem::None;
}

// Deleted players count as existing, which deletePlayer and reEnterPlayer depend on. With 20
// players, "20" gives 20, while "0", "21" and "abc" give 0, a number no player has.
int playerNumberFrom(const Tournament& t, const std::string& text) {
    const auto n = wholeNumber(text);
    return n && *n >= 1 && *n <= t.playerCount() ? *n : 0;
}

// Tests the stage first, then the input, then duplicates in the pre-registrations and among the
// active players. On a duplicate the result selects the entry that holds the number. The player
// limit is not tested here; it is met at enrolment.
RegisterResult preRegisterPlayer(Tournament& t, Host& host, const PlayerEntry& raw) {
    if (preRegistrationRefused(t, host)) {
        return refused();
    }
    if (const InputProblem problem = checkInputRules(t, raw); problem != InputProblem::None) {
        return inputRefusal(problem);
    }
    const PlayerEntry e = boxed(raw);
    const bool sanctioned = t.setup.sanctioned;
    const std::string& system = t.setup.numberSystemName;
    if (sanctioned) {
        if (const int i = preRegistrationWithNumber(t, e.number)) {
            host.beep();
            host.plain({system + " " + e.number + " is already pre-registered for",
                        preRegistrationLine(t, t.preRegistrations[i]), "",
                        "Please delete the pre-registration or enter", "the correct " + system});
            RegisterResult r = refused(RegisterBox::SanctionNumber);
            r.selectPreReg = i;
            return r;
        }
        if (t.playerCount() > 0) {
            if (const int p = activePlayerWithNumber(t, e.number)) {
                host.beep();
                host.plain({system + " " + e.number + " is already registered for",
                            "player " + str(p) + " " + t.player(p).name, "",
                            "Either change the registration or enter", "the correct " + system});
                RegisterResult r = refused(RegisterBox::SanctionNumber);
                r.selectPlayer = p;
                return r;
            }
        }
    }
    PreRegistration p;
    p.name = e.name;
    // Both counters are read before the number is made, so that comparing them later shows whether
    // a substitute number was used up.
    const int joe = t.setup.nextJoeNumber, temp = t.setup.nextTempNumber;
    p.sanctionNumber = sanctioned ? sanctionNumberFromText(t.setup, e.number) : "";
    p.rating = ratingOf(t, e.rating);
    p.sysId = 0;
    Tournament before = t;
    RegisterResult r;
    r.event = RegisterEvent::PreRegistered;
    r.selectPreReg = insertPreRegistration(t, std::move(p));
    t.changed.describe(
        {"Pre-registration", trim(e.name) + " pre-registered", false, 0, 0, trim(e.name), "", ""});
    t.changed.mark(TournamentFile::PreRegistrations);
    // A substitute number issued here must not be issued again after a restart.
    if (joe != t.setup.nextJoeNumber || temp != t.setup.nextTempNumber) {
        t.changed.mark(TournamentFile::Setup);
    }
    return savedOrTakenBack(t, host, std::move(before), r);
}

// An index outside the list is refused without a message. Row 0 counts as outside, since erasing
// the placeholder would shift every entry by one place.
RegisterResult deletePreRegistration(Tournament& t, Host& host, int index, bool autoSave) {
    if (index < 1 || index > t.preRegCount()) {
        return refused();
    }
    Tournament before = t;
    // The note is written before the erase because it takes the name from the row about to go.
    t.changed.describe({"Pre-registration",
                        trim(t.preRegistrations[index].name) + " taken off the pre-registrations",
                        false, 0, 0, trim(t.preRegistrations[index].name), "", ""});
    t.preRegistrations.erase(t.preRegistrations.begin() + index);
    t.changed.mark(TournamentFile::PreRegistrations);
    RegisterResult r;
    r.event = RegisterEvent::PreRegistrationDeleted;
    return autoSave ? savedOrTakenBack(t, host, std::move(before), r) : r;
}

// Moves one entry from the pre-registrations to the player table. Both tables change together and
// both files are marked, and a failed save puts both back.
RegisterResult enrolPreRegistered(Tournament& t, Host& host, int index, bool autoSave) {
    if (listEnrolmentRefused(t, host)) {
        return refused();
    }
    if (index < 1 || index > t.preRegCount()) {
        return refused();
    }
    if (capacityRefused(t, host, Icon::Exclamation)) {
        return refusedAfterSavingPlayers(t, host);
    }
    // A copy, not a reference: the entry is still needed while the tables change, and its row is
    // erased further down.
    const PreRegistration pre = t.preRegistrations[index];
    const bool sanctioned = t.setup.sanctioned;
    const std::string number = trim(pre.sanctionNumber);
    // Only numbers of five or more digits are compared with the active players: "123456" is looked
    // up, while "1234" or a number with a letter in it goes through without the search.
    if (sanctioned && allDigits(number) && number.size() > 4 && t.playerCount() > 0) {
        if (const int p = activePlayerWithNumber(t, number)) {
            const std::string& system = t.setup.numberSystemName;
            host.beep();
            host.plain({system + " " + number + " is registered for",
                        "player " + str(p) + " " + t.player(p).name, "",
                        "Please correct the enrolled player or enroll",
                        "the player with correct " + system,
                        "from the keyboard and delete the pre-registration."});
            RegisterResult r = refused();
            r.selectPlayer = p;
            return r;
        }
    }
    const std::string sanction = sanctioned ? sanctionNumberAtEnrolment(t.setup, number) : "";
    const bool rated = t.setup.ratingAdjusting;
    // A stored rating of 0 is taken as not given and replaced by the guest rating; a stored 1650
    // is kept. The sysId is carried over only when ratings are in use, and a player with one keeps
    // this rating when changePlayer runs.
    const int rating = rated ? (pre.rating == 0 ? t.guestRating : pre.rating) : 0;
    Tournament before = t;
    const int player = addPlayer(t, trim(pre.name), sanction, rating, rated ? pre.sysId : 0);
    ++t.activeCount;
    t.changed.describe(playerNote(t, "Enrolment", player, "enrolled from the pre-registrations",
                                  t.currentRound > 0));
    t.preRegistrations.erase(t.preRegistrations.begin() + index);

    // Without Auto Save the player reaches the player file only when the register closes; the
    // pre-registration file waits for that too, so the files on disk never hold a player in
    // neither of them.
    t.changed.mark(TournamentFile::PreRegistrations);
    t.changed.mark(TournamentFile::Players);
    if (sanctioned) {
        t.changed.mark(TournamentFile::Setup);
    }
    RegisterResult r;
    r.event = RegisterEvent::Enrolled;
    r.selectPlayer = player;
    if (autoSave) {
        return savedOrTakenBack(t, host, std::move(before), r);
    }
    // The setup is saved even without Auto Save, because a number issued for this player must stay
    // used after a restart. If that fails, the enrolment is undone in memory as well.
    if (sanctioned && !saveFile(t, host, TournamentFile::Setup)) {
        return takenBack(t, std::move(before));
    }
    return r;
}

// Entry from the keyboard. The checks for stage, input and player limit come before the branch to
// lateEnrolment, which relies on them and does not repeat them.
RegisterResult enrolPlayer(Tournament& t, Host& host, const PlayerEntry& raw, bool autoSave) {
    if (keyboardEnrolmentRefused(t, host)) {
        return refused();
    }
    if (const InputProblem problem = checkInputRules(t, raw); problem != InputProblem::None) {
        return inputRefusal(problem);
    }
    if (capacityRefused(t, host, Icon::Exclamation)) {
        return refusedAfterSavingPlayers(t, host);
    }
    const PlayerEntry e = boxed(raw);
    // Round 1 is drawn but not completed, so simply adding a record would leave the player without
    // a match or a bye.
    if (t.roundsCompleted == 0 && t.currentRound == 1) {
        return lateEnrolment(t, host, e);
    }
    const bool sanctioned = t.setup.sanctioned;
    if (sanctioned && t.playerCount() > 0 && e.number.size() > 1) {
        if (const int p = activePlayerWithNumber(t, e.number)) {
            showDuplicateOfPlayer(t, host, e.number, p);
            RegisterResult r = refused(RegisterBox::SanctionNumber);
            r.selectPlayer = p;
            return r;
        }
    }
    const std::string number = sanctioned ? sanctionNumberFromText(t.setup, e.number) : "";
    Tournament before = t;
    const int player = addPlayer(t, e.name, number, ratingOf(t, e.rating), 0);
    ++t.activeCount;
    t.changed.describe(playerNote(t, "Enrolment", player, "enrolled", t.currentRound > 0));
    t.changed.mark(TournamentFile::Players);
    if (sanctioned) {
        t.changed.mark(TournamentFile::Setup);
    }
    RegisterResult r;
    r.event = RegisterEvent::Enrolled;
    r.clearing = BoxClearing::NameAndNumber;
    r.selectPlayer = player;
    // Without Auto Save the marks stay set and `before` is discarded; the new player then waits in
    // memory for saveRegister.
    return autoSave ? savedOrTakenBack(t, host, std::move(before), r) : r;
}

// Has no check on the stage of the tournament, so names and numbers can be corrected at any time,
// for deleted players too.
RegisterResult changePlayer(Tournament& t, Host& host, const std::string& playerNumber,
                            const PlayerEntry& raw, bool autoSave) {
    if (const InputProblem problem = checkInputRules(t, raw); problem != InputProblem::None) {
        return inputRefusal(problem);
    }
    const int n = playerNumberFrom(t, playerNumber);
    if (n == 0) {
        return inputRefusal(InputProblem::NoSuchPlayer);
    }
    const PlayerEntry e = boxed(raw);
    const bool sanctioned = t.setup.sanctioned;
    if (sanctioned) {
        // The player's own number is passed as the exception; without it, changing just the name
        // of an active player would be refused as a duplicate.
        if (const int other = activePlayerWithNumber(t, e.number, n)) {
            host.beep();
            host.plain({"This " + t.setup.numberSystemName + " is already entered for:",
                        "Player number " + str(other) + " " + t.player(other).name});
            RegisterResult r = refused(RegisterBox::SanctionNumber);
            r.selectPlayer = other;
            return r;
        }
    }
    Tournament before = t;
    PlayerRecord& p = t.player(n);
    // Copied before the name is overwritten, since the note below needs the old and the new name.
    const std::string oldName = trim(p.name);
    p.name = e.name;
    if (sanctioned) {
        p.sanctionNumber = sanctionNumberFromText(t.setup, e.number);
    }
    if (t.setup.ratingAdjusting) {
        // A player with a sysId keeps the stored rating, whatever the rating box holds.
        if (p.sysId == 0) {
            p.rating = ratingOf(t, e.rating);
        }
    } else {
        p.rating = 0;
    }
    ChangeNote note = playerNote(t, "Player change", n, "changed", true);
    note.oldValue = oldName;
    note.newValue = trim(p.name);
    // Renaming "Ann Lee" to "Ann Ray" adds ": Ann Lee to Ann Ray" to the line. When only the
    // number or the rating changes, the line stays as playerNote made it.
    if (note.oldValue != note.newValue) {
        note.line += ": " + note.oldValue + " to " + note.newValue;
    }
    t.changed.describe(std::move(note));
    t.changed.mark(TournamentFile::Setup);
    t.changed.mark(TournamentFile::Players);
    RegisterResult r;
    r.event = RegisterEvent::Changed;
    r.selectPlayer = n;
    return autoSave ? savedOrTakenBack(t, host, std::move(before), r) : r;
}

// Takes a player out by status and keeps the record, so the numbers of the other players do not
// move. If a round is under way, its draw is cleared too, because it was made with this player in
// it.
RegisterResult deletePlayer(Tournament& t, Host& host, const std::string& playerNumber) {
    if (deletionRefused(t, host)) {
        return refused();
    }
    const int n = playerNumberFrom(t, playerNumber);
    if (n == 0) {
        return inputRefusal(InputProblem::NoSuchPlayer);
    }
    if (t.player(n).status != 0) {
        host.plain({"This player is deleted already"});
        return refusedClearing(BoxClearing::All);
    }
    // Fewer rounds completed than drawn means a round is in progress: with round 3 drawn and 2
    // completed, round 3 must go, so the user is asked first. Between rounds the deletion goes
    // ahead without a question.
    if (t.roundsCompleted < t.currentRound) {
        host.beep();
        const Answer a = host.ask({"You will have to draw round " + str(t.currentRound) + " again.",
                                   "Match results will be deleted if any.", "Please confirm"},
                                  Buttons::OkCancel, Icon::Question, "Deletion of player");
        if (a != Answer::Ok) {
            return refusedClearing(BoxClearing::All);
        }
    }
    Tournament before = t;
    // Decided before the clearing, because bookRounds below may change the values it is read from.
    const bool redraw = t.roundsCompleted < t.currentRound;
    if (redraw) {
        RoundProgram(t, t.currentRound).clear();
        bookRounds(t, host);
    }
    --t.activeCount;
    // Before any round is completed the player counts as deleted. Later the status records when
    // the player left: dropping out after 3 completed rounds gives status 4. reEnterPlayer reads
    // these values and lowers the matching count, so the two methods must change together.
    if (t.roundsCompleted == 0) {
        t.player(n).status = kDeletedStatus;
        ++t.setup.deletedCount;
    } else {
        t.player(n).status = t.roundsCompleted + 1;
        ++t.setup.droppedCount;
    }
    t.changed.describe(t.roundsCompleted == 0
                           ? playerNote(t, "Deletion", n, "deleted", true)
                           : playerNote(t, "Drop-out", n,
                                        "dropped out after round " + str(t.roundsCompleted), true));
    // The + 1 fits currentRound as it stands after bookRounds: when round 3 was cleared and
    // currentRound is 2 again, the note names round 3.
    if (redraw) {
        t.changed.describe({"Redraw", "Round " + str(t.currentRound + 1) + " to be drawn again",
                            true, t.currentRound + 1, 0, "", "", ""});
    }
    t.changed.mark(TournamentFile::Players);
    t.changed.mark(TournamentFile::Setup);
    RegisterResult r;
    r.event = RegisterEvent::Deleted;
    r.selectPlayer = n;
    // The cleared round is saved at once, with the deletion that cleared it.
    return redraw ? savedOrTakenBack(t, host, std::move(before), r) : r;
}

// Undoes deletePlayer, setting the status back to 0 and reversing the counts. It takes one of
// three ways: before any round is completed, between two rounds, or with a round drawn, when that
// draw is cleared so the player can be included.
RegisterResult reEnterPlayer(Tournament& t, Host& host, const std::string& playerNumber) {
    if (deletionRefused(t, host)) {
        return refused();
    }
    const int n = playerNumberFrom(t, playerNumber);
    if (n == 0) {
        return inputRefusal(InputProblem::NoSuchPlayer);
    }
    PlayerRecord& p = t.player(n);
    if (p.status == 0) {
        host.beep();
        host.plain({"This player is not deleted"});
        return refusedClearing(BoxClearing::All);
    }
    std::vector<std::string> question;
    if (t.currentRound == 0) {
        question = {"Please confirm"};
    } else {
        question = {"You can make re-entry of a player if deletion",
                    "and re-entry takes place in the same round"};
        if (t.roundsCompleted < t.currentRound) {
            question.push_back("and you re-draw current round after the re-entry");
        }
        question.push_back("");
        question.push_back("Please confirm");
    }
    if (host.ask(question, Buttons::OkCancel, Icon::Question, "Re-entry of player") != Answer::Ok) {
        return refusedClearing(BoxClearing::All);
    }

    // Tells a drop-out, whose status is a round number, from other states. It is worked out before
    // the status is reset.
    const bool droppedOut = p.status >= 1 && p.status <= 98 && p.status >= t.roundsCompleted;
    Tournament before = t;
    // A round cleared for the re-entry is saved at once; its deletion is told once it is saved.
    int clearedRound = 0;
    if (t.roundsCompleted == 0) {
        p.status = 0;
        ++t.activeCount;
        --t.setup.deletedCount;
        if (t.currentRound == 1) {
            RoundProgram(t, 1).clear();
            bookRounds(t, host);
            clearedRound = 1;
        }
    } else if (droppedOut && t.currentRound == t.roundsCompleted) {
        p.status = 0;
        ++t.activeCount;
        --t.setup.droppedCount;
    } else if (droppedOut && t.currentRound == t.roundsCompleted + 1) {
        // Kept in a variable before bookRounds runs, because the closing message must still name
        // this round when currentRound has moved.
        clearedRound = t.currentRound;
        RoundProgram(t, clearedRound).clear();
        bookRounds(t, host);
        p.status = 0;
        ++t.activeCount;
        --t.setup.droppedCount;
    } else {
        // Nothing has been changed on this path, so `before` is not needed and there is nothing to
        // save.
        host.beep();
        host.plain({"Re-entry NOT possible"});
        return refused();
    }
    t.changed.describe(playerNote(
        t, "Re-entry", n,
        clearedRound > 0 ? "re-entered (round " + str(t.currentRound + 1) + " to be drawn again)"
                         : "re-entered",
        true));
    t.changed.mark(TournamentFile::Players);
    t.changed.mark(TournamentFile::Setup);
    RegisterResult r;
    r.event = RegisterEvent::ReEntered;
    r.selectPlayer = n;
    if (clearedRound > 0) {
        return announcedOrTakenBack(
            t, host, std::move(before), r,
            {"OK, re-entry implemented",
             "Match program for round " + str(clearedRound) + " has been deleted"});
    }
    // With no round cleared, the change is only marked, and saving it is left to the caller.
    host.plain({"OK, re-entry implemented"});
    return r;
}

// Marks the three register files whether or not something changed, so what was held back without
// Auto Save gets written. The result tells the caller whether the save succeeded; on failure the
// tables in memory are not taken back.
bool saveRegister(Tournament& t, Host& host) {
    t.changed.mark(TournamentFile::Players);
    t.changed.mark(TournamentFile::Setup);
    t.changed.mark(TournamentFile::PreRegistrations);
    return static_cast<bool>(persist(t, host));
}

}  // namespace swissdraw

/*
 * Drives the state of the register window: mode, box contents, focus, selections and list lines.
 * Actions that alter the register call an operation on the tournament, apply its RegisterResult to
 * the session and then rebuild the lines and counters, which are copies and go stale otherwise.
 * pressEnter is the common path for all modes; chooseMode and doubleClickPlayer can run it too.
 * openRegister has to succeed first, since it sorts the pre-registrations and sets the starting
 * mode.
 */
#include "registration/register_session.h"

#include "model/numeric_text.h"
#include "model/text.h"

namespace swissdraw {
namespace {

std::string str(int value) {
    return std::to_string(value);
}

// The rating goes back to guestRating rather than to empty, so an untouched rating box submits
// that value.
void emptyEntryBoxes(RegisterSession& s, const Tournament& t) {
    s.boxes.name.clear();
    s.boxes.sanctionNumber.clear();
    s.boxes.rating = str(t.guestRating);
}

void enterEnrolMode(RegisterSession& s, const Tournament& t) {
    s.mode = RegisterMode::Enrol;
    s.hintShown = false;
    s.boxes.playerNumber = str(t.playerCount() + 1);
    emptyEntryBoxes(s, t);
}

// Leaves the entry boxes as they are; a caller that wants them emptied or filled does so itself.
void enterChangeMode(RegisterSession& s) {
    s.mode = RegisterMode::Change;
    s.hintShown = true;
    s.focus = RegisterBox::PlayerNumber;
}

void fillFromRecord(RegisterSession& s, const Tournament& t, int number) {
    const PlayerRecord& p = t.player(number);
    s.boxes.name = p.name;
    s.boxes.sanctionNumber = p.sanctionNumber;
    s.boxes.rating = str(p.rating);
}

void applyClearing(RegisterSession& s, const Tournament& t, BoxClearing clearing) {
    if (clearing == BoxClearing::NameAndNumber) {
        s.boxes.name.clear();
        s.boxes.sanctionNumber.clear();
    } else if (clearing == BoxClearing::All) {
        s.boxes.playerNumber.clear();
        emptyEntryBoxes(s, t);
    }
}

// None and 0 in the result mean no change, so the session keeps its focus and selections. Clearing
// happens here, so boxes that are to show new data must be filled after this call.
void applyResult(RegisterSession& s, const Tournament& t, const RegisterResult& r) {
    applyClearing(s, t, r.clearing);
    if (r.focus != RegisterBox::None) {
        s.focus = r.focus;
    }
    if (r.selectPlayer > 0) {
        s.selectedPlayer = r.selectPlayer;
    }
    if (r.selectPreReg > 0) {
        s.selectedPreReg = r.selectPreReg;
    }
}

// After a normal enrolment, a change, a deletion or a re-entry run by Enter.
void afterRegisterChange(RegisterSession& s, const Tournament& t) {
    emptyEntryBoxes(s, t);
    // Until a round is completed the session returns to Enrol mode, even after a change or
    // deletion. Later the mode stays, ready for the next player number.
    if (t.roundsCompleted == 0) {
        enterEnrolMode(s, t);
        s.focus = RegisterBox::Name;
    } else {
        s.boxes.playerNumber.clear();
        s.focus = RegisterBox::PlayerNumber;
    }
}

RegisterResult finish(RegisterSession& s, const Tournament& t, const RegisterResult& r) {
    applyResult(s, t, r);
    refreshRegister(s, t);
    return r;
}

}  // namespace

void refreshRegister(RegisterSession& s, const Tournament& t) {
    s.preRegLines = preRegistrationLines(t);
    s.playerLines = playerLines(t);
    s.preRegListShown = t.roundsCompleted == 0 && t.activeTournament != 2;
    s.instruction.clear();
    // Unless activeTournament is 2, the instruction stays empty when there are no
    // pre-registrations before round 1, and again once a round is completed.
    if (t.currentRound == 0 && t.activeTournament != 2 && t.preRegCount() > 0) {
        s.instruction = {"DblClick pre-registered players to enroll.",
                         "Click left and then right to delete."};
    } else if (t.activeTournament == 2 || (t.currentRound >= 1 && t.roundsCompleted == 0)) {
        s.instruction = {"Enrolment of pre- registered players is no longer possible."};
    }
    s.counters = registerCounters(t);
    if (s.selectedPlayer > t.playerCount()) {
        s.selectedPlayer = t.playerCount();
    }
    if (s.selectedPreReg > t.preRegCount()) {
        s.selectedPreReg = 0;
    }
}

bool openRegister(RegisterSession& s, Tournament& t, Host& host) {
    // A refusal returns before the sort, leaving both session and table untouched.
    if (capacityRefused(t, host, Icon::Information)) {
        return false;
    }
    // The list shows the pre-registrations sorted, and the table is kept in the list's order.
    sortPreRegistrations(t);
    s.selectedPreReg = 0;
    if (t.roundsCompleted > 0) {
        enterChangeMode(s);
        s.selectedPlayer = t.playerCount() > 0 ? 1 : 0;
        emptyEntryBoxes(s, t);
        s.boxes.playerNumber.clear();
    } else {
        enterEnrolMode(s, t);
        s.focus = RegisterBox::Name;
        s.selectedPlayer = t.playerCount();
    }
    refreshRegister(s, t);
    return true;
}

bool chooseMode(RegisterSession& s, Tournament& t, Host& host, RegisterMode mode) {
    switch (mode) {
        case RegisterMode::Enrol:
            if (keyboardEnrolmentRefused(t, host)) {
                // A refusal still changes the mode: Change takes over, whatever was active before.
                enterChangeMode(s);
                return false;
            }
            enterEnrolMode(s, t);
            return true;
        case RegisterMode::PreRegister:
            if (preRegistrationRefused(t, host)) {
                if (t.currentRound > 0) {
                    enterChangeMode(s);
                } else {
                    enterEnrolMode(s, t);
                }
                return false;
            }
            s.mode = RegisterMode::PreRegister;
            s.boxes.playerNumber.clear();
            emptyEntryBoxes(s, t);
            s.focus = RegisterBox::Name;
            return true;
        case RegisterMode::Change:
            enterChangeMode(s);
            return true;
        case RegisterMode::Delete:
            // Unlike Enrol and PreRegister, a refusal here keeps the current mode and boxes.
            if (deletionRefused(t, host)) {
                return false;
            }
            s.mode = RegisterMode::Delete;
            s.hintShown = true;
            return true;
        case RegisterMode::ReEntry:
            if (deletionRefused(t, host)) {
                return false;
            }
            s.mode = RegisterMode::ReEntry;
            s.hintShown = true;
            s.focus = RegisterBox::PlayerNumber;
            // A player number already in the box is processed at once. The outcome is not passed
            // on, and pressEnter may have moved the session to Enrol, so the mode must be read
            // from the session afterwards.
            if (playerNumberFrom(t, s.boxes.playerNumber) > 0) {
                pressEnter(s, t, host);
            }
            return true;
    }
    return false;
}

RegisterResult pressEnter(RegisterSession& s, Tournament& t, Host& host) {
    // PreRegister works without a player number; the other modes need a numeric one. This early
    // return gives the default Refused result and refreshes nothing.
    if (s.mode != RegisterMode::PreRegister && !numericValue(s.boxes.playerNumber)) {
        return {};
    }
    const PlayerEntry entry{s.boxes.name, s.boxes.sanctionNumber, s.boxes.rating};
    RegisterResult r;
    switch (s.mode) {
        case RegisterMode::PreRegister:
            return finish(s, t, preRegisterPlayer(t, host, entry));
        case RegisterMode::Enrol:
            r = enrolPlayer(t, host, entry, s.autoSave);
            if (r.event == RegisterEvent::LateEnrolled) {
                // The order matters: applyResult may clear the boxes, so the new player's data is
                // filled in after it, and enterChangeMode then overrides the focus from the
                // result.
                applyResult(s, t, r);
                enterChangeMode(s);
                s.boxes.playerNumber = str(r.selectPlayer);
                fillFromRecord(s, t, r.selectPlayer);
                refreshRegister(s, t);
                return r;
            }
            break;
        case RegisterMode::Change:
            r = changePlayer(t, host, s.boxes.playerNumber, entry, s.autoSave);
            break;
        case RegisterMode::Delete:
            r = deletePlayer(t, host, s.boxes.playerNumber);
            break;
        case RegisterMode::ReEntry:
            r = reEnterPlayer(t, host, s.boxes.playerNumber);
            break;
    }
    // Selections from the result survive here, but afterRegisterChange overrides its focus. Other
    // outcomes go through finish, which keeps the mode and lets the result decide.
    if (r.event == RegisterEvent::Enrolled || r.event == RegisterEvent::Changed ||
        r.event == RegisterEvent::Deleted || r.event == RegisterEvent::ReEntered) {
        applyResult(s, t, r);
        afterRegisterChange(s, t);
        refreshRegister(s, t);
        return r;
    }
    return finish(s, t, r);
}

RegisterResult doubleClickPreRegistration(RegisterSession& s, Tournament& t, Host& host,
                                          int index) {
    RegisterResult r = enrolPreRegistered(t, host, index, s.autoSave);
    if (r.event == RegisterEvent::Enrolled) {
        applyResult(s, t, r);
        // Reset after applyResult, so a selectPreReg in the result cannot restore a selection.
        s.selectedPreReg = 0;
        enterEnrolMode(s, t);
        refreshRegister(s, t);
        return r;
    }
    return finish(s, t, r);
}

RegisterResult rightClickPreRegistration(RegisterSession& s, Tournament& t, Host& host, int index) {
    RegisterResult r = deletePreRegistration(t, host, index, s.autoSave);
    if (r.done()) {
        // Reset before finish, so an entry named by selectPreReg can still become selected.
        s.selectedPreReg = 0;
    }
    return finish(s, t, r);
}

RegisterResult doubleClickPlayer(RegisterSession& s, Tournament& t, Host& host, int number) {
    if (s.mode == RegisterMode::Enrol || s.mode == RegisterMode::PreRegister || number < 1 ||
        number > t.playerCount()) {
        return {};
    }
    const std::string line = playerLine(t, number);
    const PlayerRecord& p = t.player(number);
    s.selectedPlayer = number;
    s.boxes.playerNumber = str(number);
    s.boxes.name = trim(line.substr(4, kNameWidth));
    // Offset 28 is 3 for the player number, a blank, 23 for the name and a blank. A deleted
    // player's line has no number there, so the record supplies it.
    s.boxes.sanctionNumber =
        p.active() && line.size() > 28 ? trim(line.substr(28, 8)) : p.sanctionNumber;
    s.boxes.rating = str(p.rating);
    if (s.mode == RegisterMode::Delete || s.mode == RegisterMode::ReEntry) {
        return pressEnter(s, t, host);
    }
    // Change mode only loads the boxes and waits for Enter; the default Refused event returned
    // here does not signal a failure.
    s.focus = RegisterBox::Name;
    return {};
}

// Sends clicks on boxes the mode does not use to the name box: a click on Rating in Change mode
// gives Name. The session is only read, so the caller must store the answer.
RegisterBox clickedFocus(const RegisterSession& s, const Tournament& t, RegisterBox clicked) {
    const bool enrolling = s.mode == RegisterMode::Enrol;
    bool used = false;
    switch (clicked) {
        case RegisterBox::PlayerNumber:
            used = !enrolling;
            break;
        case RegisterBox::Rating:
            used = enrolling;
            break;
        case RegisterBox::SanctionNumber:
            used = s.mode == RegisterMode::Change && t.setup.sanctioned &&
                   playerNumberFrom(t, s.boxes.playerNumber) > 0;
            break;
        case RegisterBox::Name:
            used = true;
            break;
        case RegisterBox::None:
            break;
    }
    return used ? clicked : RegisterBox::Name;
}

void typePlayerNumber(RegisterSession& s, const Tournament& t, const std::string& text) {
    s.boxes.playerNumber = text;
    if (s.mode == RegisterMode::Enrol) {
        return;
    }
    if (!numericValue(text)) {
        s.focus = RegisterBox::PlayerNumber;
        return;
    }
    // With 12 players, 15 is numeric but names nobody, so the three boxes are emptied, the rating
    // included, while the selection stays. Non-numeric text leaves those boxes alone.
    if (const int n = playerNumberFrom(t, text)) {
        fillFromRecord(s, t, n);
        s.selectedPlayer = n;
    } else {
        s.boxes.name.clear();
        s.boxes.sanctionNumber.clear();
        s.boxes.rating.clear();
    }
}

// The session is not consulted, so text still standing in the boxes is not saved.
bool closeRegister(RegisterSession&, Tournament& t, Host& host) {
    return saveRegister(t, host);
}

}  // namespace swissdraw

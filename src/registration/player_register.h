#pragma once
// The register operations: pre-register, delete a pre-registration, enrol from the list, enrol by
// keyboard (late enrolment included), change, delete or drop out, re-enter, and saving the
// register.
//
// Each operation checks its situation and its input first and changes nothing when it refuses.
// Messages and confirmations go through the Host; the result says which box gets the focus and
// which list entry is to be selected, for the window to show.

#include <string>

#include "host/host.h"
#include "model/tournament.h"

namespace swissdraw {

inline constexpr int kMaxNameBox = 23;
inline constexpr int kMaxNumberBox = 8;
inline constexpr int kMaxRatingBox = 4;

// The boxes of the register window.
enum class RegisterBox { None, PlayerNumber, Name, SanctionNumber, Rating };

// The raw contents of the name, sanction-number and rating boxes (Windows-1252).
struct PlayerEntry {
    std::string name;
    std::string number;
    std::string rating;
};

// Why an input was refused without a message (the window only moves the focus).
enum class InputProblem {
    None,
    NameTooShort,
    NumberMissing,
    NumberNotOneOrTwo,
    RatingNotNumeric,
    NoSuchPlayer
};

enum class RegisterEvent {
    Refused,
    PreRegistered,
    PreRegistrationDeleted,
    Enrolled,           // a normal enrolment, from the keyboard or the list
    LateEnrolled,       // round 1 drawn: the player is paired with the bye or given the bye
    RoundOneDeleted,    // late enrolment answer 1: round 1 must be drawn again; nobody enrolled
    LateChoiceDropped,  // late enrolment question not answered with 1 or 2
    Changed,
    Deleted,
    ReEntered,
};

enum class BoxClearing { None, NameAndNumber, All };

struct RegisterResult {
    RegisterEvent event = RegisterEvent::Refused;
    InputProblem problem = InputProblem::None;
    RegisterBox focus = RegisterBox::None;
    BoxClearing clearing = BoxClearing::None;
    int selectPlayer = 0;  // player number whose line is selected, 0 none
    int selectPreReg = 0;  // pre-registration (1-based) selected, 0 none

    bool done() const {
        return event != RegisterEvent::Refused && event != RegisterEvent::LateChoiceDropped;
    }
};

// The refusals of an operation asked for outside its situation; each shows its message and returns
// true when the operation is not available now.
bool preRegistrationRefused(const Tournament& t, Host& host);
bool keyboardEnrolmentRefused(const Tournament& t, Host& host);
bool listEnrolmentRefused(const Tournament& t, Host& host);
bool deletionRefused(const Tournament& t, Host& host);  // also re-entry: the tournament is over
// The capacity refusal (PlayerCount = MaxPlayers); `icon` as the caller shows it.
bool capacityRefused(const Tournament& t, Host& host, Icon icon);

// The input rules, in their order.
InputProblem checkInputRules(const Tournament& t, const PlayerEntry& entry);
// The player number a box holds when it names a player (1..PlayerCount); 0 otherwise.
int playerNumberFrom(const Tournament& t, const std::string& text);

RegisterResult preRegisterPlayer(Tournament& t, Host& host, const PlayerEntry& entry);
RegisterResult deletePreRegistration(Tournament& t, Host& host, int index, bool autoSave);
RegisterResult enrolPreRegistered(Tournament& t, Host& host, int index, bool autoSave);
// A late enrolment (round 1 drawn, not complete) asks its choice with a text-input box.
RegisterResult enrolPlayer(Tournament& t, Host& host, const PlayerEntry& entry, bool autoSave);
RegisterResult changePlayer(Tournament& t, Host& host, const std::string& playerNumber,
                            const PlayerEntry& entry, bool autoSave);
RegisterResult deletePlayer(Tournament& t, Host& host, const std::string& playerNumber);
RegisterResult reEnterPlayer(Tournament& t, Host& host, const std::string& playerNumber);

// Closing the register: the player file (whole), the setup file and the pre-registration file.
bool saveRegister(Tournament& t, Host& host);

}  // namespace swissdraw

#pragma once
// The tournament setup window's rules: what it shows, the switches, the rounds field and the save.
// The window holds one text per field (SetupForm); the scoring switches change the loaded state at
// once, everything else reaches the TournamentSetup only through saveSetup.

#include <array>
#include <string>
#include <vector>

#include "host/host.h"
#include "model/tournament.h"

namespace swissdraw {

// The fields of the setup window in row order.
enum class SetupField {
    Code,             // Text1
    PlayerLimit,      // Text2 (PartnerCode in the second tournament)
    Name,             // Text3
    Rounds,           // Text4
    Duels,            // Text5
    PointConversion,  // Text6
    UkScoring,        // Text17
    DuelWon,          // Text7
    DuelDrawn,        // Text8
    DuelUnfinished,   // Text9
    MatchWon,         // Text10
    MatchDrawn,       // Text15
    MatchUnfinished,  // Text16
    ByePoints,        // Text11
    RatingAdjusting,  // Text12
    Sanctioned,       // Text13
    EventId,          // Text14
    NumberSystem,     // Text19
    None,
};
inline constexpr int kSetupFieldCount = 18;

// The control name of a field ("Text4").
const char* setupControlName(SetupField field);
// The most characters the field holds; 0 for no limit.
int setupFieldLimit(SetupField field);

struct SetupForm {
    std::array<std::string, kSetupFieldCount> text;
    bool duelFieldsShown = true;     // rows 8 to 10
    bool matchFieldsShown = false;   // rows 11 to 13
    bool playerLimitLocked = false;  // row 2 shows PartnerCode (second tournament)

    std::string& operator[](SetupField f) { return text[static_cast<int>(f)]; }
    const std::string& operator[](SetupField f) const { return text[static_cast<int>(f)]; }
    bool shown(SetupField f) const;
};

// Typing into a field: the text as the box holds it (length limit, no double quotes).
void typeSetupField(SetupForm& form, SetupField field, const std::string& ansiText);

// Fills the form from the TournamentSetup (window Load). PlayerLimit becomes MaxPlayers first when
// it is 0 or less or above MaxPlayers.
SetupForm showSetup(Tournament& t);

// The label column (one label per row) and the hint line under the fields.
std::vector<std::string> setupLabels(const Tournament& t);
std::string setupHint(const Tournament& t);

struct ToggleOutcome {
    bool switched = false;                // the switch changed
    bool roundOneResultsDeleted = false;  // the result-entry window must refill its grid
};

ToggleOutcome togglePointConversion(Tournament& t, Host& host, SetupForm& form);
ToggleOutcome toggleUkScoring(Tournament& t, Host& host, SetupForm& form);
void toggleRatingAdjusting(SetupForm& form);
// Returns the field that takes the focus (EventId when the tournament became sanctioned).
SetupField toggleSanctioned(const Tournament& t, Host& host, SetupForm& form);

// A change of the number-of-rounds field. False when its text is not a number (the focus stays).
bool checkRoundsField(const Tournament& t, SetupForm& form);

struct SetupSaveOutcome {
    bool saved = false;
    SetupField focus = SetupField::None;  // the field that stopped the save
    bool statusChanged = false;           // the status panel is to be shown again (refreshed)
};

// "&Save": checks and takes over the fields in their fixed order, stopping at the first invalid
// scoring field; on success writes the setup and round files.
SetupSaveOutcome saveSetup(Tournament& t, Host& host, SetupForm& form);

}  // namespace swissdraw

#pragma once
// The register window's own rules: its modes, the contents of its boxes, what Enter, the clicks
// and the typing in the player-number box do, the lists and counters it shows, opening and closing.
// The window itself only copies these values to its controls and back.

#include <string>
#include <vector>

#include "host/host.h"
#include "model/tournament.h"
#include "registration/player_register.h"
#include "registration/register_lines.h"

namespace swissdraw {

enum class RegisterMode { PreRegister, Enrol, Change, Delete, ReEntry };

struct RegisterBoxes {
    std::string playerNumber;    // Text1
    std::string name;            // Text2
    std::string sanctionNumber;  // Text3
    std::string rating;          // Text4
};

struct RegisterSession {
    RegisterMode mode = RegisterMode::Enrol;
    bool autoSave = true;  // Check1
    RegisterBoxes boxes;
    RegisterBox focus = RegisterBox::Name;
    bool hintShown = false;  // Label1 " DblClick List       to select"
    int selectedPlayer = 0;  // line of List1 (player number), 0 none
    int selectedPreReg = 0;  // line of List2 (1-based), 0 none

    // What the lists and counters show, refreshed after every operation.
    std::vector<std::string> preRegLines;  // List2
    std::vector<std::string> playerLines;  // List1, [0] = player 1
    bool preRegListShown = true;           // List2, its heading, Label4, Label5 and Text5
    std::vector<std::string> instruction;  // Label4
    RegisterCounters counters;
};

inline constexpr const char* kPlayerListHeading = " No Name                      Sanct Rating";
inline constexpr const char* kPreRegListHeading = "Pre-registered players";
inline constexpr const char* kSelectHint = " DblClick List       to select";

// The window's activation. False when the capacity refusal closed it.
bool openRegister(RegisterSession& s, Tournament& t, Host& host);
// Refreshes the lists, the instruction text and the counters.
void refreshRegister(RegisterSession& s, const Tournament& t);

// Choosing a mode's option. False when the mode was refused (the session moves as the refusal
// says). Choosing Re-entry runs Enter once with the player-number box.
bool chooseMode(RegisterSession& s, Tournament& t, Host& host, RegisterMode mode);

// Enter: the current mode's operation with the boxes. Nothing (a Refused result) while the
// player-number box is not numeric, except in Pre-Register mode.
RegisterResult pressEnter(RegisterSession& s, Tournament& t, Host& host);

// Double-click on pre-registration `index` (1-based), the right button on it, double-click on
// player line `number`.
RegisterResult doubleClickPreRegistration(RegisterSession& s, Tournament& t, Host& host, int index);
RegisterResult rightClickPreRegistration(RegisterSession& s, Tournament& t, Host& host, int index);
RegisterResult doubleClickPlayer(RegisterSession& s, Tournament& t, Host& host, int number);

// A click on a box or a display of the window: the box that takes the focus. Boxes the mode does
// not use send it to the name box: the number box in Enrol mode (the number is given), the rating
// box outside Enrol mode, the sanction-number box unless a sanctioned tournament's player is being
// changed; the counters and the Auto Save box send it there too (RegisterBox::None).
RegisterBox clickedFocus(const RegisterSession& s, const Tournament& t, RegisterBox clicked);

// Typing into the player-number box outside Enrol mode.
void typePlayerNumber(RegisterSession& s, const Tournament& t, const std::string& text);

// Closing the window by any means: the register is saved.
bool closeRegister(RegisterSession& s, Tournament& t, Host& host);

}  // namespace swissdraw

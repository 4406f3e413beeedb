#pragma once
// Result entry by keyboard: the state of the entry window and every rule that decides what it
// stores. The window copies the session's boxes and displays to its controls after each call and
// moves the focus where the reply says; the operations beep and show their messages through the
// Host.

#include <optional>
#include <string>
#include <vector>

#include "host/host.h"
#include "model/tournament.h"

namespace swissdraw {

inline constexpr const char* kResultEntryCaption = "Entry of Match Results";
inline constexpr const char* kNoValidMatchProgram = "No valid match program yet";

enum class EntryMode { CurrentRound, PreviousRound };

// Where the focus goes after an operation; Unchanged leaves it where it is.
enum class EntryFocus { Unchanged, RoundBox, TableBox, FirstBox, SecondBox, DrawsBox, EnterButton };

struct ResultEntrySession {
    EntryMode mode = EntryMode::CurrentRound;
    bool autoSave = true;
    bool outstandingOnly = false;
    bool warning = false;  // the warning sign: the typed result is refused

    // The boxes as typed.
    std::string roundText, tableText, firstText, secondText, drawsText;
    // The displays: the names of the table's players and the two values.
    std::string nameOne, nameTwo, valueOne, valueTwo;

    // The grid, each line as the grid shows it, with its first visible and its selected line
    // (-1: none).
    std::vector<std::string> grid;
    int gridTop = 0;
    int selectedLine = -1;

    bool open = true;  // false once Save and Exit has run
};

struct EntryReply {
    EntryFocus focus = EntryFocus::Unchanged;
    bool beeped = false;
    bool stored = false;  // a result was stored
    bool closed = false;  // Save and Exit ran: hide the window, show the status panel, close it
    bool saved = true;    // false: a file could not be written (its message has been shown)
};

// "&Results, Keyboard": nothing (after "No valid match program yet") without a loaded tournament
// with a round drawn; otherwise the activated session with the grid of the current round.
std::optional<ResultEntrySession> openResultEntry(Tournament& t, Host& host);
// Every activation of the window: current-round mode, Auto Save on, the result boxes emptied.
EntryReply activateResultEntry(const Tournament& t, ResultEntrySession& s);

// The information lines above the boxes.
std::vector<std::string> resultEntryInfoLines(const Tournament& t);
// Characters the boxes take, for the window and the command line alike: the round box two, the
// table box three, the draws box one, the result boxes one where duels or validated points are
// typed and two otherwise.
inline constexpr int kRoundBoxLength = 2;
inline constexpr int kTableBoxLength = 3;
inline constexpr int kDrawsBoxLength = 1;
int resultBoxLength(const Tournament& t);
// The draws box and its label are shown in conversion and UK tournaments only.
bool drawsBoxShown(const Tournament& t);

// Rebuilds the grid for the current round, or in previous-round mode for the typed round.
void fillResultGrid(const Tournament& t, Host& host, ResultEntrySession& s);

// The checks while typing: each takes the box's whole text after a change. A change of the table
// box empties the result boxes, so no digit of another table is stored with this one.
EntryReply typeRound(const Tournament& t, Host& host, ResultEntrySession& s, std::string text);
EntryReply typeTable(const Tournament& t, ResultEntrySession& s, std::string text);
EntryReply typeFirst(const Tournament& t, Host& host, ResultEntrySession& s, std::string text);
EntryReply typeSecond(const Tournament& t, Host& host, ResultEntrySession& s, std::string text);
EntryReply typeDraws(const Tournament& t, Host& host, ResultEntrySession& s, std::string text);

// Tab (either way) out of the table box: a text that names no table in use keeps the focus there;
// an empty box may be left.
EntryReply leaveTableBox(const Tournament& t, const ResultEntrySession& s);

// Focus arriving in a result box: only after a table number.
EntryReply enterResultBox(const ResultEntrySession& s);
// Focus arriving in the draws box empties it.
void enterDrawsBox(ResultEntrySession& s);

// Clicks.
enum class ResultBox { First, Second };
EntryReply clickResultBox(const Tournament& t, Host& host, ResultEntrySession& s, ResultBox box);
EntryReply clickDrawsBox(const Tournament& t, Host& host, ResultEntrySession& s);
EntryReply clickTableBox(const Tournament& t, ResultEntrySession& s);
EntryReply clickRoundBox(const ResultEntrySession& s);
// A double click on grid line `index`: its table goes into the table box.
EntryReply pickGridLine(const Tournament& t, ResultEntrySession& s, int index);

// "&Previous round" (only when CurrentRound > 1), "&Current round", "&Outstanding results" and
// "&Auto Save".
EntryReply choosePreviousRound(const Tournament& t, ResultEntrySession& s);
EntryReply chooseCurrentRound(const Tournament& t, Host& host, ResultEntrySession& s);
EntryReply setOutstanding(const Tournament& t, Host& host, ResultEntrySession& s, bool on);
EntryReply setAutoSave(ResultEntrySession& s, bool on);

// The Enter key: checks the boxes, stores the result and updates the grid.
EntryReply enterResult(Tournament& t, Host& host, ResultEntrySession& s);

// "Save and E&xit" and every other way of closing the window: the round bookkeeping.
EntryReply saveAndExit(Tournament& t, Host& host, ResultEntrySession& s);

}  // namespace swissdraw

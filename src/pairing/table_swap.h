#pragma once
// Ordered table assignment: before a drawn round is announced, two tables of the current round
// exchange their pairs. Who plays whom stays as drawn.

#include <string>
#include <vector>

#include "host/host.h"
#include "model/tournament.h"

namespace swissdraw {

inline constexpr const char* kTableAssignmentCaption = "Ordered table assignment";

// The menu command's guard: false (after its message) when there is no new round to re-seat or a
// result of it has been entered.
bool openTableAssignment(const Tournament& t, Host& host);

// The window's three lines of text.
std::vector<std::string> tableAssignmentLabel(const Tournament& t);

// One entry per table in use: the table number right-aligned in 3, a blank, player one's name
// padded to 23, " - " and player two's name. Entry k - 1 belongs to table k.
std::vector<std::string> tableAssignmentList(const Tournament& t);

// Characters each table box of the window takes.
inline constexpr int kSwapBoxLength = 3;

// The two table boxes of the window.
struct SwapBoxes {
    std::string first, second;
};
// A click on list entry `index`: its table goes into the first box, or into the second when the
// first holds a number and the second does not (a pick after two starts again in the first box);
// the same table in both leaves the second empty.
void pickTable(SwapBoxes& boxes, int index);

struct SwapReply {
    bool swapped = false;
    bool beeped = false;
    bool closeProgramViews = false;  // the match program views show the old seating
};

// "&Swap": tables A and B of the current round exchange their players; on success the list
// entries exchange their pair texts and both boxes are emptied.
SwapReply swapTables(Tournament& t, Host& host, SwapBoxes& boxes, std::vector<std::string>& list);

}  // namespace swissdraw

#pragma once
// Ordered pairing: before a drawn round is announced, player A of the bottom half is made to play
// player B, and their two former opponents play each other.

#include <string>
#include <vector>

#include "host/host.h"
#include "model/tournament.h"

namespace swissdraw {

inline constexpr const char* kOrderedPairingCaption = "Ordered pairing";
// Characters each player box of the window takes.
inline constexpr int kPairingBoxLength = 3;

// The menu command's guard: false (after its message) when the round can no longer be re-paired.
bool openOrderedPairing(const Tournament& t, Host& host);

// The window's text: "This option allows ordered pairing in round N for the bottom half ...".
std::string orderedPairingLabel(const Tournament& t);

// The pick lists: the first and the second players of the bottom-half tables in use, in table
// order, so that equal positions are opponents. An entry is the number right-aligned in 3, a
// blank and the name.
struct PairingLists {
    std::vector<int> firstPlayers, secondPlayers;
    std::vector<std::string> firstLines, secondLines;
};
PairingLists pairingLists(const Tournament& t);

// The match points of a picked player over the completed rounds, followed by a blank.
std::string pickedPlayerPoints(const Tournament& t, int playerNo);

enum class PairingFocus { Unchanged, FirstBox, SecondBox };

struct PairingReply {
    PairingFocus focus = PairingFocus::Unchanged;
    bool paired = false;  // the new pairing is stored (and saved)
    // After a pairing: the lists rebuilt, the entries to select in each, and the match program
    // views to close because they show the old pairing.
    PairingLists lists;
    int selectFirst = 0, selectSecond = 0;
    bool closeProgramViews = false;
};

// "&Pair": A from the first box, B from the second.
PairingReply orderPairing(Tournament& t, Host& host, const std::string& aText,
                          const std::string& bText);

}  // namespace swissdraw

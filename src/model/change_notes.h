#pragma once
// The notes the operations leave for the tournament's history (model/change_note.h), in the
// program's words: "Round 3, table 7: 2-1 changed to 1-2", "Player 41 dropped out after round 3".

#include <string>

#include "model/change_note.h"
#include "model/round_lookup.h"
#include "model/tournament.h"

namespace swissdraw {

// "2-1", with the drawn duels when there are any ("1-1-1"); "0-0" for the entered 0-0; "none".
std::string resultText(const TableEntry& entry);
// "12 Smith - 40 Jones"; the bye's table reads "12 Smith - bye".
std::string tablePlayers(const Tournament& t, const TableEntry& entry);

// A result stored at `table` of `round`, which held `before`; a change of a stored result and a
// result of an earlier round are changes a player might dispute.
ChangeNote resultNote(const Tournament& t, int round, int table, const TableEntry& before,
                      bool previousRound);
// An operation on one player: "Player 41 " + what.
ChangeNote playerNote(const Tournament& t, const std::string& operation, int player,
                      const std::string& what, bool disputable);

}  // namespace swissdraw

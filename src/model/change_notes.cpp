/*
 * Builds the history notes for table results and player operations. The text helpers turn a table
 * entry into a score and a pair of players, which the result note combines.
 */
#include "model/change_notes.h"

#include "model/round_lookup.h"
#include "model/text.h"

namespace swissdraw {

std::string resultText(const TableEntry& entry) {
    if (!entry.hasResult()) {
        return "none";
    }
    std::string text =
        std::to_string(entry.duelsWonOne()) + "-" + std::to_string(entry.duelsWonTwo());
    // Drawn duels show only when there are some: 2-1, but 1-1-1 with one drawn.
    return entry.duelsDrawn > 0 ? text + "-" + std::to_string(entry.duelsDrawn) : text;
}

std::string tablePlayers(const Tournament& t, const TableEntry& entry) {
    const std::string second =
        entry.playerTwo == kByeOpponent ? "bye" : playerLabel(t, entry.playerTwo);
    return playerLabel(t, entry.playerOne) + " - " + second;
}

ChangeNote resultNote(const Tournament& t, int round, int table, const TableEntry& before,
                      bool previousRound) {
    // The new result must already be stored in the table; `before` has to be a copy taken earlier,
    // or both values would read the same.
    const TableEntry& after = t.table(round, table);
    ChangeNote note;
    const bool changed = before.hasResult();
    // A replaced result counts as a change even in an earlier round.
    note.operation = changed ? "Result change" : previousRound ? "Earlier result" : "Result";
    note.line =
        "Round " + std::to_string(round) + ", table " + std::to_string(table) + ": " +
        (changed ? resultText(before) + " changed to " + resultText(after) : resultText(after));
    note.disputable = changed || previousRound;
    note.round = round;
    note.table = table;
    note.players = tablePlayers(t, after);
    note.oldValue = resultText(before);
    note.newValue = resultText(after);
    return note;
}

ChangeNote playerNote(const Tournament& t, const std::string& operation, int player,
                      const std::string& what, bool disputable) {
    ChangeNote note;
    note.operation = operation;
    note.line = "Player " + std::to_string(player) + " " + what;
    note.disputable = disputable;
    // The table stays 0 and both values stay empty, as no single table is concerned.
    note.round = t.currentRound;
    note.players = playerLabel(t, player);
    return note;
}

}  // namespace swissdraw

#pragma once
// The tournament's history: before a save writes anything, the state of the tournament's files
// as they are on disk is recorded, with a journal entry naming what the operations did (their
// notes, Tournament::changed). Any entry's state can be brought back; going back is recorded too,
// so it can be undone in turn.
//
// The history lives in the folder CODE + "hist" beside the tournament's files, which stay exactly
// as they are. A damaged or missing folder never stops the tournament: the program says so once,
// sets the damaged folder aside and records anew.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "host/host.h"
#include "model/history_store.h"
#include "model/tournament.h"

namespace swissdraw {

inline constexpr std::uint64_t kDefaultHistoryLimit = 200ull * 1024 * 1024;

// The most the history of one tournament may take on disk; the oldest entries go first.
void setHistoryLimit(std::uint64_t bytes);
std::uint64_t historyLimit();

// "A123hist"; empty without a tournament code.
std::string historyFolderName(const Tournament& t);

// Records the state of the tournament's files before the save writes them, with the notes of
// the operations that changed them. A history that cannot be written is reported, not fatal.
void recordBeforeSave(Tournament& t, Host& host);
// The same for a write outside the save (the playoff's), with its own note.
void recordBeforeWrite(const Tournament& t, Host& host, ChangeNote note);

struct HistoryListing {
    std::vector<JournalEntry> entries;  // newest first
    std::uint64_t size = 0;             // bytes on disk
};
HistoryListing readHistory(const Tournament& t, Host& host);

// What an entry's operation did, in one line: its notes joined, or the files it saved.
std::string entryWhat(const JournalEntry& entry);
// "12/20/26 10:15:30  #12  Result: Round 3, table 7: 2-1 changed to 1-2".
std::string entryLine(const JournalEntry& entry);

// The entry "&Undo" goes back to: the newest operation (or restore) that no undo has taken back.
std::optional<int> undoTarget(const std::vector<JournalEntry>& newestFirst);

// Brings back the state before entry `id`: records the present state (an undo or a restore, so
// it can be undone), writes the files and reads the tournament again. False with a message when
// the entry cannot be restored.
bool restoreHistoryEntry(Tournament& t, Host& host, int id, EntryKind kind);

// The confirmation naming the step, then restoreHistoryEntry: "&Undo" and the history window's
// restore. False when cancelled or refused.
bool confirmAndGoBack(Tournament& t, Host& host, const JournalEntry& entry, EntryKind kind);

// The entries' notes of changes made by hand that a player might dispute, oldest first.
struct LoggedChange {
    std::string date;
    std::string time;
    ChangeNote note;
};
std::vector<LoggedChange> changeLog(const Tournament& t, Host& host);

}  // namespace swissdraw

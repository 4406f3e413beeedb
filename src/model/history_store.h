#pragma once
// The tournament's history on disk: a journal of the recorded operations, each entry naming the
// complete state of the tournament's files before its operation, and a store holding each
// content once.
//
// The folder holds two files. "objects.pack" is appended to only: each content is one record,
// compressed, either whole or as the difference from the version of the same file recorded
// before it (at most kMaxDeltaChain differences in a row, so a state is rebuilt quickly).
// "journal.txt" is appended to only, one block per entry, each ending with a checksum of its
// own. An entry is appended after the contents it names are synced, so the journal never names
// a state it does not hold; a block cut off by a crash is no entry and is overwritten by the
// next. Dropping old entries rewrites both files as one transaction (atomic_file.h).

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "model/atomic_file.h"
#include "model/change_note.h"

namespace swissdraw {

enum class EntryKind { Operation, Undo, Restore };

struct RecordedFile {
    std::string name;
    std::string hash;  // empty: the file did not exist
};

struct JournalEntry {
    int id = 0;
    std::string date;
    std::string time;
    EntryKind kind = EntryKind::Operation;
    int target = 0;  // the entry an undo or a restore went back to
    std::vector<ChangeNote> notes;
    std::vector<RecordedFile> files;  // the state before the operation
};

// One file of a state: its bytes, or nothing when it did not exist.
struct FileState {
    std::string name;
    std::optional<std::string> bytes;
};

inline constexpr int kMaxDeltaChain = 100;

// A content's name in the store: 32 hexadecimal digits of a 128-bit hash.
std::string contentHash(std::string_view bytes);

class HistoryStore {
  public:
    // Reads the history in `dir`; a folder not there yet is an empty history.
    explicit HistoryStore(std::filesystem::path dir);

    // What was found could not be read as a history (damaged().reason says why); empty then.
    bool damaged() const { return !damage_.empty(); }
    const std::string& damage() const { return damage_; }
    const std::filesystem::path& dir() const { return dir_; }
    // False once another hand has changed the files since they were read or written here.
    bool matchesDisk() const;

    // Oldest first.
    const std::vector<JournalEntry>& entries() const { return entries_; }
    const JournalEntry* find(int id) const;

    // Stores what `state` holds and appends `entry` (its id and files set here) naming it; both
    // are synced before it returns.
    FileWriteResult record(JournalEntry entry, const std::vector<FileState>& state);

    // The files of an entry's state; nothing when the store cannot give them back.
    std::optional<std::vector<FileState>> stateOf(const JournalEntry& entry);

    // Bytes the history takes on disk.
    std::uint64_t sizeOnDisk() const;

    // Drops the oldest entries until the history takes at most three quarters of `limit`; nothing
    // when it is within `limit`.
    FileWriteResult keepWithin(std::uint64_t limit);

  private:
    struct StoredObject {
        std::uint64_t offset = 0;  // of the payload
        bool whole = true;
        std::string base;
        std::uint32_t rawSize = 0;
        std::uint32_t payloadSize = 0;
        std::uint32_t checksum = 0;
        int depth = 0;
    };
    void load();
    bool scanPack(const std::filesystem::path& path);
    std::optional<std::string> contentOf(const std::string& hash);
    std::optional<std::string> payloadOf(const StoredObject& object);
    // Appends the record of `bytes` (hash `hash`) to `pack`, as a difference from `base` when
    // that is shorter; `objects` learns where it is.
    void addObject(std::string& pack, std::uint64_t packStart, const std::string& hash,
                   const std::string& bytes, const std::string* baseHash,
                   const std::string* baseBytes, std::map<std::string, StoredObject>& objects);

    std::filesystem::path dir_;
    std::string damage_;
    std::vector<JournalEntry> entries_;
    std::map<std::string, StoredObject> objects_;
    std::uint64_t packEnd_ = 0;     // end of the last whole record
    std::uint64_t journalEnd_ = 0;  // end of the last whole entry
    // The contents of the latest entry by file name: the bases of the next differences.
    std::map<std::string, std::string> latest_;
    std::map<std::string, std::string> cache_;  // rebuilt contents by hash
    std::filesystem::file_time_type packTime_{};
    std::filesystem::file_time_type journalTime_{};
    void noteDiskTimes();
};

}  // namespace swissdraw

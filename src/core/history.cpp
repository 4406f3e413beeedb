/*
 * Records the bytes of a tournament's files before an operation changes them, and puts an earlier
 * state back on request. recordBeforeSave and recordBeforeWrite have to run while the old files
 * are still on disk, because recordState reads the state from there and not from memory. Going
 * back first records the present state, then writes the old bytes, removes files that did not
 * exist at that time and loads the tournament again. The open stores, the size limit and the
 * folders already told about are statics shared by the whole run.
 */
#include "core/history.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <set>

#include "core/draw_reasons_store.h"
#include "core/file_reporting.h"
#include "core/lifecycle.h"
#include "core/tournament_files.h"
#include "model/file_names.h"
#include "model/text.h"

namespace swissdraw {
namespace fs = std::filesystem;

namespace {

std::uint64_t& limitSetting() {
    static std::uint64_t limit = kDefaultHistoryLimit;
    return limit;
}

// The open histories of this run by folder, read again when another hand has changed them.
std::map<std::string, std::unique_ptr<HistoryStore>>& openStores() {
    static std::map<std::string, std::unique_ptr<HistoryStore>> stores;
    return stores;
}

// Folders whose trouble has been told this run: it is told once.
std::set<std::string>& toldFolders() {
    static std::set<std::string> told;
    return told;
}

void tellOnce(Host& host, const fs::path& dir, const std::string& code, const std::string& why) {
    // insert gives false in `second` when the folder is already in the set, so the first message
    // silences later ones for that folder, whatever their reason.
    if (!toldFolders().insert(dir.string()).second) {
        return;
    }
    host.message({{"The history of tournament " + code + " cannot be used (" + why + ").",
                   "The tournament goes on; its history is recorded anew from now on."},
                  Buttons::Ok,
                  Icon::Exclamation,
                  "Tournament history"});
}

// A damaged folder is set aside under a name of its own, so nothing in it is lost.
void setAside(const fs::path& dir) {
    std::error_code ec;
    // Takes the first free name: if A123hist.damaged1 exists, A123hist becomes A123hist.damaged2.
    // Errors go into `ec` and are not reported; storeOf notices a failed rename because the folder
    // it opens again is still damaged.
    for (int n = 1; n < 1000; ++n) {
        fs::path aside = dir;
        aside += ".damaged" + std::to_string(n);
        if (!fs::exists(aside, ec)) {
            fs::rename(dir, aside, ec);
            return;
        }
    }
}

fs::path folderOf(const Tournament& t, Host& host) {
    return fs::path(host.dataDirectory()) / historyFolderName(t);
}

// The history of the tournament, damaged folders set aside (and told once).
HistoryStore* storeOf(const Tournament& t, Host& host) {
    // No valid tournament code means no folder and so no history; callers take the null pointer as
    // nothing to record or list.
    if (historyFolderName(t).empty()) {
        return nullptr;
    }
    const fs::path dir = folderOf(t, host);
    // A reference into the map, so the assignments below replace the kept store. The map goes on
    // owning it, and the pointer handed out is good only until a later call replaces the store of
    // this folder.
    auto& store = openStores()[dir.string()];
    if (!store || !store->matchesDisk()) {
        store = std::make_unique<HistoryStore>(dir);
    }
    if (store->damaged()) {
        tellOnce(host, dir, upper(t.tournamentCode), store->damage());
        setAside(dir);
        store = std::make_unique<HistoryStore>(dir);
    }
    // Still damaged here means the folder could not be moved away; the tournament then runs on
    // without a history.
    return store->damaged() ? nullptr : store.get();
}

std::vector<std::string> stateFileNames(const Tournament& t) {
    const FileNames& f = t.files;
    std::vector<std::string> names = {f.setup,    f.players, f.preRegistrations, f.matchProgram,
                                      f.schedule, f.rounds,  f.totals,           f.playoff};
    // The reasons files a step can change: those of the round drawn, of the next one (a draw) and
    // of any round whose reasons it changed.
    std::vector<int> rounds = roundsWithChangedReasons(t);
    rounds.push_back(t.currentRound);
    rounds.push_back(t.currentRound + 1);
    // Sorted first because unique drops only neighbouring duplicates. With currentRound 3 and
    // changed rounds 2 and 3 the list 2, 3, 3, 4 becomes 2, 3, 4.
    std::sort(rounds.begin(), rounds.end());
    rounds.erase(std::unique(rounds.begin(), rounds.end()), rounds.end());
    for (const int round : rounds) {
        if (std::string name = drawReasonsFileName(t.tournamentCode, round); !name.empty()) {
            names.push_back(std::move(name));
        }
    }
    return names;
}

// The tournament's files as they are on disk, with the files `alsoNames` names; nothing when one
// cannot be read.
std::optional<std::vector<FileState>> stateOnDisk(const Tournament& t, Host& host,
                                                  const std::vector<std::string>& alsoNames) {
    std::vector<std::string> names = stateFileNames(t);
    for (const std::string& name : alsoNames) {
        if (std::find(names.begin(), names.end(), name) == names.end()) {
            names.push_back(name);
        }
    }
    std::vector<FileState> state;
    for (const std::string& name : names) {
        FileContents contents = loadTournamentFile(host, name);
        // A failed read must not pass for a missing file: recorded without bytes, the file would
        // be deleted when this state is restored.
        if (contents.status == ReadStatus::Failed) {
            return std::nullopt;
        }
        state.push_back({name, contents.status == ReadStatus::Ok
                                   ? std::optional<std::string>(std::move(contents.bytes))
                                   : std::nullopt});
    }
    return state;
}

bool recordState(const Tournament& t, Host& host, HistoryStore& store, JournalEntry entry,
                 const std::vector<std::string>& alsoNames = {}) {
    const auto state = stateOnDisk(t, host, alsoNames);
    // A tournament file that cannot be read is reported by the save or the readers; before its
    // creation a tournament has no state to go back to.
    if (!state) {
        return false;
    }
    // With none of the files on disk there is nothing to record, and that counts as success, so
    // the caller goes on.
    if (std::none_of(state->begin(), state->end(),
                     [](const FileState& file) { return file.bytes.has_value(); })) {
        return true;
    }
    FileWriteResult recorded = store.record(std::move(entry), *state);
    if (recorded) {
        // Trimming comes after recording, so the new entry counts towards the limit. A failure of
        // either step ends up in `recorded` and makes the result false.
        recorded = store.keepWithin(historyLimit());
    }
    if (!recorded) {
        tellOnce(host, store.dir(), upper(t.tournamentCode), recorded.reason);
        return false;
    }
    return true;
}

// `target` is the id of the entry gone back to for an undo or a restore, and 0 for an ordinary
// operation.
JournalEntry entryNow(Host& host, EntryKind kind, int target, std::vector<ChangeNote> notes) {
    JournalEntry entry;
    entry.date = host.currentDate();
    entry.time = host.currentTime();
    entry.kind = kind;
    entry.target = target;
    entry.notes = std::move(notes);
    return entry;
}

std::string fileList(const JournalEntry& entry) {
    std::string names;
    for (const RecordedFile& f : entry.files) {
        names += (names.empty() ? "" : ", ") + f.name;
    }
    return names;
}

}  // namespace

void setHistoryLimit(std::uint64_t bytes) {
    limitSetting() = bytes;
}
std::uint64_t historyLimit() {
    return limitSetting();
}

std::string historyFolderName(const Tournament& t) {
    // Code a123 gives A123hist; the empty string tells storeOf that there is no history.
    return isTournamentCode(t.tournamentCode) ? upper(t.tournamentCode) + "hist" : "";
}

void recordBeforeSave(Tournament& t, Host& host) {
    HistoryStore* store = storeOf(t, host);
    if (!store) {
        return;
    }
    std::vector<ChangeNote> notes = t.changed.notes();
    // A save with no notes still gets one, so its entry has an operation and a line to show.
    if (notes.empty()) {
        notes.push_back({"Save", "Files saved", false, 0, 0, "", "", ""});
    }
    // The result is not used: trouble with the history does not hold up the save that follows.
    recordState(t, host, *store, entryNow(host, EntryKind::Operation, 0, std::move(notes)));
}

void recordBeforeWrite(const Tournament& t, Host& host, ChangeNote note) {
    if (HistoryStore* store = storeOf(t, host)) {
        recordState(t, host, *store, entryNow(host, EntryKind::Operation, 0, {std::move(note)}));
    }
}

HistoryListing readHistory(const Tournament& t, Host& host) {
    HistoryListing listing;
    if (HistoryStore* store = storeOf(t, host)) {
        // Turns the store's order round, since lists are shown, and undoTarget searches, from the
        // newest entry back.
        listing.entries.assign(store->entries().rbegin(), store->entries().rend());
        listing.size = store->sizeOnDisk();
    }
    return listing;
}

std::string entryWhat(const JournalEntry& entry) {
    std::string what;
    for (const ChangeNote& note : entry.notes) {
        what += (what.empty() ? "" : "; ") + note.line;
    }
    return what.empty() ? "Files saved: " + fileList(entry) : what;
}

// An entry with id 7 and the note "Files saved" of operation "Save" reads, after date and time,
// "#7  Save: Files saved". Only the first note gives the operation, while the lines of all notes
// follow it.
std::string entryLine(const JournalEntry& entry) {
    const std::string operation = entry.notes.empty() ? "Save" : entry.notes.front().operation;
    return entry.date + " " + entry.time + "  #" + std::to_string(entry.id) + "  " + operation +
           ": " + entryWhat(entry);
}

std::optional<int> undoTarget(const std::vector<JournalEntry>& newestFirst) {
    std::set<int> undone;
    // Going from the newest back, an undo is met before the entry it undid. With operations 1 and
    // 2 and then 3 as the undo of 2, entry 3 puts 2 into the set, 2 is passed over and 1 is
    // returned. Undo entries are never returned themselves, but a restore can be undone like an
    // operation.
    for (const JournalEntry& entry : newestFirst) {
        if (entry.kind == EntryKind::Undo) {
            undone.insert(entry.target);
        } else if (!undone.count(entry.id)) {
            return entry.id;
        }
    }
    return std::nullopt;
}

bool restoreHistoryEntry(Tournament& t, Host& host, int id, EntryKind kind) {
    HistoryStore* store = storeOf(t, host);
    const JournalEntry* target = store ? store->find(id) : nullptr;
    if (!target) {
        host.message({{"The history holds no entry " + std::to_string(id) + "."},
                      Buttons::Ok,
                      Icon::Exclamation,
                      "Tournament history"});
        return false;
    }
    const auto state = store->stateOf(*target);
    if (!state) {
        host.message({{"The state before entry " + std::to_string(id) +
                       " cannot be read back from the history."},
                      Buttons::Ok,
                      Icon::Critical,
                      "Tournament history"});
        return false;
    }
    // Taken now because `target` points into the store, which recordState is about to change; it
    // is not used after that call.
    const std::string what = entryWhat(*target);
    ChangeNote note;
    note.operation = kind == EntryKind::Undo ? "Undo" : "Restore";
    note.line = kind == EntryKind::Undo
                    ? "Undone: " + what
                    : "Back to the state before #" + std::to_string(id) + " (" + what + ")";
    // Going back is only done once it can itself be taken back, with every file it replaces (an
    // older state names the reasons files of its own rounds).
    std::vector<std::string> replaced;
    // The names cover more than the current rounds: with round 2 loaded, stateFileNames names the
    // reasons of rounds 2 and 3, while a state taken at round 5 also brings those of 5 and 6.
    for (const FileState& file : *state) {
        replaced.push_back(file.name);
    }
    if (!recordState(t, host, *store, entryNow(host, kind, id, {note}), replaced)) {
        host.message(
            {{"The present state cannot be recorded in the history.", "Nothing has been restored."},
             Buttons::Ok,
             Icon::Critical,
             "Tournament history"});
        return false;
    }
    // What a save in progress had marked is dropped: the files are taken back as they were.
    const bool held = t.changed.held();
    t.changed = ChangedFiles{};
    std::vector<FileToWrite> writes;
    std::vector<std::string> removals;
    // Sorts each file by comparing it with the disk: absent then but present now is removed,
    // missing or different now is written, and equal bytes are left alone.
    for (const FileState& file : *state) {
        const FileContents now = loadTournamentFile(host, file.name);
        if (!file.bytes) {
            if (now.status == ReadStatus::Ok) {
                removals.push_back(storedFileName(host, file.name));
            }
        } else if (now.status != ReadStatus::Ok || now.bytes != *file.bytes) {
            // The name as found on disk is used, so the old bytes replace the existing file even
            // when its case differs.
            writes.push_back({storedFileName(host, file.name), *file.bytes});
        }
    }
    // The writes go first and as one set, so when they fail nothing has been removed either. The
    // message has already been shown by saveTournamentFiles.
    if (!saveTournamentFiles(host, upper(t.tournamentCode), writes)) {
        return false;
    }
    for (const std::string& name : removals) {
        std::error_code ec;
        fs::remove(fs::path(host.dataDirectory()) / name, ec);
    }
    // The loaded state is read again from the files as they now are.
    Tournament reloaded;
    // A new Tournament knows nothing of the one that was open, so the code, heading and player
    // limit are carried over by hand. Any other field has whatever startUp or the files give it; a
    // new field that lives only in memory has to be copied here too.
    startUp(reloaded);
    reloaded.tournamentCode = t.tournamentCode;
    reloaded.reportHeading = t.reportHeading;
    reloaded.playerLimit = t.playerLimit;
    setFileNames(reloaded);
    if (readRoundFile(reloaded, host)) {
        startTournament(reloaded, host);
    }
    t = std::move(reloaded);
    // `t` has just been replaced as a whole, so a hold that was in force before has to be set
    // again.
    if (held) {
        t.changed.hold();
    }
    // False is also possible after the files were put back, when reading them again left no
    // tournament loaded.
    return t.tournamentLoaded;
}

bool confirmAndGoBack(Tournament& t, Host& host, const JournalEntry& entry, EntryKind kind) {
    const std::string question = kind == EntryKind::Undo
                                     ? "Undo " + entryWhat(entry) + "?"
                                     : "Restore the state before #" + std::to_string(entry.id) +
                                           " (" + entryWhat(entry) + ")?";
    if (host.ask({question}, Buttons::OkCancel, Icon::Question, "Tournament history") !=
        Answer::Ok) {
        return false;
    }
    // Begins only after the answer and lasts until the restore returns.
    Hourglass busy(host);
    return restoreHistoryEntry(t, host, entry.id, kind);
}

std::vector<LoggedChange> changeLog(const Tournament& t, Host& host) {
    std::vector<LoggedChange> log;
    if (HistoryStore* store = storeOf(t, host)) {
        // Keeps the store's own order, the reverse of readHistory. An entry with several
        // disputable notes gives one line for each, all with the same date and time.
        for (const JournalEntry& entry : store->entries()) {
            for (const ChangeNote& note : entry.notes) {
                if (note.disputable) {
                    log.push_back({entry.date, entry.time, note});
                }
            }
        }
    }
    return log;
}

}  // namespace swissdraw

#pragma once
// Which of a tournament's files an operation has changed in memory and the next save must write.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "model/change_note.h"

namespace swissdraw {

// In the order a save writes them: the round file, which counts the rounds the others hold, last.
enum class TournamentFile : std::uint8_t {
    Setup,
    Players,
    PreRegistrations,
    Totals,
    MatchProgram,
    Schedule,
    DrawReasons,  // the reasons each draw kept with its round
    Rounds,
};
inline constexpr int kTournamentFileCount = 8;

class ChangedFiles {
  public:
    void mark(TournamentFile file) { bits_ |= bit(file); }
    // The match program, the schedule and the round file, which a change of a round touches.
    void markRoundTables() {
        mark(TournamentFile::MatchProgram);
        mark(TournamentFile::Schedule);
        mark(TournamentFile::Rounds);
    }
    void clear(TournamentFile file) { bits_ &= static_cast<std::uint8_t>(~bit(file)); }
    bool has(TournamentFile file) const { return (bits_ & bit(file)) != 0; }
    bool any() const { return bits_ != 0; }

    // While held, saves leave the marks for one save at the end (a command of the command line
    // saves once, whatever its operations mark).
    void hold() {
        held_ = true;
        heldSaveFailed_ = false;
    }
    void release() { held_ = false; }
    bool held() const { return held_; }
    // A save made at once while held (one an operation announces, or of one file) failed and has
    // shown its message: the held command has failed and stores nothing more.
    void noteHeldSaveFailed() { heldSaveFailed_ = heldSaveFailed_ || held_; }
    bool heldSaveFailed() const { return heldSaveFailed_; }

    // A box an operation shows only once its change is on disk: while held, the change is saved
    // later, so the box waits for that save.
    struct SavedNotice {
        std::vector<std::string> lines;
        std::string title;
    };
    void noticeWhenSaved(SavedNotice notice) { notices_.push_back(std::move(notice)); }
    std::vector<SavedNotice> takeNotices() { return std::exchange(notices_, {}); }

    // What the operations behind the marks did, for the tournament's history; a save takes them
    // into its journal entry.
    void describe(ChangeNote note) { notes_.push_back(std::move(note)); }
    const std::vector<ChangeNote>& notes() const { return notes_; }
    void clearNotes() { notes_.clear(); }

  private:
    static std::uint8_t bit(TournamentFile file) {
        return static_cast<std::uint8_t>(1u << static_cast<unsigned>(file));
    }
    std::uint8_t bits_ = 0;
    bool held_ = false;
    bool heldSaveFailed_ = false;
    std::vector<ChangeNote> notes_;
    std::vector<SavedNotice> notices_;
};

}  // namespace swissdraw

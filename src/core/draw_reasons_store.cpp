/*
 * Holds the reasons of each draw in t.drawReasons, indexed by round number, and reads a round's
 * file on first request. Each list sits behind a shared pointer to a constant vector, so a change
 * puts a new list in place instead of editing the old one. A change sets both the round's own flag
 * and the tournament's DrawReasons mark; changedReasonsFiles formats the flagged rounds for a save
 * and clearChangedReasons resets the flags.
 */
#include "core/draw_reasons_store.h"

#include "core/file_reporting.h"

namespace swissdraw {
namespace {

// Slot 0 is unused, since the index is the round itself: asking for round 4 of a vector of 2 grows
// it to 5. Growing can move the slots, so the returned pointer must not be kept across a call for
// another round.
RoundReasons* roundOf(Tournament& t, int round) {
    if (round < 1 || round > kLastReasonsRound) {
        return nullptr;
    }
    if (static_cast<int>(t.drawReasons.size()) <= round) {
        t.drawReasons.resize(round + 1);
    }
    return &t.drawReasons[round];
}

RoundReasons* readRound(Tournament& t, Host& host, int round) {
    RoundReasons* kept = roundOf(t, round);
    if (kept && !kept->read) {
        const std::string name = drawReasonsFileName(t.tournamentCode, round);
        const FileContents file = name.empty() ? FileContents{} : loadTournamentFile(host, name);
        std::vector<DrawReason> read;
        std::string error;
        // A damaged file gives the round no reasons; its next draw writes a sound one.
        if (file.status != ReadStatus::Ok || !parseDrawReasons(file.bytes, round, read, error)) {
            read.clear();
        }
        kept->reasons = std::make_shared<const std::vector<DrawReason>>(std::move(read));
        // Set for a missing or damaged file too, so the file is not tried again at each request.
        kept->read = true;
    }
    return kept;
}

void markChanged(Tournament& t, RoundReasons& kept) {
    kept.changed = true;
    t.changed.mark(TournamentFile::DrawReasons);
}

}  // namespace

const std::vector<DrawReason>& keptReasons(Tournament& t, Host& host, int round) {
    static const std::vector<DrawReason> none;
    // Checked before anything is read, so leftovers of later rounds are not even loaded. `none` is
    // static because the result is a reference.
    if (round > t.currentRound) {
        return none;
    }
    const RoundReasons* kept = readRound(t, host, round);
    return kept && kept->reasons ? *kept->reasons : none;
}

std::vector<DrawReason> keptReasons(Tournament& t, Host& host) {
    std::vector<DrawReason> all;
    for (int round = 1; round <= t.currentRound; ++round) {
        const std::vector<DrawReason>& of = keptReasons(t, host, round);
        all.insert(all.end(), of.begin(), of.end());
    }
    return all;
}

void keepRoundReasons(Tournament& t, Host&, int round, std::vector<DrawReason> reasons) {
    if (RoundReasons* kept = roundOf(t, round)) {
        kept->reasons = std::make_shared<const std::vector<DrawReason>>(std::move(reasons));
        // Without this the next readRound would load the old file over the new reasons.
        kept->read = true;
        markChanged(t, *kept);
    }
}

void addReasons(Tournament& t, Host& host, const std::vector<DrawReason>& reasons) {
    for (const DrawReason& r : reasons) {
        if (RoundReasons* kept = readRound(t, host, r.round)) {
            // The list is copied and then extended, so a holder of the old pointer still sees the
            // old reasons.
            auto more = std::make_shared<std::vector<DrawReason>>(*kept->reasons);
            more->push_back(r);
            kept->reasons = std::move(more);
            markChanged(t, *kept);
        }
    }
}

std::vector<int> roundsWithChangedReasons(const Tournament& t) {
    std::vector<int> rounds;
    for (int round = 1; round < static_cast<int>(t.drawReasons.size()); ++round) {
        if (t.drawReasons[round].changed) {
            rounds.push_back(round);
        }
    }
    return rounds;
}

std::vector<FileToWrite> changedReasonsFiles(const Tournament& t) {
    std::vector<FileToWrite> files;
    for (const int round : roundsWithChangedReasons(t)) {
        const RoundReasons& kept = t.drawReasons[round];
        files.push_back({drawReasonsFileName(t.tournamentCode, round),
                         kept.reasons ? formatDrawReasons(*kept.reasons) : std::string()});
    }
    return files;
}

void clearChangedReasons(Tournament& t) {
    for (RoundReasons& kept : t.drawReasons) {
        kept.changed = false;
    }
}

}  // namespace swissdraw

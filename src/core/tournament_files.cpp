#include "core/tournament_files.h"

#include <filesystem>

#include "core/draw_reasons_store.h"
#include "core/file_reporting.h"
#include "core/history.h"
#include "model/file_formats.h"
#include "model/text.h"

namespace swissdraw {

std::string dataPath(Host& host, const std::string& fileName) {
    return (std::filesystem::path(host.dataDirectory()) / fileName).string();
}

namespace {

constexpr TournamentFile kSaveOrder[] = {
    TournamentFile::Setup,       TournamentFile::Players,      TournamentFile::PreRegistrations,
    TournamentFile::Totals,      TournamentFile::MatchProgram, TournamentFile::Schedule,
    TournamentFile::DrawReasons, TournamentFile::Rounds,
};

std::string fileNameOf(const Tournament& t, TournamentFile file) {
    switch (file) {
        case TournamentFile::Setup:
            return t.files.setup;
        case TournamentFile::Players:
            return t.files.players;
        case TournamentFile::PreRegistrations:
            return t.files.preRegistrations;
        case TournamentFile::Totals:
            return t.files.totals;
        case TournamentFile::MatchProgram:
            return t.files.matchProgram;
        case TournamentFile::Schedule:
            return t.files.schedule;
        case TournamentFile::DrawReasons:
        case TournamentFile::Rounds:
            break;
    }
    return t.files.rounds;
}

// A file with nothing to hold is not written: no player file before the first enrolment (an
// empty one would read as a damaged file), no totals before the first completed round.
bool nothingToHold(const Tournament& t, TournamentFile file) {
    return (file == TournamentFile::Players && t.playerCount() == 0) ||
           (file == TournamentFile::Totals && t.roundsCompleted == 0);
}

std::string bytesOf(const Tournament& t, TournamentFile file) {
    switch (file) {
        case TournamentFile::Setup:
            return formatSetupFile(t.setup);
        case TournamentFile::Players:
            return formatPlayerFile(t);
        case TournamentFile::PreRegistrations:
            return formatPreRegFile(t);
        case TournamentFile::Totals:
            return formatTotalsFile(t);
        case TournamentFile::MatchProgram:
            return formatMatchProgramFile(t);
        case TournamentFile::Schedule:
            return formatScheduleFile(t);
        case TournamentFile::DrawReasons:
        case TournamentFile::Rounds:
            break;
    }
    return formatRoundFile(t);
}

// The files `file` stands for with the bytes they are to hold: the reasons are one file per round,
// of the rounds whose reasons changed.
std::vector<FileToWrite> filesOf(const Tournament& t, TournamentFile file) {
    if (file == TournamentFile::DrawReasons) {
        return changedReasonsFiles(t);
    }
    return {{fileNameOf(t, file), bytesOf(t, file)}};
}

// Records without a rating are stored with the guest rating in a rating adjusting tournament; the
// table takes that rating over once the file holds it.
void takeOverStoredRatings(Tournament& t) {
    for (int p = 1; p <= t.playerCount(); ++p) {
        t.players[p].rating = storedRating(t, t.players[p].rating);
    }
}

SaveResult save(Tournament& t, Host& host, ChangedFiles files) {
    std::vector<FileToWrite> writes;
    for (const TournamentFile file : kSaveOrder) {
        if (!files.has(file) || nothingToHold(t, file)) {
            continue;
        }
        for (FileToWrite& one : filesOf(t, file)) {
            // Bytes the file already holds are not written again.
            const FileContents stored = loadTournamentFile(host, one.name);
            if (stored.status == ReadStatus::Ok && stored.bytes == one.bytes) {
                continue;
            }
            writes.push_back({one.name.empty() ? one.name : storedFileName(host, one.name),
                              std::move(one.bytes)});
        }
    }
    // The files as they are now go into the history before any of them is replaced.
    if (!writes.empty()) {
        recordBeforeSave(t, host);
    }
    const SaveResult result = saveTournamentFiles(host, upper(t.tournamentCode), writes);
    if (!result.ok) {
        t.changed.noteHeldSaveFailed();
        return result;
    }
    t.changed.clearNotes();
    for (const TournamentFile file : kSaveOrder) {
        if (files.has(file)) {
            t.changed.clear(file);
        }
    }
    if (files.has(TournamentFile::DrawReasons)) {
        clearChangedReasons(t);
    }
    if (files.has(TournamentFile::Players)) {
        takeOverStoredRatings(t);
    }
    for (ChangedFiles::SavedNotice& notice : t.changed.takeNotices()) {
        host.ask(std::move(notice.lines), Buttons::Ok, Icon::Information, std::move(notice.title));
    }
    return result;
}

}  // namespace

SaveResult persist(Tournament& t, Host& host) {
    if (t.changed.held() || !t.changed.any()) {
        return {};
    }
    return save(t, host, t.changed);
}

SaveResult persistNow(Tournament& t, Host& host) {
    if (!t.changed.any()) {
        return {};
    }
    return save(t, host, t.changed);
}

SaveResult saveFile(Tournament& t, Host& host, TournamentFile file) {
    ChangedFiles one;
    one.mark(file);
    return save(t, host, one);
}

}  // namespace swissdraw

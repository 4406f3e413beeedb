#include "core/draw_reasons_store.h"

#include "core/file_reporting.h"

namespace swissdraw {
namespace {

std::string reasonsFile(const Tournament& t) {
    return drawReasonsFileName(t.tournamentCode);
}

}  // namespace

std::vector<DrawReason> keptReasons(const Tournament& t, Host& host) {
    std::vector<DrawReason> reasons;
    const std::string name = reasonsFile(t);
    if (name.empty()) {
        return reasons;
    }
    const FileContents file = loadTournamentFile(host, name);
    std::string error;
    if (file.status != ReadStatus::Ok || !parseDrawReasons(file.bytes, reasons, error)) {
        reasons.clear();
    }
    return reasons;
}

bool keepRoundReasons(const Tournament& t, Host& host, int round,
                      const std::vector<DrawReason>& reasons) {
    const std::string name = reasonsFile(t);
    if (name.empty()) {
        return false;
    }
    const std::vector<DrawReason> kept = keptReasons(t, host);
    std::vector<DrawReason> all = reasonsBeforeRound(kept, round);
    if (all.size() == kept.size() && !kept.empty()) {
        // A round drawn for the first time: its reasons go on the end of the file.
        return appendTournamentFile(host, name, formatDrawReasons(reasons));
    }
    all.insert(all.end(), reasons.begin(), reasons.end());
    return saveTournamentFile(host, name, formatDrawReasons(all));
}

bool addReasons(const Tournament& t, Host& host, const std::vector<DrawReason>& reasons) {
    const std::string name = reasonsFile(t);
    return !name.empty() && appendTournamentFile(host, name, formatDrawReasons(reasons));
}

}  // namespace swissdraw

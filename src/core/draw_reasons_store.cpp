#include "core/draw_reasons_store.h"

#include "core/file_reporting.h"

namespace swissdraw {

const std::vector<DrawReason>& keptReasons(Tournament& t, Host& host) {
    if (!t.drawReasonsRead) {
        t.drawReasons.clear();
        const std::string name = drawReasonsFileName(t.tournamentCode);
        const FileContents file = name.empty() ? FileContents{} : loadTournamentFile(host, name);
        std::string error;
        // A damaged file gives no reasons; the next draw writes a sound one.
        if (file.status != ReadStatus::Ok || !parseDrawReasons(file.bytes, t.drawReasons, error)) {
            t.drawReasons.clear();
        }
        t.drawReasonsRead = true;
    }
    return t.drawReasons;
}

void keepRoundReasons(Tournament& t, Host& host, int round,
                      const std::vector<DrawReason>& reasons) {
    std::vector<DrawReason> all = reasonsBeforeRound(keptReasons(t, host), round);
    all.insert(all.end(), reasons.begin(), reasons.end());
    t.drawReasons = std::move(all);
    t.changed.mark(TournamentFile::DrawReasons);
}

void addReasons(Tournament& t, Host& host, const std::vector<DrawReason>& reasons) {
    keptReasons(t, host);
    t.drawReasons.insert(t.drawReasons.end(), reasons.begin(), reasons.end());
    t.changed.mark(TournamentFile::DrawReasons);
}

}  // namespace swissdraw

#include "core/draw_reasons_store.h"

#include <iterator>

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

void keepRoundReasons(Tournament& t, Host& host, int round, std::vector<DrawReason> reasons) {
    keptReasons(t, host);
    // In place: the reasons of the earlier rounds are not copied again on every draw.
    std::erase_if(t.drawReasons, [round](const DrawReason& r) { return r.round >= round; });
    t.drawReasons.insert(t.drawReasons.end(), std::make_move_iterator(reasons.begin()),
                         std::make_move_iterator(reasons.end()));
    t.changed.mark(TournamentFile::DrawReasons);
}

void addReasons(Tournament& t, Host& host, const std::vector<DrawReason>& reasons) {
    keptReasons(t, host);
    t.drawReasons.insert(t.drawReasons.end(), reasons.begin(), reasons.end());
    t.changed.mark(TournamentFile::DrawReasons);
}

}  // namespace swissdraw

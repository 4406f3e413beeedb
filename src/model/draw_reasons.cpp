#include "model/draw_reasons.h"

#include <algorithm>

#include "model/csv_reader.h"
#include "model/csv_writer.h"
#include "model/file_names.h"
#include "model/text.h"

namespace swissdraw {

std::string drawReasonsFileName(const std::string& code) {
    return isTournamentCode(code) ? upper(code) + kDrawReasonsSuffix : std::string();
}

std::string formatDrawReasons(const std::vector<DrawReason>& reasons) {
    CsvWriter w;
    for (const DrawReason& r : reasons) {
        // A text longer than the reader takes would make the whole file unreadable.
        w.integer(r.round).integer(r.table).integer(r.first).integer(r.second).text(r.tag).text(
            std::string_view(r.text).substr(0, kMaxReasonLength));
        w.endLine();
    }
    return w.data();
}

bool parseDrawReasons(std::string_view bytes, std::vector<DrawReason>& out, std::string& error) {
    CsvReader r(bytes);
    std::vector<DrawReason> read;
    while (!r.onlyBlanksLeft()) {
        DrawReason reason;
        if (!r.integer(reason.round, 1, 99) || !r.integer(reason.table, 0, 9999) ||
            !r.integer(reason.first, 0, 9999) || !r.integer(reason.second, 0, 9999) ||
            !r.text(reason.tag) || !r.text(reason.text)) {
            error = r.error();
            return false;
        }
        read.push_back(std::move(reason));
    }
    out = std::move(read);
    return true;
}

std::vector<DrawReason> reasonsOfRound(const std::vector<DrawReason>& all, int round) {
    std::vector<DrawReason> of;
    std::copy_if(all.begin(), all.end(), std::back_inserter(of),
                 [round](const DrawReason& r) { return r.round == round; });
    return of;
}

}  // namespace swissdraw

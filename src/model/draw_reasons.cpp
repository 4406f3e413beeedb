/*
 * Turns the reasons of a draw into comma-separated lines and back, and names the file of a round.
 * detailsOf() ties both directions together: the tag decides how many numbers follow it, so a
 * change of a count changes what is written and what is expected when reading. Parsing hands over
 * its list only once the whole file has been understood.
 */
#include "model/draw_reasons.h"

#include <algorithm>
#include <climits>

#include "model/csv_reader.h"
#include "model/csv_writer.h"
#include "model/file_names.h"
#include "model/text.h"

namespace swissdraw {
namespace {

constexpr int kReasonLineBytes = 48;  // a pair's line, about

}  // namespace

// A count must not exceed kMaxReasonDetails, the size of the array that writing and reading index
// up to it. An unlisted tag gives -1, unlike the 0 of a known tag without details:
// parseDrawReasons() refuses the first and accepts the second.
int detailsOf(std::string_view tag) {
    if (tag == reason_tag::kPair) {
        return 7;
    }
    if (tag == reason_tag::kWindow) {
        return 3;
    }
    if (tag == reason_tag::kBye || tag == reason_tag::kOrderedPairing) {
        return 2;
    }
    constexpr const char* kWithout[] = {reason_tag::kRandomDraw,     reason_tag::kForcedRandom,
                                        reason_tag::kSplitMethod,    reason_tag::kClassicSwiss,
                                        reason_tag::kClosestPairing, reason_tag::kRandomTables,
                                        reason_tag::kMatchWin,       reason_tag::kScoreGroup,
                                        reason_tag::kSwap,           reason_tag::kLateEnrolment};
    return std::find(std::begin(kWithout), std::end(kWithout), tag) != std::end(kWithout) ? 0 : -1;
}

std::string drawReasonsFileName(const std::string& code, int round) {
    if (!isTournamentCode(code) || round < 1 || round > kLastReasonsRound) {
        return {};
    }
    // The round is at most 99 here, so each half is a single digit: round 7 gives '0' and '7'.
    const char digits[] = {static_cast<char>('0' + round / 10), static_cast<char>('0' + round % 10),
                           '\0'};
    return upper(code) + "g" + digits + ".dat";
}

std::string formatDrawReasons(const std::vector<DrawReason>& reasons) {
    CsvWriter w;
    w.reserve(reasons.size() * kReasonLineBytes);
    for (const DrawReason& r : reasons) {
        // A swap of tables 3 and 5 in round 2 becomes 2,3,5,0,"swap".
        w.integer(r.round).integer(r.table).integer(r.first).integer(r.second).text(r.tag);
        const int details = std::max(detailsOf(r.tag), 0);
        for (int i = 0; i < details; ++i) {
            w.integer(r.details[i]);
        }
        w.endLine();
    }
    return w.data();
}

bool parseDrawReasons(std::string_view bytes, int round, std::vector<DrawReason>& out,
                      std::string& error) {
    CsvReader r(bytes);
    std::vector<DrawReason> read;
    while (!r.onlyBlanksLeft()) {
        DrawReason reason;
        // The round's minimum and maximum are the same, so a line of another round makes the file
        // unreadable.
        if (!r.integer(reason.round, round, round) || !r.integer(reason.table, 0, 9999) ||
            !r.integer(reason.first, 0, 9999) || !r.integer(reason.second, 0, 9999) ||
            !r.text(reason.tag)) {
            error = r.error();
            return false;
        }
        // The tag must be read before the details, since it fixes their count; details beyond it
        // keep their 0.
        const int details = detailsOf(reason.tag);
        if (details < 0) {
            error = "line " + std::to_string(r.line()) + ": no reason is tagged " + reason.tag;
            return false;
        }
        for (int i = 0; i < details; ++i) {
            if (!r.integer(reason.details[i], 0, INT_MAX)) {
                error = r.error();
                return false;
            }
        }
        read.push_back(std::move(reason));
    }
    // Replaced only now, so after a failure the caller's list is as it was.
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

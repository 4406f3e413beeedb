/*
 * Turns the reasons kept for a round into rows of place and text, and prints them. drawExplanation
 * picks the round's reasons, lets currentTables follow each pair to the table where it sits now,
 * and has describesRound compare the result with the match program; a mismatch only adds a warning
 * row, and the reasons are still listed. The vectors of reasons, tables and texts run in parallel
 * by index, so none of them may be filtered or sorted alone. printDrawExplanation takes the rows
 * of the whole round and wraps them into two columns.
 */
#include "reports/draw_explanation_view.h"

#include <map>

#include "reports/draw_reason_text.h"
#include "reports/paged_report.h"

namespace swissdraw {
namespace {

// A reason that says who has the bye: the draw's, or a late player's given after it.
bool aboutTheBye(const DrawReason& r) {
    return r.tag == reason_tag::kBye || (r.tag == reason_tag::kLateEnrolment && r.table == 0);
}

bool roundWide(const DrawReason& r) {
    // Table 0 alone is not enough: a late player's bye has it too and belongs to the bye, not to
    // the round.
    return r.table == 0 && !aboutTheBye(r);
}

// A reason that seats a pair at a table.
bool seatsAPair(const DrawReason& r) {
    return r.tag == reason_tag::kPair || r.tag == reason_tag::kOrderedPairing ||
           (r.tag == reason_tag::kLateEnrolment && r.table > 0);
}

// Each reason's table as the round stands: a drawn pair moves with every swap made after it.
std::vector<int> currentTables(const std::vector<DrawReason>& reasons) {
    std::vector<int> tables(reasons.size(), 0);
    for (size_t i = 0; i < reasons.size(); ++i) {
        if (!seatsAPair(reasons[i])) {
            continue;
        }
        int table = reasons[i].table;
        // Only later reasons can move a pair, so their order matters: drawn at table 2, a swap of
        // 2 and 5 puts it at 5, and a following swap of 5 and 3 at 3.
        for (size_t j = i + 1; j < reasons.size(); ++j) {
            const DrawReason& later = reasons[j];
            if (later.tag == reason_tag::kSwap) {
                table = table == later.table   ? later.first
                        : table == later.first ? later.table
                                               : table;
            } else if (later.tag == reason_tag::kOrderedPairing && later.table == table) {
                table = 0;  // the pair was broken up
                break;
            }
        }
        tables[i] = table;
    }
    return tables;
}

// Rebuilds the seating from the reasons and holds it against the match program. Pairs must agree
// in the order of their players too, and a bye must stand in the schedule.
bool describesRound(const Tournament& t, int round, const std::vector<DrawReason>& reasons,
                    const std::vector<int>& tables) {
    std::map<int, std::pair<int, int>> seated;
    int bye = 0;
    for (size_t i = 0; i < reasons.size(); ++i) {
        if (tables[i] > 0) {
            // Two reasons for the pair now at one table: no round holds them both.
            if (!seated.emplace(tables[i], std::pair{reasons[i].first, reasons[i].second}).second) {
                return false;
            }
        } else if (aboutTheBye(reasons[i])) {
            bye = reasons[i].first;
        }
        if (reasons[i].tag == reason_tag::kLateEnrolment && reasons[i].table > 0) {
            bye = 0;  // the player who had the bye now plays the late one
        }
    }
    // A round beyond the match program cannot be compared; the check has to come before the
    // indexing below.
    if (round >= static_cast<int>(t.matchProgram.size())) {
        return false;
    }
    int inUse = 0;
    for (int table = 1; table <= std::min(t.tablesInUseLimit(), t.tableCapacity()); ++table) {
        const TableEntry& e = t.matchProgram[round][table];
        if (!e.inUse()) {
            continue;
        }
        ++inUse;
        const auto it = seated.find(table);
        if (it == seated.end() || it->second != std::pair{e.playerOne, e.playerTwo}) {
            return false;
        }
    }
    // A bye of 0 means that the reasons leave nobody with one, which passes; the capacity test
    // guards the index into the schedule.
    const bool byeHolds =
        bye == 0 || (bye <= t.playerCapacity() && t.schedule[round][bye].opponent == kByeOpponent);
    // The loop proves that each table in use has its reason; equal counts prove the reverse, that
    // no reason seats a pair at a table not in use.
    return inUse == static_cast<int>(seated.size()) && byeHolds;
}

std::string whereOf(const DrawReason& r, int table) {
    if (aboutTheBye(r)) {
        return "Bye";
    }
    if (r.tag == reason_tag::kSwap) {
        return "Tables " + std::to_string(r.table) + " and " + std::to_string(r.first);
    }
    if (r.tag == reason_tag::kWindow) {
        return "Iteration";
    }
    if (seatsAPair(r)) {
        // Table 0 here means a pair broken up by a later ordered pairing.
        return table > 0 ? "Table " + std::to_string(table) : "Earlier";
    }
    return "Round";
}

// Splits a text into lines of at most `width` characters at blanks.
std::vector<std::string> wrapped(const std::string& text, size_t width) {
    std::vector<std::string> lines;
    std::string line;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find(' ', start);
        if (end == std::string::npos) {
            end = text.size();
        }
        const std::string word = text.substr(start, end - start);
        // The 1 counts the blank before the word. A word longer than the width is not split but
        // gets a line of its own.
        if (!line.empty() && line.size() + 1 + word.size() > width) {
            lines.push_back(line);
            line.clear();
        }
        line += (line.empty() ? "" : " ") + word;
        start = end + 1;
    }
    if (!line.empty()) {
        lines.push_back(line);
    }
    return lines;
}

}  // namespace

std::string drawExplanationCaption(int round) {
    return "Why this pairing: round " + std::to_string(round);
}

DrawExplanation drawExplanation(const Tournament& t, const std::vector<DrawReason>& all, int round,
                                int table) {
    DrawExplanation out;
    const std::vector<DrawReason> reasons = reasonsOfRound(all, round);
    out.kept = !reasons.empty();
    if (!out.kept) {
        return out;
    }
    const std::vector<int> tables = currentTables(reasons);
    const std::vector<std::string> texts = reasonTexts(t, reasons);
    out.current = describesRound(t, round, reasons, tables);
    if (!out.current) {
        out.rows.push_back({"Round", "The round has changed since these reasons were kept"});
    }
    for (size_t i = 0; i < reasons.size(); ++i) {
        const DrawReason& r = reasons[i];
        bool shown = table == 0 || roundWide(r);
        if (table == kByeSelection) {
            // A late player seated with the one who had the bye ends that bye.
            shown = shown || aboutTheBye(r) || r.tag == reason_tag::kLateEnrolment;
        } else if (table > 0) {
            // A swap seats no pair, so its entry in tables is 0 and its own two table numbers are
            // compared instead.
            shown = shown || tables[i] == table ||
                    (r.tag == reason_tag::kSwap && (r.table == table || r.first == table));
        }
        // Score groups show only in the view of the whole round.
        if (shown && !(table != 0 && r.tag == reason_tag::kScoreGroup)) {
            out.rows.push_back({whereOf(r, tables[i]), texts[i]});
        }
    }
    return out;
}

bool printDrawExplanation(const Tournament& t, Host& host, const std::vector<DrawReason>& all,
                          int round) {
    const DrawExplanation explanation = drawExplanation(t, all, round);
    if (!explanation.kept) {
        host.plain({kNoReasonsKept});
        return false;
    }
    auto report = PagedReport::start(host, t, {{drawExplanationCaption(round), ""}, 3, 3});
    if (!report) {
        return false;
    }
    constexpr size_t kWhereWidth = 16;
    for (const ExplanationRow& row : explanation.rows) {
        const std::vector<std::string> lines = wrapped(row.text, 76 - kWhereWidth);
        for (size_t i = 0; i < lines.size(); ++i) {
            // The place stands on the first line only; the others get 16 blanks, so that the text
            // lines up in its 60 characters.
            std::string where = i == 0 ? row.where : "";
            where.resize(kWhereWidth, ' ');
            report->line(where + lines[i]);
        }
    }
    report->end();
    return true;
}

}  // namespace swissdraw

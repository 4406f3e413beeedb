/*
 * Looks up commands, views and reports by exact name, parses their arguments, and wraps work on a
 * stored tournament between loading and saving. A command parses its arguments first, reports a
 * bad command line through usageError, and hands the rest to withTournament as a body, whose
 * status stands only if the closing save succeeds. The lookups return pointers into the Registry's
 * vectors, so a result must not be kept across a later push_back.
 */
#include "cli/command.h"

#include <algorithm>
#include <charconv>

#include "core/lifecycle.h"
#include "model/text.h"
#include "publish/site_folder.h"

namespace swissdraw::cli {

const Command* Registry::find(const std::string& name) const {
    for (const auto& c : commands) {
        if (c.name == name) {
            return &c;
        }
    }
    return nullptr;
}

const Report* Registry::findReport(const std::string& name) const {
    const auto found = std::find_if(reports.begin(), reports.end(),
                                    [&](const Report& r) { return r.name == name; });
    return found == reports.end() ? nullptr : &*found;
}

// The lambda keeps name as a bare pointer, so callers must pass text that outlives the registry,
// as a string literal does. A false from print becomes kRefused.
Report plainReport(const char* name, std::function<bool(Tournament&, Host&)> print) {
    return {
        name, [name, print = std::move(print)](CliHost& host, Tournament& t,
                                               const std::vector<std::string>& args) {
            if (!args.empty()) {
                host.printError(std::string("usage: swissdraw-cli [OPTIONS] print CODE ") + name);
                return kUsage;
            }
            return print(t, host) ? kDone : kRefused;
        }};
}

const View* Registry::findView(const std::string& name) const {
    for (const auto& v : views) {
        if (v.name == name) {
            return &v;
        }
    }
    return nullptr;
}

// Results are added to whatever the parser already holds, so use a fresh ArgParser for each
// command line. Options and positionals may come in any order.
bool ArgParser::parse(const std::vector<std::string>& args) {
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // A bare "--" and single-dash text such as "-3" fail this test and are kept as
        // positionals.
        if (a.size() > 2 && a.rfind("--", 0) == 0) {
            if (valueOptions_.count(a)) {
                if (i + 1 >= args.size()) {
                    error_ = a + " needs a value";
                    return false;
                }
                // The next argument is taken as the value whatever it looks like: "--max-rounds
                // --double" stores "--double" and leaves that flag unset. A repeated option keeps
                // its last value.
                values_[a] = args[++i];
            } else if (flags_.count(a)) {
                setFlags_.insert(a);
            } else {
                error_ = "unknown option " + a;
                return false;
            }
        } else {
            positionals_.push_back(a);
        }
    }
    return true;
}

std::optional<std::string> ArgParser::value(const std::string& option) const {
    auto it = values_.find(option);
    if (it == values_.end()) {
        return std::nullopt;
    }
    return it->second;
}

std::optional<int> parseInt(const std::string& text) {
    const std::string s = trim(text);
    int value = 0;
    const char* begin = s.data();
    const char* end = s.data() + s.size();
    // from_chars reads a leading minus itself but rejects a plus, so the plus is stepped over
    // first.
    if (begin != end && *begin == '+') {
        ++begin;
    }
    auto [ptr, ec] = std::from_chars(begin, end, value);
    // The whole text must be used up: "12x" stops before the end and gives nothing, as do an empty
    // text, a lone "+" and a number too large for int.
    if (ec != std::errc() || ptr != end || begin == end) {
        return std::nullopt;
    }
    return value;
}

int usageError(Invocation& inv, const std::string& why) {
    inv.host.printError(why + "\nusage: swissdraw-cli [OPTIONS] " + inv.usage);
    return kUsage;
}

std::optional<std::string> boxOverflow(const std::string& ansi, int width, const std::string& box) {
    // A width of 0 or less means the box has no limit. The size in bytes is the length in
    // characters because the text is Windows-1252.
    if (width <= 0 || ansi.size() <= static_cast<size_t>(width)) {
        return std::nullopt;
    }
    return "refused: " + ansi + " does not fit the " + box + " (" + std::to_string(width) +
           (width == 1 ? " character)" : " characters)");
}

std::optional<std::string> firstOverflow(
    std::initializer_list<std::optional<std::string>> problems) {
    for (const auto& problem : problems) {
        if (problem) {
            return problem;
        }
    }
    return std::nullopt;
}

int withTournament(CliHost& host, const std::string& code,
                   const std::function<int(Tournament&)>& body, bool republish) {
    Tournament t;
    startUp(t);
    // Matching ignores case and needs the code to end where the entry's code ends: "abcd" finds
    // "ABCD Spring" but not "ABCDE".
    const std::string wanted = upper(utf8ToAnsi(code));
    std::optional<std::string> chosen;
    for (const auto& entry : listTournaments(host)) {
        if (entry.size() >= 4 && upper(entry.substr(0, 4)) == wanted &&
            (entry.size() == 4 || entry[4] == ' ')) {
            chosen = entry;
            break;
        }
    }
    if (!chosen || wanted.size() != 4) {
        host.printError("No tournament " + code + " in " + host.dataDirectory());
        return kRefused;
    }
    if (!selectTournament(t, host, *chosen) || host.ended()) {
        return kRefused;
    }
    // The command's operations mark what they change; it is saved once, at the end, but for the
    // saves an operation makes at once to announce them.
    t.changed.hold();
    int status = body(t);
    // The hold has to be released before heldSaveFailed is asked, and whatever status body
    // returned.
    t.changed.release();
    if (t.changed.heldSaveFailed()) {
        // An operation's own save failed and has shown its message: nothing more is written.
        status = kRefused;
    } else if (!host.ended()) {
        // The save is made even when body returned kRefused, and that status is then kept.
        // Publishing comes second, so the pages are never made from a state that failed to save.
        if (!saveTournament(t, host)) {
            status = kRefused;
        } else if (republish && !republishAfterSave(t, host)) {
            status = kRefused;
        }
    }
    // A program that ended during body, the save or the publishing overrides every other status.
    return host.ended() ? kRefused : status;
}

void printRow(CliHost& host, const std::vector<std::string>& cells) {
    std::string line;
    for (size_t i = 0; i < cells.size(); ++i) {
        line += (i ? "\t" : "") + cells[i];
    }
    host.print(line);
}

int showGrid(CliHost& host, const std::string& caption, const ListGrid& grid) {
    host.print(caption);
    for (const auto& row : grid.rows) {
        printRow(host, row);
    }
    return kDone;
}

}  // namespace swissdraw::cli

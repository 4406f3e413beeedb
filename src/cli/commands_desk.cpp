// show CODE tiebreakers / who-met-who / byes / drop-outs / reliable-rounds, backup, readme,
// about: the desk utilities, the copy to diskette and the manual.

#include "cli/command.h"
#include "core/diskette_copy.h"
#include "core/manual.h"
#include "model/text.h"
#include "reports/desk_queries.h"
#include "reports/tiebreaker_view.h"

namespace swissdraw::cli {
namespace {

int showTiebreakers(CliHost& host, Tournament& t, const std::vector<std::string>& args) {
    if (args.size() != 1) {
        host.printError("usage: swissdraw-cli [OPTIONS] show CODE tiebreakers PLAYER");
        return kUsage;
    }
    if (!openTiebreakers(t, host)) {
        return kRefused;
    }
    // An empty result has more than one cause. Only a player number that tiebreakerPlayer turns
    // into 0 gets its message here; in the other cases the status alone is returned.
    const auto grid = explainTiebreakers(t, host, utf8ToAnsi(args[0]));
    if (!grid) {
        if (tiebreakerPlayer(t, utf8ToAnsi(args[0])) == 0) {
            host.printError("refused: the players are numbered 1 to " +
                            std::to_string(t.playerCount()));
        }
        return kRefused;
    }
    host.print(kTiebreakerCaption);
    for (const auto& row : grid->rows) {
        printRow(host, row);
    }
    return kDone;
}

// The lines must be Windows-1252, since CliHost::print converts them to UTF-8.
void printLines(CliHost& host, const std::vector<std::string>& lines) {
    for (const auto& line : lines) {
        host.print(line);
    }
}

// The queries window opened and the query chosen, as the window allows it.
bool chooseQuery(CliHost& host, const Tournament& t, Query query) {
    // The window has to open before the query is tested, so a tournament that cannot open it never
    // gets the message about completed rounds.
    if (!openQueries(t, host)) {
        return false;
    }
    if (!queryAvailable(t, host, query)) {
        host.printError("refused: no round is completed yet");
        return false;
    }
    return true;
}

int showWhoMetWho(CliHost& host, Tournament& t, const std::vector<std::string>& args) {
    if (args.size() != 1) {
        host.printError("usage: swissdraw-cli [OPTIONS] show CODE who-met-who PLAYER");
        return kUsage;
    }
    if (!chooseQuery(host, t, Query::WhoMetWho)) {
        return kRefused;
    }
    // No value means the text names no player; the message then gives the valid range, such as 1
    // to 24 for 24 players.
    const auto lines = whoMetWho(t, utf8ToAnsi(args[0]));
    if (!lines) {
        host.printError("refused: the players are numbered 1 to " +
                        std::to_string(t.playerCount()));
        return kRefused;
    }
    printLines(host, *lines);
    return kDone;
}

// A view of a query that takes no player.
View queryView(const char* name, Query query) {
    // One function serves the queries that differ only in their Query value. The lambda holds name
    // as a pointer, so it must be a string literal or live as long as the registry.
    return {
        name, [name, query](CliHost& host, Tournament& t, const std::vector<std::string>& args) {
            if (!args.empty()) {
                host.printError(std::string("usage: swissdraw-cli [OPTIONS] show CODE ") + name);
                return kUsage;
            }
            if (!chooseQuery(host, t, query)) {
                return kRefused;
            }
            printLines(host, queryLines(t, query));
            return kDone;
        }};
}

// The copy is made inside body, after the tournament is started and before withTournament's
// closing save. Any outcome other than Copied is refused, but that save still follows.
int backupCommand(Invocation& inv) {
    if (inv.args.size() != 1) {
        return usageError(inv, "backup takes a CODE");
    }
    return withTournament(inv.host, inv.args[0], [&](Tournament& t) {
        return copyFilesToDiskette(t, inv.host).outcome == CopyOutcome::Copied ? kDone : kRefused;
    });
}

int readmeCommand(Invocation& inv) {
    if (inv.args.size() > 1) {
        return usageError(inv, "readme takes at most one CHAPTER");
    }
    // Without a CHAPTER the whole manual is printed.
    if (inv.args.empty()) {
        printLines(inv.host, manualLines());
        return kDone;
    }
    // An empty chapter stands for no match, so the titles are listed to choose from and the
    // command is refused.
    const auto chapter = manualChapter(utf8ToAnsi(inv.args[0]));
    if (chapter.empty()) {
        inv.host.printError("no chapter title contains \"" + inv.args[0] + "\"; the chapters are:");
        for (const auto& title : manualChapterTitles()) {
            // Titles are converted here because printError writes its text unchanged, whereas
            // print does the conversion itself.
            inv.host.printError("  " + ansiToUtf8(title));
        }
        return kRefused;
    }
    printLines(inv.host, chapter);
    return kDone;
}

int aboutCommand(Invocation& inv) {
    if (!inv.args.empty()) {
        return usageError(inv, "about takes no arguments");
    }
    showAbout(inv.host);
    return kDone;
}

}  // namespace

void addDeskCommands(Registry& registry) {
    registry.commands.push_back({"backup", "backup CODE", backupCommand});
    // The false sets usesData off for readme and about, so both work where there is no data
    // directory and take no lock.
    registry.commands.push_back({"readme", "readme [CHAPTER]", readmeCommand, false});
    registry.commands.push_back({"about", "about", aboutCommand, false});
    registry.views.push_back({"tiebreakers", showTiebreakers});
    // who-met-who needs a player and so has its own function; the three queries below take no
    // argument and go through queryView.
    registry.views.push_back({"who-met-who", showWhoMetWho});
    registry.views.push_back(queryView("byes", Query::ByesUpToNow));
    registry.views.push_back(queryView("drop-outs", Query::DropOuts));
    registry.views.push_back(queryView("reliable-rounds", Query::ReliableRounds));
}

}  // namespace swissdraw::cli

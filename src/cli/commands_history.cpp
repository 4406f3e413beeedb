// history CODE, undo CODE, restore CODE ENTRY, and the change log's view and print.

#include "cli/command.h"
#include "core/history.h"
#include "model/text.h"
#include "reports/change_log.h"

namespace swissdraw::cli {
namespace {

int historyCommand(Invocation& inv) {
    if (inv.args.size() != 1) {
        return usageError(inv, "history takes a CODE");
    }
    // Listing goes through withTournament like the commands that change something, so it too ends
    // with the closing save and the publishing.
    return withTournament(inv.host, inv.args[0], [&](Tournament& t) {
        const HistoryListing listing = readHistory(t, inv.host);
        for (const JournalEntry& entry : listing.entries) {
            inv.host.print(ansiToUtf8(entryLine(entry)));
        }
        inv.host.print("History: " + std::to_string(listing.entries.size()) + " entries, " +
                       std::to_string(listing.size) + " bytes");
        return kDone;
    });
}

int goBack(CliHost& host, Tournament& t, const JournalEntry& entry, EntryKind kind) {
    return confirmAndGoBack(t, host, entry, kind) ? kDone : kRefused;
}

// The result points into listing.entries, so the listing must outlive it; both callers keep theirs
// in a local variable until goBack returns. An unknown id gives null.
const JournalEntry* entryWithId(const HistoryListing& listing, int id) {
    for (const JournalEntry& entry : listing.entries) {
        if (entry.id == id) {
            return &entry;
        }
    }
    return nullptr;
}

int undoCommand(Invocation& inv) {
    if (inv.args.size() != 1) {
        return usageError(inv, "undo takes a CODE");
    }
    return withTournament(inv.host, inv.args[0], [&](Tournament& t) {
        const HistoryListing listing = readHistory(t, inv.host);
        // undoTarget chooses from the entries just read and gives an id, or nothing when no entry
        // can be undone.
        const auto target = undoTarget(listing.entries);
        if (!target) {
            inv.host.plain({"There is nothing to undo."});
            return kRefused;
        }
        // The lookup is dereferenced without a test because the id was chosen from this same
        // listing. Passing another listing, or reading the history again in between, would break
        // that.
        return goBack(inv.host, t, *entryWithId(listing, *target), EntryKind::Undo);
    });
}

int restoreCommand(Invocation& inv) {
    if (inv.args.size() != 2) {
        return usageError(inv, "restore takes a CODE and an ENTRY");
    }
    // Text that is not a number, such as "12x", is a usage error before the tournament is loaded.
    // A number the history does not hold is refused only after the journal has been read.
    const auto id = parseInt(inv.args[1]);
    if (!id) {
        return usageError(inv, "ENTRY is the number of a journal entry");
    }
    return withTournament(inv.host, inv.args[0], [&](Tournament& t) {
        const HistoryListing listing = readHistory(t, inv.host);
        const JournalEntry* entry = entryWithId(listing, *id);
        if (!entry) {
            inv.host.printError("refused: the history holds no entry " + inv.args[1]);
            return kRefused;
        }
        // Undo and restore share goBack and differ in how the entry is found and in the EntryKind
        // passed on.
        return goBack(inv.host, t, *entry, EntryKind::Restore);
    });
}

int showChangeLog(CliHost& host, Tournament& t, const std::vector<std::string>&) {
    // The caption takes its time from the host, so --now makes the output repeatable.
    host.print(changeLogCaption(host.currentTime()));
    for (const auto& row : changeLogGrid(t, host).rows) {
        std::vector<std::string> cells;
        for (const auto& cell : row) {
            cells.push_back(ansiToUtf8(cell));
        }
        printRow(host, cells);
    }
    return kDone;
}

int printChangeLogReport(CliHost& host, Tournament& t, const std::vector<std::string>& args) {
    if (!args.empty()) {
        host.printError("usage: swissdraw-cli [OPTIONS] print CODE change-log");
        return kUsage;
    }
    return printChangeLog(t, host) ? kDone : kRefused;
}

}  // namespace

// The three commands address the journal by entry, while the change log is offered both as a view
// and as a report under one name.
void addHistoryCommands(Registry& registry) {
    registry.commands.push_back({"history", "history CODE", historyCommand});
    registry.commands.push_back({"undo", "undo CODE", undoCommand});
    registry.commands.push_back({"restore", "restore CODE ENTRY", restoreCommand});
    registry.views.push_back({"change-log", showChangeLog});
    registry.reports.push_back({"change-log", printChangeLogReport});
}

}  // namespace swissdraw::cli

/*
 * Lists the tournaments of the data directory, opens the one chosen and saves it when it is left.
 * Control runs from a list entry through selectTournament, which settles the code and the file
 * names and reads the round file, to startTournament, which reads the rest, calculates the
 * standings and switches off the menu commands that do not apply. Success is passed on in the
 * shared flag tournamentLoaded, not in return values, so a step that gives up must clear it.
 * Leaving goes through saveTournament first; the state is reset only after a save that succeeded.
 */
#include "core/lifecycle.h"

#include <algorithm>
#include <filesystem>

#include "core/file_reporting.h"
#include "core/round_table_check.h"
#include "core/status.h"
#include "core/tournament_files.h"
#include "model/atomic_file.h"
#include "model/csv_reader.h"
#include "model/file_access.h"
#include "model/file_names.h"
#include "model/text.h"
#include "standings/standings.h"

namespace swissdraw {
namespace fs = std::filesystem;

namespace {

// The tournament name of a setup file: its first value; empty when it cannot be read.
std::string firstTextOf(Host& host, const std::string& fileName) {
    // A setup file that does not load gives an empty title, so its tournament is still listed, by
    // its code alone.
    const FileContents file = loadTournamentFile(host, fileName);
    std::string text;
    if (file.status == ReadStatus::Ok) {
        CsvReader reader(file.bytes);
        reader.text(text);
    }
    return text;
}

}  // namespace

void startUp(Tournament& t) {
    t.guestRating = kGuestRating;
}

// Works in two passes, first gathering the ordinary files and then picking the setup files among
// them, so that an empty directory can be told from one without tournaments.
std::vector<std::string> listTournaments(Host& host) {
    std::vector<std::string> names;
    // With an error code is_regular_file returns false instead of throwing, so an entry that
    // cannot be examined is left out and the listing goes on.
    std::error_code ec;
    for (const auto& entry : directoryEntries(host.dataDirectory())) {
        // The running program's own lock file and a save's temporary files are no files of the
        // organiser's.
        const std::string name = entry.path().filename().string();
        if (entry.is_regular_file(ec) && name != kInstanceLockFileName && !isWriterFile(name)) {
            names.push_back(entry.path().filename().string());
        }
    }
    if (names.empty()) {
        return {kNoFiles};
    }
    // The listing is in name order as the desktop shows it: letters compared without case.
    std::sort(names.begin(), names.end(), lessIgnoringCase);
    std::vector<std::string> entries;
    for (const auto& name : names) {
        // The length is tested first because substr(4, 4) throws on a name shorter than four
        // characters. "Y143fast.dat" has "fast" in that place and is kept; "notes.txt" has "s.tx"
        // and is skipped.
        if (name.size() < 8 || lower(name.substr(4, 4)) != "fast") {
            continue;
        }
        const std::string code = upper(name.substr(0, 4));
        // The file read is always the code followed by the fixed suffix.
        const std::string title = firstTextOf(host, name.substr(0, 4) + "fast.dat");
        // The code must stay in front: selectTournament cuts the first four characters off the
        // entry to find the tournament again.
        entries.push_back(code + " " + title);
    }
    if (entries.empty()) {
        return {kNoTournamentFiles};
    }
    return entries;
}

bool selectTournament(Tournament& t, Host& host, const std::string& entry) {
    // The two placeholder entries are long enough to pass for a tournament; "No files" would give
    // the code "NO F". They are refused here, before anything in t is touched.
    if (entry.rfind(kNoTournamentFiles, 0) == 0 || entry.rfind(kNoFiles, 0) == 0 ||
        entry.size() < 4) {
        return false;
    }
    // From here on t belongs to the new choice. The code is stored before setFileNames, which is
    // handed nothing but t.
    t.tournamentCode = upper(entry.substr(0, 4));
    // Cleared before any reading, so that a failure cannot leave the earlier tournament marked as
    // loaded under the new code.
    t.tournamentLoaded = false;
    t.drawReasons.clear();  // those of the tournament loaded before are read from its files
    setFileNames(t);
    // A save cut off by a crash is completed or undone before any file is read.
    recoverInterruptedSaves(host);
    if (!readRoundFile(t, host)) {
        host.beep();
        host.ask({" Unknown tournament code or wrong format"}, Buttons::Ok, Icon::Critical, "");
        t.tournamentLoaded = false;
        return false;
    }
    startTournament(t, host);
    // startTournament returns nothing; whether it went through is read from the flag.
    return t.tournamentLoaded;
}

namespace {

// The second tournament of a double tournament opens only once the first is complete.
enum class PartnerCheck { Ready, NotComplete, Unreadable };

// Reads just the first values of the partner's two files into locals and leaves t alone, so the
// check can refuse without having mixed the two tournaments.
PartnerCheck checkPartner(const Tournament& t, Host& host) {
    // The code becomes part of two file names below, so it has to have the form of a tournament
    // code first.
    if (!isTournamentCode(t.partnerCode)) {
        return PartnerCheck::Unreadable;
    }
    const std::string partner = upper(t.partnerCode);
    const FileContents round = loadTournamentFile(host, partner + "rund.dat");
    const FileContents setup = loadTournamentFile(host, partner + "fast.dat");
    if (round.status != ReadStatus::Ok || setup.status != ReadStatus::Ok) {
        return PartnerCheck::Unreadable;
    }
    CsvReader roundReader(round.bytes);
    CsvReader setupReader(setup.bytes);
    int currentRound = 0, completed = 0, rounds = 0;
    std::string name, numberSystem;
    // The readers move forward value by value, so currentRound, name and numberSystem have to be
    // read although only the values behind them count. The first value that fails ends the chain
    // and makes the partner unreadable.
    if (!roundReader.integer(currentRound, -32768, 32767) ||
        !roundReader.integer(completed, -32768, 32767) || !setupReader.text(name) ||
        !setupReader.text(numberSystem) || !setupReader.integer(rounds, -32768, 32767)) {
        return PartnerCheck::Unreadable;
    }
    // With 8 rounds in the setup file, 8 completed rounds give Ready and 7 give NotComplete.
    return rounds == completed ? PartnerCheck::Ready : PartnerCheck::NotComplete;
}

// Both callers clear tournamentLoaded before this call and return right after it, so nothing more
// is read if endProgram comes back.
void doubleTournamentFatal(Host& host) {
    host.beep();
    host.ask({"Data for tournament 1 not found", "The program must stop"}, Buttons::Ok,
             Icon::Critical, "Double tournament, Fatal error");
    host.endProgram();
}

}  // namespace

// Expects the round file to have been read and the flag to be set; without the flag it does
// nothing. Each way out before the end leaves the flag cleared.
void startTournament(Tournament& t, Host& host) {
    if (!t.tournamentLoaded) {
        return;
    }
    if (t.activeTournament == 2) {
        switch (checkPartner(t, host)) {
            case PartnerCheck::Unreadable:
                t.tournamentLoaded = false;
                doubleTournamentFatal(host);
                return;
            case PartnerCheck::NotComplete:
                host.beep();
                host.ask({"You do not have access to tournament 2 until tournament 1 is completed"},
                         Buttons::Ok, Icon::Information, "");
                t.tournamentLoaded = false;
                return;
            case PartnerCheck::Ready:
                break;
        }
        // Setup is read quietly because the fatal message follows a failure. A failure here ends
        // the program, while in the other branch the tournament merely stays unloaded.
        if (!readRoundFile(t, host) || !readSetupFile(t, host, /*quiet=*/true)) {
            t.tournamentLoaded = false;
            doubleTournamentFatal(host);
            return;
        }
    } else {
        if (!readSetupFile(t, host)) {
            t.tournamentLoaded = false;
            return;
        }
        // Combined standings need the second tournament, so both commands are off while any other
        // is active.
        t.menus.viewDoubleStandings = false;
        t.menus.printDoubleStandings = false;
    }

    // Set before the tables are read; the test below looks whether reading or checking them has
    // cleared it.
    t.tournamentLoaded = true;
    Hourglass busy(host);
    readTournamentTables(t, host);
    refuseImpossibleRoundTables(t, host);
    if (!t.tournamentLoaded) {
        // Takes back what the branch above switched off, since no tournament is open after a
        // refusal.
        t.menus.viewDoubleStandings = true;
        t.menus.printDoubleStandings = true;
        return;
    }
    if (t.playerCount() > 0) {
        calculateStandings(t);
    }
    // These flags are only cleared here. They come back with the fresh MenuState in
    // leaveTournament, so a tournament that is sanctioned relies on finding them on.
    if (!t.setup.sanctioned) {
        t.menus.viewSanctionedMasterList = false;
        t.menus.viewSanctionedReport = false;
        t.menus.saveSanctionedReports = false;
        t.menus.printSanctionedMasterList = false;
        t.menus.printSanctionedReport = false;
    }
    if (!t.setup.ratingAdjusting) {
        t.menus.saveRankingResults = false;
    } else {
        t.guestRating = kGuestRating;
    }
    t.pageLines = kPageLines;
    host.processEvents();
    refreshStatus(t);
    // The heading ends in " at " so that a time can be put after it; the date is the one on which
    // the tournament was started.
    t.reportHeading =
        host.organiserName() + "  " + t.setup.tournamentName + " " + host.currentDate() + " at ";
}

SaveResult saveTournament(Tournament& t, Host& host) {
    if (!t.tournamentLoaded) {
        return {};
    }
    // Every file is offered: only those whose bytes differ from the files are written.
    t.changed.mark(TournamentFile::Players);
    t.changed.mark(TournamentFile::Setup);
    // Before the first draw there is no round to keep books on, so the files go straight to
    // persist.
    if (t.currentRound > 0) {
        return updateRounds(t, host);
    }
    return persist(t, host);
}

// The answer decides only what comes after the save, which is made either way. Anything but Yes
// counts as ending the program, and ending it is left to the caller.
ExitChoice exitTournament(Tournament& t, Host& host) {
    const Answer a =
        host.ask({"Load another tournament?"}, Buttons::YesNo, Icon::Question, "Exit tournament");
    const ExitChoice choice = a == Answer::Yes ? ExitChoice::LoadAnother : ExitChoice::EndProgram;
    if (!leaveTournament(t, host, choice)) {
        return ExitChoice::StayInTournament;
    }
    return choice;
}

SaveResult leaveTournament(Tournament& t, Host& host, ExitChoice choice) {
    SaveResult saved;
    {
        // The inner block takes the hourglass away before the state is reset; the result is
        // declared outside it so that it outlives the block.
        Hourglass busy(host);
        saved = saveTournament(t, host);
    }
    // A failed save has shown its message; the tournament stays loaded so nothing is lost.
    if (saved && choice == ExitChoice::LoadAnother) {
        // Reset only when another tournament is to be loaded; with EndProgram the state stays as
        // it was saved.
        resetState(t);
        t.menus = MenuState{};
    }
    return saved;
}

// Only one tournament is held at a time, so creating one has to wait until the loaded one has been
// left. The guard changes nothing itself.
bool beginCreation(const Tournament& t, Host& host) {
    if (t.tournamentLoaded) {
        host.beep();
        host.plain({"Please wait until the active", "tournament has been closed"});
        return false;
    }
    return true;
}

bool requireLoadedTournament(const Tournament& t, Host& host) {
    if (!t.tournamentLoaded) {
        host.plain({kNoActiveTournament});
        return false;
    }
    return true;
}

bool openSetup(const Tournament& t, Host& host) {
    return requireLoadedTournament(t, host);
}

}  // namespace swissdraw

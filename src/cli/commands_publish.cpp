// publish, serve, clock: the web page folder of pairings, results and standings, serving it on the
// local network, and the round clock of the projector window.

#include <atomic>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <thread>

#include "cli/command.h"
#include "core/tournament_files.h"
#include "model/text.h"
#include "model/typed_number.h"
#include "platform/site_server.h"
#include "publish/round_clock.h"
#include "publish/site_folder.h"

namespace swissdraw::cli {
namespace {

// Writes a tournament's web pages into a folder, serves that folder until a signal arrives, and
// runs the round clock kept in a file of its own. Both publish and serve go through publishInto,
// which writes the pages and then stores the folder with the tournament; serve continues only if
// that worked. It then binds the server, gives up the data lock and waits on a flag that the
// signal handler sets. The clock command reads the clock file, changes the clock in memory, writes
// it back and prints the resulting line.
constexpr const char* kDefaultBind = "127.0.0.1";
// Applies when --port is absent. An explicit 0 is something else: it asks for any free port.
constexpr int kDefaultPort = 8080;

// The folder for the pages as typed: the path itself, never part of a tournament file's name.
std::string absoluteFolder(const std::string& typed) {
    // The error_code overload reports failure without throwing, and the typed text then stands.
    // Otherwise "../site" typed in /srv/work becomes /srv/site. The path must not depend on the
    // current directory, because it is stored and used again by later runs that may start
    // elsewhere.
    std::error_code ec;
    const std::filesystem::path absolute = std::filesystem::absolute(typed, ec);
    return ec ? typed : absolute.lexically_normal().string();
}

// Publishes into the folder and remembers it for republishing; a folder the pages cannot be
// written to is not remembered, so the folder set before stays.
int publishInto(CliHost& host, const std::string& code, const std::string& folder) {
    return withTournament(
        host, code,
        [&](Tournament& t) {
            if (!publishTournament(t, host, folder) || !setPublishFolder(t, host, folder)) {
                return kRefused;
            }
            return kDone;
        },
        false);
}

int publishCommand(Invocation& inv) {
    ArgParser parser({"--out"}, {"--forget"});
    if (!parser.parse(inv.args) || parser.positionals().size() != 1) {
        // An empty parser error means the options were fine and the number of positionals was
        // wrong.
        return usageError(inv, parser.error().empty() ? "publish takes a CODE" : parser.error());
    }
    const std::string& code = parser.positionals()[0];
    // Handled before --out is read, so --forget needs no folder and ignores one that is given.
    // Storing an empty folder is what ends the republishing; no page is deleted here.
    if (parser.flag("--forget")) {
        return withTournament(
            inv.host, code,
            [&](Tournament& t) { return setPublishFolder(t, inv.host, "") ? kDone : kRefused; },
            false);
    }
    const auto out = parser.value("--out");
    if (!out || out->empty()) {
        return usageError(inv, "publish needs --out DIR");
    }
    const std::string folder = absoluteFolder(*out);
    const int status = publishInto(inv.host, code, folder);
    if (status == kDone) {
        inv.host.print(utf8ToAnsi("Published to " + folder));
    }
    return status;
}

// This type may be written in a signal handler and read in the normal flow; volatile makes the
// waiting loop read it afresh on each turn.
volatile std::sig_atomic_t stopRequested = 0;

// Sets the flag and nothing else, since very little is allowed inside a signal handler. Stopping
// the server is left to serveCommand.
extern "C" void requestStop(int) {
    stopRequested = 1;
}

int serveCommand(Invocation& inv) {
    ArgParser parser({"--out", "--bind", "--port"}, {});
    if (!parser.parse(inv.args) || parser.positionals().size() != 1) {
        return usageError(inv, parser.error().empty() ? "serve takes a CODE" : parser.error());
    }
    const auto out = parser.value("--out");
    if (!out || out->empty()) {
        return usageError(inv, "serve needs --out DIR");
    }
    // The default is the loopback address, which other machines cannot reach; serving the local
    // network takes an explicit --bind.
    const std::string address = parser.value("--bind").value_or(kDefaultBind);
    const auto port = parser.value("--port") ? wholeInRange(*parser.value("--port"), 0, 65535)
                                             : std::optional<int>(kDefaultPort);
    if (!port) {
        return usageError(inv, "--port takes a number 0 to 65535 (0: any free port)");
    }
    const std::string code = parser.positionals()[0];
    const std::string folder = absoluteFolder(*out);

    // The pages are written before the server exists, so the first request finds them. If binding
    // fails afterwards, they stay in the folder and the folder stays remembered.
    const int status = publishInto(inv.host, code, folder);
    if (status != kDone) {
        return status;
    }
    SiteServer server(folder);
    std::string error;
    if (!server.bind(address, *port, error)) {
        inv.host.printError(error);
        return kRefused;
    }
    server.start();
    // The port is asked from the server, because with --port 0 it is known only after binding. The
    // flush matters as the command now waits: buffered output could otherwise hold the address
    // back until the end.
    inv.host.print("Serving at " + siteAddress(address, server.port()));
    inv.host.flush();

    // The desk goes on working while the pages are served, so the data directory is not kept
    // locked. The folder is remembered for the tournament: every program that changes it (a draw,
    // a result, a swap, the clock) publishes into it, and the pages served are always current.
    if (inv.lock) {
        inv.lock->release();
    }
    // Cleared before the handlers are installed; clearing it afterwards could wipe out a signal
    // that had just arrived.
    stopRequested = 0;
    std::signal(SIGINT, requestStop);
    std::signal(SIGTERM, requestStop);
    // The flag is polled, so stopping takes up to about a tenth of a second.
    while (!stopRequested) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    // Default handling returns before the server is stopped, so a second interrupt ends the
    // process even if stopping hangs.
    std::signal(SIGINT, SIG_DFL);
    std::signal(SIGTERM, SIG_DFL);
    server.stop();
    return kDone;
}

// The clock's line as the pages show it, or that there is none.
void printClock(Invocation& inv, const Tournament& t) {
    const std::string line = roundClockLine(t, inv.host);
    inv.host.print(line.empty() ? "No round clock is running" : line);
}

int clockCommand(Invocation& inv) {
    const auto& a = inv.args;
    if (a.size() < 1 || a.size() > 3) {
        return usageError(inv, "clock takes a CODE, an action and perhaps minutes");
    }
    const std::string action = a.size() > 1 ? a[1] : "show";
    const bool takesMinutes = action == "start" || action == "add";
    // Minutes go with start and add alone: add must have them, start may leave them out and takes
    // kDefaultRoundMinutes. "clock CODE pause 5" is therefore a usage error.
    if ((action != "show" && action != "stop" && action != "pause" && action != "resume" &&
         !takesMinutes) ||
        (a.size() == 3 && !takesMinutes) || (action == "add" && a.size() != 3)) {
        return usageError(inv, "clock actions: start [MINUTES], add MINUTES, pause, resume, stop");
    }
    int minutes = kDefaultRoundMinutes;
    if (a.size() == 3) {
        // A negative add shortens the round, as in "add -5". Its range includes 0, which would
        // change nothing, so 0 is turned away separately below.
        const auto typed = action == "start" ? wholeInRange(utf8ToAnsi(a[2]), 1, 999)
                                             : wholeInRange(utf8ToAnsi(a[2]), -999, 999);
        if (!typed || *typed == 0) {
            return usageError(inv, action == "start" ? "the round's minutes are 1 to 999"
                                                     : "minutes to add are -999 to 999, not 0");
        }
        minutes = *typed;
    }
    return withTournament(inv.host, a[0], [&](Tournament& t) {
        // Answered before the check for a drawn round, so asking for the clock is no error in a
        // tournament without one.
        if (action == "show") {
            printClock(inv, t);
            return kDone;
        }
        if (t.currentRound < 1) {
            inv.host.printError("refused: no round has been drawn");
            return kRefused;
        }
        const std::string path = dataPath(inv.host, roundClockFileName(t));
        const std::int64_t now = inv.host.nowSeconds();
        auto clock = readRoundClock(path);
        // With round 3 current, a file left from round 2 counts as no clock, and add, pause and
        // resume are refused. The file itself is untouched until start overwrites it or stop
        // removes it.
        if (clock && clock->round != t.currentRound) {
            clock.reset();  // an earlier round's clock
        }
        FileWriteResult written;
        // Start does not look at the existing clock: one already running for this round is
        // replaced by a fresh one.
        if (action == "start") {
            written = writeRoundClock(path, startedClock(t.currentRound, minutes, now));
        } else if (action == "stop") {
            written = removeRoundClock(path);
        } else if (!clock) {
            inv.host.printError("refused: the clock of round " + std::to_string(t.currentRound) +
                                " has not been started");
            return kRefused;
        } else {
            if (action == "add") {
                addMinutes(*clock, minutes, now);
            } else if (action == "pause") {
                pauseClock(*clock, now);
            } else {
                resumeClock(*clock, now);
            }
            written = writeRoundClock(path, *clock);
        }
        // Checks the writing of the clock and its removal by stop alike.
        if (!written.ok) {
            inv.host.printError("The clock file " + roundClockFileName(t) +
                                " could not be written: " + written.reason);
            return kRefused;
        }
        printClock(inv, t);
        return kDone;
    });
}

}  // namespace

void addPublishCommands(Registry& registry) {
    registry.commands.push_back(
        {"publish", "publish CODE --out DIR | publish CODE --forget", publishCommand});
    registry.commands.push_back(
        {"serve", "serve CODE --out DIR [--bind ADDR] [--port N]", serveCommand});
    registry.commands.push_back(
        {"clock", "clock CODE [start [MINUTES] | add MINUTES | pause | resume | stop]",
         clockCommand});
}

}  // namespace swissdraw::cli

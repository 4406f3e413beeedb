/*
 * Turns the arguments into one command run and an exit status. Options are parsed first, then the
 * command is looked up in the registry, and help or usage errors are answered before any settings
 * are loaded. Options left empty are then filled from the settings. A command that uses data runs
 * only once its directory exists and the instance lock is held; others skip both steps.
 */
#include "cli/cli_app.h"

#include <unistd.h>
#include <filesystem>
#include <functional>
#include <ostream>

#include "cli/cli_host.h"
#include "cli/command.h"
#include "core/history.h"
#include "model/tournament.h"
#include "platform/instance_lock.h"
#include "platform/settings.h"

namespace swissdraw::cli {
namespace {

// This text is kept by hand: an option added to parseOptions needs a line here as well.
constexpr const char* kOptionsHelp =
    "Options (before the command):\n"
    "  --data DIR          the data directory\n"
    "  --diskette DIR      the directory that stands for drive A:\n"
    "  --organiser NAME    OrganiserName for this run\n"
    "  --seed N            seed the random generator with N instead of the clock\n"
    "  --now \"YYYY-MM-DD HH:MM:SS\"  the clock reads this instead of the system time\n"
    "  --yes               answer OK or Yes to every confirmation (default: Cancel or No)\n"
    "  --answer TEXT       the answer to the next text-input question; repeatable\n";

// Commands and views are listed from the registry, so new entries appear without a change here.
void printHelp(const Registry& registry, std::ostream& out) {
    out << "usage: swissdraw-cli [OPTIONS] COMMAND [ARGUMENTS]\n\n"
        << kOptionsHelp << "\nCommands:\n";
    for (const auto& c : registry.commands) {
        out << "  " << c.usage << '\n';
    }
    out << "\nViews of show:";
    for (const auto& v : registry.views) {
        out << ' ' << v.name;
    }
    out << "\n\n`COMMAND --help` prints the command's own usage.\n";
}

// Parses the options before the command; returns the index of the command, or -1 on an error.
int parseOptions(const std::vector<std::string>& args, Options& o, std::string& error) {
    size_t i = 0;
    for (; i < args.size(); ++i) {
        const std::string& a = args[i];
        // The first argument without leading dashes is the command. --help stops the parsing too
        // and is left at the returned index for the caller to recognise.
        if (a.rfind("--", 0) != 0 || a == "--help") {
            break;
        }
        // The one option without a value; it must be handled before the next argument is taken as
        // one.
        if (a == "--yes") {
            o.yes = true;
            continue;
        }
        if (i + 1 >= args.size()) {
            error = a + " needs a value";
            return -1;
        }
        // Steps past the value, whatever it looks like, so it is not read as an option or the
        // command.
        const std::string& v = args[++i];
        if (a == "--data") {
            o.dataDir = v;
        } else if (a == "--diskette") {
            o.disketteDir = v;
        } else if (a == "--organiser") {
            o.organiser = v;
        } else if (a == "--seed") {
            try {
                size_t used = 0;
                o.seed = std::stoull(v, &used);
                // stoull stops at the first character that is no digit, so 12abc would pass as 12;
                // comparing the length used refuses it. Text without a number and values out of
                // range throw by themselves and reach the same message.
                if (used != v.size()) {
                    throw std::invalid_argument(v);
                }
            } catch (const std::exception&) {
                error = "--seed takes a whole number";
                return -1;
            }
        } else if (a == "--now") {
            // Checked here so that a bad clock is a usage error before the host is built; the text
            // itself is kept and parsed again when needed.
            if (!readClock(v)) {
                error = "--now takes a date and time \"YYYY-MM-DD HH:MM:SS\"";
                return -1;
            }
            o.now = v;
        } else if (a == "--answer") {
            o.answers.push_back(v);
        } else {
            error = "unknown option " + a;
            return -1;
        }
    }
    return static_cast<int>(i);
}

}  // namespace

namespace {

// Runs the command line; `installation` gives the settings once a command needs them.
int runWith(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
            const std::function<Settings()>& installation) {
    Registry registry;
    buildRegistry(registry);

    Options options;
    std::string error;
    const int at = parseOptions(args, options, error);
    if (at < 0) {
        err << error << '\n';
        printHelp(registry, err);
        return kUsage;
    }
    // A missing command is an error, with the help on err and kUsage; an explicit --help is a
    // success, with the same help on out.
    if (at >= static_cast<int>(args.size()) || args[at] == "--help") {
        printHelp(registry, at >= static_cast<int>(args.size()) ? err : out);
        return at >= static_cast<int>(args.size()) ? kUsage : kDone;
    }
    const Command* command = registry.find(args[at]);
    if (!command) {
        err << "unknown command " << args[at] << '\n';
        printHelp(registry, err);
        return kUsage;
    }
    std::vector<std::string> rest(args.begin() + at + 1, args.end());
    // Answered before the settings and the data directory are touched, so a command's usage can be
    // read without either.
    if (!rest.empty() && rest[0] == "--help") {
        out << "usage: swissdraw-cli [OPTIONS] " << command->usage << '\n';
        return kDone;
    }

    // From here on the command is known and will need the settings.
    const Settings settings = installation();
    if (settings.historyLimitBytes) {
        setHistoryLimit(*settings.historyLimitBytes);
    }
    // An option from the command line wins; an empty one counts as not given.
    if (options.dataDir.empty()) {
        options.dataDir = settings.dataDirectory;
    }
    // Must follow the choice of the data directory, since the fallback lies inside it: /srv/club
    // gives /srv/club/diskette.
    if (options.disketteDir.empty()) {
        options.disketteDir = settings.disketteConfigured
                                  ? settings.disketteDirectory
                                  : (std::filesystem::path(options.dataDir) / "diskette").string();
    }
    if (options.organiser.empty()) {
        options.organiser = settings.organiserName;
    }
    // Such a command needs no existing directory and can run while another program holds the lock.
    if (!command->usesData) {
        CliHost host(std::move(options), out, err);
        Invocation inv{host, std::move(rest), command->usage};
        return command->run(inv);
    }
    std::error_code ec;
    const bool isDirectory = std::filesystem::is_directory(options.dataDir, ec);
    // A directory that does not exist can set the error code too; it is let through here to get
    // its own message below.
    if (ec && ec != std::errc::no_such_file_or_directory) {
        err << "The data directory " << options.dataDir << " cannot be used: " << ec.message()
            << '\n';
        return kRefused;
    }
    if (!isDirectory) {
        err << "The data directory " << options.dataDir << " does not exist\n";
        return kRefused;
    }
    // Copied before the options are moved into the host, as the lock still needs the path.
    const std::string dataDir = options.dataDir;
    CliHost host(std::move(options), out, err);
    // One program at a time per data directory, the desktop program included.
    InstanceLock lock;
    // The lock object lives until this function returns, so it spans the whole command. The host
    // is built before it because the refusal is printed through the host.
    if (!lock.acquire(dataDir)) {
        host.plain({kAlreadyRunning});
        return kRefused;
    }
    Invocation inv{host, std::move(rest), command->usage, &lock};
    try {
        return command->run(inv);
    } catch (const std::filesystem::filesystem_error& e) {
        // The file operations take error codes; this is the last line for any that does not.
        err << e.what() << '\n';
        return kRefused;
    }
}

}  // namespace

int run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    // The defaults are the installation's, as the desktop program reads them.
    return runWith(args, out, err, [] { return loadSettings(swissdraw::executableDirectory()); });
}

int run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
        const Settings& settings) {
    // The reference to the settings is good for as long as needed, since runWith calls the
    // function before it returns.
    return runWith(args, out, err, [&] { return settings; });
}

}  // namespace swissdraw::cli

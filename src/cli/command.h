#pragma once
// The command table of swissdraw-cli.
//
// Each area of the program adds its commands in a file of its own (commands_<area>.cpp) through an
// add<Area>Commands(Registry&) function called from registry.cpp. A command parses its arguments
// with ArgParser, runs the core's operations through the CliHost and returns the exit status:
// 0 done, 1 refused or failed (a message says why), 2 a command line that cannot be understood.
// Views of `show CODE VIEW` are added to Registry::views the same way.

#include <functional>
#include <initializer_list>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "cli/cli_host.h"
#include "model/tournament.h"
#include "platform/instance_lock.h"
#include "reports/list_grid.h"

namespace swissdraw::cli {

inline constexpr int kDone = 0;
inline constexpr int kRefused = 1;
inline constexpr int kUsage = 2;

struct Invocation {
    CliHost& host;
    std::vector<std::string> args;  // after the command's name, UTF-8 as typed
    std::string usage;              // the command's usage line
    InstanceLock* lock = nullptr;   // the data directory's lock, held while the command runs
};

struct Command {
    std::string name;
    std::string usage;  // the command's own usage line
    std::function<int(Invocation&)> run;
    bool usesData = true;  // false: needs no data directory and no lock (the manual, About)
};

// A view prints its grid or list as lines of tab-separated cells. args: what follows VIEW.
struct View {
    std::string name;
    std::function<int(CliHost&, Tournament&, const std::vector<std::string>& args)> show;
};

// A report of `print CODE REPORT [ARG]`: runs the Print command on the CliHost, whose print job the
// print command then writes as text or PDF. args: what follows REPORT.
struct Report {
    std::string name;
    std::function<int(CliHost&, Tournament&, const std::vector<std::string>& args)> print;
};

struct Registry {
    std::vector<Command> commands;
    std::vector<View> views;
    std::vector<Report> reports;
    const Command* find(const std::string& name) const;
    const View* findView(const std::string& name) const;
    const Report* findReport(const std::string& name) const;
};

// A report that takes no argument: `print` runs the Print command; anything after REPORT is a
// usage error.
Report plainReport(const char* name, std::function<bool(Tournament&, Host&)> print);

Registry& buildRegistry(Registry& registry);
void addTournamentCommands(Registry& registry);
void addResultCommands(Registry& registry);
void addRoundProgramCommands(Registry& registry);
void addDrawCommands(Registry& registry);
void addRegistrationCommands(Registry& registry);
void addDeskCommands(Registry& registry);
void addPrintCommands(Registry& registry);
void addHistoryCommands(Registry& registry);
void addPlayoffCommands(Registry& registry);
void addOfficeCommands(Registry& registry);
void addPublishCommands(Registry& registry);
void addCheckCommands(Registry& registry);

// Parses a command's arguments: positionals, options that take a value and flags.
class ArgParser {
  public:
    ArgParser(std::set<std::string> valueOptions, std::set<std::string> flags)
        : valueOptions_(std::move(valueOptions)), flags_(std::move(flags)) {}
    // False (with `error` set) for an unknown option or a missing value.
    bool parse(const std::vector<std::string>& args);
    const std::vector<std::string>& positionals() const { return positionals_; }
    std::optional<std::string> value(const std::string& option) const;
    bool flag(const std::string& name) const { return setFlags_.count(name) > 0; }
    const std::string& error() const { return error_; }

  private:
    std::set<std::string> valueOptions_;
    std::set<std::string> flags_;
    std::vector<std::string> positionals_;
    std::map<std::string, std::string> values_;
    std::set<std::string> setFlags_;
    std::string error_;
};

// Parses a whole number (optionally signed); nothing for anything else.
std::optional<int> parseInt(const std::string& text);

// Prints why and the command's usage to the error stream and returns kUsage.
int usageError(Invocation& inv, const std::string& why);

// Selects and starts tournament `code` as a click in the selection list does, runs `body`, then
// leaves it as "E&xit Tournament" with No does (saved) and, with `republish`, publishes to the
// folder set for the tournament's pages. Returns body's status, or kRefused when the tournament
// could not be started, a file could not be saved or the program had to stop.
int withTournament(CliHost& host, const std::string& code,
                   const std::function<int(Tournament&)>& body, bool republish = true);

// Why a value cannot be typed into a box of `width` characters ("refused: 10 does not fit the draws
// box (1 character)"), or nothing when it fits. `ansi` is the value as the box would hold it.
std::optional<std::string> boxOverflow(const std::string& ansi, int width, const std::string& box);
// The first of the problems found, if any.
std::optional<std::string> firstOverflow(
    std::initializer_list<std::optional<std::string>> problems);

// Prints cells joined by tabs, as UTF-8.
void printRow(CliHost& host, const std::vector<std::string>& cells);
// Prints a view's caption and its grid, row by row; kDone.
int showGrid(CliHost& host, const std::string& caption, const ListGrid& grid);

}  // namespace swissdraw::cli

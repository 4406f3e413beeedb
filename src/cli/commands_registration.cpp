// The player register window's commands and the player import.

#include "cli/registration_commands.h"
#include "model/text.h"
#include "registration/player_import.h"
#include "registration/player_register.h"
#include "registration/register_session.h"

namespace swissdraw::cli {
namespace {

// The command line's own words for a refusal that the window shows only by moving the focus.
std::string problemText(const Tournament& t, InputProblem problem, const std::string& player) {
    // The system's name comes from the tournament's setup, so the messages use the name given
    // there.
    const std::string system = ansiToUtf8(trim(t.setup.numberSystemName));
    switch (problem) {
        case InputProblem::NameTooShort:
            return "The name must have at least 2 characters";
        case InputProblem::NumberMissing:
            return "This sanctioned tournament needs a " + system +
                   " (1 = number forgotten, 2 = no number yet)";
        case InputProblem::NumberNotOneOrTwo:
            return "A " + system +
                   " of one character must be 1 (number forgotten) or 2 (no number yet)";
        case InputProblem::RatingNotNumeric:
            return "The rating must be a number";
        case InputProblem::NoSuchPlayer:
        // None leaves the switch as well and would get the unknown-player text, so callers must
        // rule it out first, as outcome does.
        case InputProblem::None:
            break;
    }
    return "There is no player " + player + ": the player numbers are 1 to " +
           std::to_string(t.playerCount());
}

// Turns the window's reply into an exit status and words for the user. A refusal that names no
// problem but puts the focus on the player number box is read as an unknown player. Other refusals
// return kRefused without a message from here.
int outcome(CliHost& host, const Tournament& t, const RegisterResult& r,
            const std::string& player = "") {
    if (r.done()) {
        return kDone;
    }
    if (r.problem != InputProblem::None) {
        host.printError(problemText(t, r.problem, player));
    } else if (r.event == RegisterEvent::Refused && r.focus == RegisterBox::PlayerNumber) {
        host.printError(problemText(t, InputProblem::NoSuchPlayer, player));
    }
    return kRefused;
}

// The pre-registration of that name (exactly, else without regard to case); 0 for none.
int preRegistrationNamed(const Tournament& t, const std::string& ansiName) {
    const std::string wanted = trim(ansiName);
    // The exact pass covers the whole list before case is ignored. With "Anna" at 1 and "anna" at
    // 2, asking for "anna" gives 2, where a single pass ignoring case would give 1. Among equal
    // names the lowest index wins. Entries count from 1, which leaves 0 free for none.
    for (int pass = 0; pass < 2; ++pass) {
        for (int i = 1; i <= t.preRegCount(); ++i) {
            const std::string name = trim(t.preRegistrations[i].name);
            if (pass == 0 ? name == wanted : equalsIgnoreCase(name, wanted)) {
                return i;
            }
        }
    }
    return 0;
}

void noteCutName(CliHost& host, const std::string& ansiName) {
    // Only tells the user about the cut; the caller still puts the full name in the box. The
    // length is taken after trimming and in the ANSI text, so surrounding spaces do not count and
    // an accented letter is not measured by its UTF-8 bytes.
    if (trim(ansiName).size() > static_cast<size_t>(kMaxNameBox)) {
        host.printError("The name box holds 23 characters: the name is cut to \"" +
                        ansiToUtf8(trim(ansiName).substr(0, kMaxNameBox)) + "\"");
    }
}

// Opens the register window of tournament `code`, runs `body` with it and closes it (saved).
int withRegister(Invocation& inv, const std::string& code,
                 const std::function<int(RegisterSession&, Tournament&)>& body) {
    return withTournament(inv.host, code, [&](Tournament& t) {
        RegisterSession s;
        if (!openRegister(s, t, inv.host)) {
            return kRefused;
        }
        // The register is closed even when body was refused, and a close that fails turns a
        // successful status into kRefused. Body must therefore return normally: an exception would
        // skip the close.
        const int status = body(s, t);
        return closeRegister(s, t, inv.host) ? status : kRefused;
    });
}

// The arguments may be used only while status is kDone; otherwise the usage error has been printed
// and the command should return status as it is.
struct Parsed {
    ArgParser args;
    int status = kDone;
};

// Parses CODE and `count` more positionals with the given options; kUsage on a bad line.
Parsed parse(Invocation& inv, size_t positionals, std::set<std::string> options) {
    // The second set is empty: the commands that parse this way take options with values but no
    // flags.
    Parsed p{ArgParser(std::move(options), {})};
    if (!p.args.parse(inv.args)) {
        p.status = usageError(inv, p.args.error());
    } else if (p.args.positionals().size() != positionals) {
        p.status = usageError(inv, "wrong number of arguments");
    }
    return p;
}

void printRegister(CliHost& host, const RegisterSession& s) {
    // Both the count of pre-registrations and their list depend on this one switch, so a register
    // that does not show the list prints neither.
    if (s.preRegListShown) {
        printRow(host, {"Pre-registered players not yet enrolled",
                        std::to_string(s.counters.preRegistered)});
    }
    printRow(host, {"Enrolled players", std::to_string(s.counters.enrolled)});
    printRow(host, {"Max", std::to_string(s.counters.max)});
    if (s.counters.overbooked) {
        printRow(host, {"Left", std::to_string(s.counters.left), "(!) overbooked"});
    } else {
        printRow(host, {"Left", std::to_string(s.counters.left)});
    }
    if (s.preRegListShown) {
        host.print("");
        host.print(kPreRegListHeading);
        for (const auto& line : s.preRegLines) {
            host.print(line);
        }
        for (const auto& line : s.instruction) {
            host.print(line);
        }
    }
    host.print("");
    host.print(kPlayerListHeading);
    for (const auto& line : s.playerLines) {
        host.print(line);
    }
}

int playersCommand(Invocation& inv) {
    Parsed p = parse(inv, 1, {});
    if (p.status != kDone) {
        return p.status;
    }
    // Even this listing goes through opening and closing the register, so it is refused whenever
    // either of them fails.
    return withRegister(inv, p.args.positionals()[0], [&](RegisterSession& s, Tournament&) {
        printRegister(inv.host, s);
        return kDone;
    });
}

// preregister and enrol: a mode, the boxes filled, Enter.
int entryCommand(Invocation& inv, RegisterMode mode) {
    Parsed p = parse(inv, 2, {"--number", "--rating"});
    if (p.status != kDone) {
        return p.status;
    }
    return withRegister(inv, p.args.positionals()[0], [&](RegisterSession& s, Tournament& t) {
        // The mode comes before the boxes, in the order of the window, and a mode that cannot be
        // chosen ends the command with nothing filled in.
        if (!chooseMode(s, t, inv.host, mode)) {
            return kRefused;
        }
        const std::string name = typedText(p.args.positionals()[1]);
        noteCutName(inv.host, name);
        s.boxes.name = name;
        // Without --number the box is explicitly emptied, and Enter then decides whether a number
        // is required. The rating box is treated differently: without --rating it keeps whatever
        // it held after the mode was chosen.
        s.boxes.sanctionNumber = typedText(p.args.value("--number").value_or(""));
        if (const auto rating = p.args.value("--rating")) {
            s.boxes.rating = typedText(*rating);
        }
        return outcome(inv.host, t, pressEnter(s, t, inv.host));
    });
}

// unpreregister and enrol-pre: a click on the pre-registration of that name.
int preRegistrationCommand(Invocation& inv, bool enrol) {
    Parsed p = parse(inv, 2, {});
    if (p.status != kDone) {
        return p.status;
    }
    return withRegister(inv, p.args.positionals()[0], [&](RegisterSession& s, Tournament& t) {
        const int index = preRegistrationNamed(t, typedText(p.args.positionals()[1]));
        // A match is not enough: the click needs the list on show, as a user could not click an
        // entry that is not displayed. Index 0 must stop here, since it stands for no entry.
        if (index == 0 || !s.preRegListShown) {
            inv.host.printError("No pre-registration named " + p.args.positionals()[1] +
                                " in the list");
            return kRefused;
        }
        // The double click enrols the player and the right click takes the pre-registration away;
        // both get the index in the tournament's list, not a line of the display.
        const RegisterResult r = enrol ? doubleClickPreRegistration(s, t, inv.host, index)
                                       : rightClickPreRegistration(s, t, inv.host, index);
        return outcome(inv.host, t, r);
    });
}

// change, delete and reenter: a mode, the player's number typed, Enter.
int playerCommand(Invocation& inv, RegisterMode mode) {
    // Change alone accepts new values. For delete and reenter the option set is empty, so "delete
    // CODE 5 --name X" is a usage error instead of quietly ignoring the name.
    Parsed p =
        parse(inv, 2,
              mode == RegisterMode::Change ? std::set<std::string>{"--name", "--number", "--rating"}
                                           : std::set<std::string>{});
    if (p.status != kDone) {
        return p.status;
    }
    // Kept as typed for the error messages, separate from the converted text that goes into the
    // box.
    const std::string player = p.args.positionals()[1];
    return withRegister(inv, p.args.positionals()[0], [&](RegisterSession& s, Tournament& t) {
        if (!chooseMode(s, t, inv.host, mode)) {
            return kRefused;
        }
        // The number goes in before the options, so values that typing it may bring into the boxes
        // cannot overwrite the new ones. A box whose option is absent is left alone: "change CODE
        // 7 --rating 1500" assigns just the rating box.
        typePlayerNumber(s, t, typedText(player));
        if (const auto name = p.args.value("--name")) {
            noteCutName(inv.host, typedText(*name));
            s.boxes.name = typedText(*name);
        }
        if (const auto number = p.args.value("--number")) {
            s.boxes.sanctionNumber = typedText(*number);
        }
        if (const auto rating = p.args.value("--rating")) {
            s.boxes.rating = typedText(*rating);
        }
        // Tested before Enter, so an unknown number gets its message here and the mode's action is
        // not attempted. The box is read back, not the argument, because the box is what Enter
        // works on.
        if (playerNumberFrom(t, s.boxes.playerNumber) == 0) {
            inv.host.printError(problemText(t, InputProblem::NoSuchPlayer, player));
            return kRefused;
        }
        return outcome(inv.host, t, pressEnter(s, t, inv.host), player);
    });
}

int importCommand(Invocation& inv) {
    ArgParser args({}, {"--with-numbers"});
    if (!args.parse(inv.args)) {
        return usageError(inv, args.error());
    }
    if (args.positionals().size() != 1) {
        return usageError(inv, "import-players takes a CODE");
    }
    // Chosen before the tournament opens; without the flag the import expects names alone.
    const ImportLayout layout =
        args.flag("--with-numbers") ? ImportLayout::NameAndNumber : ImportLayout::JustName;
    return withTournament(inv.host, args.positionals()[0], [&](Tournament& t) {
        if (!openPlayerImport(t, inv.host)) {
            return kRefused;
        }
        return importPlayers(t, inv.host, layout).imported ? kDone : kRefused;
    });
}

}  // namespace

void addRegisterCommands(Registry& registry) {
    // A shorthand used during this call only, so holding the registry by reference is fine here.
    // The commands stored through it capture nothing.
    auto add = [&registry](const char* name, const char* usage,
                           std::function<int(Invocation&)> run) {
        registry.commands.push_back({name, usage, std::move(run)});
    };
    add("players", "players CODE", playersCommand);
    add("preregister", "preregister CODE NAME [--number T] [--rating N]",
        [](Invocation& inv) { return entryCommand(inv, RegisterMode::PreRegister); });
    add("unpreregister", "unpreregister CODE NAME",
        [](Invocation& inv) { return preRegistrationCommand(inv, false); });
    add("enrol", "enrol CODE NAME [--number T] [--rating N]",
        [](Invocation& inv) { return entryCommand(inv, RegisterMode::Enrol); });
    add("enrol-pre", "enrol-pre CODE NAME",
        [](Invocation& inv) { return preRegistrationCommand(inv, true); });
    // Change, delete and reenter share playerCommand; the mode fixed in each lambda is what sets
    // them apart.
    add("change", "change CODE PLAYER [--name T] [--number T] [--rating N]",
        [](Invocation& inv) { return playerCommand(inv, RegisterMode::Change); });
    add("delete", "delete CODE PLAYER",
        [](Invocation& inv) { return playerCommand(inv, RegisterMode::Delete); });
    add("reenter", "reenter CODE PLAYER",
        [](Invocation& inv) { return playerCommand(inv, RegisterMode::ReEntry); });
    add("import-players", "import-players CODE [--with-numbers]", importCommand);
}

void addRegistrationCommands(Registry& registry) {
    // The single entry point for all three groups of registration commands; a new group has to be
    // added here to become reachable through it.
    addCreationCommands(registry);
    addSetupCommands(registry);
    addRegisterCommands(registry);
}

}  // namespace swissdraw::cli

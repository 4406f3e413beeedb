// setup: the setup window, its fields shown, or its switches clicked, fields filled and "&Save".

#include <utility>

#include "cli/registration_commands.h"
#include "core/lifecycle.h"
#include "core/setup.h"
#include "model/text.h"

namespace swissdraw::cli {
namespace {

// The options that fill a field, in the window's row order.
const std::pair<const char*, SetupField> kFieldOptions[] = {
    {"--player-limit", SetupField::PlayerLimit},
    {"--name", SetupField::Name},
    {"--rounds", SetupField::Rounds},
    {"--duels", SetupField::Duels},
    {"--duel-won", SetupField::DuelWon},
    {"--duel-drawn", SetupField::DuelDrawn},
    {"--duel-unfinished", SetupField::DuelUnfinished},
    {"--match-won", SetupField::MatchWon},
    {"--match-drawn", SetupField::MatchDrawn},
    {"--match-unfinished", SetupField::MatchUnfinished},
    {"--bye-points", SetupField::ByePoints},
    {"--event", SetupField::EventId},
    {"--number-system", SetupField::NumberSystem},
};

// The switches, in the order they are clicked: UK scoring first, as it sets point conversion too.
const std::pair<const char*, SetupField> kSwitchOptions[] = {
    {"--uk-scoring", SetupField::UkScoring},
    {"--point-conversion", SetupField::PointConversion},
    {"--rating-adjusting", SetupField::RatingAdjusting},
    {"--sanctioned", SetupField::Sanctioned},
};

// Prints label and value for each shown field, the bare label for a hidden one that has a label,
// then the hint if there is one.
void showFields(CliHost& host, const Tournament& t, const SetupForm& form) {
    const auto labels = setupLabels(t);
    for (int row = 0; row < kSetupFieldCount; ++row) {
        // The row number serves as both the enum value and the index into labels, so SetupField
        // and the label list must keep the same order and start at 0.
        const auto field = static_cast<SetupField>(row);
        if (form.shown(field)) {
            printRow(host, {labels[row], form[field]});
        } else if (!labels[row].empty()) {
            host.print(labels[row]);  // the label column still explains the hidden rows
        }
    }
    const std::string hint = setupHint(t);
    if (!hint.empty()) {
        host.print(hint);
    }
}

// Clicks a switch; false when the click was refused.
bool click(Tournament& t, CliHost& host, SetupForm& form, SetupField field) {
    // Only the two scoring switches can be refused. The other two report true without a check.
    switch (field) {
        case SetupField::UkScoring:
            return toggleUkScoring(t, host, form).switched;
        case SetupField::PointConversion:
            return togglePointConversion(t, host, form).switched;
        case SetupField::RatingAdjusting:
            toggleRatingAdjusting(form);
            return true;
        // Stands for Sanctioned, the one switch of kSwitchOptions without a case of its own. A
        // switch added to that table needs its own case, or it would toggle this one.
        default:
            toggleSanctioned(t, host, form);
            return true;
    }
}

// Judges all options first, then opens the setup window, clicks the switches, fills the fields and
// saves. With a code alone it only shows the fields.
int setupCommand(Invocation& inv) {
    std::set<std::string> valueOptions;
    // The accepted options come from the two tables, so a new row there is parsed and applied
    // without a change here.
    for (const auto& [option, field] : kFieldOptions) {
        valueOptions.insert(option);
    }
    for (const auto& [option, field] : kSwitchOptions) {
        valueOptions.insert(option);
    }
    ArgParser args(valueOptions, {});
    if (!args.parse(inv.args)) {
        return usageError(inv, args.error());
    }
    if (args.positionals().size() != 1) {
        return usageError(inv, "setup takes a CODE");
    }
    // Holds only the switches given on the command line, spelled "Yes" or "No" so that they can be
    // compared with the form's text. "--sanctioned YES" is lowered to "yes" and stored as "Yes".
    std::map<SetupField, std::string> switches;
    for (const auto& [option, field] : kSwitchOptions) {
        if (const auto v = args.value(option)) {
            const std::string value = lower(*v);
            if (value != "yes" && value != "no") {
                return usageError(inv, std::string(option) + " takes yes or no");
            }
            switches[field] = value == "yes" ? "Yes" : "No";
        }
    }
    // count comes before each [] because [] would insert an empty entry for a missing switch. The
    // click loop would take that entry for a wanted value that differs from the form, and click
    // the switch.
    if (switches.count(SetupField::UkScoring) && switches[SetupField::UkScoring] == "Yes" &&
        switches.count(SetupField::PointConversion) &&
        switches[SetupField::PointConversion] == "No") {
        return usageError(inv,
                          "UK scoring is a point conversion system: --uk-scoring yes needs "
                          "--point-conversion yes");
    }
    // A value longer than its field cannot be typed into it: refused before anything is read.
    for (const auto& [option, field] : kFieldOptions) {
        if (const auto v = args.value(option)) {
            if (const auto problem = boxOverflow(typedText(*v), setupFieldLimit(field),
                                                 "field of " + std::string(option))) {
                inv.host.printError(ansiToUtf8(*problem));
                return kRefused;
            }
        }
    }
    // Exactly one positional was accepted, so a second argument can only belong to an option.
    const bool changes = inv.args.size() > 1;

    return withTournament(inv.host, args.positionals()[0], [&](Tournament& t) {
        if (!openSetup(t, inv.host)) {
            return kRefused;
        }
        SetupForm form = showSetup(t);
        if (!changes) {
            showFields(inv.host, t, form);
            return kDone;
        }
        // A click toggles, so a switch is clicked only when the form differs from the wanted
        // value. The form is read afresh for each switch: if turning UK scoring on has already set
        // point conversion to "Yes", "--point-conversion yes" does not click it off again.
        for (const auto& [option, field] : kSwitchOptions) {
            const auto wanted = switches.find(field);
            if (wanted != switches.end() && form[field] != wanted->second &&
                !click(t, inv.host, form, field)) {
                inv.host.printError(std::string("The switch ") + option + " could not be changed");
                // Returns before saveSetup, so the clicks made so far are not saved through it.
                return kRefused;
            }
        }
        // Fields are typed after the switches and in table order, whatever the order on the
        // command line.
        for (const auto& [option, field] : kFieldOptions) {
            if (const auto v = args.value(option)) {
                // When the limit is locked the field shows the partner's code, which must not be
                // overwritten with a number.
                if (field == SetupField::PlayerLimit && form.playerLimitLocked) {
                    inv.host.printError(
                        "The second tournament of a double tournament shows its "
                        "partner's code instead of a player limit");
                    return kRefused;
                }
                typeSetupField(form, field, typedText(*v));
                // The rounds field gets its check as soon as it is typed, before the later fields
                // are filled and before the save.
                if (field == SetupField::Rounds) {
                    checkRoundsField(t, form);
                }
            }
        }
        const SetupSaveOutcome saved = saveSetup(t, inv.host, form);
        // A focus other than None names the field that stopped the save, and its number picks the
        // label. The exit code depends on saved.saved, not on this message.
        if (saved.focus != SetupField::None) {
            const auto labels = setupLabels(t);
            inv.host.printError("The save stopped at \"" +
                                ansiToUtf8(labels[static_cast<int>(saved.focus)]) +
                                "\": " + ansiToUtf8(form[saved.focus]) + " is not allowed there");
        }
        return saved.saved ? kDone : kRefused;
    });
}

}  // namespace

// The usage text is written by hand, apart from the option tables, so a new option has to be added
// in both places.
void addSetupCommands(Registry& registry) {
    registry.commands.push_back(
        {"setup",
         "setup CODE [--name T] [--player-limit N] [--rounds N] [--duels N] "
         "[--point-conversion yes/no] [--uk-scoring yes/no] [--duel-won N] [--duel-drawn N] "
         "[--duel-unfinished N] [--match-won N] [--match-drawn N] [--match-unfinished N] "
         "[--bye-points N] [--rating-adjusting yes/no] [--sanctioned yes/no] [--event T] "
         "[--number-system T]",
         setupCommand});
}

}  // namespace swissdraw::cli

/*
 * Compares two copies of the setup values by the text each one shows, and words the differences.
 * One table pairs each label with a function that renders its value; setupChanges walks that table
 * once and fills three parallel lists from it. Because setupValues copies, the "before" copy has
 * to be taken before the setup is altered.
 */
#include "core/setup_changes.h"

#include <functional>
#include <vector>

#include "model/text.h"

namespace swissdraw {
namespace {

std::string yesNo(bool value) {
    return value ? "Yes" : "No";
}

// A blank text is kept as one space in the files; both read as nothing here.
std::string quoted(const std::string& text) {
    // The quotes keep an empty value visible: a name filled in for the first time reads Name ""
    // changed to "Spring".
    return "\"" + trim(text) + "\"";
}

struct ShownValue {
    const char* name;
    std::function<std::string(const SetupValues&)> text;
};

// In the order the setup window shows them.
const std::vector<ShownValue>& shownValues() {
    // Built once, on the first call. A setup value without a row here, such as maxPlayers, can
    // change without being reported.
    static const std::vector<ShownValue> values = {
        {"Player limit", [](const SetupValues& v) { return std::to_string(v.playerLimit); }},
        {"Name", [](const SetupValues& v) { return quoted(v.setup.tournamentName); }},
        {"Rounds", [](const SetupValues& v) { return std::to_string(v.setup.rounds); }},
        {"Duels", [](const SetupValues& v) { return std::to_string(v.setup.duelsPerMatch); }},
        {"Point conversion", [](const SetupValues& v) { return yesNo(v.setup.pointConversion); }},
        {"UK scoring", [](const SetupValues& v) { return yesNo(v.setup.ukScoring); }},
        {"Duel won", [](const SetupValues& v) { return std::to_string(v.setup.duelWonPoints); }},
        {"Duel drawn",
         [](const SetupValues& v) { return std::to_string(v.setup.duelDrawnPoints); }},
        {"Duel unfinished",
         [](const SetupValues& v) { return std::to_string(v.setup.duelUnfinishedPoints); }},
        {"Match won", [](const SetupValues& v) { return std::to_string(v.setup.matchWonPoints); }},
        {"Match drawn",
         [](const SetupValues& v) { return std::to_string(v.setup.matchDrawnPoints); }},
        {"Match unfinished",
         [](const SetupValues& v) { return std::to_string(v.setup.matchUnfinishedPoints); }},
        {"Bye points", [](const SetupValues& v) { return std::to_string(v.setup.byePoints); }},
        {"Rating adjusting", [](const SetupValues& v) { return yesNo(v.setup.ratingAdjusting); }},
        {"Sanctioned", [](const SetupValues& v) { return yesNo(v.setup.sanctioned); }},
        {"Event ID", [](const SetupValues& v) { return quoted(v.setup.eventId); }},
        {"Number system", [](const SetupValues& v) { return quoted(v.setup.numberSystemName); }},
    };
    return values;
}

void append(std::string& list, const std::string& item) {
    // The parentheses matter: without them the item would belong to the "; " branch alone and the
    // first item would be lost.
    list += (list.empty() ? "" : "; ") + item;
}

}  // namespace

SetupValues setupValues(const Tournament& t) {
    return {t.setup, t.playerLimit};
}

SetupChanges setupChanges(const SetupValues& before, const SetupValues& after) {
    SetupChanges changes;
    for (const ShownValue& value : shownValues()) {
        const std::string was = value.text(before);
        const std::string now = value.text(after);
        // Equal text counts as unchanged. UK scoring going from false to true adds "UK scoring No
        // changed to Yes" to the line, "UK scoring No" to the old values and "UK scoring Yes" to
        // the new ones.
        if (was != now) {
            // A std::string, since two character pointers cannot be joined with +.
            const std::string name = value.name;
            append(changes.line, name + " " + was + " changed to " + now);
            append(changes.oldValues, name + " " + was);
            append(changes.newValues, name + " " + now);
        }
    }
    return changes;
}

}  // namespace swissdraw

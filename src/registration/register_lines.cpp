/*
 * Turns pre-registrations and player records into fixed-width lines, which are display text and,
 * for pre-registrations, also the sort key. The column helpers keep fields at set offsets, so
 * callers can cut them back out of a line. Sorting and inserting share one comparison, and
 * inserting relies on a table that is already sorted.
 */
#include "registration/register_lines.h"

#include <algorithm>

#include "model/text.h"
#include "registration/sanction_numbers.h"

namespace swissdraw {
namespace {

std::string nameColumn(const std::string& name) {
    return nameFormat(name.substr(0, kNameWidth));
}

std::string numberColumn(const std::string& number) {
    if (trim(number).empty()) {
        return std::string(kSanctionNumberLength, ' ');
    }
    return rightAlign(trim(number).substr(0, kSanctionNumberLength), kSanctionNumberLength);
}

// A player's number is shown only in a sanctioned tournament.
std::string sanctionColumn(const Tournament& t, const std::string& number) {
    return numberColumn(t.setup.sanctioned ? number : "");
}

std::string ratingColumn(const Tournament& t, int rating) {
    return t.setup.ratingAdjusting ? rightAlign(rating, 5) : "";
}

}  // namespace

std::string preRegistrationLine(const Tournament& t, const PreRegistration& p) {
    return nameColumn(p.name) + " " + numberColumn(p.sanctionNumber) + ratingColumn(t, p.rating);
}

std::string playerLine(const Tournament& t, int number) {
    const PlayerRecord& p = t.player(number);
    std::string line = rightAlign(number, 3) + " " + nameColumn(p.name);
    // " Deleted" puts its word at offset 28, where an active player's sanction number starts, so
    // code cutting that column must check the status first.
    if (p.status != 0) {
        return line + " Deleted";
    }
    return line + " " + sanctionColumn(t, p.sanctionNumber) + ratingColumn(t, p.rating);
}

std::vector<std::string> preRegistrationLines(const Tournament& t) {
    std::vector<std::string> lines;
    for (int i = 1; i <= t.preRegCount(); ++i) {
        lines.push_back(preRegistrationLine(t, t.preRegistrations[i]));
    }
    return lines;
}

std::vector<std::string> playerLines(const Tournament& t) {
    std::vector<std::string> lines;
    for (int k = 1; k <= t.playerCount(); ++k) {
        lines.push_back(playerLine(t, k));
    }
    return lines;
}

bool preRegistrationBefore(const Tournament& t, const PreRegistration& a,
                           const PreRegistration& b) {
    return lessIgnoringCase(preRegistrationLine(t, a), preRegistrationLine(t, b));
}

// Slot 0 is not a pre-registration, so the sort starts one past begin(); entries with equal lines
// keep their order.
void sortPreRegistrations(Tournament& t) {
    std::stable_sort(t.preRegistrations.begin() + 1, t.preRegistrations.end(),
                     [&t](const PreRegistration& a, const PreRegistration& b) {
                         return preRegistrationBefore(t, a, b);
                     });
}

// Needs a table already in list order and places the entry after any with an equal line. The
// distance from begin() is the 1-based index because slot 0 counts.
int insertPreRegistration(Tournament& t, PreRegistration p) {
    auto at = std::upper_bound(t.preRegistrations.begin() + 1, t.preRegistrations.end(), p,
                               [&t](const PreRegistration& a, const PreRegistration& b) {
                                   return preRegistrationBefore(t, a, b);
                               });
    at = t.preRegistrations.insert(at, std::move(p));
    return static_cast<int>(at - t.preRegistrations.begin());
}

RegisterCounters registerCounters(const Tournament& t) {
    RegisterCounters c;
    c.preRegistered = t.preRegCount();
    c.enrolled = t.activeCount;
    // The player limit applies only from 1 to maxPlayers. With maxPlayers 100, limit 40, 30
    // enrolled and 15 pre-registered, left is 40 - 30 - 15 = -5 and overbooked is set.
    c.max = t.playerLimit <= 0 || t.playerLimit > t.setup.maxPlayers ? t.setup.maxPlayers
                                                                     : t.playerLimit;
    c.left = c.max - c.enrolled - c.preRegistered;
    c.overbooked = c.left < 0;
    return c;
}

}  // namespace swissdraw

#include "registration/register_lines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace swissdraw {
namespace {

// The pre-registrations stand in name order with accented capitals and small letters alike
// (e-acute + l before E-acute + m: the case of the accented letter no longer decides); a letter
// past ASCII sorts after z, as its capital's byte does.
TEST(CaseFold, PreRegistrationOrderFoldsAccentedLetters) {
    Tournament t;
    for (const char* name : {"\xC9mile", "\xF8sten", "\xE9lise", "Ole", "zoe"}) {
        t.preRegistrations.push_back({name, 0, 0, ""});
    }
    sortPreRegistrations(t);
    std::vector<std::string> names;
    for (int i = 1; i <= t.preRegCount(); ++i) {
        names.push_back(t.preRegistrations[i].name);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"Ole", "zoe", "\xE9lise", "\xC9mile", "\xF8sten"}));
}

}  // namespace
}  // namespace swissdraw

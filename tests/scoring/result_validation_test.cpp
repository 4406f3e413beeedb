/*
 * Checks which reported results are accepted, first as bare number pairs through
 * isValidResultPair, then as text boxes through resultIsValid. Each Case row names a scoring
 * setup, from which tournamentOf builds a fresh Tournament, and the parameterised test compares
 * both the verdict and the box blamed. The same text can pass or fail depending on the setup and
 * on whether it came from the keyboard or a diskette, so a row always carries both.
 */
#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "scoring/scoring.h"

namespace swissdraw {
namespace {

enum class Kind { Validated, PlainPoints, Conversion, ConversionTwoDuels, Uk };

// Sets just the setup fields in which a kind differs and leaves the others at their defaults, so a
// changed default in the setup can alter the meaning of the rows below.
Tournament tournamentOf(Kind kind) {
    Tournament t;
    switch (kind) {
        case Kind::Validated:
            break;
        case Kind::PlainPoints:
            t.setup.duelWonPoints = 2;
            break;
        case Kind::Conversion:
            t.setup.pointConversion = true;
            break;
        case Kind::ConversionTwoDuels:
            t.setup.pointConversion = true;
            t.setup.duelsPerMatch = 2;
            break;
        case Kind::Uk:
            t.setup.pointConversion = true;
            t.setup.ukScoring = true;
            break;
    }
    // Has to follow the switch: the flag is derived from the finished setup, and computed earlier
    // it would reflect the default setup for every kind.
    t.validationActive = validationRule(t.setup);
    return t;
}

// With 3 points for a win and 1 for a draw, a match of at most three duels has 20 combinations of
// wins, draws and losses. One win each and three draws both give 3-3, which leaves 19 pairs. Two
// wins and a draw, for instance, give 7-1.
TEST(ValidResultPairs, ExactlyTheNineteenSplitsOfThreeDuels) {
    const std::set<std::pair<int, int>> expected = {
        {0, 0}, {0, 3}, {0, 6}, {0, 9}, {1, 1}, {1, 4}, {1, 7}, {2, 2}, {2, 5}, {3, 0},
        {3, 3}, {3, 6}, {4, 1}, {4, 4}, {5, 2}, {6, 0}, {6, 3}, {7, 1}, {9, 0}};
    std::set<std::pair<int, int>> found;
    // The sweep runs past both ends of the legal 0 to 9, so a negative or oversized pair that is
    // wrongly accepted turns up as an extra element, just as a rejected legal pair turns up as a
    // missing one.
    for (int a = -1; a <= 21; ++a) {
        for (int b = -1; b <= 21; ++b) {
            if (isValidResultPair(a, b)) {
                found.insert({a, b});
            }
        }
    }
    EXPECT_EQ(found, expected);
}

struct Case {
    Kind kind;
    const char* first;
    const char* second;
    const char* draws;
    ResultSource source;
    bool valid;
    // None does not imply a valid result: the UK diskette row is refused because of its source,
    // with no box to blame.
    ResultField failing;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Case.
// The kind is not printed, so the 2-2 diskette rows of the two conversion kinds look alike in a
// failure message.
void PrintTo(const Case& c, std::ostream* os) {
    *os << '"' << c.first << "\" \"" << c.second << "\" \"" << c.draws << '"'
        << (c.source == ResultSource::Keyboard ? " keyboard" : " diskette");
}

constexpr auto K = ResultSource::Keyboard;
constexpr auto D = ResultSource::Diskette;
constexpr auto None = ResultField::None;
constexpr auto First = ResultField::First;
constexpr auto Second = ResultField::Second;
constexpr auto Draws = ResultField::Draws;

class ResultIsValid : public testing::TestWithParam<Case> {};

TEST_P(ResultIsValid, AcceptsOrNamesTheFailingBox) {
    const Case& c = GetParam();
    const Tournament t = tournamentOf(c.kind);
    const ResultCheck check = resultIsValid(t, c.first, c.second, c.draws, c.source);
    // Both checks are EXPECTs, so a row with the wrong verdict still reports which box was blamed.
    EXPECT_EQ(check.valid, c.valid);
    EXPECT_EQ(check.failing, c.failing);
}

// The blamed box shows the order of the checks. In the validated system 8-0 fails on the second
// box although no legal pair contains an 8, because the first box is judged by its own range and
// the pair only afterwards; 10-0 already fails on the first. Under conversion, 2-1 with one draw
// makes four duels and blames the draws, while 2-2 exceeds three before draws count and blames the
// second box. With two duels per match, 1-0 with two draws fails from the keyboard but passes from
// diskette.
INSTANTIATE_TEST_SUITE_P(
    Cases, ResultIsValid,
    testing::Values(
        // Validated 3-1-0 point system: only the pair table, in either order.
        Case{Kind::Validated, "2", "2", "", K, true, None},
        Case{Kind::Validated, "4", "4", "", K, true, None},
        Case{Kind::Validated, "6", "3", "", K, true, None},
        Case{Kind::Validated, "3", "6", "", K, true, None},
        Case{Kind::Validated, "0", "0", "", K, true, None},
        Case{Kind::Validated, "0", "9", "", K, true, None},
        Case{Kind::Validated, "2", "1", "", K, false, Second},
        Case{Kind::Validated, "4", "0", "", K, false, Second},
        Case{Kind::Validated, "8", "0", "", K, false, Second},
        Case{Kind::Validated, "5", "5", "", K, false, Second},
        Case{Kind::Validated, "10", "0", "", K, false, First},
        Case{Kind::Validated, "06", "3", "", K, false, First},
        Case{Kind::Validated, "x", "3", "", K, false, First},
        Case{Kind::Validated, "3", "", "", K, false, Second},
        Case{Kind::Validated, "-3", "6", "", K, false, First},
        Case{Kind::Validated, "6", "3", "", D, true, None},
        Case{Kind::Validated, "6.0", "3", "", D, true, None},
        Case{Kind::Validated, "2", "1", "", D, false, Second},
        // Point system without validation: 0..20 from the keyboard, 0..9 from diskette.
        Case{Kind::PlainPoints, "20", "0", "", K, true, None},
        Case{Kind::PlainPoints, "5", "5", "", K, true, None},
        Case{Kind::PlainPoints, "21", "0", "", K, false, First},
        Case{Kind::PlainPoints, "0", "21", "", K, false, Second},
        Case{Kind::PlainPoints, "020", "0", "", K, false, First},
        Case{Kind::PlainPoints, "9", "9", "", D, true, None},
        Case{Kind::PlainPoints, "10", "0", "", D, false, First},
        Case{Kind::PlainPoints, "0", "10", "", D, false, Second},
        // Point conversion: best-of-three duels won, draws within the match.
        Case{Kind::Conversion, "2", "0", "0", K, true, None},
        Case{Kind::Conversion, "2", "1", "0", K, true, None},
        Case{Kind::Conversion, "1", "0", "2", K, true, None},
        Case{Kind::Conversion, "1", "1", "1", K, true, None},
        Case{Kind::Conversion, "0", "0", "3", K, true, None},
        Case{Kind::Conversion, "2", "1", "U", K, true, None},
        Case{Kind::Conversion, "2", "1", "1", K, false, Draws},
        Case{Kind::Conversion, "0", "0", "4", K, false, Draws},
        Case{Kind::Conversion, "1", "0", "-1", K, false, Draws},
        Case{Kind::Conversion, "3", "0", "0", K, false, First},
        Case{Kind::Conversion, "0", "3", "0", K, false, Second},
        Case{Kind::Conversion, "2", "2", "0", K, false, Second},
        Case{Kind::Conversion, "2", "2", "0", D, false, Second},
        Case{Kind::ConversionTwoDuels, "1", "0", "2", K, false, Draws},
        Case{Kind::ConversionTwoDuels, "1", "0", "2", D, true, None},
        Case{Kind::ConversionTwoDuels, "2", "2", "0", D, false, Second},
        Case{Kind::ConversionTwoDuels, "1", "0", "3", D, false, Draws},
        // UK: at most three duels in all; no diskette route.
        Case{Kind::Uk, "2", "0", "1", K, true, None}, Case{Kind::Uk, "1", "0", "2", K, true, None},
        Case{Kind::Uk, "1", "1", "1", K, true, None},
        Case{Kind::Uk, "2", "1", "1", K, false, Draws},
        Case{Kind::Uk, "2", "0", "2", K, false, Draws},
        Case{Kind::Uk, "3", "0", "0", K, false, First},
        Case{Kind::Uk, "2", "2", "0", K, false, Second},
        Case{Kind::Uk, "2", "0", "0", D, false, None}));

}  // namespace
}  // namespace swissdraw

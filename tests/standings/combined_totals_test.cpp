// Combined totals of a double tournament: both totals files added, the combined key built and read
// back, sums that outgrow the key's digits, equal keys, and a missing file.

#include <gtest/gtest.h>

#include "results/round_fixture.h"
#include "standings/combined_totals.h"
#include "support/scripted_host.h"

namespace swissdraw {
namespace {

using test::crlf;

struct Double {
    test::TempDir dir;
    test::ScriptedHost host{dir.path()};
    Tournament t;

    explicit Double(bool conversion = false)
        : t(test::loadedTournament(
              6, conversion ? test::Scoring::Conversion : test::Scoring::ValidatedPoints)) {
        t.tournamentCode = "L118";
        t.partnerCode = "d222";  // as typed: the file and the message use capitals
        t.activeTournament = 2;
        setFileNames(t);
    }
    void totals(const std::string& code, const std::vector<std::string>& lines) {
        test::writeFileBytes(dir / (code + "slut.dat"), crlf(lines));
    }
    std::vector<int> ranked(const CombinedTotals& c) const {
        std::vector<int> out;
        for (const auto& item : c.ranked()) {
            out.push_back(item.playerNo);
        }
        return out;
    }
};

TEST(CombinedTotals, AddsBothTournamentsAndRanksBySums) {
    Double d;
    // 1: 9 + 6 = 15. 2: nothing in the second tournament. 3: missing from the first file (entered
    // anew). 4 and 5: equal in full. 6: 0 points in the first tournament.
    d.totals("D222",
             {"1,9,20,0,0,0", "2,12,30,0,0,0", "4,6,10,0,0,0", "5,3,12,0,0,0", "6,0,40,0,0,0"});
    d.totals("L118", {"1,6,15,0,0,0", "2,0,8,0,0,0", "3,21,40,0,0,0", "5,6,8,0,0,0", "4,3,10,0,0,0",
                      "6,9,9,0,0,0"});
    const auto c = calculateCombinedTotals(d.t, d.host);
    ASSERT_TRUE(c);
    EXPECT_TRUE(d.host.messages.empty());
    EXPECT_EQ(d.ranked(*c), (std::vector<int>{1, 4, 5}));
    const auto items = c->ranked();
    EXPECT_EQ(items[0].key, "015035");
    EXPECT_EQ(items[1].key, "009020");
    EXPECT_EQ(items[2].key, "009020");
    EXPECT_EQ(c->of(kTotal, 1)[kMatchPoints], 15);
    EXPECT_EQ(c->of(kFirstEvent, 1)[kResistance], 20);
    EXPECT_EQ(c->of(kSecondEvent, 1)[kResistance], 15);
    const KeyTotals back = readCombinedKey(items[0].key, c->layout);
    EXPECT_EQ(back.matchPoints, 15);
    EXPECT_EQ(back.resistance, 35);
}

TEST(CombinedTotals, ConversionKeyAndSumsOfTenOrMore) {
    Double d(true);
    // Ratio sums of one tournament reach about 21: 1 and 2 have combined match-win ratio sums of
    // 11.5 and 9.99999 with the same points; the seven-digit sum must rank first.
    d.totals("D222", {"1,12,0,6.5,8,5.25", "2,12,0,5,8,4.5", "3,6,0,1.234564,3,0.5"});
    d.totals("L118", {"1,12,0,5,8,5.5", "2,12,0,4.99999,8,4.5", "3,3,0,1,2,0.25"});
    const auto c = calculateCombinedTotals(d.t, d.host);
    ASSERT_TRUE(c);
    EXPECT_EQ(c->layout.widths, (std::vector<int>{3, 7, 2, 7}));
    EXPECT_EQ(d.ranked(*c), (std::vector<int>{1, 2, 3}));
    const auto items = c->ranked();
    EXPECT_EQ(items[0].key,
              "024"
              "1150000"
              "16"
              "1075000");
    const KeyTotals first = readCombinedKey(items[0].key, c->layout);
    EXPECT_EQ(first.matchPoints, 24);
    EXPECT_EQ(first.matchRatio, 1150000);
    EXPECT_EQ(first.duelsWon, 16);
    EXPECT_EQ(first.duelRatio, 1075000);
    EXPECT_EQ(readCombinedKey(items[1].key, c->layout).matchRatio, 999999);
    EXPECT_EQ(readCombinedKey(items[2].key, c->layout).matchRatio, 223456);

    // Sums below 10 keep the key's own 17 characters.
    d.totals("D222", {"1,12,0,0.5,8,0.25"});
    d.totals("L118", {"1,12,0,0.25,8,0.5"});
    const auto small = calculateCombinedTotals(d.t, d.host);
    ASSERT_TRUE(small);
    EXPECT_EQ(small->ranked()[0].key,
              "024"
              "075000"
              "16"
              "075000");
    EXPECT_EQ(small->ranked()[0].key.size(), 17u);
}

TEST(CombinedTotals, MissingOrDamagedFileNamesItsTournament) {
    struct Case {
        bool partnerMissing;
        std::string ownFile;
        std::vector<std::string> shown;
    };
    const std::string unable = kCombinedTotalsFailure;
    for (const Case& c :
         {Case{true,
               "1,3,0,0,0,0",
               {"File of total points for tournament D222 not found / " + unable}},
          Case{false, "", {"File of total points for tournament L118 not found / " + unable}},
          Case{false,
               "1,3,x,0,0,0",
               {"File of total points for tournament L118 not found / " + unable +
                " / L118slut.dat: line 1: not a number"}}}) {
        Double d;
        if (!c.partnerMissing) {
            d.totals("D222", {"1,3,0,0,0,0"});
        }
        if (!c.ownFile.empty()) {
            d.totals("L118", {c.ownFile});
        }
        EXPECT_FALSE(calculateCombinedTotals(d.t, d.host));
        EXPECT_EQ(d.host.shownTexts(), c.shown);
        EXPECT_EQ(d.host.beeps, 1);
    }
}

// A totals file is written by the rounds' bookkeeping: a value no standings total can have (not a
// finite number, or beyond any tournament's sums) makes the file damaged instead of a wrong sum.
TEST(CombinedTotals, ValuesNoTotalCanHaveAreRefused) {
    for (const std::string line :
         {"1,nan,0,0,0,0", "1,3,inf,0,0,0", "1,1e300,0,0,0,0", "1,3,0,-1e12,0,0"}) {
        Double d;
        d.totals("D222", {"1,3,0,0,0,0"});
        d.totals("L118", {line});
        EXPECT_FALSE(calculateCombinedTotals(d.t, d.host)) << line;
        const std::vector<std::string> shown = d.host.shownTexts();
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_NE(shown[0].find("L118slut.dat: line 1: "), std::string::npos) << shown[0];
    }
}

}  // namespace
}  // namespace swissdraw

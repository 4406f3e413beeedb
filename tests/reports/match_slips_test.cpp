/*
 * Checks the slips players fill in at their tables: first the text of single slips under both
 * scoring systems, then how a whole round is spread over printed pages. The print goes through the
 * scripted host, which keeps the pages for comparison.
 */
#include "reports/match_slips.h"

#include <gtest/gtest.h>

#include "reports/match_program_view.h"
#include "results/round_fixture.h"
#include "support/scripted_host.h"

namespace swissdraw {
namespace {

TEST(MatchSlips, OneSlipPerTableWithTheBoxesTheScoringSystemAsks) {
    Tournament t = test::loadedTournament(5);
    // The two umlauts are one byte each, so the name counts 11 characters and its Points box still
    // lines up with the one of P1.
    t.player(3).name = "J\xF6rg M\xFCller";
    test::drawRound(t, 1, {{1, 3}, {4, 2}}, 5);
    const auto slip = matchSlipLines(t, 1, 1);
    ASSERT_EQ(slip.size(), static_cast<size_t>(kMatchSlipLines));
    EXPECT_EQ(slip[0], " Round 1   Table 1    Cup");
    EXPECT_EQ(slip[2], "     1 P1                        Points    [        ]");
    EXPECT_EQ(slip[3], "     3 J\xF6rg M\xFCller               Points    [        ]");
    EXPECT_EQ(slip[4], "");  // the point system has no drawn duels to enter
    EXPECT_EQ(slip[7], "   Signature 1                       Signature 3");

    Tournament conversion = test::loadedTournament(4, test::Scoring::Conversion);
    test::drawInOrder(conversion, 1);
    const auto duels = matchSlipLines(conversion, 1, 2);
    // Table 2 of a draw in order seats P3 and P4, hence P3 on the first player line.
    EXPECT_EQ(duels[2], "     3 P3                        Duels won [        ]");
    EXPECT_EQ(duels[4], "                                  Drawn duels [        ]");
}

TEST(MatchSlips, WholeSlipsToAPageAndTheRefusals) {
    test::TempDir dir;
    test::ScriptedHost host(dir.path());
    Tournament t = test::loadedTournament(20);
    EXPECT_FALSE(printMatchSlips(t, host, 1));
    EXPECT_TRUE(host.shown(kNoMatchProgramToPrint));
    test::drawInOrder(t, 1);  // ten tables, four slips to a page of 50 lines
    ASSERT_TRUE(printMatchSlips(t, host, 1));
    ASSERT_EQ(host.printed.size(), 1u);
    const Pages& pages = host.printed[0];
    ASSERT_EQ(pages.size(), 3u);
    EXPECT_EQ(pages[0].size(), 2u + 4 * kMatchSlipLines);
    // Ten slips split 4, 4 and 2. Two heading lines precede the slips, so index 2 of the last page
    // is the first line of table 9.
    EXPECT_EQ(pages[2].size(), 2u + 2 * kMatchSlipLines);
    EXPECT_EQ(pages[2][2], " Round 1   Table 9    Cup");
    EXPECT_FALSE(printMatchSlips(t, host, 2));  // a round not drawn
}

}  // namespace
}  // namespace swissdraw

// The reasons a draw keeps with its round: a move down, the bye to the lowest without a bye, the
// iteration's widened window, a redraw replacing the round's reasons, and the print of a round;
// each round's reasons in a file of its own, written by its draw alone and taken back by an undo.

#include "pairing/draw_explanation.h"

#include <gtest/gtest.h>

#include <regex>

#include "check/tournament_check.h"
#include "core/draw_reasons_store.h"
#include "core/history.h"
#include "core/lifecycle.h"
#include "core/tournament_files.h"
#include "model/atomic_file.h"
#include "model/round_lookup.h"
#include "pairing/draw_files_fixture.h"
#include "pairing/draw_fixture.h"
#include "pairing/draw_session.h"
#include "registration/player_register.h"
#include "reports/draw_explanation_view.h"
#include "reports/draw_reason_text.h"
#include "scoring/scoring.h"
#include "standings/standings.h"
#include "support/scripted_host.h"

namespace swissdraw {
namespace {

bool contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

using test::makeField;
using test::meet;

class DrawExplanationTest : public test::DrawFilesTest {
  protected:
    DrawReport draw() {
        EXPECT_TRUE(startDraw(t, host).open);
        return runDraw(t, host, {});
    }
    // A kept reason with the text it is shown with.
    struct Kept : DrawReason {
        std::string text;
    };
    // The kept reasons of `round` with tag `tag`.
    std::vector<Kept> kept(int round, const std::string& tag) {
        const std::vector<DrawReason> reasons = reasonsOfRound(keptReasons(t, host), round);
        const std::vector<std::string> texts = reasonTexts(t, reasons);
        std::vector<Kept> of;
        for (size_t i = 0; i < reasons.size(); ++i) {
            if (reasons[i].tag == tag) {
                of.push_back({reasons[i], texts[i]});
            }
        }
        return of;
    }
    // The tournament as it is read from its files again.
    void reread() { t.drawReasons.clear(); }
    static bool has(const std::vector<Kept>& reasons, const std::string& part) {
        return std::any_of(reasons.begin(), reasons.end(),
                           [&](const Kept& r) { return r.text.find(part) != std::string::npos; });
    }
};

// Six players after round 1 (1-4, 2-5, 3-6, the first three winning): three with 3 points, so the
// last of them is moved down.
TEST_F(DrawExplanationTest, AMoveDownAndTheRoundsMethodAndScoreGroups) {
    Tournament field = makeField(6, 3);
    for (int table = 1; table <= 3; ++table) {
        field.table(1, table) = {table, table, table + 3, 3, 0, 0};
        field.scheduleOf(1, table) = {table + 3, 3};
        field.scheduleOf(1, table + 3) = {table, 0};
    }
    field.currentRound = field.roundsCompleted = 1;
    load(field);
    ASSERT_TRUE(draw().ok());

    EXPECT_EQ(kept(2, reason_tag::kClassicSwiss).size(), 1u);
    const auto groups = kept(2, reason_tag::kScoreGroup);
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_EQ(groups[0].text, "Score group of 3 points: 3 players");
    const auto pairs = kept(2, reason_tag::kPair);
    ASSERT_EQ(pairs.size(), 3u);
    EXPECT_TRUE(has(pairs, "is the first opponent in order he has not met")) << pairs[0].text;
    EXPECT_TRUE(has({pairs[1]}, "moved down from a higher group")) << pairs[1].text;
    for (const Kept& r : pairs) {
        EXPECT_EQ(t.table(2, r.table).playerOne, r.first);
        EXPECT_EQ(t.table(2, r.table).playerTwo, r.second);
    }
}

TEST_F(DrawExplanationTest, TheByeGoesToTheLowestWithoutABye) {
    Tournament field = makeField(7, 3);
    for (int table = 1; table <= 3; ++table) {
        field.table(1, table) = {table, table, table + 3, 3, 0, 0};
        field.scheduleOf(1, table) = {table + 3, 3};
        field.scheduleOf(1, table + 3) = {table, 0};
    }
    field.scheduleOf(1, 7) = {kByeOpponent, 6};
    field.currentRound = field.roundsCompleted = 1;
    load(field);
    const DrawReport report = draw();
    ASSERT_TRUE(report.ok());
    const auto byes = kept(2, reason_tag::kBye);
    ASSERT_EQ(byes.size(), 1u);
    EXPECT_EQ(byes[0].first, report.pairing.byePlayer);
    EXPECT_GE(byes[0].first, 4);  // one of the three without points, not 7 with his bye
    EXPECT_LE(byes[0].first, 6);
    EXPECT_TRUE(has(byes,
                    "has the bye: the lowest in the standings among the players without a "
                    "bye, drawn from 3 with 0 points"))
        << byes[0].text;
}

TEST_F(DrawExplanationTest, AWidenedWindowNamesItsAttemptsAndLevel) {
    load(test::deadEndAtPosition15());
    ASSERT_TRUE(draw().ok());
    const auto windows = kept(6, reason_tag::kWindow);
    ASSERT_EQ(windows.size(), 1u);
    EXPECT_EQ(windows[0].second, 5);  // the iteration level
    EXPECT_GE(windows[0].first, 1);   // attempts
    EXPECT_TRUE(has(windows, "iteration level 5"));
    const auto pairs = kept(6, reason_tag::kPair);
    ASSERT_EQ(pairs.size(), 10u);
    for (size_t k = 0; k < pairs.size(); ++k) {
        const bool inWindow = static_cast<int>(k) + 1 >= windows[0].table;
        EXPECT_EQ(pairs[k].text.find("paired inside the widened window") != std::string::npos,
                  inWindow)
            << pairs[k].text;
    }
}

TEST_F(DrawExplanationTest, ARedrawReplacesTheRoundsReasonsAndTheRoundPrints) {
    load(makeField(11, 4));
    ASSERT_TRUE(draw().ok());
    for (int table = 1; table <= 5; ++table) {
        scoreMatch(t, 1, table, 6, 0, 0);
    }
    ASSERT_TRUE(updateRounds(t, host));
    ASSERT_TRUE(draw().ok());
    host.answer(Answer::Ok);  // the redraw of round 2
    ASSERT_TRUE(draw().ok());
    EXPECT_EQ(kept(1, reason_tag::kRandomDraw).size(), 1u);
    EXPECT_EQ(kept(2, reason_tag::kClassicSwiss).size(), 1u);
    EXPECT_EQ(kept(2, reason_tag::kPair).size(), 5u);
    // Saved with the round: the file holds what memory holds.
    std::vector<DrawReason> saved;
    std::string error;
    ASSERT_TRUE(parseDrawReasons(test::readFileBytes(dir / "Y143g02.dat"), 2, saved, error))
        << error;
    EXPECT_EQ(formatDrawReasons(saved), formatDrawReasons(keptReasons(t, host, 2)));

    const DrawExplanation table3 = drawExplanation(t, keptReasons(t, host), 2, 3);
    EXPECT_TRUE(table3.current);
    ASSERT_EQ(table3.rows.size(), 2u);  // the method and the table
    EXPECT_EQ(table3.rows[1].where, "Table 3");

    ASSERT_TRUE(printDrawExplanation(t, host, keptReasons(t, host), 2));
    ASSERT_EQ(host.printed.size(), 1u);
    const Page& page = host.printed[0][0];
    ASSERT_GE(page.size(), 4u);
    EXPECT_EQ(page[2], "Why this pairing: round 2");
    EXPECT_EQ(page[4].substr(0, 16), "Round           ");
}

// A late player seated into round 1 after its draw: with the player who had the bye in an odd
// field, with the bye in an even one. The reasons still describe the round, and the checker reads
// them so.
TEST_F(DrawExplanationTest, ALateEnrolmentKeepsTheRoundExplained) {
    struct Case {
        int players;
        int shown;  // the selection whose rows name the late player
        const char* text;
    };
    for (const Case& c : {Case{11, 6, ", the late player paired with the player who had the bye"},
                          Case{10, kByeSelection, " has the bye: enrolled late, after the draw"}}) {
        SCOPED_TRACE(c.players);
        load(makeField(c.players, 4));
        ASSERT_TRUE(draw().ok());
        host.type("2");
        ASSERT_EQ(enrolPlayer(t, host, {"Late Comer", "", ""}, false).event,
                  RegisterEvent::LateEnrolled);
        ASSERT_FALSE(t.changed.any());  // saved
        reread();
        const DrawExplanation why = drawExplanation(t, keptReasons(t, host, 1), 1, c.shown);
        EXPECT_TRUE(why.current);
        ASSERT_FALSE(why.rows.empty());
        EXPECT_TRUE(contains(why.rows.back().text, c.text)) << why.rows.back().text;
        EXPECT_TRUE(contains(why.rows.back().text, playerLabel(t, c.players + 1)));
        const check::CheckReport report = check::checkTournament(dir.path(), "Y143");
        for (const check::Finding& f : report.findings) {
            EXPECT_FALSE(contains(f.text, "no kept reasons describe")) << f.text;
        }
    }
}

// The text of a top-down pair across groups says who was moved down: its first player, whose
// opponent comes from the group below.
TEST_F(DrawExplanationTest, TheFirstPlayerOfAPairAcrossGroupsIsTheOneMovedDown) {
    load(makeField(6, 3));
    const std::vector<DrawReason> reasons = {
        {2, 0, 0, 0, reason_tag::kClassicSwiss, {}},
        {2, 2, 3, 4, reason_tag::kPair, {3, 0, 1, 3, 0, 0, 0}},
        {2, 3, 5, 6, reason_tag::kPair, {3, 0, 2, 1, 1, 2, 0}},
    };
    const std::vector<std::string> texts = reasonTexts(t, reasons);
    EXPECT_EQ(texts[1], playerLabel(t, 3) +
                            " (3 points) heads the players left, moved down from a higher group: "
                            "nobody else with 3 points was left; " +
                            playerLabel(t, 4) +
                            " (0 points) drawn from the 3 players he has not met with 0 points");
    EXPECT_EQ(texts[2], playerLabel(t, 5) +
                            " (3 points) heads the players left, drawn from 2 with 3 points, moved "
                            "down from a higher group, having met all left with 3 points (" +
                            playerLabel(t, 2) + "); " + playerLabel(t, 6) +
                            " (0 points) is the first opponent in order he has not met");
}

// After a late player was seated with the one who had the bye, the bye's explanation says so;
// and reasons that seat two pairs at one table no longer describe the round.
TEST_F(DrawExplanationTest, TheByeAfterALateEnrolmentAndTwoPairsAtOneTable) {
    load(makeField(11, 4));
    ASSERT_TRUE(draw().ok());
    host.type("2");
    ASSERT_EQ(enrolPlayer(t, host, {"Late Comer", "", ""}, false).event,
              RegisterEvent::LateEnrolled);
    const DrawExplanation bye = drawExplanation(t, keptReasons(t, host, 1), 1, kByeSelection);
    EXPECT_TRUE(bye.current);
    ASSERT_FALSE(bye.rows.empty());
    EXPECT_TRUE(contains(bye.rows.back().text,
                         "the late player paired with the player who had "
                         "the bye"))
        << bye.rows.back().text;

    std::vector<DrawReason> twice = keptReasons(t, host, 1);
    const auto pair = std::find_if(twice.begin(), twice.end(),
                                   [](const DrawReason& r) { return r.tag == reason_tag::kPair; });
    ASSERT_NE(pair, twice.end());
    DrawReason other = *pair;
    std::swap(other.first, other.second);
    twice.insert(pair, other);
    const DrawExplanation garbled = drawExplanation(t, twice, 1, other.table);
    ASSERT_FALSE(garbled.rows.empty());
    EXPECT_FALSE(garbled.current);
    EXPECT_EQ(garbled.rows.front().text, "The round has changed since these reasons were kept");
}

// Eleven players, round 1 drawn and played, round 2 drawn: the two rounds' reasons files.
class TwoDrawnRounds : public DrawExplanationTest {
  protected:
    void SetUp() override {
        load(makeField(11, 4));
        ASSERT_TRUE(draw().ok());
        for (int table = 1; table <= 5; ++table) {
            scoreMatch(t, 1, table, 6, 0, 0);
        }
        ASSERT_TRUE(updateRounds(t, host));
        roundOne = test::readFileBytes(dir / "Y143g01.dat");
        std::vector<std::string> written;
        const WriteObserver before =
            setWriteObserver([&written](WriteStep step, const std::filesystem::path& path) {
                if (step == WriteStep::Written) {
                    written.push_back(path.filename().string());
                }
                return true;
            });
        ASSERT_TRUE(draw().ok());
        setWriteObserver(before);
        written.swap(drawWrote);
    }
    bool kept(int round) { return drawExplanation(t, keptReasons(t, host, round), round).kept; }

    std::string roundOne;
    std::vector<std::string> drawWrote;
};

TEST_F(TwoDrawnRounds, ADrawWritesOnlyItsRoundsReasons) {
    std::vector<std::string> reasonsWritten;
    std::copy_if(drawWrote.begin(), drawWrote.end(), std::back_inserter(reasonsWritten),
                 [](const std::string& name) {
                     return std::regex_match(name, std::regex("Y143g[0-9][0-9]\\.dat"));
                 });
    EXPECT_EQ(reasonsWritten, std::vector<std::string>{"Y143g02.dat"});
    EXPECT_FALSE(roundOne.empty());
    EXPECT_EQ(test::readFileBytes(dir / "Y143g01.dat"), roundOne);
    reread();
    EXPECT_TRUE(kept(1));
    EXPECT_TRUE(kept(2));
}

TEST_F(TwoDrawnRounds, AnUndoneRedrawGivesTheRoundItsReasonsBack) {
    const std::string first = formatDrawReasons(keptReasons(t, host, 2));
    host.answer(Answer::Ok);  // the redraw of round 2
    ASSERT_TRUE(draw().ok());
    auto undo = [this] {
        const std::optional<int> target = undoTarget(readHistory(t, host).entries);
        return target && restoreHistoryEntry(t, host, *target, EntryKind::Undo);
    };
    // The new draw taken back: round 2 is not drawn, and its reasons are not shown.
    ASSERT_TRUE(undo());
    EXPECT_EQ(t.currentRound, 1);
    EXPECT_FALSE(kept(2));
    // The redraw's taking back of the first draw undone as well: the first draw's reasons again.
    ASSERT_TRUE(undo());
    EXPECT_EQ(t.currentRound, 2);
    EXPECT_EQ(formatDrawReasons(keptReasons(t, host, 2)), first);
    EXPECT_EQ(test::readFileBytes(dir / "Y143g02.dat"), first);
}

// Another tournament selected in the same session shows its own reasons, not those read before.
TEST_F(TwoDrawnRounds, AnotherTournamentsReasonsAreItsOwn) {
    ASSERT_TRUE(kept(1));
    for (const char* suffix : {"fast.dat", "delt.dat", "rund.dat", "kamp.dat", "skem.dat"}) {
        std::filesystem::copy_file(dir / (std::string("Y143") + suffix),
                                   dir / (std::string("Y144") + suffix));
    }
    ASSERT_TRUE(selectTournament(t, host, "Y144"));
    EXPECT_EQ(t.currentRound, 2);
    EXPECT_FALSE(kept(1));
    EXPECT_FALSE(kept(2));
}

// Back to the state before the first draw, and that taken back: each round has its reasons again.
TEST_F(TwoDrawnRounds, AnUndoneRestoreGivesEveryRoundItsReasonsBack) {
    const std::string second = formatDrawReasons(keptReasons(t, host, 2));
    const auto entries = readHistory(t, host).entries;
    const auto firstDraw = std::find_if(entries.begin(), entries.end(), [](const JournalEntry& e) {
        return entryWhat(e) == "Round 1 drawn";
    });
    ASSERT_NE(firstDraw, entries.end());
    ASSERT_TRUE(restoreHistoryEntry(t, host, firstDraw->id, EntryKind::Restore));
    EXPECT_EQ(t.currentRound, 0);
    const std::optional<int> undo = undoTarget(readHistory(t, host).entries);
    ASSERT_TRUE(undo);
    ASSERT_TRUE(restoreHistoryEntry(t, host, *undo, EntryKind::Undo));
    EXPECT_EQ(t.currentRound, 2);
    EXPECT_EQ(test::readFileBytes(dir / "Y143g01.dat"), roundOne);
    EXPECT_EQ(formatDrawReasons(keptReasons(t, host, 2)), second);
}

TEST_F(TwoDrawnRounds, ALaterRoundsReasonsAreNotShown) {
    std::vector<DrawReason> later = keptReasons(t, host, 2);
    for (DrawReason& r : later) {
        r.round = 3;
    }
    test::writeFileBytes(dir / "Y143g03.dat", formatDrawReasons(later));
    reread();
    EXPECT_TRUE(keptReasons(t, host, 3).empty());
    EXPECT_FALSE(kept(3));
    for (const DrawReason& r : keptReasons(t, host)) {
        EXPECT_LE(r.round, 2);
    }
}

TEST_F(TwoDrawnRounds, ADamagedFileLosesOnlyItsRoundsReasons) {
    for (const std::string damage : {"1,0,0,0,\"no such tag\"\r\n", "2,0,0,0,\"bye\",1\r\n",
                                     "1,0,0,0,\"bye\",1,1,1\r\n", "\"cut"}) {
        SCOPED_TRACE(damage);
        test::writeFileBytes(dir / "Y143g01.dat", damage);
        reread();
        EXPECT_FALSE(kept(1));
        EXPECT_TRUE(kept(2));
    }
}

}  // namespace
}  // namespace swissdraw

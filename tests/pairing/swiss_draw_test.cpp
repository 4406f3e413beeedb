/*
 * Tests the pairing of a single round: random or by split method in round 1, classic Swiss
 * afterwards. Most tests go through drawNext, which ranks the field, calls pairNextRound and moves
 * the current round on when it succeeds; results have to be filled in before the next call.
 * expectSoundRound then checks the rules that hold for any drawn round. Other tests fix the points
 * or the earlier meetings by hand to force a tie, a bye, a dead end or a failure. The host
 * supplies the random numbers, so a seed repeats a draw.
 */
#include "pairing/swiss_draw.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "pairing/draw_fixture.h"
#include "pairing/met_table.h"
#include "support/scripted_host.h"

namespace swissdraw {
namespace {

using test::makeField;
using test::meet;
using test::pairsOf;
using test::rankByPoints;
using test::ScriptedHost;

// A host that counts the random numbers drawn.
class CountingHost : public ScriptedHost {
  public:
    // Passes the call on unchanged, so counting does not alter the numbers the draw receives.
    int random(int n) override {
        ++calls;
        return ScriptedHost::random(n);
    }
    int calls = 0;
};

// Draws the round after the current one and returns the result, failure included. After a success
// the tournament has an open round, so the caller must enter results before calling again.
PairingResult drawNext(Tournament& t, Host& host, DrawOptions options = {},
                       DrawTuning tuning = {}) {
    // Needed before every attempt, also a repeated one, because pairing consumes the standings
    // rows it works on.
    rankByPoints(t);
    PairingResult result = pairNextRound(t, host, options, tuning);
    if (result.ok()) {
        // After a failure the round number stays as it was, so a retry aims at the same round.
        t.currentRound += 1;
    }
    return result;
}

// Checks one drawn round: tables 1..T in use and nothing after them, every active player exactly
// once (at a table or as the bye), nobody inactive, no rematch of a completed round.
void expectSoundRound(const Tournament& t, int round) {
    const int tables = t.activeCount / 2;
    std::map<int, int> seen;
    std::set<std::pair<int, int>> met;
    for (int r = 1; r < round; ++r) {
        for (int p = 1; p <= t.playerCount(); ++p) {
            // Byes are left out, since they are not meetings. The loop visits both players of a
            // match, so the set holds the pair in both orders and the lookup below works whichever
            // player is named first.
            if (t.scheduleOf(r, p).realOpponent()) {
                met.insert({p, t.scheduleOf(r, p).opponent});
            }
        }
    }
    // Runs on to the tables the full field would need. With 12 players and 10 active, tables 1 to
    // 5 must be filled and table 6 must be empty.
    for (int table = 1; table <= t.playerCount() / 2; ++table) {
        const TableEntry& e = t.table(round, table);
        if (table > tables) {
            EXPECT_FALSE(e.inUse()) << "table " << table;
            continue;
        }
        // The entry's own number must agree with its place, which also catches gaps and swapped
        // entries after random table assignment.
        ASSERT_EQ(e.tableNumber, table);
        EXPECT_FALSE(e.hasResult());
        ++seen[e.playerOne];
        ++seen[e.playerTwo];
        EXPECT_FALSE(met.count({e.playerOne, e.playerTwo}))
            << "rematch " << e.playerOne << "-" << e.playerTwo << " in round " << round;
    }
    int byes = 0;
    for (int p = 1; p <= t.playerCount(); ++p) {
        const ScheduleEntry& s = t.scheduleOf(round, p);
        if (s.opponent == kByeOpponent) {
            ++byes;
            ++seen[p];
            EXPECT_EQ(s.matchPointsAwarded, t.setup.byePoints);
        }
        // A player who was not counted reads as 0 from the map, so this catches one left out, one
        // used twice and an inactive one who was paired.
        EXPECT_EQ(seen[p], t.player(p).active() ? 1 : 0) << "player " << p;
    }
    EXPECT_EQ(byes, t.activeCount % 2);
}

TEST(SwissDraw, SplitMethodPairsUpperHalfAgainstLowerHalfAndGivesTheByeToTheMiddle) {
    Tournament t = makeField(9, 4);
    t.setup.ratingAdjusting = true;
    for (int p = 1; p <= 9; ++p) {
        // The ratings rise with the player number, so the order is 9 down to 1. Player 5 is in the
        // middle and gets the bye; the upper half 9, 8, 7, 6 then meets the lower half 4, 3, 2, 1
        // in that order.
        t.player(p).rating = 1200 + 100 * (p - 1);  // player 9 is 2000, player 5 is 1600
    }
    ScriptedHost host;
    const PairingResult result = drawNext(t, host);
    ASSERT_TRUE(result.ok());
    EXPECT_EQ(result.method, DrawMethod::SplitMethod);
    EXPECT_EQ(result.byePlayer, 5);
    EXPECT_EQ(t.scheduleOf(1, 5).opponent, kByeOpponent);
    const std::vector<std::pair<int, int>> expected{{9, 4}, {8, 3}, {7, 2}, {6, 1}};
    EXPECT_EQ(pairsOf(t, 1), expected);
}

TEST(SwissDraw, SplitMethodSkipsInactivePlayersAndEqualRatingsPutTheHigherNumberFirst) {
    Tournament t = makeField(7, 3);
    t.setup.ratingAdjusting = true;
    // Index 0 is a filler, as players are numbered from 1. Players 1 and 2 share 1800, which tests
    // the tie.
    const int ratings[] = {0, 1800, 1800, 1700, 1600, 1500, 1400, 1300};
    for (int p = 1; p <= 7; ++p) {
        t.player(p).rating = ratings[p];
    }
    t.player(3).status = 1;  // dropped out
    // Six active players are enough in this three-round field, while the failure cases further
    // down refuse six in a field of four rounds.
    t.activeCount = 6;
    ScriptedHost host;
    ASSERT_TRUE(drawNext(t, host).ok());
    // Active in rating order: 2, 1, 4, 5, 6, 7; upper half 2, 1, 4.
    const std::vector<std::pair<int, int>> expected{{2, 5}, {1, 6}, {4, 7}};
    EXPECT_EQ(pairsOf(t, 1), expected);
}

TEST(SwissDraw, ForcedRandomFirstRoundOfARatingAdjustingTournamentIsARandomDraw) {
    Tournament t = makeField(10, 4);
    t.setup.ratingAdjusting = true;
    ScriptedHost host;
    // The forced choice takes precedence over the rating adjusting setting, which would otherwise
    // select the split method.
    const PairingResult result = drawNext(t, host, {.forcedRandom = true});
    ASSERT_TRUE(result.ok());
    EXPECT_EQ(result.method, DrawMethod::RandomDraw);
    expectSoundRound(t, 1);
}

// Whole tournaments with random results: every round sound, tables 1..T, no rematch, and the byes
// spread so that nobody has two while an active player has none. Drop-outs on the way.
TEST(SwissDraw, WholeTournamentsWithRandomResultsNeverRematch) {
    struct Case {
        int players;
        int rounds;
        bool randomTables;
    };
    for (const Case c :
         {Case{9, 4, false}, Case{64, 8, true}, Case{301, 15, false}, Case{41, 20, true}}) {
        SCOPED_TRACE(testing::Message() << c.players << " players");
        // Keeps the number of rounds at or below half the field. All four cases already fit: 9
        // players allow 4 rounds and 41 allow 20.
        const int rounds = std::min(c.rounds, c.players / 2);
        Tournament t = makeField(c.players, rounds);
        ScriptedHost host;
        host.seed(static_cast<std::uint64_t>(c.players));
        // Results have their own generator, so they do not use up numbers of the host that makes
        // the draw.
        RandomSource results(99);
        for (int round = 1; round <= rounds; ++round) {
            // The drop-out happens in the larger fields: 64 > 17 and 301 > 31 hold, while 9 > 9
            // and 41 > 41 do not. The active count must be lowered together with the status, or
            // the draw reports a programming error.
            if (round == 3 && c.players > 2 * rounds + 1) {
                t.player(2).status = round;  // drops out before round 3
                t.activeCount -= 1;
            }
            PairingResult result = drawNext(t, host, {.randomTables = c.randomTables});
            // A classic draw may fail through unlucky choices, so it is tried again with the next
            // random numbers, up to 20 times. Any other failure ends the test at once.
            for (int retry = 0; !result.ok() && retry < 20; ++retry) {
                ASSERT_EQ(result.failure, DrawFailure::NotPossible);
                result = drawNext(t, host, {.randomTables = c.randomTables});
            }
            ASSERT_TRUE(result.ok()) << "round " << round;
            EXPECT_EQ(result.method,
                      round == 1 ? DrawMethod::RandomDraw : DrawMethod::ClassicSwiss);
            expectSoundRound(t, round);
            // Has to come after the round is checked, because a freshly drawn table must not have
            // a result.
            test::playRandomResults(t, results);

            std::map<int, int> byes;
            for (int r = 1; r <= round; ++r) {
                for (int p = 1; p <= t.playerCount(); ++p) {
                    byes[p] += t.scheduleOf(r, p).opponent == kByeOpponent ? 1 : 0;
                }
            }
            bool someoneActiveWithout = false;
            int most = 0;
            for (int p = 1; p <= t.playerCount(); ++p) {
                someoneActiveWithout |= t.player(p).active() && byes[p] == 0;
                most = std::max(most, byes[p]);
            }
            // A second bye is allowed only once every active player has had one. With 41 players
            // and 20 rounds at most 20 byes are given, so somebody is always without and nobody
            // may have two.
            EXPECT_TRUE(most <= 1 || !someoneActiveWithout) << "round " << round;
        }
    }
}

TEST(SwissDraw, ASeedMakesTheDrawReproducible) {
    auto play = [](std::uint64_t seed) {
        Tournament t = makeField(33, 6);
        ScriptedHost host;
        host.seed(seed);
        // The results use a fixed seed in both runs, so a difference between them can come only
        // from the seed of the draw.
        RandomSource results(5);
        std::vector<std::vector<std::pair<int, int>>> rounds;
        for (int round = 1; round <= 6; ++round) {
            // Random tables are switched on in the even rounds, so the table assignment has to be
            // repeatable as well as the pairing.
            EXPECT_TRUE(drawNext(t, host, {.randomTables = round % 2 == 0}).ok());
            rounds.push_back(pairsOf(t, round));
            test::playRandomResults(t, results);
        }
        return rounds;
    };
    EXPECT_EQ(play(17), play(17));
    EXPECT_NE(play(17), play(18));
}

TEST(SwissDraw, LaterByeGoesToTheLowestScoredPlayersWithoutAnEarlierBye) {
    // Five players after round 1: 1 and 2 won, 3 and 4 lost, 5 had a bye worth no points and
    // stands last.
    Tournament t = makeField(5, 2);
    // Round 1 is written by hand in three places that must agree: the meetings, the points in the
    // schedule and the results at the tables.
    meet(t, 1, 1, 3);
    meet(t, 1, 2, 4);
    t.scheduleOf(1, 1).matchPointsAwarded = 3;
    t.scheduleOf(1, 2).matchPointsAwarded = 3;
    t.scheduleOf(1, 5) = {kByeOpponent, 0};
    t.table(1, 1) = {1, 1, 3, 2, 0, 0};
    t.table(1, 2) = {2, 2, 4, 2, 0, 0};
    t.currentRound = t.roundsCompleted = 1;
    std::set<int> byes;
    // One seed shows one choice, so many are tried to see both candidates chosen. Each run works
    // on a copy, because the draw writes its round into the tournament.
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        Tournament copy = t;
        ScriptedHost host;
        host.seed(seed);
        const PairingResult result = drawNext(copy, host);
        ASSERT_TRUE(result.ok());
        byes.insert(result.byePlayer);
        expectSoundRound(copy, 2);
    }
    // Players 3, 4 and 5 all have 0 points, but 5 has already had a bye. The choice is between 3
    // and 4, and both must turn up.
    EXPECT_EQ(byes, (std::set<int>{3, 4}));
}

TEST(SwissDraw, InactivePlayersAreNeverPairedNorGivenTheBye) {
    for (const int status : {1, kDeletedStatus}) {
        // The number also decides how much is played: the second pass draws and completes round 1
        // first, then loses a third player. Nine active players remain, so that pass checks the
        // bye as well.
        for (int round = 1; round <= 2; ++round) {
            Tournament t = makeField(12, 3);
            t.player(4).status = status;
            t.player(9).status = status;
            t.activeCount = 10;
            ScriptedHost host;
            RandomSource results(3);
            if (round == 2) {
                ASSERT_TRUE(drawNext(t, host).ok());
                test::playRandomResults(t, results);
                t.player(7).status = 2;
                t.activeCount = 9;
            }
            ASSERT_TRUE(drawNext(t, host).ok());
            expectSoundRound(t, round);
        }
    }
}

TEST(SwissDraw, OpponentWithNoPointsIsTheHighestRankedOneWithoutARandomChoice) {
    // Round 2 after a round in which everybody drew 0-0 and was given 0 points.
    Tournament t = makeField(12, 3);
    for (int p = 1; p <= 12; p += 2) {
        meet(t, 1, p, p + 1);
    }
    t.table(1, 1) = {1, 1, 2, kZeroZeroMarker, kZeroZeroMarker, 0};
    t.currentRound = t.roundsCompleted = 1;
    CountingHost host;
    // The six calls counted below also show that the opponent was picked without a random number;
    // such a choice would have raised the count.
    ASSERT_TRUE(drawNext(t, host).ok());
    // One random choice per pair: the first player from the single score group.
    EXPECT_EQ(host.calls, 6);
    std::set<int> taken;
    for (const auto& [one, two] : pairsOf(t, 2)) {
        // Entered before the search, so that the player is not offered to himself.
        taken.insert(one);
        int expected = 0;
        for (int p = 1; p <= 12 && expected == 0; ++p) {
            // Opponents in round 1 were 1-2, 3-4 and so on, so (p + 1) / 2 is the same for both: 3
            // and 4 both give 2. If player 1 is drawn first, 2 is skipped and the expected
            // opponent is 3.
            if (!taken.count(p) && (one + 1) / 2 != (p + 1) / 2) {
                expected = p;
            }
        }
        EXPECT_EQ(two, expected);
        taken.insert(two);
    }
}

// The top-down pass, table by table: the first player has the most points of those left, his
// opponent the most points of those left he has not met (the highest-ranked one when that is 0),
// and ties are drawn at random.
TEST(SwissDraw, TopDownPassPairsTheLeadingScoreGroupsFirst) {
    // Ties are drawn at random: now and then neither player is the highest-ranked candidate.
    int firstNotTopRanked = 0;
    int opponentNotTopRanked = 0;
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        Tournament t = makeField(24, 6);
        ScriptedHost host;
        host.seed(seed);
        RandomSource results(seed);
        for (int round = 1; round <= 6; ++round) {
            const PairingResult result = drawNext(t, host);
            if (!result.ok()) {
                // A failed draw leaves no open round to play, so this seed is given up and the
                // next one starts a new tournament.
                break;
            }
            // Round 1 has no points to order by, and an iterated round was partly reshuffled, so
            // neither follows the plain top-down order.
            if (round > 1 && !result.iterated) {
                // The order the draw worked on (the draw itself consumed it).
                Tournament ranked = t;
                // Works because the results of the new round are not entered yet: the points are
                // still those the draw started from.
                rankByPoints(ranked);
                std::vector<int> left;  // unpaired players in standings order
                std::map<int, double> points;
                for (int position = 1; position <= t.playerCount(); ++position) {
                    const StandingsRow& row = ranked.standings[position];
                    left.push_back(row.playerNo);
                    points[row.playerNo] = row.matchPoints;
                }
                // Stops at the previous round. Including the round just drawn would make every new
                // pair look like a rematch.
                const MetTable met(t, round - 1);
                const auto pairs = pairsOf(t, round);
                for (size_t k = 0; k < pairs.size(); ++k) {
                    const auto [one, two] = pairs[k];
                    // Starts below zero, so that a group with 0 points is still recognised as the
                    // best one left.
                    double best = -1;
                    int firstUnmet = 0;
                    double bestUnmet = -1;
                    for (const int p : left) {
                        best = std::max(best, points[p]);
                        if (p != one && !met.met(one, p)) {
                            firstUnmet = firstUnmet == 0 ? p : firstUnmet;
                            bestUnmet = std::max(bestUnmet, points[p]);
                        }
                    }
                    EXPECT_EQ(points[one], best) << "round " << round << " table " << k + 1;
                    firstNotTopRanked += one != left.front() ? 1 : 0;
                    opponentNotTopRanked += two != firstUnmet ? 1 : 0;
                    // Above zero points a tie may fall on any player of the group, so just the
                    // points are compared. At zero the choice is fixed, and the player himself is
                    // compared.
                    if (bestUnmet > 0) {
                        EXPECT_EQ(points[two], bestUnmet) << "round " << round;
                    } else {
                        EXPECT_EQ(two, firstUnmet) << "round " << round;
                    }
                    // Both players leave the list before the next table is checked, as the pass
                    // chooses from those still unpaired.
                    std::erase(left, one);
                    std::erase(left, two);
                }
            }
            test::playRandomResults(t, results);
        }
    }
    // Both counters must have moved. Without this, a draw that always took the highest-ranked
    // candidate would pass all the checks above.
    EXPECT_GT(firstNotTopRanked, 0);
    EXPECT_GT(opponentNotTopRanked, 0);
}

TEST(SwissDraw, LeadingScoreGroupEndsAtPositionN) {
    // Eleven players on equal points after round 1; player 11, who had the bye, stands at
    // position 11. With N = 10 he is outside every score group, so he is never player one.
    Tournament t = makeField(11, 3);
    for (int p = 1; p <= 10; p += 2) {
        meet(t, 1, p, p + 1);
    }
    for (int p = 1; p <= 11; ++p) {
        // Equal points for all eleven put everybody in one score group, so the cut at position 10
        // is the only thing that keeps player 11 apart.
        t.scheduleOf(1, p).matchPointsAwarded = 1;
    }
    t.scheduleOf(1, 11).opponent = kByeOpponent;
    t.table(1, 1) = {1, 1, 2, 1, 1, 0};
    t.currentRound = t.roundsCompleted = 1;
    int seenAsPlayerTwo = 0;
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        Tournament copy = t;
        ScriptedHost host;
        host.seed(seed);
        const PairingResult result = drawNext(copy, host);
        ASSERT_TRUE(result.ok());
        // Reshuffling does not follow the score groups, so it may place player 11 first; those
        // draws say nothing about the rule.
        if (result.iterated) {
            continue;
        }
        for (const auto& [one, two] : pairsOf(copy, 2)) {
            EXPECT_NE(one, 11) << "seed " << seed;
            seenAsPlayerTwo += two == 11 ? 1 : 0;
        }
    }
    // Player 11 has had his bye and must be paired, so he appears as player two in each draw
    // counted here. More than half of the 40 seeds must therefore have finished without a
    // reshuffle.
    EXPECT_GT(seenAsPlayerTwo, 20);
}

// Twenty players with distinct points in standings order; the last two have met.
Tournament lastPairDeadEnd() {
    Tournament t = makeField(20, 10);
    meet(t, 1, 19, 20);
    for (int p = 1; p <= 20; ++p) {
        // Gives 39 points to player 1 down to 20 to player 20. No two are equal, so the first pass
        // has no ties to draw.
        t.scheduleOf(1, p).matchPointsAwarded = 40 - p;
    }
    t.currentRound = t.roundsCompleted = 1;
    return t;
}

// The pass makes 1-2, 3-4 and so on up to 17-18 and is left with 19 and 20, who have met. The last
// two pairs are then opened and paired again, at iteration level 0.
TEST(SwissDraw, DeadEndAtTheLastPairReshufflesTheLastFourPositions) {
    Tournament t = lastPairDeadEnd();
    ScriptedHost host;
    const PairingResult result = drawNext(t, host);
    ASSERT_TRUE(result.ok());
    EXPECT_TRUE(result.iterated);
    EXPECT_EQ(result.iterationLevel, 0);
    const auto pairs = pairsOf(t, 2);
    for (int k = 0; k < 8; ++k) {
        EXPECT_EQ(pairs[k], std::make_pair(2 * k + 1, 2 * k + 2));  // above the window: untouched
    }
    // Compared as a set, because the new pairs are drawn at random. The check of the whole round
    // rules out 19-20.
    std::set<int> window{pairs[8].first, pairs[8].second, pairs[9].first, pairs[9].second};
    EXPECT_EQ(window, (std::set<int>{17, 18, 19, 20}));
    expectSoundRound(t, 2);
}

// Twenty players; the bottom ten have all met each other in nine rounds and the top ten have met
// nobody, so windows of ten and twelve players cannot be paired and the fourteenth player would
// exceed 0.6 x 20.
Tournament unpairableBottom(int players = 20, int rounds = 10) {
    Tournament t = makeField(players, rounds);
    // The number of the first bottom player: 11 in a field of 20, 12 in a field of 21.
    const int first = players - 9;
    for (int r = 1; r <= 9; ++r) {
        // The circle method: a round robin of the ten bottom players.
        std::vector<int> circle;
        for (int i = 0; i < 10; ++i) {
            // The first player stays in place while the other nine move one step each round. For
            // 20 players round 1 has 11-20, 12-19 and so on, and round 2 has 11-12, 13-20 and so
            // on; after nine rounds all ten have met.
            circle.push_back(first + (i == 0 ? 0 : (i - 1 + r - 1) % 9 + 1));
        }
        for (int i = 0; i < 5; ++i) {
            meet(t, r, circle[i], circle[9 - i]);
        }
        // The upper players collect 3 points a round, 27 in all, against 0 below, which keeps the
        // ten who have met each other at the bottom.
        for (int p = 1; p < first; ++p) {
            t.scheduleOf(r, p).matchPointsAwarded = 3;
        }
    }
    t.currentRound = t.roundsCompleted = 9;
    return t;
}

TEST(SwissDraw, FailuresLeaveTheRoundWithoutMatchProgramOrBye) {
    struct Case {
        const char* what;
        std::function<Tournament()> make;
        DrawFailure failure;
    };
    // The field of 21 is odd, so a bye is due as well, and it must not remain after the failure.
    // The last three cases break what a draw requires: a count of 10 for 9 active players, a fifth
    // wheel round after the only one, and an open round without results.
    const std::vector<Case> cases{
        {"too few",
         [] {
             Tournament t = makeField(7, 4);
             t.player(1).status = 1;
             t.activeCount = 6;
             return t;
         },
         DrawFailure::TooFewPlayers},
        {"not possible", [] { return unpairableBottom(21); }, DrawFailure::NotPossible},
        {"active count out of step",
         [] {
             Tournament t = makeField(9, 4);
             t.activeCount = 10;
             return t;
         },
         DrawFailure::ProgrammingError},
        {"tournament over",
         [] {
             Tournament t = makeField(9, 1);
             t.currentRound = t.roundsCompleted = 1;
             return t;
         },
         DrawFailure::ProgrammingError},
        {"round not complete",
         [] {
             Tournament t = makeField(9, 4);
             t.currentRound = 1;
             return t;
         },
         DrawFailure::ProgrammingError},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Tournament t = c.make();
        // Taken before the draw, since drawNext would move the current round on if it succeeded by
        // mistake.
        const int round = t.currentRound + 1;
        ScriptedHost host;
        const PairingResult result = drawNext(t, host);
        EXPECT_EQ(result.failure, c.failure);
        EXPECT_FALSE(t.table(round, 1).inUse());
        // Covers byes too: the marker for a bye is also stored as an opponent, so 0 shows that
        // neither a match nor a bye was left behind.
        for (int p = 1; p <= t.playerCount(); ++p) {
            EXPECT_EQ(t.scheduleOf(round, p).opponent, 0);
        }
    }
}

TEST(SwissDraw, UnpairableWindowsFailAtTheSameLevelWithAndWithoutTheShortcut) {
    // Both settings must end in the same failure. The shortcut may save work, but it must not
    // change the outcome.
    for (const bool shortcut : {true, false}) {
        Tournament t = unpairableBottom();
        CountingHost host;
        const PairingResult result =
            drawNext(t, host, {}, DrawTuning{.skipUnpairableWindows = shortcut});
        EXPECT_EQ(result.failure, DrawFailure::NotPossible);
        // Without the shortcut the 10 x 10 x 10 and 12 x 12 x 12 attempts draw numbers.
        if (shortcut) {
            EXPECT_LT(host.calls, 100);
        } else {
            // The bound is 2 x 2728 = 5456 random numbers, against fewer than 100 with the
            // shortcut, so the two paths cannot be mistaken for each other.
            EXPECT_GT(host.calls, 2 * (1000 + 1728));
        }
    }
}

TEST(SwissDraw, RandomTablesUseEveryTableOnce) {
    Tournament t = makeField(31, 5);
    ScriptedHost host;
    const PairingResult result = drawNext(t, host, {.randomTables = true});
    ASSERT_TRUE(result.ok());
    EXPECT_TRUE(result.randomTables);
    expectSoundRound(t, 1);
    // Of 31 players one has the bye and 30 fill 15 tables. The check above has already shown that
    // the numbers 1 to 15 are each used in their own place.
    EXPECT_EQ(pairsOf(t, 1).size(), 15u);
}

}  // namespace
}  // namespace swissdraw

/*
 * Gives each test a fresh in-memory tournament beside a temporary directory and drives it through
 * the program's own registration, pairing and scoring functions instead of filling the tables by
 * hand. The helpers share t and host, so their order matters: enrol players, then draw, then
 * playRound, which scores whatever round is current. A failed check inside a helper is recorded
 * against the running test.
 */
#pragma once
// A loaded tournament Y143 in a temporary data directory, with helpers to enrol, draw and play.

#include <gtest/gtest.h>

#include <string>

#include "core/tournament_files.h"
#include "model/tournament.h"
#include "pairing/draw_session.h"
#include "registration/player_register.h"
#include "scoring/scoring.h"
#include "standings/standings.h"
#include "support/scripted_host.h"

namespace swissdraw::test {

class RegisterFixture : public ::testing::Test {
  protected:
    void SetUp() override { load(false, false); }

    void load(bool sanctioned, bool rated) {
        // Starting from an empty Tournament lets a test call load again with other flags without
        // keeping players or rounds.
        t = Tournament{};
        t.tournamentCode = "Y143";
        t.partnerCode = "Y143";
        t.tournamentLoaded = true;
        t.setup.tournamentName = "Spring Open";
        t.setup.sanctioned = sanctioned ? 1 : 0;
        t.setup.ratingAdjusting = rated ? 1 : 0;
        t.setup.numberSystemName = sanctioned ? "DCI-Number" : " ";
        t.setup.maxRounds = 8;
        t.setup.rounds = 3;  // a draw needs twice as many players as rounds
        setFileNames(t);
        sizeRoundTablesForNoCompletedRound(t);
    }

    std::string file(const std::string& suffix) { return readFileBytes(dir / ("Y143" + suffix)); }
    bool exists(const std::string& suffix) {
        return std::filesystem::exists(dir / ("Y143" + suffix));
    }

    int enrol(const std::string& name, const std::string& number = "", bool autoSave = true) {
        const auto r = enrolPlayer(t, host, {name, number, "1600"}, autoSave);
        EXPECT_EQ(r.event, RegisterEvent::Enrolled) << name;
        return r.selectPlayer;
    }
    void enrolMany(int count) {
        for (int i = 1; i <= count; ++i) {
            enrol("Player " + std::to_string(i), "1000" + std::to_string(i));
        }
    }

    // A failed ASSERT_TRUE leaves only this function, so the calling test goes on without a drawn
    // round.
    void draw() {
        calculateStandings(t);
        ASSERT_TRUE(makeSwissDraw(t, host, {}).ok());
    }
    // 2-0 for the first player at every table in use of the current round.
    void playRound() {
        const int round = t.currentRound;
        // The division rounds down: with 7 players tables 1 to 3 are visited.
        for (int table = 1; table <= t.playerCount() / 2; ++table) {
            if (t.table(round, table).inUse()) {
                scoreMatch(t, round, table, 2, 0, 0);
            }
        }
        EXPECT_TRUE(updateRounds(t, host));
    }
    int byeOf(int round) const {
        for (int p = 1; p <= t.playerCount(); ++p) {
            if (t.scheduleOf(round, p).opponent == kByeOpponent) {
                return p;
            }
        }
        // Player numbers start at 1, so 0 means nobody has the bye.
        return 0;
    }

    TempDir dir;
    // Must stay declared after dir, whose path it needs when it is built.
    ScriptedHost host{dir.path()};
    Tournament t;
};

}  // namespace swissdraw::test

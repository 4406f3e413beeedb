#pragma once
// A finished sanctioned, rating-adjusting tournament of 20 players in point conversion for the
// office reports: P20 deleted before the first draw, P7 dropped out after round 1, an entered 0-0
// (round 1, table 2), a table drawn 1-1 with a drawn duel (round 2, table 3), JOE and TEMP
// numbers, a four-digit and an empty membership number, players with and without SysId, and a
// playoff of 8 whose match for third place was entered 9-9.

#include <string>
#include <vector>

#include "core/playoff_files.h"
#include "playoff/playoff_results.h"
#include "results/round_fixture.h"
#include "support/scripted_host.h"

namespace swissdraw::test {

struct OfficeDesk {
    TempDir dir;
    TempDir diskette;
    ScriptedHost host{dir.path()};
    Tournament t;

    OfficeDesk() : t(loadedTournament(20, Scoring::Conversion)) {
        host.disketteDir = diskette.path();
        t.tournamentCode = "K217";
        setFileNames(t);
        t.setup.tournamentName = "Office Cup";
        t.setup.sanctioned = true;
        t.setup.ratingAdjusting = true;
        t.setup.eventId = "EV2026";
        t.setup.numberSystemName = "DCI-Number";
        t.setup.rounds = 3;
        t.reportHeading = "Org  Office Cup 12/20/26 at ";
        const std::vector<std::pair<std::string, int>> numbers = {
            {"10000001", 501}, {"10000002", 0},   {"JOE001", 0},     {"TEMP01", 0},  {"1234", 0},
            {"", 0},           {"10000007", 507}, {"10000008", 508}, {"10000009", 0}};
        for (int p = 1; p <= 20; ++p) {
            PlayerRecord& player = t.player(p);
            if (p <= 9) {
                player.sanctionNumber = numbers[p - 1].first;
                player.sysId = numbers[p - 1].second;
            } else {
                player.sanctionNumber = "100000" + std::to_string(p);
                player.sysId = 600 + p;
            }
        }
        t.player(11).name = "Smith, \"Ace\"";
        t.player(20).status = kDeletedStatus;
        t.setup.deletedCount = 1;

        drawRound(t, 1,
                  {{1, 2}, {3, 4}, {5, 6}, {7, 8}, {9, 10}, {11, 12}, {13, 14}, {15, 16}, {17, 18}},
                  19);
        setResult(t, 1, 1, 1, 2, 0, 3);
        setResult(t, 1, 2, 0, 0, 0, 0);  // entered 0-0
        setResult(t, 1, 3, 2, 0, 3, 0);
        setResult(t, 1, 4, 2, 1, 3, 0);
        setResult(t, 1, 5, 0, 2, 0, 3);
        for (int table = 6; table <= 9; ++table) {
            setResult(t, 1, table, 2, 0, 3, 0);
        }
        t.player(7).status = 2;
        t.setup.droppedCount = 1;

        drawRound(
            t, 2,
            {{1, 3}, {2, 4}, {5, 6}, {8, 9}, {10, 11}, {12, 13}, {14, 15}, {16, 17}, {18, 19}});
        for (int table = 1; table <= 8; ++table) {
            setResult(t, 2, table, 2, 0, 3, 0);
        }
        setResult(t, 2, 3, 1, 1, 1, 1);  // drawn, one duel drawn
        t.table(2, 3).duelsDrawn = 1;
        setResult(t, 2, 9, 0, 2, 0, 3);

        drawRound(
            t, 3,
            {{1, 4}, {2, 3}, {5, 8}, {6, 9}, {10, 12}, {11, 13}, {14, 16}, {15, 17}, {18, 19}});
        for (int table = 1; table <= 9; ++table) {
            setResult(t, 3, table, 2, 0, 3, 0);
        }
        t.roundsCompleted = 3;
        t.activeCount = 18;
    }

    // The playoff of 8: P1, P4, P5 and P8 win round 1, P1 and P8 the semifinals, P8 the final
    // (1-2 against P1); P4 and P5 did not play for third place (9-9).
    void playPlayoff() {
        PlayoffBracket b = emptyBracket(8);
        const int seeded[] = {1, 2, 3, 4, 5, 6, 8, 9};
        for (int row = 1; row <= 8; ++row) {
            b.at(row, playerColumn(1)) = seeded[row - 1];
        }
        const int firstRound[] = {2, 0, 0, 2, 2, 1, 2, 0};
        for (int row = 1; row <= 8; ++row) {
            b.at(row, resultColumn(1)) = firstRound[row - 1];
        }
        advanceWinners(b);
        b.at(1, resultColumn(2)) = 2;
        b.at(3, resultColumn(2)) = 1;
        b.at(4, resultColumn(2)) = 2;
        advanceWinners(b);
        b.at(1, resultColumn(3)) = 1;
        b.at(2, resultColumn(3)) = 2;
        b.at(3, resultColumn(3)) = 9;
        b.at(4, resultColumn(3)) = 9;
        writePlayoffFile(t, host, b);
    }

    std::string diskFile(const std::string& name) const { return readFileBytes(diskette / name); }
};

}  // namespace swissdraw::test

/*
 * Checks how the player, pre-registration, match program and schedule files become tables in
 * memory, and how they are saved again. The round file and the setup are read first, because the
 * round counters decide whether a missing or short file is normal or fatal. Reading is all or
 * nothing: after a fatal message the tournament has no players and no tables, and the files are
 * unchanged. Most tests change a copy of one small fixture and then read it, with a scripted host
 * collecting the messages.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>

#include "core/tournament_files.h"
#include "model/atomic_file.h"
#include "support/scripted_host.h"

namespace swissdraw {
namespace {

namespace fs = std::filesystem;
using test::crlf;
using test::readFileBytes;
using test::ScriptedHost;
using test::TempDir;
using test::writeFileBytes;

// `count` lines of 0: the values of a table or a player beyond those of the player file.
std::string lostPlayerLines(int count) {
    // The caller works out the count: a further table takes 6 fields times 8 rounds, 48 lines, and
    // a further player 2 fields times 8 rounds, 16 lines.
    std::string lines;
    for (int i = 0; i < count; ++i) {
        lines += "0\r\n";
    }
    return lines;
}

// The Y143 fixture copied into a temporary data directory; round file and setup already read.
class TournamentTables : public ::testing::Test {
  protected:
    TournamentTables() : host(dir.path()) {
        // Works on copies, so tests can damage or delete files without touching the fixture.
        for (const auto& entry : fs::directory_iterator(fs::path(SWISSDRAW_TEST_DATA) / "y143")) {
            fs::copy_file(entry.path(), dir / entry.path().filename().string());
        }
        t.tournamentCode = "Y143";
        setFileNames(t);
    }

    // Does the two reads that must come before readTournamentTables. It is separate from the
    // constructor so that a test can change the files first. A failed ASSERT ends this helper, not
    // the test that called it.
    void readHeader() {
        ASSERT_TRUE(readRoundFile(t, host));
        ASSERT_TRUE(readSetupFile(t, host));
    }
    std::string file(const std::string& name) const { return readFileBytes(dir / name); }
    void put(const std::string& name, const std::string& bytes) {
        writeFileBytes(dir / name, bytes);
    }
    void remove(const std::string& name) { fs::remove(dir / name); }
    std::map<std::string, std::string> allFiles() const {
        std::map<std::string, std::string> files;
        for (const auto& entry : fs::directory_iterator(dir.path())) {
            files[entry.path().filename().string()] = readFileBytes(entry.path());
        }
        return files;
    }

    TempDir dir;
    ScriptedHost host;
    Tournament t;
};

TEST_F(TournamentTables, NoPlayerFileAndNoDrawStartsEmptyWithPreRegistrations) {
    // Both counters at 0 mean that nothing has been drawn, which is what makes the missing player
    // file acceptable.
    put("Y143rund.dat", crlf({"0", "0", "0", "\"Y143\"", "0"}));
    remove("Y143delt.dat");
    readHeader();
    readTournamentTables(t, host);
    EXPECT_TRUE(t.tournamentLoaded);
    EXPECT_TRUE(host.messages.empty());
    EXPECT_EQ(t.playerCount(), 0);
    EXPECT_EQ(t.activeCount, 0);
    EXPECT_EQ(t.preRegCount(), 2);
    // Until a round is complete the tables have room for the largest tournament, as players can
    // still be added.
    EXPECT_EQ(t.tableCapacity(), kMaxPlayers / 2 + 1);
    EXPECT_EQ(t.playerCapacity(), kMaxPlayers);
    // Eight rounds and the unused index 0.
    EXPECT_EQ(static_cast<int>(t.matchProgram.size()), 8 + 1);
    EXPECT_FALSE(t.table(1, 1).inUse());  // the match program file was not read
}

TEST_F(TournamentTables, NumberZeroTakesItsIndexAndGuestRatingsInRatingAdjusting) {
    put("Y143rund.dat", crlf({"0", "0", "0", "\"Y143\"", "0"}));
    std::string setup = file("Y143fast.dat");
    // The text found begins with a line end (2), the 8 (1) and another line end (2), so offset 5
    // is the 0 to be replaced.
    setup.replace(setup.find("\r\n8\r\n0\r\n") + 5, 1, "1");  // RatingAdjusting, after MaxRounds
    put("Y143fast.dat", setup);
    // The fields are number, name, rating, status, system id and sanction number. Two lines have
    // number 0 and must get 1 and 2 from their position. Ratings of 0 become the guest rating,
    // while the 1500 is kept.
    put("Y143delt.dat",
        crlf({"0,\"Anna\",0,0,7,", "0,\"Bo\",1500,3,0,\"JOE001\"", "3,\"Cy\",0,99,0,"}));
    put("Y143delt.pre", crlf({"\"Dan\",\"   0\",70000,", "\"Eve\",\"1710\",0,"}));
    readHeader();
    ASSERT_EQ(t.setup.ratingAdjusting, 1);
    readTournamentTables(t, host);
    ASSERT_EQ(t.playerCount(), 3);
    EXPECT_EQ(t.player(1).number, 1);
    EXPECT_EQ(t.player(2).number, 2);
    EXPECT_EQ(t.player(1).rating, kGuestRating);
    EXPECT_EQ(t.player(2).rating, 1500);
    EXPECT_EQ(t.player(2).sanctionNumber, "JOE001");
    EXPECT_EQ(t.player(3).rating, kGuestRating);
    // Only Anna has status 0; the 3 and the 99 do not count as active.
    EXPECT_EQ(t.activeCount, 1);
    ASSERT_EQ(t.preRegCount(), 2);
    EXPECT_EQ(t.preRegistrations[1].rating, kGuestRating);
    EXPECT_EQ(t.preRegistrations[1].sysId, 70000);  // 32 bits in the pre-registration file
    EXPECT_EQ(t.preRegistrations[2].rating, 1710);
}

// A missing file is fatal once play depends on it. The schedule may be absent while round 1 is in
// play but not after a round is complete, the match program may be absent before the first draw,
// and the pre-registrations may be absent even later.
TEST_F(TournamentTables, MissingFilesWithRoundsDrawnStopTheStart) {
    const struct {
        const char* rounds;  // CurrentRound, RoundsCompleted
        const char* missing;
        const char* message;  // empty: nothing reported, the tournament starts
    } cases[] = {
        {"2,1", "Y143delt.dat", "File of players not found"},
        {"2,1", "Y143kamp.dat", "Match file not found or wrong format"},
        {"2,1", "Y143skem.dat", "Match records not found or wrong file format"},
        {"1,0", "Y143skem.dat", ""},
        {"0,0", "Y143kamp.dat", ""},
        {"2,1", "Y143delt.pre", ""},
    };
    for (const auto& c : cases) {
        // Each case deletes from its own copy, so the shared directory stays complete for the next
        // one.
        TempDir d;
        for (const auto& entry : fs::directory_iterator(dir.path())) {
            fs::copy_file(entry.path(), d / entry.path().filename().string());
        }
        // The counters are single digits at positions 0 and 2: "2,1" gives current round 2 and 1
        // round completed.
        const std::string counters = c.rounds;
        writeFileBytes(d / "Y143rund.dat", crlf({counters.substr(0, 1), counters.substr(2, 1),
                                                 "\"32\"", "\"Y143\"", "0"}));
        fs::remove(d / c.missing);
        ScriptedHost h(d.path());
        Tournament x;
        x.tournamentCode = "Y143";
        setFileNames(x);
        ASSERT_TRUE(readRoundFile(x, h));
        ASSERT_TRUE(readSetupFile(x, h));
        readTournamentTables(x, h);
        SCOPED_TRACE(std::string(c.rounds) + " " + c.missing);
        // An empty message marks the cases that must start normally, with the nine players loaded.
        if (*c.message == 0) {
            EXPECT_TRUE(x.tournamentLoaded);
            EXPECT_TRUE(h.messages.empty());
            EXPECT_EQ(x.playerCount(), 9);
            continue;
        }
        EXPECT_FALSE(x.tournamentLoaded);
        ASSERT_EQ(h.messages.size(), 1u);
        EXPECT_EQ(h.messages[0].lines, std::vector<std::string>{c.message});
        EXPECT_EQ(h.messages[0].icon, Icon::Critical);
        EXPECT_EQ(h.messages[0].title, "Fatal error");
        EXPECT_EQ(x.playerCount(), 0);  // nothing taken over
    }
}

TEST_F(TournamentTables, DamagedFilesAreReportedAndChangeNothing) {
    std::string players;
    // 999 lines are one more than the 998 players allowed.
    for (int p = 1; p <= 999; ++p) {
        players += std::to_string(p) + ",\"P\",0,0,0,\r\n";
    }
    const std::string match = file("Y143kamp.dat");
    const std::string schedule = file("Y143skem.dat");
    std::string badTable = match;
    // The first value of the file is the number of table 1 in round 1, so changing one character
    // is enough.
    badTable.replace(0, 1, "7");  // TableNumber 7 of 4 tables (round 1, table 1)
    // The player cases cover a cut line, binary bytes, a zero byte, a name of a megabyte, status
    // and rating out of range, a first line numbered 2 and too many players. An extra value in
    // front of the match or schedule file moves the values after it by one place, so fields no
    // longer fit their meaning.
    const struct {
        const char* name;
        std::string bytes;
        const char* message;
    } cases[] = {
        {"Y143delt.dat", "1,\"Anna\",1600", "The file of players cannot be read"},
        {"Y143delt.dat", "\x01\x02garbage\xFF\r\n", "The file of players cannot be read"},
        {"Y143delt.dat", std::string("1,\"An\0na\",0,0,0,\r\n", 18),
         "The file of players cannot be read"},
        {"Y143delt.dat", "1,\"" + std::string(1 << 20, 'A') + "\",0,0,0,\r\n",
         "The file of players cannot be read"},
        {"Y143delt.dat", "1,\"A\",0,150,0,\r\n", "The file of players cannot be read"},
        {"Y143delt.dat", "1,\"A\",99999,0,0,\r\n", "The file of players cannot be read"},
        {"Y143delt.dat", "2,\"A\",0,0,0,\r\n", "The file of players cannot be read"},
        {"Y143delt.dat", players, "The file of players cannot be read"},
        {"Y143kamp.dat", match.substr(0, match.size() / 2), "Match file not found or wrong format"},
        {"Y143kamp.dat", "12\r\n" + match, "Match file not found or wrong format"},
        {"Y143kamp.dat", "-40000\r\n" + match, "Match file not found or wrong format"},
        {"Y143kamp.dat", std::string("\0\r\n", 3) + match, "Match file not found or wrong format"},
        {"Y143kamp.dat", badTable, "Match file not found or wrong format"},
        {"Y143skem.dat", "10\r\n" + schedule, "Match records not found or wrong file format"},
        {"Y143skem.dat", "x\r\n" + schedule, "Match records not found or wrong file format"},
        // Tables of players the player file has lost.
        {"Y143kamp.dat", match + lostPlayerLines(6 * 8), "Match file not found or wrong format"},
        {"Y143skem.dat", schedule + lostPlayerLines(2 * 8),
         "Match records not found or wrong file format"},
        {"Y143rund.dat", crlf({"5", "1", "\"32\"", "\"Y143\"", "0"}),
         "The round file does not fit the tournament setup"},
    };
    for (const auto& c : cases) {
        // Cut to 40 bytes because one case is longer than a megabyte.
        SCOPED_TRACE(std::string(c.name) + ": " + c.bytes.substr(0, 40));
        TempDir d;
        for (const auto& entry : fs::directory_iterator(dir.path())) {
            fs::copy_file(entry.path(), d / entry.path().filename().string());
        }
        writeFileBytes(d / c.name, c.bytes);
        // Taken after the damage is written, since the damaged bytes are what must survive the
        // failed read.
        std::map<std::string, std::string> before;
        for (const auto& entry : fs::directory_iterator(d.path())) {
            before[entry.path().filename().string()] = readFileBytes(entry.path());
        }
        ScriptedHost h(d.path());
        Tournament x;
        x.tournamentCode = "Y143";
        setFileNames(x);
        ASSERT_TRUE(readRoundFile(x, h));
        ASSERT_TRUE(readSetupFile(x, h));
        readTournamentTables(x, h);
        EXPECT_FALSE(x.tournamentLoaded);
        ASSERT_EQ(h.messages.size(), 1u);
        EXPECT_EQ(h.messages[0].lines.front(), c.message);
        EXPECT_EQ(h.messages[0].icon, Icon::Critical);
        EXPECT_EQ(h.messages[0].title, "Fatal error");
        // The detail line is optional, but where there is one it has to begin with the name of the
        // file concerned.
        if (h.messages[0].lines.size() > 1) {
            EXPECT_EQ(h.messages[0].lines[1].rfind(c.name, 0), 0u) << h.messages[0].lines[1];
        }
        EXPECT_EQ(x.playerCount(), 0);
        // The good files are not taken over either: one bad file leaves the whole tournament
        // empty.
        EXPECT_EQ(x.preRegCount(), 0);
        EXPECT_TRUE(x.matchProgram.empty());
        // A file created by the read would be compared with an empty string, so new content shows
        // up as well.
        for (const auto& entry : fs::directory_iterator(d.path())) {
            EXPECT_EQ(readFileBytes(entry.path()), before[entry.path().filename().string()]);
        }
    }
}

TEST_F(TournamentTables, BeforeTheFirstDrawAShortMatchFileLeavesTheTablesEmpty) {
    // Players enrolled after the setup wrote the round files: the files are too short for them.
    put("Y143rund.dat", crlf({"0", "0", "0", "\"Y143\"", "0"}));
    const std::string match = file("Y143kamp.dat");
    const std::string schedule = file("Y143skem.dat");
    // Half a file would be fatal once a round is complete. With nothing drawn there is nothing to
    // lose, so the tournament starts with empty tables.
    put("Y143kamp.dat", match.substr(0, match.size() / 2));
    put("Y143skem.dat", schedule.substr(0, schedule.size() / 2));
    readHeader();
    readTournamentTables(t, host);
    EXPECT_TRUE(t.tournamentLoaded);
    EXPECT_TRUE(host.messages.empty());
    EXPECT_EQ(t.playerCount(), 9);
    EXPECT_FALSE(t.table(1, 1).inUse());  // nothing half read
    EXPECT_EQ(t.scheduleOf(1, 1).opponent, 0);
}

TEST_F(TournamentTables, ByeInTheMatchProgramAndExtraValuesAreAccepted) {
    std::string match = file("Y143kamp.dat");
    // Table 4, field 3 (PlayerTwo), round 1 starts at line (3 * 6 + 2) * 8.
    size_t pos = 0;
    // The file lists table by table, field by field, with the eight rounds of a field on
    // successive lines. Skipping 20 fields of 8 lines means passing 160 line ends, which leaves
    // pos on the first character of the value wanted.
    for (int line = 0; line < (3 * 6 + 2) * 8; ++line) {
        pos = match.find("\r\n", pos) + 2;
    }
    match.replace(pos, 1, "999");
    // Two spare values at the end do no harm, whereas the 48 lines of a whole further table are
    // refused.
    put("Y143kamp.dat", match + "5\r\n6\r\n");
    readHeader();
    readTournamentTables(t, host);
    EXPECT_TRUE(t.tournamentLoaded);
    EXPECT_EQ(t.table(1, 4).playerTwo, kByeOpponent);
}

TEST_F(TournamentTables, ARoundInPlayStopsOnAScheduleForMorePlayersThanThePlayerFile) {
    // The player file lost its last line: the schedule still holds that player, and the next save
    // would write it without.
    put("Y143rund.dat", crlf({"1", "0", "\"32\"", "\"Y143\"", "0"}));
    // Sixteen more lines are the share of a tenth player, while the player file has nine. With
    // round 1 in play a missing schedule would be accepted, but one for too many players is not.
    const std::string schedule = file("Y143skem.dat") + lostPlayerLines(2 * 8);
    put("Y143skem.dat", schedule);
    readHeader();
    readTournamentTables(t, host);
    EXPECT_FALSE(t.tournamentLoaded);
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].lines.front(), "Match records not found or wrong file format");
    EXPECT_EQ(host.messages[0].title, "Fatal error");
    EXPECT_EQ(t.playerCount(), 0);
    // The record of the lost player must still be on disk after the refusal.
    EXPECT_EQ(file("Y143skem.dat"), schedule);
}

TEST_F(TournamentTables, SecondTournamentTakesOverItsPartnersPlayers) {
    const std::string partnerPlayers = file("Y143delt.dat");
    // Holds just the files this start needs; with no round drawn, the match program and the
    // schedule can be absent.
    TempDir d;
    writeFileBytes(d / "X200delt.dat", partnerPlayers);
    // An older list under its own name, which must give way to the partner's.
    writeFileBytes(d / "Y143delt.dat", crlf({"1,\"Old\",0,0,0,"}));
    writeFileBytes(d / "Y143delt.pre", file("Y143delt.pre"));
    writeFileBytes(d / "Y143fast.dat", file("Y143fast.dat"));
    writeFileBytes(d / "Y143rund.dat", crlf({"0", "0", "0", "\"X200\"", "2"}));
    ScriptedHost h(d.path());
    Tournament x;
    x.tournamentCode = "Y143";
    setFileNames(x);
    ASSERT_TRUE(readRoundFile(x, h));
    ASSERT_TRUE(readSetupFile(x, h));
    readTournamentTables(x, h);
    EXPECT_TRUE(x.tournamentLoaded);
    EXPECT_TRUE(h.messages.empty());
    ASSERT_EQ(x.playerCount(), 9);
    EXPECT_EQ(x.player(1).name, "Anna Berg");
    EXPECT_EQ(x.preRegCount(), 0);  // the second tournament keeps no pre-registrations
    // The partner's players are also stored at once under the tournament's own name, byte for
    // byte.
    EXPECT_EQ(readFileBytes(d / "Y143delt.dat"), partnerPlayers);
    // Reading from the partner must not leave its file name behind, or later saves would write
    // into the partner's list.
    EXPECT_EQ(x.files.players, "Y143delt.dat");

    // Without the partner's file it starts empty and reads its own pre-registrations.
    fs::remove(d / "X200delt.dat");
    Tournament y;
    y.tournamentCode = "Y143";
    setFileNames(y);
    ASSERT_TRUE(readRoundFile(y, h));
    ASSERT_TRUE(readSetupFile(y, h));
    readTournamentTables(y, h);
    EXPECT_TRUE(y.tournamentLoaded);
    // Its own player file holds nine players by now, so an empty list shows that this file is not
    // read in place of the partner's.
    EXPECT_EQ(y.playerCount(), 0);
    EXPECT_EQ(y.preRegCount(), 2);
}

TEST_F(TournamentTables, SevenPlayersGiveThreeTablesInTheMatchProgramFile) {
    readHeader();
    readTournamentTables(t, host);
    // Eight entries are seven players and the unused index 0. The seventh player has a bye and
    // takes no table.
    t.players.resize(8);
    ASSERT_TRUE(saveFile(t, host, TournamentFile::MatchProgram));
    ASSERT_TRUE(saveFile(t, host, TournamentFile::Schedule));
    auto lines = [](const std::string& s) { return std::count(s.begin(), s.end(), '\n'); };
    // 3 tables, 6 fields and 8 rounds make 144 lines; the schedule has 7 players, 2 fields and 8
    // rounds, 112 lines.
    EXPECT_EQ(lines(file("Y143kamp.dat")), 3 * 6 * 8);
    EXPECT_EQ(lines(file("Y143skem.dat")), 7 * 2 * 8);
}

TEST_F(TournamentTables, PreRegistrationReaderStopsAtAnUnreadableLine) {
    // The rating "abc" ends the reading at the third line. A and B are kept, and D is not reached
    // although its own line is good.
    put("Y143delt.pre", crlf({"\"A\",\"1600\",1,", "\"B\",\"  12\",2,\"X\"", "\"C\",\"abc\",3,",
                              "\"D\",\"1600\",4,"}));
    readHeader();
    readPreRegFile(t, host);
    ASSERT_EQ(t.preRegCount(), 2);
    EXPECT_EQ(t.preRegistrations[2].rating, 12);
    EXPECT_EQ(t.preRegistrations[2].sanctionNumber, "X");
    std::string many;
    // Of 1000 good lines the first 998 are kept, without a message.
    for (int i = 0; i < 1000; ++i) {
        many += "\"P\",\"1600\",1,\r\n";
    }
    put("Y143delt.pre", many);
    readPreRegFile(t, host);
    EXPECT_EQ(t.preRegCount(), kMaxPlayers);
    // A missing file also clears the 998 entries from the read before.
    remove("Y143delt.pre");
    readPreRegFile(t, host);
    EXPECT_EQ(t.preRegCount(), 0);
    EXPECT_TRUE(host.messages.empty());
}

TEST_F(TournamentTables, PreRegistrationWriterTrimsAndRightAlignsTheRating) {
    // The rating is padded to four places inside its quotes, so 0 is written with three blanks in
    // front. An empty sanction number leaves nothing after the last comma, not even quotes.
    t.preRegistrations.push_back({"  Anna Berg ", 0, 12345678, " JOE001 "});
    t.preRegistrations.push_back({"Bo", 1600, -1, ""});
    ASSERT_TRUE(saveFile(t, host, TournamentFile::PreRegistrations));
    EXPECT_EQ(file("Y143delt.pre"),
              crlf({"\"Anna Berg\",\"   0\",12345678,\"JOE001\"", "\"Bo\",\"1600\",-1,"}));
    // Leaves just index 0. An empty list still has to be written, as an empty file, so that the
    // old entries do not come back at the next read.
    t.preRegistrations.resize(1);
    ASSERT_TRUE(saveFile(t, host, TournamentFile::PreRegistrations));
    EXPECT_EQ(file("Y143delt.pre"), "");
}

TEST_F(TournamentTables, TotalsFileListsRankedActivePlayers) {
    readHeader();
    readTournamentTables(t, host);
    t.player(3).status = 2;  // dropped out
    // The player number is the third value of a row and the first on a line of the file. Row 2 is
    // left out because player 3 has dropped out, and row 3 because it has no player, so lines for
    // 9 and 2 remain.
    t.standings.assign(10, StandingsRow{});
    t.standings[1] = {6, 4.5, 9, 0.75, 4, 2.0 / 3};
    t.standings[2] = {3, 0, 3, 1, 2, 1};
    t.standings[3] = {3, 1.0 / 3, 0, 0, 0, 0};  // taken by a draw
    t.standings[4] = {0, 0, 2, 0, 0, 0};
    // With no round complete, saving the totals succeeds without creating a file.
    t.roundsCompleted = 0;
    ASSERT_TRUE(saveFile(t, host, TournamentFile::Totals));
    EXPECT_FALSE(fs::exists(dir / "Y143slut.dat"));
    t.roundsCompleted = 1;
    ASSERT_TRUE(saveFile(t, host, TournamentFile::Totals));
    // 2/3 is written with 15 significant digits, and whole numbers have no decimal point.
    EXPECT_EQ(file("Y143slut.dat"), crlf({"9,6,4.5,0.75,4,0.666666666666667", "2,0,0,0,0,0"}));
}

TEST_F(TournamentTables, FailedWriteIsReportedAndLeavesFileAndTables) {
    readHeader();
    readTournamentTables(t, host);
    t.setup.ratingAdjusting = true;
    const std::string oldPlayers = file("Y143delt.dat");
    // The disk is full: the temporary file cannot be written.
    const WriteObserver previous = setWriteObserver(
        [](WriteStep step, const fs::path&) { return step != WriteStep::Written; });
    EXPECT_FALSE(saveFile(t, host, TournamentFile::Players));
    // Put back before the checks, because an ASSERT that failed first would leave the observer in
    // place for later writes.
    setWriteObserver(previous);
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].lines.front(), "Could not write the file Y143delt.dat");
    EXPECT_EQ(host.messages[0].lines.size(), 2u);
    EXPECT_EQ(host.messages[0].icon, Icon::Critical);
    EXPECT_EQ(file("Y143delt.dat"), oldPlayers);
    EXPECT_EQ(t.player(2).rating, 0);  // the guest rating is taken over only once stored

    // A host on a directory that does not exist makes each save fail for real, without the
    // observer.
    ScriptedHost gone(dir / "missing");
    for (auto file :
         {TournamentFile::Setup, TournamentFile::PreRegistrations, TournamentFile::MatchProgram,
          TournamentFile::Schedule, TournamentFile::Rounds, TournamentFile::Totals}) {
        EXPECT_FALSE(saveFile(t, gone, file));
    }
    ASSERT_EQ(gone.messages.size(), 6u);
    // Messages follow the order of the list above: index 1 is the pre-registrations and index 5
    // the totals. The totals get that far because the fixture has one round complete.
    EXPECT_EQ(gone.messages[1].lines.front(), "Could not write the file Y143delt.pre");
    EXPECT_EQ(gone.messages[5].lines.front(), "Could not write the file Y143slut.dat");
    EXPECT_EQ(gone.messages[5].lines[1], "No such file or directory");
    EXPECT_FALSE(saveFile(t, gone, TournamentFile::Players));
    EXPECT_EQ(gone.messages.back().lines.front(), "Could not write the file Y143delt.dat");
}

TEST_F(TournamentTables, EnrolledPlayerLineEndsTheFile) {
    readHeader();
    readTournamentTables(t, host);
    t.setup.ratingAdjusting = true;
    const std::string before = file("Y143delt.dat");
    // Number 10 matches its index behind the nine players of the fixture.
    t.players.push_back({10, "New Player", 0, 0, 4711, ""});
    ASSERT_TRUE(saveFile(t, host, TournamentFile::Players));
    // The rating of 0 is written as the guest rating 1600, since rating adjusting was turned on
    // above.
    const std::string line = "10,\"New Player\",1600,0,4711,\r\n";
    const std::string after = file("Y143delt.dat");
    // The 3 extra bytes come from player 2, whose "0" grows to "1600".
    EXPECT_EQ(after.size(), before.size() + line.size() + 3);  // player 2 is stored with 1600
    EXPECT_EQ(after.substr(after.size() - line.size()), line);
    // After a successful save the guest rating is in memory too, so table and file agree.
    EXPECT_EQ(t.player(10).rating, kGuestRating);
}

}  // namespace
}  // namespace swissdraw

/*
 * Reads and writes the files of one tournament in a temporary directory, comparing the values in
 * memory and the bytes on disk. The tournament code gives the file names, and the round file is
 * read before the setup and the tables. The tests fix three habits of the readers: a file written
 * back keeps its exact form, values absent from older files leave the current ones standing, and a
 * damaged file changes nothing in the tournament.
 */
#include "core/tournament_files.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "support/scripted_host.h"

namespace swissdraw {
namespace {

namespace fs = std::filesystem;
using test::crlf;
using test::readFileBytes;
using test::ScriptedHost;
using test::TempDir;
using test::writeFileBytes;

// The files that the round trip compares. Each name is the tournament code with one of these
// endings.
const char* const kSuffixes[] = {"fast.dat", "delt.dat", "delt.pre",
                                 "kamp.dat", "skem.dat", "rund.dat"};

// A copy of the Y143 fixture (9 players, point system, round 1 complete, round 2 half played).
class TournamentFiles : public ::testing::Test {
  protected:
    TournamentFiles() : host(dir.path()) {
        test::copyFixture("y143", dir.path());
        t.tournamentCode = "Y143";
        setFileNames(t);
    }

    // Keeps the order the readers need and stops at the first failure. readTournamentTables
    // returns no result of its own here, so success is read from tournamentLoaded.
    bool load() {
        if (!readRoundFile(t, host) || !readSetupFile(t, host)) {
            return false;
        }
        readTournamentTables(t, host);
        return t.tournamentLoaded;
    }

    std::string file(const std::string& suffix) const {
        return readFileBytes(dir / ("Y143" + suffix));
    }
    void put(const std::string& suffix, const std::string& bytes) {
        writeFileBytes(dir / ("Y143" + suffix), bytes);
    }

    // Declared before host, because members are built in this order and host is given the path of
    // dir.
    TempDir dir;
    ScriptedHost host;
    Tournament t;
};

TEST_F(TournamentFiles, FixtureLoadsAndIsWrittenBackByteForByte) {
    // The original bytes are kept in memory, since the files themselves are deleted before saving.
    std::map<std::string, std::string> before;
    for (const char* suffix : kSuffixes) {
        before[suffix] = file(suffix);
    }
    ASSERT_TRUE(load());
    EXPECT_TRUE(host.messages.empty());
    EXPECT_EQ(t.currentRound, 2);
    EXPECT_EQ(t.roundsCompleted, 1);
    EXPECT_EQ(t.playerLimit, 32);
    EXPECT_TRUE(t.playerLimitQuoted);
    EXPECT_EQ(t.partnerCode, "Y143");
    EXPECT_EQ(t.setup.tournamentName, "Autumn Cup");
    EXPECT_EQ(t.setup.maxRounds, 8);
    EXPECT_TRUE(t.validationActive);
    ASSERT_EQ(t.playerCount(), 9);
    EXPECT_EQ(t.activeCount, 9);
    EXPECT_EQ(t.player(2).name, "J\xF6rg M\xFCller");
    EXPECT_EQ(t.player(2).rating, 0);  // not rating adjusting: 0 stays 0
    ASSERT_EQ(t.preRegCount(), 2);
    EXPECT_EQ(t.preRegistrations[1].sysId, 12345678);
    EXPECT_EQ(t.preRegistrations[2].rating, 0);
    EXPECT_EQ(t.preRegistrations[2].sanctionNumber, "JOE001");
    // A round complete: the tables are trimmed to the players.
    EXPECT_EQ(t.tableCapacity(), 5);
    EXPECT_EQ(t.playerCapacity(), 9);
    // A played 0-0 needs its own marker, because plain zeros would look like a match without a
    // result.
    EXPECT_EQ(t.table(1, 4).playerOneResult, kZeroZeroMarker);
    EXPECT_EQ(t.table(2, 2).playerTwo, 5);
    EXPECT_EQ(t.scheduleOf(1, 9).opponent, kByeOpponent);
    EXPECT_EQ(t.scheduleOf(2, 8).matchPointsAwarded, 6);
    EXPECT_TRUE(roundComplete(t, 1));
    EXPECT_FALSE(roundComplete(t, 2));

    // With the originals gone, a save that wrote nothing cannot pass the comparison.
    for (const char* suffix : kSuffixes) {
        fs::remove(dir / ("Y143" + std::string(suffix)));
    }
    EXPECT_TRUE(saveFile(t, host, TournamentFile::Setup));
    EXPECT_TRUE(saveFile(t, host, TournamentFile::Players));
    EXPECT_TRUE(saveFile(t, host, TournamentFile::PreRegistrations));
    EXPECT_TRUE(saveFile(t, host, TournamentFile::MatchProgram));
    EXPECT_TRUE(saveFile(t, host, TournamentFile::Schedule));
    EXPECT_TRUE(saveFile(t, host, TournamentFile::Rounds));
    for (const char* suffix : kSuffixes) {
        EXPECT_EQ(file(suffix), before[suffix]) << suffix;
    }
    // The temporary file used for writing must not stay behind after a successful save.
    EXPECT_FALSE(fs::exists(dir / "Y143kamp.dat.tmp"));
}

TEST_F(TournamentFiles, FileNamesAreTheCodeAndFixedSuffixesOnly) {
    // A small first letter is accepted and turned into a capital.
    t.tournamentCode = "y143";
    setFileNames(t);
    EXPECT_EQ(t.files.setup, "Y143fast.dat");
    EXPECT_EQ(t.files.totals, "Y143slut.dat");
    EXPECT_EQ(t.files.playoff, "Y143elim.dat");
    // Refused are a path, a code too short, a number beginning with 0, a missing letter and a code
    // too long. The names from the valid code before must be emptied, so that no later save
    // reaches the earlier tournament's files.
    for (const char* code : {"../x", "Y14", "Y099", "1143", "Y1434"}) {
        t.tournamentCode = code;
        setFileNames(t);
        EXPECT_TRUE(t.files.setup.empty()) << code;
    }
}

TEST_F(TournamentFiles, FilesAreFoundWithoutRegardToCase) {
    fs::rename(dir / "Y143rund.dat", dir / "y143RUND.DAT");
    ASSERT_TRUE(readRoundFile(t, host));
    EXPECT_EQ(t.currentRound, 2);
    // Saving has to reuse the file found under the other spelling; a second file beside it would
    // leave two round files for one code. The check needs a file system that tells upper and lower
    // case apart.
    ASSERT_TRUE(saveFile(t, host, TournamentFile::Rounds));
    EXPECT_TRUE(fs::exists(dir / "y143RUND.DAT"));
    EXPECT_FALSE(fs::exists(dir / "Y143rund.dat"));
}

TEST_F(TournamentFiles, OlderSixteenLineSetupKeepsTheDefaultsOfTheNewerValues) {
    Tournament previous;
    previous.setup.ukScoring = true;
    previous.setup.orderedPairingCount = 4;
    // The reader leaves values missing from the file as they are, so without this reset the UK
    // scoring and the 4 ordered pairings would carry over into the old tournament.
    resetState(previous);  // leaving a UK-scoring tournament
    t.setup = previous.setup;
    put("fast.dat", crlf({"\"Old Cup\"", "", "5", "2", "3", "3", "1", "0", "6", "20", "10", "1",
                          "0", "1", "1", ""}));
    ASSERT_TRUE(readSetupFile(t, host));
    EXPECT_EQ(t.setup.tournamentName, "Old Cup");
    EXPECT_EQ(t.setup.numberSystemName, "");
    EXPECT_EQ(t.setup.pointConversion, 0);  // 2 is read as 0
    // The 20 in the file is not used; the program's own maximum takes its place.
    EXPECT_EQ(t.setup.maxPlayers, kMaxPlayers);
    EXPECT_EQ(t.setup.maxRounds, 10);
    EXPECT_EQ(t.setup.ukScoring, 0);
    EXPECT_EQ(t.setup.orderedPairingCount, 0);
    EXPECT_EQ(t.setup.droppedCount, 0);
    EXPECT_TRUE(t.validationActive);
    EXPECT_FALSE(host.ended);
}

TEST_F(TournamentFiles, EachNewerSetupValueIsReadOnItsOwn) {
    // Unusual values set beforehand make a value that was kept distinguishable from one that was
    // read or reset.
    t.setup.matchDrawnPoints = 7;
    t.setup.deletedCount = 5;
    put("fast.dat",
        crlf({"\"Cup\"", "\" \"", "4", "1",    "3", "2", "0", "0", "6",        "998",   "8", "0",
              "0",       "1",     "1", "\"\"", "2", "x", "0", "1", "\"   3\"", "99999", "4"}));
    ASSERT_TRUE(readSetupFile(t, host));
    EXPECT_EQ(t.setup.matchWonPoints, 2);
    EXPECT_EQ(t.setup.matchDrawnPoints, 7);  // not a number: kept
    EXPECT_EQ(t.setup.ukScoring, 1);
    EXPECT_EQ(t.setup.orderedPairingCount, 3);
    EXPECT_EQ(t.setup.deletedCount, 5);  // out of range: kept
    EXPECT_EQ(t.setup.droppedCount, 4);
    EXPECT_FALSE(t.validationActive);
}

TEST_F(TournamentFiles, UnreadableSetupIsFatal) {
    const std::string good = file("fast.dat");
    // Where a string holds a zero byte its length is given explicitly, as it would otherwise end
    // at that byte.
    const std::vector<std::string> bad = {
        "",                                           // empty
        good.substr(0, 30),                           // truncated within the required values
        std::string("\"Cup\"\r\n\" \"\r\nfour\r\n"),  // not a number
        crlf({"\"Cup\"", "\" \"", "4", "0", "3", "3", "1", "0", "6", "998", "30", "0", "0", "1",
              "1", ""}),  // MaxRounds 30
        crlf({"\"Cup\"", "\" \"", "9", "0", "3", "3", "1", "0", "6", "998", "8", "0", "0", "1", "1",
              ""}),  // more rounds than MaxRounds
        crlf({"\"Cup\"", "\" \"", "4", "0", "3", "40000", "1", "0", "6", "998", "8", "0", "0", "1",
              "1", ""}),  // outside 16 bits
        std::string("\"Cu\0p\"\r\n", 8) + good,
    };
    for (const auto& bytes : bad) {
        // A new host and tournament for each case keep the message count, the beep and the end of
        // the program from adding up.
        ScriptedHost h(dir.path());
        Tournament fresh;
        fresh.tournamentCode = "Y143";
        setFileNames(fresh);
        put("fast.dat", bytes);
        EXPECT_FALSE(readSetupFile(fresh, h));
        ASSERT_EQ(h.messages.size(), 1u);
        EXPECT_EQ(h.messages[0].lines, (std::vector<std::string>{"Tournament setup not found",
                                                                 "The program must stop"}));
        EXPECT_EQ(h.messages[0].icon, Icon::Critical);
        EXPECT_EQ(h.messages[0].title, "Fatal error");
        EXPECT_EQ(h.beeps, 1);
        EXPECT_TRUE(h.ended);
        EXPECT_EQ(fresh.setup.tournamentName, " ");  // nothing taken over
        // A failed read must leave the damaged file as it was.
        EXPECT_EQ(file("fast.dat"), bytes);
    }
}

TEST_F(TournamentFiles, RoundFilePlayerLimitQuotedOrBare) {
    // Four blanks stand for no partner and are accepted. The bare 64 must be written back without
    // quotes.
    put("rund.dat", crlf({"0", "0", "64", "\"    \"", "0"}));
    ASSERT_TRUE(readRoundFile(t, host));
    EXPECT_EQ(t.playerLimit, 64);
    EXPECT_FALSE(t.playerLimitQuoted);
    EXPECT_TRUE(t.tournamentLoaded);
    ASSERT_TRUE(saveFile(t, host, TournamentFile::Rounds));
    EXPECT_EQ(file("rund.dat"), crlf({"0", "0", "64", "\"    \"", "0"}));
    // Blanks before a quoted number are skipped, and the partner's code is put into capitals.
    put("rund.dat", crlf({"1", "0", "\"   0\"", "\"k200\"", "2"}));
    ASSERT_TRUE(readRoundFile(t, host));
    EXPECT_EQ(t.playerLimit, 0);
    EXPECT_TRUE(t.playerLimitQuoted);
    EXPECT_EQ(t.partnerCode, "K200");
    EXPECT_EQ(t.activeTournament, 2);
}

TEST_F(TournamentFiles, DamagedRoundFileIsNotTakenOver) {
    // In order: an empty file, too few values, round 21, more rounds completed than drawn, a
    // negative limit, a path as partner, an active tournament of 7 and a quote left open.
    const std::vector<std::string> bad = {"",
                                          crlf({"2", "1"}),
                                          crlf({"21", "0", "0", "\"Y143\"", "0"}),
                                          crlf({"1", "2", "0", "\"Y143\"", "0"}),
                                          crlf({"1", "0", "-5", "\"Y143\"", "0"}),
                                          crlf({"1", "0", "0", "\"../x\"", "0"}),
                                          crlf({"1", "0", "0", "\"Y143\"", "7"}),
                                          crlf({"1", "0", "0", "\"Y143", "0"})};
    for (const auto& bytes : bad) {
        // Copied from a tournament that has read nothing, so the checks below compare with its
        // starting values.
        Tournament fresh = t;
        put("rund.dat", bytes);
        EXPECT_FALSE(readRoundFile(fresh, host)) << bytes;
        EXPECT_FALSE(fresh.tournamentLoaded);
        EXPECT_EQ(fresh.currentRound, 0);
        EXPECT_EQ(fresh.partnerCode, "    ");
    }
    EXPECT_TRUE(host.messages.empty());  // the selection reports it
}

}  // namespace
}  // namespace swissdraw

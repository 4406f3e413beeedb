/*
 * Drives tournament creation from the name question to the files on disk, with a scripted host
 * supplying the answers and a temporary directory receiving the output. A creation goes through
 * createTournament, confirmCreationOptions and acceptCreation in that order, and the tests expect
 * files only after the last step. Answers wait in the host's queue, so each test must queue them
 * in the order the questions come: name, rounds, event number if sanctioned, player limit, then
 * the number system name on acceptance. Results are checked through the Creation object, the
 * recorded prompts and messages, and the files read back.
 */
#include "core/creation.h"

#include <gtest/gtest.h>

#include "core/tournament_files.h"
#include "support/scripted_host.h"

namespace swissdraw::test {
namespace {

// GoogleTest builds a new fixture for each test, so the directory, answer queue and state never
// carry over between tests. Several creations inside one test do share them.
class Creating : public ::testing::Test {
  protected:
    // Runs a whole creation with the answers queued: name, then the OK questions, then Accept.
    std::optional<Creation> create(const std::string& name, const CreationOptions& options,
                                   std::vector<std::optional<std::string>> okAnswers,
                                   std::vector<std::optional<std::string>> acceptAnswers = {}) {
        host.type(name);
        auto c = createTournament(host);
        // An empty result means the name question was cancelled; the remaining answers are then
        // not queued.
        if (!c) {
            return c;
        }
        for (auto& a : okAnswers) {
            host.type(a);
        }
        // A refused confirmation still returns the Creation, so a caller that cares has to look at
        // its stage as well as test the optional.
        if (!confirmCreationOptions(*c, options, host)) {
            return c;
        }
        for (auto& a : acceptAnswers) {
            host.type(a);
        }
        // EXPECT rather than ASSERT, because ASSERT macros need a function that returns void.
        EXPECT_TRUE(acceptCreation(*c, state, host));
        return c;
    }
    std::string file(const std::string& name) { return readFileBytes(dir / name); }
    // Reads a tournament back from disk knowing only its code, so the checks see what was written
    // and not what is still in memory. setFileNames has to run after the code is set and before
    // the two reads.
    Tournament loaded(const std::string& code) {
        Tournament t;
        t.tournamentCode = code;
        setFileNames(t);
        EXPECT_TRUE(readRoundFile(t, host));
        EXPECT_TRUE(readSetupFile(t, host));
        return t;
    }
    size_t fileCount() {
        return static_cast<size_t>(std::distance(std::filesystem::directory_iterator(dir.path()),
                                                 std::filesystem::directory_iterator()));
    }

    // Must stay declared before host, which is constructed from its path; members are initialized
    // in declaration order.
    TempDir dir;
    ScriptedHost host{dir.path()};
    Tournament state;
};

TEST_F(Creating, SingleTournamentWithItsSummaryAndFiles) {
    host.seed(7);
    // Two answers are enough for an unsanctioned tournament: 12.7 rounds is cut to 12, and 0 is
    // the player limit, written as "0" in the round file.
    const auto c = create("Spring Open", {}, {"12.7", "0"});
    ASSERT_TRUE(c && c->stage == CreationStage::Finished);
    const std::string code = c->tournamentCode;
    ASSERT_EQ(code.size(), 4u);
    EXPECT_TRUE(isTournamentCode(code));
    // A single tournament is its own partner, which is why its own code stands on the fourth line
    // of the round file below.
    EXPECT_EQ(c->partnerCode, code);
    EXPECT_EQ(host.prompts[1],
              "Maximum number of rounds needed\nThe number influences the speed of the program\n"
              "THIS NUMBER CAN NOT BE INCREASED LATER");

    EXPECT_EQ(file(code + "rund.dat"), crlf({"0", "0", "\"0\"", "\"" + code + "\"", "0"}));
    EXPECT_EQ(file(code + "fast.dat"), crlf({"\"Spring Open\"",
                                             "",
                                             "8",
                                             "0",
                                             "3",
                                             "3",
                                             "1",
                                             "0",
                                             "6",
                                             "998",
                                             "12",
                                             "0",
                                             "0",
                                             "1",
                                             "1",
                                             "",
                                             "0",
                                             "0",
                                             "0",
                                             "0",
                                             "0",
                                             "0",
                                             "0"}));
    EXPECT_EQ(fileCount(), 2u);
    const Message& done = host.messages.back();
    EXPECT_EQ(done.title, "Tournament creation complete");
    EXPECT_EQ(done.lines, creationCompleteLines(*c));
    EXPECT_EQ(done.lines[1], "Tournament Code " + code + " (Please write it down)");
    EXPECT_EQ(done.lines[4],
              "You are then ready to pre-register or enroll players from the Edit menu. ");
    EXPECT_EQ(state.tournamentCode, code);
    // Acceptance hands the new code to the state but does not mark the tournament as loaded.
    EXPECT_FALSE(state.tournamentLoaded);
}

TEST_F(Creating, SummaryLines) {
    host.type("Spring Open");
    auto c = createTournament(host);
    ASSERT_TRUE(c);
    for (const char* a : {"10", "EV-77", "64"}) {
        host.type(std::string(a));
    }
    // The options are, in order: sanctioned, rating adjusting, double, point conversion, UK
    // scoring. Point conversion is passed as false here, yet the summary must say Yes.
    ASSERT_TRUE(confirmCreationOptions(*c, {true, true, true, false, true}, host));
    EXPECT_EQ(c->summary, (std::vector<std::string>{
                              " Tournament Code            " + c->tournamentCode,
                              " Tournament Code 2          " + c->partnerCode,
                              " Tournament Name: Spring Open",
                              "",
                              " Maximum number of rounds   10",
                              " Maximum number of players  64",
                              " Rating adjusting tourney   Yes",
                              " Sanctioned Tournament      Yes",
                              " Sanct. Event Number EV-77",
                              " Point Conversion           Yes",
                              " UK Scoring System          Yes",
                          }));
    EXPECT_TRUE(c->options.pointConversion) << "UK scoring ticks point conversion";
    EXPECT_EQ(fileCount(), 0u) << "nothing is written before Accept";
}

TEST_F(Creating, AnswersAreAskedAgainOrCancel) {
    // Name: 2 characters asked again, 25 cut to 20, blanks only asked again.
    host.type("ab");
    host.type("   ");
    host.type("A name of twenty-five chr");
    auto c = createTournament(host);
    ASSERT_TRUE(c);
    EXPECT_EQ(c->setup.tournamentName, "A name of twenty-fiv");

    // An empty answer and a missing one both cancel at the name question, whereas three blanks
    // only repeat it.
    host.type(std::string(""));
    EXPECT_FALSE(createTournament(host));
    host.type(std::nullopt);
    EXPECT_FALSE(createTournament(host));

    struct Case {
        std::string answer;
        int maxRounds;
    };
    // The rounds answer loses its fraction and is held within 8 to 20: 5 and -4 become 8, 12.7
    // becomes 12, 30 and 1e9 become 20.
    for (const Case& k :
         {Case{"5", 8}, Case{"12.7", 12}, Case{"30", 20}, Case{"-4", 8}, Case{"1e9", 20}}) {
        host.type("Rounds Test");
        c = createTournament(host);
        host.type("x");  // not numeric: asked again
        host.type(k.answer);
        host.type("abc");  // player limit: asked until a number 0..998
        host.type("999");
        host.type("-1");
        // Unlike at the name question, a missing answer does not cancel here. The 12.5 after it is
        // refused rather than cut to 12, so 40 is the first answer to count.
        host.type(std::nullopt);
        host.type("12.5");
        host.type("40");
        ASSERT_TRUE(confirmCreationOptions(*c, {}, host));
        EXPECT_EQ(c->setup.maxRounds, k.maxRounds) << k.answer;
        EXPECT_EQ(c->playerLimit, 40);
    }
    // An answer left in the queue would be taken by the next question and shift all later ones, so
    // this confirms that each question consumed exactly what was meant for it.
    EXPECT_TRUE(host.allAnswered());

    // Rounds or event answer empty: cancelled, nothing written.
    for (bool sanctioned : {false, true}) {
        host.type("Cancel Test");
        c = createTournament(host);
        if (sanctioned) {
            host.type("8");
        }
        // The first pass leaves the rounds question empty; the second answers 8 rounds and leaves
        // the event number empty.
        host.type(std::string(""));
        EXPECT_FALSE(confirmCreationOptions(*c, {sanctioned, false, false, false, false}, host));
        EXPECT_EQ(c->stage, CreationStage::Cancelled);
        EXPECT_TRUE(c->setup.tournamentName.empty() || c->setup.tournamentName == " ");
    }
    EXPECT_EQ(fileCount(), 0u);
}

TEST_F(Creating, NothingOfACancelledCreationCarriesOver) {
    host.type("First Try");
    auto c = createTournament(host);
    host.type("8");
    host.type("EV-1");
    host.type("998");
    ASSERT_TRUE(confirmCreationOptions(*c, {true, true, false, true, false}, host));
    // Cancels after the options were confirmed, the last point before anything is written.
    cancelCreation(*c);
    EXPECT_EQ(fileCount(), 0u);

    // Uses default options, so any flag or event number surviving from the first try would show up
    // in the files read back.
    c = create("Second Try", {}, {"8", "998"});
    const Tournament t = loaded(c->tournamentCode);
    EXPECT_EQ(t.setup.sanctioned, 0);
    EXPECT_EQ(t.setup.ratingAdjusting, 0);
    EXPECT_EQ(t.setup.pointConversion, 0);
    EXPECT_EQ(t.setup.eventId, "");
}

TEST_F(Creating, ScoringSystemsAndTheNumberSystem) {
    auto c = create("Conversion", {false, false, false, true, false}, {"8", "998"});
    Tournament t = loaded(c->tournamentCode);
    EXPECT_EQ(t.setup.pointConversion, 1);
    EXPECT_EQ(t.setup.duelWonPoints, 2);
    EXPECT_EQ(t.setup.matchWonPoints, 2);
    EXPECT_EQ(t.setup.matchDrawnPoints, 1);

    c = create("UK Event", {false, false, false, false, true}, {"8", "998"});
    t = loaded(c->tournamentCode);
    EXPECT_EQ(t.setup.ukScoring, 1);
    EXPECT_EQ(t.setup.pointConversion, 1);
    // UK scoring switches point conversion on but not its 2, 2 and 1 points; one sum covers all
    // four values.
    EXPECT_EQ(t.setup.duelWonPoints + t.setup.duelDrawnPoints + t.setup.matchWonPoints +
                  t.setup.matchDrawnPoints,
              0);

    // Too long is refused with a beep; empty gives the default.
    c = create("Sanctioned", {true, false, false, false, false}, {"8", "  EV 9  ", "998"},
               {"ABCDEFGHIJK", std::string("")});
    EXPECT_TRUE(host.shown("Too long (max 10 characters)"));
    t = loaded(c->tournamentCode);
    EXPECT_EQ(t.setup.sanctioned, 1);
    EXPECT_EQ(t.setup.eventId, "EV 9");
    EXPECT_EQ(t.setup.numberSystemName, "DCI-Number");

    c = create("Named System", {true, false, false, false, false}, {"8", "E", "998"}, {"  NatNo"});
    EXPECT_EQ(loaded(c->tournamentCode).setup.numberSystemName, "NatNo");
    EXPECT_TRUE(host.allAnswered());
}

TEST_F(Creating, DoubleTournamentWritesFourFiles) {
    const auto c = create("Double Cup", {false, false, true, false, false}, {"9", "100"});
    const std::string first = c->tournamentCode, second = c->partnerCode;
    ASSERT_NE(first, second);
    EXPECT_EQ(fileCount(), 4u);
    // Each round file names the other tournament's code, and the last line tells them apart: 0 in
    // the first, 2 in the second. The setup files are identical.
    EXPECT_EQ(file(first + "rund.dat"), crlf({"0", "0", "\"100\"", "\"" + second + "\"", "0"}));
    EXPECT_EQ(file(second + "rund.dat"), crlf({"0", "0", "\"100\"", "\"" + first + "\"", "2"}));
    EXPECT_EQ(file(first + "fast.dat"), file(second + "fast.dat"));
    EXPECT_NE(host.prompts[1].find("Maximum number of rounds needed in each tournament"),
              std::string::npos);
    EXPECT_EQ(host.messages.back().lines[1],
              "Tournament Codes " + first + " / " + second + " (Please write it down)");
    EXPECT_EQ(state.tournamentCode, first);
}

TEST_F(Creating, CodesAreReproducibleAndNeverReuseARoundFile) {
    host.seed(99);
    const std::string a = drawTournamentCode(host);
    host.seed(99);
    EXPECT_EQ(drawTournamentCode(host), a);

    // Its round file exists (in other case): the next code is drawn. A setup file alone does not
    // count.
    writeFileBytes(dir / (a.substr(0, 1) + a.substr(1) + "RUND.DAT"), "0\r\n");
    // Reseeding makes the same code come up first again, so a different result shows that it was
    // skipped.
    host.seed(99);
    EXPECT_NE(drawTournamentCode(host), a);
    // The round file has to go first, otherwise it would still block the code and hide that the
    // setup file has no effect.
    std::filesystem::remove(dir / (a + "RUND.DAT"));
    writeFileBytes(dir / (a + "fast.dat"), "x\r\n");
    host.seed(99);
    EXPECT_EQ(drawTournamentCode(host), a);
    host.seed(99);
    // The code to avoid is passed in because both codes are drawn before any file exists, so the
    // round file check alone could not keep them apart.
    EXPECT_NE(drawTournamentCode(host, a), a) << "the double tournament's second code differs";
}

}  // namespace
}  // namespace swissdraw::test

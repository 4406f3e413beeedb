// A script of command lines that creates single and double tournaments of every kind, registers,
// imports, changes, deletes and re-enters players and changes the setup, checking the files on disk
// after the steps.

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <sstream>
#include <tuple>

#include "cli/cli_run.h"
#include "support/scripted_host.h"

namespace swissdraw {
namespace {

using test::CliRun;
using test::contains;
using test::runCli;

using test::crlf;

// Drives the command-line program step by step and reads back what each step left on disk. A test
// passes a command to ok() or refused(), which run it through run(), check the exit status and
// return the printed text, while create() takes the tournament code from that text so that file()
// and line() can find the files. The commands of one test share nothing but the temporary
// directory, so each step builds on the files of the steps before it and their order matters.
// Status 1 stands for a refused command and status 2 for a command line that is wrong in itself.
class RegistrationScript : public ::testing::Test {
  protected:
    CliRun run(std::vector<std::string> args) {
        // The common options go in front of the command name. The fixed clock keeps printed times
        // the same from run to run.
        args.insert(args.begin(), {"--data", dir.path().string(), "--diskette", disk.string(),
                                   "--now", "2026-12-20 10:15:30"});
        return runCli(args);
    }
    // Runs a command that must do its work.
    std::string ok(std::vector<std::string> args) {
        // run() works on its own copy, so args.back() below is still the caller's last argument
        // and helps to tell which command failed. The list must not be empty.
        const CliRun r = run(args);
        EXPECT_EQ(r.status, 0) << args.back() << "\n" << r.out << r.err;
        return r.out;
    }
    // Runs a command that must be refused; returns its messages and errors.
    std::string refused(std::vector<std::string> args) {
        // Exactly 1 is required, so a mistyped command line, which ends with 2, does not pass for
        // a refusal. Both streams are returned because refusals appear on either of them.
        const CliRun r = run(args);
        EXPECT_EQ(r.status, 1) << args.back() << "\n" << r.out << r.err;
        return r.out + r.err;
    }
    // The code(s) of the completion message.
    std::vector<std::string> create(std::vector<std::string> args) {
        // Each creation in a test gets the next seed, 1, 2, 3 and so on, so its code is the same
        // in every run.
        args.insert(args.begin(), {"--seed", std::to_string(++seed), "create"});
        const std::string out = ok(args);
        // The match refers to characters inside out, so out has to be a named string that lives as
        // long as m.
        std::smatch m;
        if (std::regex_search(out, m,
                              std::regex("Tournament Codes ([A-Z][0-9]{3}) / ([A-Z][0-9]{3})"))) {
            return {m[1], m[2]};
        }
        // "Code " with a space cannot match the plural wording tried above. If this search fails
        // too, m[1] is an empty string, so callers that take element 0 get an empty code and not a
        // read past the end.
        EXPECT_TRUE(std::regex_search(out, m, std::regex("Tournament Code ([A-Z][0-9]{3}) \\(")))
            << out;
        return {m[1]};
    }
    std::string file(const std::string& name) { return test::readFileBytes(dir / name); }
    // Counts by extension, so pre-registration files and the diskette directory are left out. A
    // newly created tournament has two such files, setup and rounds.
    int tournamentFiles() {
        int count = 0;
        for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
            count += entry.path().extension() == ".dat";
        }
        return count;
    }
    // Line n (1-based) of a file.
    std::string line(const std::string& name, int n) {
        std::istringstream in(file(name));
        std::string l;
        // The loop body is empty because the condition does the reading. In a file that ends with
        // a line break, a line past the end comes out empty, since the failed read clears l.
        for (int i = 0; i < n && std::getline(in, l); ++i) {
        }
        // getline removes only the line feed, so the carriage return is cut off here. The test for
        // an empty string comes first because back() needs at least one character.
        return l.empty() || l.back() != '\r' ? l : l.substr(0, l.size() - 1);
    }
    // Every table of the current round gets 2-0 in duels (6-0 in a point system).
    void playRound(const std::string& code, int tables, bool points) {
        for (int table = 1; table <= tables; ++table) {
            // Results are entered from table 1 upwards, and the last one completes the round,
            // which later steps depend on.
            ok({"result", code, std::to_string(table), points ? "6" : "2", "0"});
        }
    }

    test::TempDir dir;
    // Built from dir, so it must stay declared after it: members are initialised in the order of
    // declaration.
    std::filesystem::path disk = dir / "a";
    int seed = 0;
};

// One long story with fixed player numbers: 1 and 2 come from the pre-registration list, 3 to 7
// from the loop and 8 is the late player. Inserting a step that enrols somebody shifts all the
// later rows.
TEST_F(RegistrationScript, SanctionedRatingAdjustingTournamentFromCreationToDropOut) {
    const std::string code = create({"Spring Open", "--sanctioned", "EV-2026", "--rating-adjusting",
                                     "--player-limit", "10"})[0];
    const std::string s = code + "fast.dat", p = code + "delt.dat", pre = code + "delt.pre";
    // The first two lines count the rounds drawn and the rounds completed, and the third is the
    // player limit. The fourth is the tournament's own code here, where a double tournament has
    // its partner's.
    EXPECT_EQ(file(code + "rund.dat"), crlf({"0", "0", "\"10\"", "\"" + code + "\"", "0"}));
    EXPECT_EQ(line(s, 2), "\"DCI-Number\"");
    EXPECT_EQ(line(s, 16), "\"EV-2026\"");
    ok({"setup", code, "--rounds", "3"});
    EXPECT_EQ(line(s, 3), "3");

    // Pre-registration, its duplicate, and an import that replaces the list.
    ok({"preregister", code, "Zed Old", "--number", "1"});
    // The typed number 1 is stored as JOE001, and the rating is filled in as 1600.
    EXPECT_EQ(file(pre), crlf({"\"Zed Old\",\"1600\",0,\"JOE001\""}));
    // The name is new, so it is the assigned number JOE001 that makes this a duplicate.
    EXPECT_NE(refused({"preregister", code, "Other", "--number", "JOE001"})
                  .find("is already pre-registered for"),
              std::string::npos);
    std::filesystem::create_directories(disk);
    // The first line of the file must be the code of the tournament that imports it.
    test::writeFileBytes(disk / "ZRBPLAY.DAT", "X999\r\nAnn Lee,111111\r\n");
    EXPECT_NE(refused({"import-players", code, "--with-numbers"}).find("Wrong tournament code"),
              std::string::npos);
    // "Bo Ek" has no comma at all, which rejects the whole file, Ann Lee's good record included.
    // An empty number after a comma, as in the next file, only bypasses that record.
    test::writeFileBytes(disk / "ZRBPLAY.DAT", code + "\r\nAnn Lee,111111\r\nBo Ek\r\n");
    EXPECT_NE(refused({"import-players", code, "--with-numbers"}).find("There is someting wrong"),
              std::string::npos);
    EXPECT_EQ(file(pre), crlf({"\"Zed Old\",\"1600\",0,\"JOE001\""})) << "nothing lost";
    test::writeFileBytes(
        disk / "ZRBPLAY.DAT",
        code + "\r\nAnn Lee,111111\r\nBo Ek,1234567\r\nCarl Berg,2\r\nDan Holm,\r\n");
    // Of four records, 111111 and 2 are accepted, while the seven-digit number and the empty one
    // are bypassed.
    EXPECT_NE(ok({"import-players", code, "--with-numbers"})
                  .find("2 Players successfully pre-registered\n2 records bypassed\nPlease check "
                        "list of players"),
              std::string::npos);
    // Zed Old is gone because a successful import replaces the list. Rating and number are kept as
    // imported, 0 and 2, until the player is enrolled.
    EXPECT_EQ(file(pre),
              crlf({"\"Ann Lee\",\"   0\",0,\"111111\"", "\"Carl Berg\",\"   0\",0,\"2\""}));

    // The name is looked up without regard to case, and the player file gets the spelling of the
    // list.
    ok({"enrol-pre", code, "ann lee"});
    ok({"enrol-pre", code, "Carl Berg"});
    EXPECT_EQ(file(pre), "");
    // Enrolment settles what the import left open: rating 0 becomes 1600 and number 2 becomes
    // TEMP01.
    EXPECT_EQ(file(p),
              crlf({"1,\"Ann Lee\",1600,0,0,\"111111\"", "2,\"Carl Berg\",1600,0,0,\"TEMP01\""}));
    for (int i = 3; i <= 7; ++i) {
        ok({"enrol", code, "Player " + std::to_string(i), "--number", "90000" + std::to_string(i)});
    }
    EXPECT_NE(refused({"enrol", code, "Player 8", "--number", "111111"})
                  .find("is already registered for"),
              std::string::npos);
    EXPECT_NE(refused({"enrol", code, "Player 8"}).find("needs a DCI-Number"), std::string::npos);
    EXPECT_NE(
        refused({"enrol", code, "Player 8", "--number", "2", "--rating", "high"}).find("rating"),
        std::string::npos);
    const std::string players = ok({"players", code});
    // The refused enrolments above added nobody: 7 players of 10 leave 3 places.
    EXPECT_NE(players.find("Enrolled players\t7\nMax\t10\nLeft\t3\n"), std::string::npos)
        << players;
    EXPECT_NE(players.find("  2 Carl Berg                 TEMP01 1600\n"), std::string::npos);

    ok({"change", code, "2", "--name", "Carl \"CB\" Berg", "--number", "123456", "--rating",
        "1750"});
    // Double quotes delimit text in this file, so those inside the name are turned into single
    // quotes.
    EXPECT_EQ(line(p, 2), "2,\"Carl 'CB' Berg\",1750,0,0,\"123456\"");
    EXPECT_NE(refused({"change", code, "9", "--name", "Nobody"}).find("There is no player 9"),
              std::string::npos);
    EXPECT_NE(refused({"delete", code, "abc"}).find("There is no player abc"), std::string::npos);

    // Deleted before the start, re-entered.
    ok({"delete", code, "7"});
    // A deleted player keeps the row and the number. Only the fourth column changes, to 99 before
    // the start.
    EXPECT_EQ(line(p, 7), "7,\"Player 7\",1600,99,0,\"900007\"");
    EXPECT_EQ(line(s, 22), "1");
    refused({"reenter", code, "7"});  // confirmation answered Cancel
    ok({"--yes", "reenter", code, "7"});
    EXPECT_EQ(line(p, 7), "7,\"Player 7\",1600,0,0,\"900007\"");
    EXPECT_EQ(line(s, 22), "0");

    // Round 1 drawn: a late player meets the bye.
    ok({"draw", code});
    // Pre-registration closes with the first draw, while enrolment stays open until round 1 is
    // completed.
    EXPECT_NE(refused({"preregister", code, "Too Late", "--number", "2"})
                  .find("after round 1 has been drawn"),
              std::string::npos);
    // Answer 2 keeps the match program and lets player 8 play the one of the seven who had no
    // opponent. Answer 1 to this question deletes the program instead.
    const std::string late = ok({"--answer", "2", "enrol", code, "Late Comer", "--number", "2"});
    EXPECT_NE(late.find("Late player enrolled."), std::string::npos);
    // TEMP01 has not been in use since Carl Berg's number was changed, yet the next number
    // assigned is TEMP02.
    EXPECT_EQ(line(p, 8), "8,\"Late Comer\",1600,0,0,\"TEMP02\"");
    playRound(code, 4, true);
    EXPECT_EQ(line(code + "rund.dat", 2), "1");
    EXPECT_NE(refused({"enrol", code, "Too Late", "--number", "2"})
                  .find("Too late to enroll new players"),
              std::string::npos);
    // With a round completed the change is refused outright. During round 1 it would only need a
    // confirmation.
    EXPECT_NE(refused({"setup", code, "--point-conversion", "yes"})
                  .find("You can not change the scoring system now"),
              std::string::npos);
    EXPECT_NE(refused({"setup", code, "--rounds", "x"}).find("Number of rounds"),
              std::string::npos);

    // A drop-out between rounds, and back.
    ok({"delete", code, "3"});
    EXPECT_EQ(line(p, 3), "3,\"Player 3\",1600,2,0,\"900003\"");
    EXPECT_EQ(line(s, 23), "1");
    ok({"--yes", "reenter", code, "3"});
    EXPECT_EQ(line(p, 3), "3,\"Player 3\",1600,0,0,\"900003\"");
    EXPECT_NE(ok({"players", code}).find("Enrolled players\t8\n"), std::string::npos);
}

TEST_F(RegistrationScript, ScoringSystemsAndTheirSetup) {
    const std::string pc = create({"Conversion Cup", "--point-conversion"})[0];
    const std::string s = pc + "fast.dat";
    EXPECT_EQ(line(s, 4) + line(s, 6) + line(s, 7) + line(s, 17) + line(s, 18), "12121");
    // A drawn match may not be worth more than a won one: 11 is over 10, while the 5 in the next
    // command is accepted.
    EXPECT_NE(refused({"setup", pc, "--match-won", "10", "--match-drawn", "11"})
                  .find("Points for match drawn"),
              std::string::npos);
    ok({"setup", pc, "--match-won", "10", "--match-drawn", "5", "--duel-won", "10"});
    EXPECT_EQ(line(s, 6) + "/" + line(s, 17) + "/" + line(s, 18), "10/10/5");

    const std::string uk = create({"UK Cup", "--uk-scoring"})[0];
    const std::string u = uk + "fast.dat";
    EXPECT_EQ(line(u, 4) + line(u, 20), "11");
    EXPECT_EQ(line(u, 6) + line(u, 7) + line(u, 17) + line(u, 18), "0000");
    const std::string shown = ok({"setup", uk});
    EXPECT_NE(shown.find(" 10-0 for 2-0"), std::string::npos) << "the UK conversion table";
    EXPECT_EQ(shown.find("Points for duel won"), std::string::npos);
    ok({"setup", uk, "--uk-scoring", "no"});
    // Leaving UK scoring clears both flags and brings back 3, 1 and 0 points for duels.
    EXPECT_EQ(line(u, 4) + line(u, 20) + "/" + line(u, 6) + line(u, 7) + line(u, 8), "00/310");

    const std::string plain =
        create({"Points Open", "--max-rounds", "5", "--player-limit", "0"})[0];
    EXPECT_EQ(line(plain + "fast.dat", 11), "8") << "raised to 8";
    EXPECT_EQ(line(plain + "rund.dat", 3), "\"0\"");
    ok({"setup", plain, "--player-limit", "0", "--name", "Points Open 2", "--rounds", "30"});
    // Creation stored the limit 0 as it was, but saving the setup turns it into 998.
    EXPECT_EQ(line(plain + "rund.dat", 3), "\"998\"");
    EXPECT_EQ(line(plain + "fast.dat", 1), "\"Points Open 2\"");
    EXPECT_EQ(line(plain + "fast.dat", 3), "8") << "30 rounds becomes MaxRounds";
    // UK scoring includes point conversion, so these two options contradict each other and the
    // command line itself is wrong.
    EXPECT_EQ(run({"setup", plain, "--uk-scoring", "yes", "--point-conversion", "no"}).status, 2);

    // A value longer than its field is refused with the field's width, and nothing is written.
    const std::string before = file(pc + "fast.dat");
    // Each value is too long for its field: two characters for one, three for two, and a name of
    // 26 characters for 20.
    for (const auto& [option, value, width] :
         {std::tuple{"--duel-drawn", "10", "(1 character)"},
          std::tuple{"--rounds", "100", "(2 characters)"},
          std::tuple{"--name", "Conversion Cup Winter Open", "(20 characters)"}}) {
        const std::string why = refused({"setup", pc, option, value});
        EXPECT_NE(why.find(std::string("refused: ") + value + " does not fit the field of " +
                           option + " " + width),
                  std::string::npos)
            << why;
    }
    EXPECT_EQ(file(pc + "fast.dat"), before);
}

TEST_F(RegistrationScript, LateScoringChangeAndTheTournamentEndingNow) {
    const std::string code = create({"Club Night", "--max-rounds", "8"})[0];
    ok({"setup", code, "--rounds", "3"});
    for (int i = 1; i <= 6; ++i) {
        ok({"enrol", code, "Player " + std::to_string(i)});
    }
    ok({"draw", code});
    ok({"result", code, "1", "6", "0"});
    // One of three tables has a result, so round 1 is under way and a change of scoring would cost
    // that result. The copy shows that the unconfirmed change leaves it alone.
    const std::string program = file(code + "kamp.dat");
    EXPECT_NE(
        refused({"setup", code, "--point-conversion", "yes"}).find("Late change of scoring system"),
        std::string::npos);
    EXPECT_EQ(file(code + "kamp.dat"), program);
    EXPECT_NE(ok({"--yes", "setup", code, "--point-conversion", "yes"})
                  .find("OK, match results for round 1 have been deleted"),
              std::string::npos);
    EXPECT_EQ(line(code + "fast.dat", 4), "1");
    EXPECT_EQ(line(code + "kamp.dat", 4), "0") << "table 1, round 1: first player's result";

    // The deleted results are entered again, now as duels, because round 2 can only be drawn after
    // a completed round.
    playRound(code, 3, false);
    ok({"draw", code});
    EXPECT_EQ(line(code + "rund.dat", 1), "2");
    // Lowering the rounds to the one completed while round 2 is drawn: confirmed, round 2 goes.
    EXPECT_NE(ok({"--yes", "setup", code, "--rounds", "1"})
                  .find("Match program for round 2 has been deleted"),
              std::string::npos);
    // The first six bytes are the two counters: rounds drawn goes back from 2 to 1 and rounds
    // completed stays 1. With the number of rounds also 1, the tournament is over.
    EXPECT_EQ(file(code + "rund.dat").substr(0, 6), "1\r\n1\r\n");
    EXPECT_EQ(line(code + "fast.dat", 3), "1");
    EXPECT_NE(refused({"delete", code, "1"}).find("The tournament is over"), std::string::npos);
}

TEST_F(RegistrationScript, DoubleTournamentAndBadInput) {
    const auto codes =
        create({"Double Cup", "--double", "--max-rounds", "10", "--player-limit", "50"});
    // Stops the test here if only one code was found, since codes[1] is read below.
    ASSERT_EQ(codes.size(), 2u);
    // Each file names the other tournament, and the last line tells the first, 0, from the second,
    // 2.
    EXPECT_EQ(file(codes[0] + "rund.dat"), crlf({"0", "0", "\"50\"", "\"" + codes[1] + "\"", "0"}));
    EXPECT_EQ(file(codes[1] + "rund.dat"), crlf({"0", "0", "\"50\"", "\"" + codes[0] + "\"", "2"}));
    EXPECT_EQ(file(codes[0] + "fast.dat"), file(codes[1] + "fast.dat"));
    EXPECT_EQ(tournamentFiles(), 4);

    // Seeds make the codes reproducible.
    test::TempDir other;
    std::ostringstream out1, out2, err;
    cli::run({"--data", other.path().string(), "--seed", "77", "create", "Seeded"}, out1, err,
             test::testSettings());
    // The second creation has to start from the same empty directory, or the code of the first
    // would already be in use.
    std::filesystem::remove_all(other.path());
    std::filesystem::create_directories(other.path());
    cli::run({"--data", other.path().string(), "--seed", "77", "create", "Seeded"}, out2, err,
             test::testSettings());
    EXPECT_EQ(out1.str(), out2.str());

    EXPECT_EQ(run({"create", "Too Many", "--player-limit", "999"}).status, 2);
    EXPECT_EQ(run({"create", "ab"}).status, 1);
    EXPECT_EQ(run({"create", "Cancelled", "--sanctioned", ""}).status, 1);
    EXPECT_EQ(tournamentFiles(), 4) << "nothing of a cancelled creation is written";

    const std::string code = codes[0];
    ok({"enrol", code, std::string(200, 'N')});
    ok({"enrol", code, "Zoë \xE4\xB8\xAD, Jr."});
    // A long player name is cut to 23 characters, unlike a long tournament name in the setup,
    // which is refused.
    EXPECT_EQ(line(code + "delt.dat", 1), "1,\"" + std::string(23, 'N') + "\",0,0,0,");
    // The file holds one byte per character: ë becomes the byte EB, and a character without such a
    // byte becomes a question mark. The comma is harmless inside the quotes.
    EXPECT_EQ(line(code + "delt.dat", 2), "2,\"Zo\xEB ?, Jr.\",0,0,0,");
    EXPECT_NE(ok({"players", code}).find("  2 Zoë ?, Jr."), std::string::npos) << "shown as UTF-8";
    for (const std::string bad : {"", "A"}) {
        EXPECT_NE(refused({"enrol", code, bad}).find("at least 2 characters"), std::string::npos);
    }
    // Two players are enrolled, so 3 is the first number past the end.
    for (const std::string bad : {"0", "-1", "3", "two"}) {
        EXPECT_NE(refused({"delete", code, bad}).find("There is no player"), std::string::npos)
            << bad;
    }
    EXPECT_NE(refused({"preregister", codes[1], "Second One"})
                  .find("You do not have access to tournament 2"),
              std::string::npos);
    EXPECT_NE(refused({"unpreregister", code, "Nobody"}).find("No pre-registration named Nobody"),
              std::string::npos);
    EXPECT_EQ(run({"enrol", code}).status, 2);
}

}  // namespace
}  // namespace swissdraw

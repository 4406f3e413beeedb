// Saving through swissdraw-cli: a failed write is a failed command that stores nothing, a save cut
// off at any point leaves the old or the new tournament, an empty player file stops the start,
// and each command writes each changed file once.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <functional>
#include <map>
#include <set>

#include "cli/cli_run.h"
#include "core/tournament_files.h"
#include "model/atomic_file.h"
#include "registration/player_register.h"
#include "results/round_fixture.h"
#include "support/scripted_host.h"

namespace swissdraw {
namespace {

namespace fs = std::filesystem;
using test::CliRun;
using test::contains;
using test::runCli;

using Files = std::map<std::string, std::string>;

// Sets a write observer for the life of the object.
class Observing {
  public:
    // Installing an observer hands back the one before it, which is kept for the destructor.
    explicit Observing(WriteObserver observer) : previous_(setWriteObserver(std::move(observer))) {}
    // The destructor also runs when a failed ASSERT leaves the test early, so no simulated failure
    // carries over into the next test.
    ~Observing() { setWriteObserver(std::move(previous_)); }
    // A copy would put the previous observer back a second time, while the original is still in
    // use.
    Observing(const Observing&) = delete;
    Observing& operator=(const Observing&) = delete;

  private:
    WriteObserver previous_;
};

// The tests take a snapshot with files(), run a command, often with failing writes, and compare a
// second snapshot. restore() brings a snapshot back, so that several cases can start from the same
// state.
class SaveCli : public ::testing::Test {
  protected:
    CliRun run(std::vector<std::string> args) {
        args.insert(args.begin(), {"--data", dir.path().string(), "--diskette",
                                   (dir / "a").string(), "--now", "2026-12-20 10:15:30"});
        return runCli(args);
    }
    void save(Tournament& t) {
        test::ScriptedHost host(dir.path());
        ASSERT_TRUE(saveFile(t, host, TournamentFile::Setup));
        ASSERT_TRUE(saveFile(t, host, TournamentFile::Players));
        ASSERT_TRUE(updateRounds(t, host));
    }
    // Ten players; round 1 drawn 1-2, 3-4, ... with results at tables 1 to 4, so a result at
    // table 5 completes the round.
    void roundOneAlmostDone() {
        // Ten players make five tables, so the missing one is 9 against 10.
        Tournament t = test::loadedTournament(10);
        test::drawInOrder(t, 1);
        for (int table = 1; table <= 4; ++table) {
            test::setResult(t, 1, table, 6, 0, 3, 0);
        }
        save(t);
    }
    // Every file of the data directory, the program's own ones left out.
    Files files() const {
        Files all;
        for (const auto& entry : fs::directory_iterator(dir.path())) {
            const std::string name = entry.path().filename().string();
            // The prefix leaves out names such as .~save.Y143. The test for a regular file matters
            // too, because one test puts a directory in the place of Y143slut.dat.
            if (entry.is_regular_file() && name.rfind("Y143", 0) == 0) {
                all[name] = test::readFileBytes(entry.path());
            }
        }
        return all;
    }
    // Removes all regular files first, temporary ones and the commit record included, so nothing
    // of an earlier case survives. Directories stay, and with them the diskette files.
    void restore(const Files& wanted) {
        for (const auto& entry : fs::directory_iterator(dir.path())) {
            if (entry.is_regular_file()) {
                fs::remove(entry.path());
            }
        }
        for (const auto& [name, bytes] : wanted) {
            test::writeFileBytes(dir / name, bytes);
        }
    }
    // Temporary files and the commit record share the prefix .~, so one check finds both.
    bool leftovers() const {
        for (const auto& entry : fs::directory_iterator(dir.path())) {
            if (entry.path().filename().string().rfind(".~", 0) == 0) {
                return true;
            }
        }
        return false;
    }

    test::TempDir dir;
};

TEST_F(SaveCli, AFailedWriteFailsTheCommandAndStoresNothing) {
    const struct {
        const char* blocker;  // a directory where the save needs a file
        std::vector<std::string> command;
    } cases[] = {
        {".~save.Y143", {"result", "Y143", "5", "6", "0"}},  // the commit record
        {"Y143slut.dat", {"result", "Y143", "5", "6", "0"}},
        {"Y143delt.pre", {"preregister", "Y143", "New Name"}},
    };
    roundOneAlmostDone();
    const Files before = files();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.blocker);
        // A directory of that name cannot be replaced by a file, and the entry inside it keeps a
        // plain remove from clearing it away.
        fs::create_directories(dir / c.blocker / "inside");
        const CliRun r = run(c.command);
        EXPECT_EQ(r.status, 1);
        EXPECT_TRUE(contains(r.out + r.err, "Could not write the file")) << r.out << r.err;
        // Nothing may be stored in part: a result that completes the round changes four files, and
        // all of them must still hold their old bytes.
        EXPECT_EQ(files(), before);
        // The obstacle has to go before the next check, because the first one has a name that
        // leftovers() looks for.
        fs::remove_all(dir / c.blocker);
        EXPECT_FALSE(leftovers());
    }
    // What once stood in the way of a save does no more, and lists nothing.
    fs::create_directories(dir / "Y143kamp.dat.tmp" / "inside");
    EXPECT_EQ(run({"result", "Y143", "5", "6", "0"}).status, 0);
    EXPECT_EQ(run({"list"}).out, "Y143 Cup\n");
}

TEST_F(SaveCli, ASaveCutOffAnywhereLeavesTheOldOrTheNewTournament) {
    roundOneAlmostDone();
    const std::vector<std::string> completing = {"result", "Y143", "5", "6", "0"};
    const Files before = files();
    ASSERT_EQ(run(completing).status, 0);
    // Taken from an undisturbed run, this is the state that an interrupted save must reach once it
    // is completed. Four files are written, but only one of them is new.
    const Files after = files();
    // The completing result changes the totals, match program, schedule and round files.
    ASSERT_EQ(after.size(), before.size() + 1);

    // The commit record divides the cases. With two or even all four files written but no record,
    // the save is undone. Once the record exists it is completed, whether none, some or all of the
    // four renames have happened.
    const struct {
        WriteStep step;
        int count;  // the process dies right after this step has happened this often
        bool completed;
    } stops[] = {
        {WriteStep::Written, 2, false},      {WriteStep::Written, 4, false},
        {WriteStep::RecordWritten, 1, true}, {WriteStep::Renamed, 1, true},
        {WriteStep::Renamed, 2, true},       {WriteStep::Renamed, 3, true},
        {WriteStep::Renamed, 4, true},
    };
    for (const auto& stop : stops) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(stop.step) << " " << stop.count);
        // Each stop starts from the unfinished round, because the recovery of the stop before it
        // may have stored the result.
        restore(before);
        // The statement runs in a child process, so its observer never reaches this one, while the
        // files it leaves do. It ends with _exit, which runs no destructors and so leaves the
        // temporary directory in place. If the stop is never reached, the child exits with 0 and
        // the check for 9 fails.
        EXPECT_EXIT(
            {
                int seen = 0;
                setWriteObserver([&](WriteStep step, const fs::path&) {
                    // Only steps of the wanted kind are counted, since the second condition is
                    // evaluated only when the first holds.
                    if (step == stop.step && ++seen == stop.count) {
                        ::_exit(9);
                    }
                    return true;
                });
                runCli({"--data", dir.path().string(), "--now", "2026-12-20 10:15:30", "result",
                        "Y143", "5", "6", "0"});
                ::_exit(0);
            },
            ::testing::ExitedWithCode(9), "");
        // Any harmless command will do here: it is the start of the program that finds the
        // interrupted save and settles it.
        const CliRun r = run({"status", "Y143"});
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_TRUE(contains(r.out, "A save of tournament Y143 was interrupted.")) << r.out;
        EXPECT_TRUE(
            contains(r.out, stop.completed ? "It has now been completed." : "It has been undone"))
            << r.out;
        EXPECT_EQ(files(), stop.completed ? after : before);
        EXPECT_FALSE(leftovers());
        // The message is not repeated, so the recovery has left nothing to settle.
        EXPECT_EQ(run({"list"}).out, "Y143 Cup\n");
    }
}

TEST_F(SaveCli, AnEmptyPlayerFileWithARoundDrawnStopsTheStart) {
    roundOneAlmostDone();
    // A file with only a line break or a blank counts as empty too.
    for (const char* empty : {"", "\r\n", " "}) {
        SCOPED_TRACE(testing::PrintToString(empty));
        test::writeFileBytes(dir / "Y143delt.dat", empty);
        // Taken after the player file has been emptied: a start that stops must not write
        // anything, not even a repair.
        const Files before = files();
        const CliRun r = run({"status", "Y143"});
        EXPECT_EQ(r.status, 1);
        EXPECT_TRUE(contains(r.out + r.err, "File of players not found")) << r.out << r.err;
        EXPECT_EQ(files(), before);
    }
}

TEST_F(SaveCli, AnEnrolmentThatCannotBeSavedLeavesNothingToDuplicate) {
    Tournament t = test::loadedTournament(8);
    save(t);
    const std::string players = test::readFileBytes(dir / "Y143delt.dat");
    {
        // Returning false at Written makes that write fail, as on a full disk. The block ends the
        // observer's life, so the next command can save again.
        Observing fullDisk(
            [](WriteStep step, const fs::path&) { return step != WriteStep::Written; });
        const CliRun r = run({"enrol", "Y143", "New Player"});
        EXPECT_EQ(r.status, 1);
        EXPECT_TRUE(contains(r.out + r.err, "Could not write the file Y143delt.dat"))
            << r.out << r.err;
    }
    EXPECT_EQ(test::readFileBytes(dir / "Y143delt.dat"), players);
    // The same name is accepted, so the failed attempt left no entry behind. The new row is number
    // 9, so it used up no number either.
    EXPECT_EQ(run({"enrol", "Y143", "New Player"}).status, 0);
    const std::string enrolled = test::readFileBytes(dir / "Y143delt.dat");
    EXPECT_EQ(enrolled, players + "9,\"New Player\",0,0,0,\r\n");

    // The register window's Auto Save: the failed enrolment is taken back.
    test::ScriptedHost host(dir.path());
    Tournament loaded = test::loadedTournament(9);
    // Brings the tournament in memory into line with the file, where player 9 has this name.
    loaded.players[9].name = "New Player";
    {
        Observing fullDisk(
            [](WriteStep step, const fs::path&) { return step != WriteStep::Written; });
        // The last argument turns Auto Save on, so the enrolment and its save succeed or fail
        // together.
        const RegisterResult r = enrolPlayer(loaded, host, {"Other Player", "", ""}, true);
        EXPECT_EQ(r.event, RegisterEvent::Refused);
    }
    // The player was taken out of memory again as well. Otherwise the next enrolment would be
    // number 11 and the count below would not be 10.
    EXPECT_EQ(loaded.playerCount(), 9);
    EXPECT_EQ(test::readFileBytes(dir / "Y143delt.dat"), enrolled);
    EXPECT_EQ(enrolPlayer(loaded, host, {"Other Player", "", ""}, true).event,
              RegisterEvent::Enrolled);
    EXPECT_EQ(loaded.playerCount(), 10);
}

TEST_F(SaveCli, AChangeThatCannotBeSavedIsNeverAnnounced) {
    struct Step {
        std::vector<std::string> command;
        const char* announcement;  // nullptr: a step that prepares the next ones
    };
    // Within a phase only the steps without an announcement move the tournament on. Every other
    // step is put back afterwards, so the first draw is not yet there when player 12 is deleted,
    // and the draw has to be repeated before the re-entry can delete it.
    const struct {
        // A function and not a ready tournament, because it must write its files after the
        // directory has been emptied.
        std::function<void()> fixture;
        std::vector<Step> steps;
    } phases[] = {
        {[this] {
             Tournament t = test::loadedTournament(12);  // nothing drawn
             save(t);
         },
         {
             {{"import-players", "Y143"}, "Players successfully pre-registered"},
             {{"draw", "Y143"}, "Match Program successfully completed"},
             {{"delete", "Y143", "12"}, nullptr},
             {{"draw", "Y143"}, nullptr},
             {{"--yes", "reenter", "Y143", "12"}, "Match program for round 1 has been deleted"},
         }},
        {[this] { roundOneAlmostDone(); },
         {
             {{"--yes", "draw", "Y143"}, "The match program for round 1 is deleted"},
             {{"setup", "Y143", "--name", "Foo"}, "Changes successfully saved"},
             {{"--yes", "setup", "Y143", "--point-conversion", "yes"},
              "OK, match results for round 1 have been deleted"},
             {{"--answer", "1", "enrol", "Y143", "Late Player"},
              "Match program for round 1 has been deleted"},
             {{"import-results", "Y143"}, "successfully recorded"},
         }},
        {[this] {
             // Two completed rounds in which 9 and 11 did not meet, so pairing them in round 3 is
             // allowed.
             Tournament t = test::loadedTournament(16);  // round 3 drawn
             test::drawRound(
                 t, 1, {{1, 9}, {2, 10}, {3, 11}, {4, 12}, {5, 13}, {6, 14}, {7, 15}, {8, 16}});
             test::drawRound(
                 t, 2, {{1, 5}, {2, 6}, {3, 7}, {4, 8}, {9, 13}, {10, 14}, {11, 15}, {12, 16}});
             for (int round = 1; round <= 2; ++round) {
                 for (int table = 1; table <= 8; ++table) {
                     test::setResult(t, round, table, 6, 3, 6, 3);
                 }
             }
             test::drawInOrder(t, 3);
             save(t);
         },
         {
             {{"--yes", "pair", "Y143", "9", "11"}, "Pairing successfully saved"},
             {{"swap", "Y143", "1", "5"}, "Swap of tables saved"},
             {{"--yes", "setup", "Y143", "--rounds", "2"},
              "Match program for round 3 has been deleted"},
         }},
    };
    // Written once for all the phases, since restore() does not touch what is inside a directory.
    fs::create_directories(dir / "a");
    test::writeFileBytes(dir / "a" / "ZRBPLAY.DAT", "Y143\r\nAnn Lee\r\n");
    test::writeFileBytes(dir / "a" / "zrbmatch.dat", "y143,1\r\n5,6,0\r\n");
    for (const auto& phase : phases) {
        // An empty snapshot clears the directory, so no file of the phase before is mixed with the
        // new ones.
        restore({});
        phase.fixture();
        for (const auto& step : phase.steps) {
            SCOPED_TRACE(testing::PrintToString(step.command));
            if (!step.announcement) {
                const CliRun prepared = run(step.command);
                ASSERT_EQ(prepared.status, 0) << prepared.out << prepared.err;
                continue;
            }
            // Taken for each step anew, because a preparing step may have changed the files since
            // the last one.
            const Files before = files();
            CliRun r;
            {
                Observing fullDisk([](WriteStep written, const fs::path&) {
                    return written != WriteStep::Written;
                });
                r = run(step.command);
            }
            const std::string shown = r.out + r.err;
            EXPECT_EQ(r.status, 1);
            EXPECT_FALSE(contains(shown, step.announcement)) << shown;
            // Told once: the command does not try again what its own save could not write.
            const size_t told = shown.find("Could not write the file");
            EXPECT_NE(told, std::string::npos) << shown;
            // The search goes on one character after the first hit, so it finds only a second
            // message.
            EXPECT_EQ(shown.find("Could not write the file", told + 1), std::string::npos) << shown;
            EXPECT_EQ(files(), before);
            EXPECT_FALSE(leftovers());

            // With room on the disk the same command says it.
            r = run(step.command);
            EXPECT_EQ(r.status, 0) << r.out << r.err;
            EXPECT_TRUE(contains(r.out, step.announcement)) << r.out;
            // Undoes the successful run, so the next step meets the state that the fixture and the
            // preparing steps made.
            restore(before);
        }
    }
}

TEST_F(SaveCli, EachCommandWritesEachChangedFileOnce) {
    // The cases are one sequence without a restore between them: the result at table 5 completes
    // round 1, which allows the draw of round 2, which allows the next result. That one does not
    // complete its round, so the totals and round files stay untouched.
    const struct {
        std::vector<std::string> command;
        std::set<std::string> written;
        // For the completing result this is 4 files, 1 record and 2 directory syncs, 7 in all. A
        // command that changes nothing must have 0.
        int syncs;  // files and the commit record, and the directory before and after the renames
    } cases[] = {
        {{"status", "Y143"}, {}, 0},
        {{"result", "Y143", "5", "6", "0"},
         {"Y143slut.dat", "Y143kamp.dat", "Y143skem.dat", "Y143rund.dat"},
         4 + 3},
        // The draw keeps its reasons with the round, in the same save.
        {{"draw", "Y143"}, {"Y143kamp.dat", "Y143g02.dat", "Y143rund.dat"}, 3 + 3},
        {{"result", "Y143", "1", "6", "0"}, {"Y143kamp.dat", "Y143skem.dat"}, 2 + 3},
        {{"status", "Y143"}, {}, 0},
    };
    roundOneAlmostDone();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command.front());
        // A multiset keeps duplicates, so a file written twice makes the comparison with the
        // expected names fail.
        std::multiset<std::string> written;
        int syncs = 0;
        CliRun r;
        {
            Observing counting([&](WriteStep step, const fs::path& path) {
                if (step == WriteStep::Written) {
                    written.insert(path.filename().string());
                } else if (step == WriteStep::Synced || step == WriteStep::DirectorySynced) {
                    ++syncs;
                }
                // The observer only counts. Returning true lets each step go ahead.
                return true;
            });
            r = run(c.command);
        }
        EXPECT_EQ(r.status, 0) << r.out << r.err;
        EXPECT_EQ(written, std::multiset<std::string>(c.written.begin(), c.written.end()));
        EXPECT_EQ(syncs, c.syncs);
    }
}

}  // namespace
}  // namespace swissdraw

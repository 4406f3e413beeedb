// The core of publishing: escaping, the request names the server answers, the round clock and its
// file, and writing the pages into a folder.

#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "publish/html_text.h"
#include "publish/round_clock.h"
#include "publish/site_folder.h"
#include "publish/site_request.h"
#include "results/round_fixture.h"
#include "scoring/scoring.h"
#include "support/scripted_host.h"

namespace swissdraw {
namespace {

// Input is single-byte Windows-1252 text and output is UTF-8 with entities. The bytes 0x80 and
// 0x99 are the euro and trade mark signs there but control codes in Latin-1, so they catch a
// conversion that mixes up the two. Control characters, tab included, come out as question marks,
// and text that already looks escaped is escaped once more.
TEST(HtmlText, EscapesMarkupAndConvertsWindows1252) {
    const struct {
        std::string ansi, html;
    } cases[] = {
        {"<script>alert(1)</script>", "&lt;script&gt;alert(1)&lt;/script&gt;"},
        {"O'Neil & \"Sons\"", "O&#39;Neil &amp; &quot;Sons&quot;"},
        {"J\xF6rg \x80 \x99", "J\xC3\xB6rg \xE2\x82\xAC \xE2\x84\xA2"},
        {"tab\there\x01\x7F", "tab?here??"},
        {"&amp;", "&amp;amp;"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(htmlText(c.ansi), c.html) << c.ansi;
    }
}

// A request has to be one slash and then a plain page name, which comes back without the slash.
// The page player-998.html is accepted although no tournament is set up here: the name alone
// decides.
TEST(SiteRequest, AnswersOnlyThePagesTheProgramWrites) {
    EXPECT_EQ(sitePageForRequest("/"), "index.html");
    EXPECT_EQ(sitePageForRequest("/standings.html"), "standings.html");
    EXPECT_EQ(sitePageForRequest("/player-998.html"), "player-998.html");
    // Nothing is decoded or cut off before the check: a percent escape, a query after the name, an
    // upper-case extension or a further slash gets no page, rather than being tidied into a known
    // name.
    for (const char* path : {"", "index.html", "/../index.html", "/..", "/a/../index.html",
                             "//index.html", "/sub/index.html", "/.html", "/..html",
                             "/.hidden.html", "/index.html.tmp", "/Y143fast.dat", "/index.html/",
                             "/index.HTML", "/x\\..\\y.html", "/%2e%2e.html", "/round-1.html?x"}) {
        EXPECT_EQ(sitePageForRequest(path), std::nullopt) << path;
    }
    // The length 12 is needed: built from the bare literal, the string would end at the zero byte
    // and the test would check /index instead.
    EXPECT_EQ(sitePageForRequest(std::string("/index\0.html", 12)), std::nullopt);
}

// Times are plain seconds passed in by the caller, so the test needs no waiting. Started at 1000
// for 50 minutes, the clock ends at 1000 + 3000 = 4000; five minutes more give the 4300 below.
TEST(RoundClock, StartAddPauseResume) {
    RoundClock clock = startedClock(3, 50, 1000);
    EXPECT_EQ(secondsLeft(clock, 1000), 3000);
    EXPECT_EQ(secondsLeft(clock, 1600), 2400);
    addMinutes(clock, 5, 1600);
    EXPECT_EQ(clock.endsAt, 4300);
    // A running clock has a fixed end and a shrinking time left; a paused one keeps the time left
    // instead. Here 4300 - 2300 = 2000 seconds are kept, ten minutes less make 1400, and resuming
    // at 5000 moves the end to 6400.
    pauseClock(clock, 2300);
    EXPECT_TRUE(clock.paused);
    EXPECT_EQ(secondsLeft(clock, 9999), 2000);  // time stands still while paused
    addMinutes(clock, -10, 9999);
    EXPECT_EQ(secondsLeft(clock, 9999), 1400);
    resumeClock(clock, 5000);
    EXPECT_EQ(clock.endsAt, 6400);
    addMinutes(clock, -999, 5000);
    EXPECT_EQ(secondsLeft(clock, 5000), 0);
    EXPECT_EQ(secondsLeft(clock, 99999), 0);  // never below zero once over
    EXPECT_EQ(clockCountdown(0), "0:00");
    // 2999 is 49 * 60 + 59 and shows no hour, while 3900 is 65 minutes and shows one, with the
    // minutes padded to two digits.
    EXPECT_EQ(clockCountdown(2999), "49:59");
    EXPECT_EQ(clockCountdown(3900), "1:05:00");
}

TEST(RoundClock, FileRoundTripAndDamagedFiles) {
    test::TempDir dir;
    const auto path = dir / "Y143clock.txt";
    EXPECT_EQ(readRoundClock(path), std::nullopt);
    // 45 minutes are 2700 seconds; pausing 600 seconds later leaves the 2100 read back below.
    RoundClock clock = startedClock(2, 45, 1797760000);
    pauseClock(clock, 1797760600);
    ASSERT_TRUE(writeRoundClock(path, clock).ok);
    const auto read = readRoundClock(path);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->round, 2);
    EXPECT_TRUE(read->paused);
    EXPECT_EQ(read->secondsLeft, 2100);
    // Among the damage are an end that is no number, an unknown state, a negative round and
    // missing lines. A damaged file reads the same as no file.
    for (const char* damaged : {"", "round=2\nstate=running\nends=x\nleft=0\n",
                                "round=2\nstate=sleeping\nends=1\nleft=0\n",
                                "round=-2\nstate=running\nends=1\nleft=0\n", "round=2\n"}) {
        test::writeFileBytes(path, damaged);
        EXPECT_EQ(readRoundClock(path), std::nullopt) << damaged;
    }
    ASSERT_TRUE(removeRoundClock(path).ok);
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_TRUE(removeRoundClock(path).ok);  // no clock: nothing to do
}

TEST(SiteFolder, ClockLineFollowsTheCurrentRound) {
    test::TempDir dir;
    test::ScriptedHost host(dir.path());
    Tournament t = test::loadedTournament(9);
    EXPECT_EQ(roundClockLine(t, host), "");
    test::drawInOrder(t, 1);
    RoundClock clock = startedClock(1, 50, 0);
    // Stopped by hand at 754 = 12 * 60 + 34 seconds, so the line does not depend on the host's
    // time.
    clock.paused = true;
    clock.secondsLeft = 754;
    ASSERT_TRUE(writeRoundClock(dir / roundClockFileName(t), clock).ok);
    EXPECT_EQ(roundClockLine(t, host), "Round 1: the clock is stopped at 12:34 left");
    test::drawInOrder(t, 2);  // an earlier round's clock is not shown
    EXPECT_EQ(roundClockLine(t, host), "");
}

TEST(SiteFolder, PublishesEveryPageAndReportsAFolderItCannotWrite) {
    test::TempDir dir;
    test::ScriptedHost host(dir.path());
    Tournament t = test::loadedTournament(9);
    t.player(4).status = kDeletedStatus;
    t.player(4).name = "Gone";
    // Neither player 4 nor player 9 is in this draw. Player 9 still gets a page and the deleted
    // player 4 does not, so the pages follow the player list and not the round.
    test::drawRound(t, 1, {{1, 2}, {3, 5}, {6, 7}}, 8);
    ASSERT_TRUE(publishTournament(t, host, (dir / "site").string()));
    EXPECT_EQ(host.busyShown, 1);
    EXPECT_EQ(host.busyDepth, 0);
    // A set, because directory order is unspecified; comparing it whole also catches a stray extra
    // file.
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir / "site")) {
        names.insert(entry.path().filename().string());
    }
    EXPECT_EQ(names, (std::set<std::string>{"index.html", "standings.html", "round-1.html",
                                            "player-1.html", "player-2.html", "player-3.html",
                                            "player-5.html", "player-6.html", "player-7.html",
                                            "player-8.html", "player-9.html"}));

    // A player deleted later takes his page with him; what else is in the folder stays.
    test::writeFileBytes(dir / "site" / "notes.html", "the organiser's own");
    // There is no player 77, so this page goes because its name has the form of a player page.
    test::writeFileBytes(dir / "site" / "player-77.html", "an old page");
    t.player(9).status = kDeletedStatus;
    ASSERT_TRUE(publishTournament(t, host, (dir / "site").string()));
    EXPECT_FALSE(std::filesystem::exists(dir / "site" / "player-9.html"));
    EXPECT_FALSE(std::filesystem::exists(dir / "site" / "player-77.html"));
    EXPECT_TRUE(std::filesystem::exists(dir / "site" / "notes.html"));
    EXPECT_TRUE(std::filesystem::exists(dir / "site" / "player-8.html"));

    test::writeFileBytes(dir / "file", "not a folder");
    EXPECT_FALSE(publishTournament(t, host, (dir / "file").string()));
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].lines[0],
              "The pages could not be written to " + (dir / "file").string());
}

TEST(SiteFolder, PublishingWhatHasNotChangedWritesNothing) {
    test::TempDir dir;
    test::ScriptedHost host(dir.path());
    Tournament t = test::loadedTournament(9);
    test::drawInOrder(t, 1);
    const auto site = dir / "site";
    ASSERT_TRUE(publishTournament(t, host, site.string()));
    const std::string index = test::readFileBytes(site / "index.html");
    EXPECT_NE(index.find("Published 12/20/26 10:15:30 by"), std::string::npos);

    // Later, with nothing changed: the index keeps the time the pages last changed.
    host.time = "10:16:45";
    ASSERT_TRUE(publishTournament(t, host, site.string()));
    // The host's time has moved on, so equal bytes mean the index was not stamped anew.
    EXPECT_EQ(test::readFileBytes(site / "index.html"), index);

    // A result changes the round's page: the index says when.
    scoreMatch(t, 1, 1, 6, 0, 0);
    ASSERT_TRUE(publishTournament(t, host, site.string()));
    EXPECT_NE(test::readFileBytes(site / "index.html").find("Published 12/20/26 10:16:45 by"),
              std::string::npos);
}

TEST(SiteFolder, RemembersTheFolderAndRepublishesIntoIt) {
    test::TempDir dir;
    test::ScriptedHost host(dir.path());
    Tournament t = test::loadedTournament(4);
    EXPECT_TRUE(republishAfterSave(t, host));  // no folder set: nothing written
    // A default-constructed directory_iterator, here from {}, is the end iterator, so this counts
    // the entries.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 0);
    const std::string site = (dir / "site").string();
    ASSERT_TRUE(setPublishFolder(t, host, site));
    EXPECT_EQ(publishFolder(t, host), site);
    test::drawInOrder(t, 1);
    EXPECT_TRUE(republishAfterSave(t, host));
    EXPECT_TRUE(std::filesystem::exists(dir / "site" / "round-1.html"));
    ASSERT_TRUE(setPublishFolder(t, host, ""));
    EXPECT_EQ(publishFolder(t, host), std::nullopt);
    // Clearing the setting also removes the file that held it.
    EXPECT_FALSE(std::filesystem::exists(dir / publishFolderFileName(t)));
}

}  // namespace
}  // namespace swissdraw

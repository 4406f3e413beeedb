/*
 * Exercises the register operations on a tournament t and a recording host: pre-registering,
 * enrolling from the keyboard or from the pre-registration list, changing, deleting and
 * re-entering players. The calls return an event plus hints for the window, such as the box to
 * focus, while messages, prompts and beeps collect in the host. Questions are answered from
 * replies queued with host.type or host.answer before the call. Many tests also compare the files
 * with the state in memory, since some operations write at once and others wait for Auto Save or
 * for the register to close.
 */
#include "registration/player_register.h"

#include <gtest/gtest.h>

#include "model/text.h"
#include "registration/register_fixture.h"
#include "registration/register_lines.h"

namespace swissdraw::test {
namespace {

using Register = RegisterFixture;

TEST_F(Register, LinesPutNumbersAndRatingsInTheirColumns) {
    // With both flags set, number and rating appear in the lines; after load(false, false) below,
    // a player line shows neither.
    load(true, true);
    enrol("Dirk Stone", "123456");
    ASSERT_EQ(preRegisterPlayer(t, host, {"Ann Lee", "1", "1750"}).event,
              RegisterEvent::PreRegistered);

    const std::string pre = preRegistrationLine(t, t.preRegistrations[1]);
    EXPECT_EQ(pre, "Ann Lee                   JOE001 1750");
    // The number is right-aligned in eight columns from 24, after a name of up to 23 characters
    // and a gap. A player line puts three digits and a blank in front, so there the same column
    // starts at 28.
    EXPECT_EQ(trim(pre.substr(24, 8)), "JOE001");
    const std::string line = playerLine(t, 1);
    EXPECT_EQ(line, "  1 Dirk Stone                123456 1600");
    EXPECT_EQ(trim(line.substr(28, 8)), "123456");

    t.player(1).status = kDeletedStatus;
    EXPECT_EQ(playerLine(t, 1), "  1 Dirk Stone              Deleted");

    load(false, false);
    enrol("Dirk Stone");
    EXPECT_EQ(playerLine(t, 1), "  1 Dirk Stone                      ");
    // A pre-registration shows the number it came with (an import with numbers, the ranking
    // system's file) in any tournament; a player shows one only when the tournament is sanctioned.
    PreRegistration imported;
    imported.name = "Ann Lee";
    imported.sanctionNumber = "123456";
    EXPECT_EQ(preRegistrationLine(t, imported), "Ann Lee                   123456");
    t.player(1).sanctionNumber = "123456";
    EXPECT_EQ(playerLine(t, 1), "  1 Dirk Stone                      ");
}

TEST_F(Register, CountersShowOverbooking) {
    enrolMany(3);
    preRegisterPlayer(t, host, {"Ann Lee", "", ""});
    // A limit of 0 means that only the capacity of 998 counts. Pre-registrations take up places
    // too, so 998 - 3 - 1 leaves 994, and with a limit of 3 the same people give 3 - 3 - 1 = -1.
    t.playerLimit = 0;
    auto c = registerCounters(t);
    EXPECT_EQ(c.max, 998);
    EXPECT_EQ(c.left, 998 - 3 - 1);
    EXPECT_FALSE(c.overbooked);

    t.playerLimit = 3;
    c = registerCounters(t);
    EXPECT_EQ(c.left, -1);
    EXPECT_TRUE(c.overbooked);
    // Overbooking warns but does not stop the enrolment.
    EXPECT_EQ(enrol("Late Comer"), 4);
}

TEST_F(Register, InputRulesRefuseByFocusOnly) {
    load(true, true);
    struct Case {
        PlayerEntry entry;
        InputProblem problem;
        RegisterBox focus;
    };
    // Each entry has exactly one bad field, so the expected box does not depend on the order of
    // the checks. Blanks do not count: three of them are a missing number, and B between blanks is
    // one letter. A single digit must be 1 or 2, the requests for a substitute number.
    const Case cases[] = {
        {{"", "123456", "1600"}, InputProblem::NameTooShort, RegisterBox::Name},
        {{"A", "123456", "1600"}, InputProblem::NameTooShort, RegisterBox::Name},
        {{"   B   ", "123456", "1600"}, InputProblem::NameTooShort, RegisterBox::Name},
        {{"Ann Lee", "", "1600"}, InputProblem::NumberMissing, RegisterBox::SanctionNumber},
        {{"Ann Lee", "   ", "1600"}, InputProblem::NumberMissing, RegisterBox::SanctionNumber},
        {{"Ann Lee", "3", "1600"}, InputProblem::NumberNotOneOrTwo, RegisterBox::SanctionNumber},
        {{"Ann Lee", "123456", "abc"}, InputProblem::RatingNotNumeric, RegisterBox::Rating},
        {{"Ann Lee", "123456", ""}, InputProblem::RatingNotNumeric, RegisterBox::Rating},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entry.name + "|" + c.entry.number + "|" + c.entry.rating);
        // Both calls run while the list is being built, before the first assertion. A refusal
        // changes nothing, so the second call sees the same state as the first.
        for (const auto& r :
             {preRegisterPlayer(t, host, c.entry), enrolPlayer(t, host, c.entry, true)}) {
            EXPECT_EQ(r.event, RegisterEvent::Refused);
            EXPECT_EQ(r.problem, c.problem);
            EXPECT_EQ(r.focus, c.focus);
        }
    }
    EXPECT_TRUE(host.messages.empty());
    EXPECT_EQ(t.playerCount(), 0);
    EXPECT_EQ(t.preRegCount(), 0);
    EXPECT_FALSE(exists("delt.pre"));
}

// Names end up in a quoted file field, so double quotes turn into single ones. Names are also cut
// at 23 characters, and a character that takes three bytes in UTF-8 becomes one question mark.
TEST_F(Register, NamesAreHeldAsTheBoxHoldsThem) {
    enrol("Al");
    enrol(std::string(23, 'x'));
    enrol(std::string(200, 'y'));
    enrol("Dirk \"Doc\" Stone, Jr.");
    enrol(utf8ToAnsi("Zoë Ødegård \xE4\xB8\xAD"));  // a character outside Windows-1252
    EXPECT_EQ(t.player(1).name, "Al");
    EXPECT_EQ(t.player(2).name, std::string(23, 'x'));
    EXPECT_EQ(t.player(3).name, std::string(23, 'y'));
    EXPECT_EQ(t.player(4).name, "Dirk 'Doc' Stone, Jr.");
    EXPECT_EQ(t.player(5).name, utf8ToAnsi("Zoë Ødegård ?"));
    // The 15 characters are the whole line: without a number nothing follows the last comma, not
    // even empty quotes.
    EXPECT_EQ(file("delt.dat").substr(0, 15), "1,\"Al\",0,0,0,\r\n");
    EXPECT_NE(file("delt.dat").find("4,\"Dirk 'Doc' Stone, Jr.\",0,0,0,\r\n"), std::string::npos);
}

TEST_F(Register, PreRegistrationsStayInListOrderAndAreWrittenAtOnce) {
    for (const char* name : {"Carl Berg", "anna Holm", "Bea Lund", "Anna Ek"}) {
        preRegisterPlayer(t, host, {name, "", ""});
    }
    ASSERT_EQ(t.preRegCount(), 4);
    // Sorting ignores case; by byte value anna Holm would come after Carl Berg.
    EXPECT_EQ(t.preRegistrations[1].name, "Anna Ek");
    EXPECT_EQ(t.preRegistrations[2].name, "anna Holm");
    EXPECT_EQ(t.preRegistrations[4].name, "Carl Berg");
    EXPECT_EQ(file("delt.pre"), crlf({"\"Anna Ek\",\"   0\",0,", "\"anna Holm\",\"   0\",0,",
                                      "\"Bea Lund\",\"   0\",0,", "\"Carl Berg\",\"   0\",0,"}));

    // Deleting one writes the file only with Auto Save.
    deletePreRegistration(t, host, 1, false);
    EXPECT_EQ(t.preRegCount(), 3);
    EXPECT_NE(file("delt.pre").find("Anna Ek"), std::string::npos);
    // Index 1 is now anna Holm, because the entries behind a deleted one move up.
    deletePreRegistration(t, host, 1, true);
    EXPECT_EQ(file("delt.pre").find("anna Holm"), std::string::npos);
    EXPECT_EQ(deletePreRegistration(t, host, 9, true).event, RegisterEvent::Refused);
}

TEST_F(Register, PreRegistrationDuplicatesAreShownAndSelected) {
    load(true, false);
    enrol("Dirk Stone", "123456");
    preRegisterPlayer(t, host, {"Ann Lee", "654321", ""});
    host.clearRecord();

    // The blanks around the number are trimmed before the comparison. A clash with another
    // pre-registration is reported through selectPreReg, one with an enrolled player through
    // selectPlayer, so the window can select the right line.
    auto r = preRegisterPlayer(t, host, {"Bo Ek", " 654321 ", ""});
    EXPECT_EQ(r.event, RegisterEvent::Refused);
    EXPECT_EQ(r.selectPreReg, 1);
    EXPECT_EQ(
        host.shownTexts().back(),
        "DCI-Number 654321 is already pre-registered for / Ann Lee                   654321 /  / "
        "Please delete the pre-registration or enter / the correct DCI-Number");
    r = preRegisterPlayer(t, host, {"Bo Ek", "123456", ""});
    EXPECT_EQ(r.selectPlayer, 1);
    EXPECT_EQ(host.shownTexts().back(),
              "DCI-Number 123456 is already registered for / player 1 Dirk Stone /  / "
              "Either change the registration or enter / the correct DCI-Number");
    EXPECT_EQ(host.beeps, 2);
    EXPECT_EQ(t.preRegCount(), 1);
}

TEST_F(Register, PreRegistrationIsRefusedOnceDrawnAndInTheSecondTournament) {
    t.activeTournament = 2;
    EXPECT_EQ(preRegisterPlayer(t, host, {"Ann Lee", "", ""}).event, RegisterEvent::Refused);
    EXPECT_EQ(host.shownTexts().back(),
              "Sorry, pre-registration for tournament 2 in / a double tournament is not possible");
    // Back to a tournament that accepts pre-registrations, so that the next refusal comes from the
    // drawn round alone.
    t.activeTournament = 0;
    t.currentRound = 1;
    EXPECT_EQ(preRegisterPlayer(t, host, {"Ann Lee", "", ""}).event, RegisterEvent::Refused);
    EXPECT_EQ(host.shownTexts().back(),
              "You can not pre-register players / after round 1 has been drawn");
    EXPECT_EQ(enrolPreRegistered(t, host, 1, true).event, RegisterEvent::Refused);
    EXPECT_EQ(host.shownTexts().back(),
              "You can not enroll players in this way / after round 1 has been drawn. / "
              "Please use keyboard entry for late enrolments.");
}

TEST_F(Register, SubstituteNumbersAtPreRegistrationAndEnrolment) {
    load(true, false);
    preRegisterPlayer(t, host, {"Ann Lee", "1", ""});
    EXPECT_EQ(t.preRegistrations[1].sanctionNumber, "JOE001");
    EXPECT_NE(file("fast.dat").find("\r\n2\r\n1\r\n"), std::string::npos)  // NextJoe 2, NextTemp 1
        << "the issued serial is stored";

    // JOE001 is not kept at enrolment. The player gets the next TEMP serial instead, so the JOE
    // counter stays at 2 and the TEMP counter moves from 1 to 2.
    const auto r = enrolPreRegistered(t, host, 1, true);
    ASSERT_EQ(r.event, RegisterEvent::Enrolled);
    EXPECT_EQ(t.player(1).sanctionNumber, "TEMP01");
    EXPECT_EQ(t.setup.nextJoeNumber, 2);
    EXPECT_EQ(t.setup.nextTempNumber, 2);
    EXPECT_EQ(file("delt.pre"), "") << "the last pre-registration enrolled empties the file";

    struct Case {
        std::string preRegNumber;
        std::string expected;
    };
    t.setup.nextJoeNumber = 12;
    t.setup.nextTempNumber = 100;
    // The numbers of five and eight digits are kept. 1 asks for a JOE number and 2 for a TEMP one.
    // The four digits of 1234, the empty number and AB12345 are replaced and take the next TEMP
    // serials, 101 to 103. JOE serials are padded to three digits and TEMP serials to two, so
    // serial 100 just makes the text longer.
    const Case cases[] = {{"12345", "12345"},    {"12345678", "12345678"}, {"1", "JOE012"},
                          {"2", "TEMP100"},      {"1234", "TEMP101"},      {"", "TEMP102"},
                          {"AB12345", "TEMP103"}};
    for (const auto& c : cases) {
        PreRegistration p;
        p.name = "Pre " + c.preRegNumber;
        p.sanctionNumber = c.preRegNumber;
        t.preRegistrations.push_back(p);
        // The list is empty before each push and again after each enrolment, so the new entry is
        // the last one and its index is preRegCount().
        ASSERT_EQ(enrolPreRegistered(t, host, t.preRegCount(), false).event,
                  RegisterEvent::Enrolled);
        EXPECT_EQ(t.player(t.playerCount()).sanctionNumber, c.expected) << c.preRegNumber;
    }
    // Typed "2" after TEMP99 gives the next JOE number.
    enrol("Bo Ek", "2");
    EXPECT_EQ(t.player(t.playerCount()).sanctionNumber, "JOE013");
}

TEST_F(Register, EnrolmentFromTheListWithoutAutoSaveKeepsThePlayerOnDisk) {
    ASSERT_EQ(preRegisterPlayer(t, host, {"Ann Lee", "", ""}).event, RegisterEvent::PreRegistered);
    ASSERT_EQ(preRegisterPlayer(t, host, {"Bo Ek", "", ""}).event, RegisterEvent::PreRegistered);
    const std::string before = file("delt.pre");

    // Auto Save off: neither file changes until the register closes, so a crash in between still
    // finds Ann among the pre-registrations.
    ASSERT_EQ(enrolPreRegistered(t, host, 1, false).event, RegisterEvent::Enrolled);
    EXPECT_EQ(file("delt.pre"), before);
    EXPECT_FALSE(exists("delt.dat"));

    // Auto Save on: the player line and the shorter list are written together.
    ASSERT_EQ(enrolPreRegistered(t, host, 1, true).event, RegisterEvent::Enrolled);
    EXPECT_EQ(file("delt.pre"), "");
    EXPECT_NE(file("delt.dat").find("\"Bo Ek\""), std::string::npos);
}

TEST_F(Register, EnrolmentFromTheListRefusesAMembershipNumberInUse) {
    load(true, true);
    enrol("Dirk Stone", "123456");
    // Pushed straight into the list, since preRegisterPlayer would refuse a number that an
    // enrolled player holds.
    PreRegistration p;
    p.name = "Dirk S.";
    p.sanctionNumber = "123456";
    p.sysId = 77;
    t.preRegistrations.push_back(p);
    host.clearRecord();
    auto r = enrolPreRegistered(t, host, 1, true);
    EXPECT_EQ(r.event, RegisterEvent::Refused);
    EXPECT_EQ(r.selectPlayer, 1);
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].lines.size(), 6u);
    EXPECT_EQ(host.messages[0].lines[0], "DCI-Number 123456 is registered for");

    // Once the holder has dropped out the number may be used; rating and id come along.
    t.player(1).status = kDeletedStatus;
    r = enrolPreRegistered(t, host, 1, true);
    ASSERT_EQ(r.event, RegisterEvent::Enrolled);
    EXPECT_EQ(t.player(2).sanctionNumber, "123456");
    EXPECT_EQ(t.player(2).rating, 1600);
    EXPECT_EQ(t.player(2).sysId, 77);
}

TEST_F(Register, KeyboardEnrolmentDuplicates) {
    load(true, false);
    enrol("Dirk Stone", "123456");
    host.clearRecord();
    auto r = enrolPlayer(t, host, {"Ann Lee", "123456", ""}, true);
    EXPECT_EQ(r.event, RegisterEvent::Refused);
    EXPECT_EQ(r.focus, RegisterBox::SanctionNumber);
    EXPECT_EQ(host.shownTexts().back(),
              "DCI-Number 123456 is already registered for / player 1 Dirk Stone");
    // Changing the one player to its own number is no duplicate.
    EXPECT_EQ(changePlayer(t, host, "1", {"Dirk Stone", "123456", ""}, true).event,
              RegisterEvent::Changed);
    // A player with status 2, a drop-out during the tournament, frees the number just as a
    // deletion before the start does. enrol returns the number of the new player.
    t.player(1).status = 2;
    EXPECT_EQ(enrol("Ann Lee", "123456"), 2);
}

TEST_F(Register, AutoSaveDecidesWhatEnrolmentWrites) {
    load(true, false);
    // The third argument is Auto Save. With it off neither the player nor the issued serial is
    // written, so JOE001 exists only in memory at first.
    enrol("Ann Lee", "111111", false);
    enrol("Bo Ek", "1", false);
    EXPECT_FALSE(exists("delt.dat"));
    EXPECT_FALSE(exists("fast.dat"));
    // With Auto Save on again the file catches up as a whole, never with a line out of place.
    enrol("Carl Berg", "333333", true);
    EXPECT_EQ(file("delt.dat"),
              crlf({"1,\"Ann Lee\",0,0,0,\"111111\"", "2,\"Bo Ek\",0,0,0,\"JOE001\"",
                    "3,\"Carl Berg\",0,0,0,\"333333\""}));
    EXPECT_TRUE(exists("fast.dat"));
    enrol("Dan Holm", "444444", true);
    // The last 29 characters are exactly this line with its CR LF, so the new player must stand at
    // the very end of the file.
    EXPECT_EQ(file("delt.dat").substr(file("delt.dat").size() - 29),
              "4,\"Dan Holm\",0,0,0,\"444444\"\r\n");
}

TEST_F(Register, CapacityRefusal) {
    // Filling the list directly bypasses enrolPlayer, so activeCount has to be set by hand to
    // match.
    for (int p = 1; p <= kMaxPlayers; ++p) {
        PlayerRecord r;
        r.number = p;
        r.name = "P" + std::to_string(p);
        t.players.push_back(r);
    }
    t.activeCount = kMaxPlayers;
    const auto r = enrolPlayer(t, host, {"One More", "", ""}, true);
    EXPECT_EQ(r.event, RegisterEvent::Refused);
    ASSERT_FALSE(host.messages.empty());
    EXPECT_EQ(host.messages.back().title, "Limit reached");
    EXPECT_EQ(host.messages.back().icon, Icon::Exclamation);
    EXPECT_EQ(host.shownTexts().back(), "Sorry, no more players / Maximum 998 has been reached");
    EXPECT_EQ(t.playerCount(), kMaxPlayers);
    EXPECT_TRUE(exists("delt.dat")) << "the player file is written again";
}

TEST_F(Register, LateEnrolmentWithAnOddFieldPairsTheBye) {
    enrolMany(7);
    draw();
    const int bye = byeOf(1);
    ASSERT_GT(bye, 0);
    host.type("2");
    const auto r = enrolPlayer(t, host, {"Late Comer", "", ""}, false);
    ASSERT_EQ(r.event, RegisterEvent::LateEnrolled);
    EXPECT_EQ(r.selectPlayer, 8);
    EXPECT_EQ(
        host.prompts.back(),
        "A late enrolment may be handled in two ways:\n\n1. Delete the match program, enter the "
        "player\n   and re-draw round 1\n2. Pair the bye with the late player\n\nPlease make your "
        "choice");
    // The points of the bye must go back to 0, or the player would keep them for a match that is
    // still to be played.
    EXPECT_EQ(t.scheduleOf(1, bye).opponent, 8);
    EXPECT_EQ(t.scheduleOf(1, bye).matchPointsAwarded, 0);
    EXPECT_EQ(t.scheduleOf(1, 8).opponent, bye);
    // Three tables seat six of the seven players, so the new pair opens table 4, with the former
    // bye as player one.
    const TableEntry& table4 = t.table(1, 4);
    EXPECT_EQ(table4.tableNumber, 4);
    EXPECT_EQ(table4.playerOne, bye);
    EXPECT_EQ(table4.playerTwo, 8);
    EXPECT_EQ(t.activeCount, 8);
    EXPECT_EQ(host.shownTexts().back(),
              "Late player enrolled. / The match program has been changed as you decided.");
    // The player is on disk although Auto Save is off for this call, as the changed match program
    // already refers to player 8.
    EXPECT_NE(file("delt.dat").find("8,\"Late Comer\""), std::string::npos);
}

TEST_F(Register, LateEnrolmentWithAnEvenFieldGivesTheBye) {
    load(false, true);
    enrolMany(6);
    draw();
    host.type("2");
    ASSERT_EQ(enrolPlayer(t, host, {"Late Comer", "", "1900"}, true).event,
              RegisterEvent::LateEnrolled);
    EXPECT_NE(host.prompts.back().find("2. Give the late player a bye"), std::string::npos);
    // The six others are paired already, so player 7 gets the bye together with its points.
    EXPECT_EQ(t.scheduleOf(1, 7).opponent, kByeOpponent);
    EXPECT_EQ(t.scheduleOf(1, 7).matchPointsAwarded, t.setup.byePoints);
    EXPECT_EQ(t.player(7).rating, 1600) << "the rating box is not read for a late player";
}

TEST_F(Register, LateEnrolmentAnswerOneTakesBackRoundOne) {
    enrolMany(6);
    draw();
    host.type("1");
    // Answer 1 only takes back the draw. The typed player is not enrolled, so the same entry has
    // to be given again.
    auto r = enrolPlayer(t, host, {"Late Comer", "", ""}, true);
    EXPECT_EQ(r.event, RegisterEvent::RoundOneDeleted);
    EXPECT_EQ(t.playerCount(), 6);
    EXPECT_EQ(t.currentRound, 0);
    EXPECT_FALSE(t.table(1, 1).inUse());
    EXPECT_EQ(host.shownTexts().back(),
              "Match program for round 1 has been deleted / Please enter the late player and make "
              "a new draw");
    EXPECT_EQ(file("rund.dat").substr(0, 6), "0\r\n0\r\n");
    // A result of npos means that the file holds nothing but zeros and line ends.
    EXPECT_EQ(file("kamp.dat").find_first_not_of("0\r\n"), std::string::npos)
        << "the stored match program no longer holds the draw";
    // Enter again: a normal enrolment.
    EXPECT_EQ(enrol("Late Comer"), 7);

    draw();
    // Neither an empty reply nor a number other than 1 or 2 counts as a choice; the draw and the
    // players stay as they are.
    for (const char* answer : {"", "3"}) {
        host.type(std::string(answer));
        r = enrolPlayer(t, host, {"Other", "", ""}, true);
        EXPECT_EQ(r.event, RegisterEvent::LateChoiceDropped);
        EXPECT_EQ(r.clearing, BoxClearing::NameAndNumber);
        EXPECT_EQ(r.focus, RegisterBox::Name);
    }
    host.type(std::nullopt);
    EXPECT_EQ(enrolPlayer(t, host, {"Other", "", ""}, true).event,
              RegisterEvent::LateChoiceDropped);
    EXPECT_EQ(t.playerCount(), 7);
    EXPECT_EQ(t.currentRound, 1);
}

TEST_F(Register, NoEnrolmentOnceRoundOneIsComplete) {
    // With two rounds set, the tournament is not over after round 1, so the refusal rests on the
    // completed round alone.
    t.setup.rounds = 2;
    enrolMany(4);
    draw();
    playRound();
    ASSERT_EQ(t.roundsCompleted, 1);
    EXPECT_EQ(enrolPlayer(t, host, {"Late Comer", "", ""}, true).event, RegisterEvent::Refused);
    EXPECT_EQ(host.shownTexts().back(), "Too late to enroll new players");
}

TEST_F(Register, ChangeKeepsRankingSystemRatingsAndChecksOthersNumbers) {
    load(true, true);
    enrol("Ann Lee", "111111");
    enrol("Bo Ek", "222222");
    // The non-zero sysId marks player 2 as coming from the ranking system, which locks the rating:
    // the 1200 typed below is ignored and 1600 stays.
    t.player(2).sysId = 55;
    host.clearRecord();

    auto r = changePlayer(t, host, "1", {"Ann Lee", "222222", "1700"}, true);
    EXPECT_EQ(r.event, RegisterEvent::Refused);
    EXPECT_EQ(host.shownTexts().back(),
              "This DCI-Number is already entered for: / Player number 2 Bo Ek");

    // Typing 2 asks for a TEMP number in a change as well, and the serial it uses up is stored in
    // fast.dat.
    r = changePlayer(t, host, "1", {"Ann Lea", "2", "1700"}, true);
    ASSERT_EQ(r.event, RegisterEvent::Changed);
    EXPECT_EQ(t.player(1).name, "Ann Lea");
    EXPECT_EQ(t.player(1).sanctionNumber, "TEMP01");
    EXPECT_EQ(t.player(1).rating, 1700);
    changePlayer(t, host, "2", {"Bo Ek", "222222", "1200"}, false);
    EXPECT_EQ(t.player(2).rating, 1600) << "a ranking-system player keeps the rating";
    EXPECT_NE(file("delt.dat").find("\"Ann Lea\",1700"), std::string::npos);
    EXPECT_NE(file("fast.dat").find("\r\n2\r\n"), std::string::npos);
}

TEST_F(Register, PlayerNumbersOutsideThePlayersAreRefusedByFocus) {
    enrolMany(3);
    host.clearRecord();
    // The text must be a whole number from 1 to 3. 1.5 and 2x are not cut down to 1 and 2, and 0
    // and 4 lie just outside the range.
    for (const char* number : {"0", "-1", "4", "999", "abc", "", "1.5", "2x"}) {
        SCOPED_TRACE(number);
        for (const auto& r : {changePlayer(t, host, number, {"Name Here", "", ""}, true),
                              deletePlayer(t, host, number), reEnterPlayer(t, host, number)}) {
            EXPECT_EQ(r.event, RegisterEvent::Refused);
            EXPECT_EQ(r.problem, InputProblem::NoSuchPlayer);
            EXPECT_EQ(r.focus, RegisterBox::PlayerNumber);
        }
    }
    EXPECT_TRUE(host.messages.empty());
    EXPECT_EQ(t.activeCount, 3);
}

// With no round complete, a deletion gives status 99 and raises deletedCount. A drop-out after
// completed rounds gets a round number as status and raises droppedCount instead.
TEST_F(Register, DeletionBeforeTheStart) {
    enrolMany(4);
    const std::string before = file("delt.dat");
    auto r = deletePlayer(t, host, "2");
    EXPECT_EQ(r.event, RegisterEvent::Deleted);
    EXPECT_EQ(t.player(2).status, kDeletedStatus);
    EXPECT_EQ(t.setup.deletedCount, 1);
    EXPECT_EQ(t.activeCount, 3);
    EXPECT_EQ(playerLine(t, 2), "  2 Player 2                Deleted");
    EXPECT_EQ(file("delt.dat"), before) << "written when the register closes";

    r = deletePlayer(t, host, "2");
    EXPECT_EQ(r.clearing, BoxClearing::All);
    EXPECT_EQ(host.shownTexts().back(), "This player is deleted already");

    ASSERT_TRUE(saveRegister(t, host));
    // The fields after the name are rating and status, so 0,99 is a deleted player without a
    // rating.
    EXPECT_NE(file("delt.dat").find("2,\"Player 2\",0,99,0,"), std::string::npos);
}

TEST_F(Register, DropOutDuringARoundInProgressTakesTheRoundBack) {
    t.setup.rounds = 4;
    enrolMany(8);
    for (int round = 1; round <= 2; ++round) {
        draw();
        playRound();
    }
    draw();
    ASSERT_EQ(t.currentRound, 3);
    ASSERT_EQ(t.roundsCompleted, 2);

    // A cancelled question must leave both the player and the drawn round as they were.
    host.answer(Answer::Cancel);
    auto r = deletePlayer(t, host, "5");
    EXPECT_EQ(r.clearing, BoxClearing::All);
    EXPECT_EQ(t.player(5).status, 0);
    EXPECT_EQ(t.currentRound, 3);

    host.answer(Answer::Ok);
    r = deletePlayer(t, host, "5");
    ASSERT_EQ(r.event, RegisterEvent::Deleted);
    const Message& m = host.messages.back();
    EXPECT_EQ(m.title, "Deletion of player");
    EXPECT_EQ(m.lines.front(), "You will have to draw round 3 again.");
    // Two rounds are complete, so the player is out from round 3, and that number becomes the
    // status.
    EXPECT_EQ(t.player(5).status, 3);
    EXPECT_EQ(t.setup.droppedCount, 1);
    EXPECT_EQ(t.currentRound, 2);
    // Round 3 was drawn with player 5 in it, so its tables and opponents are cleared and rund.dat
    // goes back to two rounds drawn and two completed.
    EXPECT_FALSE(t.table(3, 1).inUse());
    EXPECT_EQ(t.scheduleOf(3, 1).opponent, 0);
    EXPECT_EQ(file("rund.dat").substr(0, 6), "2\r\n2\r\n");

    // Between rounds a drop-out asks nothing.
    r = deletePlayer(t, host, "6");
    // Round 3 is no longer drawn, so this deletion has nothing to take back and gives the same
    // status 3.
    EXPECT_EQ(t.player(6).status, 3);
    EXPECT_TRUE(host.allAnswered());
}

// The steps build on one another, so their order matters: each part starts from the rounds and
// deletions left by the one before. Status 3 can return with two or three rounds complete but not
// with four.
TEST_F(Register, ReEntryCases) {
    t.setup.rounds = 5;
    enrolMany(12);
    // a: before the start.
    deletePlayer(t, host, "1");
    host.answer(Answer::Ok);
    EXPECT_EQ(reEnterPlayer(t, host, "1").event, RegisterEvent::ReEntered);
    // The question is the message before the last, because the result is shown after it.
    EXPECT_EQ(host.messages[host.messages.size() - 2].lines,
              std::vector<std::string>{"Please confirm"});
    EXPECT_EQ(host.shownTexts().back(), "OK, re-entry implemented");
    EXPECT_EQ(t.setup.deletedCount, 0);

    // a with round 1 drawn: round 1 is taken back.
    draw();
    host.answer(Answer::Ok);
    deletePlayer(t, host, "2");
    // Player 2 is out and no round is drawn. The next draw is made without that player, which is
    // why the re-entry has to delete it again.
    ASSERT_EQ(t.currentRound, 0);
    draw();
    host.answer(Answer::Ok);
    EXPECT_EQ(reEnterPlayer(t, host, "2").event, RegisterEvent::ReEntered);
    EXPECT_EQ(host.shownTexts().back(),
              "OK, re-entry implemented / Match program for round 1 has been deleted");
    EXPECT_EQ(t.currentRound, 0);
    EXPECT_EQ(t.activeCount, 12);

    // Status 99 cannot come back once a round is complete (d); a drop-out of round 3 can (b, c).
    deletePlayer(t, host, "3");
    draw();
    playRound();
    draw();
    playRound();
    deletePlayer(t, host, "4");
    ASSERT_EQ(t.player(4).status, 3);
    // The confirmation comes before the check, so an OK is queued even for a re-entry that is then
    // refused.
    host.answer(Answer::Ok);
    EXPECT_EQ(reEnterPlayer(t, host, "3").event, RegisterEvent::Refused);
    EXPECT_EQ(host.shownTexts().back(), "Re-entry NOT possible");

    draw();  // round 3 in progress: case c
    host.answer(Answer::Ok);
    EXPECT_EQ(reEnterPlayer(t, host, "4").event, RegisterEvent::ReEntered);
    EXPECT_EQ(host.messages[host.messages.size() - 2].lines[2],
              "and you re-draw current round after the re-entry");
    EXPECT_EQ(host.shownTexts().back(),
              "OK, re-entry implemented / Match program for round 3 has been deleted");
    EXPECT_EQ(t.currentRound, 2);
    EXPECT_EQ(t.player(4).status, 0);
    EXPECT_EQ(t.setup.droppedCount, 0);

    // b: dropped out with two rounds complete, back after round 3.
    deletePlayer(t, host, "4");
    draw();
    playRound();
    ASSERT_EQ(t.roundsCompleted, 3);
    host.answer(Answer::Ok);
    EXPECT_EQ(reEnterPlayer(t, host, "4").event, RegisterEvent::ReEntered);
    // d: dropped out at 3, four rounds complete.
    deletePlayer(t, host, "4");
    // Three rounds were complete at this deletion, so the status is set to 3 by hand to stand for
    // a drop-out one round earlier.
    t.player(4).status = 3;
    draw();
    playRound();
    host.answer(Answer::Ok);
    EXPECT_EQ(reEnterPlayer(t, host, "4").event, RegisterEvent::Refused);

    host.clearRecord();
    EXPECT_EQ(reEnterPlayer(t, host, "5").clearing, BoxClearing::All);
    EXPECT_EQ(host.shownTexts().back(), "This player is not deleted");
    // Player 4 is still out here, so the question is asked, and cancelling it clears the boxes and
    // keeps status 3.
    host.answer(Answer::Cancel);
    EXPECT_EQ(reEnterPlayer(t, host, "4").clearing, BoxClearing::All);
    EXPECT_EQ(t.player(4).status, 3);
}

TEST_F(Register, NoDeletionOrReEntryOnceTheTournamentIsOver) {
    enrolMany(4);
    t.setup.rounds = 1;
    draw();
    playRound();
    ASSERT_TRUE(tournamentOver(t));
    EXPECT_EQ(deletePlayer(t, host, "1").event, RegisterEvent::Refused);
    EXPECT_EQ(host.shownTexts().back(), "The tournament is over");
    EXPECT_EQ(reEnterPlayer(t, host, "1").event, RegisterEvent::Refused);
    EXPECT_EQ(host.shownTexts().back(), "The tournament is over");
    // A player's data can still be corrected after the end; deletion and re-entry cannot be done
    // any more.
    EXPECT_EQ(changePlayer(t, host, "1", {"New Name", "", ""}, true).event, RegisterEvent::Changed);
}

}  // namespace
}  // namespace swissdraw::test

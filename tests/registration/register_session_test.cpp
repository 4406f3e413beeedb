/*
 * Plays the registration window through a RegisterSession: the tests fill its boxes, press Enter,
 * click and change mode, then compare the session, the tournament and what the scripted host
 * recorded. The session carries mode, boxes, focus and list lines from one call to the next, so
 * the steps within a test build on each other. How far the tournament has come decides which modes
 * can be chosen. Replies to questions are queued on the host before the call that asks them.
 */
#include "registration/register_session.h"

#include <gtest/gtest.h>

#include "registration/register_fixture.h"

namespace swissdraw::test {
namespace {

using RegisterWindow = RegisterFixture;

TEST_F(RegisterWindow, OpensInEnrolModeAndEntersPlayers) {
    RegisterSession s;
    ASSERT_TRUE(openRegister(s, t, host));
    EXPECT_EQ(s.mode, RegisterMode::Enrol);
    // With nobody enrolled the number box offers 1; after Ann Lee takes it, the next offer is 2.
    EXPECT_EQ(s.boxes.playerNumber, "1");
    EXPECT_EQ(s.boxes.rating, "1600");
    EXPECT_EQ(s.focus, RegisterBox::Name);

    s.boxes.name = "Ann Lee";
    EXPECT_EQ(pressEnter(s, t, host).event, RegisterEvent::Enrolled);
    EXPECT_EQ(s.boxes.playerNumber, "2");
    EXPECT_EQ(s.boxes.name, "");
    ASSERT_EQ(s.playerLines.size(), 1u);
    EXPECT_EQ(s.selectedPlayer, 1);
    EXPECT_EQ(s.counters.enrolled, 1);

    // Change: the number box fills the others; Enter goes back to Enrol before the start.
    ASSERT_TRUE(chooseMode(s, t, host, RegisterMode::Change));
    EXPECT_TRUE(s.hintShown);
    typePlayerNumber(s, t, "1");
    EXPECT_EQ(s.boxes.name, "Ann Lee");
    s.boxes.name = "Ann Lea";
    EXPECT_EQ(pressEnter(s, t, host).event, RegisterEvent::Changed);
    EXPECT_EQ(t.player(1).name, "Ann Lea");
    EXPECT_EQ(s.mode, RegisterMode::Enrol);
    EXPECT_EQ(s.boxes.playerNumber, "2");

    // A number box that is not numeric makes Enter do nothing.
    chooseMode(s, t, host, RegisterMode::Change);
    typePlayerNumber(s, t, "x");
    EXPECT_EQ(pressEnter(s, t, host).event, RegisterEvent::Refused);
    // Only player 1 exists, so 7 is numeric but finds nobody and the name box is emptied.
    typePlayerNumber(s, t, "7");
    EXPECT_EQ(s.boxes.name, "");
}

TEST_F(RegisterWindow, AClickOnABoxTheModeDoesNotUseSendsTheFocusToTheName) {
    enrol("Ann Lee");
    RegisterSession s;
    ASSERT_TRUE(openRegister(s, t, host));
    using B = RegisterBox;
    // Tries the five targets in one fixed order, so the expected lists below read number, name,
    // sanction number, rating, none.
    const auto focusAfterClicks = [&] {
        std::vector<B> focus;
        for (B clicked : {B::PlayerNumber, B::Name, B::SanctionNumber, B::Rating, B::None}) {
            focus.push_back(clickedFocus(s, t, clicked));
        }
        return focus;
    };
    EXPECT_EQ(focusAfterClicks(), (std::vector<B>{B::Name, B::Name, B::Name, B::Rating, B::Name}));
    chooseMode(s, t, host, RegisterMode::Change);
    typePlayerNumber(s, t, "1");
    EXPECT_EQ(focusAfterClicks(),
              (std::vector<B>{B::PlayerNumber, B::Name, B::Name, B::Name, B::Name}));
    // A sanctioned tournament's player being changed takes a new sanction number.
    t.setup.sanctioned = true;
    EXPECT_EQ(clickedFocus(s, t, B::SanctionNumber), B::SanctionNumber);
    // No player 7 exists, so there is nobody to give a sanction number and the focus falls back to
    // the name.
    typePlayerNumber(s, t, "7");
    EXPECT_EQ(clickedFocus(s, t, B::SanctionNumber), B::Name);
    chooseMode(s, t, host, RegisterMode::Delete);
    typePlayerNumber(s, t, "1");
    EXPECT_EQ(clickedFocus(s, t, B::SanctionNumber), B::Name);
}

TEST_F(RegisterWindow, DoubleClicksAndRightClicks) {
    enrol("Ann Lee");
    enrol("Bo Ek");
    preRegisterPlayer(t, host, {"Carl Berg", "", ""});
    preRegisterPlayer(t, host, {"Dan Holm", "", ""});
    RegisterSession s;
    openRegister(s, t, host);
    EXPECT_EQ(s.instruction.front(), "DblClick pre-registered players to enroll.");
    EXPECT_EQ(doubleClickPlayer(s, t, host, 1).event, RegisterEvent::Refused)
        << "ignored in Enrol mode";

    EXPECT_EQ(doubleClickPreRegistration(s, t, host, 1).event, RegisterEvent::Enrolled);
    EXPECT_EQ(t.player(3).name, "Carl Berg");
    EXPECT_EQ(s.preRegLines.size(), 1u);
    rightClickPreRegistration(s, t, host, 1);
    EXPECT_TRUE(s.preRegLines.empty());
    EXPECT_TRUE(s.instruction.empty());

    // In Delete mode a double-click deletes at once, without a question before the start.
    chooseMode(s, t, host, RegisterMode::Delete);
    EXPECT_EQ(doubleClickPlayer(s, t, host, 2).event, RegisterEvent::Deleted);
    EXPECT_EQ(t.player(2).status, kDeletedStatus);
    // playerLines counts from 0 while players count from 1, so index 1 is player 2, who keeps the
    // line and the number after deletion.
    EXPECT_EQ(s.playerLines[1], "  2 Bo Ek                   Deleted");
    EXPECT_EQ(s.mode, RegisterMode::Enrol);

    chooseMode(s, t, host, RegisterMode::ReEntry);
    host.answer(Answer::Ok);
    EXPECT_EQ(doubleClickPlayer(s, t, host, 2).event, RegisterEvent::ReEntered);
    EXPECT_EQ(t.player(2).status, 0);
}

TEST_F(RegisterWindow, ModeRefusalsMoveToAnotherMode) {
    enrolMany(6);
    t.setup.rounds = 3;
    draw();
    RegisterSession s;
    openRegister(s, t, host);
    EXPECT_EQ(s.instruction.front(), "Enrolment of pre- registered players is no longer possible.");
    // The refusal also moves the session: with round 1 drawn it lands in Change, while at the end
    // of this test, in a second tournament with no round drawn, it lands in Enrol.
    EXPECT_FALSE(chooseMode(s, t, host, RegisterMode::PreRegister));
    EXPECT_EQ(s.mode, RegisterMode::Change);

    playRound();
    openRegister(s, t, host);
    EXPECT_EQ(s.mode, RegisterMode::Change);
    EXPECT_EQ(s.selectedPlayer, 1);
    EXPECT_FALSE(s.preRegListShown);
    EXPECT_FALSE(chooseMode(s, t, host, RegisterMode::Enrol));
    EXPECT_EQ(host.shownTexts().back(), "Too late to enroll new players");
    EXPECT_EQ(s.mode, RegisterMode::Change);

    // After round 1 a change empties the number box and the mode stays.
    typePlayerNumber(s, t, "2");
    s.boxes.name = "Renamed";
    EXPECT_EQ(pressEnter(s, t, host).event, RegisterEvent::Changed);
    EXPECT_EQ(s.mode, RegisterMode::Change);
    EXPECT_EQ(s.boxes.playerNumber, "");
    EXPECT_EQ(s.focus, RegisterBox::PlayerNumber);

    t.activeTournament = 2;
    t.currentRound = 0;
    EXPECT_FALSE(chooseMode(s, t, host, RegisterMode::PreRegister));
    EXPECT_EQ(s.mode, RegisterMode::Enrol);
}

TEST_F(RegisterWindow, LateEnrolmentSwitchesToChange) {
    enrolMany(6);
    draw();
    RegisterSession s;
    openRegister(s, t, host);
    s.boxes.name = "Late Comer";
    // Late enrolment asks for typed input, so the reply must be waiting before Enter is pressed.
    host.type("2");
    EXPECT_EQ(pressEnter(s, t, host).event, RegisterEvent::LateEnrolled);
    EXPECT_EQ(s.mode, RegisterMode::Change);
    // The new player gets number 7 after the six enrolled and stays in the boxes, ready for a
    // change.
    EXPECT_EQ(s.boxes.playerNumber, "7");
    EXPECT_EQ(s.boxes.name, "Late Comer");
}

TEST_F(RegisterWindow, ClosingSavesTheThreeFilesAndACapacityRefusalKeepsItShut) {
    RegisterSession s;
    openRegister(s, t, host);
    ASSERT_TRUE(closeRegister(s, t, host));
    EXPECT_TRUE(exists("fast.dat"));
    EXPECT_TRUE(exists("delt.pre"));
    EXPECT_EQ(file("delt.pre"), "");

    // Slot 0 is a placeholder, so this size means exactly kMaxPlayers players: opening is refused
    // at the limit itself.
    t.players.resize(kMaxPlayers + 1);
    EXPECT_FALSE(openRegister(s, t, host));
    EXPECT_EQ(host.messages.back().icon, Icon::Information);
}

TEST_F(RegisterWindow, OpeningSortsAPreRegistrationFileFromElsewhere) {
    for (const char* name : {"Zed", "Amy", "mia"}) {
        // Pushing straight into the list leaves it unsorted. Opening must order it without regard
        // to case: by plain byte values Zed would come before mia.
        PreRegistration p;
        p.name = name;
        t.preRegistrations.push_back(p);
    }
    RegisterSession s;
    openRegister(s, t, host);
    EXPECT_EQ(t.preRegistrations[1].name, "Amy");
    EXPECT_EQ(t.preRegistrations[2].name, "mia");
    EXPECT_EQ(t.preRegistrations[3].name, "Zed");
}

}  // namespace
}  // namespace swissdraw::test

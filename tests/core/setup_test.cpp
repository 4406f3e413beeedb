/*
 * Takes the setup form through its life: showSetup fills it from the tournament, toggles or typed
 * text change it, and saveSetup checks it, carries the values into the tournament and writes the
 * files. The tests watch three places: the form's texts, the tournament in memory and the files on
 * disk. Questions are answered by replies queued on the host before the call that asks them, and
 * the host's message list shows what was asked or reported. A form is a snapshot, so a test that
 * changes the tournament afterwards has to show it again before relying on it.
 */
#include "core/setup.h"

#include <gtest/gtest.h>

#include "registration/register_fixture.h"

namespace swissdraw::test {
namespace {

class Setup : public RegisterFixture {
  protected:
    // Hands over the same form each time, so edits and corrected texts from one save are still
    // there at the next.
    SetupSaveOutcome save() { return saveSetup(t, host, form); }
    // Leaves the first `rounds` rounds drawn and fully played out of `total`, then takes the form.
    // With rounds = 0 the loop is skipped and the players are just enrolled.
    void played(int players, int rounds, int total = 4) {
        t.setup.rounds = total;
        enrolMany(players);
        for (int r = 0; r < rounds; ++r) {
            draw();
            playRound();
        }
        // Taken after the last round; a test that draws once more calls showSetup again itself.
        form = showSetup(t);
    }
    SetupForm form;
};

TEST_F(Setup, ShowsTheSetupAndItsLabels) {
    t.playerLimit = 0;
    t.playerLimitQuoted = true;  // "0" answered at creation
    form = showSetup(t);
    // showSetup changes the tournament as well as the form: a limit of 0 is replaced by 998 in
    // both.
    EXPECT_EQ(t.playerLimit, 998);
    EXPECT_EQ(form[SetupField::PlayerLimit], "998");
    EXPECT_EQ(form[SetupField::PointConversion], "No");
    EXPECT_EQ(form[SetupField::EventId], "N/A");
    EXPECT_FALSE(form.shown(SetupField::MatchWon));
    const auto labels = setupLabels(t);
    ASSERT_EQ(labels.size(), 18u);
    EXPECT_EQ(labels[3], "Number of rounds (max 8)");
    // An empty label goes with a hidden field: MatchWon is not shown while point conversion is
    // off.
    EXPECT_EQ(labels[10], "");
    t.validationActive = true;
    EXPECT_EQ(setupHint(t), "Change point value for duel won to turn off match result validation.");

    // The limit replaced by MaxPlayers is no typed text: the round file holds it bare.
    ASSERT_TRUE(saveFile(t, host, TournamentFile::Rounds));
    EXPECT_EQ(file("rund.dat"), crlf({"0", "0", "998", "\"Y143\"", "0"}));

    // In the second tournament the player limit field shows the partner's code instead, and its
    // label changes with it.
    t.activeTournament = 2;
    t.partnerCode = "B200";
    form = showSetup(t);
    EXPECT_EQ(form[SetupField::PlayerLimit], "B200");
    EXPECT_EQ(setupLabels(t)[1], "Tournament Code 2");
}

TEST_F(Setup, ScoringSwitchesBeforeAnyResult) {
    form = showSetup(t);
    // With no result entered the switch needs no answer from the host. It also puts 2 for a duel
    // won, 2 for a match won and 1 for a match drawn into the form.
    ASSERT_TRUE(togglePointConversion(t, host, form).switched);
    EXPECT_EQ(t.setup.pointConversion, 1);
    EXPECT_EQ(form[SetupField::DuelWon], "2");
    EXPECT_EQ(form[SetupField::MatchWon], "2");
    EXPECT_EQ(form[SetupField::MatchDrawn], "1");
    EXPECT_TRUE(form.shown(SetupField::MatchWon));
    EXPECT_EQ(setupLabels(t)[10], "Points for match won");
    EXPECT_EQ(setupHint(t), "");

    togglePointConversion(t, host, form);
    EXPECT_EQ(t.setup.pointConversion, 0);
    EXPECT_EQ(form[SetupField::DuelWon], "3");
    EXPECT_FALSE(form.shown(SetupField::MatchWon));

    // UK scoring needs point conversion and turns it on too. Its scale is fixed, so the fields for
    // the points are hidden and the labels state the scale instead.
    toggleUkScoring(t, host, form);
    EXPECT_EQ(t.setup.ukScoring, 1);
    EXPECT_EQ(t.setup.pointConversion, 1);
    EXPECT_EQ(form[SetupField::PointConversion], "Yes");
    EXPECT_FALSE(form.shown(SetupField::DuelWon));
    EXPECT_EQ(setupLabels(t)[7], " 10-0 for 2-0");
    EXPECT_EQ(setupLabels(t)[12], "");
    togglePointConversion(t, host, form);  // point conversion off takes UK scoring with it
    EXPECT_EQ(t.setup.ukScoring, 0);
    EXPECT_EQ(form[SetupField::UkScoring], "No");
    EXPECT_TRUE(host.messages.empty());
}

TEST_F(Setup, LateChangeOfScoringDeletesRoundOneResults) {
    // Seven players give three tables and a bye. Scoring just table 1 leaves round 1 incomplete,
    // which is the state where a change is still possible but costs the results.
    enrolMany(7);
    draw();
    const int bye = byeOf(1);
    scoreMatch(t, 1, 1, 2, 0, 0);
    form = showSetup(t);

    // Cancel must leave both the 2-0 result and the old scoring untouched.
    host.answer(Answer::Cancel);
    EXPECT_FALSE(togglePointConversion(t, host, form).switched);
    EXPECT_EQ(t.table(1, 1).playerOneResult, 2);
    EXPECT_EQ(t.setup.pointConversion, 0);

    host.answer(Answer::Ok);
    const auto outcome = togglePointConversion(t, host, form);
    EXPECT_TRUE(outcome.switched);
    EXPECT_TRUE(outcome.roundOneResultsDeleted);
    // The question comes before the closing notice, so it is the second message from the end.
    EXPECT_EQ(host.messages[host.messages.size() - 2].title, "Late change of scoring system");
    EXPECT_EQ(host.shownTexts().back(), "OK, match results for round 1 have been deleted");
    EXPECT_FALSE(t.table(1, 1).hasResult());
    EXPECT_EQ(t.scheduleOf(1, t.table(1, 1).playerOne).matchPointsAwarded, 0);
    EXPECT_EQ(t.scheduleOf(1, bye).matchPointsAwarded, t.setup.byePoints) << "a bye is no result";
    EXPECT_EQ(t.setup.pointConversion, 1);
    // The first 26 bytes are the name (15), the blank event id (5), the 3 rounds (3) and the new
    // point conversion of 1 (3), line ends included.
    EXPECT_EQ(file("fast.dat").substr(0, 26), "\"Spring Open\"\r\n\" \"\r\n3\r\n1\r\n")
        << "setup file written";
    // The copy starts with the tables in memory; reading them again from disk shows that the
    // deletion reached the files.
    Tournament stored = t;
    readTournamentTables(stored, host);
    EXPECT_FALSE(stored.table(1, 1).hasResult()) << "match program file written";
    EXPECT_EQ(stored.scheduleOf(1, bye).matchPointsAwarded, t.setup.byePoints);
}

TEST_F(Setup, ScoringIsFixedOnceRoundOneIsComplete) {
    // One complete round is enough to fix the scoring. No answer is queued, because the refusal is
    // a notice and not a question.
    played(8, 1);
    EXPECT_FALSE(togglePointConversion(t, host, form).switched);
    EXPECT_EQ(host.shownTexts().back(), "You can not change the scoring system now");
    EXPECT_EQ(host.messages.back().icon, Icon::Exclamation);
    EXPECT_FALSE(toggleUkScoring(t, host, form).switched);
    EXPECT_EQ(t.setup.pointConversion, 0);
}

TEST_F(Setup, RoundsField) {
    // Two of six rounds are played, so the lowest number of rounds that can still be chosen is 2
    // and the highest is 8.
    played(12, 2, 6);
    struct Case {
        std::string typed;
        std::string shown;
        bool numeric;
    };
    // 0 and 9 both turn into 8, 1 is raised to 2 and 5 stays. Text that is no number is left in
    // the field and reported by the return value.
    for (const Case& c : {Case{"0", "8", true}, Case{"9", "8", true}, Case{"1", "2", true},
                          Case{"5", "5", true}, Case{"x", "x", false}}) {
        form[SetupField::Rounds] = c.typed;
        EXPECT_EQ(checkRoundsField(t, form), c.numeric);
        EXPECT_EQ(form[SetupField::Rounds], c.shown) << c.typed;
    }
    // The field still holds the "x" of the last case, and the save stops there.
    EXPECT_EQ(save().focus, SetupField::Rounds);
}

TEST_F(Setup, SaveStopsAtTheFirstInvalidField) {
    form = showSetup(t);
    struct Case {
        SetupField field;
        std::string text;
        SetupField stop;
    };
    const Case cases[] = {
        {SetupField::DuelWon, "21", SetupField::DuelWon},
        {SetupField::DuelWon, "x", SetupField::DuelWon},
        {SetupField::DuelDrawn, "4", SetupField::DuelDrawn},
        {SetupField::DuelUnfinished, "1", SetupField::DuelUnfinished},
        {SetupField::Rounds, "", SetupField::Rounds},
    };
    // Each case starts from a new form with one bad value, so the focus returned can come from
    // that field alone. The tournament itself is shared by the cases.
    for (const auto& c : cases) {
        SetupForm f = showSetup(t);
        f[c.field] = c.text;
        // A valid name goes in with the bad value to show how far a stopped save gets: it reaches
        // the tournament in memory but not the disk.
        f[SetupField::Name] = "Changed";
        const auto r = saveSetup(t, host, f);
        EXPECT_FALSE(r.saved);
        EXPECT_EQ(r.focus, c.stop) << setupControlName(c.field);
    }
    EXPECT_TRUE(host.messages.empty());
    EXPECT_EQ(t.setup.tournamentName, "Changed") << "taken over, not written";
    EXPECT_FALSE(exists("fast.dat"));

    // Point conversion: 10 and 5 are accepted, 11 drawn is not.
    togglePointConversion(t, host, form);
    // These values stay in the form for both saves below, so correcting the drawn points from 11
    // to 5 is enough to get through.
    form[SetupField::DuelWon] = "10";
    form[SetupField::MatchWon] = "10";
    form[SetupField::MatchDrawn] = "11";
    EXPECT_EQ(save().focus, SetupField::MatchDrawn);
    form[SetupField::MatchDrawn] = "5";
    EXPECT_TRUE(save().saved);
    EXPECT_EQ(t.setup.matchWonPoints, 10);
    EXPECT_EQ(t.setup.matchDrawnPoints, 5);
    EXPECT_EQ(host.shownTexts().back(), "Changes successfully saved");
    EXPECT_TRUE(exists("rund.dat"));
}

TEST_F(Setup, ValidationRuleAndSilentFields) {
    form = showSetup(t);
    // Unlike the fields that stop a save, these three fall back to a usable value without a
    // message: 7 duels become 3, 12 bye points become 6 and a limit of -5 becomes 998.
    form[SetupField::Duels] = "7";
    form[SetupField::ByePoints] = "12";
    form[SetupField::PlayerLimit] = "-5";
    ASSERT_TRUE(save().saved);
    EXPECT_TRUE(t.validationActive);
    EXPECT_EQ(t.setup.duelsPerMatch, 3);
    EXPECT_EQ(t.setup.byePoints, 6);
    EXPECT_EQ(t.playerLimit, 998);
    // The limit now comes from the text of a field and is written in quotes, whereas the 998 set
    // by showSetup is written bare.
    EXPECT_EQ(file("rund.dat"), crlf({"0", "0", "\"998\"", "\"Y143\"", "0"}));
    // A duel won for 2 points instead of 3 turns off the validation of match results.
    form[SetupField::DuelWon] = "2";
    form[SetupField::DuelDrawn] = "1";
    save();
    EXPECT_FALSE(t.validationActive);
}

TEST_F(Setup, ByePointsRewriteEarlierByes) {
    played(7, 2, 3);
    std::vector<std::pair<int, int>> byes;
    for (int r = 1; r <= 2; ++r) {
        // The byes are noted before the save, so that the same two players are looked up
        // afterwards.
        byes.push_back({r, byeOf(r)});
    }
    form[SetupField::ByePoints] = "3";
    ASSERT_TRUE(save().saved);
    for (auto [round, player] : byes) {
        EXPECT_EQ(t.scheduleOf(round, player).matchPointsAwarded, 3);
    }
    double total = 0;
    // Rows are searched by player number since their position is a rank; index 0 holds no player.
    for (int i = 1; i < static_cast<int>(t.standings.size()); ++i) {
        if (t.standings[i].playerNo == byes[0].second) {
            total = t.standings[i].matchPoints;
        }
    }
    EXPECT_LE(total, 3 + 3) << "the standings follow the new bye points";
    EXPECT_TRUE(exists("skem.dat"));
}

// The bye of a round still in play was given at the old value; it follows the change too, so
// no round counts its bye differently once complete.
TEST_F(Setup, ByePointsRewriteTheByeOfTheRoundInPlay) {
    played(7, 1, 3);
    draw();
    // Makes sure that round 2 is drawn and unplayed: the save must then change one bye in a
    // completed round and one in the round in play.
    ASSERT_EQ(t.currentRound, 2);
    form = showSetup(t);
    form[SetupField::ByePoints] = "3";
    ASSERT_TRUE(save().saved);
    EXPECT_EQ(t.scheduleOf(1, byeOf(1)).matchPointsAwarded, 3);
    EXPECT_EQ(t.scheduleOf(2, byeOf(2)).matchPointsAwarded, 3);
}

TEST_F(Setup, ByePointsRewriteTheByeOfRoundOneBeforeAnyRoundIsComplete) {
    // Enrols without playing, so the draw that follows is round 1 and no round is complete when
    // the bye points change.
    played(7, 0, 3);
    draw();
    form = showSetup(t);
    form[SetupField::ByePoints] = "3";
    ASSERT_TRUE(save().saved);
    EXPECT_EQ(t.scheduleOf(1, byeOf(1)).matchPointsAwarded, 3);
}

TEST_F(Setup, EndingTheTournamentNowTakesBackTheRoundDrawn) {
    played(8, 2);
    draw();
    form = showSetup(t);
    form[SetupField::Rounds] = "2";
    // Cancel refuses just the shortening: the save still succeeds, but the four rounds and the
    // drawn round 3 remain.
    host.answer(Answer::Cancel);
    ASSERT_TRUE(save().saved);
    EXPECT_EQ(t.setup.rounds, 4);
    EXPECT_EQ(t.currentRound, 3);

    // Entered again so that the second save asks whatever the first one left in the field.
    form[SetupField::Rounds] = "2";
    host.answer(Answer::Ok);
    ASSERT_TRUE(save().saved);
    // The confirmed save leaves three messages: this question, the notice of the deletion and a
    // last one after it.
    const Message& ask = host.messages[host.messages.size() - 3];
    EXPECT_EQ(ask.title, "The tournament ends now");
    EXPECT_EQ(ask.lines[0], "Please confirm that the match program for round 3");
    EXPECT_EQ(host.shownTexts()[host.messages.size() - 2],
              "Match program for round 3 has been deleted");
    EXPECT_EQ(t.currentRound, 2);
    EXPECT_EQ(t.setup.rounds, 2);
    EXPECT_TRUE(tournamentOver(t));

    // A completed tournament asks before it saves, and again before the bye points change.
    host.answer(Answer::Cancel);
    EXPECT_FALSE(save().saved);
    // Answers are used in order: Ok lets the save go on, Cancel then refuses the new bye points.
    // The field goes back to 6 and takes the focus.
    host.answer(Answer::Ok);
    host.answer(Answer::Cancel);
    form[SetupField::ByePoints] = "4";
    const auto r = save();
    EXPECT_EQ(r.focus, SetupField::ByePoints);
    EXPECT_EQ(form[SetupField::ByePoints], "6");
    // No answer left over means that each question was really asked.
    EXPECT_TRUE(host.allAnswered());
}

TEST_F(Setup, SanctionedSwitchAndItsFields) {
    // A player has to be enrolled for the reminder about valid numbers to appear.
    enrol("Ann Lee");
    form = showSetup(t);
    // Set after the form was shown, so finding it in the form below proves that the switch fetches
    // it from the tournament.
    t.setup.numberSystemName = "DCI-Number";
    EXPECT_EQ(toggleSanctioned(t, host, form), SetupField::EventId);
    EXPECT_EQ(
        host.shownTexts().back(),
        "Players have been entered. / Please check that every player has / a valid DCI-Number.");
    EXPECT_EQ(form[SetupField::EventId], "");
    EXPECT_EQ(form[SetupField::NumberSystem], "DCI-Number");
    // Double quotes become single ones, and the text is cut after 20 characters, here behind
    // "event".
    typeSetupField(form, SetupField::EventId, "EV-\"2026\"-long-event-number");
    EXPECT_EQ(form[SetupField::EventId], "EV-'2026'-long-event");
    ASSERT_TRUE(save().saved);
    EXPECT_EQ(t.setup.sanctioned, 1);
    EXPECT_EQ(t.setup.eventId, "EV-'2026'-long-event");

    toggleSanctioned(t, host, form);
    EXPECT_EQ(form[SetupField::EventId], "N/A");
    ASSERT_TRUE(save().saved);
    EXPECT_EQ(t.setup.sanctioned, 0);
    // The field shows "N/A", but a single blank is what the tournament keeps.
    EXPECT_EQ(t.setup.eventId, " ");
    EXPECT_EQ(t.setup.numberSystemName, "DCI-Number");  // kept for turning it on again

    toggleSanctioned(t, host, form);
    EXPECT_EQ(host.shownTexts().back(),
              "Players have been entered. / Please check that every player has / a valid "
              "DCI-Number.");
    EXPECT_EQ(form[SetupField::NumberSystem], "DCI-Number");
    typeSetupField(form, SetupField::EventId, "EV-2");
    ASSERT_TRUE(save().saved);
    EXPECT_EQ(t.setup.numberSystemName, "DCI-Number");
    toggleSanctioned(t, host, form);
    ASSERT_TRUE(save().saved);

    // This switch gets the form and nothing else, so the tournament follows at the save.
    toggleRatingAdjusting(form);
    save();
    EXPECT_EQ(t.setup.ratingAdjusting, 1);
}

}  // namespace
}  // namespace swissdraw::test

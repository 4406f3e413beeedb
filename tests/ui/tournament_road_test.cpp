// The road of one tournament through its windows, each step through the controls: create, set up,
// pre-register and enrol, draw, results by keyboard (a correction, a previous round), results from
// the diskette, re-pairing and a table swap, and leaving. Each step checks what the windows show
// and what lands in the files. The steps run in order on one desk.

#include <QCheckBox>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QRadioButton>

#include "model/text.h"
#include "model/tournament.h"
#include "results/result_grid.h"
#include "ui_desk.h"

using namespace swissdraw;
using swissdraw::test::Desk;

// Drives the main window as a user would and, after each action, compares the window contents, the
// Tournament object and the files on disk. Qt Test runs the private slots in the order they are
// declared, and all of them share one desk and the tournament code read in the second step, so a
// step builds on the players, results and open windows its predecessors left. Replies to prompts
// and questions are queued on the host before the action that raises them, and allAnswered() at
// the end of many steps shows that none was left over. A failed check leaves its slot at once, so
// the later steps may then fail as well.
class TournamentRoadTest : public QObject {
    Q_OBJECT

    std::unique_ptr<Desk> desk;
    // Empty until createAPointConversionTournament reads it from the summary. Later steps build
    // file names, list entries and the diskette files from it.
    std::string code;

    // Valid only between initTestCase and cleanupTestCase, because desk is null outside them.
    Tournament& t() { return desk->tournament; }
    test::UiTestHost& host() { return desk->host; }
    bool contains(const std::string& haystack, const std::string& needle) {
        return haystack.find(needle) != std::string::npos;
    }

  private slots:
    // Qt Test calls initTestCase once before the first step. Building the desk in init() instead
    // would give every step an empty one and break the chain.
    void initTestCase() { desk = std::make_unique<Desk>(); }
    void cleanupTestCase() { desk.reset(); }

    // Needs the fresh desk: the file list must still read "No files" after the cancel, and the
    // next step expects its own tournament as the first entry.
    void creationCancelledWritesNothing() {
        host().type("ab");  // too short: asked again
        host().type("Spring Open");
        desk->menu("fileCreate");
        QVERIFY(desk->form("frmCreate"));
        QVERIFY(!desk->form("hovedmenu")->isVisible());
        // One prompt for "ab" and a second one for "Spring Open", so the short name was refused
        // once and the next reply was taken from the queue.
        QCOMPARE(host().prompts.size(), size_t(2));
        QTest::keyClick(desk->form("frmCreate"), Qt::Key_Escape);  // "&Cancel"
        QVERIFY(!desk->form("frmCreate"));
        QVERIFY(desk->form("hovedmenu")->isVisible());
        QCOMPARE(desk->list("hovedmenu", "List2")->item(0)->text(), QStringLiteral("No files"));
        QVERIFY(host().allAnswered());
    }

    // Creates the tournament that all later steps play. The summary appears after OK, but the
    // files appear only after Accept, so the two stages are checked apart.
    void createAPointConversionTournament() {
        host().prompts.clear();
        host().type("Autumn Open Championships");  // cut to 20 characters
        desk->menu("fileCreate");
        auto* pointConversion = desk->control<QCheckBox>("frmCreate", "Check4");
        QVERIFY(pointConversion->isVisible());
        QVERIFY(!desk->control<QWidget>("frmCreate", "Picture1")->isVisible());
        // The box has to be ticked before OK, since the summary is built from it and OK also asks
        // for the two numbers queued below.
        desk->click("frmCreate", "Check4");
        QVERIFY(pointConversion->isChecked());
        host().type("3");                                          // rounds: raised to 8
        host().type("12");                                         // player limit
        QTest::keyClick(desk->form("frmCreate"), Qt::Key_Return);  // "&OK"
        const QString summary = desk->label("frmCreate", "Picture1");
        QVERIFY2(summary.contains(" Maximum number of rounds   8"), qPrintable(summary));
        QVERIFY(summary.contains(" Maximum number of players  12"));
        QVERIFY(summary.contains(" Point Conversion           Yes"));
        // "Autumn Open " is 12 characters and "Champion" 8, which makes the 20 that are kept;
        // "ships" is lost. The newline in the expected text proves that nothing follows the cut.
        QVERIFY(summary.contains(" Tournament Name: Autumn Open Champion\n"));
        QVERIFY(!desk->control<QWidget>("frmCreate", "Command1")->isVisible());
        // The summary's values start 27 characters after the start of their caption: "Tournament
        // Code" takes 15 and the padding 12. The four characters from there are the code. A change
        // to the summary's column width has to be followed here.
        code = summary.mid(summary.indexOf("Tournament Code") + 27, 4).toStdString();
        // Read together with the same check after Accept: the summary alone must leave no
        // tournament file behind.
        QVERIFY(!std::filesystem::exists(desk->dir / (code + "fast.dat")));

        desk->click("frmCreate", "Command3");  // "&Accept"
        QCOMPARE(host().messages.back().title, std::string("Tournament creation complete"));
        // Ties the code cut from the summary to the one announced, so a wrong offset above shows
        // up here and not as a missing file in a later step.
        QCOMPARE(host().messages.back().lines[1],
                 "Tournament Code " + code + " (Please write it down)");
        QVERIFY(!desk->form("frmCreate"));
        QVERIFY(std::filesystem::exists(desk->dir / (code + "rund.dat")));
        QVERIFY(std::filesystem::exists(desk->dir / (code + "fast.dat")));
        QCOMPARE(desk->list("hovedmenu", "List2")->item(0)->text(),
                 QString::fromStdString(code + " Autumn Open Champion"));
        QVERIFY(host().allAnswered());
    }

    // Loads the tournament from the list and changes its setup. Three rounds and point conversion
    // switched on are what the following steps rely on.
    void startAndSetUp() {
        desk->clickTournament(QString::fromStdString(code));
        QVERIFY(t().tournamentLoaded);
        QVERIFY(desk->form("Status"));
        desk->menu("fileSetup");
        QVERIFY(desk->form("frmSetup"));
        QCOMPARE(desk->box("frmSetup", "Text6")->text(), QStringLiteral("Yes"));
        QVERIFY(desk->box("frmSetup", "Text10")->isVisible());  // match points with conversion
        QCOMPARE(desk->box("frmSetup", "Text4")->text(), QStringLiteral("8"));
        // The refused 0 must put the old value 8 back in the box. The 3 typed next is accepted,
        // although creation raised the same number to 8.
        desk->type("frmSetup", "Text4", "0");  // out of range: MaxRounds
        QCOMPARE(desk->box("frmSetup", "Text4")->text(), QStringLiteral("8"));
        desk->type("frmSetup", "Text4", "3");
        desk->type("frmSetup", "Text3", "Autumn Open");
        // Point conversion off and on again: the match rows follow the switch.
        desk->clickBox("frmSetup", "Text6");
        QCOMPARE(desk->box("frmSetup", "Text6")->text(), QStringLiteral("No"));
        QVERIFY(!desk->box("frmSetup", "Text10")->isVisible());
        // The second click matters beyond this step: the result window shows its draws box only
        // with conversion on, and later results include a drawn duel.
        desk->clickBox("frmSetup", "Text6");
        QCOMPARE(desk->box("frmSetup", "Text7")->text(), QStringLiteral("2"));
        // Enter is pressed in the name box, not on a button, so this also proves that the default
        // button saves values typed in other boxes.
        desk->pressEnter("frmSetup", "Text3");  // "&Save" is the default button
        QCOMPARE(host().lastText(), std::string("Changes successfully saved"));
        QCOMPARE(t().setup.rounds, 3);
        // The file must hold the new name in quotes with a CR LF line end, so the check covers the
        // stored format as well as the value.
        QVERIFY(contains(desk->file("fast.dat"), "\"Autumn Open\"\r\n"));
        QVERIFY(desk->label("Status", "Pic1").contains(" Number of rounds         3"));
        desk->click("frmSetup", "Command1");  // "E&xit"
        QVERIFY(!desk->form("frmSetup"));
    }

    void importPreRegistrationsFromDiskette() {
        // The first record is the tournament code, written here in lower case to show that its
        // case does not matter. Records end with a bare CR. The four names after it give 3
        // pre-registrations and 1 bypassed record.
        test::writeFileBytes(host().disketteDir / "ZRBPLAY.DAT",
                             QString::fromStdString(code).toLower().toStdString() +
                                 "\rAnna Berg\rPer Holm\rX\rLise Dahl\r");
        desk->menu("editPlayersDiskette");
        QVERIFY(desk->form("frmSpildisk"));
        QVERIFY(desk->label("frmSpildisk", "Label2").contains("Filename         ZRBPLAY.DAT"));
        desk->click("frmSpildisk", "Command1");
        QCOMPARE(host().lastText(),
                 std::string("3 Players successfully pre-registered / "
                             "1 records bypassed / Please check list of players"));
        QCOMPARE(t().preRegCount(), 3);
        desk->click("frmSpildisk", "Command2");
        QVERIFY(!desk->form("frmSpildisk"));
    }

    // Fills the register in three ways: typed names, a pre-registration taken over, and a
    // deletion. It must end with an odd number of active players, because the late enrolment after
    // the draw needs a bye.
    void registerPlayers() {
        desk->menu("editPlayersKeyboard");
        QVERIFY(desk->form("frmSpillere"));
        QVERIFY(!desk->form("Status")->isVisible());
        QVERIFY(desk->control<QRadioButton>("frmSpillere", "Option4")->isChecked());
        QCOMPARE(desk->list("frmSpillere", "List2")->count(), 3);
        QCOMPARE(desk->box("frmSpillere", "Text1")->text(), QStringLiteral("1"));

        // Enrol by keyboard: type the name, Enter.
        for (const char* name : {"Bo Sand", "Eva Lund", "Ole Nord", "Karin Vik", "Jan Ek"}) {
            desk->type("frmSpillere", "Text2", name);
            desk->pressEnter("frmSpillere", "Text2");
        }
        QCOMPARE(t().playerCount(), 5);
        QCOMPARE(desk->list("frmSpillere", "List1")->count(), 5);
        // The number box already offers the next free number: five players are in, so it shows 6,
        // which Anna Berg then gets.
        QCOMPARE(desk->box("frmSpillere", "Text1")->text(), QStringLiteral("6"));
        // Auto Save appends each enrolment at once.
        QVERIFY(contains(desk->file("delt.dat"), "Jan Ek"));

        // Double-click a pre-registration: enrolled.
        QListWidget* pre = desk->list("frmSpillere", "List2");
        desk->doubleClickEntry(pre, 0);  // Anna Berg
        QCOMPARE(t().playerCount(), 6);
        QCOMPARE(t().player(6).name, std::string("Anna Berg"));
        QCOMPARE(pre->count(), 2);
        // Click left, then right: the pre-registration is deleted.
        desk->clickEntry(pre, 0);
        desk->pressRight(pre, 0);
        QCOMPARE(t().preRegCount(), 1);
        QCOMPARE(pre->count(), 1);

        for (const char* name : {"Nils Alm", "Tove Ås"}) {
            desk->type("frmSpillere", "Text2", QString::fromUtf8(name));
            desk->pressEnter("frmSpillere", "Text2");
        }
        QCOMPARE(t().playerCount(), 8);
        // The name is typed as Unicode but kept in the model as single-byte ANSI text, where Å is
        // the byte C5. The hex escape ends before "s" because that is no hex digit.
        QCOMPARE(t().player(8).name, std::string("Tove \xC5s"));

        // Delete mode: a double-click on the player deletes him at once.
        desk->click("frmSpillere", "Option2");
        QVERIFY(desk->control<QLabel>("frmSpillere", "Label1")->isVisible());
        // Row 4 is player 5, as the rows count from 0. The record stays in place with a deleted
        // status, so the numbers of players 6 to 8 do not move: 8 players registered, 7 of them
        // active.
        desk->doubleClickEntry(desk->list("frmSpillere", "List1"), 4);  // Jan Ek
        QCOMPARE(t().player(5).status, kDeletedStatus);
        QVERIFY(desk->list("frmSpillere", "List1")->item(4)->text().endsWith(" Deleted"));
        QCOMPARE(desk->box("frmSpillere", "Text6")->text(), QStringLiteral("7"));

        desk->click("frmSpillere", "Command2");  // Save and Exit
        QVERIFY(!desk->form("frmSpillere"));
        QVERIFY(desk->form("Status")->isVisible());
        QVERIFY(contains(desk->file("delt.dat"), "5,\"Jan Ek\",0,99"));
        QVERIFY(desk->label("Status", "Pic1").contains("    Active                7"));
    }

    // With 7 active players the draw makes three pairs and one bye. Who gets the bye is not
    // assumed here; the next step looks it up.
    void drawRoundOne() {
        desk->menu("performSwissDraw");
        QVERIFY(desk->form("frmRunde"));
        QCOMPARE(desk->control<QWidget>("frmRunde", "Frame2")->property("title").toString(),
                 QStringLiteral("Round 1"));
        QVERIFY(!desk->control<QWidget>("frmRunde", "Check1")->isVisible());
        desk->click("frmRunde", "Command1");  // "&Draw"
        QCOMPARE(t().currentRound, 1);
        // After the draw the window is hidden but still exists, which is why its progress text can
        // be read on the next line.
        QVERIFY(desk->form("frmRunde") && !desk->form("frmRunde")->isVisible());
        QVERIFY(desk->label("frmRunde", "Picture2").contains(" Updating tables....finished."));
        QVERIFY(host().messages.back().lines.empty());  // the empty box after a draw
        QVERIFY(desk->label("Status", "Pic1").contains(" Current round            1"));
        QVERIFY(!desk->file("kamp.dat").empty());
    }

    // Enrols a ninth player after the draw and gives him the bye's place, so 8 active players fill
    // four tables. Every later step counts on those four tables.
    void lateEnrolmentMeetsTheBye() {
        desk->menu("editPlayersKeyboard");
        QVERIFY(desk->control<QRadioButton>("frmSpillere", "Option4")->isChecked());
        // Round 1 drawn: no more enrolment from the pre-registrations.
        QVERIFY(desk->label("frmSpillere", "Label4").contains("no longer"));
        // Zero means not found, as player numbers start at 1; the loop stops at the first player
        // whose round 1 opponent is the bye.
        int bye = 0;
        for (int p = 1; p <= t().playerCount() && !bye; ++p) {
            if (t().scheduleOf(1, p).opponent == kByeOpponent) {
                bye = p;
            }
        }
        QVERIFY(bye > 0);
        // Queued before Enter, because the choice is asked while the enrolment is being handled.
        host().type("2");  // "2. Pair the bye with the late player"
        desk->type("frmSpillere", "Text2", "Lars Late");
        desk->pressEnter("frmSpillere", "Text2");
        QVERIFY(contains(host().prompts.back(), "Late enrolment"));
        QCOMPARE(host().lastText(),
                 std::string("Late player enrolled. / "
                             "The match program has been changed as you decided."));
        QCOMPARE(t().playerCount(), 9);
        QCOMPARE(t().scheduleOf(1, bye).opponent, 9);
        // The bye stood as table 4, after the three real pairs, and the late player becomes its
        // second player.
        QCOMPARE(t().table(1, 4).playerTwo, 9);
        // The window moves on to Change mode with the late player in the boxes.
        QVERIFY(desk->control<QRadioButton>("frmSpillere", "Option1")->isChecked());
        QCOMPARE(desk->box("frmSpillere", "Text1")->text(), QStringLiteral("9"));
        desk->click("frmSpillere", "Command2");
        QVERIFY(contains(desk->file("delt.dat"), "Lars Late"));
        QVERIFY(host().allAnswered());
    }

    // Changes the scoring while round 1 has a result and the result window is open. The result is
    // deleted and conversion is switched back on, so the next step starts with an empty round 1.
    void lateScoringChangeEmptiesTheOpenResultWindow() {
        desk->menu("editResultsKeyboard");
        desk->type("frmResult", "Text2", "1");
        desk->type("frmResult", "Text3", "2");
        desk->type("frmResult", "Text4", "0");
        desk->pressEnter("frmResult", "Text4");
        QVERIFY(t().table(1, 1).hasResult());

        desk->menu("fileSetup");
        host().answer(Answer::Ok);
        desk->clickBox("frmSetup", "Text6");
        // Two messages come from one click: the question first and then the confirmation. The
        // question is therefore the last but one, and lastText() reads the confirmation.
        QCOMPARE(host().messages[host().messages.size() - 2].title,
                 std::string("Late change of scoring system"));
        QCOMPARE(host().lastText(), std::string("OK, match results for round 1 have been deleted"));
        QVERIFY(!t().table(1, 1).hasResult());
        QCOMPARE(desk->box("frmSetup", "Text6")->text(), QStringLiteral("No"));
        // The open result window follows: no draws box in a point system, the grid refilled.
        QVERIFY(!desk->box("frmResult", "Text5")->isVisible());
        QCOMPARE(desk->list("frmResult", "List1")->item(0)->text(),
                 QString::fromStdString(resultGridLine(t(), 1, 1)));
        // Refilling the result window must not bring it to the front: the user is still working in
        // the setup window.
        QVERIFY(desk->window->workspace()->activeSubWindow() ==
                desk->form("frmSetup")->subWindow());
        // Back to point conversion: no results left, so no question.
        desk->clickBox("frmSetup", "Text6");
        QCOMPARE(t().setup.pointConversion, 1);
        desk->click("frmSetup", "Command1");
        QVERIFY(host().allAnswered());
    }

    // Enters all four results of round 1. Nothing in the step before closes the result window, so
    // the menu command here meets one that is already open.
    void enterRoundOneByKeyboard() {
        desk->menu("editResultsKeyboard");
        QVERIFY(desk->form("frmResult"));
        QVERIFY(desk->box("frmResult", "Text5")->isVisible());  // draws box with conversion
        QListWidget* grid = desk->list("frmResult", "List1");
        QCOMPARE(grid->count(), 4);  // the bye became the late player's table
        QVERIFY(grid->font().fixedPitch());

        // Table 1: 2-0, then corrected to 2-1 after the confirmation.
        desk->type("frmResult", "Text2", "1");
        QCOMPARE(desk->label("frmResult", "Pic4"),
                 QString::fromStdString(ansiToUtf8(t().player(t().table(1, 1).playerOne).name)));
        desk->type("frmResult", "Text3", "2");
        desk->type("frmResult", "Text4", "0");
        desk->pressEnter("frmResult", "Text4");
        QCOMPARE(t().table(1, 1).playerOneResult, 2);
        QCOMPARE(grid->item(0)->text(), QString::fromStdString(resultGridLine(t(), 1, 1)));
        // Table 1 already has a result, so storing 2-1 over 2-0 asks first. The first entry had no
        // queued answer because an empty table is filled without a question.
        host().answer(Answer::Ok);
        desk->type("frmResult", "Text2", "1");
        desk->type("frmResult", "Text3", "2");
        desk->type("frmResult", "Text4", "1");
        desk->pressEnter("frmResult", "Text4");
        QCOMPARE(host().messages.back().title, std::string("Change of result"));
        QCOMPARE(t().table(1, 1).playerTwoResult, 1);

        // A refused result (3 duels won of 3 by both) shows the warning sign; Enter clears it.
        desk->type("frmResult", "Text2", "2");
        desk->type("frmResult", "Text3", "2");
        desk->type("frmResult", "Text4", "2");
        // The sign appears while the boxes are being filled, before Enter. Enter then refuses the
        // entry, and table 2 stays without a result.
        QVERIFY(desk->control<QLabel>("frmResult", "Pic8")->isVisible());
        desk->pressEnter("frmResult", "Text4");
        QVERIFY(!desk->control<QLabel>("frmResult", "Pic8")->isVisible());
        QVERIFY(!t().table(1, 2).hasResult());

        // Click-to-step: the first box steps 0, 1, 2, 0.
        desk->type("frmResult", "Text2", "2");
        for (const char* expected : {"0", "1", "2", "0", "1"}) {
            desk->clickBox("frmResult", "Text3");
            QCOMPARE(desk->box("frmResult", "Text3")->text(), QString::fromLatin1(expected));
        }
        desk->type("frmResult", "Text4", "1");
        desk->type("frmResult", "Text5", "1");
        desk->click("frmResult", "Command1");
        QCOMPARE(t().table(1, 2).duelsDrawn, 1);

        // Outstanding results only: the last result closes the window and completes the round.
        desk->click("frmResult", "Check1");
        // Tables 1 and 2 have results, so the filter leaves 3 and 4. Each result stored from here
        // on removes its row: 2, then 1, then the window closes.
        QCOMPARE(grid->count(), 2);
        desk->type("frmResult", "Text2", "3");
        desk->type("frmResult", "Text3", "0");
        desk->type("frmResult", "Text4", "2");
        desk->pressEnter("frmResult", "Text4");
        QCOMPARE(grid->count(), 1);
        desk->type("frmResult", "Text2", "4");
        desk->type("frmResult", "Text3", "1");
        desk->type("frmResult", "Text4", "0");
        // This Enter closes the window by itself, so the grid pointer must not be used after it.
        // The round is completed by the same action, without any further command.
        desk->pressEnter("frmResult", "Text4");
        QVERIFY(!desk->form("frmResult"));
        QCOMPARE(t().roundsCompleted, 1);
        QVERIFY(desk->form("Status")->isVisible());
        QVERIFY(desk->label("Status", "Pic1").contains(" Latest  round completed  1"));
        QVERIFY(std::filesystem::exists(desk->dir / (code + "slut.dat")));
        QVERIFY(host().allAnswered());
    }

    // Draws round 2 and exchanges tables 1 and 3. The re-pairing step reads the tables afresh, so
    // it works from the seating after the swap.
    void drawRoundTwoAndSwapTables() {
        desk->menu("performSwissDraw");
        QVERIFY(desk->form("frmRunde")->isVisible());
        QCOMPARE(desk->control<QWidget>("frmRunde", "Frame2")->property("title").toString(),
                 QStringLiteral("Round 2"));
        QVERIFY(desk->control<QWidget>("frmRunde", "Check3")->isVisible());  // match win pairing
        desk->click("frmRunde", "Command1");
        QCOMPARE(t().currentRound, 2);

        desk->menu("performTableAssignment");
        QVERIFY(desk->form("switch"));
        QListWidget* tables = desk->list("switch", "List1");
        QCOMPARE(tables->count(), 4);
        // Copies taken before the swap; they serve as the old seating when the model is compared
        // afterwards.
        const TableEntry one = t().table(2, 1), three = t().table(2, 3);
        desk->clickEntry(tables, 0);
        desk->clickEntry(tables, 2);
        QCOMPARE(desk->box("switch", "Text1")->text(), QStringLiteral("1"));
        QCOMPARE(desk->box("switch", "Text2")->text(), QStringLiteral("3"));
        // The first four characters of a row are the table number with its spaces, such as "  3 ".
        // The rest is the pair, which must reappear behind "  1 " while the number column stays
        // put.
        const QString thirdPair = tables->item(2)->text().mid(4);
        desk->click("switch", "Command1");
        QCOMPARE(host().lastText(), std::string("Swap of tables saved"));
        QCOMPARE(t().table(2, 1).playerOne, three.playerOne);
        QCOMPARE(t().table(2, 3).playerTwo, one.playerTwo);
        QCOMPARE(tables->item(0)->text(), "  1 " + thirdPair);
        QVERIFY(desk->box("switch", "Text1")->text().isEmpty());
        desk->click("switch", "Command2");
        QVERIFY(!desk->form("switch"));
    }

    // Takes two pairs of round 2 apart and crosses them. The players are picked from the actual
    // draw, because its outcome is not fixed.
    void rePairTheBottomHalf() {
        // Players at the bottom-half tables 2 and 3 who have not met, nor have their opponents.
        const auto met = [this](int a, int b) { return t().scheduleOf(1, a).opponent == b; };
        const TableEntry two = t().table(2, 2), three = t().table(2, 3);
        int a = two.playerOne, b = three.playerTwo, c = two.playerTwo, d = three.playerOne;
        // The first plan is a with b and c with d; the swap turns it into a with the other player
        // of table 3. After one round each player has met a single opponent, so if a met b,
        // neither a and d nor c and b can have met, and the second plan holds.
        if (met(a, b) || met(c, d)) {
            std::swap(b, d);
        }
        QVERIFY2(!met(a, b) && !met(c, d), "the draw left no re-pairing to make");

        desk->menu("performOrderedPairing");
        QVERIFY(desk->form("freepair"));
        QVERIFY(desk->label("freepair", "Label1")
                    .startsWith("This option allows ordered pairing in round 2"));
        QListWidget* first = desk->list("freepair", "List1");
        // With 9 players the tables run from 2 to 4, which makes three rows. Row 0 is table 2 and
        // row 1 is table 3, and the clicks below rely on that.
        QCOMPARE(first->count(), 3);  // tables Int(9 / 4) to Int(9 / 2)
        desk->clickEntry(first, 1);
        desk->click("freepair", "Command3");  // "Current &Opponent": the same position
        QCOMPARE(desk->list("freepair", "List2")->currentRow(), 1);
        QCOMPARE(desk->box("freepair", "Text2")->text(), QString::number(three.playerTwo));
        desk->clickEntry(first, 0);
        QCOMPARE(desk->box("freepair", "Text1")->text(), QString::number(a));
        QVERIFY(!desk->label("freepair", "Picture1").isEmpty());
        // Only a and b are named by the user. The two opponents they leave behind, c and d, must
        // be paired with each other by the same command.
        desk->type("freepair", "Text2", QString::number(b));
        host().answer(Answer::Ok);
        desk->pressEnter("freepair", "Text2");  // "&Pair" is the default button
        QCOMPARE(host().messages[host().messages.size() - 2].title,
                 std::string("Please accept this new pairing"));
        QCOMPARE(host().lastText(), std::string("Pairing successfully saved"));
        QCOMPARE(t().scheduleOf(2, a).opponent, b);
        QCOMPARE(t().scheduleOf(2, c).opponent, d);
        QCOMPARE(t().setup.orderedPairingCount, 1);
        desk->click("freepair", "Command2");
        QVERIFY(!desk->form("freepair"));
        QVERIFY(host().allAnswered());
    }

    void importRoundTwoFromDiskette() {
        // After the line with code and round, each record is a table number and three counts.
        // Table 9 does not exist among the four tables, and it stands before tables 3 and 4 to
        // show that a refused record does not stop the ones after it.
        test::writeFileBytes(host().disketteDir / "ZRBMATCH.DAT",
                             code + ",2\r1,2,0,0\r2,1,1,1\r9,2,0,0\r3,0,2,0\r4,2,1,0\r");
        desk->menu("editResultsDiskette");
        QVERIFY(desk->form("frmResDisk"));
        QCOMPARE(desk->form("frmResDisk")->windowTitle(),
                 QStringLiteral("Diskette input of match results from round 2"));
        QVERIFY(desk->control<QCheckBox>("frmResDisk", "Check1")->isChecked());
        desk->click("frmResDisk", "Command1");
        QListWidget* errors = desk->list("frmResDisk", "List1");
        QCOMPARE(errors->count(), 1);
        QCOMPARE(errors->item(0)->text(), QStringLiteral("Result error 9 2 0 0"));
        QVERIFY(desk->label("frmResDisk", "Label1")
                    .contains("4 match results for round 2 successfully recorded."));
        // Four stored results complete the round despite the refused record. The window stays open
        // with its error list until Command2 is clicked.
        QCOMPARE(t().roundsCompleted, 2);
        QCOMPARE(t().table(2, 2).duelsDrawn, 1);
        desk->click("frmResDisk", "Command2");
        QVERIFY(!desk->form("frmResDisk"));
        QVERIFY(desk->label("Status", "Pic1").contains(" Latest  round completed  2"));
    }

    // Overwrites table 1 of round 1, which stood at 2-1 since the keyboard step, with 0-2 while
    // round 2 is complete.
    void changeARoundOneResultAfterwards() {
        desk->menu("editResultsKeyboard");
        desk->click("frmResult", "Option2");  // previous round
        desk->type("frmResult", "Text1", "1");
        QCOMPARE(desk->list("frmResult", "List1")->count(), 4);
        desk->type("frmResult", "Text2", "1");
        desk->type("frmResult", "Text3", "0");
        desk->type("frmResult", "Text4", "2");
        desk->pressEnter("frmResult", "Text4");  // stored without a question
        QCOMPARE(t().table(1, 1).playerOneResult, 0);
        QCOMPARE(t().table(1, 1).playerTwoResult, 2);
        // The window stays on round 1 after storing, so the grid line compared next is built from
        // that round and not from the current one.
        QCOMPARE(desk->box("frmResult", "Text1")->text(), QStringLiteral("1"));
        QCOMPARE(desk->list("frmResult", "List1")->item(0)->text(),
                 QString::fromStdString(resultGridLine(t(), 1, 1)));
        desk->click("frmResult", "Command2");
        QVERIFY(!desk->form("frmResult"));
        QVERIFY(host().allAnswered());
    }

    void scoringCanNoLongerChangeAndLeaving() {
        desk->menu("fileSetup");
        // Clears what earlier steps left on the host, so the message and the single beep below
        // belong to this click.
        host().clear();
        desk->clickBox("frmSetup", "Text6");
        QCOMPARE(host().lastText(), std::string("You can not change the scoring system now"));
        QCOMPARE(host().beeps, 1);
        QCOMPARE(desk->box("frmSetup", "Text6")->text(), QStringLiteral("Yes"));

        host().answer(Answer::Yes);
        // Leaves with the setup window open and the draw window hidden; both must be gone
        // afterwards, and the main menu must list the tournament under its changed name.
        desk->menu("fileExit");
        QVERIFY(!t().tournamentLoaded);
        QVERIFY(!desk->form("frmSetup"));
        QVERIFY(!desk->form("frmRunde"));
        QVERIFY(desk->form("hovedmenu")->isVisible());
        QCOMPARE(desk->list("hovedmenu", "List2")->item(0)->text(),
                 QString::fromStdString(code + " Autumn Open"));
        // The files hold the whole road: two rounds, the re-pairing counted.
        const std::string rounds = test::readFileBytes(desk->dir / (code + "rund.dat"));
        // rfind with start position 0 can match only at the beginning, so this tests how the file
        // starts. The whole content is printed if it differs.
        QVERIFY2(rounds.rfind("2\r\n2\r\n", 0) == 0, rounds.c_str());
        QVERIFY(host().allAnswered());
    }
};

// Supplies main() with a QApplication, which the widgets need. The moc file is included below
// because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(TournamentRoadTest)
#include "tournament_road_test.moc"

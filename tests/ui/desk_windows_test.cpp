// The desk windows: the tiebreaker explanation, the queries, the ReadMe with its menu, About and
// the copy to diskette, worked through their controls.

#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>

#include "core/diskette_copy.h"
#include "core/manual.h"
#include "reports/desk_fixture.h"
#include "reports/tiebreaker_view.h"
#include "ui_desk.h"

using namespace swissdraw;
using swissdraw::test::Desk;

// Each test drives a desk of its own by the object names of forms and controls, then reads back
// what the controls and the host's recorded messages hold.
class DeskWindowsTest : public QObject {
    Q_OBJECT

    // The desk fixture (point conversion, two rounds complete) loaded as if started.
    static std::unique_ptr<Desk> withFixture() {
        auto desk = std::make_unique<Desk>();
        desk->tournament = test::deskTournament();
        return desk;
    }

  private slots:
    void tiebreakersOfOnePlayer() {
        auto desk = withFixture();
        desk->menu("viewTiebreakers");
        QVERIFY(desk->form("tie"));
        QCOMPARE(desk->form("tie")->windowTitle(), QStringLiteral("Tiebreakers, point conversion"));
        QVERIFY(
            desk->label("tie", "Label1")
                .startsWith(QStringLiteral("This utility shows the calculation of point "
                                           "conversion tiebreakers for a specific player.\n\n")));
        QVERIFY(desk->label("tie", "Label1").endsWith(QStringLiteral("press Enter.")));

        desk->type("tie", "Text1", QStringLiteral("2"));
        QCOMPARE(desk->label("tie", "Label2"), QStringLiteral("Bob"));
        // A number without a player clears the name as it is typed, and Enter then builds no rows.
        desk->type("tie", "Text1", QStringLiteral("9"));
        QCOMPARE(desk->label("tie", "Label2"), QString());
        desk->pressEnter("tie", "Text1");
        QCOMPARE(desk->control<QTableWidget>("tie", "Grid1")->rowCount(), 0);

        desk->type("tie", "Text1", QStringLiteral("2"));
        desk->pressEnter("tie", "Text1");
        auto* grid = desk->control<QTableWidget>("tie", "Grid1");
        QCOMPARE(grid->rowCount(), 7);
        QCOMPARE(grid->columnCount(), 8);
        QCOMPARE(grid->item(1, 2)->text(), QStringLiteral("Played"));
        QCOMPARE(grid->item(3, 1)->text(), QStringLiteral("Ann"));
        QCOMPARE(grid->item(6, 1)->text(), QStringLiteral("** Tiebreakers ** "));
        // Rows and columns count from 0, so in a grid of 7 by 8 this is the last cell, the one
        // that carries the highlight colour.
        QCOMPARE(grid->item(6, 7)->text(), QStringLiteral("146.67"));
        QCOMPARE(grid->item(6, 7)->background().color(),
                 desk->form("tie")->palette().color(QPalette::Highlight));
        // No brush at all, not merely another colour: the highlight does not run along the whole
        // row.
        QVERIFY(grid->item(6, 0)->background().style() == Qt::NoBrush);

        // Player 6 is not active, which gives a message and a beep. The count has not been cleared
        // since the desk was made, so 1 also shows that Enter on the unknown 9 was silent.
        desk->type("tie", "Text1", QStringLiteral("6"));
        desk->pressEnter("tie", "Text1");
        QCOMPARE(desk->host.lastText(), std::string(kPlayerNotActive));
        QCOMPARE(desk->host.beeps, 1);

        desk->click("tie", "Command2");
        // The form goes away through the event loop, so the check is repeated while events run. It
        // must be gone before the menu is tried again, or the last check could find the old one.
        QTRY_VERIFY(!desk->form("tie"));
        desk->tournament.setup.pointConversion = 0;
        desk->menu("viewTiebreakers");
        QVERIFY(!desk->form("tie"));
        QVERIFY(desk->host.lastText().rfind("This utility is for point conversion systems only",
                                            0) == 0);
    }

    void queriesAnswerInTheList() {
        auto desk = withFixture();
        desk->menu("viewQueries");
        QVERIFY(desk->form("frmInq"));
        QVERIFY(desk->control<QRadioButton>("frmInq", "Option3")->isChecked());
        QVERIFY(desk->box("frmInq", "Text1")->isEnabled());
        QVERIFY(desk->box("frmInq", "Text1")->hasFocus());
        QVERIFY(desk->control<QPushButton>("frmInq", "Command1")->isEnabled());
        QCOMPARE(desk->label("frmInq", "Pic2"), QStringLiteral(" Enter player no."));
        QCOMPARE(desk->label("frmInq", "Label1"),
                 QStringLiteral("The results shown are the points awarded.\nAll duels in a "
                                "completed round: See the match program by table."));

        desk->type("frmInq", "Text1", QStringLiteral("5"));
        desk->pressEnter("frmInq", "Text1");
        QListWidget* list = desk->list("frmInq", "List1");
        QCOMPARE(list->count(), 4);
        QCOMPARE(list->item(0)->text(), QStringLiteral("(5) Eve has met:"));
        QCOMPARE(list->item(3)->text(), QStringLiteral(" 2 4-4 (  2) Bob"));
        desk->type("frmInq", "Text1", QStringLiteral("x"));
        // The button answers as Enter does. Text that is no number empties the list, so the former
        // player's duels do not stay under a new entry.
        desk->click("frmInq", "Command1");
        QCOMPARE(list->count(), 0);

        // This query needs no player number: choosing it fills the list at once, and the box is
        // emptied and switched off together with the button.
        desk->click("frmInq", "Option2");
        QCOMPARE(list->item(0)->text(), QStringLiteral(" Byes up to now"));
        QCOMPARE(list->count(), 5);
        QVERIFY(!desk->box("frmInq", "Text1")->isEnabled());
        QVERIFY(desk->box("frmInq", "Text1")->text().isEmpty());
        QVERIFY(!desk->control<QPushButton>("frmInq", "Command1")->isEnabled());
        desk->click("frmInq", "Option4");
        QCOMPARE(list->item(2)->text(), QStringLiteral("(  6) Fay"));
        desk->click("frmInq", "Option1");
        QCOMPARE(list->item(0)->text(), QStringLiteral("Using the formula: R = log2(N) + log2(P)"));
        QCOMPARE(list->item(list->count() - 1)->text(),
                 QStringLiteral(" 1000    10     12     13      14      15"));

        // Before a round is complete only the rounds for reliable results can be chosen.
        desk->click("frmInq", "Command2");
        QTRY_VERIFY(!desk->form("frmInq"));
        // The window picks its first query from this when it opens, so it is changed while no
        // window is up. With 0 rounds complete it starts on Option1, answers a click on Option2
        // with a beep and goes back.
        desk->tournament.roundsCompleted = 0;
        desk->menu("viewQueries");
        QVERIFY(desk->control<QRadioButton>("frmInq", "Option1")->isChecked());
        QVERIFY(!desk->box("frmInq", "Text1")->isEnabled());
        desk->host.clear();
        desk->click("frmInq", "Option2");
        QCOMPARE(desk->host.beeps, 1);
        QVERIFY(desk->control<QRadioButton>("frmInq", "Option1")->isChecked());
        // The assignment is meant: the list held so far went with the closed window, and the new
        // one is fetched and checked for null in one step.
        QVERIFY(list = desk->list("frmInq", "List1"));
        QCOMPARE(list->item(0)->text(), QStringLiteral("Using the formula: R = log2(N) + log2(P)"));

        // Entry 0 stands for no player, so a size of 1 means that nobody is enrolled.
        desk->tournament.players.resize(1);
        desk->click("frmInq", "Command2");
        QTRY_VERIFY(!desk->form("frmInq"));
        desk->menu("viewQueries");
        QCOMPARE(desk->host.lastText(), std::string("No players have been enrolled yet"));
        QVERIFY(!desk->form("frmInq"));
    }

    void readMeScrollsToTheChapterAndAboutShowsTheNotice() {
        Desk desk;
        desk.menu("readMe16");  // "Playoff Single-Elimination"
        QListWidget* list = desk.list("Help", "List1");
        QVERIFY(list);
        QCOMPARE(desk.form("Help")->windowTitle(), QStringLiteral("ReadMe"));
        QCOMPARE(list->count(), static_cast<int>(manualLines().size()));
        QVERIFY(list->currentItem()->text().startsWith(
            QStringLiteral("12. Single-Elimination Playoff")));
        // The point lies in the top left corner of the view: the chapter's line has been scrolled
        // to the top, not just made visible somewhere.
        QCOMPARE(list->indexAt(QPoint(4, 4)).row(), list->currentRow());

        const int windows = desk.window->workspace()->subWindowList().size();
        desk.menu("readMe0");
        // The same list and an unchanged number of windows show that a second chapter reuses the
        // open window.
        QCOMPARE(desk.list("Help", "List1"), list);
        QCOMPARE(desk.window->workspace()->subWindowList().size(), windows);
        QCOMPARE(list->currentRow(), 0);
        // The number in the command's name is its place in the ReadMe menu, counted from 0 with
        // the separators: Introduction is 0, Playoff Single-Elimination 16 and Program Design 27.
        desk.menu("readMe27");
        QVERIFY(list->currentItem()->text().startsWith(QStringLiteral("18. Program Design.")));

        desk.menu("aboutLicense");
        const Message& about = desk.host.messages.back();
        QCOMPARE(about.title, std::string("License and Legal Matters"));
        QCOMPARE(about.lines.front(), std::string("Pelorin Swiss-Draw 2.28"));
    }

    void copyFilesToDiskette() {
        Desk desk("y143");
        desk.menu("fileCopyToDiskette");
        QCOMPARE(desk.host.lastText(), std::string("No active tournament loaded"));
        desk.clickTournament(QStringLiteral("Y143"));
        // Queued first, because the command asks while it runs and takes its answer from the
        // queue.
        desk.host.answer(Answer::Ok);
        desk.menu("fileCopyToDiskette");
        QCOMPARE(desk.host.messages.back().lines, std::vector<std::string>{""});
        QCOMPARE(test::readFileBytes(desk.host.disketteDir / "Y143kamp.dat"),
                 desk.file("kamp.dat"));
    }
};

// The moc output is included after this because the Q_OBJECT class is declared in a source file,
// not in a header; without it the class's meta-object code would be undefined.
QTEST_MAIN(DeskWindowsTest)
#include "desk_windows_test.moc"

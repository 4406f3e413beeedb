// The windows' own rules on a tournament under way (the Y143 fixture: 9 players, validated point
// system, 4 rounds, round 1 complete, round 2 half played): activation and mode refusals of the
// register, Auto Save off, focus moves and refusals of the result entry, the guards of the draw,
// pairing and swap commands, the File menu's window list, a setup that cannot be saved and a
// refused selection.

#include <QCheckBox>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QTableWidget>

#include "model/atomic_file.h"
#include "model/text.h"
#include "ui_desk.h"

using namespace swissdraw;
using swissdraw::test::Desk;

class WindowRulesTest : public QObject {
    Q_OBJECT

    static bool contains(const std::string& haystack, const std::string& needle) {
        return haystack.find(needle) != std::string::npos;
    }
    static std::unique_ptr<Desk> started() {
        auto desk = std::make_unique<Desk>("y143");
        desk->clickTournament(QStringLiteral("Y143"));
        return desk;
    }

  private slots:
    void registerAfterRoundOneKeepsToChangesAndDropOuts() {
        auto desk = started();
        desk->menu("editPlayersKeyboard");
        QVERIFY(!desk->form("Status")->isVisible());
        // Round 1 complete: Change mode, first player selected, no pre-registration list.
        QVERIFY(desk->control<QRadioButton>("frmSpillere", "Option1")->isChecked());
        QCOMPARE(desk->list("frmSpillere", "List1")->currentRow(), 0);
        QVERIFY(!desk->list("frmSpillere", "List2")->isVisible());
        QVERIFY(!desk->box("frmSpillere", "Text5")->isVisible());

        desk->click("frmSpillere", "Option4");  // "En&rol"
        QCOMPARE(desk->host.lastText(), std::string("Too late to enroll new players"));
        QVERIFY(desk->control<QRadioButton>("frmSpillere", "Option1")->isChecked());
        QVERIFY(desk->control<QLabel>("frmSpillere", "Label1")->isVisible());
        desk->click("frmSpillere", "Option5");  // "&Pre- Register"
        QCOMPARE(desk->host.lastText(),
                 std::string("You can not pre-register players / after round 1 has been drawn"));
        QVERIFY(desk->control<QRadioButton>("frmSpillere", "Option1")->isChecked());

        // Typing a number fills the boxes from the record; Enter changes the player at once.
        desk->type("frmSpillere", "Text1", "4");
        QCOMPARE(desk->box("frmSpillere", "Text2")->text(), QStringLiteral("Lise Dahl"));
        QCOMPARE(desk->list("frmSpillere", "List1")->currentRow(), 3);
        desk->type("frmSpillere", "Text2", "Lise Dahl-Holm");
        desk->pressEnter("frmSpillere", "Text2");
        QCOMPARE(desk->tournament.player(4).name, std::string("Lise Dahl-Holm"));
        QVERIFY(desk->list("frmSpillere", "List1")->item(3)->text().contains("Lise Dahl-Holm"));
        QVERIFY(contains(desk->file("delt.dat"), "Lise Dahl-Holm"));

        // Auto Save off: the next change waits for the register to close.
        desk->click("frmSpillere", "Check1");
        QVERIFY(!desk->tournament.player(3).name.empty());
        desk->type("frmSpillere", "Text1", "3");
        desk->type("frmSpillere", "Text2", "Per Holmberg");
        desk->pressEnter("frmSpillere", "Text2");
        QCOMPARE(desk->tournament.player(3).name, std::string("Per Holmberg"));
        QVERIFY(!contains(desk->file("delt.dat"), "Per Holmberg"));
        // Closed by its frame: saved all the same.
        desk->form("frmSpillere")->subWindow()->close();
        QVERIFY(!desk->form("frmSpillere"));
        QVERIFY(contains(desk->file("delt.dat"), "Per Holmberg"));
    }

    void resultEntryFocusRefusalsAndAutoSaveOff() {
        auto desk = started();
        Tournament& t = desk->tournament;
        desk->menu("editResultsKeyboard");
        ui::FormWindow* form = desk->form("frmResult");
        QVERIFY(form);
        QVERIFY(!desk->box("frmResult", "Text5")->isVisible());     // no draws in a point system
        QCOMPARE(desk->box("frmResult", "Text3")->maxLength(), 1);  // validated points
        QVERIFY(desk->label("frmResult", "Picture1").contains("Point validation is active"));

        // A table beyond the tables in use only beeps.
        desk->host.clear();
        desk->type("frmResult", "Text2", "9");
        desk->pressEnter("frmResult", "Text2");
        QCOMPARE(desk->host.beeps, 1);
        QVERIFY(desk->host.messages.empty());

        // An outstanding table: one character moves the focus on to the second box.
        int table = 0;
        for (int k = 1; k <= t.playerCount() / 2 && !table; ++k) {
            if (t.table(2, k).outstanding()) {
                table = k;
            }
        }
        QVERIFY(table > 0);
        desk->type("frmResult", "Text2", QString::number(table));
        QVERIFY(!desk->label("frmResult", "Pic4").isEmpty());
        desk->type("frmResult", "Text3", "3");
        QVERIFY(desk->box("frmResult", "Text4")->hasFocus());
        QCOMPARE(desk->label("frmResult", "Pic6"), QStringLiteral("3"));
        // 3-2 is no split of three duels: the warning sign, and Enter stores nothing.
        desk->type("frmResult", "Text4", "2");
        QVERIFY(desk->control<QLabel>("frmResult", "Pic8")->isVisible());
        desk->pressEnter("frmResult", "Text4");
        QVERIFY(!t.table(2, table).hasResult());
        QVERIFY(desk->box("frmResult", "Text3")->text().isEmpty());

        // Auto Save off: stored in memory only, written when the window closes.
        const std::string before = desk->file("kamp.dat");
        desk->click("frmResult", "Check2");
        QVERIFY(!desk->control<QCheckBox>("frmResult", "Check2")->isChecked());
        desk->type("frmResult", "Text2", QString::number(table));
        desk->type("frmResult", "Text3", "3");
        desk->type("frmResult", "Text4", "0");
        desk->pressEnter("frmResult", "Text4");
        QCOMPARE(t.table(2, table).playerOneResult, 3);
        QCOMPARE(desk->file("kamp.dat"), before);
        form->subWindow()->close();
        QVERIFY(!desk->form("frmResult"));
        QVERIFY(desk->file("kamp.dat") != before);
        QVERIFY(desk->host.allAnswered());
    }

    void drawPairingAndSwapGuardsOnARoundWithResults() {
        auto desk = started();
        Tournament& t = desk->tournament;
        const int round = t.currentRound;
        desk->host.clear();
        desk->host.answer(Answer::Cancel);
        desk->menu("performSwissDraw");
        QCOMPARE(desk->host.messages.back().title,
                 std::string("Delete current round including match results?"));
        QVERIFY(!desk->form("frmRunde"));
        QCOMPARE(t.currentRound, round);

        desk->menu("performOrderedPairing");
        QCOMPARE(desk->host.lastText(),
                 std::string("Sorry, results for this round have been entered"));
        QVERIFY(!desk->form("freepair"));
        desk->menu("performTableAssignment");
        QCOMPARE(desk->host.lastText(),
                 std::string("Sorry, results for this round have been entered"));
        QVERIFY(!desk->form("switch"));

        // A tournament is loaded: creation waits, the player import refuses after the draw.
        desk->menu("fileCreate");
        QCOMPARE(desk->host.lastText(),
                 std::string("Please wait until the active / tournament has been closed"));
        desk->menu("editPlayersDiskette");
        QCOMPARE(
            desk->host.lastText(),
            std::string("You can not pre-register players now. / The tournament has started."));
        QVERIFY(desk->host.allAnswered());
    }

    void fileMenuListsTheOpenWindows() {
        auto desk = started();
        desk->menu("fileSetup");
        QMenu* file = desk->window->findChild<QMenu*>("fileMenu");
        emit file->aboutToShow();
        QStringList listed;
        for (QAction* a : file->actions()) {
            if (a->text().startsWith('&') && a->text().at(1).isDigit()) {
                listed << a->text() + (a->isChecked() ? " *" : "");
            }
        }
        QCOMPARE(listed, (QStringList{"&1 Tournament Status", "&2 Tournament Setup *"}));
    }

    void currentStandingsInTheirGrid() {
        auto desk = started();
        desk->menu("viewStandings");
        ui::FormWindow* form = desk->form("frmStilling");
        QVERIFY(form);
        QCOMPARE(form->windowTitle(), QStringLiteral("Standings after round 1 at 10:15:30"));
        auto* grid = desk->control<QTableWidget>("frmStilling", "Grid1");
        QCOMPARE(grid->rowCount(), 1 + desk->tournament.activeCount);
        QCOMPARE(grid->item(0, 0)->text(), QStringLiteral("Rank"));
        QCOMPARE(grid->item(0, 4)->text(), QStringLiteral("Resist"));
        QCOMPARE(grid->item(1, 0)->text(), QStringLiteral("1"));
        QCOMPARE(grid->item(1, 1)->text(), QString::number(desk->tournament.standings[1].playerNo));
        desk->host.time = "11:00:00";
        desk->click("frmStilling", "Command1");  // "&Update"
        QCOMPARE(form->windowTitle(), QStringLiteral("Standings after round 1 at 11:00:00"));
    }

    void aRefusedLayoutKeepsTheErrorsOfTheLastReading() {
        auto desk = started();
        test::writeFileBytes(desk->host.disketteDir / "ZRBMATCH.DAT", "Y143,2\r9,6,3\r");
        desk->menu("editResultsDiskette");
        QVERIFY(!desk->control<QCheckBox>("frmResDisk", "Check1")->isChecked());
        desk->click("frmResDisk", "Command1");
        QListWidget* errors = desk->list("frmResDisk", "List1");
        QCOMPARE(errors->count(), 1);
        // The four-field layout is refused before the file is opened: the list stays as it was.
        desk->click("frmResDisk", "Check1");
        desk->click("frmResDisk", "Command1");
        QCOMPARE(desk->host.lastText(),
                 std::string("Point Conversion is not active / Please see the setup for the "
                             "tournament"));
        QCOMPARE(errors->count(), 1);
        // A file that cannot be found is refused after the list has been emptied.
        desk->click("frmResDisk", "Check1");
        std::filesystem::remove(desk->host.disketteDir / "ZRBMATCH.DAT");
        desk->click("frmResDisk", "Command1");
        QCOMPARE(desk->host.lastText(),
                 std::string("Valid data file not found or diskette drive not ready"));
        QCOMPARE(errors->count(), 0);
        desk->click("frmResDisk", "Command2");
    }

    void aSetupThatCannotBeSavedIsNotAnnounced() {
        auto desk = started();
        desk->menu("fileSetup");
        const std::string stored = desk->file("fast.dat");
        desk->type("frmSetup", "Text3", "Winter Open");
        desk->host.clear();
        const WriteObserver room =
            setWriteObserver([](WriteStep step, const std::filesystem::path&) {
                return step != WriteStep::Written;
            });
        desk->pressEnter("frmSetup", "Text3");  // "&Save", on a full disk
        setWriteObserver(room);
        QCOMPARE(desk->host.texts(),
                 std::vector<std::string>{
                     "Could not write the file Y143fast.dat / No space left on device"});
        QCOMPARE(desk->file("fast.dat"), stored);
        QVERIFY(desk->form("frmSetup"));

        desk->pressEnter("frmSetup", "Text3");
        QCOMPARE(desk->host.lastText(), std::string("Changes successfully saved"));
        QVERIFY(contains(desk->file("fast.dat"), "\"Winter Open\""));
    }

    void guardsWithoutATournamentAndARefusedSelection() {
        Desk desk("y143");
        desk.menu("fileSetup");
        QCOMPARE(desk.host.lastText(), std::string("No active tournament loaded"));
        desk.menu("editPlayersKeyboard");
        QCOMPARE(desk.host.lastText(), std::string("No tournament is active"));
        QCOMPARE(desk.host.beeps, 1);
        desk.menu("editResultsKeyboard");
        QCOMPARE(desk.host.lastText(), std::string("No valid match program yet"));
        desk.menu("viewStandings");
        QCOMPARE(desk.host.lastText(), std::string("No standings to show"));

        // A setup file without its round file: refused, the selection stays.
        std::filesystem::copy_file(desk.dir / "Y143fast.dat", desk.dir / "B150fast.dat");
        desk.window->workspace()->setActiveSubWindow(nullptr);
        desk.window->showSelection();
        QCOMPARE(desk.list("hovedmenu", "List2")->count(), 2);
        desk.clickTournament(QStringLiteral("B150"));
        QCOMPARE(desk.host.lastText(), std::string(" Unknown tournament code or wrong format"));
        QCOMPARE(desk.host.messages.back().icon, Icon::Critical);
        QVERIFY(!desk.tournament.tournamentLoaded);
        QVERIFY(desk.form("hovedmenu")->isVisible());
    }
};

QTEST_MAIN(WindowRulesTest)
#include "window_rules_test.moc"

// The list windows and the print commands on the Y143 fixture (9 players, round 1 complete, round
// 2 drawn with Kim Vest on the bye): the player lists, the round chooser, the match programs by
// table and by player, the refusals of each command and a cancelled print.

#include <QGroupBox>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTableWidget>

#include "ui/form_style.h"
#include "ui_desk.h"

using namespace swissdraw;
using swissdraw::test::Desk;

// Every slot builds a desk of its own on the fixture, so the slots do not depend on their order
// and may leave windows open. A view command goes through the round chooser if it concerns a
// single round and otherwise opens its list at once.
class PrintWindowsTest : public QObject {
    Q_OBJECT

    static std::unique_ptr<Desk> started() {
        // The click loads the tournament; the slot for the refusals builds its desk without it.
        auto desk = std::make_unique<Desk>("y143");
        desk->clickTournament(QStringLiteral("Y143"));
        return desk;
    }
    static QStringList row(QTableWidget* grid, int r) {
        QStringList cells;
        for (int c = 0; c < grid->columnCount(); ++c) {
            // A cell that was never filled has no item and counts as empty text, so whole rows can
            // be compared without a null check in the slots.
            cells << (grid->item(r, c) ? grid->item(r, c)->text() : QString());
        }
        return cells;
    }
    // Chooses entry `index` of the round chooser and presses "&OK".
    static void choose(Desk& desk, int index) {
        // The newest round comes first, so with two rounds index 0 is round 2 and index 1 is round
        // 1.
        QListWidget* rounds = desk.list("wr", "List1");
        QVERIFY(rounds);
        rounds->setCurrentRow(index);
        desk.click("wr", "Command1");
    }

  private slots:
    void masterListAndListByNameShareTheirWindow() {
        auto desk = started();
        desk->menu("viewMasterList");
        ui::FormWindow* form = desk->form("vis_sp");
        QVERIFY(form);
        QCOMPARE(form->windowTitle(), QStringLiteral("Master list for Autumn Cup at 10:15:30"));
        // Sizes and positions are written in twips, of which 1440 make an inch, and converted by
        // the same function the windows use, so the checks do not hold fixed pixel numbers.
        QCOMPARE(form->subWindow()->width(), ui::twips(5200));
        auto* grid = desk->control<QTableWidget>("vis_sp", "Grid1");
        // One heading row and nine players.
        QCOMPARE(grid->rowCount(), 10);
        // The extra brackets around the list keep its commas from splitting the arguments of the
        // macro.
        QCOMPARE(row(grid, 0), (QStringList{"No.", "Name", "Rating", "Sanct", "Remarks"}));
        // The blanks are part of the cells: six for Sanct and one for Remarks, not empty text.
        QCOMPARE(row(grid, 2),
                 (QStringList{"2", QString::fromUtf8("Jörg Müller"), "0", "      ", " "}));
        QCOMPARE(grid->columnWidth(1), ui::twips(2100));
        QCOMPARE(grid->item(1, 2)->textAlignment() & Qt::AlignHCenter, int(Qt::AlignHCenter));
        // The "No." heading is centred, the numbers under it are not.
        QCOMPARE(grid->item(0, 0)->textAlignment() & Qt::AlignHCenter, int(Qt::AlignHCenter));
        QCOMPARE(grid->item(1, 0)->textAlignment() & Qt::AlignHCenter, 0);
        QCOMPARE(grid->item(1, 3)->textAlignment() & Qt::AlignHCenter, int(Qt::AlignHCenter));

        desk->menu("viewPlayersByName");
        int lists = 0;
        // The second command must fill the window that is already open. The count proves that
        // there is no other one, and the old pointer is then used to see the new title, width and
        // rows.
        for (ui::FormWindow* open : desk->window->forms()) {
            lists += open->objectName() == QStringLiteral("vis_sp") ? 1 : 0;
        }
        QCOMPARE(lists, 1);
        QCOMPARE(form->windowTitle(), QStringLiteral("Players sorted by name at 10:15:30"));
        QCOMPARE(form->subWindow()->width(), ui::twips(5700));
        QCOMPARE(row(grid, 1).mid(0, 2), (QStringList{"1", "Anna Berg"}));
        QCOMPARE(row(grid, 9).mid(0, 2), (QStringList{"9", QString::fromUtf8("Tove Ås")}));

        // The grid follows the window in the normal window state.
        form->subWindow()->resize(600, 500);
        // The margins are fixed, 300 twips in width and 600 in height, whatever the size of the
        // window.
        QCOMPARE(grid->width(), 600 - ui::twips(300));
        QCOMPARE(grid->height(), 500 - ui::twips(600));
    }

    void roundChooserLeadsToTheProgramByTable() {
        auto desk = started();
        desk->menu("viewProgramByTable");
        ui::FormWindow* chooser = desk->form("wr");
        QVERIFY(chooser);
        QCOMPARE(chooser->windowTitle(), QStringLiteral("Match Programs"));
        QCOMPARE(chooser->subWindow()->y(), ui::twips(200));
        QCOMPARE(desk->control<QGroupBox>("wr", "wr")->title(), QStringLiteral("Which Round"));
        QListWidget* rounds = desk->list("wr", "List1");
        QCOMPARE(rounds->count(), 2);
        QCOMPARE(rounds->item(0)->text(), QStringLiteral("Round 2"));
        QCOMPARE(rounds->currentRow(), 0);
        choose(*desk, 1);
        // Queued events are run first, so that a close that was put off has taken place when the
        // chooser is looked up.
        QCoreApplication::processEvents();
        QVERIFY(!desk->form("wr"));
        ui::FormWindow* program = desk->form("frmM1");
        QVERIFY(program);
        QCOMPARE(program->windowTitle(),
                 QStringLiteral("Match Program by table for round 1 at 10:15:30"));
        QCOMPARE(program->subWindow()->x(), ui::twips(500));
        auto* grid = desk->control<QTableWidget>("frmM1", "Grid1");
        // 9 / 2 is 4 in whole numbers: four tables, plus the heading and the bye, make 6 rows.
        QCOMPARE(grid->rowCount(), 9 / 2 + 2);
        QCOMPARE(row(grid, 0), (QStringList{"Table", "No.", "Player", "Result", "Player", "No."}));
        // The bye stands in the first row under the headings and the tables follow from row 2.
        // That row has a dash in its result because round 1 is complete.
        QCOMPARE(row(grid, 1)[4], QStringLiteral("*** BYE ***"));
        QVERIFY(row(grid, 2)[3].contains('-'));
    }

    void programByPlayerOfTheNewestRound() {
        auto desk = started();
        desk->menu("viewProgramByPlayer");
        // Nothing is chosen here, so OK takes the newest round, which the chooser has selected
        // already.
        desk->click("wr", "Command1");
        auto* grid = desk->control<QTableWidget>("frmM2", "Grid1");
        QVERIFY(grid);
        QCOMPARE(desk->form("frmM2")->windowTitle(),
                 QStringLiteral("Match Program by player for round 2 at 10:15:30"));
        QCOMPARE(desk->form("frmM2")->subWindow()->x(), ui::twips(700));
        // This list has one row for each player instead of one for each table, so nine players and
        // the heading make 10.
        QCOMPARE(grid->rowCount(), 10);
        QCOMPARE(row(grid, 1),
                 (QStringList{"1", "Anna Berg", "1", QString::fromUtf8("Tove Ås"), "9"}));
        const int bye = 5;  // Kim Vest sorts fifth
        // The player on the bye has no table and no opponent number, so both cells are empty. The
        // text has two blanks on either side of the word, where the program by table has one.
        QCOMPARE(row(grid, bye), (QStringList{"8", "Kim Vest", "", "***  BYE  ***", ""}));
        // A new pairing closes the views that would show the old one.
        desk->window->closeMatchProgramViews();
        // The views may close by way of the event queue, so it is run before the check.
        QCoreApplication::processEvents();
        QVERIFY(!desk->form("frmM2"));
    }

    void printsFromTheMenusAndTheChooser() {
        auto desk = started();
        desk->menu("printStandings");
        desk->menu("printMasterList");
        desk->menu("printPlayersByName");
        desk->menu("printProgramByPlayer");
        // The first three commands print at once; a match program waits for its round, and OK with
        // the selection untouched prints round 2.
        desk->click("wr", "Command1");
        QCOMPARE(desk->host.printed.size(), size_t(4));
        // The jobs stand in the order of the commands. The standings are those of round 1, because
        // round 2 is drawn but has no complete results.
        QCOMPARE(desk->host.printed[0][0][3],
                 std::string("                    Standings after round 1"));
        QCOMPARE(desk->host.printed[3][0][3],
                 std::string("               Match Program by player for round 2"));
        QVERIFY(desk->host.texts().empty());

        // Cancel in a dialog prints nothing and says nothing; Cancel in the chooser closes it.
        desk->host.cancelPrint();
        desk->menu("printProgramByTable");
        desk->click("wr", "Command1");
        QCOMPARE(desk->host.printed.size(), size_t(4));
        desk->menu("printProgramByTable");
        // Here the chooser itself is cancelled, so no print is begun at all.
        desk->click("wr", "Command2");
        QCoreApplication::processEvents();
        QVERIFY(!desk->form("wr"));
        QCOMPARE(desk->host.printed.size(), size_t(4));
        QVERIFY(desk->host.texts().empty());
    }

    void refusalsWithoutATournament() {
        // The fixture is there but no tournament has been clicked, so each command has to refuse
        // by itself.
        Desk desk("y143");
        for (const char* command :
             {"viewMasterList", "viewPlayersByName", "printMasterList", "printPlayersByName"}) {
            desk.menu(command);
        }
        desk.menu("viewProgramByTable");
        desk.menu("printProgramByPlayer");
        desk.menu("printStandings");
        // The seven messages are compared in the order of the commands above. Viewing and printing
        // a match program refuse in different words, so the two texts must not be merged.
        QCOMPARE(
            desk.host.texts(),
            (std::vector<std::string>{"No active tournament loaded", "No active tournament loaded",
                                      "No active tournament loaded", "No active tournament loaded",
                                      "There is not any match program yet", "No match program yet",
                                      "No rounds have been completed yet"}));
        QVERIFY(desk.host.printed.empty());
    }
};

QTEST_MAIN(PrintWindowsTest)
#include "print_windows_test.moc"

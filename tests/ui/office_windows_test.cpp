// The office windows on a finished sanctioned, rating-adjusting tournament with its playoff: the
// sanctioned master list and tournament report grids, the diskette window writing both files, the
// summary list, and the print commands. With SWISSDRAW_SHOW_WINDOWS set each window stays up that
// many milliseconds, for a look at it on a real screen.

#include <QAction>
#include <QLabel>
#include <QListWidget>
#include <QTableWidget>
#include <cstdlib>

#include "core/tournament_files.h"
#include "reports/office_fixture.h"
#include "ui_desk.h"

using namespace swissdraw;
using swissdraw::test::Desk;

// Qt Test runs the slots in the order they are declared, between initTestCase and cleanupTestCase,
// and all of them work on the one Desk built there. No slot loads the tournament again, so a
// change that unloads it in one slot breaks the ones after it.
class OfficeWindowsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<Desk> desk;

    // Without the variable this returns at once, so a normal run is not slowed. A value that is
    // not a number gives 0 from atoi. qWait keeps the event loop running, so the window is painted
    // and can be moved while it stays up.
    static void pauseForALook() {
        if (const char* ms = std::getenv("SWISSDRAW_SHOW_WINDOWS")) {
            QTest::qWait(std::atoi(ms));
        }
    }
    QTableWidget* grid(const char* form) { return desk->control<QTableWidget>(form, "Grid1"); }

  private slots:
    void initTestCase() {
        desk = std::make_unique<Desk>();
        {
            // This second desk lives just long enough to play the tournament and write its files.
            // Its data directory is that of the shared desk, so the window below loads K217 from
            // disk as a user would and shares no objects with it.
            test::OfficeDesk office;
            office.host.dataDir = desk->dir.path();
            office.playPlayoff();
            Tournament& t = office.t;
            // The round is set before the three writes, which take the tournament as it stands at
            // that moment.
            t.currentRound = 3;
            QVERIFY(saveFile(t, office.host, TournamentFile::Setup));
            QVERIFY(saveFile(t, office.host, TournamentFile::Players));
            QVERIFY(updateRounds(t, office.host));
        }
        desk->window->showSelection();
        desk->clickTournament(QStringLiteral("K217"));
        // A failed check in initTestCase makes Qt Test skip the test slots, so none of them runs
        // on a desk without a tournament.
        QVERIFY(desk->tournament.tournamentLoaded);
        desk->window->showMaximized();
    }
    void cleanupTestCase() { desk.reset(); }

    void commandsAreEnabledBySetup() {
        for (const char* name :
             {"viewSanctionedMasterList", "viewSanctionedReport", "performSaveSanctioned",
              "printSanctionedMasterList", "printSanctionedReport", "performSaveRanking",
              "viewSummary", "printSummary", "printCertificate", "printProgressReport"}) {
            // QVERIFY2 prints the name, since the loop would otherwise not tell which of the ten
            // commands was disabled.
            QVERIFY2(desk->window->command(QString::fromLatin1(name))->isEnabled(), name);
        }
    }

    void masterListWindow() {
        desk->host.clear();
        desk->window->command(QStringLiteral("viewSanctionedMasterList"))->trigger();
        QTableWidget* g = grid("frmMaster");
        QVERIFY(g);
        QCOMPARE(desk->form("frmMaster")->windowTitle(),
                 QStringLiteral("Master List for event EV2026 at 10:15:30"));
        // Row 0 holds the headings, so 21 rows are 20 entries, and row 20 checked below is the
        // last one.
        QCOMPARE(g->rowCount(), 21);
        QCOMPARE(g->item(0, 2)->text(), QStringLiteral("DCI-Number"));
        QCOMPARE(g->item(7, 3)->text(), QStringLiteral("Dropped out round 2"));
        QCOMPARE(g->item(20, 3)->text(), QStringLiteral("Deleted"));
        // textAlignment also carries the vertical flags, so the horizontal bit is masked out
        // instead of comparing the whole value.
        QVERIFY(g->item(0, 0)->textAlignment() & Qt::AlignHCenter);
        QVERIFY(!(g->item(1, 0)->textAlignment() & Qt::AlignHCenter));
        pauseForALook();
    }

    void reportWindow() {
        desk->window->command(QStringLiteral("viewSanctionedReport"))->trigger();
        QTableWidget* g = grid("frmDCreport");
        QVERIFY(g);
        QCOMPARE(g->item(1, 4)->text(), QStringLiteral("  JOE001"));
        QCOMPARE(g->item(1, 6)->text(), QStringLiteral("X"));
        QCOMPARE(g->item(11, 0)->text(), QStringLiteral("4"));  // the playoff after an empty row
        // item() returns null for a cell that was never filled, so the empty row must hold real
        // items with empty text.
        QCOMPARE(g->item(10, 0)->text(), QString());
        pauseForALook();
    }

    void summaryWindow() {
        desk->window->command(QStringLiteral("viewSummary"))->trigger();
        QListWidget* list = desk->list("tsummary", "List1");
        QVERIFY(list);
        QCOMPARE(list->currentRow(), 1);
        QCOMPARE(list->item(9)->text(), QStringLiteral("Winner     P8 (won 2-1)"));
        pauseForALook();
    }

    void diskFilesWindow() {
        desk->host.clear();
        desk->window->command(QStringLiteral("performSaveSanctioned"))->trigger();
        QVERIFY(desk->form("frmDCFile"));
        // The window names the file before anything is written; Command1 does the writing.
        QVERIFY(desk->label("frmDCFile", "Label1").contains(QStringLiteral("TRP_K217.TXT")));
        pauseForALook();
        desk->click("frmDCFile", "Command1");
        QCOMPARE(desk->host.lastText(),
                 std::string("The files are ready. / 34 match results were saved."));
        // Both names are built around the tournament code, and both files go to the diskette
        // directory, unlike the ranking file in the next slot, which lands in the data directory.
        QVERIFY(std::filesystem::exists(desk->host.disketteDir / "TRP_K217.TXT"));
        QVERIFY(std::filesystem::exists(desk->host.disketteDir / "MAL_K217.TXT"));
        desk->click("frmDCFile", "Command2");
        QVERIFY(!desk->form("frmDCFile"));
    }

    void printsAndTheRankingFile() {
        desk->host.clear();
        // The job list is emptied too, so that the count of 2 covers just the two print commands
        // below.
        desk->host.printed.clear();
        desk->window->command(QStringLiteral("printSanctionedReport"))->trigger();
        desk->window->command(QStringLiteral("printSummary"))->trigger();
        QCOMPARE(desk->host.printed.size(), size_t(2));
        desk->window->command(QStringLiteral("performSaveRanking"))->trigger();
        // rfind with position 0 can match at the very start alone, so this is a test for the
        // prefix; the rest of the message is left open.
        QVERIFY(desk->host.lastText().rfind("Match file for the Ranking System successfully", 0) ==
                0);
        QVERIFY(std::filesystem::exists(desk->dir / "RZRBK217.DAT"));
    }
};

QTEST_MAIN(OfficeWindowsTest)
#include "office_windows_test.moc"

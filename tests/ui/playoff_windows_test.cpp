// The playoff windows on a finished tournament of 8 players: the menu command opens the seeding
// window, a refused size and a pairing of 8, "Enter &Results" into the results window, results
// entered by their boxes and a change confirmed, and the double standings commands of a single
// tournament.

#include <QAction>
#include <QTableWidget>

#include "core/tournament_files.h"
#include "model/playoff_bracket.h"
#include "results/round_fixture.h"
#include "ui_desk.h"

using namespace swissdraw;
using swissdraw::test::Desk;

// The slots form one story on a shared desk and depend on their order: no pairing file at first,
// then the pairing of 8 writes elim.dat, the print button uses the window left open, the results
// change the file, and a damaged file replaces it. The double tournament needs two sets of files
// and gets a desk of its own.
class PlayoffWindowsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<Desk> desk;

    // A tournament of 8 players P1..P8 with its one round complete: 1, 3, 5 and 7 won (in the
    // second tournament of a double tournament 2, 4, 6 and 8).
    static void writeFinishedTournament(Desk& on, const std::string& code = "Y143",
                                        const std::string& partner = "Y143", int number = 0) {
        Tournament t = test::loadedTournament(8);
        t.tournamentCode = code;
        t.partnerCode = partner;
        t.activeTournament = number;
        // The codes and the number are set first, so that the file names follow them and not the
        // values the fixture came with.
        setFileNames(t);
        t.setup.rounds = 1;
        test::drawInOrder(t, 1);
        for (int table = 1; table <= 4; ++table) {
            // The first player of a table gets the first score. With 6 the table ends 6 to 3 and
            // the odd numbers win; with 3 it ends 3 to 6 and the even ones win. Over both halves
            // of a double tournament every player therefore has 6 + 3 = 9.
            const int winner = number == 2 ? 3 : 6;
            test::setResult(t, 1, table, winner, 9 - winner, winner, 9 - winner);
        }
        // A separate host on the same directory writes the files, so its messages do not mix with
        // those the slots check on the desk. A failed check here leaves just this helper, and the
        // caller goes on.
        test::ScriptedHost host(on.dir.path());
        QVERIFY(saveFile(t, host, TournamentFile::Setup));
        QVERIFY(saveFile(t, host, TournamentFile::Players));
        QVERIFY(updateRounds(t, host));
        QVERIFY(host.messages.empty());
    }
    QStringList lines(const char* form) {
        QStringList out;
        QListWidget* l = desk->list(form, "List1");
        // A missing list gives the same empty result as a list without lines.
        for (int i = 0; l && i < l->count(); ++i) {
            out << l->item(i)->text();
        }
        return out;
    }
    // Enters one result the way a user does, for example match 1 as 2-0 with "1", "2", "0". Enter
    // in the last box is what submits it. The focus check returns from this helper alone, so a
    // failure there leaves the result unsubmitted.
    void enterResult(const QString& match, const QString& upper, const QString& lower) {
        desk->type("playoff2", "Text1", match);
        desk->type("playoff2", "Text2", upper);
        QVERIFY(desk->box("playoff2", "Text3")->hasFocus());  // a result moves on by itself
        desk->type("playoff2", "Text3", lower);
        desk->pressEnter("playoff2", "Text3");
    }

  private slots:
    void initTestCase() {
        desk = std::make_unique<Desk>();
        // The files have to be on disk before the selection is shown, or there would be no Y143 to
        // click.
        writeFinishedTournament(*desk);
        desk->window->showSelection();
        desk->clickTournament(QStringLiteral("Y143"));
        QVERIFY(desk->tournament.tournamentLoaded);
    }
    void cleanupTestCase() { desk.reset(); }

    void doubleStandingsAreDisabledInASingleTournament() {
        // Y143 names itself as its partner, which makes it a single tournament. The last slot
        // loads one with a different partner and finds this command enabled.
        QVERIFY(!desk->window->command(QStringLiteral("viewDoubleStandings"))->isEnabled());
        QVERIFY(desk->window->command(QStringLiteral("performPlayoffPairing"))->isEnabled());
        QVERIFY(desk->window->command(QStringLiteral("editResultsPlayoff"))->isEnabled());
    }

    void resultsBeforeThePairingLeadToTheSeeding() {
        desk->host.clear();
        // This has to run before the pairing slot, while no pairing file exists; later the same
        // command would open the results window.
        desk->menu("editResultsPlayoff");
        QCOMPARE(desk->host.lastText(),
                 std::string("Please make the pairing first / from menu 'Perform'"));
        QVERIFY(desk->form("frmPlayoff"));
        QVERIFY(desk->box("frmPlayoff", "Text1")->hasFocus());
        desk->click("frmPlayoff", "Command3");  // "E&xit"
        QVERIFY(!desk->form("frmPlayoff"));
    }

    void refusedSizeThenAPairingOfEight() {
        desk->host.clear();
        desk->menu("performPlayoffPairing");
        QVERIFY(desk->form("frmPlayoff"));
        // Command2 is the print button. It stays disabled at the start and after "ab", and becomes
        // enabled once a whole number is entered, even the refused 6.
        QVERIFY(!desk->control<QAbstractButton>("frmPlayoff", "Command2")->isEnabled());
        desk->click("frmPlayoff", "Command4");  // "Enter &Results" before "&Show"
        QCOMPARE(desk->host.lastText(), std::string("File of single-elimination pairing not "
                                                    "found / Please run 'Show' first"));
        desk->type("frmPlayoff", "Text1", QStringLiteral("ab"));
        desk->pressEnter("frmPlayoff", "Text1");
        QVERIFY(!desk->control<QAbstractButton>("frmPlayoff", "Command2")->isEnabled());
        desk->type("frmPlayoff", "Text1", QStringLiteral("6"));
        desk->pressEnter("frmPlayoff", "Text1");
        // A refused size leaves no trace: no lines in the list and no file on disk. It gives no
        // message either, as the count at the end of this slot shows.
        QVERIFY(lines("frmPlayoff").isEmpty());
        QVERIFY(desk->control<QAbstractButton>("frmPlayoff", "Command2")->isEnabled());
        QVERIFY(!std::filesystem::exists(desk->dir / "Y143elim.dat"));

        desk->type("frmPlayoff", "Text1", QStringLiteral("8"));
        desk->pressEnter("frmPlayoff", "Text1");
        const QStringList list = lines("frmPlayoff");
        // The count fits n + n/2 + 1 lines: 8 + 4 + 1 = 13 here, and 4 + 2 + 1 = 7 for the playoff
        // of four in the last slot.
        QCOMPARE(list.size(), 13);
        QCOMPARE(list[0], QStringLiteral(" --------------------------------"));
        // The seed comes first and the player number follows in brackets. Just the seed is
        // checked, so the line does not depend on which player leads.
        QVERIFY(list[1].startsWith(QStringLiteral("   1(")));
        QVERIFY(desk->box("frmPlayoff", "Text1")->hasFocus());
        const std::string elim = desk->file("elim.dat");
        QCOMPARE(std::count(elim.begin(), elim.end(), '\n'), 193);
        QVERIFY(desk->host.texts().size() == 1u);  // the earlier message only
    }

    void printButtonPrintsTheBracket() {
        // The window is still open from the slot before, with its pairing of 8 on show.
        desk->click("frmPlayoff", "Command2");
        QCOMPARE(desk->host.printed.size(), size_t(1));
        const Page& page = desk->host.printed[0][0];
        QCOMPARE(page.size(), size_t(8 + 8 + 11));
        // Lines and columns count from 0, so this is the 17th of the 27 lines, with its first
        // underscores starting at column 37. A line without them would give npos and fail as well.
        QVERIFY(page[16].find("________") == 37);
        QVERIFY(desk->box("frmPlayoff", "Text1")->hasFocus());
    }

    void resultsMoveTheWinnersOn() {
        // The same button was refused before the pairing existed; now it closes the seeding window
        // and opens the results window in its place.
        desk->click("frmPlayoff", "Command4");
        QVERIFY(!desk->form("frmPlayoff"));
        QVERIFY(desk->form("playoff2"));
        QCOMPARE(desk->form("playoff2")->windowTitle(), QStringLiteral("Playoff Results"));
        QCOMPARE(lines("playoff2").size(), 21);
        QVERIFY(desk->label("playoff2", "Label4").startsWith("Enter the results of the single-"));

        // Match 1 goes to its upper player and match 2 to its lower one, so both ways of winning
        // are followed into the next round.
        enterResult("1", "2", "0");
        enterResult("2", "0", "2");
        QStringList list = lines("playoff2");
        QCOMPARE(list[8], QString(39, '-'));
        QCOMPARE(desk->list("playoff2", "List1")->currentRow(), 2);
        QVERIFY(desk->box("playoff2", "Text1")->text().isEmpty());
        QVERIFY(desk->box("playoff2", "Text1")->hasFocus());
        const QString firstWinner = list[0].mid(13);
        const QString secondWinner = list[3].mid(13);
        QCOMPARE(list[9], QStringLiteral("  5          ") + firstWinner);
        QCOMPARE(list[10], QStringLiteral("             ") + secondWinner);

        // 1-1 is refused with the focus in the upper box; a change is confirmed first.
        enterResult("3", "1", "1");
        QVERIFY(desk->box("playoff2", "Text2")->hasFocus());
        // The answer is queued before the result is entered, because the question comes up while
        // enterResult is still running. allAnswered then proves that it was really asked.
        desk->host.answer(Answer::Ok);
        enterResult("1", "0", "2");
        QVERIFY(desk->host.allAnswered());
        QCOMPARE(desk->host.lastText(),
                 std::string("Please confirm change of result / No further validation is done."));
        list = lines("playoff2");
        QCOMPARE(list[9], QStringLiteral("  5          ") + list[1].mid(13));

        PlayoffBracket stored;
        std::string error;
        // The file is read while the results window is still open, so the entries must have been
        // written as they were made, not on closing.
        QVERIFY(parsePlayoffFile(desk->file("elim.dat"), 8, stored, error));
        // Places 1 and 2 are the two sides of match 1, with their results 0 and 2 in column 3. The
        // winner's entry in column 2 of place 2 is repeated in column 5 of place 1, where the next
        // round begins.
        QCOMPARE(stored.at(1, 3), 0);
        QCOMPARE(stored.at(2, 3), 2);
        QCOMPARE(stored.at(1, 5), stored.at(2, 2));
    }

    void damagedPairingFileLeadsBackToTheSeeding() {
        // Both windows are closed first, so that whatever is open after the command was opened by
        // it. The command then has to read the damaged file.
        desk->window->closeForm(QStringLiteral("playoff2"));
        desk->window->closeForm(QStringLiteral("frmPlayoff"));
        test::writeFileBytes(desk->dir / "Y143elim.dat", "8\r\n1\r\ngarbage\r\n");
        desk->host.clear();
        desk->menu("editResultsPlayoff");
        // QTRY_VERIFY runs the event loop until the window appears, so the check also holds if it
        // opens after the menu call has returned.
        QTRY_VERIFY(desk->form("frmPlayoff"));
        QVERIFY(!desk->form("playoff2"));
        QCOMPARE(desk->host.texts().size(), size_t(1));
        // Lines of the file count from 1, and "garbage" is the third.
        QVERIFY(desk->host.lastText().find("Y143elim.dat: line 3: not a whole number") !=
                std::string::npos);
        QCOMPARE(desk->host.beeps, 1);
    }

    void doubleStandingsWindowAndPrint() {
        Desk two;
        writeFinishedTournament(two, "D222", "L118", 0);
        // Both halves lie in one directory and name each other as partner. The second one is
        // loaded below, and the combined standings need the results of both.
        writeFinishedTournament(two, "L118", "D222", 2);
        two.window->showSelection();
        two.clickTournament(QStringLiteral("L118"));
        QVERIFY(two.tournament.tournamentLoaded);
        QVERIFY(two.window->command(QStringLiteral("viewDoubleStandings"))->isEnabled());
        two.menu("viewDoubleStandings");
        ui::FormWindow* window = two.form("frmDouble");
        QVERIFY(window);
        QCOMPARE(window->windowTitle(),
                 QStringLiteral("Combined standings for tournaments D222 and L118 at 10:15:30"));
        auto* grid = window->findChild<QTableWidget*>(QStringLiteral("Grid1"));
        QVERIFY(grid);
        QCOMPARE(grid->columnCount(), 9);
        // Two heading rows come before the eight players, so row 2 is the leader in the checks
        // below.
        QCOMPARE(grid->rowCount(), 2 + 8);
        QCOMPARE(grid->item(0, 7)->text(), QStringLiteral("Total"));
        QCOMPARE(grid->item(2, 0)->text(), QStringLiteral("1"));
        QCOMPARE(grid->item(2, 7)->text(), QStringLiteral("9"));  // 6 and 3

        two.menu("printDoubleStandings");
        QCOMPARE(two.host.printed.size(), size_t(1));
        QCOMPARE(two.host.printed[0][0][3],
                 std::string("      Total standings for tournaments D222 and L118 after round 1"));

        // The playoff of the second tournament is seeded on the combined ranking.
        two.menu("performPlayoffPairing");
        // The message is information and not a refusal: the seeding window is open and takes a
        // size as usual.
        QCOMPARE(two.host.lastText(), std::string("This playoff pairing is based on the / total "
                                                  "standings of the double tournament"));
        two.type("frmPlayoff", "Text1", QStringLiteral("4"));
        two.pressEnter("frmPlayoff", "Text1");
        QListWidget* list = two.list("frmPlayoff", "List1");
        QCOMPARE(list->count(), 7);
        // All eight players tie on 9, so the expected first seed is read from the standings grid
        // instead of being written out. A player number 1 would give "   1(  1) " and then the
        // name.
        QCOMPARE(list->item(1)->text(), QStringLiteral("   1(") +
                                            grid->item(2, 1)->text().rightJustified(3) +
                                            QStringLiteral(") ") + grid->item(2, 2)->text());
    }
};

QTEST_MAIN(PlayoffWindowsTest)
#include "playoff_windows_test.moc"

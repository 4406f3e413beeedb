// The "Why?" panel of the match program by table and "&Check Tournament", on the Y143 fixture
// (9 players, round 1 complete, round 2 drawn with a bye) given the reasons of its round 2.

#include <QPushButton>
#include <QTableWidget>
#include <QTextEdit>

#include "model/draw_reasons.h"
#include "model/round_lookup.h"
#include "ui/qt_text.h"
#include "ui_desk.h"

using namespace swissdraw;
using swissdraw::test::Desk;

// Checks the panel's wording from a reasons file the test writes itself, then the check command
// with and without a tournament. Each test builds its own Desk, so neither sees the other's files
// or state.
class WhyPanelTest : public QObject {
    Q_OBJECT

    // Reasons for round 2 as the fixture holds it: one per table (each the first opponent in
    // order with 1 point) and one for the bye; what they say is worded when shown.
    static void keepReasons(Desk& desk) {
        // The tournament must be selected first, because the tables and the bye are read from it.
        const Tournament& t = desk.tournament;
        // Table 0 with no players marks the reason for the round as a whole. Nine players give 9 /
        // 2 = 4 tables, so the list ends with six reasons: this one, four pairs and the bye.
        std::vector<DrawReason> reasons = {{2, 0, 0, 0, reason_tag::kClassicSwiss, {}}};
        for (int table = 1; table <= t.playerCount() / 2; ++table) {
            const TableEntry& e = t.table(2, table);
            reasons.push_back(
                {2, table, e.playerOne, e.playerTwo, reason_tag::kPair, {1, 1, 1, 1}});
        }
        for (int p = 1; p <= t.playerCount(); ++p) {
            // The bye also has table 0, but its player number sets it apart from the round's own
            // reason.
            if (t.scheduleOf(2, p).opponent == kByeOpponent) {
                reasons.push_back({2, 0, p, 0, reason_tag::kBye, {1, 1}});
            }
        }
        test::writeFileBytes(desk.dir / "Y143g02.dat", formatDrawReasons(reasons));
    }
    static QString label(const Desk& desk, int player) {
        return ui::fromAnsi(playerLabel(desk.tournament, player));
    }

  private slots:
    void selectingATableOrTheByeShowsWhy() {
        Desk desk("y143");
        desk.clickTournament(QStringLiteral("Y143"));
        keepReasons(desk);
        desk.menu("viewProgramByTable");
        QListWidget* rounds = desk.list("wr", "List1");
        QVERIFY(rounds);
        rounds->setCurrentRow(0);  // round 2
        desk.click("wr", "Command1");
        // Lets events still queued after the click run before the new form's controls are looked
        // up.
        QCoreApplication::processEvents();
        auto* grid = desk.control<QTableWidget>("frmM1", "Grid1");
        auto* why = desk.control<QTextEdit>("frmM1", "WhyPanel");
        QVERIFY(grid && why);
        QVERIFY(why->toPlainText().isEmpty());

        // Both selections below must show this text first, as it comes from the reason for the
        // whole round.
        const QString method = QStringLiteral(
            "Round: Classic Swiss: top-down by the standings, equal points drawn at random, no "
            "two players meeting twice\n\n");
        grid->selectRow(2);  // table 1: row 1 is the bye
        const TableEntry& first = desk.tournament.table(2, 1);
        QCOMPARE(why->toPlainText(),
                 method + "Table 1: " + label(desk, first.playerOne) +
                     " (1 point) heads the players left; " + label(desk, first.playerTwo) +
                     " (1 point) is the first opponent in order he has not met");
        grid->selectRow(1);
        int bye = 1;
        // Ends only because round 2 has a bye; without one the search would run past the last
        // player.
        while (desk.tournament.scheduleOf(2, bye).opponent != kByeOpponent) {
            ++bye;
        }
        QCOMPARE(why->toPlainText(),
                 method + "Bye: " + label(desk, bye) +
                     " (1 point) has the bye: the lowest in the standings among the players "
                     "without a bye");

        // Printing is asked for while the bye's row is selected, and must produce exactly one
        // print job.
        desk.click("frmM1", "WhyPrint");
        QCOMPARE(desk.host.printed.size(), size_t{1});
    }

    void checkTournamentShowsTheFindings() {
        Desk desk("y143");
        // Run before any selection, the command must answer with a refusal; the same command is
        // repeated once Y143 is loaded.
        desk.menu("performCheckTournament");
        QCOMPARE(QString::fromStdString(desk.host.messages.back().lines.front()),
                 QStringLiteral("No active tournament loaded"));
        desk.clickTournament(QStringLiteral("Y143"));
        desk.menu("performCheckTournament");
        const Message& shown = desk.host.messages.back();
        QCOMPARE(QString::fromStdString(shown.title), QStringLiteral("Check Tournament"));
        // Only the start of the last line is compared, so findings listed above it do not affect
        // this check.
        QVERIFY(QString::fromStdString(shown.lines.back())
                    .startsWith("Tournament Y143: 2 rounds checked"));
    }
};

// Supplies main and runs each private slot as a test; the static helpers are not slots, so they
// run only when called.
QTEST_MAIN(WhyPanelTest)
#include "why_panel_test.moc"

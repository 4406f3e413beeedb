// The "Why?" panel of the match program by table and "&Check Tournament", on the Y143 fixture
// (9 players, round 1 complete, round 2 drawn with a bye) given the reasons of its round 2.

#include <QPushButton>
#include <QTableWidget>
#include <QTextEdit>

#include "model/draw_reasons.h"
#include "ui_desk.h"

using namespace swissdraw;
using swissdraw::test::Desk;

class WhyPanelTest : public QObject {
    Q_OBJECT

    // Reasons for round 2 as the fixture holds it: one per table and one for the bye.
    static void keepReasons(Desk& desk) {
        const Tournament& t = desk.tournament;
        std::vector<DrawReason> reasons = {
            {2, 0, 0, 0, reason_tag::kClassicSwiss, "Classic Swiss"}};
        for (int table = 1; table <= t.playerCount() / 2; ++table) {
            const TableEntry& e = t.table(2, table);
            reasons.push_back({2, table, e.playerOne, e.playerTwo, reason_tag::kPair,
                               "reason of table " + std::to_string(table)});
        }
        for (int p = 1; p <= t.playerCount(); ++p) {
            if (t.scheduleOf(2, p).opponent == kByeOpponent) {
                reasons.push_back({2, 0, p, 0, reason_tag::kBye, "reason of the bye"});
            }
        }
        test::writeFileBytes(desk.dir / "Y143grun.dat", formatDrawReasons(reasons));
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
        QCoreApplication::processEvents();
        auto* grid = desk.control<QTableWidget>("frmM1", "Grid1");
        auto* why = desk.control<QTextEdit>("frmM1", "WhyPanel");
        QVERIFY(grid && why);
        QVERIFY(why->toPlainText().isEmpty());

        grid->selectRow(2);  // table 1: row 1 is the bye
        QCOMPARE(why->toPlainText(),
                 QStringLiteral("Round: Classic Swiss\n\nTable 1: reason of table 1"));
        grid->selectRow(1);
        QCOMPARE(why->toPlainText(),
                 QStringLiteral("Round: Classic Swiss\n\nBye: reason of the bye"));

        desk.click("frmM1", "WhyPrint");
        QCOMPARE(desk.host.printed.size(), size_t{1});
    }

    void checkTournamentShowsTheFindings() {
        Desk desk("y143");
        desk.menu("performCheckTournament");
        QCOMPARE(QString::fromStdString(desk.host.messages.back().lines.front()),
                 QStringLiteral("No active tournament loaded"));
        desk.clickTournament(QStringLiteral("Y143"));
        desk.menu("performCheckTournament");
        const Message& shown = desk.host.messages.back();
        QCOMPARE(QString::fromStdString(shown.title), QStringLiteral("Check Tournament"));
        QVERIFY(QString::fromStdString(shown.lines.back())
                    .startsWith("Tournament Y143: 2 rounds checked"));
    }
};

QTEST_MAIN(WhyPanelTest)
#include "why_panel_test.moc"

// What a fast typist and a careful reader of the windows meet on the Y143 fixture (9 players,
// validated points, 4 rounds, round 1 complete, round 2 half played): results typed key after key
// into whatever holds the focus, the status panel following the operations, and windows that
// hold their whole text with the installed fonts.

#include <QApplication>
#include <QGroupBox>
#include <QImage>
#include <QMdiSubWindow>

#include "ui_desk.h"

using namespace swissdraw;
using swissdraw::test::Desk;

class TypingAndFitTest : public QObject {
    Q_OBJECT

    static std::unique_ptr<Desk> started() {
        auto desk = std::make_unique<Desk>("y143");
        desk->clickTournament(QStringLiteral("Y143"));
        return desk;
    }

    // Keys as a typist sends them: each to whatever has the focus at that moment; "\t" is Tab and
    // "\n" is Return.
    static void keys(const QString& typed) {
        for (const QChar c : typed) {
            QWidget* target = QApplication::focusWidget();
            QVERIFY2(target, "nothing has the focus");
            if (c == '\t') {
                QTest::keyClick(target, Qt::Key_Tab);
            } else if (c == '\n') {
                QTest::keyClick(target, Qt::Key_Return);
            } else {
                QTest::keyClick(target, c.toLatin1());
            }
        }
        QCoreApplication::processEvents();
    }

    static std::vector<int> outstandingTables(const Tournament& t) {
        std::vector<int> tables;
        for (int k = 1; k <= t.playerCount() / 2; ++k) {
            if (t.table(t.currentRound, k).outstanding()) {
                tables.push_back(k);
            }
        }
        return tables;
    }

    // The label shows all of its text: the layout gives it at least the room its text needs, and
    // the child window shows the whole label.
    static void showsAllOf(ui::FormWindow* form, QLabel* label) {
        QVERIFY(form && label && label->isVisible());
        const QSize needed = label->sizeHint();
        QVERIFY2(label->width() >= needed.width() && label->height() >= needed.height(),
                 qPrintable(QString("%1x%2 for %3x%4")
                                .arg(label->width())
                                .arg(label->height())
                                .arg(needed.width())
                                .arg(needed.height())));
        const QRect inForm(label->mapTo(form, QPoint(0, 0)), label->size());
        QVERIFY2(form->rect().contains(inForm),
                 qPrintable(QString("label at %1,%2 %3x%4 in a window of %5x%6")
                                .arg(inForm.x())
                                .arg(inForm.y())
                                .arg(inForm.width())
                                .arg(inForm.height())
                                .arg(form->width())
                                .arg(form->height())));
        QVERIFY(form->subWindow()->rect().contains(
            QRect(form->mapTo(form->subWindow(), QPoint(0, 0)), form->size())));
    }

    // Pixels of the forms' grey inside a coloured frame, as the window draws it: a caption above
    // the frame stands on that grey.
    static int greyPixelsIn(ui::FormWindow* form, QWidget* frame) {
        const QImage image = form->grab().toImage();
        const QRect inForm(frame->mapTo(form, QPoint(0, 0)), frame->size());
        const QRgb grey = qRgb(0xC0, 0xC0, 0xC0);
        int count = 0;
        for (int y = inForm.top(); y <= inForm.bottom(); ++y) {
            for (int x = inForm.left(); x <= inForm.right(); ++x) {
                count += image.pixel(x, y) == grey ? 1 : 0;
            }
        }
        return count;
    }

  private slots:
    void typedResultsAreStoredAsTyped() {
        auto desk = started();
        Tournament& t = desk->tournament;
        desk->menu("editResultsKeyboard");
        QLineEdit* table = desk->box("frmResult", "Text2");
        QVERIFY(table->hasFocus());
        const std::vector<int> open = outstandingTables(t);
        QVERIFY(open.size() >= 2);

        // Table 9 is no table of this round: Tab keeps the focus in the table box.
        keys("9\t");
        QVERIFY(table->hasFocus());
        QCOMPARE(table->selectedText(), QStringLiteral("9"));
        // Typed on into the result boxes all the same, Enter refuses the table...
        desk->clickBox("frmResult", "Text3");
        keys("30\n");
        QCOMPARE(desk->host.beeps, 1);
        QVERIFY(table->hasFocus());
        // ...and the box the focus comes back to has its text selected.
        QCOMPARE(table->selectedText(), QStringLiteral("9"));

        // The next table empties the result boxes; every digit typed lands where it was typed.
        keys(QString::number(open[0]));
        QVERIFY(desk->box("frmResult", "Text3")->text().isEmpty());
        QVERIFY(desk->box("frmResult", "Text4")->text().isEmpty());
        keys("\t33");
        // The result is complete: the Enter button has the focus and beeps for another digit.
        QVERIFY(desk->control<QWidget>("frmResult", "Command1")->hasFocus());
        keys("7");
        QCOMPARE(desk->host.beeps, 2);
        keys("\n");
        QCOMPARE(t.table(2, open[0]).playerOneResult, 3);
        QCOMPARE(t.table(2, open[0]).playerTwoResult, 3);
        QVERIFY(table->hasFocus());
        keys(QString::number(open[1]) + "\t63\n");
        QCOMPARE(t.table(2, open[1]).playerOneResult, 6);
        QCOMPARE(t.table(2, open[1]).playerTwoResult, 3);

        // A digit with no room is not dropped without a sound: the full box beeps.
        const int beeps = desk->host.beeps;
        keys("1");
        table->deselect();
        table->end(false);
        keys("234");
        QCOMPARE(table->text(), QStringLiteral("123"));
        QCOMPARE(desk->host.beeps, beeps + 1);
        QVERIFY(desk->host.allAnswered());
    }

    void theStatusPanelFollowsTheOperations() {
        auto desk = started();
        QLabel* panel = desk->control<QLabel>("Status", "Pic1");
        QVERIFY(panel->text().contains(" Current round            2"));

        // Closed by its frame, the register brings the panel back, with the counts of now.
        desk->menu("editPlayersKeyboard");
        QVERIFY(!desk->form("Status")->isVisible());
        desk->form("frmSpillere")->subWindow()->close();
        QVERIFY(!desk->form("frmSpillere"));
        QVERIFY(desk->form("Status") && desk->form("Status")->isVisible());

        // The same for the result entry.
        desk->menu("editResultsKeyboard");
        QVERIFY(!desk->form("Status")->isVisible());
        desk->form("frmResult")->subWindow()->close();
        QVERIFY(desk->form("Status")->isVisible());

        // A redraw that deletes the round: the panel shows round 1 complete at once.
        desk->host.answer(Answer::Ok);
        desk->menu("performSwissDraw");
        QVERIFY(desk->form("frmRunde"));
        QCOMPARE(desk->tournament.currentRound, 1);
        panel = desk->control<QLabel>("Status", "Pic1");
        QVERIFY2(panel->text().contains(" Current round            1"), qPrintable(panel->text()));
        QVERIFY(panel->text().contains(" Results Outstanding      0"));
        QVERIFY(desk->host.allAnswered());
    }

    void windowsHoldTheirWholeText() {
        auto desk = started();
        Tournament& t = desk->tournament;
        // A rating adjusting tournament that is over: two lines more on the panel.
        t.setup.ratingAdjusting = 1;
        t.ratingAverage = 1650;
        t.setup.rounds = 1;
        desk->window->showStatus();
        QLabel* panel = desk->control<QLabel>("Status", "Pic1");
        QVERIFY(panel->text().endsWith(" The Swiss-Draw is over"));
        QVERIFY(panel->text().contains("    Rating Average     1650"));
        showsAllOf(desk->form("Status"), panel);

        // The draw window's caption is white on its dark frame, nowhere on the grey around it.
        t.setup.rounds = 4;
        desk->host.answer(Answer::Ok);
        desk->menu("performSwissDraw");
        auto* frame = desk->control<QGroupBox>("frmRunde", "Frame2");
        QVERIFY(frame && frame->isVisible());
        QCOMPARE(greyPixelsIn(desk->form("frmRunde"), frame), 0);
        showsAllOf(desk->form("frmRunde"), desk->control<QLabel>("frmRunde", "Picture2"));
    }

    void theCreationSummaryShowsTheWholeName() {
        Desk desk;
        desk.host.type("Northern Winter Open");  // the longest name: 20 characters
        desk.host.type("8");
        desk.host.type("12");
        desk.menu("fileCreate");
        QTest::keyClick(desk.form("frmCreate"), Qt::Key_Return);  // "&OK"
        auto* summary = desk.control<QLabel>("frmCreate", "Picture1");
        QVERIFY(summary->text().contains(" Tournament Name: Northern Winter Open\n"));
        showsAllOf(desk.form("frmCreate"), summary);
        QCOMPARE(
            greyPixelsIn(desk.form("frmCreate"), desk.control<QGroupBox>("frmCreate", "Frame1")),
            0);
        desk.click("frmCreate", "Command4");  // "&Cancel"
        QVERIFY(!desk.form("frmCreate"));
        QVERIFY(desk.host.allAnswered());
    }

    void theRePairingWindowsCloseWhenTheRoundIsDrawnAnew() {
        auto desk = started();
        desk->host.answer(Answer::Ok);  // round 2's results go
        desk->menu("performSwissDraw");
        desk->click("frmRunde", "Command1");  // "&Draw"
        QCOMPARE(desk->tournament.currentRound, 2);
        desk->menu("performOrderedPairing");
        desk->menu("performTableAssignment");
        QVERIFY(desk->form("freepair") && desk->form("switch"));
        desk->host.answer(Answer::Ok);  // "Please confirm a NEW DRAW of round 2"
        desk->menu("performSwissDraw");
        QVERIFY(!desk->form("freepair"));
        QVERIFY(!desk->form("switch"));
        QVERIFY(desk->form("frmRunde")->isVisible());
        QVERIFY(desk->host.allAnswered());
    }

    void theCaptionShowsTheClockFromTheStart() {
        Desk desk("y143");
        QCOMPARE(desk.window->windowTitle(),
                 QStringLiteral("Pelorin Swiss-Draw 2.28   12/20/26          10:15:30"));
    }
};

QTEST_MAIN(TypingAndFitTest)
#include "typing_and_fit_test.moc"

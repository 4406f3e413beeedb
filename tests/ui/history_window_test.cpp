// The history from the desk on the Y143 fixture (round 2 drawn): "&Undo" named after the step it
// takes back, asking first; the history window restoring an entry, itself undoable, with the
// tournament read again.

#include <QLabel>
#include <QListWidget>
#include <QMenu>

#include "registration/player_register.h"
#include "ui_desk.h"

using namespace swissdraw;
using swissdraw::test::Desk;

class HistoryWindowTest : public QObject {
    Q_OBJECT

    static std::map<std::string, std::string> files(Desk& desk) {
        std::map<std::string, std::string> all;
        for (const char* suffix : {"delt.dat", "fast.dat", "kamp.dat", "rund.dat", "skem.dat"}) {
            all[suffix] = desk.file(suffix);
        }
        return all;
    }

  private slots:
    void undoFromTheEditMenuAndRestoreFromTheHistoryWindow() {
        Desk desk("y143");
        desk.clickTournament(QStringLiteral("Y143"));
        const auto before = files(desk);
        // A deletion in a drawn round clears the round and is saved at once.
        desk.host.answer(Answer::Ok);
        QVERIFY(deletePlayer(desk.tournament, desk.host, "3").done());
        QVERIFY(saveRegister(desk.tournament, desk.host));
        const auto deleted = files(desk);
        QVERIFY(deleted != before);

        auto* edit = desk.window->findChild<QMenu*>(QStringLiteral("editMenu"));
        QVERIFY(edit);
        emit edit->aboutToShow();
        QAction* undo = desk.window->command(QStringLiteral("editUndo"));
        QVERIFY2(undo->text().startsWith(QStringLiteral("&Undo Player 3 ")),
                 qPrintable(undo->text()));
        QCOMPARE(undo->shortcut(), QKeySequence(QKeySequence::Undo));

        // Cancelled: nothing changes; confirmed: the files as they were, the tournament read
        // again from them.
        desk.host.answer(Answer::Cancel);
        desk.menu("editUndo");
        QVERIFY(files(desk) == deleted);
        desk.host.answer(Answer::Ok);
        desk.menu("editUndo");
        QVERIFY(files(desk) == before);
        QVERIFY(desk.tournament.tournamentLoaded);
        QCOMPARE(desk.tournament.player(3).status, 0);

        // The history window, newest first; restoring the undo's entry brings the deletion back.
        desk.menu("editHistory");
        QListWidget* list = desk.list("history", "List1");
        QVERIFY(list);
        QVERIFY(list->count() >= 2);
        QVERIFY2(list->item(0)->text().contains(QStringLiteral("Undo: Undone: Player 3")),
                 qPrintable(list->item(0)->text()));
        QVERIFY(desk.label("history", "Label1").contains(QStringLiteral("entries")));
        list->setCurrentRow(0);
        desk.host.answer(Answer::Ok);
        desk.click("history", "Command1");
        QVERIFY(files(desk) == deleted);
        QVERIFY(desk.tournament.player(3).status != 0);
        list = desk.list("history", "List1");
        QVERIFY(list);
        QVERIFY(list->item(0)->text().contains(QStringLiteral("Restore: Back to the state")));
        QVERIFY(desk.host.allAnswered());
    }
};

QTEST_MAIN(HistoryWindowTest)
#include "history_window_test.moc"

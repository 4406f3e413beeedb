// The main window as the program starts it: the lock, the menu tree, the selection window, the
// start of a tournament with its status panel, and the ways of leaving it.

#include <QAction>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include "support/scripted_host.h"
#include "ui/form_window.h"
#include "ui/main_window.h"
#include "ui/start_up.h"
#include "ui_test_host.h"

using namespace swissdraw;
using swissdraw::test::UiTestHost;

// The tests work the window that openMainWindow returns, on a temporary copy of the Y143 fixture,
// so what the program saves can be read back from disk and one test's changes do not reach the
// next.
class MainWindowTest : public QObject {
    Q_OBJECT

  private:
    // The order of the members matters. dir comes before host, whose constructor is given its
    // path. At the end they go in reverse: the window first, while the tournament, host and lock
    // it was opened with still exist, and the directory last.
    struct Desk {
        Desk() : host(dir.path()) {
            // The fixture has to be in place first, because the window comes up with the selection
            // of tournaments already filled.
            test::copyFixture("y143", dir.path());
            window = ui::openMainWindow(tournament, host, lock);
        }
        ui::FormWindow* form(const char* name) const {
            return window->form(QString::fromLatin1(name));
        }
        // Needs the selection window to be open. A failed QVERIFY leaves just this function, and
        // the test goes on to its own checks.
        void clickEntry(const QString& text) {
            auto* list = form("hovedmenu")->findChild<QListWidget*>("List2");
            const auto items = list->findItems(text, Qt::MatchExactly);
            QVERIFY(!items.isEmpty());
            // Item views take their mouse events on the viewport, and visualItemRect gives its
            // rectangle in the same coordinates.
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                              list->visualItemRect(items.front()).center());
        }
        test::TempDir dir;
        UiTestHost host;
        Tournament tournament;
        InstanceLock lock;
        std::unique_ptr<ui::MainWindow> window;
    };

    // Flattens the menu bar into one list: a menu's text as it stands, then its commands indented
    // by two spaces, with - for a separator. It goes one level deep and needs a menu behind each
    // entry of the bar.
    static QStringList menuTree(QMenuBar* bar) {
        QStringList tree;
        for (QAction* menu : bar->actions()) {
            tree << menu->text();
            for (QAction* command : menu->menu()->actions()) {
                tree << "  " + (command->isSeparator() ? QStringLiteral("-") : command->text());
            }
        }
        return tree;
    }

  private slots:
    void startsMaximisedWithTheSelectionAndRefusesASecondProgram() {
        Desk desk;
        QVERIFY(desk.window);
        QCOMPARE(desk.window->objectName(), QStringLiteral("h1"));
        QVERIFY(desk.window->windowState() & Qt::WindowMaximized);
        // Starting makes the data directory the current one. Canonical paths are compared because
        // the temporary directory may be reached through a symbolic link.
        QCOMPARE(QDir::current().canonicalPath(),
                 QDir(QString::fromStdString(desk.dir.path().string())).canonicalPath());
        ui::FormWindow* selection = desk.form("hovedmenu");
        QVERIFY(selection && selection->isVisible());
        QCOMPARE(selection->windowTitle(), QStringLiteral("Select Tournament "));
        auto* list = selection->findChild<QListWidget*>("List2");
        QCOMPARE(list->count(), 1);
        QCOMPARE(list->item(0)->text(), QStringLiteral("Y143 Autumn Cup"));
        QVERIFY(list->font().fixedPitch());
        QCOMPARE(selection->findChild<QLineEdit*>("Text1")->text(),
                 QString(11, ' ') + "Click to load a tournament");

        // A second program on the same data directory is turned away.
        UiTestHost second(desk.dir.path());
        Tournament other;
        InstanceLock otherLock;
        // The first desk is still alive and holds its lock on the directory, so no window comes
        // back. The refusal is a notice with just an OK button, which is why no answer is queued
        // for it.
        QVERIFY(!ui::openMainWindow(other, second, otherLock));
        QCOMPARE(second.beeps, 1);
        QCOMPARE(second.texts(), std::vector<std::string>{"This application is already running!"});
        QCOMPARE(second.messages.back().buttons, Buttons::Ok);
        QCOMPARE(second.messages.back().icon, Icon::None);
    }

    void menuTreeIsInPlaceWithLaterCommandsDisabled() {
        Desk desk;
        const QStringList tree = menuTree(desk.window->menuBar());
        // Texts carry their & shortcuts, and separators count too, also the ones that close a
        // menu: moving, renaming or adding an entry has to be repeated here.
        const QStringList expected = {
            "&File",
            "  Tournament &Setup",
            "  &Create NewTournament",
            "  Copy Files to &Diskette",
            "  &Publish to Folder…",
            "  Ser&ve Pages on the Network",
            "  -",
            "  E&xit Tournament",
            "  -",
            "&Edit",
            "  &Players, Keyboard",
            "  Players, &Diskette",
            "  -",
            "  &Results, Keyboard",
            "  Results, Dis&kette",
            "  -",
            "  Results, &Playoff",
            "  -",
            "  &Undo",
            "  Tournament &History",
            "&View",
            "  Player &Master List",
            "  Players by &Name",
            "  -",
            "  Match Program by &Table",
            "  Match Program by &Player",
            "  -",
            "  Current &Standings",
            "  &Double Total Standings",
            "  -",
            "  &Queries",
            "  Tie&breakers",
            "  -",
            "  Sanctioned Master &List",
            "  Sanctioned Tournament &Report",
            "  -",
            "  Tournament S&ummary",
            "  C&hange Log",
            "  -",
            "  &Projector",
            "Per&form",
            "  &Swiss-Draw",
            "  &Ordered Pairing",
            "  Ordered &Table Assignment",
            "  &Playoff Pairing",
            "  &Check Tournament",
            "  -",
            "  Save San&ctioned Reports to Diskette",
            "  -",
            "  Save Results for &Ranking System",
            "&Print",
            "  Player &Master List",
            "  Players by &Name",
            "  -",
            "  Match Program by &Table",
            "  Match Program by &Player",
            "  Match &Slips",
            "  &QR Code of the Pages",
            "  -",
            "  Current &Standings",
            "  &Double Total Standings",
            "  -",
            "  Sanctioned Master &List",
            "  Sanctioned Tournament &Report",
            "  -",
            "  Performance &Certificate",
            "  Pro&gress Report",
            "  Tournament S&ummary",
            "  C&hange Log",
            "Read&Me",
            "  Introduction",
            "  Tournament Organisation",
            "  -",
            "  Swiss Algorithms",
            "  Match Points",
            "  Breaking Ties",
            "  -",
            "  Create Tournament",
            "  Tournament Setup",
            "  -",
            "  Entry of Players (Keyboard)",
            "  Entry of Players (Diskette)",
            "  Change/Delete Players",
            "  -",
            "  Entry of Match Results",
            "  -",
            "  Playoff Single-Elimination",
            "  -",
            "  Sanctioned Output",
            "  Ranking System Output",
            "  -",
            "  Double Total Standings",
            "  -",
            "  Queries",
            "  -",
            "  Printing",
            "  -",
            "  Program Design",
            "&About",
            "  License and Legal Matters",
        };
        QCOMPARE(tree, expected);
        // Every command has its window or report now: before a tournament is started they are
        // there and enabled, each checking the tournament itself.
        for (const char* built : {"printCertificate", "viewSummary"}) {
            // The command's name goes along as the message, since a failure in a loop would not
            // say which command it was.
            QVERIFY2(desk.window->command(built)->isEnabled(), built);
        }
        QVERIFY(desk.window->command("fileExit")->isEnabled());
    }

    void clickingATournamentStartsItWithItsStatusPanel() {
        Desk desk;
        desk.clickEntry("Y143 Autumn Cup");
        QVERIFY(desk.tournament.tournamentLoaded);
        QCOMPARE(desk.tournament.tournamentCode, std::string("Y143"));
        // Starting the tournament has closed the selection by the time the click returns; the
        // check does not wait for events.
        QVERIFY(!desk.form("hovedmenu"));
        ui::FormWindow* status = desk.form("Status");
        QVERIFY(status && status->isVisible());
        QCOMPARE(status->windowTitle(), QStringLiteral("Tournament Status"));
        const QString panel = status->findChild<QLabel*>("Pic1")->text();
        // The panel is text laid out in columns with spaces, hence the fixed pitch checked below
        // and the exact runs of spaces here. The fixture has round 2 drawn but not finished:
        // current round 2, latest completed 1.
        QVERIFY2(panel.contains(" Tournament Code       Y143"), qPrintable(panel));
        QVERIFY(panel.contains(" Current round            2"));
        QVERIFY(panel.contains(" Latest  round completed  1"));
        QVERIFY(panel.contains("    Enrolled              9"));
        QVERIFY(status->findChild<QLabel*>("Pic1")->font().fixedPitch());
        // The panel's activation puts the clock in the main window's caption.
        QCOMPARE(desk.window->windowTitle(),
                 QStringLiteral("Pelorin Swiss-Draw 2.28     12/20/26     10:15:30"));
        // Starting is silent: the state is told by the panel, and the host has been given no
        // message, not even a notice.
        QVERIFY(desk.host.messages.empty());
    }

    void exitWithYesSavesAndReturnsToTheSelection() {
        Desk desk;
        desk.clickEntry("Y143 Autumn Cup");
        // Changed in memory only, so the name can reach the file below only if leaving saves.
        desk.tournament.player(4).name = "Lise Dahl-Holm";
        // The answer decides where the exit leads, not whether it saves: Yes goes back to the
        // selection with the main window open, No closes the main window, and both write the
        // players' file.
        desk.host.answer(Answer::Yes);
        desk.window->command("fileExit")->trigger();
        QCOMPARE(desk.host.messages.back().title, std::string("Exit tournament"));
        QVERIFY(!desk.tournament.tournamentLoaded);
        QVERIFY(!desk.form("Status"));
        QVERIFY(desk.form("hovedmenu") && desk.form("hovedmenu")->isVisible());
        QVERIFY(test::readFileBytes(desk.dir / "Y143delt.dat").find("Lise Dahl-Holm") !=
                std::string::npos);
        QVERIFY(desk.window->isVisible());
        // Each beginBusy has been matched by an endBusy; a depth above 0 would leave the hourglass
        // up.
        QCOMPARE(desk.host.busyDepth, 0);
    }

    void leavingByNoOrByTheFrameSavesFirst() {
        {
            // Each block has a desk and a directory of its own, so the name saved by one way of
            // leaving cannot satisfy the check of the other.
            Desk desk;
            desk.clickEntry("Y143 Autumn Cup");
            desk.tournament.player(4).name = "Lise by No";
            desk.host.answer(Answer::No);
            desk.window->command("fileExit")->trigger();
            QVERIFY(!desk.window->isVisible());
            QVERIFY(test::readFileBytes(desk.dir / "Y143delt.dat").find("Lise by No") !=
                    std::string::npos);
        }
        {
            // The frame's close button: what was entered is saved, no question is asked.
            Desk desk;
            desk.clickEntry("Y143 Autumn Cup");
            desk.tournament.player(4).name = "Lise by Frame";
            // close() returns true when the window accepts the close event, so this also shows
            // that the save did not hold the window open.
            QVERIFY(desk.window->close());
            QVERIFY(test::readFileBytes(desk.dir / "Y143delt.dat").find("Lise by Frame") !=
                    std::string::npos);
            QVERIFY(desk.host.messages.empty());
        }
    }
};

// The windows need a QApplication, which this main creates before it runs the private slots in the
// order they are declared.
QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"

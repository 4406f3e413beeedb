// The menu bar of the main window: every command in its place, the window list of the File menu,
// and the commands a tournament's options disable.

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>

#include "core/manual.h"
#include "ui/main_window.h"

namespace swissdraw::ui {
// Files the action in commands_ under its object name, which is how command() and setCommand()
// find it later, so each name must be unique: a second action with the same name would take the
// first one's place in the map. The action starts disabled and marked as not implemented, and
// stays so until setCommand gives it a handler. The caption is read as UTF-8 because one of them,
// "&Publish to Folder…", holds a character outside ASCII.
QAction* MainWindow::addCommand(QMenu* menu, const char* caption, const char* name) {
    QAction* action = menu->addAction(QString::fromUtf8(caption));
    action->setObjectName(QString::fromLatin1(name));
    commands_[action->objectName()] = action;
    implemented_[action] = false;
    action->setEnabled(false);
    return action;
}

// The name must be one that addCommand has already filed, since command() returns null for an
// unknown name and the result is used directly. Each call adds another connection, so giving the
// same command a second handler would run both on one click.
void MainWindow::setCommand(const QString& objectName, std::function<void()> handler) {
    QAction* action = command(objectName);
    implemented_[action] = true;
    action->setEnabled(true);
    // Whatever the command changed, the status panel follows.
    connect(action, &QAction::triggered, this, [this, handler = std::move(handler)] {
        // The handler runs to its end before the panel is refreshed, so the lines show the state
        // it left behind. followStatus does nothing when no status window is loaded or no
        // tournament is open, which lets commands such as Exit pass through here too.
        handler();
        followStatus();
    });
}

// Runs before any handler is attached from outside, because setCommand looks up the actions made
// here. Only "fileExit" gets its handler in this method; the other commands come out of it
// disabled.
void MainWindow::buildMenus() {
    QMenuBar* bar = menuBar();

    fileMenu_ = bar->addMenu(QStringLiteral("&File"));
    fileMenu_->setObjectName(QStringLiteral("fileMenu"));
    addCommand(fileMenu_, "Tournament &Setup", "fileSetup");
    addCommand(fileMenu_, "&Create NewTournament", "fileCreate");
    addCommand(fileMenu_, "Copy Files to &Diskette", "fileCopyToDiskette");
    addCommand(fileMenu_, "&Publish to Folder…", "filePublish");
    addCommand(fileMenu_, "Ser&ve Pages on the Network", "fileServe");
    fileMenu_->addSeparator();
    addCommand(fileMenu_, "E&xit Tournament", "fileExit");
    setCommand(QStringLiteral("fileExit"), [this] { exitTournament(); });
    // This separator is the last fixed item of the File menu, so the window entries that
    // fillWindowList appends land below it. It stays hidden until there is at least one such
    // entry, and the list is rebuilt each time the menu is about to open.
    windowListSeparator_ = fileMenu_->addSeparator();
    windowListSeparator_->setVisible(false);
    connect(fileMenu_, &QMenu::aboutToShow, this, &MainWindow::fillWindowList);

    QMenu* edit = bar->addMenu(QStringLiteral("&Edit"));
    edit->setObjectName(QStringLiteral("editMenu"));
    addCommand(edit, "&Players, Keyboard", "editPlayersKeyboard");
    addCommand(edit, "Players, &Diskette", "editPlayersDiskette");
    edit->addSeparator();
    addCommand(edit, "&Results, Keyboard", "editResultsKeyboard");
    addCommand(edit, "Results, Dis&kette", "editResultsDiskette");
    edit->addSeparator();
    addCommand(edit, "Results, &Playoff", "editResultsPlayoff");
    edit->addSeparator();
    addCommand(edit, "&Undo", "editUndo");
    addCommand(edit, "Tournament &History", "editHistory");

    QMenu* view = bar->addMenu(QStringLiteral("&View"));
    view->setObjectName(QStringLiteral("viewMenu"));
    addCommand(view, "Player &Master List", "viewMasterList");
    addCommand(view, "Players by &Name", "viewPlayersByName");
    view->addSeparator();
    addCommand(view, "Match Program by &Table", "viewProgramByTable");
    addCommand(view, "Match Program by &Player", "viewProgramByPlayer");
    view->addSeparator();
    addCommand(view, "Current &Standings", "viewStandings");
    addCommand(view, "&Double Total Standings", "viewDoubleStandings");
    view->addSeparator();
    addCommand(view, "&Queries", "viewQueries");
    addCommand(view, "Tie&breakers", "viewTiebreakers");
    view->addSeparator();
    addCommand(view, "Sanctioned Master &List", "viewSanctionedMasterList");
    addCommand(view, "Sanctioned Tournament &Report", "viewSanctionedReport");
    view->addSeparator();
    addCommand(view, "Tournament S&ummary", "viewSummary");
    addCommand(view, "C&hange Log", "viewChangeLog");
    view->addSeparator();
    addCommand(view, "&Projector", "viewProjector");

    QMenu* perform = bar->addMenu(QStringLiteral("Per&form"));
    perform->setObjectName(QStringLiteral("performMenu"));
    addCommand(perform, "&Swiss-Draw", "performSwissDraw");
    addCommand(perform, "&Ordered Pairing", "performOrderedPairing");
    addCommand(perform, "Ordered &Table Assignment", "performTableAssignment");
    addCommand(perform, "&Playoff Pairing", "performPlayoffPairing");
    addCommand(perform, "&Check Tournament", "performCheckTournament");
    perform->addSeparator();
    addCommand(perform, "Save San&ctioned Reports to Diskette", "performSaveSanctioned");
    perform->addSeparator();
    addCommand(perform, "Save Results for &Ranking System", "performSaveRanking");

    QMenu* print = bar->addMenu(QStringLiteral("&Print"));
    print->setObjectName(QStringLiteral("printMenu"));
    addCommand(print, "Player &Master List", "printMasterList");
    addCommand(print, "Players by &Name", "printPlayersByName");
    print->addSeparator();
    addCommand(print, "Match Program by &Table", "printProgramByTable");
    addCommand(print, "Match Program by &Player", "printProgramByPlayer");
    addCommand(print, "Match &Slips", "printMatchSlips");
    addCommand(print, "&QR Code of the Pages", "printQrCode");
    print->addSeparator();
    addCommand(print, "Current &Standings", "printStandings");
    addCommand(print, "&Double Total Standings", "printDoubleStandings");
    print->addSeparator();
    addCommand(print, "Sanctioned Master &List", "printSanctionedMasterList");
    addCommand(print, "Sanctioned Tournament &Report", "printSanctionedReport");
    print->addSeparator();
    addCommand(print, "Performance &Certificate", "printCertificate");
    addCommand(print, "Pro&gress Report", "printProgressReport");
    addCommand(print, "Tournament S&ummary", "printSummary");
    addCommand(print, "C&hange Log", "printChangeLog");

    QMenu* readMe = bar->addMenu(QStringLiteral("Read&Me"));
    readMe->setObjectName(QStringLiteral("readMeMenu"));
    // The index counts separators as well as entries, so a command's name gives its place in
    // readMeMenu(). With a caption, a "-" and another caption, the two commands are named readMe0
    // and readMe2, and a handler has to be attached under that same number.
    int index = 0;
    for (const ReadMeEntry& entry : readMeMenu()) {
        if (QString::fromLatin1(entry.caption) == QLatin1String("-")) {
            readMe->addSeparator();
        } else {
            // The temporary byte array behind constData() lives until the end of this statement,
            // and addCommand copies the name into a QString before returning, so no pointer
            // outlives its text.
            addCommand(readMe, entry.caption,
                       QStringLiteral("readMe%1").arg(index).toLatin1().constData());
        }
        ++index;
    }

    QMenu* about = bar->addMenu(QStringLiteral("&About"));
    about->setObjectName(QStringLiteral("aboutMenu"));
    addCommand(about, "License and Legal Matters", "aboutLicense");
}

// Combines two conditions: the tournament's option and the existence of a handler. An option that
// is true for a command without a handler leaves it disabled. As setCommand enables its action
// outright, a handler attached after this call would override an option that is off until the
// method runs again. The names in the table must match those given to addCommand.
void MainWindow::applyMenuState() {
    const MenuState& m = tournament_.menus;
    const std::pair<const char*, bool> options[] = {
        {"viewDoubleStandings", m.viewDoubleStandings},
        {"printDoubleStandings", m.printDoubleStandings},
        {"viewSanctionedMasterList", m.viewSanctionedMasterList},
        {"viewSanctionedReport", m.viewSanctionedReport},
        {"performSaveSanctioned", m.saveSanctionedReports},
        {"printSanctionedMasterList", m.printSanctionedMasterList},
        {"printSanctionedReport", m.printSanctionedReport},
        {"performSaveRanking", m.saveRankingResults},
    };
    for (const auto& [name, enabled] : options) {
        QAction* action = command(QString::fromLatin1(name));
        action->setEnabled(enabled && implemented_[action]);
    }
}

void MainWindow::fillWindowList() {
    for (QAction* a : windowListActions_) {
        // The entries of the previous opening are taken out of the menu at once but destroyed only
        // when control is back in the event loop, so an action is not deleted while one of its
        // signals is still being delivered.
        fileMenu_->removeAction(a);
        a->deleteLater();
    }
    windowListActions_.clear();
    int number = 0;
    for (QMdiSubWindow* sub : workspace_->subWindowList()) {
        // Forms can be hidden and still loaded, as the status panel and the selection window are.
        // They are left out and use up no number: a visible, a hidden and a visible window are
        // listed as 1 and 2.
        if (!sub->isVisible()) {
            continue;
        }
        ++number;
        // The number is filled in before the title, so a percent sign and digit inside a title are
        // not taken for a place to fill. The ampersand makes the first digit the access key; the
        // tenth window therefore shares the key 1 with the first.
        QAction* a =
            fileMenu_->addAction(QStringLiteral("&%1 %2").arg(number).arg(sub->windowTitle()));
        a->setCheckable(true);
        a->setChecked(sub == workspace_->activeSubWindow());
        // The entry outlives the opening of the menu, while its window may be closed and deleted
        // in the meantime. The guarded pointer turns null then, and choosing the entry does
        // nothing.
        QPointer<QMdiSubWindow> target(sub);
        connect(a, &QAction::triggered, this, [this, target] {
            if (target) {
                workspace_->setActiveSubWindow(target);
            }
        });
        windowListActions_.push_back(a);
    }
    windowListSeparator_->setVisible(number > 0);
}

}  // namespace swissdraw::ui

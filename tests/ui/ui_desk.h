/*
 * Gives a window test one object that owns the data directory, the scripted host, the tournament
 * and the main window, so the test can compare what the windows show with the state and files
 * behind them. Lookups go from a form's name to the form and on to its named child, and the input
 * helpers send simulated mouse and key events to what was found. A failed check ends only the
 * helper it stands in, because the Qt Test macros return from their own function; the calling test
 * is marked failed but runs on.
 */
#pragma once
// The desktop program on a temporary data directory, started as the program starts, with helpers
// that work its windows through their controls.

#include <QAbstractButton>
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <memory>

#include "support/scripted_host.h"
#include "ui/form_window.h"
#include "ui/main_window.h"
#include "ui/start_up.h"
#include "ui_test_host.h"

namespace swissdraw::test {

struct Desk {
    // The fixture is copied before the main window opens, so its files are already in place at
    // start.
    explicit Desk(const char* fixture = nullptr) : host(dir.path()) {
        if (fixture) {
            copyFixture(fixture, dir.path());
        }
        window = ui::openMainWindow(tournament, host, lock);
        if (window) {
            // Focus moves are only seen in the active window.
            window->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(window.get()));
        }
    }

    ui::FormWindow* form(const char* name) const { return window->form(QString::fromLatin1(name)); }
    template <class W>
    W* control(const char* formName, const char* name) const {
        // A form that is not open and a child that does not exist both give null, so callers check
        // the pointer before using it.
        ui::FormWindow* f = form(formName);
        return f ? f->findChild<W*>(QString::fromLatin1(name)) : nullptr;
    }
    QLineEdit* box(const char* formName, const char* name) const {
        return control<QLineEdit>(formName, name);
    }
    QListWidget* list(const char* formName, const char* name) const {
        return control<QListWidget>(formName, name);
    }
    QString label(const char* formName, const char* name) const {
        auto* l = control<QLabel>(formName, name);
        // A missing label yields this text, so a comparison fails readably instead of
        // dereferencing null.
        return l ? l->text() : QStringLiteral("<no label>");
    }
    void menu(const char* command) { window->command(QString::fromLatin1(command))->trigger(); }
    void click(const char* formName, const char* name) {
        auto* b = control<QAbstractButton>(formName, name);
        QVERIFY2(b, name);
        QVERIFY2(b->isVisible() && b->isEnabled(), name);
        // Check boxes and option buttons take clicks on their indicator and caption only.
        const QPoint at = b->isCheckable() ? QPoint(6, b->height() / 2) : b->rect().center();
        QTest::mouseClick(b, Qt::LeftButton, {}, at);
    }
    // A click into a box (text boxes and picture boxes with click behaviour).
    void clickBox(const char* formName, const char* name) {
        QWidget* w = control<QWidget>(formName, name);
        QVERIFY2(w, name);
        QTest::mouseClick(w, Qt::LeftButton);
    }
    // Replaces a box's text by typing, as the user does.
    void type(const char* formName, const char* name, const QString& text) {
        QLineEdit* b = box(formName, name);
        QVERIFY2(b, name);
        b->setFocus();
        b->selectAll();
        // Typing an empty string sends no keys and would leave the selected text in place, so
        // Delete clears it.
        if (text.isEmpty()) {
            QTest::keyClick(b, Qt::Key_Delete);
        } else {
            QTest::keyClicks(b, text);
        }
    }
    void pressEnter(const char* formName, const char* boxName) {
        QTest::keyClick(box(formName, boxName), Qt::Key_Return);
    }
    static QRect entryRect(QListWidget* l, int row) { return l->visualItemRect(l->item(row)); }
    void clickEntry(QListWidget* l, int row, Qt::MouseButton button = Qt::LeftButton) {
        QVERIFY(l && row >= 0 && row < l->count());
        // The entry's rectangle is in viewport coordinates, so a row scrolled out of view would
        // put the click outside the viewport.
        l->scrollToItem(l->item(row));
        QTest::mouseClick(l->viewport(), button, {}, entryRect(l, row).center());
    }
    // The row must exist and already be in view, since nothing is checked or scrolled here.
    void pressRight(QListWidget* l, int row) {
        QTest::mousePress(l->viewport(), Qt::RightButton, {}, entryRect(l, row).center());
        QTest::mouseRelease(l->viewport(), Qt::RightButton, {}, entryRect(l, row).center());
        QCoreApplication::processEvents();
    }
    void doubleClickEntry(QListWidget* l, int row) {
        QVERIFY(l && row >= 0 && row < l->count());
        l->scrollToItem(l->item(row));
        const QPoint at = entryRect(l, row).center();
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(l->viewport(), Qt::LeftButton, {}, at);
    }
    void clickTournament(const QString& text) {
        QListWidget* l = list("hovedmenu", "List2");
        QVERIFY(l);
        const auto items = l->findItems(text, Qt::MatchStartsWith);
        QVERIFY2(!items.isEmpty(), qPrintable(text));
        clickEntry(l, l->row(items.front()));
    }
    // With Y143 loaded, "kamp.dat" reads Y143kamp.dat.
    std::string file(const std::string& suffix) const {
        return readFileBytes(dir / (tournament.tournamentCode + suffix));
    }

    // Members are built in this order and destroyed in reverse: the host needs the directory's
    // path, and the window must go before the tournament, host and lock it was opened with.
    TempDir dir;
    UiTestHost host;
    Tournament tournament;
    InstanceLock lock;
    std::unique_ptr<ui::MainWindow> window;
};

}  // namespace swissdraw::test

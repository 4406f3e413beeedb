// The desktop program's Host: what its message and input boxes show and return, and its clock.

#include <QApplication>
#include <QInputDialog>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>

#include "ui/qt_host.h"

using namespace swissdraw;

// Each slot makes its own host and answers real Qt boxes through handlers queued beforehand. The
// host's texts are Windows-1252 bytes while the boxes show Unicode, so the checks cover the
// conversion in both directions.
class QtHostTest : public QObject {
    Q_OBJECT

    // Runs `act` on the modal box once it is up.
    static void whenShown(std::function<void(QWidget*)> act) {
        // The boxes block their caller, so this must come before the call that opens one. It fires
        // once, and a slot that opens several boxes queues a new handler for each.
        QTimer::singleShot(0, [act] {
            QWidget* box = QApplication::activeModalWidget();
            QVERIFY(box);
            act(box);
        });
    }

    static ui::QtHost makeHost() {
        // The values are given by position; the last slot reads the name and the two directories
        // back in this order.
        return ui::QtHost(Settings{"Nordic Club", "/tmp/data", "/tmp/floppy", true});
    }

  private slots:
    void messageBoxesShowLinesTitleIconAndButtons() {
        ui::QtHost host = makeHost();
        QString text, title;
        // The icon starts as one that no box here uses, so a handler that never ran could not pass
        // the check for NoIcon.
        QMessageBox::Icon icon = QMessageBox::Warning;
        QMessageBox::StandardButtons buttons;
        whenShown([&](QWidget* w) {
            auto* box = qobject_cast<QMessageBox*>(w);
            text = box->text();
            title = box->windowTitle();
            icon = box->icon();
            buttons = box->standardButtons();
            // The click comes last because it ends the box, and everything to be checked has to be
            // read while it is up.
            box->button(QMessageBox::Ok)->click();
        });
        // Lines in Windows-1252, one piece a line; a plain box has the application's title.
        host.plain({"Please wait until the active", "tournament \xE9t\xE9 closed"});
        // The byte E9 is é in Windows-1252, and the two pieces are joined by a line break. The
        // letter t and the blank after the escapes end them, as neither is a hexadecimal digit.
        QCOMPARE(text, QString::fromUtf8("Please wait until the active\ntournament été closed"));
        QCOMPARE(title, QStringLiteral("zrb 2.28"));
        QCOMPARE(icon, QMessageBox::NoIcon);
        QCOMPARE(buttons, QMessageBox::StandardButtons(QMessageBox::Ok));

        whenShown([&](QWidget* w) {
            auto* box = qobject_cast<QMessageBox*>(w);
            title = box->windowTitle();
            icon = box->icon();
            box->button(QMessageBox::No)->click();
        });
        // A title that is given replaces the standard one, and the button clicked decides the
        // answer returned.
        QCOMPARE(host.ask({"Load another tournament?"}, Buttons::YesNo, Icon::Question,
                          "Exit tournament"),
                 Answer::No);
        QCOMPARE(title, QStringLiteral("Exit tournament"));
        QCOMPARE(icon, QMessageBox::Question);

        whenShown([](QWidget* w) {
            qobject_cast<QMessageBox*>(w)->button(QMessageBox::Cancel)->click();
        });
        QCOMPARE(host.ask({"x"}, Buttons::OkCancel, Icon::Exclamation, "t"), Answer::Cancel);
        whenShown(
            [](QWidget* w) { qobject_cast<QMessageBox*>(w)->button(QMessageBox::Ok)->click(); });
        QCOMPARE(host.ask({"x"}, Buttons::OkCancel, Icon::Critical, "t"), Answer::Ok);
    }

    void anEmptyBoxIsWideEnoughForItsTitle() {
        ui::QtHost host = makeHost();
        QString title;
        int width = 0;
        int titleWidth = 0;
        whenShown([&](QWidget* w) {
            auto* box = qobject_cast<QMessageBox*>(w);
            title = box->windowTitle();
            width = box->width();
            // The width needed is measured in the font Qt holds for the title bars of inner
            // windows, not in that of the message text.
            titleWidth =
                QFontMetrics(QApplication::font("QMdiSubWindowTitleBar")).horizontalAdvance(title);
            box->button(QMessageBox::Ok)->click();
        });
        // With no lines there is no text to give the box its width, so it has to be made wide
        // enough on purpose or the title would be cut.
        host.plain({});  // the box after a draw
        QCOMPARE(title, QStringLiteral("zrb 2.28"));
        // Twice the width of the title is asked for, as the title bar holds more than the text. On
        // failure both widths are printed.
        QVERIFY2(width > 2 * titleWidth, qPrintable(QString("%1 / %2").arg(width).arg(titleWidth)));
    }

    void inputBoxesReturnTheTypedTextOrNothing() {
        ui::QtHost host = makeHost();
        QString label, shownDefault;
        whenShown([&](QWidget* w) {
            auto* box = qobject_cast<QInputDialog*>(w);
            label = box->labelText();
            // The default is read before it is overwritten, as the same property holds the typed
            // text afterwards.
            shownDefault = box->textValue();
            box->setTextValue(QString::fromUtf8("Åse \"Big\" Berg"));
            box->accept();
        });
        const auto typed =
            host.input("Maximum number of rounds needed", "Tournament Creation", "8");
        QCOMPARE(label, QStringLiteral("Maximum number of rounds needed"));
        QCOMPARE(shownDefault, QStringLiteral("8"));
        // Windows-1252, and the double quote the files cannot hold becomes an apostrophe.
        QCOMPARE(typed, std::optional<std::string>("\xC5se 'Big' Berg"));

        // Cancel gives no value at all, which callers can tell from an empty entry. The default is
        // empty here, so returning the default would fail the check.
        whenShown([](QWidget* w) { qobject_cast<QInputDialog*>(w)->reject(); });
        QCOMPARE(host.input("Name of tournament (3 - 20 characters)", "Tournament creation", ""),
                 std::nullopt);
    }

    void clockDirectoriesAndGenerator() {
        ui::QtHost host = makeHost();
        // The date follows the default locale, so the expected text is formatted the same way and
        // not written out.
        QCOMPARE(QString::fromStdString(host.currentDate()),
                 QLocale().toString(QDate::currentDate(), QLocale::ShortFormat));
        QCOMPARE(host.dataDirectory(), std::string("/tmp/data"));
        QCOMPARE(host.disketteDirectory(), std::string("/tmp/floppy"));
        QCOMPARE(host.organiserName(), std::string("Nordic Club"));
        for (int i = 0; i < 200; ++i) {
            const int r = host.random(6);
            // The range starts at 1 and includes the upper limit: random(6) is a throw of a die,
            // not 0 to 5. The 200 draws make a wrong bound very likely to show.
            QVERIFY(r >= 1 && r <= 6);
        }
        // Qt keeps override cursors on a stack, so every beginBusy needs its endBusy; one left
        // over would keep the busy cursor on screen. overrideCursor returns null when the stack is
        // empty.
        host.beginBusy();
        QVERIFY(QApplication::overrideCursor());
        host.endBusy();
        QVERIFY(!QApplication::overrideCursor());
    }
};

// The macro supplies main with a QApplication, which the boxes need. The moc file is included
// below because the class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(QtHostTest)
#include "qt_host_test.moc"

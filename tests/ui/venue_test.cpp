// The venue commands on a tournament under way (the Y143 fixture: 9 players, round 2 half
// played): publishing to a folder and the pages following a change of the files, the projector
// and its keys and clock, serving with the QR code of the address, and the match slips.

#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QPainter>
#include <QTableWidget>
#include <QTimer>

#include "core/tournament_files.h"
#include "publish/round_clock.h"
#include "publish/site_folder.h"
#include "scoring/scoring.h"
#include "ui/projector_window.h"
#include "ui/qr_code.h"
#include "ui/qr_sheet.h"
#include "ui_desk.h"

using namespace swissdraw;
using swissdraw::test::Desk;

class VenueTest : public QObject {
    Q_OBJECT

    static std::unique_ptr<Desk> started() {
        auto desk = std::make_unique<Desk>("y143");
        desk->clickTournament(QStringLiteral("Y143"));
        return desk;
    }
    // Answers the folder dialog the next command opens with `folder`.
    static void chooseFolderSoon(const QString& folder) {
        QTimer::singleShot(0, [folder] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            dialog->setDirectory(folder);
            dialog->selectFile(folder);
            static_cast<QDialog*>(dialog)->accept();  // as the Choose button does
        });
    }
    // "&Publish to Folder…" into `folder`, made first when missing.
    static void publishTo(Desk& desk, const std::filesystem::path& folder) {
        std::filesystem::create_directories(folder);
        chooseFolderSoon(QString::fromStdString(folder.string()));
        desk.menu("filePublish");
    }
    static ui::ProjectorWindow* projector(Desk& desk) {
        return desk.window->findChild<ui::ProjectorWindow*>("frmProjector");
    }

  private slots:
    void publishesToTheChosenFolderAndFollowsTheFiles() {
        auto desk = started();
        const auto site = desk->dir / "site";
        publishTo(*desk, site);
        QVERIFY(std::filesystem::exists(site / "index.html"));
        QVERIFY(std::filesystem::exists(site / "player-9.html"));
        QCOMPARE(desk->host.lastText(),
                 "The pages are in " + site.string() +
                     " / They follow every draw, result and swap from now on.");
        QCOMPARE(publishFolder(desk->tournament, desk->host), site.string());

        // A result saved by any window: the pages follow once the files have settled.
        // Lise Dahl's line on the index: her opponent, then her result from her own side.
        const std::string lise =
            "<td><a href=\"player-2.html\">J\xC3\xB6rg M\xC3\xBCller</a></td><td>";
        QVERIFY(test::readFileBytes(site / "index.html").find(lise + "</td>") != std::string::npos);
        scoreMatch(desk->tournament, 2, 3, 6, 3, 0);
        QVERIFY(saveFile(desk->tournament, desk->host, TournamentFile::MatchProgram));
        QTRY_VERIFY_WITH_TIMEOUT(
            test::readFileBytes(site / "index.html").find(lise + "3-6</td>") != std::string::npos,
            5000);
    }

    void aFolderThePagesCannotBeWrittenToIsNotRemembered() {
        auto desk = started();
        const auto site = desk->dir / "site";
        publishTo(*desk, site);
        const auto blocked = desk->dir / "blocked";
        std::filesystem::create_directories(blocked / "index.html");  // no page can replace it
        publishTo(*desk, blocked);
        QVERIFY2(desk->host.lastText().find("index.html: Is a directory") != std::string::npos,
                 desk->host.lastText().c_str());
        QCOMPARE(publishFolder(desk->tournament, desk->host), site.string());
    }

    void projectorShowsTheRoundAndFollowsItsKeysAndClock() {
        auto desk = started();
        desk->menu("viewProjector");
        ui::ProjectorWindow* window = projector(*desk);
        QVERIFY(window && window->isVisible());
        QVERIFY(window->isFullScreen());
        // Round 2 by name: eight players at four tables and the bye.
        QCOMPARE(window->lines().size(), size_t{9});
        QCOMPARE(window->lines()[0],
                 (QStringList{"Anna Berg", "1", QString::fromUtf8("Tove \xC3\x85s")}));
        QCOMPARE(window->lines()[4], (QStringList{"Kim Vest", "", "*** BYE ***"}));
        QTest::keyClick(window, Qt::Key_T);
        QCOMPARE(window->mode(), ui::ProjectorWindow::Mode::Tables);
        QCOMPARE(window->lines().size(), size_t{5});
        QCOMPARE(window->lines()[1],
                 (QStringList{"1", QString::fromUtf8("Tove \xC3\x85s"), "6-0", "Anna Berg"}));
        QTest::keyClick(window, Qt::Key_S);
        QCOMPARE(window->lines().size(), size_t{9});

        // The clock started at the desk is stopped, lengthened and restarted from the projector.
        const std::string clockPath = dataPath(desk->host, "Y143clock.txt");
        const qint64 now = QDateTime::currentSecsSinceEpoch();
        QVERIFY(writeRoundClock(clockPath, startedClock(2, 50, now)).ok);
        QTest::keyClick(window, Qt::Key_Space);
        auto clock = readRoundClock(clockPath);
        QVERIFY(clock && clock->paused);
        const auto left = clock->secondsLeft;
        QTest::keyClick(window, Qt::Key_Plus);
        QCOMPARE(readRoundClock(clockPath)->secondsLeft, left + 60);
        QVERIFY(window->findChild<QLabel*>("Label3")->text().contains("(stopped)"));
        QTest::keyClick(window, Qt::Key_Space);
        QVERIFY(!readRoundClock(clockPath)->paused);

        // Small type on a small window: the pages turn by hand and by themselves.
        QTest::keyClick(window, Qt::Key_P);
        window->showNormal();
        window->resize(400, 160);
        QTRY_VERIFY(window->pageCount() > 1);
        QTest::keyClick(window, Qt::Key_PageDown);
        QCOMPARE(window->page(), 1);
        QTest::keyClick(window, Qt::Key_BracketRight);
        QCOMPARE(window->pageSeconds(), 9);
        QTest::keyClick(window, Qt::Key_Escape);
        QTRY_VERIFY(!projector(*desk));
    }

    void projectorShowsANameAsTyped() {
        auto desk = started();
        desk->tournament.setup.tournamentName = "<b>Autumn</b> & <i>Cup</i>";
        desk->menu("viewProjector");
        const auto* heading = projector(*desk)->findChild<QLabel*>("Label1");
        QVERIFY(heading->text().startsWith("<b>Autumn</b> & <i>Cup</i>: round 2 pairings"));
        // Every character typed takes its room: none is read as markup.
        QVERIFY(heading->sizeHint().width() >=
                heading->fontMetrics().horizontalAdvance(heading->text()));
    }

    void servesThePagesAndShowsTheAddressAsAQrCode() {
        auto desk = started();
        desk->menu("fileServe");  // nothing published yet
        QCOMPARE(desk->host.lastText(),
                 "Publish the pages to a folder first (File, Publish to Folder).");
        QVERIFY(!desk->window->command("fileServe")->isChecked());

        const auto site = desk->dir / "site";
        publishTo(*desk, site);
        desk->menu("viewProjector");
        desk->host.type(std::string("127.0.0.1"));
        desk->menu("fileServe");
        QVERIFY(desk->window->command("fileServe")->isChecked());
        const std::string shown = desk->host.lastText();
        QVERIFY2(shown.rfind("Serving at http://127.0.0.1:", 0) == 0, shown.c_str());
        const QString address =
            QString::fromStdString(shown.substr(std::string("Serving at ").size()));
        QCOMPARE(projector(*desk)->findChild<QLabel*>("Label4")->text(), address);
        QVERIFY(!projector(*desk)->findChild<QLabel*>("Picture1")->pixmap().isNull());
        const QImage code = ui::qrCodeImage(address);
        QCOMPARE(code.width(), code.height());
        QVERIFY(code.width() >= 21 + 8);
        // The sheet for the tables: the code fills the middle of the page, the address below it.
        QImage sheet(840, 1188, QImage::Format_RGB32);
        sheet.fill(Qt::white);
        {
            QPainter painter(&sheet);
            ui::paintQrSheet(painter, sheet.rect(), "Autumn Cup", address);
        }
        // A sixteenth of the height a line: the code starts four lines down, 596 pixels at most.
        const int module = 596 / code.width();
        const int left = (840 - module * code.width()) / 2;
        const int quiet = 4 * module;
        QCOMPARE(sheet.pixelColor(left + quiet + 1, 296 + quiet + 1), QColor(Qt::black));
        QCOMPARE(sheet.pixelColor(left + quiet - 1, 296 + quiet - 1), QColor(Qt::white));
        desk->menu("fileServe");
        QVERIFY(projector(*desk)->findChild<QLabel*>("Label4")->text().isEmpty());
        desk->menu("printQrCode");
        QCOMPARE(desk->host.lastText(),
                 "Serve the pages on the network first (File, Serve Pages on the Network).");
    }

    void printsTheSlipsOfTheCurrentRound() {
        auto desk = started();
        desk->menu("printMatchSlips");
        QCOMPARE(desk->host.printed.size(), size_t{1});
        const Pages& pages = desk->host.printed[0];
        QCOMPARE(pages.size(), size_t{1});
        QCOMPARE(QString::fromStdString(pages[0][2]).trimmed(),
                 QStringLiteral("Round 2   Table 1    Autumn Cup"));
    }
};

QTEST_MAIN(VenueTest)
#include "venue_test.moc"

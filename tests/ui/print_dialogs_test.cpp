// The desktop program's PreparePrinter: the font dialog, the print dialog and the preview, and
// Cancel in each of them.

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QFileInfo>
#include <QFontDialog>
#include <QFontInfo>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>

#include "render/page_renderer.h"
#include "ui/qt_host.h"

using namespace swissdraw;

// The dialogs are modal, so preparePrinter and end do not return until they are closed. Each slot
// therefore queues what it will do in a dialog before making the call that opens it, and records
// what it saw in local variables to check afterwards.
class PrintDialogsTest : public QObject {
    Q_OBJECT

    // Runs `act` on the next modal dialog once it is up.
    static void whenShown(std::function<void(QWidget*)> act) {
        // A zero timer fires when events are next handled, which is inside the dialog's own event
        // loop. It must be queued before the blocking call. The check leaves the lambda alone, so
        // without a dialog the action is not run.
        QTimer::singleShot(0, [act] {
            QWidget* dialog = QApplication::activeModalWidget();
            QVERIFY(dialog);
            act(dialog);
        });
    }

    static ui::QtHost makeHost(bool preview) {
        // The four values are given by position; the preview switch is set by name afterwards,
        // because it decides which dialogs follow.
        Settings settings{"Nordic Club", "/tmp/data", "/tmp/floppy", true};
        settings.printPreview = preview;
        return ui::QtHost(settings);
    }

  private slots:
    void fontDialogOffersFixedPitchFontsPresetToCourier10() {
        ui::QtHost host = makeHost(true);
        QFont offered;
        QFontDialog::FontDialogOptions options;
        // Capturing by reference works because the handler runs before preparePrinter returns,
        // while the locals still exist. The font and the options are read before reject ends the
        // dialog.
        whenShown([&](QWidget* w) {
            auto* dialog = qobject_cast<QFontDialog*>(w);
            QVERIFY(dialog);
            offered = dialog->currentFont();
            options = dialog->options();
            dialog->reject();
        });
        QVERIFY(!host.preparePrinter());
        QVERIFY(options.testFlag(QFontDialog::MonospacedFonts));
        QCOMPARE(offered.pointSize(), 10);
        QVERIFY(QFontInfo(offered).fixedPitch());
        // QFontInfo reports the font really used. Both sides are resolved this way, so a machine
        // that replaces Courier with another family still agrees.
        QCOMPARE(QFontInfo(offered).family(), QFontInfo(QFont("Courier", 10)).family());
    }

    void cancelInThePrintDialogPrintsNothing() {
        ui::QtHost host = makeHost(false);
        bool printDialogShown = false;
        whenShown([&](QWidget* w) {
            qobject_cast<QDialog*>(w)->accept();  // the font dialog
            // The second handler is queued from within the first one. Queued together, both would
            // fire in the font dialog and nobody would answer the print dialog.
            whenShown([&](QWidget* next) {
                printDialogShown = qobject_cast<QPrintDialog*>(next) != nullptr;
                qobject_cast<QDialog*>(next)->reject();
            });
        });
        QVERIFY(!host.preparePrinter());
        // A cancelled font dialog gives no job either, so the flag proves that it was the print
        // dialog that ended this one.
        QVERIFY(printDialogShown);
    }

    void closingThePreviewPrintsNothing() {
        ui::QtHost host = makeHost(true);
        // With output to a PDF file, printing would leave a file behind, and its absence at the
        // end shows that nothing was printed.
        host.printer().setOutputFormat(QPrinter::PdfFormat);
        QTemporaryDir dir;
        const QString pdf = dir.filePath("preview.pdf");
        host.printer().setOutputFileName(pdf);
        // With the preview on, the font dialog is the one dialog before the job is handed out.
        whenShown([](QWidget* w) { qobject_cast<QDialog*>(w)->accept(); });
        auto job = host.preparePrinter();
        QVERIFY(job);
        job->line("");
        job->line("Heading Page  1");
        bool previewShown = false;
        // The preview opens in end(), after the lines have been collected, so its handler is
        // queued just before that call.
        whenShown([&](QWidget* w) {
            previewShown = qobject_cast<QPrintPreviewDialog*>(w) != nullptr;
            qobject_cast<QDialog*>(w)->reject();
        });
        job->end();
        QVERIFY(previewShown);
        QVERIFY(!QFile::exists(pdf));
    }

    void withoutThePreviewTheJobPrintsOnThePrinter() {
        ui::QtHost host = makeHost(false);
        host.printer().setOutputFormat(QPrinter::PdfFormat);
        QTemporaryDir dir;
        const QString pdf = dir.filePath("print.pdf");
        host.printer().setOutputFileName(pdf);
        whenShown([&](QWidget* w) {
            qobject_cast<QDialog*>(w)->accept();
            whenShown([](QWidget* next) { qobject_cast<QDialog*>(next)->accept(); });
        });
        auto job = host.preparePrinter();
        QVERIFY(job);
        job->line("Rank   No  Name");
        job->end();
        // QFileInfo gives size 0 for a file that does not exist, so this covers both a missing
        // file and an empty one.
        QVERIFY(QFileInfo(pdf).size() > 0);
    }

    void aPageLongerThanTheSheetGoesOnOverTheNext() {
        QTemporaryDir dir;
        const std::string pdf = dir.filePath("long.pdf").toStdString();
        // The round brackets make 150 copies of the line; the braces make a page of a single line.
        Pages pages{Page(150, "Rank   No  Name"), Page{"second"}};
        // The result tests false on success and true on failure, as the last check shows with a
        // directory that does not exist.
        QVERIFY(!render::writePdf(pdf, pages, "Courier", 10));
        QFile file(QString::fromStdString(pdf));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        // Each sheet is one page object; 150 lines of 10 points need more than one A4 sheet,
        // and the second page begins a sheet of its own.
        const int sheets = static_cast<int>(bytes.count("/Type /Page\n"));
        // 150 lines of 10 points are 1500 points, while A4 is about 842 points high, so the first
        // page needs at least two sheets and the second adds a third. The line break in the search
        // text keeps "/Type /Pages" out of the count.
        QVERIFY2(sheets >= 3, qPrintable(QString::number(sheets)));
        QVERIFY(!QFile::exists(QString::fromStdString(pdf + ".part")));
        QVERIFY(
            render::writePdf(dir.filePath("missing/x.pdf").toStdString(), pages, "Courier", 10));
    }

    void aLandscapePrinterGetsThePageSetupAndItsCancelPrintsNothing() {
        ui::QtHost host = makeHost(true);
        // The orientation is set before preparePrinter, which in landscape goes from the font
        // dialog to the page setup. In the portrait preview slot above, the job came right after
        // the font dialog.
        host.printer().setPageOrientation(QPageLayout::Landscape);
        bool setupShown = false;
        whenShown([&](QWidget* w) {
            qobject_cast<QDialog*>(w)->accept();
            whenShown([&](QWidget* next) {
                setupShown = qobject_cast<QPageSetupDialog*>(next) != nullptr;
                qobject_cast<QDialog*>(next)->reject();
            });
        });
        QVERIFY(!host.preparePrinter());
        QVERIFY(setupShown);
    }
};

QTEST_MAIN(PrintDialogsTest)
#include "print_dialogs_test.moc"

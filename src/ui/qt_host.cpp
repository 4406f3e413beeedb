/*
 * Carries out the program's requests to the desktop through Qt's modal dialogs, its stack of
 * override pointers and one lazily made printer. Text is converted between the core's bytes and
 * QString on the way in and out. Printing runs in two steps: the user's choices are taken first,
 * then the caller records pages into the returned job, which hands them back here to be previewed
 * or printed with the chosen font.
 */
#include "ui/qt_host.h"

#include <QApplication>
#include <QDateTime>
#include <QFontDialog>
#include <QFontMetrics>
#include <QGridLayout>
#include <QInputDialog>
#include <QLocale>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QStringList>

#include "model/tournament.h"
#include "render/page_renderer.h"
#include "ui/qt_text.h"

namespace swissdraw::ui {
namespace {

QMessageBox::Icon boxIcon(Icon icon) {
    switch (icon) {
        case Icon::Critical:
            return QMessageBox::Critical;
        case Icon::Question:
            return QMessageBox::Question;
        case Icon::Exclamation:
            return QMessageBox::Warning;
        case Icon::Information:
            return QMessageBox::Information;
        case Icon::None:
            break;
    }
    return QMessageBox::NoIcon;
}

// The frame cuts a caption wider than its box, and a box without text is only as wide as its
// button: the box is made wide enough for its title and the frame's buttons beside it.
void makeRoomForTitle(QMessageBox& box) {
    const QFontMetrics metrics(QApplication::font("QMdiSubWindowTitleBar"));
    const int wanted = metrics.horizontalAdvance(box.windowTitle()) + 6 * metrics.height();
    // QMessageBox sizes itself from its grid layout, so a plain resize would not hold. An extra
    // row with a spacer of no height across every column forces the width instead.
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout())) {
        grid->addItem(new QSpacerItem(wanted, 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
                      grid->rowCount(), 0, 1, grid->columnCount());
    }
}

// A dialog shown under the hourglass still takes the normal pointer.
class NormalPointer {
  public:
    // The state is remembered because the destructor may only take off the stack what was put on
    // it here; otherwise it would remove the hourglass that endBusy is to remove.
    NormalPointer() : busy_(QApplication::overrideCursor() != nullptr) {
        if (busy_) {
            QApplication::setOverrideCursor(Qt::ArrowCursor);
        }
    }
    ~NormalPointer() {
        if (busy_) {
            QApplication::restoreOverrideCursor();
        }
    }
    // A copy would restore the pointer a second time.
    NormalPointer(const NormalPointer&) = delete;
    NormalPointer& operator=(const NormalPointer&) = delete;

  private:
    bool busy_;
};

}  // namespace

QtHost::QtHost(Settings settings) : settings_(std::move(settings)) {
    randomize();
}

Answer QtHost::message(const Message& m) {
    QStringList lines;
    for (const auto& line : m.lines) {
        lines << fromAnsi(line);
    }
    QMessageBox box(boxIcon(m.icon), m.title.empty() ? QString(kMessageTitle) : fromAnsi(m.title),
                    lines.join('\n'), QMessageBox::NoButton, parent_);
    switch (m.buttons) {
        case Buttons::Ok:
            box.setStandardButtons(QMessageBox::Ok);
            break;
        case Buttons::OkCancel:
            box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
            box.setDefaultButton(QMessageBox::Ok);
            break;
        case Buttons::YesNo:
            box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
            box.setDefaultButton(QMessageBox::Yes);
            break;
    }
    makeRoomForTitle(box);
    // The lambda ends the arrow pointer's life as soon as the box closes, so the hourglass is back
    // before the answer is returned.
    const int pressed = [&] {
        NormalPointer pointer;
        return box.exec();
    }();
    // Closing the box or pressing Esc counts as its escape button: Cancel for OkCancel, No for
    // YesNo, and Ok when that is the only button.
    switch (pressed) {
        case QMessageBox::Cancel:
            return Answer::Cancel;
        case QMessageBox::Yes:
            return Answer::Yes;
        case QMessageBox::No:
            return Answer::No;
        default:
            return Answer::Ok;
    }
}

std::optional<std::string> QtHost::input(const std::string& prompt, const std::string& title,
                                         const std::string& defaultText) {
    bool ok = false;
    const QString text =
        QInputDialog::getText(parent_, title.empty() ? QString(kMessageTitle) : fromAnsi(title),
                              fromAnsi(prompt), QLineEdit::Normal, fromAnsi(defaultText), &ok);
    // The flag tells a cancelled box from an empty text that was accepted: the first gives
    // nullopt, the second an empty string.
    if (!ok) {
        return std::nullopt;
    }
    return toTyped(text);
}

void QtHost::beep() {
    QApplication::beep();
}

void QtHost::beginBusy() {
    // Qt keeps override pointers on a stack, so each beginBusy needs its own endBusy.
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

void QtHost::endBusy() {
    QApplication::restoreOverrideCursor();
}

void QtHost::processEvents() {
    QCoreApplication::processEvents();
}

std::string QtHost::currentDate() {
    return toAnsi(QLocale().toString(QDate::currentDate(), QLocale::ShortFormat));
}

std::string QtHost::currentTime() {
    return toAnsi(QLocale().toString(QTime::currentTime(), QLocale::ShortFormat));
}

void QtHost::randomize() {
    random_.seed(static_cast<std::uint64_t>(QDateTime::currentMSecsSinceEpoch()));
}

std::string QtHost::organiserName() {
    return toAnsi(QString::fromStdString(settings_.organiserName));
}

void QtHost::endProgram() {
    // Set at once, so that endRequested() already answers true while the quit is still waiting in
    // the event queue.
    endRequested_ = true;
    // The program ends once the running operation has returned to the event loop.
    QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
}

QPrinter& QtHost::printer() {
    if (!printer_) {
        // Made on first use and then kept, which is how the user's choices last between prints.
        // The shared_ptr can be destroyed where QPrinter is only declared, as in the header.
        printer_ = std::make_shared<QPrinter>(QPrinter::HighResolution);
        // Room around the text on every sheet, as the command line's PDF files have.
        printer_->setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
    }
    return *printer_;
}

// Cancelling any of the dialogs gives a null job, so the caller must check before recording. The
// job keeps a copy of the font but only a pointer to this host, which must outlive it.
std::unique_ptr<PrintJob> QtHost::preparePrinter() {
    NormalPointer pointer;
    bool chosen = false;
    const QFont font = QFontDialog::getFont(
        &chosen, render::printFont(render::kPrintFontFamily, render::kPrintFontSize), parent_,
        QString(), QFontDialog::MonospacedFonts | QFontDialog::DontUseNativeDialog);
    if (!chosen) {
        return nullptr;
    }
    if (printer().pageLayout().orientation() == QPageLayout::Landscape) {
        QPageSetupDialog setup(&printer(), parent_);
        if (setup.exec() != QDialog::Accepted) {
            return nullptr;
        }
    }
    // With the preview on, the print dialog is left to the preview's own button, so that the user
    // is not asked twice.
    if (!settings_.printPreview) {
        QPrintDialog dialog(&printer(), parent_);
        if (dialog.exec() != QDialog::Accepted) {
            return nullptr;
        }
    }
    return std::make_unique<PageRecorder>(
        [this, font](const Pages& pages) { printRecorded(pages, font); });
}

void QtHost::printRecorded(const Pages& pages, const QFont& font) {
    // The pointer guard in preparePrinter ended with that call, so the dialogs here need their
    // own.
    NormalPointer pointer;
    bool printed = true;
    if (settings_.printPreview) {
        // The preview's print button shows the print dialog; closing the preview prints nothing.
        QPrintPreviewDialog preview(&printer(), parent_);
        if (parent_) {
            preview.resize(parent_->size() * 0.8);
        }
        // The preview asks for painting whenever it needs the pages, and again to print them, so
        // `printed` holds the result of the latest painting. Capturing by reference works because
        // exec() returns before these locals go.
        QObject::connect(
            &preview, &QPrintPreviewDialog::paintRequested, &preview,
            [&](QPrinter* target) { printed = render::printPages(*target, pages, font); });
        preview.exec();
    } else {
        printed = render::printPages(printer(), pages, font);
    }
    if (!printed) {
        plain({"The pages could not be printed"});
    }
}

}  // namespace swissdraw::ui

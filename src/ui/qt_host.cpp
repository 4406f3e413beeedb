#include "ui/qt_host.h"

#include <QApplication>
#include <QDateTime>
#include <QFontMetrics>
#include <QGridLayout>
#include <QInputDialog>
#include <QLocale>
#include <QMessageBox>
#include <QStringList>

#include "model/tournament.h"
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
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout())) {
        grid->addItem(new QSpacerItem(wanted, 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
                      grid->rowCount(), 0, 1, grid->columnCount());
    }
}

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
    // A box shown under the hourglass still takes the normal pointer.
    const bool busy = QApplication::overrideCursor() != nullptr;
    if (busy) {
        QApplication::setOverrideCursor(Qt::ArrowCursor);
    }
    const int pressed = box.exec();
    if (busy) {
        QApplication::restoreOverrideCursor();
    }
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
    if (!ok) {
        return std::nullopt;
    }
    return toTyped(text);
}

void QtHost::beep() {
    QApplication::beep();
}

void QtHost::beginBusy() {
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
    endRequested_ = true;
    // The program ends once the running operation has returned to the event loop.
    QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
}

}  // namespace swissdraw::ui

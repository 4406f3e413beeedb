// The venue commands: File "&Publish to Folder…" and "Ser&ve Pages on the Network", View
// "&Projector", Print "Match &Slips" and "&QR Code of the Pages". While a folder is set the pages
// follow every draw, result and swap: once the tournament's files have changed and then stood still
// for a moment, the pages are published again and the projector shows the new state.

#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QPainter>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QScreen>
#include <QTimer>
#include <memory>

#include "platform/site_server.h"
#include "publish/site_folder.h"
#include "reports/match_slips.h"
#include "ui/main_window.h"
#include "ui/projector_window.h"
#include "ui/qr_sheet.h"
#include "ui/qt_text.h"
#include "ui/window_commands.h"

namespace swissdraw::ui {
namespace {

// The time between two looks at the files. A change needs two looks with the same stamp, so a
// write at 0.3 s is seen at 1 s and published at 2 s.
constexpr int kWatchMilliseconds = 1000;
constexpr int kPreferredPort = 8080;

// The state the venue commands share: the publication stamps, the server with its address, and the
// projector. The main window is its parent and deletes it, so the command lambdas can hold a plain
// pointer. Connecting by member function pointers works without the Q_OBJECT macro.
class VenueDesk : public QObject {
  public:
    explicit VenueDesk(MainWindow& main) : QObject(&main), main_(main) {
        setObjectName(QStringLiteral("venueDesk"));
        connect(&watch_, &QTimer::timeout, this, &VenueDesk::watch);
        watch_.start(kWatchMilliseconds);
    }

    // Cancelling the dialog changes nothing. The order inside the && matters: the folder is
    // remembered only after the pages have been written to it.
    void publishToFolder() {
        Tournament& t = main_.tournament();
        if (!t.tournamentLoaded) {
            return;
        }
        const QString start = fromAnsi(publishFolder(t, main_.host()).value_or(""));
        const QString folder = QFileDialog::getExistingDirectory(
            &main_, QStringLiteral("Publish to Folder"), start, QFileDialog::ShowDirsOnly);
        if (folder.isEmpty()) {
            return;
        }
        // A folder the pages cannot be written to is not remembered: the one set before stays.
        const std::string path = folder.toStdString();
        if (publishTournament(t, main_.host(), path) && setPublishFolder(t, main_.host(), path)) {
            // Taken after both calls, so that whatever they changed in the tournament's files
            // counts as published and watch does not publish it again.
            published_ = tournamentFilesStamp(t, main_.host());
            main_.host().plain({"The pages are in " + utf8ToAnsi(path),
                                "They follow every draw, result and swap from now on."});
        }
    }

    // The action's tick has already changed when this runs, so each way out without a server takes
    // the tick back.
    void serve(bool on) {
        if (!on) {
            stopServing();
            return;
        }
        Tournament& t = main_.tournament();
        const auto folder = publishFolder(t, main_.host());
        if (!t.tournamentLoaded || !folder) {
            main_.host().plain({"Publish the pages to a folder first (File, Publish to Folder)."});
            servingAction()->setChecked(false);
            return;
        }
        const auto address = main_.host().input(
            "The address to serve the pages at: this computer's address on the venue's network, "
            "or 127.0.0.1 for this computer alone",
            "Serve Pages on the Network", "127.0.0.1");
        // A cancelled prompt and an entry of blanks alone both count as no address.
        if (!address || trim(*address).empty()) {
            servingAction()->setChecked(false);
            return;
        }
        // The server stays local until it is bound and started; a failed bind destroys it on
        // return and leaves server_ and address_ as they were.
        auto server = std::make_unique<SiteServer>(*folder);
        std::string error;
        const std::string bind = trim(*address);
        // The preferred port is tried first. Only when that fails is port 0 tried, which lets the
        // system choose a free one.
        if (!server->bind(bind, kPreferredPort, error) && !server->bind(bind, 0, error)) {
            main_.host().ask({error}, Buttons::Ok, Icon::Exclamation, "");
            servingAction()->setChecked(false);
            return;
        }
        server->start();
        // The port is read back from the server, because after the fallback it is not the
        // preferred one.
        address_ = QString::fromStdString(siteAddress(bind, server->port()));
        server_ = std::move(server);
        if (projector_) {
            projector_->setAddress(address_);
        }
        main_.host().plain({"Serving at " + address_.toStdString()});
    }

    void showProjector() {
        if (!main_.tournament().tournamentLoaded) {
            return;
        }
        // The window is made once and used again. The QPointer turns null when the window is
        // deleted, and the next call then makes a new one.
        if (!projector_) {
            projector_ = new ProjectorWindow(
                main_.tournament(), main_.host(), [this] { publish(); }, &main_);
        }
        // Passed at every opening, since serving can start or stop while there is no projector to
        // tell.
        projector_->setAddress(address_);
        QScreen* screen = chooseScreen();
        if (!screen) {
            return;
        }
        projector_->setScreen(screen);
        projector_->setGeometry(screen->geometry());
        projector_->showFullScreen();
        projector_->raise();
        projector_->activateWindow();
    }

    // The QR code sheet for the tables, on the printer the organiser chooses.
    void printQrSheet() {
        // The address is filled only while pages are served, so an empty one means there is
        // nothing for the code to point to.
        if (address_.isEmpty()) {
            main_.host().plain(
                {"Serve the pages on the network first (File, Serve Pages on the "
                 "Network)."});
            return;
        }
        QPrinter printer(QPrinter::HighResolution);
        QPrintDialog dialog(&printer, &main_);
        if (dialog.exec() != QDialog::Accepted) {
            return;
        }
        QPainter painter;
        if (!painter.begin(&printer)) {
            main_.host().plain({"The pages could not be printed"});
            return;
        }
        // The page area is asked for in pixels at the printer's own resolution, the unit the
        // painter draws in.
        paintQrSheet(painter, printer.pageLayout().paintRectPixels(printer.resolution()),
                     fromAnsi(trim(main_.tournament().setup.tournamentName)), address_);
        painter.end();
    }

    void printSlips() {
        const Tournament& t = main_.tournament();
        printMatchSlips(t, main_.host(), t.currentRound);
    }

    ProjectorWindow* projector() const { return projector_; }

  private:
    QAction* servingAction() const { return main_.command(QStringLiteral("fileServe")); }

    // The address is cleared here and on the projector along with the server, so neither goes on
    // giving one that no longer answers.
    void stopServing() {
        server_.reset();
        address_.clear();
        if (projector_) {
            projector_->setAddress({});
        }
    }

    // The screen the organiser picks when there is more than one.
    QScreen* chooseScreen() {
        // A single screen is taken without asking; null means no screen or a cancelled choice.
        const QList<QScreen*> screens = QGuiApplication::screens();
        if (screens.size() <= 1) {
            return screens.isEmpty() ? nullptr : screens.front();
        }
        QStringList names;
        for (int i = 0; i < screens.size(); ++i) {
            const QRect g = screens[i]->geometry();
            // The leading number keeps two screens of the same name and size apart, so indexOf
            // below finds the right one: the entry starting with "2:" is index 1.
            names << QStringLiteral("%1: %2 (%3 x %4)")
                         .arg(i + 1)
                         .arg(screens[i]->name())
                         .arg(g.width())
                         .arg(g.height());
        }
        bool ok = false;
        // The last screen is preselected, and the list is not editable, so the answer is one of
        // the names.
        const QString chosen = QInputDialog::getItem(&main_, QStringLiteral("Projector"),
                                                     QStringLiteral("Show the projector on:"),
                                                     names, names.size() - 1, false, &ok);
        return ok ? screens[names.indexOf(chosen)] : nullptr;
    }

    bool publish() {
        const Tournament& t = main_.tournament();
        const auto folder = publishFolder(t, main_.host());
        // Taken before the pages are written: a change made meanwhile gives another stamp and is
        // published later. A failed publication is not repeated every second, as its stamp is
        // already noted. Without a folder the result is true.
        published_ = tournamentFilesStamp(t, main_.host());
        return !folder || publishTournament(t, main_.host(), *folder);
    }

    // Publishes once the files have changed and then stood still for one look, so an operation
    // that writes several files is seen whole.
    void watch() {
        const Tournament& t = main_.tournament();
        if (!t.tournamentLoaded) {
            // Forgetting both stamps makes the next loaded tournament start afresh, with two equal
            // looks before its pages are published.
            seen_.clear();
            published_.clear();
            return;
        }
        const std::string stamp = tournamentFilesStamp(t, main_.host());
        // With A seen and published, a write gives B. The first look only notes B; the next one,
        // if it still finds B, goes on to publish. Had it found C, the wait would begin again.
        if (stamp != seen_) {
            seen_ = stamp;
            return;
        }
        if (stamp == published_) {
            return;
        }
        publish();
        if (projector_) {
            projector_->refresh();
        }
    }

    MainWindow& main_;
    QTimer watch_;
    QPointer<ProjectorWindow> projector_;
    std::unique_ptr<SiteServer> server_;
    QString address_;
    // The stamp of the last look, compared to tell whether the files stand still.
    std::string seen_;
    // The stamp of the last publication, compared to tell whether there is anything new.
    std::string published_;
};

}  // namespace

void addVenueCommands(MainWindow& main) {
    auto* desk = new VenueDesk(main);
    main.setCommand(QStringLiteral("filePublish"), [desk] { desk->publishToFolder(); });
    // The action has to be checkable for the command below to read the wanted state, on or off,
    // from its tick.
    main.command(QStringLiteral("fileServe"))->setCheckable(true);
    main.setCommand(QStringLiteral("fileServe"), [desk, &main] {
        desk->serve(main.command(QStringLiteral("fileServe"))->isChecked());
    });
    main.setCommand(QStringLiteral("viewProjector"), [desk] { desk->showProjector(); });
    main.setCommand(QStringLiteral("printMatchSlips"), [desk] { desk->printSlips(); });
    main.setCommand(QStringLiteral("printQrCode"), [desk] { desk->printQrSheet(); });
}

}  // namespace swissdraw::ui

/*
 * Creates the data directory and takes its lock before anything else is built, so a refused second
 * start ends with a null pointer and no window.
 */
#include "ui/start_up.h"

#include <QDir>
#include <QGuiApplication>
#include <QScreen>
#include <QString>

namespace swissdraw::ui {

std::unique_ptr<MainWindow> openMainWindow(Tournament& t, Host& host, InstanceLock& lock) {
    const std::string dataDir = host.dataDirectory();
    QDir().mkpath(QString::fromStdString(dataDir));
    if (!lock.acquire(dataDir)) {
        host.beep();
        host.plain({kAlreadyRunning});
        return nullptr;
    }
    // From here on relative paths resolve against the data directory, also for the code that
    // builds the window.
    QDir::setCurrent(QString::fromStdString(dataDir));
    auto window = std::make_unique<MainWindow>(t, host);
    // The full working area also where no window manager maximises the window.
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        window->setGeometry(screen->availableGeometry());
    }
    window->showMaximized();
    window->showSelection();
    return window;
}

}  // namespace swissdraw::ui

// The desktop program: the installation's settings, the Qt Host, the main window.

#include <QApplication>
#include <QIcon>

#include "core/history.h"
#include "model/tournament.h"
#include "platform/instance_lock.h"
#include "platform/settings.h"
#include "ui/qt_host.h"
#include "ui/start_up.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Pelorin Swiss-Draw"));
    // The installed desktop entry and icon; in the build tree there are none.
    QGuiApplication::setDesktopFileName(QStringLiteral("pelorin-swissdraw"));
    QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("pelorin-swissdraw")));
    const swissdraw::Settings settings = swissdraw::loadSettings(swissdraw::executableDirectory());
    if (settings.historyLimitBytes) {
        swissdraw::setHistoryLimit(*settings.historyLimitBytes);
    }
    swissdraw::ui::QtHost host(settings);
    swissdraw::Tournament tournament;
    swissdraw::InstanceLock lock;
    auto window = swissdraw::ui::openMainWindow(tournament, host, lock);
    if (!window) {
        return 1;
    }
    host.setDialogParent(window.get());
    return QApplication::exec();
}

#pragma once
// The program's start: one program per data directory, the data directory made current, the main
// window opened maximised with the selection window.

#include <memory>

#include "host/host.h"
#include "model/tournament.h"
#include "platform/instance_lock.h"
#include "ui/main_window.h"

namespace swissdraw::ui {

// Takes the data directory's lock and opens the main window. When another program holds the lock:
// a beep, "This application is already running!", and nothing is opened.
std::unique_ptr<MainWindow> openMainWindow(Tournament& t, Host& host, InstanceLock& lock);

}  // namespace swissdraw::ui

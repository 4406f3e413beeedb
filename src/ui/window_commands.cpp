#include "ui/window_commands.h"

#include "ui/main_window.h"

namespace swissdraw::ui {

void addWindowCommands(MainWindow& main) {
    (void)main;
}

}  // namespace swissdraw::ui

// Print > "Current &Standings": the one print command that opens no window of its own.

#include "reports/standings_print.h"
#include "ui/main_window.h"
#include "ui/window_commands.h"

namespace swissdraw::ui {

void addStandingsPrintCommand(MainWindow& main) {
    main.setCommand(QStringLiteral("printStandings"),
                    [&main] { printStandings(main.tournament(), main.host()); });
}

}  // namespace swissdraw::ui

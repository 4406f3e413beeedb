/*
 * Shows two different player lists in one window: each show method replaces the caption and grid,
 * then sets the width that suits its list. The view commands reveal the window through a shared
 * helper once openPlayerList agrees, while the print commands go straight to the reports without a
 * window.
 */
#include "ui/player_list_window.h"

#include <QMdiSubWindow>

#include "reports/player_lists.h"
#include "ui/form_style.h"
#include "ui/main_window.h"
#include "ui/window_commands.h"

namespace swissdraw::ui {

PlayerListWindow::PlayerListWindow(MainWindow& main)
    : GridWindow(main, "vis_sp", QStringLiteral("List of players sorted by name")) {
    setFormSize(kByNameWidth, 5640);
    setBorder(Border::SizableNoMaximise);
}

void PlayerListWindow::showMasterList() {
    showGrid(masterListCaption(t(), host().currentTime()), masterListGrid(t()));
    // Without an enclosing MDI subwindow there is nothing to resize. Only the width changes, so a
    // height set by the user is kept.
    if (auto* sub = subWindow()) {
        sub->resize(twips(kMasterListWidth), sub->height());
    }
}

void PlayerListWindow::showByName() {
    showGrid(byNameCaption(host().currentTime()), byNameGrid(t()));
    if (auto* sub = subWindow()) {
        sub->resize(twips(kByNameWidth), sub->height());
    }
}

void addPlayerListCommands(MainWindow& main) {
    // The commands below capture this helper by value, because the local variable is gone by the
    // time a menu entry is used.
    const auto open = [&main] {
        return main.showOrReveal<PlayerListWindow>([&main] { return new PlayerListWindow(main); });
    };
    main.setCommand(QStringLiteral("viewMasterList"), [&main, open] {
        if (openPlayerList(main.tournament(), main.host())) {
            open()->showMasterList();
        }
    });
    main.setCommand(QStringLiteral("viewPlayersByName"), [&main, open] {
        if (openPlayerList(main.tournament(), main.host())) {
            open()->showByName();
        }
    });
    main.setCommand(QStringLiteral("printMasterList"),
                    [&main] { printMasterList(main.tournament(), main.host()); });
    main.setCommand(QStringLiteral("printPlayersByName"),
                    [&main] { printPlayersByName(main.tournament(), main.host()); });
}

}  // namespace swissdraw::ui

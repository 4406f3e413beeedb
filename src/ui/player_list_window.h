#pragma once
// vis_sp: the master list or the list of players by name in a grid.

#include "ui/grid_window.h"

namespace swissdraw::ui {

class PlayerListWindow : public GridWindow {
    Q_OBJECT
  public:
    explicit PlayerListWindow(MainWindow& main);

    // View > "Player &Master List": every player in number order.
    void showMasterList();
    // View > "Players by &Name": the players not deleted, by name.
    void showByName();
};

}  // namespace swissdraw::ui

#pragma once
// Help: the manual in one list, scrolled to the chapter chosen in the ReadMe menu.

#include "ui/form_window.h"

class QListWidget;

namespace swissdraw::ui {

class ReadMeWindow : public FormWindow {
    Q_OBJECT
  public:
    explicit ReadMeWindow(MainWindow& main);

    // ShowReadMe for menu entry `menuIndex`: the list filled once, the chapter's heading made its
    // top line and selected.
    void showEntry(int menuIndex);

  private:
    QListWidget* list_;
};

}  // namespace swissdraw::ui

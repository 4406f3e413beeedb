#pragma once
// The tournament's history: "Tournament &History" lists the journal newest first with the size
// the history takes, and restores the state before any entry; "&Undo" goes back one step; the
// change log of the changes made by hand as a grid.

#include <vector>

#include "model/history_store.h"
#include "ui/grid_window.h"

class QLabel;
class QListWidget;
class QPushButton;

namespace swissdraw::ui {

class HistoryWindow : public FormWindow {
    Q_OBJECT
  public:
    explicit HistoryWindow(MainWindow& main);
    void fillList();

  protected:
    void activated() override;

  private:
    void restore();

    QListWidget* list_;
    QLabel* size_;
    QPushButton* restoreButton_;
    QPushButton* exitButton_;
    std::vector<JournalEntry> entries_;
};

class ChangeLogWindow : public GridWindow {
    Q_OBJECT
  public:
    explicit ChangeLogWindow(MainWindow& main);
    void showLog();
};

}  // namespace swissdraw::ui

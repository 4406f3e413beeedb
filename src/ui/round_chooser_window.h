#pragma once
// wr: the round chooser of the four match program commands.

#include "ui/form_window.h"

class QListWidget;
class QPushButton;

namespace swissdraw::ui {

// What "&OK" runs for the chosen round, as the menu command set it.
enum class ProgramViewMode {
    ViewByTable = 1,
    ViewByPlayer = 2,
    PrintByTable = 11,
    PrintByPlayer = 21
};

class RoundChooserWindow : public FormWindow {
    Q_OBJECT
  public:
    explicit RoundChooserWindow(MainWindow& main);

    // The rounds from CurrentRound down to 1, the first selected.
    void offerRounds(ProgramViewMode mode);

  private:
    void choose();

    QListWidget* list_;
    QPushButton* okButton_;
    QPushButton* cancelButton_;
    ProgramViewMode mode_ = ProgramViewMode::ViewByTable;
};

}  // namespace swissdraw::ui

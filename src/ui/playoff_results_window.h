#pragma once
// playoff2: results of the playoff matches by match number, the playoff list beneath.

#include "playoff/playoff_results.h"
#include "ui/form_window.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace swissdraw::ui {

class PlayoffResultsWindow : public FormWindow {
    Q_OBJECT
  public:
    explicit PlayoffResultsWindow(MainWindow& main);

    void activated() override;

  private:
    void enter();
    void showList();

    PlayoffResultsSession session_;
    QLabel* matchLabel_;
    QLabel* resultLabel_;
    QLabel* heading_;
    QLabel* instructions_;
    QLineEdit* matchBox_;
    QLineEdit* upperBox_;
    QLineEdit* lowerBox_;
    QListWidget* list_;
    QPushButton* enterButton_;
    QPushButton* exitButton_;
};

// Opens the results window (or shows it again); it reads elim.dat as it becomes active.
void openPlayoffResultsWindow(MainWindow& main);

}  // namespace swissdraw::ui

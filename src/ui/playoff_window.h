#pragma once
// frmPlayoff: the playoff pairing of the top 4, 8 or 16, "&Print" for the bracket and "Enter
// &Results" for the results window.

#include "ui/form_window.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace swissdraw::ui {

class PlayoffWindow : public FormWindow {
    Q_OBJECT
  public:
    explicit PlayoffWindow(MainWindow& main);

    void activated() override;

  private:
    void showPairing();
    void printPairing();
    void enterResults();
    void focusSize();

    QLabel* title_;
    QLabel* sizeCaption_;
    QLineEdit* sizeBox_;
    QListWidget* list_;
    QPushButton* showButton_;
    QPushButton* printButton_;
    QPushButton* exitButton_;
    QPushButton* resultsButton_;
};

// Opens the seeding window (or shows it again), without the menu's checks.
void openPlayoffWindow(MainWindow& main);

}  // namespace swissdraw::ui

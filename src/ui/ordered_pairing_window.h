#pragma once
// freepair: player A of the bottom half made to play player B, their opponents each other.

#include "pairing/ordered_pairing.h"
#include "ui/form_window.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace swissdraw::ui {

class OrderedPairingWindow : public FormWindow {
    Q_OBJECT
  public:
    explicit OrderedPairingWindow(MainWindow& main);

  private:
    void fillLists(const PairingLists& lists, int selectFirst, int selectSecond);
    // A list entry selected, by a click or by the window: its player goes into the box below.
    void pick(bool firstList, int row);
    void showCurrentOpponent();
    void pair();

    PairingLists lists_;
    QLabel* label_;
    QListWidget* firstList_;
    QListWidget* secondList_;
    QLabel* firstHeading_;
    QLabel* secondHeading_;
    QLineEdit* firstBox_;
    QLineEdit* secondBox_;
    QLabel* firstPoints_;
    QLabel* secondPoints_;
    QPushButton* opponentButton_;
    QPushButton* pairButton_;
    QPushButton* exitButton_;
};

}  // namespace swissdraw::ui

#pragma once
// tie: for one player of a point conversion tournament, his figures, his opponents' figures and
// how they add up to the three tiebreakers.

#include "ui/form_window.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace swissdraw::ui {

class TiebreakerWindow : public FormWindow {
    Q_OBJECT
  public:
    explicit TiebreakerWindow(MainWindow& main);

    void activated() override;

  private:
    void showName();
    void explain();

    QLabel* explanation_;
    QTableWidget* grid_;
    QLineEdit* playerBox_;
    QLabel* name_;
    QPushButton* enterButton_;
    QPushButton* exitButton_;
};

}  // namespace swissdraw::ui

#pragma once
// hovedmenu: the list of the tournaments in the data directory; a click starts one.

#include "ui/form_window.h"

class QGroupBox;
class QLineEdit;
class QListWidget;
class QListWidgetItem;

namespace swissdraw::ui {

class SelectionWindow : public FormWindow {
    Q_OBJECT
  public:
    explicit SelectionWindow(MainWindow& main);

    void activated() override;
    // ListTournaments into the list and the hint line below it.
    void refill();

  private:
    void entryClicked(QListWidgetItem* item);

    QGroupBox* frame_;
    QListWidget* list_;
    QLineEdit* hint_;
};

}  // namespace swissdraw::ui

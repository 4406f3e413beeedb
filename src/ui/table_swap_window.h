/*
 * Declares the form for swapping two tables. Its handlers share both text boxes and the list with
 * the strings behind it.
 */
#pragma once
// switch: two tables of the current round exchange their pairs.

#include <string>
#include <vector>

#include "ui/form_window.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace swissdraw::ui {

class TableSwapWindow : public FormWindow {
    Q_OBJECT
  public:
    explicit TableSwapWindow(MainWindow& main);

    void activated() override;

  private:
    void fillList();
    void pick(int index);
    void swap();

    // One string for each list row, in row order; after a swap the rows are rewritten from it.
    std::vector<std::string> entries_;
    QLabel* label_;
    QListWidget* list_;
    QLabel* swapLabel_;
    QLineEdit* first_;
    QLineEdit* second_;
    QPushButton* swapButton_;
    QPushButton* exitButton_;
};

}  // namespace swissdraw::ui

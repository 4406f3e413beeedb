#pragma once
// Status: the panel that sums up where the loaded tournament stands.

#include <string>
#include <vector>

#include "ui/form_window.h"

class QLabel;

namespace swissdraw::ui {

class StatusWindow : public FormWindow {
    Q_OBJECT
  public:
    explicit StatusWindow(MainWindow& main);

    void activated() override;
    void showLines(const std::vector<std::string>& lines);

  private:
    QLabel* picture_;
};

}  // namespace swissdraw::ui

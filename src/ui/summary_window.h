#pragma once
// tsummary: the tournament summary in a list of fixed-pitch lines.

#include <string>
#include <vector>

#include "ui/form_window.h"

class QListWidget;

namespace swissdraw::ui {

class SummaryWindow : public FormWindow {
    Q_OBJECT
  public:
    explicit SummaryWindow(MainWindow& main);
    // Empties the list, fills it with the summary's lines and selects the second one.
    void fill(const std::vector<std::string>& lines);

  protected:
    void resizeEvent(QResizeEvent* event) override;

  private:
    QListWidget* list_;
};

}  // namespace swissdraw::ui

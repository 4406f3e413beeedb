#pragma once
// frmDCFile: what the two files for the sanctioning office are, and the button that writes them to
// the diskette.

#include "ui/form_window.h"

class QLabel;
class QPushButton;

namespace swissdraw::ui {

class SanctionedFilesWindow : public FormWindow {
    Q_OBJECT
  public:
    explicit SanctionedFilesWindow(MainWindow& main);

  private:
    QLabel* notice_;
    QPushButton* makeButton_;
    QPushButton* exitButton_;
};

}  // namespace swissdraw::ui

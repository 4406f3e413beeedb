/*
 * Declares the import form, which keeps plain pointers to its widgets: the layout makes them
 * children of the form, and Qt deletes them with it.
 */
#pragma once
// frmSpildisk: pre-registrations read from the diskette file.

#include "ui/form_window.h"

class QLabel;
class QPushButton;
class QRadioButton;

namespace swissdraw::ui {

class PlayerImportWindow : public FormWindow {
    Q_OBJECT
  public:
    explicit PlayerImportWindow(MainWindow& main);

    void activated() override;

  private:
    void layoutChosen();
    void readDiskette();

    QLabel* explanation_;
    QRadioButton* justName_;
    QRadioButton* nameAndNumber_;
    QLabel* warning_;
    QPushButton* readButton_;
    QPushButton* exitButton_;
};

}  // namespace swissdraw::ui

#pragma once
// frmCreate: the options of a new tournament, the summary, and Accept or Cancel.

#include "core/creation.h"
#include "ui/form_window.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;

namespace swissdraw::ui {

class CreationWindow : public FormWindow {
    Q_OBJECT
  public:
    CreationWindow(MainWindow& main, Creation creation);

  private:
    void confirmOptions();
    void accept();
    void cancel();
    // Back to the selection window, which lists what is there now.
    void finish();

    Creation creation_;
    QGroupBox* frame_;
    QCheckBox* sanctioned_;
    QCheckBox* ratingAdjusting_;
    QCheckBox* doubleTournament_;
    QCheckBox* pointConversion_;
    QCheckBox* ukScoring_;
    QPushButton* okButton_;
    QPushButton* cancelButton_;
    QLabel* summary_;
    QPushButton* acceptButton_;
    QPushButton* cancelSummaryButton_;
};

}  // namespace swissdraw::ui

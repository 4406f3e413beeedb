#pragma once
// frmM1: the match program of a round by table, with a "Why?" side panel that says why the
// selected table (or the bye) was paired as it was.

#include "ui/grid_window.h"

class QLabel;
class QPushButton;
class QTextEdit;

namespace swissdraw::ui {

class ProgramByTableWindow : public GridWindow {
    Q_OBJECT
  public:
    explicit ProgramByTableWindow(MainWindow& main);

    // ShowProgramByTable: the bye first, then every table in use with its result.
    void showProgram(int round);

  protected:
    void resizeEvent(QResizeEvent* event) override;

  private:
    // The panel's reasons for the grid's selected row.
    void explainSelection();
    // The whole round's reasons through the print job.
    void printRound();

    int round_ = 0;
    QLabel* whyTitle_;
    QTextEdit* whyPanel_;
    QPushButton* printWhy_;
};

}  // namespace swissdraw::ui

#pragma once
// frmRunde: the draw options and the "&Draw" button of Perform > "&Swiss-Draw".

#include "pairing/draw_session.h"
#include "ui/form_window.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;

namespace swissdraw::ui {

class DrawWindow : public FormWindow, private DrawView {
    Q_OBJECT
  public:
    explicit DrawWindow(MainWindow& main);

    // Shown for a draw: the round caption, the opening lines, the options offered.
    void prepare(const DrawWindowState& state);

  private:
    void runDraw();
    // The options as their boxes stand; a hidden box counts as cleared.
    DrawChoices ticked() const;
    void greenLight(bool on) override;
    void showStatus(const std::vector<std::string>& lines) override;
    void clearStatus() override;

    QCheckBox* matchWin_;
    QCheckBox* randomTables_;
    QCheckBox* forcedRandom_;
    QGroupBox* frame_;
    QLabel* statusArea_;
    QLabel* light_;
    QPushButton* drawButton_;
    QPushButton* exitButton_;
};

}  // namespace swissdraw::ui

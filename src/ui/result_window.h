#pragma once
// frmResult: the match results of a round typed table by table, with the round's grid.

#include "results/result_entry.h"
#include "ui/form_window.h"

class QCheckBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace swissdraw::ui {

class ResultWindow : public FormWindow {
    Q_OBJECT
  public:
    ResultWindow(MainWindow& main, ResultEntrySession session);

    void activated() override;
    // The scoring system was changed from the setup (round-1 results deleted): grid and draws box.
    void scoringChanged() override;

  protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    // Shows the session in the controls and carries out the reply.
    void apply(const EntryReply& reply);
    void showSession();
    void showScoring();
    void moveFocus(EntryFocus focus);
    // Tab out of the table box and characters a box or the Enter button has no room for; true
    // when the key is taken.
    bool keyPressed(QObject* watched, QKeyEvent* key);
    void saveAndExit();

    ResultEntrySession session_;
    QLabel* info_;
    QCheckBox* autoSave_;
    QCheckBox* outstanding_;
    QRadioButton* previousRound_;
    QLineEdit* roundBox_;
    QRadioButton* currentRound_;
    QLabel* roundDisplay_;
    QLabel* tableCaption_;
    QLineEdit* tableBox_;
    QLabel* resultCaption_;
    QLineEdit* firstBox_;
    QLineEdit* secondBox_;
    QLabel* drawsLabel_;
    QLineEdit* drawsBox_;
    QLabel* nameOne_;
    QLabel* nameTwo_;
    QLabel* valueOne_;
    QLabel* valueTwo_;
    QLabel* warning_;
    QLabel* gridHeading_;
    QListWidget* grid_;
    QPushButton* enterButton_;
    QPushButton* exitButton_;
    bool showing_ = false;
};

}  // namespace swissdraw::ui

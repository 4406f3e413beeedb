/*
 * Declares the window that keeps one current query and shows its answer, with the input controls
 * enabled only for the query that needs a player number.
 */
#pragma once
// frmInq: the four desk queries, each answered as lines in one fixed-pitch list.

#include "reports/desk_queries.h"
#include "ui/form_window.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace swissdraw::ui {

class QueriesWindow : public FormWindow {
    Q_OBJECT
  public:
    explicit QueriesWindow(MainWindow& main);

    void activated() override;

  private:
    void choose(Query query);
    void prepareWhoMetWho();
    void showAnswer();
    void showLines(const std::vector<std::string>& lines);
    QRadioButton* option(Query query) const;

    QListWidget* list_;
    QRadioButton* whoMetWho_;
    QRadioButton* byes_;
    QRadioButton* dropOuts_;
    QRadioButton* reliableRounds_;
    QLabel* prompt_;
    QLineEdit* playerBox_;
    QLabel* note_;
    QPushButton* showButton_;
    QPushButton* exitButton_;
    // The last query that was accepted, not merely clicked: choose() returns the mark to it after
    // a refusal, and showAnswer() reads it.
    Query chosen_ = Query::WhoMetWho;
};

}  // namespace swissdraw::ui

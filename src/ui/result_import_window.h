#pragma once
// frmResDisk: the current round's results read from the diskette file, with the refused records.

#include <QStringList>

#include "ui/form_window.h"

class QCheckBox;
class QLabel;
class QListWidget;
class QPushButton;

namespace swissdraw::ui {

class ResultImportWindow : public FormWindow {
    Q_OBJECT
  public:
    explicit ResultImportWindow(MainWindow& main);

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    void readDiskette();
    void saveAndExit();

    QStringList explanation_;
    QLabel* label_;
    QListWidget* errors_;
    QCheckBox* pointConversion_;
    QPushButton* readButton_;
    QPushButton* exitButton_;
    bool closed_ = false;
};

}  // namespace swissdraw::ui

#pragma once
// frmSetup: the TournamentSetup of the loaded tournament, one field a row, with its switches and
// the save.

#include <array>

#include "core/setup.h"
#include "ui/form_window.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace swissdraw::ui {

class SetupWindow : public FormWindow {
    Q_OBJECT
  public:
    explicit SetupWindow(MainWindow& main);

  private:
    QLineEdit* field(SetupField f) const { return fields_[static_cast<int>(f)]; }
    // The fields, their visibility, the label column and the hint line from the form.
    void refresh();
    void typed(SetupField f, const QString& text);
    void clicked(SetupField f);
    void save();
    void focusField(SetupField f);

    SetupForm form_;
    QWidget* labelColumn_;
    std::array<QLabel*, kSetupFieldCount> labels_{};
    std::array<QLineEdit*, kSetupFieldCount> fields_{};
    QLabel* hint_;
    QPushButton* saveButton_;
    QPushButton* exitButton_;
};

}  // namespace swissdraw::ui

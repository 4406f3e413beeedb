/*
 * Declares a form that keeps its registration state in one RegisterSession and holds plain
 * pointers to the controls that display it. Data goes from the boxes to the session through
 * readBoxes and back through showSession, so a new handler should read, act on the session and
 * then redraw.
 */
#pragma once
// frmSpillere: the registration desk: pre-registrations, the player list, the five modes and the
// counters.

#include "registration/register_session.h"
#include "ui/form_window.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace swissdraw::ui {

class RegisterWindow : public FormWindow {
    Q_OBJECT
  public:
    explicit RegisterWindow(MainWindow& main);

    void activated() override;

  protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    // Shows the session in the controls, with the focus where it says.
    void showSession();
    void focusBox(RegisterBox box);
    // selectedLine counts from 1; a value outside the list clears the selection.
    void showList(QListWidget* list, const std::vector<std::string>& lines, int selectedLine);
    void readBoxes();
    void after(const RegisterResult& result);
    void choose(RegisterMode mode);
    void saveAndExit();
    QRadioButton* modeButton(RegisterMode mode) const;

    RegisterSession session_;
    // The controls are owned by the form as their Qt parent once they are in its layout, so there
    // is no delete for them.
    QLabel* numberCaption_;
    QLabel* nameCaption_;
    QLabel* sanctionCaption_;
    QLabel* ratingCaption_;
    QLineEdit* numberBox_;
    QLineEdit* nameBox_;
    QLineEdit* sanctionBox_;
    QLineEdit* ratingBox_;
    QLabel* numberHint_;
    QRadioButton* preRegister_;
    QRadioButton* enrol_;
    QRadioButton* change_;
    QRadioButton* remove_;
    QRadioButton* reEntry_;
    QCheckBox* autoSave_;
    QPushButton* enterButton_;
    QPushButton* exitButton_;
    QLabel* preRegHeading_;
    QListWidget* preRegList_;
    QLabel* playerHeading_;
    QListWidget* playerList_;
    QLabel* selectHint_;
    QLabel* instruction_;
    QLabel* preRegLabel_;
    QLineEdit* preRegCount_;
    QLabel* enrolledLabel_;
    QLineEdit* enrolledCount_;
    QLabel* maxLabel_;
    QLineEdit* maxCount_;
    QLabel* leftLabel_;
    QLineEdit* leftCount_;
    QLabel* warning_;
    // True once the register has been saved or its opening was refused; closeEvent then neither
    // saves nor calls formLeft.
    bool closing_ = false;
};

}  // namespace swissdraw::ui

/*
 * Runs the registration desk form as a view over one RegisterSession. Handlers copy the edit boxes
 * into the session with readBoxes and pass it to a registration function; showSession then writes
 * the outcome back into the controls and places the focus. Clicks that merely move the focus skip
 * the redraw. Activation opens the register, and leaving saves it through closeRegister, with
 * closing_ keeping one exit from saving twice.
 */
#include "ui/register_window.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStringList>
#include <QStyle>
#include <QVBoxLayout>

#include "registration/register_guard.h"
#include "ui/form_style.h"
#include "ui/main_window.h"
#include "ui/mouse_hooks.h"
#include "ui/qt_text.h"
#include "ui/window_commands.h"

namespace swissdraw::ui {
namespace {

// QLineEdit::setText moves the cursor to the end, so an unchanged text is left alone. Typing 3 in
// the middle of "12" gives "132" with the cursor after the 3; if the session also holds "132", the
// cursor stays there.
void setBoxText(QLineEdit* box, const std::string& ansi) {
    const QString text = fromAnsi(ansi);
    if (box->text() != text) {
        box->setText(text);
    }
}

QLineEdit* counterBox(QLineEdit* box) {
    box->setReadOnly(true);
    box->setFixedWidth(44);
    box->setAlignment(Qt::AlignRight);
    return box;
}

}  // namespace

RegisterWindow::RegisterWindow(MainWindow& main)
    : FormWindow(main, "frmSpillere", QStringLiteral("Tournament Entry of Players")),
      numberCaption_(named(new QLabel(QStringLiteral(" Player number")), "Pic2")),
      nameCaption_(named(new QLabel(QStringLiteral(" Name")), "Pic3")),
      sanctionCaption_(named(new QLabel, "Pic4")),
      ratingCaption_(named(new QLabel(QStringLiteral(" Rating")), "Pic5")),
      numberBox_(named(new QLineEdit, "Text1")),
      nameBox_(named(new QLineEdit, "Text2")),
      sanctionBox_(named(new QLineEdit, "Text3")),
      ratingBox_(named(new QLineEdit, "Text4")),
      numberHint_(
          named(new QLabel(QStringLiteral("1 = Number forgotten\n2 = No number yet")), "Pic7")),
      preRegister_(named(new QRadioButton(QStringLiteral("&Pre- Register")), "Option5")),
      enrol_(named(new QRadioButton(QStringLiteral("En&rol")), "Option4")),
      change_(named(new QRadioButton(QStringLiteral("&Change")), "Option1")),
      remove_(named(new QRadioButton(QStringLiteral("&Delete")), "Option2")),
      reEntry_(named(new QRadioButton(QStringLiteral("Re-en&try")), "Option3")),
      autoSave_(named(new QCheckBox(QStringLiteral("&Auto Save")), "Check1")),
      enterButton_(named(new QPushButton(QStringLiteral("&Enter")), "Command1")),
      exitButton_(named(new QPushButton(QStringLiteral("Save and         E&xit")), "Command2")),
      preRegHeading_(named(new QLabel(QString::fromLatin1(kPreRegListHeading)), "Label3")),
      preRegList_(named(new QListWidget, "List2")),
      playerHeading_(named(new QLabel(QString::fromLatin1(kPlayerListHeading)), "Label2")),
      playerList_(named(new QListWidget, "List1")),
      selectHint_(named(new QLabel(QString::fromLatin1(kSelectHint)), "Label1")),
      instruction_(named(new QLabel, "Label4")),
      preRegLabel_(
          named(new QLabel(QStringLiteral("Pre-registered players not yet enrolled")), "Label5")),
      preRegCount_(counterBox(named(new QLineEdit, "Text5"))),
      enrolledLabel_(named(new QLabel(QStringLiteral("Enrolled players")), "Label6")),
      enrolledCount_(counterBox(named(new QLineEdit, "Text6"))),
      maxLabel_(named(new QLabel(QStringLiteral("Max")), "Label7")),
      maxCount_(counterBox(named(new QLineEdit, "Text7"))),
      leftLabel_(named(new QLabel(QStringLiteral("Left")), "Label8")),
      leftCount_(counterBox(named(new QLineEdit, "Text8"))),
      warning_(named(new QLabel, "Picture1")) {
    setFormSize(9465, 5520);
    setBorder(Border::SizableNoMaximise);
    const TournamentSetup& setup = t().setup;
    // Both flags are read once, here, and showSession does not touch the widgets they control, so
    // the sanction and rating columns stay as set for the life of the window.
    const bool sanctioned = setup.sanctioned;
    const bool rated = setup.ratingAdjusting;
    sanctionCaption_->setText(" " + fromAnsi(setup.numberSystemName));
    numberBox_->setMaxLength(3);
    nameBox_->setMaxLength(kMaxNameBox);
    sanctionBox_->setMaxLength(kMaxNumberBox);
    ratingBox_->setMaxLength(kMaxRatingBox);
    ratingBox_->setReadOnly(true);
    numberBox_->setFixedWidth(44);
    nameBox_->setMinimumWidth(190);
    sanctionBox_->setFixedWidth(80);
    ratingBox_->setFixedWidth(50);
    for (QWidget* w : {static_cast<QWidget*>(sanctionCaption_), static_cast<QWidget*>(sanctionBox_),
                       static_cast<QWidget*>(numberHint_)}) {
        w->setVisible(sanctioned);
    }
    ratingCaption_->setVisible(rated);
    ratingBox_->setVisible(rated);
    numberHint_->setFont(formFont(7));
    for (QListWidget* list : {preRegList_, playerList_}) {
        // The font has to be set before the width is measured, because the metrics below come from
        // list->font(). The scroll bar's width is added so that it does not cover the end of a
        // 41-character line.
        list->setFont(fixedFont(9.75));
        // Room for a whole player line: number, name, sanction number and rating.
        list->setMinimumWidth(QFontMetrics(list->font()).horizontalAdvance(QString(41, '0')) +
                              list->verticalScrollBar()->sizeHint().width() + 8);
    }
    preRegHeading_->setFont(formFont(8, true));
    playerHeading_->setFont(fixedFont(9.75));
    instruction_->setWordWrap(true);
    instruction_->setFont(formFont(8));
    setForeground(selectHint_, Qt::blue);
    warning_->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(28, 28));
    warning_->hide();

    auto* modes = new QButtonGroup(this);
    for (QRadioButton* b : {preRegister_, enrol_, change_, remove_, reEntry_}) {
        modes->addButton(b);
    }

    auto* entry = new QGridLayout;
    entry->addWidget(numberCaption_, 0, 0);
    entry->addWidget(numberBox_, 1, 0);
    entry->addWidget(nameCaption_, 0, 1);
    entry->addWidget(nameBox_, 1, 1);
    entry->addWidget(sanctionCaption_, 0, 2);
    entry->addWidget(sanctionBox_, 1, 2);
    entry->addWidget(ratingCaption_, 0, 3);
    entry->addWidget(ratingBox_, 1, 3);
    entry->addWidget(numberHint_, 2, 2, 1, 2);
    auto* modeBox = new QVBoxLayout;
    for (QWidget* w : {static_cast<QWidget*>(preRegister_), static_cast<QWidget*>(enrol_),
                       static_cast<QWidget*>(change_), static_cast<QWidget*>(remove_),
                       static_cast<QWidget*>(reEntry_)}) {
        modeBox->addWidget(w);
    }
    auto* actions = new QVBoxLayout;
    actions->addWidget(autoSave_);
    actions->addWidget(enterButton_);
    actions->addWidget(exitButton_);
    actions->addStretch();
    auto* counters = new QGridLayout;
    counters->addWidget(preRegLabel_, 0, 0);
    counters->addWidget(preRegCount_, 0, 1);
    counters->addWidget(enrolledLabel_, 1, 0);
    counters->addWidget(enrolledCount_, 1, 1);
    counters->addWidget(maxLabel_, 2, 0);
    counters->addWidget(maxCount_, 2, 1);
    counters->addWidget(leftLabel_, 3, 0);
    counters->addWidget(leftCount_, 3, 1);
    counters->addWidget(warning_, 2, 2, 2, 1);
    auto* controls = new QHBoxLayout;
    controls->addLayout(modeBox);
    controls->addLayout(actions);

    auto* right = new QVBoxLayout;
    right->addLayout(entry);
    right->addLayout(controls);
    right->addWidget(selectHint_);
    right->addLayout(counters);
    right->addWidget(instruction_);
    right->addStretch();
    auto* left = new QVBoxLayout;
    left->setSpacing(2);
    left->addWidget(playerHeading_);
    // Spare height is shared 3 to 2: of 100 extra pixels about 60 go here and 40 to the
    // pre-registrations. When showSession hides the lower list, this one takes its room.
    left->addWidget(playerList_, 3);
    left->addWidget(preRegHeading_);
    left->addWidget(preRegList_, 2);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left, 1);
    layout->addLayout(right);

    setDefaultButton(enterButton_);
    connect(enterButton_, &QPushButton::clicked, this, [this] {
        // The registration functions work on the session, not the widgets. Without this read the
        // latest typing would be missing there and then be overwritten by the redraw.
        readBoxes();
        after(pressEnter(session_, t(), host()));
    });
    connect(exitButton_, &QPushButton::clicked, this, &RegisterWindow::saveAndExit);
    const std::pair<QRadioButton*, RegisterMode> modeButtons[] = {
        {preRegister_, RegisterMode::PreRegister},
        {enrol_, RegisterMode::Enrol},
        {change_, RegisterMode::Change},
        {remove_, RegisterMode::Delete},
        {reEntry_, RegisterMode::ReEntry}};
    for (const auto& [button, mode] : modeButtons) {
        // clicked is not sent for setChecked, so the redraw cannot start a mode change. The mode
        // is copied into m because the handler outlives the loop variable.
        connect(button, &QRadioButton::clicked, this, [this, m = mode] { choose(m); });
    }
    connect(autoSave_, &QCheckBox::clicked, this, [this](bool on) {
        session_.autoSave = on;
        focusBox(clickedFocus(session_, t(), RegisterBox::None));
    });
    // textEdited reports typing and not setText, so showSession can fill the box without coming
    // back here. In Enrol mode the number is just stored in the session; in the other modes
    // typePlayerNumber acts on it at once and the form is redrawn.
    connect(numberBox_, &QLineEdit::textEdited, this, [this](const QString& text) {
        readBoxes();
        if (session_.mode != RegisterMode::Enrol) {
            typePlayerNumber(session_, t(), toTyped(text));
            showSession();
        }
    });
    // A list widget gets its mouse events through its viewport, so the hook goes there. Qt counts
    // rows from 0 and the session counts entries from 1, so the first row is passed as 1. With no
    // current row, currentRow() is -1 and the double click is ignored.
    onDoubleClick(preRegList_->viewport(), [this] {
        if (preRegList_->currentRow() >= 0) {
            readBoxes();
            after(doubleClickPreRegistration(session_, t(), host(), preRegList_->currentRow() + 1));
        }
    });
    // Click left to select, then right to delete: the entry is the one selected before.
    onRightPress(preRegList_->viewport(), [this] {
        if (preRegList_->currentRow() >= 0 && !preRegList_->selectedItems().isEmpty()) {
            const int index = preRegList_->currentRow() + 1;
            // The index is captured at the press, so whatever the press itself selects does not
            // change it. The work is queued to let the list finish with the press before a redraw
            // may rebuild it. With the form as context, the call is dropped if the form is
            // destroyed first.
            QMetaObject::invokeMethod(
                this,
                [this, index] {
                    readBoxes();
                    after(rightClickPreRegistration(session_, t(), host(), index));
                },
                Qt::QueuedConnection);
        }
    });
    onDoubleClick(playerList_->viewport(), [this] {
        if (playerList_->currentRow() >= 0) {
            readBoxes();
            after(doubleClickPlayer(session_, t(), host(), playerList_->currentRow() + 1));
        }
    });
    // Clicks on boxes the mode does not use send the focus to the name box.
    const std::pair<QWidget*, RegisterBox> clickable[] = {
        {numberBox_, RegisterBox::PlayerNumber},
        {ratingBox_, RegisterBox::Rating},
        {sanctionBox_, RegisterBox::SanctionNumber},
        {leftCount_, RegisterBox::None}};
    for (const auto& [widget, box] : clickable) {
        onClick(widget, [this, clicked = box] {
            readBoxes();
            focusBox(clickedFocus(session_, t(), clicked));
        });
    }
}

// When openRegister refuses, closing_ must be set before closeForm, or closeEvent would try to
// save a register that was not opened. With closing_ set, closeEvent also skips formLeft, which is
// why it is called by hand here.
void RegisterWindow::activated() {
    main().hideStatus();
    if (!openRegister(session_, t(), host())) {
        closing_ = true;  // refused before anything was opened: nothing to save
        closeForm();
        main().formLeft();
        return;
    }
    showSession();
}

// Counterpart of the modeButtons table in the constructor: a new RegisterMode needs an entry in
// both. A value outside the five cases falls back to the Enrol button, so showSession gets a
// usable pointer.
QRadioButton* RegisterWindow::modeButton(RegisterMode mode) const {
    switch (mode) {
        case RegisterMode::PreRegister:
            return preRegister_;
        case RegisterMode::Enrol:
            return enrol_;
        case RegisterMode::Change:
            return change_;
        case RegisterMode::Delete:
            return remove_;
        case RegisterMode::ReEntry:
            return reEntry_;
    }
    return enrol_;
}

// Takes over the four boxes together, the read-only rating included, so that the session matches
// the screen before it is worked on. It has to run before showSession, which writes the session
// back over the boxes.
void RegisterWindow::readBoxes() {
    session_.boxes.playerNumber = toTyped(numberBox_->text());
    session_.boxes.name = toTyped(nameBox_->text());
    session_.boxes.sanctionNumber = toTyped(sanctionBox_->text());
    session_.boxes.rating = toTyped(ratingBox_->text());
}

// The redraw also settles the radio buttons: if chooseMode leaves the session in its old mode,
// that mode's button is checked again in place of the one clicked.
void RegisterWindow::choose(RegisterMode mode) {
    readBoxes();
    chooseMode(session_, t(), host(), mode);
    showSession();
}

// The result is not looked at, because what the screen needs, the focus included, is taken from
// session_.
void RegisterWindow::after(const RegisterResult&) {
    showSession();
}

// A list with the same lines is not rebuilt, which keeps its scroll position. The counts are
// compared first so that lines[i] stays in range. selectedLine counts from 1: with 3 lines, 3
// selects row 2, while 0 or 4 selects nothing.
void RegisterWindow::showList(QListWidget* list, const std::vector<std::string>& lines,
                              int selectedLine) {
    bool same = list->count() == static_cast<int>(lines.size());
    for (int i = 0; same && i < list->count(); ++i) {
        same = list->item(i)->text() == fromAnsi(lines[i]);
    }
    if (!same) {
        list->clear();
        for (const auto& line : lines) {
            list->addItem(fromAnsi(line));
        }
    }
    if (selectedLine >= 1 && selectedLine <= list->count()) {
        list->setCurrentRow(selectedLine - 1);
        list->scrollToItem(list->currentItem());
    } else {
        list->setCurrentRow(-1);
    }
}

// The setters used here do not send clicked or textEdited, the signals the handlers are connected
// to, so a redraw does not set off another action.
void RegisterWindow::showSession() {
    const RegisterSession& s = session_;
    modeButton(s.mode)->setChecked(true);
    autoSave_->setChecked(s.autoSave);
    setBoxText(numberBox_, s.boxes.playerNumber);
    setBoxText(nameBox_, s.boxes.name);
    setBoxText(sanctionBox_, s.boxes.sanctionNumber);
    setBoxText(ratingBox_, s.boxes.rating);
    selectHint_->setVisible(s.hintShown);
    showList(playerList_, s.playerLines, s.selectedPlayer);
    showList(preRegList_, s.preRegLines, s.selectedPreReg);
    for (QWidget* w : {static_cast<QWidget*>(preRegList_), static_cast<QWidget*>(preRegHeading_),
                       static_cast<QWidget*>(instruction_), static_cast<QWidget*>(preRegLabel_),
                       static_cast<QWidget*>(preRegCount_)}) {
        w->setVisible(s.preRegListShown);
    }
    QStringList instruction;
    for (const auto& line : s.instruction) {
        instruction << fromAnsi(line);
    }
    instruction_->setText(instruction.join('\n'));
    preRegCount_->setText(QString::number(s.counters.preRegistered));
    enrolledCount_->setText(QString::number(s.counters.enrolled));
    maxCount_->setText(QString::number(s.counters.max));
    leftCount_->setText(QString::number(s.counters.left));
    warning_->setVisible(s.counters.overbooked);
    focusBox(s.focus);
}

void RegisterWindow::focusBox(RegisterBox box) {
    switch (box) {
        case RegisterBox::PlayerNumber:
            numberBox_->setFocus();
            break;
        case RegisterBox::Name:
            nameBox_->setFocus();
            break;
        case RegisterBox::SanctionNumber:
            sanctionBox_->setFocus();
            break;
        case RegisterBox::Rating:
            ratingBox_->setFocus();
            break;
        case RegisterBox::None:
            break;
    }
}

// A failed save returns before anything is hidden, so the user can try again. After a good one
// closing_ is set before closeForm, so that closeEvent accepts without saving a second time. That
// closeEvent skips formLeft, and showStatus is called here instead.
void RegisterWindow::saveAndExit() {
    if (!closing_) {
        if (!closeRegister(session_, t(), host())) {
            return;  // the message has been shown; the register stays open as it is
        }
        closing_ = true;
    }
    hideForm();
    main().showStatus();
    closeForm();
}

// Once saveAndExit or a refused opening has set closing_, the event is simply accepted. Otherwise
// the register is saved here, and ignoring the event keeps the form open when that fails.
void RegisterWindow::closeEvent(QCloseEvent* event) {
    // Closing by any means saves the register; one that cannot be saved stays open.
    if (!closing_) {
        if (!closeRegister(session_, t(), host())) {
            event->ignore();
            return;
        }
        closing_ = true;
        main().formLeft();
    }
    event->accept();
}

// Holds the subwindow at 5250 twips or more in height. The inner resize brings another
// resizeEvent, but by then the height is at the limit and the test fails, so it ends there. A
// minimised window is meant to be small and is left alone.
void RegisterWindow::resizeEvent(QResizeEvent* event) {
    if (auto* sub = subWindow(); sub && !sub->isMinimized() && sub->height() < twips(5250)) {
        sub->resize(sub->width(), twips(5250));
    }
    FormWindow::resizeEvent(event);
}

// openPlayerRegister is asked even when the form is already open, and on a refusal nothing is
// shown or revealed. showOrReveal gets a factory and not a window, so no form is built unless it
// calls for one.
void addRegisterCommands(MainWindow& main) {
    main.setCommand(QStringLiteral("editPlayersKeyboard"), [&main] {
        if (!openPlayerRegister(main.tournament(), main.host())) {
            return;
        }
        main.hideStatus();
        main.showOrReveal<RegisterWindow>([&main] { return new RegisterWindow(main); });
    });
}

}  // namespace swissdraw::ui

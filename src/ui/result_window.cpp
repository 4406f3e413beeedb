/*
 * Runs the form for typing match results as a view over a ResultEntrySession. User actions go to
 * functions that change the session and answer with an EntryReply; apply redraws the controls from
 * the session, moves the focus as the reply says, or closes the form. An event filter on the entry
 * boxes and the Enter button adds what signals cannot give: selection on entry, the Tab rule of
 * the table box and a beep for keys that are refused. session_.open tells closeEvent whether there
 * is still something to save.
 */
#include "ui/result_window.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>
#include <QStyle>
#include <QVBoxLayout>

#include "results/result_grid.h"
#include "ui/form_style.h"
#include "ui/main_window.h"
#include "ui/mouse_hooks.h"
#include "ui/qt_text.h"
#include "ui/window_commands.h"

namespace swissdraw::ui {
namespace {

// setText would send the cursor to the end and drop the selection, so a redraw leaves a box alone
// when its text already matches the session.
void setTextKeepingCursor(QLineEdit* box, const std::string& ansi) {
    const QString text = fromAnsi(ansi);
    if (box->text() != text) {
        box->setText(text);
    }
}

// A box the focus enters has its text selected, so the first keystroke replaces what it held. A
// click places the cursor after the focus has arrived: the selection is made again once it is done.
void selectOnEntry(QLineEdit* box, Qt::FocusReason reason) {
    box->selectAll();
    // The box is the context of the queued call, so the call is dropped if the box is destroyed
    // first. Entry by keyboard needs just the first selection.
    if (reason == Qt::MouseFocusReason) {
        QMetaObject::invokeMethod(
            box, [box] { box->selectAll(); }, Qt::QueuedConnection);
    }
}

QLabel* displayBox(QLabel* label) {
    label->setFrameShape(QFrame::Panel);
    label->setFrameShadow(QFrame::Sunken);
    label->setMinimumWidth(30);
    setBackground(label, Qt::white);
    return label;
}

}  // namespace

// The form takes over a session that openResultEntry has already opened. The parameter is moved
// from in the initialiser list, so the body must use session_ and not session.
ResultWindow::ResultWindow(MainWindow& main, ResultEntrySession session)
    : FormWindow(main, "frmResult", QString::fromLatin1(kResultEntryCaption)),
      session_(std::move(session)),
      info_(named(new QLabel, "Picture1")),
      autoSave_(named(new QCheckBox(QStringLiteral("&Auto Save")), "Check2")),
      outstanding_(named(new QCheckBox(QStringLiteral("&Outstanding results")), "Check1")),
      previousRound_(named(new QRadioButton(QStringLiteral("&Previous round")), "Option2")),
      roundBox_(named(new QLineEdit, "Text1")),
      currentRound_(named(new QRadioButton(QStringLiteral("&Current round")), "Option1")),
      roundDisplay_(named(new QLabel, "Pic1")),
      tableCaption_(named(new QLabel(QStringLiteral("   Table")), "Pic2")),
      tableBox_(named(new QLineEdit, "Text2")),
      resultCaption_(named(new QLabel(QStringLiteral("   Result")), "Pic3")),
      firstBox_(named(new QLineEdit, "Text3")),
      secondBox_(named(new QLineEdit, "Text4")),
      drawsLabel_(named(new QLabel(QStringLiteral("D")), "Label2")),
      drawsBox_(named(new QLineEdit, "Text5")),
      nameOne_(named(new QLabel, "Pic4")),
      nameTwo_(named(new QLabel, "Pic5")),
      valueOne_(named(new QLabel, "Pic6")),
      valueTwo_(named(new QLabel, "Pic7")),
      warning_(named(new QLabel, "Pic8")),
      gridHeading_(named(new QLabel(QString::fromLatin1(kResultGridHeading)), "Label1")),
      grid_(named(new QListWidget, "List1")),
      enterButton_(named(new QPushButton(QStringLiteral("&Enter")), "Command1")),
      exitButton_(named(new QPushButton(QStringLiteral("Save and E&xit")), "Command2")) {
    setFormSize(9735, 5505);
    setBorder(Border::SizableNoMaximise);
    info_->setFont(formFont(8));
    info_->setTextFormat(Qt::PlainText);
    info_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    info_->setFrameShape(QFrame::Panel);
    info_->setFrameShadow(QFrame::Sunken);
    setForeground(previousRound_, Qt::red);
    roundBox_->setMaxLength(kRoundBoxLength);
    tableBox_->setMaxLength(kTableBoxLength);
    drawsBox_->setMaxLength(kDrawsBoxLength);
    for (QLineEdit* box : {roundBox_, tableBox_, firstBox_, secondBox_, drawsBox_}) {
        box->setFixedWidth(36);
        // The filter covers these five boxes and the Enter button; eventFilter and keyPressed tell
        // them apart by the watched object.
        box->installEventFilter(this);
    }
    enterButton_->installEventFilter(this);
    displayBox(roundDisplay_);
    for (QLabel* name : {nameOne_, nameTwo_}) {
        displayBox(name)->setMinimumWidth(170);
    }
    displayBox(valueOne_)->setFixedWidth(36);
    displayBox(valueTwo_)->setFixedWidth(36);
    warning_->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(28, 28));
    warning_->hide();
    gridHeading_->setFont(fixedFont(9.75));
    grid_->setFont(fixedFont(9.75));

    auto* options = new QVBoxLayout;
    options->addWidget(autoSave_);
    options->addWidget(outstanding_);
    auto* rounds = new QGridLayout;
    rounds->addWidget(previousRound_, 0, 0);
    rounds->addWidget(roundBox_, 0, 1);
    rounds->addWidget(currentRound_, 1, 0);
    rounds->addWidget(roundDisplay_, 1, 1);
    auto* entry = new QGridLayout;
    entry->addWidget(tableCaption_, 0, 0);
    entry->addWidget(tableBox_, 0, 1);
    entry->addWidget(nameOne_, 0, 2);
    entry->addWidget(valueOne_, 0, 3);
    entry->addWidget(resultCaption_, 1, 0);
    auto* resultBoxes = new QHBoxLayout;
    resultBoxes->addWidget(firstBox_);
    resultBoxes->addWidget(secondBox_);
    resultBoxes->addWidget(drawsLabel_);
    resultBoxes->addWidget(drawsBox_);
    entry->addLayout(resultBoxes, 1, 1);
    entry->addWidget(nameTwo_, 1, 2);
    entry->addWidget(valueTwo_, 1, 3);
    entry->addWidget(warning_, 0, 4, 2, 1);
    entry->setColumnStretch(2, 1);
    auto* top = new QHBoxLayout;
    top->addWidget(info_, 1);
    top->addLayout(options);
    top->addLayout(rounds);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(enterButton_);
    buttons->addWidget(exitButton_);
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(4);
    layout->addLayout(top);
    layout->addLayout(entry);
    layout->addWidget(gridHeading_);
    layout->addWidget(grid_, 1);
    layout->addLayout(buttons);

    setDefaultButton(enterButton_);
    connect(enterButton_, &QPushButton::clicked, this,
            [this] { apply(enterResult(t(), host(), session_)); });
    connect(exitButton_, &QPushButton::clicked, this, &ResultWindow::saveAndExit);
    // textEdited is sent for typing and not for setText, so the redraw in apply does not feed the
    // session its own text again. The other boxes rely on the same rule.
    connect(roundBox_, &QLineEdit::textEdited, this, [this](const QString& text) {
        apply(typeRound(t(), host(), session_, toTyped(text)));
    });
    connect(tableBox_, &QLineEdit::textEdited, this,
            [this](const QString& text) { apply(typeTable(t(), session_, toTyped(text))); });
    connect(firstBox_, &QLineEdit::textEdited, this, [this](const QString& text) {
        apply(typeFirst(t(), host(), session_, toTyped(text)));
    });
    connect(secondBox_, &QLineEdit::textEdited, this, [this](const QString& text) {
        apply(typeSecond(t(), host(), session_, toTyped(text)));
    });
    connect(drawsBox_, &QLineEdit::textEdited, this, [this](const QString& text) {
        apply(typeDraws(t(), host(), session_, toTyped(text)));
    });
    onClick(firstBox_, [this] { apply(clickResultBox(t(), host(), session_, ResultBox::First)); });
    onClick(secondBox_,
            [this] { apply(clickResultBox(t(), host(), session_, ResultBox::Second)); });
    onClick(drawsBox_, [this] { apply(clickDrawsBox(t(), host(), session_)); });
    onClick(tableBox_, [this] { apply(clickTableBox(t(), session_)); });
    onClick(roundBox_, [this] { apply(clickRoundBox(session_)); });
    // The name and value labels take no typing, so a click on one is passed on: names lead to the
    // table box, values to the result box of the same side.
    onClick(nameOne_, [this] { tableBox_->setFocus(); });
    onClick(nameTwo_, [this] { tableBox_->setFocus(); });
    onClick(valueOne_, [this] { firstBox_->setFocus(); });
    onClick(valueTwo_, [this] { secondBox_->setFocus(); });
    onClick(roundDisplay_, [this] { apply(chooseCurrentRound(t(), host(), session_)); });
    // Rows are passed counted from 0, the same way selectedLine and gridTop are used in
    // showSession.
    onDoubleClick(grid_->viewport(), [this] {
        if (grid_->currentRow() >= 0) {
            apply(pickGridLine(t(), session_, grid_->currentRow()));
        }
    });
    connect(autoSave_, &QCheckBox::clicked, this,
            [this](bool on) { apply(setAutoSave(session_, on)); });
    connect(outstanding_, &QCheckBox::clicked, this,
            [this](bool on) { apply(setOutstanding(t(), host(), session_, on)); });
    connect(previousRound_, &QRadioButton::clicked, this,
            [this] { apply(choosePreviousRound(t(), session_)); });
    connect(currentRound_, &QRadioButton::clicked, this,
            [this] { apply(chooseCurrentRound(t(), host(), session_)); });
    showScoring();
    showSession();
}

// The scoring is read again at activation, so the length limits and the draws box match the
// tournament before the session's texts are drawn.
void ResultWindow::activated() {
    main().hideStatus();
    showScoring();
    apply(activateResultEntry(t(), session_));
}

void ResultWindow::scoringChanged() {
    showScoring();
    // "0" when the draws box is shown, else empty; assigning a string literal here makes GCC 12
    // warn falsely (-Wrestrict) at -O2.
    session_.drawsText.assign(drawsBoxShown(t()) ? 1 : 0, '0');
    // The grid is refilled before the redraw, which would otherwise show lines made under the old
    // scoring. showSession is used and not apply, so the focus stays where it is.
    fillResultGrid(t(), host(), session_);
    showSession();
}

// Sets what depends on the scoring and not on the session. The maximum lengths set here are also
// what keyPressed compares with when it decides to beep.
void ResultWindow::showScoring() {
    QStringList lines;
    for (const auto& line : resultEntryInfoLines(t())) {
        lines << fromAnsi(line);
    }
    info_->setText(lines.join('\n'));
    const bool draws = drawsBoxShown(t());
    drawsBox_->setVisible(draws);
    drawsLabel_->setVisible(draws);
    firstBox_->setMaxLength(resultBoxLength(t()));
    secondBox_->setMaxLength(resultBoxLength(t()));
}

void ResultWindow::showSession() {
    // While this is set, eventFilter does not take a FocusIn event for the user entering a result
    // or draws box. It is reset at the single exit below; an early return added in between would
    // leave those boxes without their entry handling.
    showing_ = true;
    const ResultEntrySession& s = session_;
    // Qt refuses to uncheck the checked button of an auto-exclusive pair, so it is the call with
    // true that switches the two, whichever comes first.
    currentRound_->setChecked(s.mode == EntryMode::CurrentRound);
    previousRound_->setChecked(s.mode == EntryMode::PreviousRound);
    roundDisplay_->setText(QString::number(t().currentRound));
    autoSave_->setChecked(s.autoSave);
    outstanding_->setChecked(s.outstandingOnly);
    setTextKeepingCursor(roundBox_, s.roundText);
    setTextKeepingCursor(tableBox_, s.tableText);
    setTextKeepingCursor(firstBox_, s.firstText);
    setTextKeepingCursor(secondBox_, s.secondText);
    setTextKeepingCursor(drawsBox_, s.drawsText);
    nameOne_->setText(fromAnsi(s.nameOne));
    nameTwo_->setText(fromAnsi(s.nameTwo));
    valueOne_->setText(fromAnsi(s.valueOne));
    valueTwo_->setText(fromAnsi(s.valueTwo));
    warning_->setVisible(s.warning);

    bool same = grid_->count() == static_cast<int>(s.grid.size());
    for (int i = 0; same && i < grid_->count(); ++i) {
        same = grid_->item(i)->text() == fromAnsi(s.grid[i]);
    }
    // Rebuilding loses the scroll position and the current row, so it is done just when a line or
    // the number of lines differs.
    if (!same) {
        grid_->clear();
        for (const auto& line : s.grid) {
            grid_->addItem(fromAnsi(line));
        }
    }
    // Scrolling comes before the selection: setting the current row afterwards moves the view
    // again if the selected line lies outside it. Indexes outside the grid, such as -1, are
    // skipped.
    if (s.gridTop >= 0 && s.gridTop < grid_->count()) {
        grid_->scrollToItem(grid_->item(s.gridTop), QAbstractItemView::PositionAtTop);
    }
    if (s.selectedLine >= 0 && s.selectedLine < grid_->count()) {
        grid_->setCurrentRow(s.selectedLine);
    } else {
        grid_->clearSelection();
    }
    showing_ = false;
}

// A reply that closes the form returns before any redraw. Otherwise the order matters: the
// session's texts go in first, since setText drops a selection, then the focus moves, and a
// refused value is selected last in whichever box now has the focus. That last step is needed
// because a box that keeps the focus gets no FocusIn and so no selection from eventFilter.
void ResultWindow::apply(const EntryReply& reply) {
    if (reply.closed) {
        hideForm();
        main().showStatus();
        closeForm();
        return;
    }
    showSession();
    // showing_ is false again here, so moving the focus into a result box in the active window
    // runs enterResultBox just as a Tab or a click would.
    moveFocus(reply.focus);
    // A refused value stays selected, so the next keystroke replaces it.
    if (auto* box = qobject_cast<QLineEdit*>(focusWidget()); box && reply.beeped) {
        box->selectAll();
    }
}

void ResultWindow::moveFocus(EntryFocus focus) {
    switch (focus) {
        case EntryFocus::RoundBox:
            roundBox_->setFocus();
            break;
        case EntryFocus::TableBox:
            tableBox_->setFocus();
            break;
        case EntryFocus::FirstBox:
            firstBox_->setFocus();
            break;
        case EntryFocus::SecondBox:
            secondBox_->setFocus();
            break;
        case EntryFocus::DrawsBox:
            drawsBox_->setFocus();
            break;
        case EntryFocus::EnterButton:
            enterButton_->setFocus();
            break;
        case EntryFocus::Unchanged:
            break;
    }
}

// Returning true keeps the event from the watched widget. Key presses go to keyPressed first;
// focus events are acted on and then passed on, so the box still gets its normal handling.
bool ResultWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        return keyPressed(watched, static_cast<QKeyEvent*>(event)) ||
               FormWindow::eventFilter(watched, event);
    }
    if (event->type() == QEvent::FocusIn) {
        auto* box = qobject_cast<QLineEdit*>(watched);
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        if (box) {
            selectOnEntry(box, reason);
        }
        // Focus coming back from a message box or another window is no entry into the box.
        if (!showing_ && reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
            if (watched == firstBox_ || watched == secondBox_) {
                const EntryReply reply = enterResultBox(session_);
                if (reply.focus != EntryFocus::Unchanged) {
                    // Queued because this runs inside focus handling, possibly within moveFocus
                    // called by apply; changing the focus at once would nest the two. The reply is
                    // copied, since the local one is gone by then. A reply that leaves the focus
                    // unchanged causes no redraw.
                    QMetaObject::invokeMethod(
                        this, [this, reply] { apply(reply); }, Qt::QueuedConnection);
                }
            } else if (watched == drawsBox_) {
                enterDrawsBox(session_);
                // clear() does not send textEdited, so typeDraws is not run for the emptied box.
                drawsBox_->clear();
            }
        }
    }
    return FormWindow::eventFilter(watched, event);
}

// Returns true when the key has been dealt with and must not reach the widget. Tab in the table
// box asks leaveTableBox first: a reply with a new focus replaces Qt's own move, while Unchanged
// lets the ordinary Tab go ahead.
bool ResultWindow::keyPressed(QObject* watched, QKeyEvent* key) {
    const bool tab = key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab;
    if (watched == tableBox_ && tab) {
        const EntryReply reply = leaveTableBox(t(), session_);
        if (reply.focus != EntryFocus::Unchanged) {
            apply(reply);
            // Kept, the text is selected: the next keystroke types the table anew.
            if (auto* box = qobject_cast<QLineEdit*>(focusWidget())) {
                box->selectAll();
            }
            return true;
        }
        return false;
    }
    // A character that has no room is refused audibly, never dropped without a sound.
    const bool character = !key->text().isEmpty() && key->text().at(0).isPrint();
    // Arrow keys have no text and Backspace or Return give a control character, so they pass
    // through untouched.
    if (!character) {
        return false;
    }
    if (watched == enterButton_) {
        // A digit typed on the Enter button is refused with a beep; other characters pass, so the
        // space bar still presses it.
        if (key->text().at(0).isDigit()) {
            host().beep();
            return true;
        }
        return false;
    }
    auto* box = qobject_cast<QLineEdit*>(watched);
    // With a limit of 2 and "12" in the box, a third character is refused. If the "12" is
    // selected, the character would replace it, so it is let through.
    if (box && !box->hasSelectedText() && box->text().size() >= box->maxLength()) {
        host().beep();
        return true;
    }
    return false;
}

// The inner resize triggers this handler once more, but the height is then at the limit and the
// test fails, so it does not go on. Minimised windows are left alone.
void ResultWindow::resizeEvent(QResizeEvent* event) {
    // The window is held at its least height; the grid follows the rest.
    if (auto* sub = subWindow(); sub && !sub->isMinimized() && sub->height() < twips(5350)) {
        sub->resize(sub->width(), twips(5350));
    }
    FormWindow::resizeEvent(event);
}

void ResultWindow::saveAndExit() {
    // The qualification is needed: inside the class, the plain name would find this member and not
    // the function that saves. apply closes the form if the reply says so, and otherwise redraws
    // it.
    apply(swissdraw::saveAndExit(t(), host(), session_));
}

// When session_.open is false there is nothing left to save and the event is accepted. Otherwise a
// failed save ignores the event, which keeps the form open, and a good one calls formLeft, since
// apply is not involved on this path.
void ResultWindow::closeEvent(QCloseEvent* event) {
    // Closing by any other way keeps the round bookkeeping up to date too.
    if (session_.open) {
        if (!swissdraw::saveAndExit(t(), host(), session_).saved) {
            event->ignore();  // the message has been shown; what was typed stays
            return;
        }
        main().formLeft();
    }
    event->accept();
}

}  // namespace swissdraw::ui

namespace swissdraw::ui {

void addResultEntryCommands(MainWindow& main) {
    main.setCommand(QStringLiteral("editResultsKeyboard"), [&main] {
        // An open form is revealed with its session as it stands, so entries in progress are kept
        // and no second session is opened.
        if (auto* open = main.form<ResultWindow>()) {
            main.reveal(open);
            return;
        }
        // An empty result means that no session was opened, and no window is built. Otherwise the
        // session is moved into the form, which holds it from then on.
        std::optional<ResultEntrySession> session = openResultEntry(main.tournament(), main.host());
        if (session) {
            main.showForm(new ResultWindow(main, std::move(*session)));
        }
    });
}

}  // namespace swissdraw::ui

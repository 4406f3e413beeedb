/*
 * Edits the tournament setup through form_, which showSetup makes from the loaded tournament and
 * saveSetup receives on Save. Typed text goes to typeSetupField and a click on a switch field to
 * its toggle function; refresh then copies form_ back into the controls. The two scoring switches
 * reach further than the form: they can delete the round-one results before any Save, and an open
 * results window is then told.
 */
#include "ui/setup_window.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/lifecycle.h"
#include "ui/form_style.h"
#include "ui/main_window.h"
#include "ui/mouse_hooks.h"
#include "ui/qt_text.h"
#include "ui/window_commands.h"

namespace swissdraw::ui {
namespace {

constexpr int kRowHeight = 240 / kTwipsPerPixel;

}  // namespace

// form_ is filled before the controls exist and shown by the refresh at the end, which walks
// through all labels and fields and so needs both arrays complete.
SetupWindow::SetupWindow(MainWindow& main)
    : FormWindow(main, "frmSetup", QStringLiteral("Tournament Setup")),
      form_(showSetup(t())),
      labelColumn_(named(new QWidget, "Pic1")),
      hint_(named(new QLabel, "Label1")),
      saveButton_(named(new QPushButton(QStringLiteral("&Save")), "Command2")),
      exitButton_(named(new QPushButton(QStringLiteral("E&xit")), "Command1")) {
    setFormSize(5295, 4665);
    setBackground(this, formColor(0x0000C0));
    labelColumn_->setFont(formFont(9.75, true));
    setBackground(labelColumn_, formColor(0xC0C0C0));
    hint_->setWordWrap(true);
    hint_->setMinimumHeight(2 * kRowHeight);
    setForeground(hint_, Qt::white);
    hint_->setFont(formFont(8));

    // The label column (Pic1) behind one label a row, the fields beside them, 240 twips apart.
    auto* grid = new QGridLayout;
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(4);
    grid->setVerticalSpacing(0);
    // One widget spans every row of column 0 and the labels share its cells, so its colour runs
    // unbroken behind them. It joins the grid before the labels so that they lie in front of it.
    grid->addWidget(labelColumn_, 0, 0, kSetupFieldCount, 1);
    for (int i = 0; i < kSetupFieldCount; ++i) {
        const auto f = static_cast<SetupField>(i);
        labels_[i] = new QLabel(labelColumn_);
        labels_[i]->setFixedHeight(kRowHeight);
        labels_[i]->setContentsMargins(4, 0, 4, 0);
        labels_[i]->setFont(labelColumn_->font());
        grid->addWidget(labels_[i], i, 0);
        auto* box = named(new QLineEdit, setupControlName(f));
        box->setFixedHeight(kRowHeight);
        box->setFont(formFont(8));
        box->setFrame(false);
        box->setTextMargins(2, 0, 0, 0);
        // A hidden field keeps its row, so the rows stay beside their labels.
        QSizePolicy policy = box->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        box->setSizePolicy(policy);
        // A limit of 0 or less means no limit of its own, and the box keeps Qt's default maximum.
        if (const int limit = setupFieldLimit(f); limit > 0) {
            box->setMaxLength(limit);
        }
        fields_[i] = box;
        grid->addWidget(box, i, 1, Qt::AlignLeft);
        // textEdited is sent for the user's edits but not for setText, so refresh can write into
        // the boxes without ending up in typed again.
        connect(box, &QLineEdit::textEdited, this,
                [this, f](const QString& text) { typed(f, text); });
    }
    for (SetupField f : {SetupField::Code, SetupField::PlayerLimit, SetupField::Rounds,
                         SetupField::Duels, SetupField::DuelWon, SetupField::DuelDrawn,
                         SetupField::DuelUnfinished, SetupField::MatchWon, SetupField::MatchDrawn,
                         SetupField::MatchUnfinished, SetupField::ByePoints}) {
        field(f)->setFixedWidth(40);
    }
    // These four are switches: a click on the box toggles the value. QLineEdit has no clicked
    // signal, so onClick supplies the call.
    for (SetupField f : {SetupField::PointConversion, SetupField::UkScoring,
                         SetupField::RatingAdjusting, SetupField::Sanctioned}) {
        field(f)->setFixedWidth(40);
        onClick(field(f), [this, f] { clicked(f); });
    }
    for (SetupField f : {SetupField::Name, SetupField::EventId, SetupField::NumberSystem}) {
        field(f)->setFixedWidth(150);
    }
    field(SetupField::Code)->setEnabled(false);
    field(SetupField::Code)->setReadOnly(true);
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(saveButton_);
    buttons->addWidget(exitButton_);
    buttons->addStretch();
    // Starts at row 3 and spans eight rows, so the buttons stand beside rows 3 to 10 without
    // stretching a single row.
    grid->addLayout(buttons, 3, 2, 8, 1);
    grid->setColumnStretch(2, 1);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(4);
    layout->addLayout(grid);
    layout->addWidget(hint_);
    layout->addStretch();

    setDefaultButton(saveButton_);
    connect(saveButton_, &QPushButton::clicked, this, &SetupWindow::save);
    connect(exitButton_, &QPushButton::clicked, this, &FormWindow::closeForm);
    refresh();
}

void SetupWindow::refresh() {
    const std::vector<std::string> labels = setupLabels(t());
    for (int i = 0; i < kSetupFieldCount; ++i) {
        const auto f = static_cast<SetupField>(i);
        // There may be fewer labels than fields; a row past the end gets an empty label instead of
        // a read outside the vector.
        labels_[i]->setText(i < static_cast<int>(labels.size()) ? fromAnsi(labels[i]) : QString());
        const QString text = fromAnsi(form_[f]);
        // setText moves the cursor to the end. Leaving an unchanged box alone lets the user type
        // in the middle of a text without losing the place at each key.
        if (fields_[i]->text() != text) {
            fields_[i]->setText(text);
        }
        fields_[i]->setVisible(form_.shown(f));
    }
    QLineEdit* limit = field(SetupField::PlayerLimit);
    limit->setReadOnly(form_.playerLimitLocked);
    limit->setEnabled(!form_.playerLimitLocked);
    QPalette p = limit->palette();
    p.setColor(QPalette::Base, form_.playerLimitLocked ? formColor(0xC0C0C0) : formColor(0x808080));
    limit->setPalette(p);
    hint_->setText(fromAnsi(setupHint(t())));
}

void SetupWindow::typed(SetupField f, const QString& text) {
    typeSetupField(form_, f, toTyped(text));
    // The check reads the form, so the text has to be stored first. When it fails, refresh is
    // skipped and the box keeps what was typed, selected for retyping.
    if (f == SetupField::Rounds && !checkRoundsField(t(), form_)) {
        focusField(f);
        return;
    }
    refresh();
}

void SetupWindow::clicked(SetupField f) {
    switch (f) {
        case SetupField::PointConversion:
        case SetupField::UkScoring: {
            const ToggleOutcome outcome = f == SetupField::PointConversion
                                              ? togglePointConversion(t(), host(), form_)
                                              : toggleUkScoring(t(), host(), form_);
            if (outcome.roundOneResultsDeleted) {
                // form gives null when there is no results window, and then there is nothing to
                // update. The setup is made the active window again afterwards.
                if (FormWindow* results = main().form(QStringLiteral("frmResult"))) {
                    results->scoringChanged();
                }
                main().workspace()->setActiveSubWindow(subWindow());
            }
            break;
        }
        case SetupField::RatingAdjusting:
            toggleRatingAdjusting(form_);
            break;
        case SetupField::Sanctioned: {
            const SetupField focus = toggleSanctioned(t(), host(), form_);
            // focusField passes over a field that is not visible, so the new visibility must be
            // applied before the focus moves. The return avoids a second refresh.
            refresh();
            focusField(focus);
            return;
        }
        default:
            break;
    }
    refresh();
}

void SetupWindow::save() {
    const SetupSaveOutcome outcome = saveSetup(t(), host(), form_);
    // Runs whether or not the save succeeded, and before the focus moves, so that the boxes show
    // the form as saveSetup left it.
    refresh();
    if (outcome.saved) {
        main().showStatus();
        main().workspace()->setActiveSubWindow(subWindow());
    } else {
        focusField(outcome.focus);
    }
}

void SetupWindow::focusField(SetupField f) {
    // None is tested first because field uses the value as an index into fields_.
    if (f != SetupField::None && field(f)->isVisible()) {
        field(f)->setFocus();
        field(f)->selectAll();
    }
}

}  // namespace swissdraw::ui

namespace swissdraw::ui {

void addSetupCommands(MainWindow& main) {
    main.setCommand(QStringLiteral("fileSetup"), [&main] {
        if (openSetup(main.tournament(), main.host())) {
            main.showOrReveal<SetupWindow>([&main] { return new SetupWindow(main); });
        }
    });
}

}  // namespace swissdraw::ui

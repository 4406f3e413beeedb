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
    setForeground(hint_, Qt::white);
    hint_->setFont(formFont(8));

    auto* labelsLayout = new QVBoxLayout(labelColumn_);
    labelsLayout->setContentsMargins(4, 0, 4, 0);
    labelsLayout->setSpacing(0);
    auto* fieldsLayout = new QVBoxLayout;
    fieldsLayout->setSpacing(0);
    for (int i = 0; i < kSetupFieldCount; ++i) {
        const auto f = static_cast<SetupField>(i);
        labels_[i] = new QLabel(labelColumn_);
        labels_[i]->setFixedHeight(kRowHeight);
        labelsLayout->addWidget(labels_[i]);
        auto* box = named(new QLineEdit, setupControlName(f));
        box->setFixedHeight(kRowHeight);
        box->setFont(formFont(8));
        box->setFrame(false);
        box->setTextMargins(2, 0, 0, 0);
        if (const int limit = setupFieldLimit(f); limit > 0) {
            box->setMaxLength(limit);
        }
        fields_[i] = box;
        fieldsLayout->addWidget(box, 0, Qt::AlignLeft);
        connect(box, &QLineEdit::textEdited, this,
                [this, f](const QString& text) { typed(f, text); });
    }
    labelsLayout->addStretch();
    fieldsLayout->addStretch();
    for (SetupField f : {SetupField::Code, SetupField::PlayerLimit, SetupField::Rounds,
                         SetupField::Duels, SetupField::DuelWon, SetupField::DuelDrawn,
                         SetupField::DuelUnfinished, SetupField::MatchWon, SetupField::MatchDrawn,
                         SetupField::MatchUnfinished, SetupField::ByePoints}) {
        field(f)->setFixedWidth(40);
    }
    for (SetupField f : {SetupField::PointConversion, SetupField::UkScoring,
                         SetupField::RatingAdjusting, SetupField::Sanctioned}) {
        field(f)->setFixedWidth(40);
        onClick(field(f), [this, f] { clicked(f); });
    }
    for (SetupField f : {SetupField::Name, SetupField::EventId, SetupField::NumberSystem}) {
        field(f)->setFixedWidth(140);
    }
    field(SetupField::Code)->setEnabled(false);
    field(SetupField::Code)->setReadOnly(true);

    auto* rows = new QHBoxLayout;
    rows->setSpacing(4);
    rows->addWidget(labelColumn_);
    rows->addLayout(fieldsLayout, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(hint_, 1);
    buttons->addWidget(saveButton_);
    buttons->addWidget(exitButton_);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(4);
    layout->addLayout(rows, 1);
    layout->addLayout(buttons);

    setDefaultButton(saveButton_);
    connect(saveButton_, &QPushButton::clicked, this, &SetupWindow::save);
    connect(exitButton_, &QPushButton::clicked, this, &FormWindow::closeForm);
    refresh();
}

void SetupWindow::refresh() {
    const std::vector<std::string> labels = setupLabels(t());
    for (int i = 0; i < kSetupFieldCount; ++i) {
        const auto f = static_cast<SetupField>(i);
        labels_[i]->setText(i < static_cast<int>(labels.size()) ? fromAnsi(labels[i]) : QString());
        const QString text = fromAnsi(form_[f]);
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
    refresh();
    if (outcome.saved) {
        main().showStatus();
        main().workspace()->setActiveSubWindow(subWindow());
    } else {
        focusField(outcome.focus);
    }
}

void SetupWindow::focusField(SetupField f) {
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

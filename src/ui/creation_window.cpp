/*
 * Takes the options for a new tournament in two steps and ends by accepting or cancelling it. The
 * fileCreate command hides the selection, gets a Creation from createTournament and passes it to
 * the window; confirmOptions puts the ticked options through confirmCreationOptions and shows the
 * resulting summary, which the user then accepts or cancels. These steps share creation_, which
 * has to be confirmed before it is accepted. Both accept and cancel leave through finish, which
 * brings the selection back.
 */
#include "ui/creation_window.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStringList>
#include <QVBoxLayout>

#include "core/lifecycle.h"
#include "ui/form_style.h"
#include "ui/main_window.h"
#include "ui/qt_text.h"
#include "ui/window_commands.h"

namespace swissdraw::ui {

// The widgets are made without a parent; the layouts installed on frame_ and on the window give
// them one, and with it an owner.
CreationWindow::CreationWindow(MainWindow& main, Creation creation)
    : FormWindow(main, "frmCreate", QStringLiteral("Tournament Creation")),
      creation_(std::move(creation)),
      frame_(named(new QGroupBox(QStringLiteral("Check options")), "Frame1")),
      sanctioned_(named(new QCheckBox(QStringLiteral("&Sanctioned Tournament")), "Check1")),
      ratingAdjusting_(
          named(new QCheckBox(QStringLiteral("&Rating Adjusting Tournament")), "Check2")),
      doubleTournament_(named(new QCheckBox(QStringLiteral("&Double Tournament")), "Check3")),
      pointConversion_(named(new QCheckBox(QStringLiteral("&Point Conversion")), "Check4")),
      ukScoring_(named(new QCheckBox(QStringLiteral("UK Scoring System")), "Check5")),
      okButton_(named(new QPushButton(QStringLiteral("&OK")), "Command1")),
      cancelButton_(named(new QPushButton(QStringLiteral("&Cancel")), "Command2")),
      summary_(named(new QLabel, "Picture1")),
      acceptButton_(named(new QPushButton(QStringLiteral("&Accept")), "Command3")),
      cancelSummaryButton_(named(new QPushButton(QStringLiteral("&Cancel")), "Command4")) {
    setFormSize(6720, 5175);
    setBorder(Border::FixedNoControl);
    setBackground(this, formColor(0xC0C0C0));
    frame_->setFont(formFont(12, true, true));
    // The selectors go by the object name Frame1, so renaming the frame means changing them too.
    frame_->setStyleSheet(
        captionInsideFrame(QStringLiteral("Frame1"), QStringLiteral("#008080"),
                           QStringLiteral("#FFFF00")) +
        QStringLiteral("QGroupBox#Frame1 QCheckBox { color: white; font: 8pt; }"));
    summary_->setFont(fixedFont(9.75));
    // Keeps Qt from reading a summary line that contains markup characters as rich text.
    summary_->setTextFormat(Qt::PlainText);
    summary_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setBackground(summary_, Qt::white);
    // The summary's room is kept from the start, wide enough for its longest line.
    summary_->setMinimumWidth(QFontMetrics(summary_->font()).horizontalAdvance(QString(34, 'M')));
    // sizePolicy() returns a copy, so the changed policy has to be set back. Without the retained
    // size the hidden label would give up its place in the layout.
    QSizePolicy keep = summary_->sizePolicy();
    keep.setRetainSizeWhenHidden(true);
    summary_->setSizePolicy(keep);
    summary_->hide();
    // Both pairs of buttons share one row; this pair stays hidden until there is a summary to
    // accept.
    acceptButton_->hide();
    cancelSummaryButton_->hide();
    setDefaultButton(okButton_);
    setCancelButton(cancelButton_);

    auto* options = new QVBoxLayout(frame_);
    options->addWidget(sanctioned_);
    options->addWidget(ratingAdjusting_);
    options->addWidget(doubleTournament_);
    options->addWidget(pointConversion_);
    options->addWidget(ukScoring_);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(okButton_);
    buttons->addWidget(cancelButton_);
    buttons->addWidget(acceptButton_);
    buttons->addWidget(cancelSummaryButton_);
    buttons->addStretch();
    auto* body = new QHBoxLayout;
    body->addWidget(frame_, 0, Qt::AlignTop);
    body->addWidget(summary_, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(body, 1);
    layout->addLayout(buttons);

    connect(okButton_, &QPushButton::clicked, this, &CreationWindow::confirmOptions);
    connect(cancelButton_, &QPushButton::clicked, this, &CreationWindow::cancel);
    connect(acceptButton_, &QPushButton::clicked, this, &CreationWindow::accept);
    connect(cancelSummaryButton_, &QPushButton::clicked, this, &CreationWindow::cancel);
}

void CreationWindow::confirmOptions() {
    CreationOptions ticked;
    ticked.sanctioned = sanctioned_->isChecked();
    ticked.ratingAdjusting = ratingAdjusting_->isChecked();
    ticked.doubleTournament = doubleTournament_->isChecked();
    ticked.pointConversion = pointConversion_->isChecked();
    ticked.ukScoring = ukScoring_->isChecked();
    // The first pair of buttons does not come back: a refused confirmation cancels the whole
    // creation instead of returning to the options.
    okButton_->hide();
    cancelButton_->hide();
    if (!confirmCreationOptions(creation_, ticked, host())) {
        cancel();
        return;
    }
    // The box follows the confirmed options, which can differ from what was ticked.
    pointConversion_->setChecked(creation_.options.pointConversion);
    QStringList lines;
    for (const auto& line : creation_.summary) {
        lines << fromAnsi(line);
    }
    summary_->setText(lines.join('\n'));
    summary_->show();
    acceptButton_->show();
    cancelSummaryButton_->show();
    // The room can be worked out only once the text is set; the label comes first, then the window
    // around it.
    makeRoomForText(summary_);
    growToFit();
    acceptButton_->setFocus();
}

// Works from creation_ as confirmed; the check boxes are not read again.
void CreationWindow::accept() {
    if (!acceptCreation(creation_, t(), host())) {
        return;  // the file's message has been shown; the summary stays for another try
    }
    finish();
}

// Serves both Cancel buttons and a refused confirmation, so it can run before a summary has been
// shown.
void CreationWindow::cancel() {
    cancelCreation(creation_);
    finish();
}

// showSelection undoes the hideSelection of the fileCreate command; without it the selection would
// stay hidden after the window has closed.
void CreationWindow::finish() {
    summary_->hide();
    acceptButton_->hide();
    cancelSummaryButton_->hide();
    main().showSelection();
    closeForm();
}

}  // namespace swissdraw::ui

namespace swissdraw::ui {

void addCreationCommands(MainWindow& main) {
    main.setCommand(QStringLiteral("fileCreate"), [&main] {
        // Nothing has been hidden yet, so a refusal here can simply return.
        if (!beginCreation(main.tournament(), main.host())) {
            return;
        }
        main.hideSelection();
        std::optional<Creation> creation = createTournament(main.host());
        if (!creation) {
            // No window was made whose finish would bring the selection back, so it is shown again
            // here.
            main.showSelection();
            return;
        }
        main.showForm(new CreationWindow(main, std::move(*creation)));
    });
}

}  // namespace swissdraw::ui

/*
 * Takes playoff results by match number and shows the playoff list beside the boxes. A session
 * object carries the state: activation fills it, each entry copies the typed texts into it, and
 * the entry function answers through it and through a reply that names the box to focus. When
 * activation fails, the window gives way to the seeding window.
 */
#include "ui/playoff_results_window.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStringList>
#include <QTimer>
#include <QVBoxLayout>

#include "ui/form_style.h"
#include "ui/main_window.h"
#include "ui/playoff_window.h"
#include "ui/qt_text.h"

namespace swissdraw::ui {

PlayoffResultsWindow::PlayoffResultsWindow(MainWindow& main)
    : FormWindow(main, "playoff2", QString::fromLatin1(kPlayoffResultsCaption)),
      matchLabel_(named(new QLabel(QStringLiteral("Match")), "Label1")),
      resultLabel_(named(new QLabel(QStringLiteral("Result")), "Label2")),
      heading_(named(new QLabel(QStringLiteral("Match Result Players")), "Label3")),
      instructions_(named(new QLabel, "Label4")),
      matchBox_(named(new QLineEdit, "Text1")),
      upperBox_(named(new QLineEdit, "Text2")),
      lowerBox_(named(new QLineEdit, "Text3")),
      list_(named(new QListWidget, "List1")),
      enterButton_(named(new QPushButton(QStringLiteral("&Enter")), "Command1")),
      exitButton_(named(new QPushButton(QStringLiteral("E&xit")), "Command2")) {
    setFormSize(7245, 5775);
    heading_->setFont(fixedFont(8.25));
    list_->setFont(fixedFont(8.25));
    instructions_->setFrameShape(QFrame::Box);
    instructions_->setWordWrap(true);
    instructions_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    instructions_->setFont(formFont(8));
    matchBox_->setMaxLength(2);
    upperBox_->setMaxLength(1);
    lowerBox_->setMaxLength(1);
    for (QLineEdit* box : {matchBox_, upperBox_, lowerBox_}) {
        box->setFixedWidth(36);
    }

    auto* boxes = new QGridLayout;
    boxes->addWidget(matchLabel_, 0, 0);
    boxes->addWidget(resultLabel_, 0, 1, 1, 2);
    boxes->addWidget(matchBox_, 1, 0);
    boxes->addWidget(upperBox_, 1, 1);
    boxes->addWidget(lowerBox_, 1, 2);
    boxes->addWidget(enterButton_, 2, 0, 1, 3);
    boxes->addWidget(exitButton_, 3, 0, 1, 3);
    boxes->setRowStretch(4, 1);
    auto* left = new QVBoxLayout;
    left->addWidget(heading_);
    left->addWidget(list_, 1);
    auto* right = new QVBoxLayout;
    right->addLayout(boxes);
    right->addWidget(instructions_, 1);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left, 3);
    layout->addLayout(right, 2);

    setDefaultButton(enterButton_);
    connect(enterButton_, &QPushButton::clicked, this, &PlayoffResultsWindow::enter);
    connect(exitButton_, &QPushButton::clicked, this, &FormWindow::closeForm);
    // textChanged also fires for changes made by code, so clearing the match box empties both
    // result boxes. A result typed for one match therefore cannot stay behind when the number
    // changes.
    connect(matchBox_, &QLineEdit::textChanged, this, [this] {
        upperBox_->clear();
        lowerBox_->clear();
    });
    // textEdited fires only for the user's own edits. With textChanged, the clearing above would
    // pull the focus to the lower box while a match number is being typed.
    connect(upperBox_, &QLineEdit::textEdited, this, [this] { lowerBox_->setFocus(); });
}

void PlayoffResultsWindow::activated() {
    if (!activatePlayoffResults(t(), host(), session_)) {
        list_->clear();
        // The seeding window takes this one's place once the activation has run.
        QTimer::singleShot(0, &main(), [main = &main()] {
            main->closeForm(QStringLiteral("playoff2"));
            openPlayoffWindow(*main);
        });
        return;
    }
    showList();
    QStringList lines;
    for (const auto& line : playoffInstructions()) {
        lines << fromAnsi(line);
    }
    instructions_->setText(lines.join('\n'));
    matchBox_->setFocus();
}

void PlayoffResultsWindow::showList() {
    list_->clear();
    for (const auto& line : session_.list) {
        list_->addItem(fromAnsi(line));
    }
    // A negative selectedLine means that no row is to be marked.
    if (session_.selectedLine >= 0) {
        list_->setCurrentRow(session_.selectedLine);
    }
}

// The session is both input and output: the typed texts go in, and what the call leaves in them
// decides whether the boxes are emptied or kept.
void PlayoffResultsWindow::enter() {
    session_.matchText = toTyped(matchBox_->text());
    session_.upperText = toTyped(upperBox_->text());
    session_.lowerText = toTyped(lowerBox_->text());
    const PlayoffEntryReply reply = enterPlayoffResult(t(), host(), session_);
    // Three empty texts after the call are the sign to start afresh: the boxes are cleared, the
    // list is rebuilt from the session and the focus returns to the match number.
    const bool boxesEmptied =
        session_.matchText.empty() && session_.upperText.empty() && session_.lowerText.empty();
    if (boxesEmptied) {
        matchBox_->clear();  // its change empties the result boxes
        showList();
        matchBox_->setFocus();
        return;
    }
    // Here some text is left, so the boxes keep what was typed and the list is not redrawn; only
    // the focus moves.
    switch (reply.focus) {
        case PlayoffFocus::MatchBox:
            matchBox_->setFocus();
            break;
        case PlayoffFocus::UpperBox:
            upperBox_->setFocus();
            break;
        case PlayoffFocus::LowerBox:
            lowerBox_->setFocus();
            break;
    }
}

void openPlayoffResultsWindow(MainWindow& main) {
    main.showOrReveal<PlayoffResultsWindow>([&main] { return new PlayoffResultsWindow(main); });
}

}  // namespace swissdraw::ui

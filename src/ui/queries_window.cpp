/*
 * Lets the user pick one of four queries and lists the answer. Every choice, whether clicked or
 * set on activation, goes through choose(), which first asks whether the query is available. Three
 * of the queries are answered at once; who met who waits for a player number and the Show button.
 * The list, the note and the input controls are shared, so each choice sets them anew.
 */
#include "ui/queries_window.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStringList>
#include <QVBoxLayout>

#include "ui/form_style.h"
#include "ui/main_window.h"
#include "ui/qt_text.h"
#include "ui/window_commands.h"

namespace swissdraw::ui {

// The widgets start without a parent; adding them to the layouts installed on this window gives
// them one, and with it an owner.
QueriesWindow::QueriesWindow(MainWindow& main)
    : FormWindow(main, "frmInq", QString::fromLatin1(kQueriesCaption)),
      list_(named(new QListWidget, "List1")),
      whoMetWho_(named(new QRadioButton(QStringLiteral("&Who met who")), "Option3")),
      byes_(named(new QRadioButton(QStringLiteral("&Byes up to now")), "Option2")),
      dropOuts_(named(new QRadioButton(QStringLiteral("&Drop-outs ")), "Option4")),
      reliableRounds_(
          named(new QRadioButton(QStringLiteral("Rounds for reliable results")), "Option1")),
      prompt_(named(new QLabel(QString::fromLatin1(kEnterPlayerNo)), "Pic2")),
      playerBox_(named(new QLineEdit, "Text1")),
      note_(named(new QLabel, "Label1")),
      showButton_(named(new QPushButton(QStringLiteral("&Show")), "Command1")),
      exitButton_(named(new QPushButton(QStringLiteral("E&xit")), "Command2")) {
    setFormSize(7200, 6600);
    setBorder(Border::Fixed);
    setBackground(this, formColor(0xC0C0C0));
    list_->setFont(fixedFont(9.75));
    // Wide enough for the cross table of the reliable rounds without scrolling.
    list_->setMinimumWidth(list_->fontMetrics().horizontalAdvance(QString(44, QLatin1Char('0'))) +
                           list_->verticalScrollBar()->sizeHint().width());
    whoMetWho_->setChecked(true);
    playerBox_->setMaxLength(3);
    playerBox_->setFixedWidth(48);
    note_->setWordWrap(true);
    note_->hide();
    showButton_->setEnabled(false);
    setDefaultButton(showButton_);

    auto* options = new QVBoxLayout;
    // Radio buttons with the same parent exclude each other, so checking one elsewhere in this
    // class also clears the previous one.
    for (QRadioButton* o : {whoMetWho_, byes_, dropOuts_, reliableRounds_}) {
        options->addWidget(o);
    }
    auto* player = new QHBoxLayout;
    player->addWidget(prompt_);
    player->addWidget(playerBox_);
    player->addStretch();
    options->addLayout(player);
    options->addStretch();
    options->addWidget(showButton_);
    options->addWidget(exitButton_);
    auto* top = new QHBoxLayout;
    top->addWidget(list_, 1);
    top->addLayout(options);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top, 1);
    layout->addWidget(note_);

    // The signal is clicked, not toggled, because it is not sent by setChecked(). activated() and
    // choose() can therefore set a button without starting choose() again.
    connect(whoMetWho_, &QRadioButton::clicked, this, [this] { choose(Query::WhoMetWho); });
    connect(byes_, &QRadioButton::clicked, this, [this] { choose(Query::ByesUpToNow); });
    connect(dropOuts_, &QRadioButton::clicked, this, [this] { choose(Query::DropOuts); });
    connect(reliableRounds_, &QRadioButton::clicked, this,
            [this] { choose(Query::ReliableRounds); });
    connect(showButton_, &QPushButton::clicked, this, &QueriesWindow::showAnswer);
    connect(exitButton_, &QPushButton::clicked, this, &FormWindow::closeForm);
}

QRadioButton* QueriesWindow::option(Query query) const {
    switch (query) {
        case Query::WhoMetWho:
            return whoMetWho_;
        case Query::ByesUpToNow:
            return byes_;
        case Query::DropOuts:
            return dropOuts_;
        case Query::ReliableRounds:
            break;
    }
    return reliableRounds_;
}

// Runs the query picked for the tournament's present state as if it had been clicked. The button
// is checked first; should choose() refuse the query, it puts the mark back on the earlier one.
void QueriesWindow::activated() {
    const Query query = queryOnActivation(t());
    option(query)->setChecked(true);
    choose(query);
}

void QueriesWindow::choose(Query query) {
    // A click has already moved the mark by now, so a refusal must check the old button again. The
    // test comes before any change, which leaves the old answer in the list.
    if (!queryAvailable(t(), host(), query)) {
        // Only the beep: the choice stays where it was.
        option(chosen_)->setChecked(true);
        return;
    }
    chosen_ = query;
    // showLines() only appends, so the list must be emptied before each new answer.
    list_->clear();
    if (query == Query::WhoMetWho) {
        prepareWhoMetWho();
        return;
    }
    // These queries take no player number, so the box, the note and the button are put out of use
    // and the answer follows directly.
    playerBox_->clear();
    playerBox_->setEnabled(false);
    note_->clear();
    note_->hide();
    showButton_->setEnabled(false);
    showLines(queryLines(t(), query));
}

// Prepares the input only; the list stays empty until showAnswer() runs.
void QueriesWindow::prepareWhoMetWho() {
    playerBox_->setEnabled(true);
    playerBox_->setFocus();
    prompt_->setText(QString::fromLatin1(kEnterPlayerNo));
    showButton_->setEnabled(true);
    QStringList lines;
    for (const auto& line : whoMetWhoNote(t())) {
        lines << fromAnsi(line);
    }
    note_->setText(lines.join('\n'));
    note_->show();
}

void QueriesWindow::showAnswer() {
    if (chosen_ != Query::WhoMetWho) {
        return;
    }
    // Cleared before the number is looked up, so a number without an answer does not leave the
    // previous player's lines standing.
    list_->clear();
    const auto lines = whoMetWho(t(), toTyped(playerBox_->text()));
    if (!lines) {
        playerBox_->setFocus();
        // The rejected text is selected, so the next typing replaces it.
        playerBox_->selectAll();
        return;
    }
    showLines(*lines);
}

void QueriesWindow::showLines(const std::vector<std::string>& lines) {
    for (const auto& line : lines) {
        list_->addItem(fromAnsi(line));
    }
}

void addQueriesCommands(MainWindow& main) {
    main.setCommand(QStringLiteral("viewQueries"), [&main] {
        // The check runs at every call of the command, also when the window already exists; if it
        // fails, no window is made or brought forward.
        if (openQueries(main.tournament(), main.host())) {
            main.showOrReveal<QueriesWindow>([&main] { return new QueriesWindow(main); });
        }
    });
}

}  // namespace swissdraw::ui

/*
 * Lists the table assignment and exchanges two tables named in two text boxes. A click on a row
 * and the Swap button take the same path: the box texts go into a SwapBoxes, a pairing function
 * works on it, and the texts come back to the screen. The strings behind the rows are kept in
 * entries_ and have to stay in step with the list.
 */
#include "ui/table_swap_window.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStringList>
#include <QVBoxLayout>

#include "pairing/table_swap.h"
#include "ui/form_style.h"
#include "ui/main_window.h"
#include "ui/qt_text.h"
#include "ui/window_commands.h"

namespace swissdraw::ui {

// The widgets start without a parent. Installing the layouts on this form makes it their parent,
// so it also deletes them.
TableSwapWindow::TableSwapWindow(MainWindow& main)
    : FormWindow(main, "switch", QString::fromLatin1(kTableAssignmentCaption)),
      label_(named(new QLabel, "Label1")),
      list_(named(new QListWidget, "List1")),
      swapLabel_(named(new QLabel(QStringLiteral(" Matches to swap:")), "Label2")),
      first_(named(new QLineEdit, "Text1")),
      second_(named(new QLineEdit, "Text2")),
      swapButton_(named(new QPushButton(QStringLiteral("&Swap")), "Command1")),
      exitButton_(named(new QPushButton(QStringLiteral("E&xit")), "Command2")) {
    setFormSize(6630, 5985);
    list_->setFont(fixedFont(9.75));
    first_->setMaxLength(kSwapBoxLength);
    second_->setMaxLength(kSwapBoxLength);
    first_->setFixedWidth(40);
    second_->setFixedWidth(40);

    auto* boxes = new QHBoxLayout;
    boxes->addWidget(swapLabel_);
    boxes->addWidget(first_);
    boxes->addWidget(second_);
    boxes->addStretch();
    boxes->addWidget(swapButton_);
    boxes->addWidget(exitButton_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label_);
    layout->addWidget(list_, 1);
    layout->addLayout(boxes);

    connect(list_, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { pick(list_->row(item)); });
    connect(swapButton_, &QPushButton::clicked, this, &TableSwapWindow::swap);
    connect(exitButton_, &QPushButton::clicked, this, &FormWindow::closeForm);
    // The round it changes is drawn anew.
    connect(&main, &MainWindow::matchProgramReplaced, this, &FormWindow::closeForm);
    fillList();
}

void TableSwapWindow::activated() {
    fillList();
}

// Label, entries_ and rows are rebuilt together, so afterwards row i shows entries_[i].
void TableSwapWindow::fillList() {
    QStringList lines;
    for (const auto& line : tableAssignmentLabel(t())) {
        lines << fromAnsi(line);
    }
    label_->setText(lines.join('\n'));
    entries_ = tableAssignmentList(t());
    list_->clear();
    for (const auto& entry : entries_) {
        list_->addItem(fromAnsi(entry));
    }
}

// The clicked row, counted from 0, and both box texts go to pickTable, and what it leaves in the
// boxes is shown.
void TableSwapWindow::pick(int index) {
    SwapBoxes boxes{toTyped(first_->text()), toTyped(second_->text())};
    pickTable(boxes, index);
    first_->setText(fromAnsi(boxes.first));
    second_->setText(fromAnsi(boxes.second));
}

// The boxes are written back whatever the reply, while the rows change only after a swap.
void TableSwapWindow::swap() {
    SwapBoxes boxes{toTyped(first_->text()), toTyped(second_->text())};
    const SwapReply reply = swapTables(t(), host(), boxes, entries_);
    first_->setText(fromAnsi(boxes.first));
    second_->setText(fromAnsi(boxes.second));
    if (reply.swapped) {
        // The items get new text in place, which keeps the selection and the scroll position that
        // a refill would lose. The loop stops at the shorter of list and entries_.
        for (int i = 0; i < list_->count() && i < static_cast<int>(entries_.size()); ++i) {
            list_->item(i)->setText(fromAnsi(entries_[i]));
        }
    }
    if (reply.closeProgramViews) {
        main().closeMatchProgramViews();
    }
}

}  // namespace swissdraw::ui

namespace swissdraw::ui {

// The window is asked for only when openTableAssignment agrees; the factory is left to
// showOrReveal to call.
void addTableSwapCommands(MainWindow& main) {
    main.setCommand(QStringLiteral("performTableAssignment"), [&main] {
        if (openTableAssignment(main.tournament(), main.host())) {
            main.showOrReveal<TableSwapWindow>([&main] { return new TableSwapWindow(main); });
        }
    });
}

}  // namespace swissdraw::ui

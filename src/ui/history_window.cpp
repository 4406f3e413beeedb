/*
 * Lets the user undo the last step, go back to a chosen entry of the tournament's history, and
 * view or print the change log. Undo and restore share goBack, which closes the open forms, has
 * the core confirm and take the files back, and refreshes the status panel. The history is read
 * again whenever it is needed, so the list, the undo target and the menu caption follow the
 * journal rather than a stored copy. The one list kept is the history window's, which matches its
 * rows to entries.
 */
#include "ui/history_window.h"

#include <QAction>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/history.h"
#include "core/lifecycle.h"
#include "reports/change_log.h"
#include "ui/main_window.h"
#include "ui/qt_text.h"
#include "ui/window_commands.h"

namespace swissdraw::ui {

namespace {

constexpr const char* kUndoCaption = "&Undo";

// The windows show the state the files held; they are closed (their own close handling runs
// first) before the files are taken back, and the status panel shows the state read again.
bool goBack(MainWindow& main, const JournalEntry& entry, EntryKind kind) {
    // This also closes the window that asked for the step, so the entry passed in must not belong
    // to a form.
    main.closeAllForms();
    const bool done = confirmAndGoBack(main.tournament(), main.host(), entry, kind);
    main.showStatus();
    return done;
}

void undo(MainWindow& main) {
    if (!requireLoadedTournament(main.tournament(), main.host())) {
        return;
    }
    const HistoryListing listing = readHistory(main.tournament(), main.host());
    // The target is an id, so the entry itself is looked up in the same listing. That listing is
    // local to this function and outlives the forms goBack closes.
    const auto target = undoTarget(listing.entries);
    if (!target) {
        main.host().plain({"There is nothing to undo."});
        return;
    }
    for (const JournalEntry& entry : listing.entries) {
        if (entry.id == *target) {
            goBack(main, entry, EntryKind::Undo);
            return;
        }
    }
}

// The Edit menu names the step "&Undo" would take back.
void nameUndo(MainWindow& main) {
    QAction* action = main.command(QStringLiteral("editUndo"));
    // The caption is built from the bare word each time, so the name of an earlier step does not
    // stay behind. Without a loaded tournament or a step to undo it remains plain.
    QString caption = QString::fromLatin1(kUndoCaption);
    if (main.tournament().tournamentLoaded) {
        const HistoryListing listing = readHistory(main.tournament(), main.host());
        if (const auto target = undoTarget(listing.entries)) {
            for (const JournalEntry& entry : listing.entries) {
                if (entry.id == *target) {
                    caption += QLatin1Char(' ') + fromAnsi(entryWhat(entry));
                }
            }
        }
    }
    action->setText(caption);
}

// Kilobytes are rounded up, so 1 byte reads "1 KB" and 1025 bytes "2 KB". From 10240 KB on the
// size is in whole megabytes, rounded down: 10240 KB reads "10 MB" and 20479 KB "19 MB".
std::string sizeText(std::uint64_t bytes) {
    const std::uint64_t kb = (bytes + 1023) / 1024;
    return kb < 10240 ? std::to_string(kb) + " KB" : std::to_string(kb / 1024) + " MB";
}

}  // namespace

HistoryWindow::HistoryWindow(MainWindow& main)
    : FormWindow(main, "history", QStringLiteral("Tournament History")),
      list_(named(new QListWidget, "List1")),
      size_(named(new QLabel, "Label1")),
      restoreButton_(named(new QPushButton(QStringLiteral("&Restore")), "Command1")),
      exitButton_(named(new QPushButton(QStringLiteral("E&xit")), "Command2")) {
    setFormSize(9000, 6000);
    setBorder(Border::SizableNoMaximise);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(size_);
    buttons->addStretch();
    buttons->addWidget(restoreButton_);
    buttons->addWidget(exitButton_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(list_, 1);
    layout->addLayout(buttons);
    // The button, a double click and, through the default button, Enter all lead to restore, which
    // works on the list's current row.
    connect(restoreButton_, &QPushButton::clicked, this, &HistoryWindow::restore);
    connect(list_, &QListWidget::itemDoubleClicked, this, &HistoryWindow::restore);
    connect(exitButton_, &QPushButton::clicked, this, &FormWindow::closeForm);
    setDefaultButton(restoreButton_);
    setCancelButton(exitButton_);
    fillList();
}

void HistoryWindow::activated() {
    // Steps taken in other windows may have added entries since this one was last active.
    fillList();
}

void HistoryWindow::fillList() {
    const HistoryListing listing = readHistory(t(), host());
    // The entries and the list are filled together in the same order, so row n of the list is
    // entries_[n]; restore depends on that.
    entries_ = listing.entries;
    list_->clear();
    for (const JournalEntry& entry : entries_) {
        list_->addItem(fromAnsi(entryLine(entry)));
    }
    size_->setText(QString::fromLatin1(
        (std::to_string(entries_.size()) + " entries, " + sizeText(listing.size)).c_str()));
    restoreButton_->setEnabled(!entries_.empty());
}

void HistoryWindow::restore() {
    const int row = list_->currentRow();
    // The row is -1 when no entry is current, and then nothing happens.
    if (row < 0 || row >= static_cast<int>(entries_.size())) {
        return;
    }
    // goBack closes this window, and closing deletes it. The main window is therefore fetched and
    // the entry copied beforehand, and no member may be used after the call.
    MainWindow& owner = main();
    const JournalEntry entry = entries_[static_cast<size_t>(row)];
    // This window closes with the others; it opens again on the history as it now stands.
    goBack(owner, entry, EntryKind::Restore);
    // The result of goBack is not looked at: the history opens again even if the step was not
    // carried out.
    owner.showForm(new HistoryWindow(owner));
}

ChangeLogWindow::ChangeLogWindow(MainWindow& main)
    : GridWindow(main, "changes", QStringLiteral("Change log")) {
    setFormSize(kChangeLogWidth, 5640);
    setBorder(Border::SizableNoMaximise);
}

void ChangeLogWindow::showLog() {
    // Caption and grid are built anew on each call, so choosing the command again refreshes a
    // window that is already open.
    showGrid(changeLogCaption(host().currentTime()), changeLogGrid(t(), host()));
}

void addHistoryCommands(MainWindow& main) {
    QAction* undoAction = main.command(QStringLiteral("editUndo"));
    undoAction->setShortcut(QKeySequence::Undo);
    // The step is named just before the menu opens, so the history is not read after every change.
    // Passing main as the context ends the connection when the main window goes.
    if (auto* menu = qobject_cast<QMenu*>(undoAction->parent())) {
        QObject::connect(menu, &QMenu::aboutToShow, &main, [&main] { nameUndo(main); });
    }
    main.setCommand(QStringLiteral("editUndo"), [&main] { undo(main); });
    main.setCommand(QStringLiteral("editHistory"), [&main] {
        if (!requireLoadedTournament(main.tournament(), main.host())) {
            return;
        }
        // The constructor fills a new window, but a revealed one may be out of date, so the list
        // is filled here in both cases.
        main.showOrReveal<HistoryWindow>([&main] { return new HistoryWindow(main); })->fillList();
    });
    main.setCommand(QStringLiteral("viewChangeLog"), [&main] {
        if (!requireLoadedTournament(main.tournament(), main.host())) {
            return;
        }
        main.showOrReveal<ChangeLogWindow>([&main] { return new ChangeLogWindow(main); })
            ->showLog();
    });
    main.setCommand(QStringLiteral("printChangeLog"),
                    [&main] { printChangeLog(main.tournament(), main.host()); });
}

}  // namespace swissdraw::ui

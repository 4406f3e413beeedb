/*
 * Lists the tournaments found through the host and starts the one that is clicked. The list is
 * read again on each activation, so it follows changes in the files. The first entry can be a
 * message in place of a tournament, and refill compares it with known texts to choose the hint.
 */
#include "ui/selection_window.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QVBoxLayout>

#include "core/lifecycle.h"
#include "ui/form_style.h"
#include "ui/main_window.h"
#include "ui/qt_text.h"

namespace swissdraw::ui {

SelectionWindow::SelectionWindow(MainWindow& main)
    : FormWindow(main, "hovedmenu", QStringLiteral("Select Tournament ")),
      frame_(named(new QGroupBox(QStringLiteral("Welcome to Pelorin Swiss-Draw")), "Frame1")),
      list_(named(new QListWidget, "List2")),
      hint_(named(new QLineEdit(QStringLiteral("           Click to start tournament")), "Text1")) {
    setFormSize(7200, 5400);
    setFormTop(945);
    setBackground(this, formColor(0x808000));
    setFont(formFont(12, true));
    frame_->setFont(formFont(12, true, true));
    setForeground(frame_, Qt::white);
    list_->setFont(fixedFont(9.75));
    hint_->setFont(formFont(9.75));
    hint_->setReadOnly(true);

    auto* inner = new QVBoxLayout(frame_);
    inner->addWidget(list_);
    inner->addWidget(hint_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(frame_);

    connect(list_, &QListWidget::itemClicked, this, &SelectionWindow::entryClicked);
}

void SelectionWindow::activated() {
    refill();
    host().processEvents();
}

void SelectionWindow::refill() {
    list_->clear();
    const std::vector<std::string> entries = listTournaments(host());
    for (const auto& entry : entries) {
        list_->addItem(fromAnsi(entry));
    }
    // An empty directory has no hint at all.
    hint_->setVisible(!(entries.size() == 1 && entries.front() == kNoFiles));
    if (entries.size() == 1 && entries.front() == kNoTournamentFiles) {
        list_->setCurrentRow(0);
    }
    // rfind with position 0 looks only at the start of the text, so this is a prefix test: a first
    // entry beginning with "No t" counts as a message.
    const bool tournaments = !entries.empty() && entries.front().rfind("No t", 0) != 0;
    if (tournaments) {
        hint_->setText(QString(11, ' ') + QStringLiteral("Click to load a tournament"));
        hint_->setFont(formFont(10));
    } else {
        hint_->setText(QStringLiteral(" Create a new tournament from the File menu"));
        hint_->setFont(formFont(8));
    }
}

void SelectionWindow::entryClicked(QListWidgetItem* item) {
    // The message is an ordinary list item and can be clicked, so it is stopped here before it is
    // taken for a tournament.
    if (list_->count() > 0 && list_->item(0)->text() == QLatin1String(kNoTournamentFiles)) {
        return;
    }
    // The text goes back to the ANSI form in which the entry came, and the main window is told
    // only when the selection succeeded.
    if (selectTournament(t(), host(), toAnsi(item->text()))) {
        main().tournamentStarted();
    }
}

}  // namespace swissdraw::ui

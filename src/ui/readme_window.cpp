/*
 * Shows the manual as one list and jumps to the line that belongs to a menu entry. The menu
 * commands share one window through showOrReveal, then call showEntry() on it.
 */
#include "ui/readme_window.h"

#include <QListWidget>
#include <QVBoxLayout>

#include "core/manual.h"
#include "ui/form_style.h"
#include "ui/main_window.h"
#include "ui/qt_text.h"
#include "ui/window_commands.h"

namespace swissdraw::ui {

ReadMeWindow::ReadMeWindow(MainWindow& main)
    : FormWindow(main, "Help", QString::fromLatin1(kReadMeCaption)),
      list_(named(new QListWidget, "List1")) {
    setFormSize(7600, 6435);
    setFormTop(900);
    setBorder(Border::SizableNoMaximise);
    setBackground(this, formColor(0x808080));
    QPalette p = list_->palette();
    p.setColor(QPalette::Base, formColor(0xC0C0C0));
    list_->setPalette(p);
    list_->setFont(formFont(8.25));
    // The list follows the window's height as it is resized. The form's 550 twips less than the
    // window are its caption and borders, which the child window here draws around the form.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(list_);
}

void ReadMeWindow::showEntry(int menuIndex) {
    // An empty list means the first call; later calls only move within the lines already there.
    if (list_->count() == 0) {
        for (const auto& line : manualLines()) {
            list_->addItem(fromAnsi(line));
        }
    }
    // The lines are read back from the list in row order, so the index readMeLine() finds in them
    // is also the row to select.
    std::vector<std::string> lines;
    lines.reserve(list_->count());
    for (int i = 0; i < list_->count(); ++i) {
        lines.push_back(toAnsi(list_->item(i)->text()));
    }
    const int line = readMeLine(lines, menuIndex);
    list_->setCurrentRow(line);
    // Selecting a row alone would scroll just far enough to make it visible, perhaps at the
    // bottom.
    list_->scrollToItem(list_->item(line), QAbstractItemView::PositionAtTop);
}

void addReadMeCommands(MainWindow& main) {
    for (int index = 0; index < kReadMeMenuEntries; ++index) {
        const QString name = QStringLiteral("readMe%1").arg(index);
        if (!main.command(name)) {
            continue;  // a separator
        }
        // The index is captured by value because the loop variable changes and is gone when the
        // command runs.
        main.setCommand(name, [&main, index] {
            auto* window =
                main.showOrReveal<ReadMeWindow>([&main] { return new ReadMeWindow(main); });
            window->showEntry(index);
        });
    }
    main.setCommand(QStringLiteral("aboutLicense"), [&main] { showAbout(main.host()); });
}

}  // namespace swissdraw::ui

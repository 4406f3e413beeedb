/*
 * Shows the status lines as one block of text in a white fixed-pitch label. The layout is set up
 * once, and each call of showLines replaces the whole text and then lets the form grow to it.
 */
#include "ui/status_window.h"

#include <QLabel>
#include <QStringList>
#include <QVBoxLayout>

#include "ui/form_style.h"
#include "ui/main_window.h"
#include "ui/qt_text.h"

namespace swissdraw::ui {

StatusWindow::StatusWindow(MainWindow& main)
    : FormWindow(main, "Status", QStringLiteral("Tournament Status")),
      picture_(named(new QLabel, "Pic1")) {
    setFormSize(3750, 3435);
    setFormPosition(100, 200);
    setBackground(this, formColor(0x808000));
    picture_->setFont(fixedFont(9.75));
    picture_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Plain text shows characters such as < as they are, where Qt could otherwise take a line for
    // markup.
    picture_->setTextFormat(Qt::PlainText);
    setBackground(picture_, Qt::white);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(picture_);
}

void StatusWindow::activated() {
    main().showClock(5, 5);
}

void StatusWindow::showLines(const std::vector<std::string>& lines) {
    picture_->hide();
    QStringList text;
    for (const auto& line : lines) {
        text << fromAnsi(line);
    }
    picture_->setText(text.join('\n'));
    picture_->show();
    growToFit();
}

}  // namespace swissdraw::ui

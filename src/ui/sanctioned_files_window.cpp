/*
 * Shows a notice about the report files and offers a button that makes them. The notice is built
 * once in the constructor from the loaded tournament and is not refreshed later. The Make button
 * asks openSanctionedReport first and calls makeSanctionedFiles only if that agrees.
 */
#include "ui/sanctioned_files_window.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStringList>
#include <QVBoxLayout>

#include "reports/sanctioned_reports.h"
#include "ui/form_style.h"
#include "ui/main_window.h"
#include "ui/qt_text.h"

namespace swissdraw::ui {

SanctionedFilesWindow::SanctionedFilesWindow(MainWindow& main)
    : FormWindow(main, "frmDCFile", QStringLiteral("Sanctioned Tournament Reports on diskette")),
      notice_(named(new QLabel, "Label1")),
      makeButton_(named(new QPushButton(QStringLiteral("&Make file")), "Command1")),
      exitButton_(named(new QPushButton(QStringLiteral("E&xit")), "Command2")) {
    setFormSize(6765, 2655);
    setBorder(Border::Fixed);
    notice_->setFrameShape(QFrame::Box);
    // By default Qt guesses whether a label holds rich text; plain text makes a character such as
    // < in a line appear as it is.
    notice_->setTextFormat(Qt::PlainText);
    notice_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QStringList lines;
    for (const auto& line : sanctionedFilesNotice(t())) {
        lines << fromAnsi(line);
    }
    notice_->setText(lines.join('\n'));
    // The size hint depends on the text, so this must follow setText.
    notice_->setMinimumSize(notice_->sizeHint());

    auto* buttons = new QVBoxLayout;
    buttons->addWidget(makeButton_);
    buttons->addWidget(exitButton_);
    buttons->addStretch();
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(notice_, 1);
    layout->addLayout(buttons);

    connect(makeButton_, &QPushButton::clicked, this, [this] {
        if (openSanctionedReport(t(), host())) {
            makeSanctionedFiles(t(), host());
        }
    });
    connect(exitButton_, &QPushButton::clicked, this, &FormWindow::closeForm);
}

}  // namespace swissdraw::ui

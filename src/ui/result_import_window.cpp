/*
 * Reads a results file into the tournament and shows what came of it. readDiskette passes the
 * tournament and the check box to importResults, lists the refused records and adds the summary to
 * the explanation text. It can be run repeatedly while the form is open. Leaving by the button or
 * by closing the window goes through closeResultImport, and closed_ keeps a successful one from
 * being repeated.
 */
#include "ui/result_import_window.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMdiArea>
#include <QPushButton>
#include <QVBoxLayout>

#include "results/result_import.h"
#include "ui/form_style.h"
#include "ui/main_window.h"
#include "ui/qt_text.h"
#include "ui/window_commands.h"

namespace swissdraw::ui {

ResultImportWindow::ResultImportWindow(MainWindow& main)
    : FormWindow(main, "frmResDisk", QString::fromLatin1(kResultImportCaption)),
      label_(named(new QLabel, "Label1")),
      errors_(named(new QListWidget, "List1")),
      pointConversion_(named(new QCheckBox(QStringLiteral("Point Conversion")), "Check1")),
      readButton_(named(new QPushButton(QStringLiteral("&Read diskette")), "Command1")),
      exitButton_(named(new QPushButton(QStringLiteral("Save and E&xit")), "Command2")) {
    setFormSize(7770, 4785);
    setWindowTitle(fromAnsi(resultImportCaption(t())));
    label_->setFrameShape(QFrame::Box);
    label_->setWordWrap(true);
    // Plain text makes Qt show the joined lines as they are, line breaks included, instead of
    // guessing whether they are rich text.
    label_->setTextFormat(Qt::PlainText);
    label_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label_->setFont(formFont(8));
    setBackground(label_, Qt::white);
    errors_->setFont(fixedFont(9.75));
    pointConversion_->setChecked(pointConversionBoxDefault(t()));
    for (const auto& line : resultImportExplanation(t())) {
        explanation_ << fromAnsi(line);
    }
    label_->setText(explanation_.join('\n'));

    auto* side = new QVBoxLayout;
    side->addWidget(errors_, 1);
    side->addWidget(pointConversion_);
    side->addWidget(readButton_);
    side->addWidget(exitButton_);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(label_, 3);
    layout->addLayout(side, 2);

    connect(readButton_, &QPushButton::clicked, this, &ResultImportWindow::readDiskette);
    connect(exitButton_, &QPushButton::clicked, this, &ResultImportWindow::saveAndExit);
}

// Errors from earlier reads stay in the list unless the outcome says they were cleared, so
// clearing must come before the new lines are added. When nothing was read, the text and the
// status are left as they were.
void ResultImportWindow::readDiskette() {
    const ResultImportOutcome outcome = importResults(t(), host(), pointConversion_->isChecked());
    if (outcome.errorsCleared) {
        errors_->clear();
    }
    for (const auto& line : outcome.errors) {
        errors_->addItem(fromAnsi(line));
    }
    if (!outcome.read) {
        return;
    }
    // Results that could not be saved are not reported as recorded: the message has been shown.
    if (outcome.saved) {
        for (const auto& line : outcome.summary) {
            // Added to the kept explanation, so summaries of successive reads follow one another
            // below the original text.
            explanation_ << fromAnsi(line);
        }
        label_->setText(explanation_.join('\n'));
    }
    main().showStatus();
    main().workspace()->setActiveSubWindow(subWindow());
}

void ResultImportWindow::saveAndExit() {
    if (!closeResultImport(t(), host())) {
        return;  // the message has been shown; the window stays for another try
    }
    // Set before closeForm, so that closeEvent accepts at once and does not run closeResultImport
    // again.
    closed_ = true;
    hideForm();
    main().showStatus();
    closeForm();
}

void ResultImportWindow::closeEvent(QCloseEvent* event) {
    if (!closed_) {
        if (!closeResultImport(t(), host())) {
            event->ignore();
            return;
        }
        closed_ = true;
        main().formLeft();
    }
    event->accept();
}

}  // namespace swissdraw::ui

namespace swissdraw::ui {

void addResultImportCommands(MainWindow& main) {
    main.setCommand(QStringLiteral("editResultsDiskette"), [&main] {
        // An open form is revealed without calling openResultImport again. Otherwise that call
        // decides, and no window is built when it refuses.
        if (auto* open = main.form<ResultImportWindow>()) {
            main.reveal(open);
            return;
        }
        if (openResultImport(main.tournament(), main.host())) {
            main.showForm(new ResultImportWindow(main));
        }
    });
}

}  // namespace swissdraw::ui

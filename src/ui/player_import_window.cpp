/*
 * Lets the user bring players in from a file: shows an explanation, takes a choice between two
 * layouts and hands both to importPlayers. The explanation is fetched again at each activation.
 * Clicking a layout only updates the red warning; the choice itself stays in the radio buttons and
 * is read from them when the import starts. The menu command asks openPlayerImport before it shows
 * the form.
 */
#include "ui/player_import_window.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>
#include <QVBoxLayout>

#include "registration/player_import.h"
#include "ui/form_style.h"
#include "ui/main_window.h"
#include "ui/qt_text.h"
#include "ui/window_commands.h"

namespace swissdraw::ui {

PlayerImportWindow::PlayerImportWindow(MainWindow& main)
    : FormWindow(main, "frmSpildisk", QStringLiteral("Entry of new players from diskette")),
      explanation_(named(new QLabel, "Label2")),
      justName_(named(new QRadioButton(QStringLiteral("&Just name")), "Option1")),
      nameAndNumber_(named(new QRadioButton(QStringLiteral("Name and &Sanct No.")), "Option2")),
      warning_(named(new QLabel, "Label1")),
      readButton_(named(new QPushButton(QStringLiteral("&Read diskette")), "Command1")),
      exitButton_(named(new QPushButton(QStringLiteral("E&xit")), "Command2")) {
    setFormSize(5655, 4890);
    explanation_->setFrameShape(QFrame::Box);
    explanation_->setFont(fixedFont(7.5));
    explanation_->setTextFormat(Qt::PlainText);
    explanation_->setWordWrap(true);
    explanation_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setBackground(explanation_, Qt::white);
    justName_->setChecked(true);
    warning_->setWordWrap(true);
    setForeground(warning_, Qt::red);
    // setChecked above emits no clicked signal, so layoutChosen has not run yet and the label
    // stays hidden until the user clicks a layout.
    warning_->hide();

    auto* options = new QVBoxLayout;
    options->addWidget(justName_);
    options->addWidget(nameAndNumber_);
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(readButton_);
    buttons->addWidget(exitButton_);
    auto* row = new QHBoxLayout;
    row->addLayout(options);
    row->addStretch();
    row->addLayout(buttons);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(explanation_, 1);
    layout->addWidget(warning_);
    layout->addLayout(row);

    connect(justName_, &QRadioButton::clicked, this, &PlayerImportWindow::layoutChosen);
    connect(nameAndNumber_, &QRadioButton::clicked, this, &PlayerImportWindow::layoutChosen);
    connect(readButton_, &QPushButton::clicked, this, &PlayerImportWindow::readDiskette);
    connect(exitButton_, &QPushButton::clicked, this, &FormWindow::closeForm);
}

void PlayerImportWindow::activated() {
    QStringList lines;
    for (const auto& line : playerImportExplanation(t())) {
        lines << fromAnsi(line);
    }
    explanation_->setText(lines.join('\n'));
}

// Both buttons lead here. They share a parent, so Qt keeps them exclusive, and testing
// nameAndNumber_ alone is enough to tell the layouts apart.
void PlayerImportWindow::layoutChosen() {
    const ImportLayout layout =
        nameAndNumber_->isChecked() ? ImportLayout::NameAndNumber : ImportLayout::JustName;
    const std::string warning = playerImportWarning(t(), layout);
    warning_->setText(fromAnsi(warning));
    // An empty warning hides the label, which also gives its space in the layout back to the
    // explanation.
    warning_->setVisible(!warning.empty());
}

void PlayerImportWindow::readDiskette() {
    importPlayers(
        t(), host(),
        nameAndNumber_->isChecked() ? ImportLayout::NameAndNumber : ImportLayout::JustName);
}

void addPlayerImportCommands(MainWindow& main) {
    main.setCommand(QStringLiteral("editPlayersDiskette"), [&main] {
        // The check runs at each use of the command, even when the window is already open and
        // would only be brought forward.
        if (openPlayerImport(main.tournament(), main.host())) {
            main.showOrReveal<PlayerImportWindow>([&main] { return new PlayerImportWindow(main); });
        }
    });
}

}  // namespace swissdraw::ui

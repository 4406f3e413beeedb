/*
 * Runs the window in which a round is drawn. The menu command asks startDraw for the opening state
 * and, if that allows it, creates or reveals the window and lets prepare set it up. The draw
 * button passes the ticked options and the window itself to the pairing code, which reports back
 * through the DrawView overrides for the lamp and the status text. After a draw the window is
 * hidden rather than closed, so the same object can serve the next round and prepare has to clear
 * what the last one left.
 */
#include "ui/draw_window.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QStringList>
#include <QVBoxLayout>

#include "ui/form_style.h"
#include "ui/main_window.h"
#include "ui/qt_text.h"
#include "ui/window_commands.h"

namespace swissdraw::ui {
namespace {

// The circle spans 2 to 22 in a 24-pixel square, and its 2-pixel pen adds one pixel on either
// side, so the outline is not cut at the edge.
QPixmap greenLamp() {
    QPixmap lamp(24, 24);
    lamp.fill(Qt::transparent);
    QPainter p(&lamp);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(QColor(0, 200, 0));
    p.setPen(QPen(Qt::darkGreen, 2));
    p.drawEllipse(2, 2, 20, 20);
    return lamp;
}

}  // namespace

DrawWindow::DrawWindow(MainWindow& main)
    : FormWindow(main, "frmRunde", QStringLiteral("Performing Swiss-Draw")),
      matchWin_(named(new QCheckBox(QStringLiteral("&Match win pairing")), "Check3")),
      randomTables_(named(new QCheckBox(QStringLiteral("Random &Tables")), "Check2")),
      forcedRandom_(named(new QCheckBox(QStringLiteral("&Forced Ran- dom Pairing")), "Check1")),
      frame_(named(new QGroupBox, "Frame2")),
      statusArea_(named(new QLabel, "Picture2")),
      light_(named(new QLabel, "Picture1")),
      drawButton_(named(new QPushButton(QStringLiteral("&Draw")), "Command1")),
      exitButton_(named(new QPushButton(QStringLiteral("E&xit")), "Command2")) {
    setFormSize(4000, 4200);
    setFormLeft(2000);
    setBackground(this, formColor(0xC0C0C0));
    frame_->setFont(formFont(9.75, true, true));
    frame_->setStyleSheet(captionInsideFrame(QStringLiteral("Frame2"), QStringLiteral("#000080"),
                                             QStringLiteral("white")));
    statusArea_->setFont(fixedFont(8));
    statusArea_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    statusArea_->setTextFormat(Qt::PlainText);
    setBackground(statusArea_, Qt::white);
    statusArea_->setMinimumHeight(110);
    // Wide enough for the longest outcome line, so no line is cut at the right.
    statusArea_->setMinimumWidth(statusArea_->fontMetrics().horizontalAdvance(QString(40, u'M')));
    light_->setPixmap(greenLamp());
    // The lamp and the forced pairing box start hidden; greenLight and prepare decide when they
    // show.
    light_->hide();
    forcedRandom_->hide();

    auto* inner = new QVBoxLayout(frame_);
    inner->addWidget(statusArea_);
    auto* lightRow = new QHBoxLayout;
    lightRow->addStretch();
    lightRow->addWidget(light_);
    inner->addLayout(lightRow);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(drawButton_);
    buttons->addWidget(exitButton_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(matchWin_);
    layout->addWidget(randomTables_);
    layout->addWidget(forcedRandom_);
    layout->addWidget(frame_, 1);
    layout->addLayout(buttons);

    // The signal clicked comes from the user's click and not from setChecked, so the resets in
    // prepare and runDraw do not run this rule. The random tables setting left in choices is
    // copied back to its box.
    connect(forcedRandom_, &QCheckBox::clicked, this, [this](bool on) {
        DrawChoices choices = ticked();
        clickForcedRandom(choices, on);
        randomTables_->setChecked(choices.randomTables);
    });
    connect(drawButton_, &QPushButton::clicked, this, &DrawWindow::runDraw);
    connect(exitButton_, &QPushButton::clicked, this, &FormWindow::closeForm);
}

// The window may still hold the ticks of an earlier draw. Random tables is cleared for every draw,
// while the other two boxes keep their tick if they are offered again and lose it if they are not.
void DrawWindow::prepare(const DrawWindowState& state) {
    frame_->setTitle(fromAnsi(state.caption));
    showStatus(state.statusLines);
    randomTables_->setChecked(false);
    matchWin_->setVisible(state.offerMatchWin);
    if (!state.offerMatchWin) {
        matchWin_->setChecked(false);
    }
    forcedRandom_->setVisible(state.offerForcedRandom);
    if (!state.offerForcedRandom) {
        forcedRandom_->setChecked(false);
    }
    drawButton_->setFocus();
}

void DrawWindow::runDraw() {
    // The qualified name picks the free function of the pairing code; a bare runDraw would call
    // this method again. The options are read before the draw starts, while the window is still
    // visible.
    swissdraw::runDraw(t(), host(), ticked(), this);
    emit main().matchProgramReplaced();
    main().showStatus();
    forcedRandom_->hide();
    forcedRandom_->setChecked(false);
    hideForm();
}

DrawChoices DrawWindow::ticked() const {
    DrawChoices choices;
    // Qt's isVisible is also false while the window around the box is hidden, so ticked gives the
    // right options only when the window is on screen.
    choices.matchWin = matchWin_->isVisible() && matchWin_->isChecked();
    choices.randomTables = randomTables_->isChecked();
    choices.forcedRandom = forcedRandom_->isVisible() && forcedRandom_->isChecked();
    return choices;
}

void DrawWindow::greenLight(bool on) {
    light_->setVisible(on);
    // The draw runs inside the button's click handler, so pending events are handled here to let
    // the lamp change before the draw ends.
    host().processEvents();
}

void DrawWindow::showStatus(const std::vector<std::string>& lines) {
    QStringList text;
    for (const auto& line : lines) {
        text << fromAnsi(line);
    }
    // The order matters: the new text gives the label its size hint, makeRoomForText raises the
    // label's least size to it, and growToFit then measures the form with that size.
    statusArea_->setText(text.join('\n'));
    makeRoomForText(statusArea_);
    growToFit();
    host().processEvents();
}

void DrawWindow::clearStatus() {
    // The label keeps the least size it gained from earlier text, so the window does not shrink.
    statusArea_->clear();
}

}  // namespace swissdraw::ui

namespace swissdraw::ui {

void addDrawCommands(MainWindow& main) {
    main.setCommand(QStringLiteral("performSwissDraw"), [&main] {
        const DrawWindowState state = startDraw(main.tournament(), main.host());
        // The state is tested before the window is touched, so a refused draw neither opens nor
        // changes it.
        if (!state.open) {
            return;
        }
        main.showOrReveal<DrawWindow>([&main] { return new DrawWindow(main); })->prepare(state);
        emit main.matchProgramReplaced();
    });
}

}  // namespace swissdraw::ui

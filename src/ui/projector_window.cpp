/*
 * Fills a separate full-colour window with pairings, tables or standings in large type, turning
 * the pages by itself, next to a round clock and a QR code. refresh turns the tournament into
 * header_ and lines_, and showPage puts the slice for page_ into the grid, so paging needs no new
 * data. A one-second timer rereads the clock file and counts towards the next page. Keys change
 * the mode, page, page time and clock; clock changes go through the file, which is also what the
 * display reads.
 */
#include "ui/projector_window.h"

#include <QDateTime>
#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QTableWidget>

#include "core/tournament_files.h"
#include "model/round_lookup.h"
#include "publish/round_seating.h"
#include "reports/match_program_view.h"
#include "reports/standings_view.h"
#include "ui/qr_code.h"
#include "ui/qt_text.h"

namespace swissdraw::ui {
namespace {

// Limits for the bracket keys, in seconds per page.
constexpr int kFewestPageSeconds = 3;
constexpr int kMostPageSeconds = 60;

// Plain text: a tournament name such as "<b>Cup</b>" shows as typed, not as markup.
QLabel* label(const char* name, QWidget* parent) {
    auto* l = new QLabel(parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setTextFormat(Qt::PlainText);
    return l;
}

QString name(const Tournament& t, int playerNo) {
    return fromAnsi(trim(playerName(t, playerNo)));
}

}  // namespace

ProjectorWindow::ProjectorWindow(Tournament& t, Host& host, std::function<void()> clockChanged,
                                 QWidget* owner)
    : QWidget(owner, Qt::Window),
      t_(t),
      host_(host),
      clockChanged_(std::move(clockChanged)),
      heading_(label("Label1", this)),
      timeOfDay_(label("Label2", this)),
      countdown_(label("Label3", this)),
      qr_(label("Picture1", this)),
      address_(label("Label4", this)),
      grid_(new QTableWidget(this)) {
    setObjectName(QStringLiteral("frmProjector"));
    setWindowTitle(QStringLiteral("Projector"));
    // Closing the window destroys it, so a pointer kept elsewhere must not be used after that.
    setAttribute(Qt::WA_DeleteOnClose);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, Qt::black);
    colours.setColor(QPalette::WindowText, Qt::white);
    colours.setColor(QPalette::Base, Qt::black);
    colours.setColor(QPalette::AlternateBase, QColor(0x20, 0x20, 0x30));
    colours.setColor(QPalette::Text, Qt::white);
    setPalette(colours);
    setAutoFillBackground(true);

    grid_->setObjectName(QStringLiteral("Grid1"));
    grid_->setPalette(colours);
    grid_->setAlternatingRowColors(true);
    grid_->verticalHeader()->hide();
    grid_->setShowGrid(false);
    // The grid must not take the focus, or it would handle keys such as Page Down itself before
    // keyPressEvent of this window saw them.
    grid_->setFocusPolicy(Qt::NoFocus);
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->setSelectionMode(QAbstractItemView::NoSelection);
    // Rows are shown by page and never scrolled, so the bars would only take up room.
    grid_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid_->horizontalHeader()->setStyleSheet(
        QStringLiteral("QHeaderView::section{background:#203050;color:white;border:0}"));
    qr_->setAlignment(Qt::AlignCenter);
    address_->setAlignment(Qt::AlignCenter);

    auto* layout = new QGridLayout(this);
    layout->addWidget(heading_, 0, 0);
    layout->addWidget(timeOfDay_, 0, 1, Qt::AlignRight);
    layout->addWidget(countdown_, 1, 0, 1, 2);
    layout->addWidget(grid_, 2, 0, 1, 2);
    layout->addWidget(qr_, 0, 2, 3, 1, Qt::AlignTop);
    layout->addWidget(address_, 3, 2);
    layout->setColumnStretch(0, 1);
    layout->setRowStretch(2, 1);
    setFocusPolicy(Qt::StrongFocus);

    connect(&timer_, &QTimer::timeout, this, &ProjectorWindow::tick);
    timer_.start(1000);
    refresh();
}

// Rebuilds the lines for the current mode and keeps the page if it still exists. The heading is
// set before showPage, which adds the page number to it.
void ProjectorWindow::refresh() {
    header_.clear();
    lines_.clear();
    const int round = t_.currentRound;
    switch (mode_) {
        case Mode::Pairings:
            header_ = {QStringLiteral("Name"), QStringLiteral("Table"), QStringLiteral("Opponent")};
            for (const PairingLine& line : pairingsByName(t_, round)) {
                // Table 0 stands for the bye: the table cell stays blank and the opponent's name
                // is not looked up.
                lines_.push_back(
                    {name(t_, line.playerNo), line.table ? QString::number(line.table) : QString(),
                     line.table ? name(t_, line.opponent) : QStringLiteral("*** BYE ***")});
            }
            break;
        case Mode::Tables: {
            const ProgramGrid grid = programByTableGrid(t_, round);
            header_ = {QStringLiteral("Table"), QStringLiteral("Player"), QStringLiteral("Result"),
                       QStringLiteral("Player")};
            // Row 0 holds the grid's own headings, which header_ replaces. Column 1 is left out of
            // the projected table.
            for (size_t r = 1; r < grid.rows.size(); ++r) {
                const auto& row = grid.rows[r];
                lines_.push_back({fromAnsi(row[0]), fromAnsi(trim(row[2])), fromAnsi(trim(row[3])),
                                  fromAnsi(trim(row[4]))});
            }
            break;
        }
        case Mode::Standings: {
            const Grid grid = standingsGrid(t_);
            header_ = {QStringLiteral("Rank"), QStringLiteral("Name"), QStringLiteral("Points")};
            // Before a round is completed only the headings are shown.
            if (t_.roundsCompleted > 0) {
                for (size_t r = static_cast<size_t>(grid.fixedRows); r < grid.rows.size(); ++r) {
                    lines_.push_back({fromAnsi(grid.rows[r][0]), fromAnsi(trim(grid.rows[r][2])),
                                      fromAnsi(grid.rows[r][3])});
                }
            }
            break;
        }
    }
    const QString what = mode_ == Mode::Pairings ? QStringLiteral("pairings")
                         : mode_ == Mode::Tables ? QStringLiteral("tables")
                                                 : QStringLiteral("standings");
    const QString title = fromAnsi(trim(t_.setup.tournamentName));
    heading_->setText(
        mode_ == Mode::Standings
            ? QStringLiteral("%1: standings after round %2").arg(title).arg(t_.roundsCompleted)
            : QStringLiteral("%1: round %2 %3").arg(title).arg(round).arg(what));
    // The new list may be shorter: on page index 3 with only two pages left, the display starts
    // again from the first.
    if (page_ >= pageCount()) {
        page_ = 0;
    }
    showPage();
    showClock();
}

// Also called by resizeEvent with the text already shown, so that the code is redrawn to fit the
// new window size.
void ProjectorWindow::setAddress(const QString& address) {
    address_->setText(address);
    const QImage code = address.isEmpty() ? QImage() : qrCodeImage(address);
    // An empty address, or one for which no image comes back, hides the picture; the address text
    // is set either way.
    if (code.isNull()) {
        qr_->clear();
        qr_->hide();
        return;
    }
    // A quarter of the shorter side, but never less than the image's own width: a 1920 by 1080
    // window gives 270 pixels. The fast transformation does not smooth, which keeps the edges of
    // the modules sharp.
    const int side = std::max(code.width(), std::min(width(), height()) / 4);
    qr_->setPixmap(
        QPixmap::fromImage(code.scaled(side, side, Qt::KeepAspectRatio, Qt::FastTransformation)));
    qr_->show();
}

void ProjectorWindow::setMode(Mode mode) {
    mode_ = mode;
    // A new mode starts on its first page with the full page time.
    page_ = 0;
    secondsOnPage_ = 0;
    refresh();
}

int ProjectorWindow::rowsPerPage() const {
    const int rowHeight = std::max(1, grid_->verticalHeader()->defaultSectionSize());
    // The viewport may have no height before the first layout, so the room is then estimated from
    // the grid less 40 pixels. The result is at least 1, as pageCount divides by it.
    const int room =
        grid_->viewport()->height() > 0 ? grid_->viewport()->height() : grid_->height() - 40;
    return std::max(1, room / rowHeight);
}

int ProjectorWindow::pageCount() const {
    const int rows = rowsPerPage();
    // Rounds up: 45 lines at 20 to a page give (45 + 19) / 20 = 3 pages. An empty list still
    // counts as one page, so taking a remainder by pageCount is possible at any time.
    return std::max(1, (static_cast<int>(lines_.size()) + rows - 1) / rows);
}

void ProjectorWindow::showPage() {
    const int rows = rowsPerPage();
    const int first = page_ * rows;
    const int count = std::max(0, std::min(rows, static_cast<int>(lines_.size()) - first));
    // clear also removes the header labels, so they are set again for each page.
    grid_->clear();
    grid_->setColumnCount(static_cast<int>(header_.size()));
    grid_->setHorizontalHeaderLabels(header_);
    grid_->setRowCount(count);
    for (int r = 0; r < count; ++r) {
        const QStringList& line = lines_[static_cast<size_t>(first + r)];
        for (int c = 0; c < line.size(); ++c) {
            auto* cell = new QTableWidgetItem(line[c]);
            cell->setForeground(Qt::white);
            grid_->setItem(r, c, cell);
        }
    }
    for (int c = 0; c < grid_->columnCount(); ++c) {
        // Columns with names share the spare width, while numbers and results take only what they
        // need.
        const bool wide = header_[c] == QLatin1String("Name") ||
                          header_[c] == QLatin1String("Player") ||
                          header_[c] == QLatin1String("Opponent");
        grid_->horizontalHeader()->setSectionResizeMode(
            c, wide ? QHeaderView::Stretch : QHeaderView::ResizeToContents);
    }
    if (pageCount() > 1) {
        // The old page number is cut off first, so that turning from (1/3) to (2/3) replaces it
        // and does not append a second one.
        heading_->setText(heading_->text().section(QStringLiteral("  ("), 0, 0) +
                          QStringLiteral("  (%1/%2)").arg(page_ + 1).arg(pageCount()));
    }
}

void ProjectorWindow::showClock() {
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    timeOfDay_->setText(QDateTime::currentDateTime().toString(QStringLiteral("HH:mm")));
    // Read from the file each time, so a change written by another part of the program shows at
    // the next tick.
    const auto clock = readRoundClock(dataPath(host_, roundClockFileName(t_)));
    // A clock left from another round is treated like no clock at all, and the end signal is made
    // ready again.
    if (!clock || clock->round != t_.currentRound || t_.currentRound < 1) {
        countdown_->clear();
        endSignalled_ = false;
        return;
    }
    const std::int64_t left = secondsLeft(*clock, now);
    QString text = QString::fromStdString(clockCountdown(left));
    if (clock->paused) {
        text += QStringLiteral("  (stopped)");
    } else if (left == 0) {
        text = QStringLiteral("Time!");
        // The time stays at zero for many ticks, but the flag allows one beep only. It is reset
        // once time is left again, for example after minutes are added.
        if (!endSignalled_) {
            endSignalled_ = true;
            host_.beep();
        }
    } else {
        endSignalled_ = false;
        text += QStringLiteral("  until ") + QString::fromStdString(clockTimeOfDay(clock->endsAt));
    }
    countdown_->setStyleSheet(left == 0 && !clock->paused ? QStringLiteral("color:#ff5050")
                                                          : QStringLiteral("color:#ffd060"));
    countdown_->setText(text);
}

// Reads the clock, applies the change and writes it back. Nothing happens without a clock for the
// current round, and after a failed write the display and clockChanged_ are left alone.
void ProjectorWindow::changeClock(const std::function<void(RoundClock&, std::int64_t)>& change) {
    const std::string path = dataPath(host_, roundClockFileName(t_));
    auto clock = readRoundClock(path);
    if (!clock || clock->round != t_.currentRound) {
        return;
    }
    change(*clock, QDateTime::currentSecsSinceEpoch());
    const FileWriteResult written = writeRoundClock(path, *clock);
    if (!written.ok) {
        host_.ask(
            {"The clock file " + roundClockFileName(t_) + " could not be written", written.reason},
            Buttons::Ok, Icon::Exclamation, "");
        return;
    }
    showClock();
    if (clockChanged_) {
        clockChanged_();
    }
}

void ProjectorWindow::tick() {
    showClock();
    // The counter goes up at each tick, even when there is a single page and no turn follows.
    // After the last page the display returns to the first.
    if (++secondsOnPage_ >= pageSeconds_ && pageCount() > 1) {
        secondsOnPage_ = 0;
        page_ = (page_ + 1) % pageCount();
        showPage();
    }
}

void ProjectorWindow::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_P:
            setMode(Mode::Pairings);
            break;
        case Qt::Key_T:
            setMode(Mode::Tables);
            break;
        case Qt::Key_S:
            setMode(Mode::Standings);
            break;
        case Qt::Key_Space:
            // One key both stops and restarts the clock, depending on the state just read from the
            // file.
            changeClock([](RoundClock& clock, std::int64_t now) {
                clock.paused ? resumeClock(clock, now) : pauseClock(clock, now);
            });
            break;
        case Qt::Key_Plus:
        case Qt::Key_Minus: {
            const int minutes = event->key() == Qt::Key_Plus ? 1 : -1;
            changeClock([minutes](RoundClock& clock, std::int64_t now) {
                addMinutes(clock, minutes, now);
            });
            break;
        }
        // The left bracket lengthens the time per page by a second and the right one shortens it,
        // between 3 and 60.
        case Qt::Key_BracketLeft:
            pageSeconds_ = std::min(kMostPageSeconds, pageSeconds_ + 1);
            break;
        case Qt::Key_BracketRight:
            pageSeconds_ = std::max(kFewestPageSeconds, pageSeconds_ - 1);
            break;
        case Qt::Key_PageDown:
            page_ = (page_ + 1) % pageCount();
            // Turning by hand restarts the page time, so the timer does not turn the page again at
            // once.
            secondsOnPage_ = 0;
            showPage();
            break;
        case Qt::Key_PageUp:
            // The page count is added first so that the value cannot be negative: from page 0 of
            // 3, (0 + 3 - 1) % 3 gives 2, the last page.
            page_ = (page_ + pageCount() - 1) % pageCount();
            secondsOnPage_ = 0;
            showPage();
            break;
        case Qt::Key_Escape:
            close();
            break;
        default:
            QWidget::keyPressEvent(event);
    }
}

void ProjectorWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // Large type: about twenty lines to the screen.
    const int pixels = std::max(14, height() / 28);
    QFont big = font();
    big.setPixelSize(pixels);
    grid_->setFont(big);
    grid_->horizontalHeader()->setFont(big);
    // rowsPerPage divides by this height, so it has to be set before the page check and showPage
    // below.
    grid_->verticalHeader()->setDefaultSectionSize(pixels * 3 / 2);
    QFont heading = big;
    heading.setBold(true);
    heading_->setFont(heading);
    timeOfDay_->setFont(heading);
    QFont clock = big;
    clock.setPixelSize(pixels * 2);
    clock.setBold(true);
    countdown_->setFont(clock);
    QFont small = big;
    small.setPixelSize(std::max(12, pixels * 2 / 3));
    address_->setFont(small);
    setAddress(address_->text());
    // Larger rows or a lower window change the number of pages, so the current page may no longer
    // exist.
    if (page_ >= pageCount()) {
        page_ = 0;
    }
    showPage();
}

}  // namespace swissdraw::ui

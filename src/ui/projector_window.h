#pragma once
// The projector window: full screen on the screen the organiser chooses, the current round's
// pairings by name in large type (name, table, opponent), turning page by page by itself at a
// settable pace, with the round, the time of day, the round clock and the QR code of the served
// pages. Keys: P pairings by name, T the program by table, S the standings; Space stops and
// restarts the round clock, + and - add or take a minute, [ and ] slow down or speed up the pages,
// Page Up and Page Down turn them by hand, Esc closes the window.

#include <QString>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <vector>

#include "host/host.h"
#include "model/tournament.h"
#include "publish/round_clock.h"

class QLabel;
class QTableWidget;

namespace swissdraw::ui {

class ProjectorWindow : public QWidget {
    Q_OBJECT
  public:
    enum class Mode { Pairings, Tables, Standings };

    // `clockChanged` runs after the window has changed the round clock's file.
    // A window of its own (for a screen of its own) that goes with `owner`.
    ProjectorWindow(Tournament& t, Host& host, std::function<void()> clockChanged, QWidget* owner);

    // Rebuilds the lines from the tournament, keeping the page where it can.
    void refresh();
    // The address of the served pages for the QR code; empty shows none.
    void setAddress(const QString& address);
    void setMode(Mode mode);
    Mode mode() const { return mode_; }
    int page() const { return page_; }
    int pageCount() const;
    int pageSeconds() const { return pageSeconds_; }
    // The lines of the current mode, cells as shown.
    const std::vector<QStringList>& lines() const { return lines_; }

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    void showPage();
    void tick();
    void showClock();
    void changeClock(const std::function<void(RoundClock&, std::int64_t)>& change);
    int rowsPerPage() const;

    Tournament& t_;
    Host& host_;
    std::function<void()> clockChanged_;
    QLabel* heading_;
    QLabel* timeOfDay_;
    QLabel* countdown_;
    QLabel* qr_;
    QLabel* address_;
    QTableWidget* grid_;
    QTimer timer_;
    Mode mode_ = Mode::Pairings;
    QStringList header_;
    std::vector<QStringList> lines_;
    int page_ = 0;
    int secondsOnPage_ = 0;
    int pageSeconds_ = 10;
    bool endSignalled_ = false;
};

}  // namespace swissdraw::ui

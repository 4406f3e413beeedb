#pragma once
// The Swiss-Draw menu command, the redraw of a current round and the "&Draw" button, as
// operations on the loaded tournament. The window (or the command line) shows what they return.

#include <optional>
#include <string>
#include <vector>

#include "host/host.h"
#include "model/tournament.h"
#include "pairing/swiss_draw.h"

namespace swissdraw {

// What the draw window shows while a draw runs; every method may be left as it is.
class DrawView {
  public:
    virtual ~DrawView() = default;
    virtual void greenLight(bool /*on*/) {}
    // The status area, all its lines so far.
    virtual void showStatus(const std::vector<std::string>& /*lines*/) {}
    virtual void clearStatus() {}
};

// What the draw window is opened with.
struct DrawWindowState {
    bool open = false;  // false: the command was refused or cancelled
    bool offerForcedRandom = false;
    bool offerMatchWin = false;
    std::string caption;                   // "Round " and the round to be drawn
    std::vector<std::string> statusLines;  // the status area's opening lines
};

struct DrawChoices {
    bool matchWin = false;
    bool randomTables = false;
    bool forcedRandom = false;
};

// The options' boxes ticked or cleared, in the window's rules: a click on "&Forced Ran- dom
// Pairing", ticking or clearing it, clears "Random &Tables".
void clickForcedRandom(DrawChoices& choices, bool ticked);
// The options ticked from top to bottom, as the command line gives them all at once; nothing when
// random tables would not stay ticked.
std::optional<DrawChoices> tickedTopToBottom(bool matchWin, bool randomTables, bool forcedRandom);

struct DrawReport {
    PairingResult pairing;
    std::vector<std::string> lines;  // the status area after a successful draw; empty otherwise
    bool saved = true;  // false: the draw stands in memory but a file could not be written

    bool ok() const { return pairing.ok(); }
};

// The options the draw window offers for the next round: forced random pairing before round 1 of
// a rating adjusting tournament, match win pairing after round 1 with point conversion.
struct OfferedOptions {
    bool forcedRandom = false;
    bool matchWin = false;
};
OfferedOptions offeredOptions(const Tournament& t);

// Perform > "&Swiss-Draw": the refusals, the redraw of a current round, and the window's state.
DrawWindowState startDraw(Tournament& t, Host& host);

// Asks whether the current round is to be drawn again and, on OK, takes it back (with its results
// deleted and saved when some were entered). False when the user cancels.
bool prepareRedraw(Tournament& t, Host& host);

// The "&Draw" button.
DrawReport runDraw(Tournament& t, Host& host, const DrawChoices& choices, DrawView* view = nullptr);

// After a draw that found no pairing by the classic Swiss method: when a pairing without rematches
// exists, says so and, on OK, draws the round by it (closest to the Swiss order), saves it and
// recalculates the standings. Otherwise (none exists, or Cancel) `failed` as it was.
DrawReport offerClosestPairing(Tournament& t, Host& host, const DrawReport& failed,
                               const DrawOptions& options, DrawView* view = nullptr);

// Draws round CurrentRound + 1, shows a failure's message, and after a successful draw saves the
// tournament and recalculates the standings.
DrawReport makeSwissDraw(Tournament& t, Host& host, const DrawOptions& options,
                         DrawView* view = nullptr, const DrawTuning& tuning = {});

// The status lines of a successful draw, ending with " Updating tables...." still unfinished.
std::vector<std::string> outcomeLines(const PairingResult& result);

}  // namespace swissdraw

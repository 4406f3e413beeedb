// The prints of a full tournament, 998 players after 20 rounds: building the pages of the
// standings and of the program by player, and rendering the standings as a PDF file.

#include <benchmark/benchmark.h>

#include "bench_support.h"
#include "reports/match_program_print.h"
#include "reports/standings_print.h"
#include "standings/standings.h"
#ifdef SWISSDRAW_BENCH_PDF
#include "render/page_renderer.h"
#endif

namespace swissdraw {
namespace {

// The full tournament as a loaded one, with names and its standings.
Tournament printedTournament() {
    Tournament t = bench::fullTournament(true);
    for (int p = 1; p <= t.playerCount(); ++p) {
        t.players[p].name = "Player " + std::to_string(p);
    }
    t.tournamentLoaded = true;
    t.reportHeading = "Pelorin Swiss-Draw 2.28  Autumn Cup 12/20/26 at ";
    calculateStandings(t);
    return t;
}

// The host whose print jobs keep the pages of the last print.
class RecordingHost : public bench::SilentHost {
  public:
    std::unique_ptr<PrintJob> preparePrinter() override {
        return std::make_unique<PageRecorder>([this](Pages p) { pages = std::move(p); });
    }
    Pages pages;
};

void BM_StandingsPages(benchmark::State& state) {
    const Tournament t = printedTournament();
    RecordingHost host;
    for (auto _ : state) {
        printStandings(t, host);
        benchmark::DoNotOptimize(host.pages.data());
    }
    state.counters["pages"] = static_cast<double>(host.pages.size());
}

void BM_ProgramByPlayerPages(benchmark::State& state) {
    const Tournament t = printedTournament();
    RecordingHost host;
    for (auto _ : state) {
        printProgramByPlayer(t, host, kMaxRoundsLimit);
        benchmark::DoNotOptimize(host.pages.data());
    }
    state.counters["pages"] = static_cast<double>(host.pages.size());
}

BENCHMARK(BM_StandingsPages)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ProgramByPlayerPages)->Unit(benchmark::kMillisecond);

#ifdef SWISSDRAW_BENCH_PDF
void BM_StandingsPdf(benchmark::State& state) {
    const Tournament t = printedTournament();
    RecordingHost host;
    printStandings(t, host);
    bench::Workspace workspace("pdf");
    const std::string file = (workspace.path() / "standings.pdf").string();
    for (auto _ : state) {
        if (render::writePdf(file, host.pages, "Courier", 10)) {
            state.SkipWithError("the PDF file could not be written");
            break;
        }
    }
}
BENCHMARK(BM_StandingsPdf)->Unit(benchmark::kMillisecond);
#endif

}  // namespace
}  // namespace swissdraw

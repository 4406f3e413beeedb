#include "core/tournament_files.h"

#include <filesystem>

#include "core/file_reporting.h"
#include "model/file_formats.h"
#include "model/text.h"

namespace swissdraw {

std::string dataPath(Host& host, const std::string& fileName) {
    return (std::filesystem::path(host.dataDirectory()) / fileName).string();
}

bool writeSetupFile(Tournament& t, Host& host) {
    return saveTournamentFile(host, t.files.setup, formatSetupFile(t.setup));
}

namespace {

// Records without a rating are stored with the guest rating in a rating adjusting tournament; the
// table takes that rating over once the file holds it.
void takeOverStoredRating(Tournament& t, int number) {
    t.players[number].rating = storedRating(t, t.players[number].rating);
}

}  // namespace

bool writePlayerFile(Tournament& t, Host& host) {
    if (t.playerCount() == 0) {
        return true;
    }
    if (!saveTournamentFile(host, t.files.players, formatPlayerFile(t))) {
        return false;
    }
    for (int p = 1; p <= t.playerCount(); ++p) {
        takeOverStoredRating(t, p);
    }
    return true;
}

bool appendPlayerLine(Tournament& t, Host& host, int number) {
    if (number < 1 || number > t.playerCount()) {
        return false;
    }
    if (!appendTournamentFile(host, t.files.players, formatPlayerLine(t, number))) {
        return false;
    }
    takeOverStoredRating(t, number);
    return true;
}

bool writePreRegFile(Tournament& t, Host& host) {
    return saveTournamentFile(host, t.files.preRegistrations, formatPreRegFile(t));
}

bool writeMatchProgramFile(Tournament& t, Host& host) {
    return saveTournamentFile(host, t.files.matchProgram, formatMatchProgramFile(t));
}

bool writeScheduleFile(Tournament& t, Host& host) {
    return saveTournamentFile(host, t.files.schedule, formatScheduleFile(t));
}

bool writeRoundFile(Tournament& t, Host& host) {
    return saveTournamentFile(host, t.files.rounds, formatRoundFile(t));
}

bool writeTotalsFile(Tournament& t, Host& host) {
    if (t.roundsCompleted == 0) {
        return true;
    }
    return saveTournamentFile(host, t.files.totals, formatTotalsFile(t));
}

}  // namespace swissdraw

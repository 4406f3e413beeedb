/*
 * Derives the names of a tournament's files from its four-character code, and clears them when the
 * code is not valid.
 */
#include "model/file_names.h"

#include "model/text.h"

namespace swissdraw {

bool isTournamentCode(const std::string& code) {
    // The length is checked first because the tests below index all four characters.
    if (code.size() != 4) {
        return false;
    }
    const char letter = upper(code.substr(0, 1))[0];
    // The first digit may not be 0, so a100 passes and A099 does not.
    return letter >= 'A' && letter <= 'Z' && code[1] >= '1' && code[1] <= '9' && code[2] >= '0' &&
           code[2] <= '9' && code[3] >= '0' && code[3] <= '9';
}

void setFileNames(Tournament& t) {
    if (!isTournamentCode(t.tournamentCode)) {
        t.files = {};
        return;
    }
    const std::string code = upper(t.tournamentCode);
    t.files.setup = code + "fast.dat";
    t.files.players = code + "delt.dat";
    t.files.preRegistrations = code + "delt.pre";
    t.files.matchProgram = code + "kamp.dat";
    t.files.schedule = code + "skem.dat";
    t.files.rounds = code + "rund.dat";
    t.files.totals = code + "slut.dat";
    t.files.playoff = code + "elim.dat";
}

}  // namespace swissdraw

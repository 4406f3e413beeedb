/*
 * Gates the register on the loaded flag, reading the tournament without changing it.
 */
#include "registration/register_guard.h"

namespace swissdraw {

bool openPlayerRegister(const Tournament& t, Host& host) {
    if (!t.tournamentLoaded) {
        host.beep();
        host.plain({kNoTournamentActive});
        return false;
    }
    return true;
}

}  // namespace swissdraw

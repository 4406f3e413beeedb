#pragma once
// Substitute sanction numbers for players who forgot theirs ("JOE") or have none yet ("TEMP"). The
// serials live in the setup, so the setup file must be written after one is issued.

#include <string>

#include "model/tournament.h"

namespace swissdraw {

inline constexpr int kSanctionNumberLength = 8;

// "JOE" + NextJoeNumber in at least three digits; advances the serial.
std::string issueJoeNumber(TournamentSetup& s);
// "TEMP" + NextTempNumber in at least two digits, or a JOE number once TEMP99 has been issued.
std::string issueTempNumber(TournamentSetup& s);
// "TEMP" + NextTempNumber in at least two digits with no JOE fallback (TEMP100 can occur).
std::string issueTempNumberUnbounded(TournamentSetup& s);

// The sanction number a typed number text stands for: "1" a JOE number, "2" a TEMP number, any
// other text itself, trimmed.
std::string sanctionNumberFromText(TournamentSetup& s, const std::string& numberText);

// The number a pre-registration gets when it is enrolled: a membership number of 5 to 8 digits
// stays, the number 1 becomes a JOE number, anything else a TEMP number.
std::string sanctionNumberAtEnrolment(TournamentSetup& s, const std::string& preRegNumber);

}  // namespace swissdraw

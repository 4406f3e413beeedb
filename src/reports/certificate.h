#pragma once
// The Tournament Performance Certificate of one player who completed the tournament: his Swiss
// ranking, points and matches, his playoff matches when he was seeded, and a closing line.

#include <string>
#include <vector>

#include "host/host.h"
#include "model/playoff_bracket.h"
#include "model/tournament.h"

namespace swissdraw {

// The certificate's lines for `holder`; `bracket` is the playoff as read from elim.dat, nothing
// when there is none.
std::vector<std::string> certificateLines(const Tournament& t, int holder,
                                          const std::optional<PlayoffBracket>& bracket,
                                          const std::string& organiser, const std::string& date);

// PrintCertificate: PreparePrinter, then the certificate of `holder`. False when a dialog was
// cancelled.
bool printCertificate(const Tournament& t, Host& host, int holder);

// Print > "Performance &Certificate": its checks, then a certificate for each player number asked
// for until the answer is no player or "More ?" is not answered Yes. False when refused.
bool printCertificates(const Tournament& t, Host& host);

}  // namespace swissdraw

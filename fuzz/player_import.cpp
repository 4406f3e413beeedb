// The player import file of the diskette, in either layout: refused as a whole or read; what is
// read is pre-registered, written and read back as the same entries.

#include "registration/player_import.h"
#include "fuzz_support.h"
#include "model/file_formats.h"
#include "registration/register_lines.h"

using namespace swissdraw;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string bytes(fuzz::bytesOf(data, size));
    // The length picks the layout: each input is read once, every file in both layouts.
    const ImportLayout layout = size % 2 ? ImportLayout::NameAndNumber : ImportLayout::JustName;
    Tournament t = fuzz::fixtureTournament();
    const PlayerImportReading reading = readPlayerImport(t, bytes, layout);
    if (!reading.refusal.empty()) {
        return 0;
    }
    fuzz::require(static_cast<int>(reading.players.size()) <= t.setup.maxPlayers,
                  "no more pre-registrations than the tournament holds");
    t.preRegistrations.assign(1, PreRegistration{});
    t.preRegistrations.insert(t.preRegistrations.end(), reading.players.begin(),
                              reading.players.end());
    sortPreRegistrations(t);
    fuzz::require(parsePreRegFile(formatPreRegFile(t), t) == t.preRegistrations,
                  "imported players are written and read back the same");
    return 0;
}

// The results file of the diskette, read into the fixture's drawn round in the validated points
// system and with point conversion in both layouts: whatever it holds, every result stored is
// one the scoring system can give, and the standings can be calculated.

#include <set>

#include "core/round_table_check.h"
#include "fuzz_support.h"
#include "results/result_import.h"
#include "standings/standings.h"

using namespace swissdraw;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string bytes(fuzz::bytesOf(data, size));
    struct Variant {
        int pointConversion;
        bool box;
    };
    // The length picks the variant: each input is read once.
    static constexpr Variant kVariants[] = {{0, false}, {1, false}, {1, true}};
    for (const Variant v : {kVariants[size % 3]}) {
        Tournament t = fuzz::fixtureTournament();
        t.setup.pointConversion = v.pointConversion;
        t.validationActive = validationRule(t.setup);
        // Switching the fixture to point conversion leaves its points results of round 1
        // impossible: the import must add no fault of its own.
        const auto before = impossibleRoundTables(t);
        const std::set<std::string> known(before.begin(), before.end());
        bench::SilentHost host;
        ResultImportOutcome outcome;
        if (!readResultRecords(t, host, bytes, v.box, outcome)) {
            continue;
        }
        for (const std::string& fault : impossibleRoundTables(t)) {
            fuzz::require(known.count(fault) == 1, "imported results are possible results");
        }
        calculateStandings(t);
    }
    return 0;
}

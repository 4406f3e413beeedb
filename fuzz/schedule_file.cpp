// The schedule file of the fixture tournament.

#include "round_tables.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    swissdraw::fuzz::loadRoundTable(swissdraw::fuzz::RoundTable::Schedule,
                                    swissdraw::fuzz::bytesOf(data, size));
    return 0;
}

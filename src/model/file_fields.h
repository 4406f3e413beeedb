#pragma once
// The fields of a match program table and of a schedule entry in the order the files hold them.

#include "model/tournament.h"

namespace swissdraw {

// Indexed 1-based as the files count the fields.
inline constexpr int TableEntry::*kMatchFields[] = {nullptr,
                                                    &TableEntry::tableNumber,
                                                    &TableEntry::playerOne,
                                                    &TableEntry::playerTwo,
                                                    &TableEntry::playerOneResult,
                                                    &TableEntry::playerTwoResult,
                                                    &TableEntry::duelsDrawn};
inline constexpr int ScheduleEntry::*kScheduleFields[] = {nullptr, &ScheduleEntry::opponent,
                                                          &ScheduleEntry::matchPointsAwarded};
inline constexpr int kMatchFieldCount = 6;
inline constexpr int kScheduleFieldCount = 2;

}  // namespace swissdraw

/*
 * Numbers the outcomes of a contract's flight and specialises EnumMembers with their names for
 * generic enum code.
 */
#pragma once
// How a flown or cancelled flight of a contract was scored.
#include <string_view>
#include <utility>

#include "game/data/tinkerholt/EnumNames.h"

namespace airport {

enum class FlightCompletionStatus : int {
    Incomplete = 0,
    // From here to Break a higher number is a worse result, the reverse of ContractStatus, so the
    // two must not be compared by number.
    Perfect = 1,
    Good = 2,
    Warning = 3,
    Danger = 4,
    Break = 5,
    Cancelled = 6,
    // A value of its own, not a set of flags: code looking for breaks must test both Break and
    // this one.
    CancelledAndBreak = 7,
};

}  // namespace airport

template <>
struct Tinkerholt::Extensions::EnumMembers<airport::FlightCompletionStatus> {
    using S = airport::FlightCompletionStatus;
    static constexpr std::pair<std::string_view, S> kMembers[] = {
        {"Incomplete", S::Incomplete}, {"Perfect", S::Perfect}, {"Good", S::Good},
        {"Warning", S::Warning},       {"Danger", S::Danger},   {"Break", S::Break},
        {"Cancelled", S::Cancelled},   {"CancelledAndBreak", S::CancelledAndBreak}};
};

/*
 * Defines the numbered satisfaction events and pairs each with its name in a table that
 * specialises EnumMembers.
 */
#pragma once
// The kinds of a passenger's satisfaction events (the simulation records them; content names them).
#include <string_view>
#include <utility>

#include "game/data/tinkerholt/EnumNames.h"

namespace airport {

// The numbers are written out, so moving a line does not change its value.
enum class SatisfactionEvent {
    DelayWarning = 0,
    PathfindingResult = 1,
    SpeedResult = 2,
    DensityResult = 3,
    LookingForServiceTag = 4,
    GoingToServiceBuildable = 5,
    ServiceBuildableIsFull = 6,
    RollFailed = 7,
    RollSatisfied = 8,
    TimeOutRoll = 9,
    HygieneResult = 10,
};

}  // namespace airport

// Placed outside airport because a template can be specialised only from its own namespace or one
// that encloses it.
template <>
struct Tinkerholt::Extensions::EnumMembers<airport::SatisfactionEvent> {
    using E = airport::SatisfactionEvent;
    // Kept by hand: a new enumerator needs a row here too, as the compiler does not compare the
    // two lists.
    static constexpr std::pair<std::string_view, E> kMembers[] = {
        {"DelayWarning", E::DelayWarning},
        {"PathfindingResult", E::PathfindingResult},
        {"SpeedResult", E::SpeedResult},
        {"DensityResult", E::DensityResult},
        {"LookingForServiceTag", E::LookingForServiceTag},
        {"GoingToServiceBuildable", E::GoingToServiceBuildable},
        {"ServiceBuildableIsFull", E::ServiceBuildableIsFull},
        {"RollFailed", E::RollFailed},
        {"RollSatisfied", E::RollSatisfied},
        {"TimeOutRoll", E::TimeOutRoll},
        {"HygieneResult", E::HygieneResult},
    };
};

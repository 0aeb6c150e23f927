/*
 * Pairs a numbered enum with a table of its member names, which lets the generic enum helpers turn
 * a value into text and back without a switch.
 */
#pragma once
// What earned an experience grant; callers pass it, the level logic does not use it.
#include <string_view>
#include <utility>

#include "game/data/tinkerholt/EnumNames.h"

namespace airport {

// The numbers are written out, so reordering the lines does not change a member's value.
enum class LevelingOperation {
    Any = 0,
    BuildableConstructed = 1,
    AirlineUnlocked = 2,
    AirlineFirstContract = 3,
    AirlineContractCompleted = 4,
    AirlineRelationshipThresholdReached = 5,
    MissionPoolCompleted = 6,
    MissionCompleted = 7,
};

}  // namespace airport

// Sits outside the airport namespace because a specialization must be declared in a namespace that
// encloses its template.
template <>
struct Tinkerholt::Extensions::EnumMembers<airport::LevelingOperation> {
    using E = airport::LevelingOperation;
    // Kept in step by hand: a new enumerator needs its own pair here.
    static constexpr std::pair<std::string_view, E> kMembers[] = {
        {"Any", E::Any},
        {"BuildableConstructed", E::BuildableConstructed},
        {"AirlineUnlocked", E::AirlineUnlocked},
        {"AirlineFirstContract", E::AirlineFirstContract},
        {"AirlineContractCompleted", E::AirlineContractCompleted},
        {"AirlineRelationshipThresholdReached", E::AirlineRelationshipThresholdReached},
        {"MissionPoolCompleted", E::MissionPoolCompleted},
        {"MissionCompleted", E::MissionCompleted},
    };
};

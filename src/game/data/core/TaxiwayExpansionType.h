#pragma once
// The taxiway's expansions, with their numbers as the configuration and the save use them. Default
// marks the base taxiway and RunwayMediumHaulUpgrade what the runway's medium-haul upgrade adds;
// the others are bought. TakeOffHold adds no links: the taxiway graph refuses it.
#include <cstdint>
#include <string_view>
#include <utility>

#include "game/data/tinkerholt/EnumNames.h"

namespace airport {

enum class TaxiwayExpansionType : int32_t {
    Default = 0,
    AircraftFlux = 1,
    RapidExit = 2,
    RapidExit2 = 3,
    TakeOffHold = 4,
    HoldingPositionGeneralAviation = 5,
    RunwayMediumHaulUpgrade = 6,
};

}  // namespace airport

template <>
struct Tinkerholt::Extensions::EnumMembers<airport::TaxiwayExpansionType> {
    using E = airport::TaxiwayExpansionType;
    static constexpr std::pair<std::string_view, E> kMembers[] = {
        {"Default", E::Default},
        {"AircraftFlux", E::AircraftFlux},
        {"RapidExit", E::RapidExit},
        {"RapidExit2", E::RapidExit2},
        {"TakeOffHold", E::TakeOffHold},
        {"HoldingPositionGeneralAviation", E::HoldingPositionGeneralAviation},
        {"RunwayMediumHaulUpgrade", E::RunwayMediumHaulUpgrade},
    };
};

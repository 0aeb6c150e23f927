#pragma once
// The zone of the airport a grid cell belongs to, with the numbers the layout uses.
#include <cstdint>
#include <string_view>
#include <utility>

#include "game/data/tinkerholt/EnumNames.h"

namespace airport {

enum class AreaType : int32_t {
    None = -1,
    Checkin = 0,
    Security = 1,
    Gate = 2,
    Police = 3,
    Apron = 4,
    TaxiwayOnly = 5,
    RunwayOnly = 6,
    CommercialRamps = 7,
    GARamps = 8,
};

}  // namespace airport

template <>
struct Tinkerholt::Extensions::EnumMembers<airport::AreaType> {
    using E = airport::AreaType;
    static constexpr std::pair<std::string_view, E> kMembers[] = {
        {"None", E::None},         {"Checkin", E::Checkin},         {"Security", E::Security},
        {"Gate", E::Gate},         {"Police", E::Police},           {"Apron", E::Apron},
        {"TaxiwayOnly", E::TaxiwayOnly}, {"RunwayOnly", E::RunwayOnly}, {"CommercialRamps", E::CommercialRamps},
        {"GARamps", E::GARamps}};
};

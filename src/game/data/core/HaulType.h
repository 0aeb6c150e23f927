#pragma once
// The haul types of flights and aircraft, with their numbers as the configuration and the save use them.
#include <string_view>
#include <utility>

#include "game/data/tinkerholt/EnumNames.h"

namespace airport {

enum class HaulType { ShortHaul = 0, MediumHaul = 1, LongHaul = 2, GeneralAviation = 3 };

}  // namespace airport

template <>
struct Tinkerholt::Extensions::EnumMembers<airport::HaulType> {
    using E = airport::HaulType;
    static constexpr std::pair<std::string_view, E> kMembers[] = {{"ShortHaul", E::ShortHaul},
                                                                  {"MediumHaul", E::MediumHaul},
                                                                  {"LongHaul", E::LongHaul},
                                                                  {"GeneralAviation", E::GeneralAviation}};
};

/*
 * Gives each area a fixed number and, through the EnumMembers specialization, the name that
 * EnumNames looks up.
 */
#pragma once
// The terminal areas in which passengers judge their journey.
#include <string_view>
#include <utility>

#include "game/data/tinkerholt/EnumNames.h"

namespace airport {

enum class Area { CheckIn = 0, Security = 1, Gate = 2, Boarding = 3, PoliceControl = 4 };

}  // namespace airport

template <>
struct Tinkerholt::Extensions::EnumMembers<airport::Area> {
    using E = airport::Area;
    // The table is written by hand, so an enumerator added above needs its own pair here.
    static constexpr std::pair<std::string_view, E> kMembers[] = {{"CheckIn", E::CheckIn},
                                                                  {"Security", E::Security},
                                                                  {"Gate", E::Gate},
                                                                  {"Boarding", E::Boarding},
                                                                  {"PoliceControl", E::PoliceControl}};
};

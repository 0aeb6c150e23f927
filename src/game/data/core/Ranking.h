#pragma once
// The rankings of flights, contracts and wear, best first, with their numbers as configured.
#include <string_view>
#include <utility>

#include "game/data/tinkerholt/EnumNames.h"

namespace airport {

enum class Ranking { APlus = 0, A = 1, B = 2, C = 3, D = 4, E = 5, F = 6 };

}  // namespace airport

template <>
struct Tinkerholt::Extensions::EnumMembers<airport::Ranking> {
    using E = airport::Ranking;
    static constexpr std::pair<std::string_view, E> kMembers[] = {{"APlus", E::APlus}, {"A", E::A}, {"B", E::B},
                                                                  {"C", E::C},         {"D", E::D}, {"E", E::E},
                                                                  {"F", E::F}};
};

#pragma once
// The kinds of bundles the shop sells, with their numbers as the catalogue uses them.
#include <string_view>
#include <utility>

#include "game/data/tinkerholt/EnumNames.h"

namespace airport {

enum class BundleType { SpecialPack = 0, HardCurrency = 1, SoftCurrency = 2, Workers = 3, Tokens = 4, Hidden = 5 };

}  // namespace airport

template <>
struct Tinkerholt::Extensions::EnumMembers<airport::BundleType> {
    using E = airport::BundleType;
    static constexpr std::pair<std::string_view, E> kMembers[] = {{"SpecialPack", E::SpecialPack}, {"HardCurrency", E::HardCurrency},
                                                                  {"SoftCurrency", E::SoftCurrency}, {"Workers", E::Workers},
                                                                  {"Tokens", E::Tokens},           {"Hidden", E::Hidden}};
};

#pragma once
// The airline subsidiaries whose passengers' waiting times equipment records separately.
#include <cstdint>
#include <string_view>
#include <utility>

#include "game/data/tinkerholt/EnumNames.h"

namespace airport {

enum class Subsidiary : int32_t { LowCost = 0, Domestic = 1, International = 2 };

}  // namespace airport

template <>
struct Tinkerholt::Extensions::EnumMembers<airport::Subsidiary> {
    using E = airport::Subsidiary;
    static constexpr std::pair<std::string_view, E> kMembers[] = {
        {"LowCost", E::LowCost}, {"Domestic", E::Domestic}, {"International", E::International}};
};

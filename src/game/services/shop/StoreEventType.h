#pragma once
// What happened to a store item: bought, or seen for the first time.
#include <string_view>
#include <utility>

#include "game/data/tinkerholt/EnumNames.h"

namespace airport {

enum class StoreEventType { Purchase = 0, FirstView = 1 };

}  // namespace airport

template <>
struct Tinkerholt::Extensions::EnumMembers<airport::StoreEventType> {
    using E = airport::StoreEventType;
    static constexpr std::pair<std::string_view, E> kMembers[] = {{"Purchase", E::Purchase}, {"FirstView", E::FirstView}};
};

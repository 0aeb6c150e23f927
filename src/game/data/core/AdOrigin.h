#pragma once
// The names of the rewarded ads' origins (the enumeration is the ad platform's); the ad preference
// keys take the member's name in lower case.
#include <string_view>
#include <utility>

#include "game/data/tinkerholt/EnumNames.h"

#include "platform/ads/AdOrigin.h"

template <>
struct Tinkerholt::Extensions::EnumMembers<airport::AdOrigin> {
    using E = airport::AdOrigin;
    static constexpr std::pair<std::string_view, E> kMembers[] = {
        {"FuelSpeedUp", E::FuelSpeedUp},   {"BuildableConstructionSpeedUp", E::BuildableConstructionSpeedUp},
        {"ShopPurchase", E::ShopPurchase}, {"SkipTime", E::SkipTime},
        {"ContractShopRefresh", E::ContractShopRefresh},
    };
};

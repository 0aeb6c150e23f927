#pragma once
// What a rewarded ad is watched for; the ad preference keys take the member's name in lower case.
#include <string_view>
#include <utility>

#include "game/data/tinkerholt/EnumNames.h"

namespace airport {

enum class AdOrigin {
    FuelSpeedUp = 0,
    BuildableConstructionSpeedUp = 1,
    ShopPurchase = 2,
    SkipTime = 3,
    ContractShopRefresh = 4,
};

}  // namespace airport

template <>
struct Tinkerholt::Extensions::EnumMembers<airport::AdOrigin> {
    using E = airport::AdOrigin;
    static constexpr std::pair<std::string_view, E> kMembers[] = {
        {"FuelSpeedUp", E::FuelSpeedUp},   {"BuildableConstructionSpeedUp", E::BuildableConstructionSpeedUp},
        {"ShopPurchase", E::ShopPurchase}, {"SkipTime", E::SkipTime},
        {"ContractShopRefresh", E::ContractShopRefresh},
    };
};

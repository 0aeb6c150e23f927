#pragma once
// What a rewarded ad is watched for. The ad platform takes requests by origin; the game's
// preference keys take the member's name in lower case (game/data/core/AdOrigin.h names them).
namespace airport {

enum class AdOrigin {
    FuelSpeedUp = 0,
    BuildableConstructionSpeedUp = 1,
    ShopPurchase = 2,
    SkipTime = 3,
    ContractShopRefresh = 4,
};

}  // namespace airport

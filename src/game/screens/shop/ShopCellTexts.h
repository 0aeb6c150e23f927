#pragma once
// What a shop cell writes for its bundle: the value (with the first-purchase strike-through of a
// hard-currency pack never bought), the price (the store's localized price, else the currency's
// sprite and the grouped amount), the summed rewards with their sprites, the temporary workers'
// duration and the worker and deliverer texts. Pure functions of the bundle and the player.
#include <optional>
#include <string>

#include "game/services/shop/BundlesList.h"

namespace airport {

// The inline sprite of a reward id: "airline_token" 13, "DE" 20, "WO" 21, "construct_token" 24,
// "event_token" 33; none for any other id.
class RewardBundleSpriteLibrary {
public:
    static RewardBundleSpriteLibrary& Instance();
    std::optional<std::string> GetSpriteText(const std::string& id) const;
};

struct ShopCellTexts {
    // A hard-currency bundle the player has not bought yet (its first purchase is doubled).
    static bool IsFirstPurchase(const PurchasableBundle& bundle);
    // The first item's sprite, a space and its grouped quantity; for a first purchase the amount
    // struck through and faded, then doubled. Empty for a bundle without items.
    static std::string ValueText(const PurchasableBundle& bundle);
    // The store's price when it sells the bundle, else the price currency's tinted sprite, a space
    // and the grouped amount.
    static std::string PriceText(const PurchasableBundle& bundle);
    // Quantities summed per id in first-seen order, each id with a sprite as count and sprite,
    // joined by " ".
    static std::string RewardText(const PurchasableBundle& bundle);
    // "<sprite=22> " and the validity (days shown, both units, the second shown even when zero:
    // "01h 30m" for 1.5 h); none without one.
    static std::optional<std::string> DurationText(const PurchasableBundle& bundle);
    // The worker bundle's name key and reward text (deliverers and workers, or one of them); none
    // when it holds neither.
    struct Workers {
        std::string nameKey;
        std::string rewardText;
    };
    static std::optional<Workers> WorkerTexts(const PurchasableBundle& bundle);
    // The time left of a bundle waiting out its minimum delay, counted to the first temporary
    // worker's expiry (UTC Unix seconds); none when the bundle is not waiting, or no temporary
    // worker exists (the display is hidden then).
    struct TimeLeft {
        double sliderValue;
        std::string text;
    };
    static std::optional<TimeLeft> WaitingTimeLeft(const PurchasableBundle& bundle, std::optional<int64_t> firstTemporaryWorkerExpiry);
};

}  // namespace airport

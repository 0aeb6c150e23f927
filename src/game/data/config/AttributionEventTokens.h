#pragma once
// The attribution service's event tokens, one per event the game sends. Content-pack form:
// {"$type": "AttributionEventTokens", "id", "tutorialCompletedToken", "levelUpToken",
// "hcSpentToken", "airlineUnlockedToken", "iapToken", "shopAdWatchedToken", "shopPurchaseToken"},
// each six lower-case letters or digits (the service's own form; anything else is refused).
#include <string>

#include "game/data/config/ServerUpdatableConfig.h"

namespace airport {

class AttributionEventTokens : public ServerUpdatableConfig {
public:
    static constexpr size_t kTokenLength = 6;

    void Read(ConfigReader& reader) override;

    const std::string& TutorialCompletedToken() const { return _tutorialCompletedToken; }
    const std::string& LevelUpToken() const { return _levelUpToken; }
    const std::string& HCSpentToken() const { return _hcSpentToken; }
    const std::string& AirlineUnlockedToken() const { return _airlineUnlockedToken; }
    const std::string& IAPToken() const { return _iapToken; }
    const std::string& ShopAdWatchedToken() const { return _shopAdWatchedToken; }
    const std::string& ShopPurchaseToken() const { return _shopPurchaseToken; }

    // Six lower-case letters or digits.
    static bool IsToken(const std::string& text);

    // For tests and tools: every token in the order above.
    void Set(std::string tutorialCompleted, std::string levelUp, std::string hcSpent, std::string airlineUnlocked, std::string iap,
             std::string shopAdWatched, std::string shopPurchase) {
        _tutorialCompletedToken = std::move(tutorialCompleted);
        _levelUpToken = std::move(levelUp);
        _hcSpentToken = std::move(hcSpent);
        _airlineUnlockedToken = std::move(airlineUnlocked);
        _iapToken = std::move(iap);
        _shopAdWatchedToken = std::move(shopAdWatched);
        _shopPurchaseToken = std::move(shopPurchase);
    }

private:
    std::string _tutorialCompletedToken;
    std::string _levelUpToken;
    std::string _hcSpentToken;
    std::string _airlineUnlockedToken;
    std::string _iapToken;
    std::string _shopAdWatchedToken;
    std::string _shopPurchaseToken;
};

}  // namespace airport

#pragma once
// The attribution events' single sending point (TrackEvent: one "[Adjust event] " line, then the
// attribution client), their tokens (the content pack's) and parameter names. The listeners that turn the game's
// state into events (level ups, hard currency spent, the tutorial's end, airline unlocks, real-money
// purchases) start with the game's readiness; the in-game shop purchases send their own.
#include <string>

#include "game/data/core/GameReadyComponent.h"
#include "platform/attribution/Attribution.h"
#include "rx/Disposable.h"

namespace airport {

class AttributionEventTokens;

// Once the game is ready, and for as long as its object lives: a level above 2 reached, hard
// currency spent outside a tutorial funnel (measured afresh from the balance each time a funnel
// ends), the tutorial's end funnel completed (once a run), an airline unlocked and a real-money
// purchase processed (with its revenue) are each sent as one event.
class AdjustEventLogs : public GameReadyComponent {
public:
    // The event tokens, from the content pack's AttributionEventTokens (or those given to
    // UseTokens); empty when there are none: an event with no token is dropped with a warning.
    static std::string TutorialCompletedToken();
    static std::string LevelUpToken();
    static std::string HCSpentToken();
    static std::string AirlineUnlockedToken();
    static std::string IAPToken();
    static std::string ShopAdWatchedToken();
    static std::string ShopPurchaseToken();
    // Tokens in place of the pack's (tests and tools); null goes back to the pack's.
    static void UseTokens(const AttributionEventTokens* tokens);
    static constexpr const char* PlayerIdParam = "player_id";
    static constexpr const char* LevelParam = "level";
    static constexpr const char* AmountParam = "amount";
    static constexpr const char* AirlineIdParam = "airline_id";
    static constexpr const char* PackIdParam = "pack_id";
    static constexpr const char* CurrencyParam = "currency";

    static void TrackEvent(const std::string& token, const platform::AttributionEvent& event);
    static void Log(const std::string& text);

    std::string TypeName() const override { return "AdjustEventLogs"; }
    ~AdjustEventLogs() override;

protected:
    void OnGameReady() override;
    void OnDestroy() override;

private:
    void FollowHardCurrency(bool funnelInProgress);
    rx::Disposable _hardCurrency;
    bool _tutorialSent = false;
};

}  // namespace airport

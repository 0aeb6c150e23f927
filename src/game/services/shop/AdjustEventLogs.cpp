/*
 * Listens to the game's state and sends attribution events for it. OnGameReady sets up the
 * subscriptions; each picks its token, builds an event and passes it to TrackEvent, which drops
 * events without a token and hands the rest to the attribution client. Tokens are looked up at the
 * moment of sending, from an override if one is set and otherwise from the current content pack.
 * Spending of hard currency has a subscription of its own, which is dropped and rebuilt as
 * tutorial funnels start and end.
 */
#include "game/services/shop/AdjustEventLogs.h"

#include <memory>

#include "base/RuntimeRegistry.h"
#include "engine/Debug.h"
#include "game/data/config/AttributionEventTokens.h"
#include "game/data/config/ContentPack.h"
#include "game/data/core/CurrencyType.h"
#include "game/data/core/DebugUtils.h"
#include "game/data/tinkerholt/ObservableDestroyTrigger.h"
#include "game/services/airlines/PlayerAirlineRow.h"
#include "game/services/airlines/PlayerAirlinesData.h"
#include "game/services/progression/Currency.h"
#include "game/services/progression/CurrencyManager.h"
#include "game/services/progression/PlayerLevelManager.h"
#include "game/services/shop/ShopUtils.h"
#include "game/services/tutorial/FunnelManager.h"

namespace airport {
namespace {

// For events with a single parameter. An empty token is allowed here, as TrackEvent does the
// check.
void Send(const std::string& token, const char* parameter, const std::string& value) {
    platform::AttributionEvent event(token);
    event.AddCallbackParameter(parameter, value);
    AdjustEventLogs::TrackEvent(token, event);
}

// The override is borrowed, not owned: whoever gives it must keep it alive until it is replaced or
// reset.
const AttributionEventTokens*& GivenTokens() {
    static const AttributionEventTokens* tokens = nullptr;
    return tokens;
}
const RuntimeReset kTokensReset("shop.AdjustEventLogs.Tokens", [] { GivenTokens() = nullptr; });

// Asked afresh on each use, so a content pack that becomes current later is picked up. Null when
// there is neither an override nor a pack.
const AttributionEventTokens* Tokens() {
    if (GivenTokens()) return GivenTokens();
    return ContentPack::Current() ? ContentPack::Current()->Get<AttributionEventTokens>() : nullptr;
}

// Takes the getter as a member pointer, so the null check sits in one place for all the tokens.
std::string TokenOf(const std::string& (AttributionEventTokens::*token)() const) {
    const AttributionEventTokens* tokens = Tokens();
    return tokens ? (tokens->*token)() : std::string();
}

}  // namespace

void AdjustEventLogs::UseTokens(const AttributionEventTokens* tokens) { GivenTokens() = tokens; }
std::string AdjustEventLogs::TutorialCompletedToken() { return TokenOf(&AttributionEventTokens::TutorialCompletedToken); }
std::string AdjustEventLogs::LevelUpToken() { return TokenOf(&AttributionEventTokens::LevelUpToken); }
std::string AdjustEventLogs::HCSpentToken() { return TokenOf(&AttributionEventTokens::HCSpentToken); }
std::string AdjustEventLogs::AirlineUnlockedToken() { return TokenOf(&AttributionEventTokens::AirlineUnlockedToken); }
std::string AdjustEventLogs::IAPToken() { return TokenOf(&AttributionEventTokens::IAPToken); }
std::string AdjustEventLogs::ShopAdWatchedToken() { return TokenOf(&AttributionEventTokens::ShopAdWatchedToken); }
std::string AdjustEventLogs::ShopPurchaseToken() { return TokenOf(&AttributionEventTokens::ShopPurchaseToken); }

// The token must be the one the event was built with: the check and the log line use this argument
// and do not look inside the event.
void AdjustEventLogs::TrackEvent(const std::string& token, const platform::AttributionEvent& event) {
    if (token.empty()) {
        engine::Debug::LogWarning("[Adjust event] The content pack gives no token for this event: it is not sent");
        return;
    }
    Log(token);
    platform::Attribution::TrackEvent(event);
}

void AdjustEventLogs::Log(const std::string& text) { engine::Debug::Log("[Adjust event] " + text); }

// This subscription is not tied to the object through AddTo, because it is replaced during the
// object's life, so it has to be disposed by hand.
AdjustEventLogs::~AdjustEventLogs() { _hardCurrency.Dispose(); }
void AdjustEventLogs::OnDestroy() { _hardCurrency.Dispose(); }

void AdjustEventLogs::OnGameReady() {
    engine::Ref<AdjustEventLogs> self(this);
    // Skip(1) passes over the level held at subscription, so loading a save at level 12 sends
    // nothing and reaching 13 does.
    Tinkerholt::AddTo(PlayerLevelManager::CurrentLevel().Skip(1).Subscribe([](const int& level) {
                          if (level > 2) Send(LevelUpToken(), LevelParam, std::to_string(level));
                      }),
                      this);

    if (FunnelManager* funnels = FunnelManager::Instance()) {
        // The first value is not skipped here: it decides at once whether spending is followed
        // from the start. Without a funnel manager, it is followed straight away.
        Tinkerholt::AddTo(rx::Observable<bool>(funnels->AFunnelIsInProgress()).Subscribe([self](const bool& inProgress) {
                              if (AdjustEventLogs* logs = self.Get()) logs->FollowHardCurrency(inProgress);
                          }),
                          this);
        Tinkerholt::AddTo(funnels->CompletedFunnelIds().ObserveAdd().Subscribe([self](const rx::CollectionAddEvent<std::string>& added) {
                              AdjustEventLogs* logs = self.Get();
                              // The flag keeps a repeated add of the end funnel from sending a
                              // second event.
                              if (!logs || logs->_tutorialSent || added.Value != FunnelManager::TutorialEndFunnelId) return;
                              logs->_tutorialSent = true;
                              const auto& source = DebugUtils::PlayerIdsSource();
                              // Without a source, or when it has no ids, the event still goes out
                              // with an empty player id.
                              const std::optional<DebugUtils::PlayerIds> ids = source ? source() : std::nullopt;
                              Send(TutorialCompletedToken(), PlayerIdParam, ids ? ids->playerId : std::string());
                          }),
                          this);
    } else {
        FollowHardCurrency(false);
    }

    Tinkerholt::AddTo(PlayerAirlinesData::OnAirlineUnlocked().Subscribe([](const std::shared_ptr<PlayerAirlineRow>& airline) {
                          if (airline) Send(AirlineUnlockedToken(), AirlineIdParam, airline->AirlineId());
                      }),
                      this);
    // Built by hand instead of through Send, because the event also carries the price and its
    // currency.
    Tinkerholt::AddTo(ShopUtils::OnIAPProcessed().Subscribe([](const BasicIAPInfo& info) {
                          const std::string token = IAPToken();
                          platform::AttributionEvent event(token);
                          event.SetRevenue(info.Price, info.CurrencyCode);
                          event.AddCallbackParameter(PackIdParam, info.Id);
                          TrackEvent(token, event);
                      }),
                      this);
}

// Dropping the old subscription first means that a repeated call cannot leave two listeners
// counting the same spending, and that a funnel in progress leaves none.
void AdjustEventLogs::FollowHardCurrency(bool funnelInProgress) {
    _hardCurrency.Dispose();
    if (funnelInProgress) return;
    Currency* hardCurrency = CurrencyManager::GetCurrency(CurrencyType::HardCurrency);
    if (!hardCurrency) return;
    // The pairs start afresh from the balance now: spending during a funnel is never counted.
    auto previous = std::make_shared<int64_t>(hardCurrency->Value());
    // Only falls are sent, but the stored balance follows each change. From 100, a drop to 70
    // sends 30, a rise to 90 sends nothing, and a drop to 85 then sends 5. The balance is shared
    // by pointer so that it lasts from one call to the next.
    _hardCurrency = rx::Observable<int64_t>(hardCurrency->CurrentValue()).Skip(1).Subscribe([previous](const int64_t& current) {
        if (current < *previous) Send(HCSpentToken(), AmountParam, std::to_string(*previous - current));
        *previous = current;
    });
}

}  // namespace airport

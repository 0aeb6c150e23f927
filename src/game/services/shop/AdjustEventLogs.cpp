#include "game/services/shop/AdjustEventLogs.h"

#include <memory>

#include "engine/Debug.h"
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

void Send(const char* token, const char* parameter, const std::string& value) {
    platform::AttributionEvent event(token);
    event.AddCallbackParameter(parameter, value);
    AdjustEventLogs::TrackEvent(token, event);
}

}  // namespace

void AdjustEventLogs::TrackEvent(const std::string& token, const platform::AttributionEvent& event) {
    Log(token);
    platform::Attribution::TrackEvent(event);
}

void AdjustEventLogs::Log(const std::string& text) { engine::Debug::Log("[Adjust event] " + text); }

AdjustEventLogs::~AdjustEventLogs() { _hardCurrency.Dispose(); }
void AdjustEventLogs::OnDestroy() { _hardCurrency.Dispose(); }

void AdjustEventLogs::OnGameReady() {
    engine::Ref<AdjustEventLogs> self(this);
    Tinkerholt::AddTo(PlayerLevelManager::CurrentLevel().Skip(1).Subscribe([](const int& level) {
                          if (level > 2) Send(LevelUpToken, LevelParam, std::to_string(level));
                      }),
                      this);

    if (FunnelManager* funnels = FunnelManager::Instance()) {
        Tinkerholt::AddTo(rx::Observable<bool>(funnels->AFunnelIsInProgress()).Subscribe([self](const bool& inProgress) {
                              if (AdjustEventLogs* logs = self.Get()) logs->FollowHardCurrency(inProgress);
                          }),
                          this);
        Tinkerholt::AddTo(funnels->CompletedFunnelIds().ObserveAdd().Subscribe([self](const rx::CollectionAddEvent<std::string>& added) {
                              AdjustEventLogs* logs = self.Get();
                              if (!logs || logs->_tutorialSent || added.Value != FunnelManager::TutorialEndFunnelId) return;
                              logs->_tutorialSent = true;
                              const auto& source = DebugUtils::PlayerIdsSource();
                              const std::optional<DebugUtils::PlayerIds> ids = source ? source() : std::nullopt;
                              Send(TutorialCompletedToken, PlayerIdParam, ids ? ids->playerId : std::string());
                          }),
                          this);
    } else {
        FollowHardCurrency(false);
    }

    Tinkerholt::AddTo(PlayerAirlinesData::OnAirlineUnlocked().Subscribe([](const std::shared_ptr<PlayerAirlineRow>& airline) {
                          if (airline) Send(AirlineUnlockedToken, AirlineIdParam, airline->AirlineId());
                      }),
                      this);
    Tinkerholt::AddTo(ShopUtils::OnIAPProcessed().Subscribe([](const BasicIAPInfo& info) {
                          platform::AttributionEvent event(IAPToken);
                          event.SetRevenue(info.Price, info.CurrencyCode);
                          event.AddCallbackParameter(PackIdParam, info.Id);
                          TrackEvent(IAPToken, event);
                      }),
                      this);
}

void AdjustEventLogs::FollowHardCurrency(bool funnelInProgress) {
    _hardCurrency.Dispose();
    if (funnelInProgress) return;
    Currency* hardCurrency = CurrencyManager::GetCurrency(CurrencyType::HardCurrency);
    if (!hardCurrency) return;
    // The pairs start afresh from the balance now: spending during a funnel is never counted.
    auto previous = std::make_shared<int64_t>(hardCurrency->Value());
    _hardCurrency = rx::Observable<int64_t>(hardCurrency->CurrentValue()).Skip(1).Subscribe([previous](const int64_t& current) {
        if (current < *previous) Send(HCSpentToken, AmountParam, std::to_string(*previous - current));
        *previous = current;
    });
}

}  // namespace airport

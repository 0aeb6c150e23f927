#pragma once
// Upgrade configurations, currencies and a live event built in code for the upgrade tests.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Clock.h"
#include "engine/GameObject.h"
#include "engine/ScriptableObject.h"
#include "game/data/config/UpgradeInfo.h"
#include "game/services/liveops/LiveEvent.h"
#include "game/data/config/LiveEventData.h"
#include "game/services/liveops/LiveEventManager.h"
#include "game/services/progression/Currency.h"
#include "game/data/config/CurrencyInfo.h"
#include "game/services/progression/CurrencyManager.h"
#include "game/data/config/CurrencySettings.h"
#include "rx/ReactiveCollection.h"

namespace airport::testing {

inline rx::ReactiveCollection<int64_t> Times(std::vector<int64_t> times) { return rx::ReactiveCollection<int64_t>(std::move(times)); }

// A configuration of kind TInfo with the given levels, keys "Title", "Description", "UpgradeText".
template <class TInfo>
std::unique_ptr<TInfo> MakeInfo(const std::string& id, std::vector<typename TInfo::Level> levels) {
    auto info = engine::ScriptableObject::CreateInstance<TInfo>();
    info->SetTexts(id, "Title", "Description", "UpgradeText");
    info->SetLevels(std::move(levels));
    return info;
}

// A level of kind L priced `price` (in `currency`) with an additional daily cost.
template <class L>
L Priced(L level, CurrencyInfo* currency, int64_t price, int64_t dailyCost = 0) {
    level.SetPurchasePrice(CurrencyOperationInfo(currency, price));
    level.SetAdditionalDailyCost(dailyCost);
    return level;
}

// Dollars (worth 1 dollar each) and gems (worth 10 dollars each), registered with the currency manager.
struct Money {
    Money(int64_t dollars = 0, int64_t gems = 0) {
        dollar = engine::ScriptableObject::CreateInstance<CurrencyInfo>();
        dollar->Set("dollar", CurrencyType::Dollar, dollars);
        gem = engine::ScriptableObject::CreateInstance<CurrencyInfo>();
        gem->Set("gem", CurrencyType::HardCurrency, gems);
        settings = engine::ScriptableObject::CreateInstance<CurrencySettings>();
        settings->Set({dollar.get(), gem.get()}, {CurrencyOperationInfo(dollar.get(), 1), CurrencyOperationInfo(gem.get(), 10)});
        CurrencyManager::Initialize(settings.get());
    }
    int64_t Dollars() const { return CurrencyManager::GetAmount(CurrencyType::Dollar); }

    std::unique_ptr<CurrencyInfo> dollar;
    std::unique_ptr<CurrencyInfo> gem;
    std::unique_ptr<CurrencySettings> settings;
};

// A live-event manager in a scene, with event definitions to run as the main event.
struct LiveEvents {
    LiveEvents() {
        object = engine::GameObject::Create("LiveEventManager");
        manager = object->AddComponent<LiveEventManager>();
    }
    static std::unique_ptr<LiveEventData> Definition(const std::string& id) {
        auto data = engine::ScriptableObject::CreateInstance<LiveEventData>();
        data->SetId(id);
        return data;
    }
    // The main event runs `definition` until `secondsLeft` from now on the device clock.
    void Run(LiveEventData* definition, int64_t secondsLeft = 3600) const {
        manager->SetMainEvent(
            std::make_shared<LiveEvent>(definition, engine::Clock::UtcNow() + TimeSpan::FromSeconds(double(secondsLeft))));
    }
    void End() const { manager->SetMainEvent(nullptr); }

    engine::GameObject* object = nullptr;
    LiveEventManager* manager = nullptr;
};

}  // namespace airport::testing

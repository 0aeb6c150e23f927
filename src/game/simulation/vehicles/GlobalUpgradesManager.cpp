/*
 * Keeps the airport-wide vehicle levels in one function-local state and moves them between the
 * scene's configurations, the save and analytics. Configurations are set on the scene instance
 * first; then either Initialize (new game) or Restore (loaded game) hands them to the static
 * factories. Both fill the factories before subscribing, because the level objects that analytics
 * listens to come from them. After that, an added purchase time triggers the handler of its kind,
 * which reads the current level and logs the event.
 */
#include "game/simulation/vehicles/GlobalUpgradesManager.h"

#include <algorithm>
#include <memory>

#include "base/RuntimeRegistry.h"
#include "engine/Object.h"
#include "game/data/config/ContentPack.h"
#include "rx/CompositeDisposable.h"
#include "game/save/usersave/DatabaseUserSave.h"
#include "game/services/analytics/Analytics.h"
#include "game/simulation/vehicles/GlobalUpgradeAnalytics.h"

namespace airport {

namespace {

// The factories are held by pointer, so a reference obtained from an accessor stays valid only
// until a reset replaces the object behind it.
struct State {
    std::unique_ptr<GlobalUpgradesManager::TruckLevelFactory> fuel = std::make_unique<GlobalUpgradesManager::TruckLevelFactory>();
    std::unique_ptr<GlobalUpgradesManager::TruckLevelFactory> catering = std::make_unique<GlobalUpgradesManager::TruckLevelFactory>();
    std::unique_ptr<GlobalUpgradesManager::TruckLevelFactory> inspection = std::make_unique<GlobalUpgradesManager::TruckLevelFactory>();
    std::unique_ptr<GlobalUpgradesManager::TruckLevelFactory> pushback = std::make_unique<GlobalUpgradesManager::TruckLevelFactory>();
    std::unique_ptr<GlobalUpgradesManager::TruckLevelFactory> stair = std::make_unique<GlobalUpgradesManager::TruckLevelFactory>();
    std::vector<std::pair<std::string, int32_t>> globalUpgrades;
    // Declared last, so it is destroyed first, before the factories whose levels it listens to.
    rx::CompositeDisposable analytics;
};

// Built on first use, together with the reset hook that returns it to an empty state. The hook is
// registered once, since it is a static of the same function.
State& Statics() {
    static State state;
    static const RuntimeReset reset("GlobalUpgradesManager", [] {
        // Must come before the assignment: members are assigned in declaration order, so the old
        // factories would be replaced while their subscriptions were still held.
        state.analytics.Clear();
        state = State();
    });
    return state;
}

int32_t LevelOf(const EngineVehicleLevel* level) { return level ? level->Level() : 0; }

}  // namespace

// Replaces whatever is recorded for the id, duplicates included, and puts the new pair at the end.
// With (a,1),(b,2), setting a to 3 leaves (b,2),(a,3), so the order of the list can change.
void SetGlobalUpgradeCount(const std::string& upgradeId, int32_t purchases) {
    auto& list = GlobalUpgradesManager::GlobalUpgrades();
    list.erase(std::remove_if(list.begin(), list.end(), [&](const auto& pair) { return pair.first == upgradeId; }), list.end());
    list.emplace_back(upgradeId, purchases);
}

// Appends without looking for an earlier pair of the same id: adding (a,1) twice leaves two pairs,
// not one with 2. Readers of the list have to allow for repeated ids.
void AddGlobalUpgradeCount(const std::string& upgradeId, int32_t purchases) {
    GlobalUpgradesManager::GlobalUpgrades().emplace_back(upgradeId, purchases);
}

void GlobalUpgradesManager::SetLevelInfos(TruckLevelUpgradeInfo* fuelTruck, TruckLevelUpgradeInfo* cateringTruck,
                                          TruckLevelUpgradeInfo* inspectionCar, TruckLevelUpgradeInfo* pushbackTruck,
                                          TruckLevelUpgradeInfo* stairTruck) {
    _fuelTruckLevelInfo = fuelTruck;
    _cateringTruckLevelInfo = cateringTruck;
    _inspectionCarLevelInfo = inspectionCar;
    _pushbackTruckLevelInfo = pushbackTruck;
    _stairTruckLevelInfo = stairTruck;
}

void GlobalUpgradesManager::SetLevelInfosFrom(const ContentPack& pack) {
    // An id that is not found as a TruckLevelUpgradeInfo, because the entry is null or of another
    // type, becomes null, which SetLevelInfos accepts.
    auto find = [&pack](const char* id) { return dynamic_cast<TruckLevelUpgradeInfo*>(pack.Find(id)); };
    SetLevelInfos(find(kFuelTruckLevelId), find(kCateringTruckLevelId), find(kInspectionCarLevelId), find(kPushbackTruckLevelId),
                  find(kStairTruckLevelId));
}

GlobalUpgradesManager::TruckLevelFactory& GlobalUpgradesManager::FuelTruckLevelFactory() { return *Statics().fuel; }
GlobalUpgradesManager::TruckLevelFactory& GlobalUpgradesManager::CateringTruckLevelFactory() { return *Statics().catering; }
GlobalUpgradesManager::TruckLevelFactory& GlobalUpgradesManager::InspectionCarLevelFactory() { return *Statics().inspection; }
GlobalUpgradesManager::TruckLevelFactory& GlobalUpgradesManager::PushbackTruckLevelFactory() { return *Statics().pushback; }
GlobalUpgradesManager::TruckLevelFactory& GlobalUpgradesManager::StairTruckLevelFactory() { return *Statics().stair; }
std::vector<std::pair<std::string, int32_t>>& GlobalUpgradesManager::GlobalUpgrades() { return Statics().globalUpgrades; }

EngineVehicleLevel* GlobalUpgradesManager::FuelTruckLevel() { return FuelTruckLevelFactory().GlobalUpgradeInstance(); }
EngineVehicleLevel* GlobalUpgradesManager::CateringTruckLevel() { return CateringTruckLevelFactory().GlobalUpgradeInstance(); }
EngineVehicleLevel* GlobalUpgradesManager::InspectionCarLevel() { return InspectionCarLevelFactory().GlobalUpgradeInstance(); }
EngineVehicleLevel* GlobalUpgradesManager::PushbackTruckLevel() { return PushbackTruckLevelFactory().GlobalUpgradeInstance(); }
EngineVehicleLevel* GlobalUpgradesManager::StairTruckLevel() { return StairTruckLevelFactory().GlobalUpgradeInstance(); }

int32_t GlobalUpgradesManager::GetFuelTruckLevel() { return LevelOf(FuelTruckLevel()); }
int32_t GlobalUpgradesManager::GetCateringTruckLevel() { return LevelOf(CateringTruckLevel()); }
int32_t GlobalUpgradesManager::GetInspectionCarLevel() { return LevelOf(InspectionCarLevel()); }
int32_t GlobalUpgradesManager::GetPushbackTruckLevel() { return LevelOf(PushbackTruckLevel()); }
int32_t GlobalUpgradesManager::GetStairTruckLevel() { return LevelOf(StairTruckLevel()); }

// Has to run before the level objects are asked for, as they depend on the factory's
// configuration. Without a scene instance all five configurations count as null and no factory is
// touched.
void GlobalUpgradesManager::InitializeFactories() {
    GlobalUpgradesManager* scene = Instance();
    auto give = [](TruckLevelFactory& factory, TruckLevelUpgradeInfo* info) {
        // A kind without a configuration keeps an empty factory: it has no level object.
        if (info) factory.Initialize(info);
    };
    give(FuelTruckLevelFactory(), scene ? scene->_fuelTruckLevelInfo : nullptr);
    give(CateringTruckLevelFactory(), scene ? scene->_cateringTruckLevelInfo : nullptr);
    give(InspectionCarLevelFactory(), scene ? scene->_inspectionCarLevelInfo : nullptr);
    give(PushbackTruckLevelFactory(), scene ? scene->_pushbackTruckLevelInfo : nullptr);
    give(StairTruckLevelFactory(), scene ? scene->_stairTruckLevelInfo : nullptr);
}

void GlobalUpgradesManager::Initialize() {
    InitializeFactories();
    // The rows of all kinds are gathered first and handed to the save in a single call. The order
    // of the list below is therefore the order of the written rows.
    std::vector<UpgradeRow> rows;
    for (EngineVehicleLevel* level : {FuelTruckLevel(), CateringTruckLevel(), InspectionCarLevel(), PushbackTruckLevel(), StairTruckLevel()}) {
        if (!level) continue;
        for (UpgradeRow& row : level->Save()) rows.push_back(std::move(row));
    }
    DatabaseUserSave* save = UserSaveManager::UserSave();
    // With no save, a disposed one or no rows, nothing is written, but the levels still exist in
    // memory and analytics is still subscribed.
    if (save && !save->IsDisposed() && !rows.empty()) save->AddGlobalUpgrades(rows);
    // Subscribed last, so that the starting purchases made above are not logged as upgrades.
    SubscribeAnalytics();
}

std::vector<UpgradeRow> GlobalUpgradesManager::InitialUpgradeRows() {
    std::vector<UpgradeRow> rows;
    const GlobalUpgradesManager* scene = Instance();
    if (!scene) return rows;
    for (const TruckLevelUpgradeInfo* info : {scene->_fuelTruckLevelInfo, scene->_cateringTruckLevelInfo, scene->_inspectionCarLevelInfo,
                                              scene->_pushbackTruckLevelInfo, scene->_stairTruckLevelInfo}) {
        // Skips null configurations and also those whose engine object has been destroyed; the
        // remaining ones keep the order of the list.
        if (engine::IsAlive(info)) rows.emplace_back(info->Id(), 1, UpgradeFactoryCatalogue::Now());
    }
    return rows;
}

// Reads the save's rows once and lets each configured factory pick its own. The saved times
// replace the ones InitializeFactories provided, and they are set before the subscription, so
// loading a game does not log old purchases again.
void GlobalUpgradesManager::Restore(DatabaseUserSave& userSave) {
    InitializeFactories();
    const std::vector<UpgradeRow> rows = userSave.RequestGlobalUpgradesFromSave();
    for (TruckLevelFactory* factory : {&FuelTruckLevelFactory(), &CateringTruckLevelFactory(), &InspectionCarLevelFactory(),
                                       &PushbackTruckLevelFactory(), &StairTruckLevelFactory()}) {
        if (!factory->Info()) continue;
        factory->SetUpgradeTimes(SelectTruckUpgrades(rows, factory->Info()));
    }
    SubscribeAnalytics();
}

// Matches rows by configuration id and keeps repeats, since each row is a purchase of its own.
// Rows fuel at 100, catering at 120 and fuel at 300 give 100 and 300 for the fuel configuration. A
// null configuration gives an empty list.
std::vector<int64_t> GlobalUpgradesManager::SelectTruckUpgrades(const std::vector<UpgradeRow>& upgradeRows,
                                                                const TruckLevelUpgradeInfo* trucLevelInfo) {
    std::vector<int64_t> times;
    if (!trucLevelInfo) return times;
    for (const UpgradeRow& row : upgradeRows)
        if (row.UpgradeId() == trucLevelInfo->Id()) times.push_back(row.Timestamp());
    return times;
}

void GlobalUpgradesManager::SubscribeAnalytics() {
    State& state = Statics();
    // Drops the subscriptions of an earlier game first. Without this, a second Initialize or
    // Restore would add another set beside the old one, and one purchase could be logged twice.
    state.analytics.Clear();
    auto follow = [&state](EngineVehicleLevel* level, void (*handler)()) {
        if (!level) return;
        // Only additions made from now on reach the handler. The added time itself is ignored,
        // because the handler looks up the level again when it runs. Capturing the state by
        // reference is fine as it is a static.
        state.analytics.Add(level->UpgradeTimes().ObserveAdd().Subscribe([handler](const auto&) { handler(); }));
    };
    follow(FuelTruckLevel(), &OnFuelTruckUpdated);
    follow(CateringTruckLevel(), &OnCateringTruckUpdated);
    follow(InspectionCarLevel(), &OnInspectionCarUpdated);
}

// The level and the counts are read when the purchase is announced, not when the subscription was
// made, so each event carries the figures of its own moment.
void GlobalUpgradesManager::OnFuelTruckUpdated() {
    Analytics::LogEvent(kFuelTruckUpgradeEvent, true, false, global_upgrade_analytics::FuelTruckParameters(GetFuelTruckLevel()));
}
void GlobalUpgradesManager::OnCateringTruckUpdated() {
    Analytics::LogEvent(kCateringTruckUpgradeEvent, true, false,
                        global_upgrade_analytics::CateringTruckParameters(GetCateringTruckLevel()));
}
void GlobalUpgradesManager::OnInspectionCarUpdated() {
    Analytics::LogEvent(kInspectionCarUpgradeEvent, true, false,
                        global_upgrade_analytics::InspectionCarParameters(GetInspectionCarLevel()));
}

}  // namespace airport

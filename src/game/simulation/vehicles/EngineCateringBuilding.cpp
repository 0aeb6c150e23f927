/*
 * Keeps a building's meal stock: production adds to it up to the capacity, RemoveFromCapacity
 * draws from it or takes a return, and a change made by these methods marks the building dirty for
 * the save. Capacity and speed come from two upgrades, so they depend on the game time asked for
 * and are 0 without an upgrade. Live play and Refill read them at the current time, the replay at
 * the start of its interval. The daily costs and the set-up and restoring of upgrades build on the
 * same two upgrades.
 */
#include "game/simulation/vehicles/EngineCateringBuilding.h"
#include "game/simulation/vehicles/EngineServiceEquipment.h"

#include <algorithm>

#include "game/data/config/ContractGeneration.h"
#include "base/Rounding.h"
#include "game/simulation/history/PlayerHistoryData.h"
#include "game/data/lingwell/LocalizedString.h"
#include "game/simulation/core/GameEngine.h"

namespace airport {

int32_t EngineCateringBuilding::Capacity(int64_t time) const {
    const airport::EngineCateringCapacity* capacity = EngineCateringCapacity();
    return capacity ? capacity->GetCapacity(time) : 0;
}

float EngineCateringBuilding::ProductionSpeed(int64_t time) const {
    const airport::EngineCateringProductionSpeed* production = EngineCateringProductionSpeed();
    return production ? production->GetProductionSpeed(time) : 0.0f;
}

// The callers leave early when the stock is already full, so the record is made when production
// fills it and not again on each frame it stays full.
bool EngineCateringBuilding::RecordIfFull(float capacity) const {
    if (_currentMeals.Value() < capacity) return false;
    PlayerHistoryData::RecordHistoryItem(HistoryRecordId::CateringStocksFull, Lingwell::LocalizedString::FromKey(kStocksFullText).ToString(),
                                         kHistoryExpiration, false);
    return true;
}

void EngineCateringBuilding::IncreaseMeals(float value) {
    const float capacity = static_cast<float>(Capacity(GameEngine::GetTime()));
    // Leaving here also keeps a stock above the capacity as it is; the min below would cut it
    // down.
    if (_currentMeals.Value() >= capacity) return;
    _currentMeals.SetValue(std::min(_currentMeals.Value() + value, capacity));
    // Every change of the stock is saved, the one that fills it up included.
    RecordIfFull(capacity);
    _isDirty.SetValue(true);
}

void EngineCateringBuilding::Refill(int64_t refillDuration) {
    const int64_t now = GameEngine::GetTime();
    const float capacity = static_cast<float>(Capacity(now));
    if (_currentMeals.Value() >= capacity) return;
    const float before = _currentMeals.Value();
    // At 0.5 meals a second, 100 seconds on a stock of 20 give 70, or 60 when the capacity is 60.
    _currentMeals.SetValue(std::min(ProductionSpeed(now) * static_cast<float>(refillDuration) + before, capacity));
    RecordIfFull(capacity);
    // The refilled stock is written by the replay's batch save, which writes the marked ones.
    if (_currentMeals.Value() != before) _isDirty.SetValue(true);
}

void EngineCateringBuilding::ProduceMealsSince(int64_t from, int64_t elapsed) {
    const float capacity = static_cast<float>(Capacity(from));
    const float before = _currentMeals.Value();
    if (elapsed <= 0 || before >= capacity) return;
    // Unlike Refill, this writes no history record when the stock becomes full.
    _currentMeals.SetValue(std::min(before + ProductionSpeed(from) * static_cast<float>(elapsed), capacity));
    if (_currentMeals.Value() != before) _isDirty.SetValue(true);
}

float EngineCateringBuilding::RemoveFromCapacity(float quantity) {
    const float capacity = static_cast<float>(Capacity(GameEngine::GetTime()));
    const float current = _currentMeals.Value();
    // A negative quantity is a return: with 90 of 100 in stock, −30 would give 120, so the result
    // becomes −10 and the stock ends at 100.
    float result = std::min(quantity, current);
    // The stock never ends above the capacity: a return fills it at most, a stock above it comes down.
    if (current - result > capacity) result = current - capacity;
    _currentMeals.SetValue(current - result);
    // The exact comparison works because drawing the whole stock makes result equal to current,
    // and the difference of equal floats is exactly 0.
    if (_currentMeals.Value() == 0.0f)
        PlayerHistoryData::RecordHistoryItem(HistoryRecordId::CateringStocksEmpty,
                                             Lingwell::LocalizedString::FromKey(kStocksEmptyText).ToString(), kHistoryExpiration, true);
    if (result != 0.0f) _isDirty.SetValue(true);
    return result;
}

int32_t EngineCateringBuilding::ComputeDailyOperatingServiceCosts() const {
    const int64_t now = GameEngine::GetTime();
    const float storage = (Config() ? Config()->StorageCostMultiplier() : 0.0f) * static_cast<float>(Capacity(now));
    const ContractGenerationConfig* prices = ContractGeneration::Config();
    const float mealPrice = prices ? static_cast<float>(prices->_mealBuyPrice) : 0.0f;
    // A day has 86400 seconds: at 0.01 meals a second and a price of 3, production costs 864 × 3 =
    // 2592.
    const float production = static_cast<float>(86400.0f * ProductionSpeed(now)) * mealPrice;
    // A half goes to the even neighbour, so 2.5 gives 2, and a sum beyond int32_t is held at its
    // limit.
    return Rounding::SaturateToInt32(Rounding::Round(static_cast<double>(storage + production), MidpointRounding::ToEven));
}

int32_t EngineCateringBuilding::UpgradeDailyCosts() const {
    int32_t sum = 0;
    if (const airport::EngineCateringProductionSpeed* production = EngineCateringProductionSpeed())
        sum = UpgradeTexts::SaturatedAdd32(sum, production->GetAdditionalDailyCosts());
    if (const airport::EngineCateringCapacity* capacity = EngineCateringCapacity())
        sum = UpgradeTexts::SaturatedAdd32(sum, capacity->GetAdditionalDailyCosts());
    return UpgradeTexts::SaturatedAdd32(sum, FlowDailyCosts());
}

void EngineCateringBuilding::InitializeUpgrades(std::function<void(int32_t)> upgradeCallback) {
    EngineServiceEquipment::InitializeUpgrades(upgradeCallback);
    if (!Config()) return;
    if (Config()->Capacity()) _capacityFactory.Initialize(Config()->Capacity(), UID());
    if (Config()->ProductionInfo()) _productionFactory.Initialize(Config()->ProductionInfo(), UID());
}

void EngineCateringBuilding::RestoreUpgrades(const std::vector<EquipmentUpgradeRow>& row) {
    EngineServiceEquipment::RestoreUpgrades(row);
    if (!Config()) return;
    // Saved times are looked up by the configuration's id, so a changed id no longer matches the
    // rows saved under the old one.
    if (const ItemProductionInfo* production = Config()->ProductionInfo())
        _productionFactory.SetUpgradeTimes(SavedTimesOf(row, production->Id()));
    if (const CapacityInfo* capacity = Config()->Capacity()) _capacityFactory.SetUpgradeTimes(SavedTimesOf(row, capacity->Id()));
}

template class EngineBuildable<ServiceInfo>;
template class EngineEquipment<ServiceInfo>;
// The header declares this one as an extern template, so other units rely on the code emitted here
// to link.
template class EngineServiceEquipment<ServiceInfo, EngineCateringTruck>;

}  // namespace airport

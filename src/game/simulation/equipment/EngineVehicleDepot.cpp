/*
 * Turns the housed vehicles and the assigned maintenance agents into daily costs and ledger
 * entries, and keeps the two agent upgrades wired to the depot's callback. The number of agents
 * the vehicles require is the base figure: agents up to it are paid at one rate, those beyond it
 * at another while they lower the repair cost. DailyCostFinancialOperations gathers the results
 * and splits the repair cost over the vehicle kinds. InitializeUpgrades must run before later
 * purchases can reach the callback, and RestoreUpgrades subscribes again after replacing the
 * purchase times.
 */
#include "game/simulation/equipment/EngineVehicleDepot.h"

#include <algorithm>
#include <cmath>

#include "base/Rounding.h"
#include "game/save/usersave/DatabaseUserSave.h"
#include "game/simulation/core/GameEngine.h"
#include "game/save/usersave/UserSaveManager.h"
#include "game/simulation/vehicles/EnginePushbackTruck.h"
#include "game/simulation/vehicles/EngineStairTruck.h"
#include "game/simulation/vehicles/IEngineVehicle.h"

namespace airport {
namespace {

// A template because the lists hold different pointer types. Null entries are skipped, and the
// 64-bit sum leaves clamping to the caller, once all kinds are added.
template <class T>
int64_t AgentsOf(const rx::ReactiveCollection<T*>& vehicles) {
    int64_t sum = 0;
    for (const T* vehicle : vehicles)
        if (vehicle) sum += vehicle->RequiredAgentsCount();
    return sum;
}

}  // namespace

void EngineVehicleDepot::SetParkingSlotsUnlocked(int32_t count) {
    // The property changes first, so the new count holds in memory even when there is no open save
    // to write to.
    ParkingSlotsUnlocked.SetValue(count);
    if (DatabaseUserSave* save = UserSaveManager::UserSave(); save && !save->IsDisposed()) save->UpdateParkingSlotsUnlockedCount(UID(), count);
}

int32_t EngineVehicleDepot::GetNeededAgents() const {
    const int64_t sum = AgentsOf(FuelTrucks) + AgentsOf(CateringTrucks) + AgentsOf(InspectionCars) + AgentsOf(PushbackTrucks) +
                        AgentsOf(StairTrucks);
    return Rounding::SaturateToInt32(sum);
}

int32_t EngineVehicleDepot::GetAgentsDailyCost() const {
    if (Closed().Value() || !Config()) return 0;
    const int64_t needed = GetNeededAgents();
    const int64_t assigned = MaintenanceAgentsAssigned.Value();
    // With 10 agents needed at 50 each and extras at 100, 13 assigned cost 10 * 50 + 3 * 100 =
    // 800, and 6 assigned cost 6 * 50 = 300.
    const int64_t cost = std::min(assigned, needed) * Config()->DailyCostForNeededAgent() +
                         int64_t(Config()->CostPerAgent()) * std::max<int64_t>(0, assigned - needed);
    return Rounding::SaturateToInt32(cost);
}

int32_t EngineVehicleDepot::RepairDailyCost() const {
    // A count of zero must leave early, since this number ends up in the divisors below.
    const int32_t needed = GetNeededAgents();
    // The configuration guarantees an agent cost above 0 and a percentage within (0, 1].
    if (needed == 0 || !Config()) return 0;
    const float p = Config()->OptimalAdditionalAgentPercentage();
    const float c = static_cast<float>(Config()->CostPerAgent());
    const float n = static_cast<float>(needed);
    const float a = p * n;
    const float e = static_cast<float>(std::max(0, MaintenanceAgentsAssigned.Value() - needed));
    // This k makes one more extra agent save just what it costs, c, when e equals a, so extra pay
    // and repair cost together are lowest there.
    const float k = (1.0f - p * 0.5f + std::sqrt(1.0f - p)) / (2.0f * c * a * a);
    // Without extras r is 4 * c * n, and each further agent lowers it by less than the one before.
    // With c = 100, n = 10 and p = 0.5, a is 5: r is 4000 at e = 0 and about 586 at e = 5.
    const float r = 1.0f / (1.0f / (4.0f * c * n) + k * e);
    const int32_t rounded = Rounding::SaturateToInt32(Rounding::Round(static_cast<double>(r), MidpointRounding::ToEven));
    const EngineVehicleDepotMaintenanceAgentLevelUpgrade* level = MaintenanceAgentLevelUpgrade();
    const float factor = level ? level->GetMaintenanceAgentRepairCostDiminishingFactor(GameEngine::GetTime()) : 0.0f;
    // The reduction is cut to whole units, which favours the higher cost: a factor of 0.25 on 586
    // takes off 146, leaving 440.
    return rounded - static_cast<int32_t>(std::trunc(factor * static_cast<float>(rounded)));
}

int32_t EngineVehicleDepot::UpgradeDailyCosts() const {
    int32_t sum = 0;
    if (const EngineVehicleDepotMaintenanceAgentLevelUpgrade* level = MaintenanceAgentLevelUpgrade())
        sum = UpgradeTexts::SaturatedAdd32(sum, level->GetAdditionalDailyCosts());
    if (const EngineVehicleDepotMaintenanceAgentCountUpgrade* count = MaintenanceAgentCountUpgrade())
        sum = UpgradeTexts::SaturatedAdd32(sum, count->GetAdditionalDailyCosts());
    return sum;
}

void EngineVehicleDepot::InitializeUpgrades(std::function<void(int32_t)> upgradeCallback) {
    // The base class gets a copy of the callback, so this call must come before the move into the
    // member.
    EngineEquipment<VehicleDepotInfo>::InitializeUpgrades(upgradeCallback);
    if (!Config()) return;
    if (Config()->GetMaintenanceAgentLevelInfo()) _maintenanceAgentLevelUpgradeFactory.Initialize(Config()->GetMaintenanceAgentLevelInfo(), UID());
    if (Config()->GetMaintenanceAgentCountInfo()) _maintenanceAgentCountUpgradeFactory.Initialize(Config()->GetMaintenanceAgentCountInfo(), UID());
    _upgradeCallback = std::move(upgradeCallback);
    // Comes last because it needs both the stored callback and the initialized factories to have
    // something to watch.
    SubscribeToUpgrades();
}

void EngineVehicleDepot::SubscribeToUpgrades() {
    // A restore replaces the purchase lists: the old subscriptions would watch lists no purchase reaches.
    _upgradeSubscriptions.Clear();
    if (!_upgradeCallback) return;
    // Each later purchase passes the new level count on (the placed depot's upgrade hook).
    auto subscribe = [this](auto* upgrade) {
        // An upgrade without configuration is null and gets no subscription.
        if (upgrade)
            _upgradeSubscriptions.Add(upgrade->UpgradeTimes().ObserveCountChanged().Subscribe(
                [callback = _upgradeCallback](const int& count) { callback(count); }));
    };
    subscribe(MaintenanceAgentLevelUpgrade());
    subscribe(MaintenanceAgentCountUpgrade());
}

void EngineVehicleDepot::RestoreUpgrades(const std::vector<EquipmentUpgradeRow>& row) {
    EngineEquipment<VehicleDepotInfo>::RestoreUpgrades(row);
    if (!Config()) return;
    if (const MaintenanceAgentLevelInfo* level = Config()->GetMaintenanceAgentLevelInfo())
        _maintenanceAgentLevelUpgradeFactory.SetUpgradeTimes(SavedTimesOf(row, level->Id()));
    if (const MaintenanceAgentCountInfo* count = Config()->GetMaintenanceAgentCountInfo())
        _maintenanceAgentCountUpgradeFactory.SetUpgradeTimes(SavedTimesOf(row, count->Id()));
    SubscribeToUpgrades();
}

// The repair cost is not part of this sum; RepairDailyCost reports it on its own.
int32_t EngineVehicleDepot::DailyCost() const { return UpgradeTexts::SaturatedAdd32(BaseDailyCost(), GetAgentsDailyCost()); }

FinancialOperation EngineVehicleDepot::GetFinancialOperationForVehicles(FinancialOperationCategory category, int32_t totalVehicleCost,
                                                                         int32_t vehicleCount, int32_t totalVehicleCount, int64_t time) const {
    Currency* dollar = CurrencyManager::GetCurrency(CurrencyType::Dollar);
    // Multiplying in 64 bits before dividing keeps the product from overflowing. The division
    // truncates: 100 over three kinds of one vehicle each gives 33 three times.
    const int64_t share = totalVehicleCount > 0 ? int64_t(totalVehicleCost) * vehicleCount / totalVehicleCount : 0;
    return FinancialOperation(GetDailyCostId(), dollar ? dollar->Info() : nullptr, share, category, time, false);
}

std::vector<FinancialOperation> EngineVehicleDepot::DailyCostFinancialOperations(int64_t time) const {
    Currency* dollar = CurrencyManager::GetCurrency(CurrencyType::Dollar);
    CurrencyInfo* currency = dollar ? dollar->Info() : nullptr;
    // The first entry takes BaseDailyCost, not the overridden DailyCost, which already contains
    // the agents and would book them twice.
    std::vector<FinancialOperation> operations{
        FinancialOperation(GetDailyCostId(), currency, BaseDailyCost(), FinancialOperationCategory::BuildableDailyCost, time, false),
        FinancialOperation(GetDailyCostId(), currency, GetAgentsDailyCost(), FinancialOperationCategory::Maintenance, time, false)};
    const int32_t total = FuelTrucks.Count() + CateringTrucks.Count() + InspectionCars.Count() + StairTrucks.Count() + PushbackTrucks.Count();
    if (total == 0) return operations;
    const int32_t repair = RepairDailyCost();
    const std::pair<FinancialOperationCategory, int32_t> kinds[] = {{FinancialOperationCategory::FuelService, FuelTrucks.Count()},
                                                                    {FinancialOperationCategory::CateringService, CateringTrucks.Count()},
                                                                    {FinancialOperationCategory::InspectionService, InspectionCars.Count()},
                                                                    {FinancialOperationCategory::StairTruck, StairTrucks.Count()},
                                                                    {FinancialOperationCategory::Pushback, PushbackTrucks.Count()}};
    for (const auto& [category, count] : kinds)
        if (count > 0) operations.push_back(GetFinancialOperationForVehicles(category, repair, count, total, time));
    return operations;
}

template class EngineBuildable<VehicleDepotInfo>;
template class EngineEquipment<VehicleDepotInfo>;

}  // namespace airport

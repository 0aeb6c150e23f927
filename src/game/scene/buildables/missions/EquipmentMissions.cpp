/*
 * Turns truck, upgrade, repair, capacity, stock, fuel order, hygiene and seat changes into mission
 * progress. Every RegisterListeners here attaches handlers whose subscriptions go into
 * _disposables, so they end with the mission's listening. Handlers either add to the progress with
 * IncrementProgress, for things that happen, or replace it with SetProgress, for a figure that
 * describes the present state. The static counters compute such a figure without a mission
 * instance; most serve both the handlers and the functions InstallEquipmentMissionKinds hands to
 * Register.
 */
#include "game/scene/buildables/missions/EquipmentMissions.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "base/NumberFormat.h"
#include "base/TimeSpan.h"
#include "game/data/config/EquipmentInfo.h"
#include "game/data/config/UpgradeInfo.h"
#include "game/data/core/BroadcastEvents.h"
#include "game/data/core/GameInitializationStatus.h"
#include "game/data/tinkerholt/ReactiveExtensions.h"
#include "game/save/rows/FuelOrderRow.h"
#include "game/save/usersave/DatabaseUserSave.h"
#include "game/save/usersave/UserSaveManager.h"
#include "game/scene/buildables/missions/MissionKindRegistration.h"
#include "game/scene/buildables/registry/GameEngineBuildableManager.h"
#include "game/scene/buildables/services/CateringBuilding.h"
#include "game/scene/buildables/services/FuelDepot.h"
#include "game/scene/buildables/services/VehicleDepot.h"
#include "game/scene/buildables/terminal/SeatPackage.h"
#include "game/services/airlines/PlayerOrderData.h"
#include "game/simulation/core/GameEngine.h"
#include "game/simulation/core/SimulationEngine.h"
#include "game/simulation/equipment/EngineFuelDepot.h"
#include "game/simulation/equipment/EnginePassengerWaitingPoint.h"
#include "game/simulation/scoring/GamePaxSatisfaction.h"
#include "game/simulation/vehicles/EngineCateringBuilding.h"
#include "rx/TimeOperators.h"

namespace airport {

using mission_kinds::Keep;
using mission_kinds::Listen;
using mission_kinds::Register;

namespace {

// Null while there is no engine. Callers check for it: the counters then return 0 and the
// listeners attach nothing.
GameEngineBuildableManager* Registry() {
    GameEngine* engine = GameEngine::Instance();
    return engine ? engine->BuildableManager() : nullptr;
}

// Rounded half to even, as the progress counts whole units.
float RoundHalfEven(double value) { return static_cast<float>(std::nearbyint(value)); }

}  // namespace

// ---- Trucks ----
float AssignTruckCountMission::CountAssigned(const std::vector<VehicleType>& accepted) {
    GameEngineBuildableManager* registry = Registry();
    if (!registry) return 0.0f;
    int32_t count = 0;
    const auto& depots = registry->VehicleDepots();
    for (int i = 0; i < depots.Count(); ++i) {
        const VehicleDepot* depot = depots.Get(i);
        if (!depot) continue;
        // A truck counts only if it is a service vehicle, of an accepted type, and has equipment
        // assigned. Of three trucks of an accepted type with one unassigned, the count is 2. An
        // empty accepted list gives 0.
        for (const auto& truck : depot->AllTrucks())
            if (truck && truck->IsServiceVehicle() && std::find(accepted.begin(), accepted.end(), truck->Type) != accepted.end() &&
                truck->AssignedServiceEquipment())
                ++count;
    }
    return static_cast<float>(count);
}

void AssignTruckCountMission::RegisterListeners() {
    // The truck in the event is ignored and the count is taken afresh over all depots. The same
    // truck announced twice therefore does not count twice, as it would with an increment.
    Listen<IEngineVehicle*>(_disposables, BroadcastEvents::TruckAssigned, [this](IEngineVehicle* const&) { SetProgress(CountAssigned(_acceptedTrucks)); });
}

// ---- Upgrades and repairs ----
UpgradeEquipmentMission::UpgradeEquipmentMission(const UpgradeEquipmentMissionData& data) : Mission(&data) {
    // Ids are kept instead of pointers, and the listener compares ids. An empty list matches no
    // upgrade, unlike the repair mission, where an empty list matches everything.
    for (const UpgradeInfo* upgrade : data.PossibleUpgrades())
        if (upgrade) _possibleUpgrades.push_back(upgrade->Id());
}

void UpgradeEquipmentMission::RegisterListeners() {
    // The second value of the event is not used: one event adds 1, whatever number it carries.
    Listen<const UpgradeInfo*, int32_t>(_disposables, BroadcastEvents::EquipmentUpgraded, [this](const UpgradeInfo* const& upgrade, const int32_t&) {
        if (upgrade && std::find(_possibleUpgrades.begin(), _possibleUpgrades.end(), upgrade->Id()) != _possibleUpgrades.end()) IncrementProgress(1);
    });
}

void RepairEquipmentMission::RegisterListeners() {
    Listen<const EquipmentInfo*>(_disposables, BroadcastEvents::EquipmentRepaired, [this](const EquipmentInfo* const& repaired) {
        // With no equipment listed any repair counts, even one announced with a null info. With a
        // list, both pointers must be set and the ids equal, so a list holding only null entries
        // matches nothing.
        const bool counts = _possibleEquipments.empty() ||
                            std::any_of(_possibleEquipments.begin(), _possibleEquipments.end(),
                                        [repaired](const EquipmentInfo* info) { return info && repaired && info->Id() == repaired->Id(); });
        if (counts) IncrementProgress(1);
    });
}

// ---- Capacities ----
float GetFuelCapacityMission::TotalCapacity() {
    GameEngineBuildableManager* registry = Registry();
    if (!registry) return 0.0f;
    // Summed in 64 bits so that many large depots cannot overflow a 32-bit count. The conversion
    // to float is exact up to 16,777,216; above that the result may be rounded.
    int64_t total = 0;
    const auto& depots = registry->FuelDepots();
    for (int i = 0; i < depots.Count(); ++i)
        if (const FuelDepot* depot = depots.Get(i)) total += depot->Capacity();
    return static_cast<float>(total);
}

void GetFuelCapacityMission::RegisterListeners() {
    // The event carries the new figure, so the depots are not walked again here. It replaces the
    // progress, which means a smaller figure is passed on just like a larger one.
    Listen<int32_t>(_disposables, BroadcastEvents::FuelCapacityChanged, [this](const int32_t& total) { SetProgress(static_cast<float>(total)); });
}

float MealCapacityMission::TotalCapacity() {
    GameEngineBuildableManager* registry = Registry();
    if (!registry) return 0.0f;
    // Same 64-bit sum and same float limit as for the fuel depots.
    int64_t total = 0;
    const auto& buildings = registry->CateringBuildings();
    for (int i = 0; i < buildings.Count(); ++i)
        if (const CateringBuilding* building = buildings.Get(i)) total += building->Capacity();
    return static_cast<float>(total);
}

void MealCapacityMission::RegisterListeners() {
    Listen<int32_t>(_disposables, BroadcastEvents::MealsCapacityChanged, [this](const int32_t& total) { SetProgress(static_cast<float>(total)); });
}

// ---- Stock ----
float HaveFuelMission::TotalFuel() {
    // Walks the simulation's depots, not the registry's, so no registry check is needed. Adding in
    // double leaves a single rounding to float, at the return.
    double total = 0.0;
    for (const EngineFuelDepot* depot : SimulationEngine::EngineFuelDepots())
        if (depot) total += depot->CurrentFuel().Value();
    return static_cast<float>(total);
}

void HaveFuelMission::RegisterListeners() {
    GameEngineBuildableManager* registry = Registry();
    if (!registry) return;
    // Each depot's level goes to SetProgress by itself. Depots reporting 300 and then 500 set 300
    // and then 500, never 800; the sum comes only from TotalFuel.
    auto follow = [this](FuelDepot* depot) {
        if (depot) Keep(*this, _disposables, depot->Twin().CurrentFuel().Subscribe([this](const float& level) { SetProgress(level); }));
    };
    // The depots present report first; one that completes the mission ends the listening, and
    // the others are not subscribed.
    const std::vector<FuelDepot*> present = registry->FuelDepots().Items();
    // The loop runs over a copy of the list, because a report can run mission code at once and a
    // change to the collection must not invalidate the iteration.
    for (FuelDepot* depot : present) {
        follow(depot);
        if (IsCompleted().Value()) return;
    }
    // Later depots are followed from here on. The handler holds its own copy of follow, since it
    // runs long after this method has returned.
    Keep(*this, _disposables, registry->FuelDepots().ObserveAdd().Subscribe([follow](const rx::CollectionAddEvent<FuelDepot*>& added) { follow(added.Value); }));
}

float HaveStockMission::TotalMeals() {
    // Same method as TotalFuel, over the simulation's catering buildings.
    double total = 0.0;
    for (const EngineCateringBuilding* building : SimulationEngine::EngineCateringBuildings())
        if (building) total += building->CurrentMeals().Value();
    return static_cast<float>(total);
}

void HaveStockMission::RegisterListeners() {
    GameEngineBuildableManager* registry = Registry();
    if (!registry) return;
    // As with fuel, the progress is the meals of the building that reported last, not a sum.
    auto follow = [this](CateringBuilding* building) {
        if (building) Keep(*this, _disposables, building->Twin().CurrentMeals().Subscribe([this](const float& meals) { SetProgress(meals); }));
    };
    // Copied for the same reason as the depots: following a building may report at once and
    // complete the mission, after which neither the rest nor later additions are subscribed.
    const std::vector<CateringBuilding*> present = registry->CateringBuildings().Items();
    for (CateringBuilding* building : present) {
        follow(building);
        if (IsCompleted().Value()) return;
    }
    Keep(*this, _disposables,
         registry->CateringBuildings().ObserveAdd().Subscribe([follow](const rx::CollectionAddEvent<CateringBuilding*>& added) { follow(added.Value); }));
}

// ---- Production ----
float MealProductionMission::GetCurrentCateringSpeed() {
    GameEngineBuildableManager* registry = Registry();
    if (!registry) return 0.0f;
    // The time is read once, so all buildings are measured at the same moment.
    const int64_t now = GameEngine::GetTime();
    double total = 0.0;
    const auto& buildings = registry->CateringBuildings();
    for (int i = 0; i < buildings.Count(); ++i) {
        const CateringBuilding* building = buildings.Get(i);
        const EngineCateringProductionSpeed* speed = building ? building->Twin().EngineCateringProductionSpeed() : nullptr;
        // The factor is the number of seconds in a day: a speed of 0.01 gives 864 meals. A
        // building without a production speed adds nothing.
        if (speed) total += static_cast<double>(speed->GetProductionSpeed(now)) * 86400.0;
    }
    // Rounding comes after the sum. Two buildings making 0.52 meals each give 1.04 and so 1, where
    // rounding each one first would give 2.
    return RoundHalfEven(total);
}

void MealProductionMission::RegisterListeners() {
    GameEngineBuildableManager* registry = Registry();
    if (!registry) return;
    Keep(*this, _disposables,
         Tinkerholt::ReactiveExtensions::ObserveAddStartingWithCurrentItems(registry->CateringBuildings()).Subscribe([this](CateringBuilding* building) {
             // Once the mission has completed, the remaining buildings are neither measured nor
             // subscribed.
             if (!building || IsCompleted().Value()) return;
             SetProgress(GetCurrentCateringSpeed());
             // The production speed records each upgrade as an added time. An addition in one
             // building recomputes the total of all of them, because the progress is replaced, not
             // increased. If the SetProgress above completed the mission, Keep ends this
             // subscription at once.
             if (EngineCateringProductionSpeed* speed = building->Twin().EngineCateringProductionSpeed())
                 Keep(*this, _disposables, speed->UpgradeTimes().ObserveAdd().Subscribe([this](const auto&) { SetProgress(GetCurrentCateringSpeed()); }));
         }));
}

// ---- Fuel orders ----
void BuyFuelMission::RegisterListeners() {
    // Skip(1) drops the first value delivered, so an order that is already current when listening
    // begins is not added.
    Keep(*this, _disposables, PlayerOrderData::CurrentFuelOrder().Skip(1).Subscribe([this](const std::shared_ptr<FuelOrderRow>& order) {
        // The order the loader restores is not a new one: counting it would count it at every load.
        if (!GameInitializationStatus::SaveFileLoaded().Value()) return;
        // A null order, or one without a positive quantity, adds nothing. Orders of 500 and then
        // 700 add 1200 in all.
        if (order && order->FuelQuantity() > 0) IncrementProgress(static_cast<float>(order->FuelQuantity()));
    }));
}

// ---- Hygiene ----
float MinimumHygieneMission::HygienePercent(int32_t solved, int32_t total) {
    // Guards the division, and treats a terminal that never had dirtiness as fully clean.
    // Otherwise ties go to the even number: 1 of 8 is 12.5 and gives 12, while 3 of 8 is 37.5 and
    // gives 38.
    if (total == 0) return 100.0f;
    return RoundHalfEven(static_cast<double>(solved) / static_cast<double>(total) * 100.0);
}

float MinimumHygieneMission::CurrentHygienePercent() {
    const GamePaxSatisfaction* satisfaction = GamePaxSatisfaction::Instance();
    if (!satisfaction) return 100.0f;
    // The overall hygiene is scaled by 100 and rounded, so 0.874 becomes 87. Without a
    // satisfaction object the answer is 100, the same as for no dirtiness.
    return RoundHalfEven(static_cast<double>(satisfaction->GetOverallHygiene()) * 100.0);
}

void MinimumHygieneMission::OnHygiene(float percent) {
    // The progress only rises: at 80, a reading of 60 is ignored and one of 90 is taken.
    if (percent > Progress().Value()) SetProgress(percent);
}

void MinimumHygieneMission::RegisterListeners() {
    GamePaxSatisfaction* satisfaction = GamePaxSatisfaction::Instance();
    if (!satisfaction) return;
    // The delivered value is ignored and both totals are read again, so the percentage uses two
    // current numbers whichever of them changed. The handler keeps the raw satisfaction pointer,
    // which must stay valid as long as the subscriptions.
    auto onValue = [this, satisfaction](const int32_t&) {
        OnHygiene(HygienePercent(satisfaction->SolvedDirtiness().Value(), satisfaction->TotalDirtiness().Value()));
    };
    Keep(*this, _disposables, satisfaction->SolvedDirtiness().Throttle(TimeSpan::FromSeconds(1)).Subscribe(onValue));
    Keep(*this, _disposables, satisfaction->TotalDirtiness().Throttle(TimeSpan::FromSeconds(1)).Subscribe(onValue));
}

std::string MinimumHygieneMission::ProgressToString() const {
    // The shown number is rounded up and capped at the goal: with a goal of 90, a progress of 95
    // shows 90 and one of 72 shows 72. Without a definition there is no cap.
    const float progress = std::ceil(Progress().Value());
    const float goal = Data() ? Data()->Variable() : progress;
    return NumberFormat::Format(progress < goal ? progress : goal);
}

// ---- Seats ----
float SeatsOccupiedMission::CountOccupied() {
    GameEngineBuildableManager* registry = Registry();
    if (!registry) return 0.0f;
    // Counts over every seat package, skipping null packages and seats.
    int32_t count = 0;
    const auto& packages = registry->SeatPackages();
    for (int i = 0; i < packages.Count(); ++i)
        if (const SeatPackage* package = packages.Get(i))
            for (const auto& seat : package->Twin().EngineWaitingPoints())
                if (seat && seat->Occupied.Value()) ++count;
    return static_cast<float>(count);
}

void SeatsOccupiedMission::RegisterListeners() {
    GameEngineBuildableManager* registry = Registry();
    if (!registry) return;
    Keep(*this, _disposables,
         Tinkerholt::ReactiveExtensions::ObserveAddStartingWithCurrentItems(registry->SeatPackages()).Subscribe([this](SeatPackage* package) {
             if (!package || IsCompleted().Value()) return;
             for (const auto& seat : package->Twin().EngineWaitingPoints()) {
                 if (!seat || IsCompleted().Value()) return;
                 // A change of one seat triggers a recount of all seats, and only a higher count
                 // is stored. After 12 occupied seats a drop to 9 leaves the progress at 12.
                 Keep(*this, _disposables, seat->Occupied.Subscribe([this](const bool&) {
                     const float occupied = CountOccupied();
                     if (occupied > Progress().Value()) SetProgress(occupied);
                 }));
             }
         }));
}

// Links each definition class to its mission class. Where a function is given, it works out a
// figure from the definition alone, which is why the counters are static.
void InstallEquipmentMissionKinds() {
    Register<AssignedTruckCountMissionData, AssignTruckCountMission>(
        [](const AssignedTruckCountMissionData& d) { return AssignTruckCountMission::CountAssigned(d.AcceptedTrucks()); });
    Register<UpgradeEquipmentMissionData, UpgradeEquipmentMission>([](const UpgradeEquipmentMissionData& d) {
        // With no save open there is no record to count, so the figure is 0.
        DatabaseUserSave* save = UserSaveManager::UserSaveIfOpen();
        if (!save) return 0.0f;
        // Builds the same list of ids as the mission's constructor, null entries left out, so that
        // the query and the listener agree on which upgrades matter.
        std::vector<std::string> ids;
        for (const UpgradeInfo* upgrade : d.PossibleUpgrades())
            if (upgrade) ids.push_back(upgrade->Id());
        return static_cast<float>(save->RequestEquipmentUpgrades(2, ids).size());
    });
    // Registered without a function: this kind counts only the repairs announced while it listens.
    Register<RepairEquipmentMissionData, RepairEquipmentMission>();
    Register<GetFuelCapacityMissionData, GetFuelCapacityMission>([](const GetFuelCapacityMissionData&) { return GetFuelCapacityMission::TotalCapacity(); });
    Register<MealCapacityMissionData, MealCapacityMission>([](const MealCapacityMissionData&) { return MealCapacityMission::TotalCapacity(); });
    Register<HaveFuelMissionData, HaveFuelMission>([](const HaveFuelMissionData&) { return HaveFuelMission::TotalFuel(); });
    Register<HaveStockMissionData, HaveStockMission>([](const HaveStockMissionData&) { return HaveStockMission::TotalMeals(); });
    Register<MealProductionMissionData, MealProductionMission>(
        [](const MealProductionMissionData&) { return MealProductionMission::GetCurrentCateringSpeed(); });
    Register<BuyFuelMissionData, BuyFuelMission>();
    Register<MinimumHygieneMissionData, MinimumHygieneMission>([](const MinimumHygieneMissionData&) { return MinimumHygieneMission::CurrentHygienePercent(); },
                                                               true);
    Register<SeatsOccupiedMissionData, SeatsOccupiedMission>();
}

}  // namespace airport

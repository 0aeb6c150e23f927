#pragma once
// The run-time missions of the equipment, service and stock kinds: trucks assigned, upgrades
// bought, repairs, fuel and meal capacities, fuel and meals held, meal production, fuel ordered,
// the terminal's hygiene and the seats occupied. InstallEquipmentMissionKinds registers each kind
// for its definition class.
#include <string>
#include <vector>

#include "game/data/config/PlayMissionKinds.h"
#include "game/services/progression/missions/Mission.h"

namespace airport {

void InstallEquipmentMissionKinds();

// At each "Truck Assigned": the assigned service trucks of an accepted type, over every depot.
class AssignTruckCountMission : public Mission {
public:
    explicit AssignTruckCountMission(const AssignedTruckCountMissionData& data) : Mission(&data), _acceptedTrucks(data.AcceptedTrucks()) {}
    void RegisterListeners() override;
    static float CountAssigned(const std::vector<VehicleType>& accepted);

private:
    std::vector<VehicleType> _acceptedTrucks;
};

// +1 per upgrade level bought of a listed upgrade.
class UpgradeEquipmentMission : public Mission {
public:
    explicit UpgradeEquipmentMission(const UpgradeEquipmentMissionData& data);
    void RegisterListeners() override;

private:
    std::vector<std::string> _possibleUpgrades;
};

// +1 per repair (of listed equipment, when any is listed).
class RepairEquipmentMission : public Mission {
public:
    explicit RepairEquipmentMission(const RepairEquipmentMissionData& data) : Mission(&data), _possibleEquipments(data.PossibleEquipments()) {}
    void RegisterListeners() override;

private:
    std::vector<EquipmentInfo*> _possibleEquipments;
};

// The total capacity each "Fuel Capacity Changed" ("Meals Capacity Changed") announces.
class GetFuelCapacityMission : public Mission {
public:
    explicit GetFuelCapacityMission(const GetFuelCapacityMissionData& data) : Mission(&data) {}
    void RegisterListeners() override;
    static float TotalCapacity();
};
class MealCapacityMission : public Mission {
public:
    explicit MealCapacityMission(const MealCapacityMissionData& data) : Mission(&data) {}
    void RegisterListeners() override;
    static float TotalCapacity();
};

// The level one fuel depot (catering building) last reported: not a total.
class HaveFuelMission : public Mission {
public:
    explicit HaveFuelMission(const HaveFuelMissionData& data) : Mission(&data) {}
    void RegisterListeners() override;
    static float TotalFuel();
};
class HaveStockMission : public Mission {
public:
    explicit HaveStockMission(const HaveStockMissionData& data) : Mission(&data) {}
    void RegisterListeners() override;
    static float TotalMeals();
};

// The meals all catering buildings make in a game day now, recomputed when a building is observed
// or a production level is bought.
class MealProductionMission : public Mission {
public:
    explicit MealProductionMission(const MealProductionMissionData& data) : Mission(&data) {}
    void RegisterListeners() override;
    static float GetCurrentCateringSpeed();
};

// + the quantity of each new fuel order made after the save has loaded.
class BuyFuelMission : public Mission {
public:
    explicit BuyFuelMission(const BuyFuelMissionData& data) : Mission(&data) {}
    void RegisterListeners() override;
};

// The best terminal hygiene seen, in whole percent (totals throttled to one second).
class MinimumHygieneMission : public Mission {
public:
    explicit MinimumHygieneMission(const MinimumHygieneMissionData& data) : Mission(&data) {}
    void RegisterListeners() override;
    std::string ProgressToString() const override;
    // round(solved ÷ total × 100), 100 without dirtiness.
    static float HygienePercent(int32_t solved, int32_t total);
    static float CurrentHygienePercent();
    void OnHygiene(float percent);
};

// The most seats occupied at once.
class SeatsOccupiedMission : public Mission {
public:
    explicit SeatsOccupiedMission(const SeatsOccupiedMissionData& data) : Mission(&data) {}
    void RegisterListeners() override;
    static float CountOccupied();
};

}  // namespace airport

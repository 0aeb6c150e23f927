#pragma once
// A catering building, where the meals of the flights are made. Its twin, its row hooks on its
// table and its place among the equipment of its kind; its catering trucks (ServiceEquipment);
// its meal production each frame while it is active and open; its starting and saved stock; the
// airport's meal capacity announced on each capacity purchase; its texts.
#include <string>

#include "game/scene/buildables/KindSaveHooks.h"
#include "game/scene/buildables/services/ServiceEquipment.h"
#include "game/save/rows/BuildableKindRows.h"
#include "game/simulation/vehicles/EngineCateringBuilding.h"
#include "game/simulation/vehicles/EngineCateringTruck.h"

namespace airport {

// Instantiated once, in CateringBuilding.cpp.
extern template class BuildableWithEngineEquivalent<EngineCateringBuilding>;
extern template class Equipment<EngineCateringBuilding>;
extern template class ServiceEquipment<EngineCateringBuilding, EngineCateringTruck>;

class CateringBuilding : public ServiceEquipment<EngineCateringBuilding, EngineCateringTruck> {
public:
    static constexpr const char* kCannotCloseKey = "Menus/PopupInfos/CateringBuilding/CannotClose";
    static constexpr const char* kMealsCapacityChanged = "Meals Capacity Changed";

    AIRPORT_EQUIPMENT_SAVE_HOOKS(CateringBuildingRow, DatabaseUserSave::CateringBuildingTable, CateringBuildingRow(*this, static_cast<int32_t>(Twin().AssignedVehicles().Count()), Twin().CurrentMeals().Value()))
    std::vector<IEquipment*> GetListOfSameEquipments() const override;
    // The service's starting meals, then up to MaxTrucks free trucks.
    void Initialize() override;
    // The saved meals, for a building that was built (active or inactive).
    void RestoreInfoFromSave(const BuildableRow& row) override;
    // frame time × production speed now × game speed, while active and not closed.
    void Update() override;
    void AddToGameEngine() override;
    bool ToggleClose(bool closed, int64_t closedToggleDate) override;
    // Sold, it releases its trucks (saved as 0).
    bool TrySell() override;
    // Stashed, its stock is written at once.
    void Stash() override;
    int32_t Capacity() const { return Twin().Capacity(GameEngine::GetTime()); }
    // "{stock rounded down, one decimal} / {capacity}".
    std::string GetFormattedPerformanceDetail() const override;
    // "+{stock rounded down} <sprite=8>"; empty while closed.
    std::string GetGreyModeBubbleInfoText() const override;
    std::vector<EquipmentUpgradeRow> SaveUpgrades() const override;
    int64_t GetRefundValue() const override;
    // "Meals Capacity Changed" with the capacity of every placed catering building now.
    static void OnCapacityChanged();

    ~CateringBuilding() override { capacitySubscription_.Dispose(); }

protected:
    VehicleType KindVehicleType() const override { return VehicleType::CateringTruck; }

private:
    rx::Disposable capacitySubscription_;
};

}  // namespace airport

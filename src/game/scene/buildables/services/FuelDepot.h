#pragma once
// A fuel depot, which supplies the fuel stations within its area of effect. Its twin, its row
// hooks on its table and its place among the equipment of its kind; every change of a depot
// (activation, placement, closing, fuel, upgrades, sale) re-links every station; a new depot
// starts full; its stock, capacity and texts.
#include <string>

#include "game/scene/buildables/KindSaveHooks.h"
#include "game/scene/buildables/core/Equipment.h"
#include "rx/CompositeDisposable.h"
#include "game/save/rows/BuildableKindRows.h"
#include "game/simulation/equipment/EngineFuelDepot.h"

namespace airport {

class FuelStation;

// Instantiated once, in FuelDepot.cpp.
extern template class BuildableWithEngineEquivalent<EngineFuelDepot>;
extern template class Equipment<EngineFuelDepot>;

class FuelDepot : public Equipment<EngineFuelDepot> {
public:
    static constexpr const char* kFuelCapacityChanged = "Fuel Capacity Changed";
    static constexpr float kLowFuel = 0.1f;

    AIRPORT_EQUIPMENT_SAVE_HOOKS(FuelDepotRow, DatabaseUserSave::FuelDepotTable, FuelDepotRow(*this, Twin().CurrentFuel().Value()))
    std::vector<IEquipment*> GetListOfSameEquipments() const override;
    // Its twin takes its settings and authored points from its template where it stands.
    void InitializeFromSave(BuilderStatus status) override;
    // A new depot starts full (at its capacity now), written; a restored one takes its saved fuel.
    void Initialize() override;
    void RestoreInfoFromSave(const BuildableRow& row) override;
    void RefillNow();
    void SetCurrentFuel(float currentFuel) { Twin().SetCurrentFuel(currentFuel); }
    int32_t Capacity() const;
    int32_t SuppliedFuelStations() const { return Twin().SuppliedFuelStations().Count(); }
    // Listed and open.
    bool SuppliesStation(const FuelStation* station) const;
    void RemoveStation(const FuelStation* station);
    // The upgrade's radius once active (or activated); the configured base radius before.
    float AoeRadius() const override;
    // Whether the station stands within the depot's area of effect.
    bool Reaches(const FuelStation& station) const;

    void AddToGameEngine() override;
    void RemoveFromGameEngine() override;
    void Activate() override;
    // Selected once built: the closed badge over a closed depot, else its fuel stock; both go
    // when it is unselected, sold or under construction.
    void Select() override;
    void UnselectBuildable() override;
    bool TrySell() override;
    void OnUpgrade(int32_t upgradeTimes) override;
    std::vector<EquipmentUpgradeRow> SaveUpgrades() const override;
    int64_t GetRefundValue() const override;
    // "<color=#bce237>fuel </color> / capacity <sprite>"; "fuel <sprite>" (empty while closed).
    std::string GetFormattedPerformanceDetail() const override;
    std::string GetGreyModeBubbleInfoText() const override;

    // Every placed station (active, then inactive) re-links with the depots and checks its supply.
    static void UpdateAllPotentialStations();
    // "Fuel Capacity Changed" with the capacity of every placed depot now.
    static void OnCapacityChanged();

    ~FuelDepot() override { subscriptions_.Dispose(); }

private:
    void OnCurrentFuelChange(float currentFuel);

    bool twinSetUp_ = false;
    rx::CompositeDisposable subscriptions_;
};

}  // namespace airport

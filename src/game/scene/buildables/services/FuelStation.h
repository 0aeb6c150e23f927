#pragma once
// A fuel station, where fuel trucks fill up. Its twin, its row hooks on its table and its place
// among the equipment of its kind; its fuel trucks (ServiceEquipment); the depots whose area of
// effect covers it supply it (the links are kept on the depots' side and renewed on every depot
// change); its supply bubble, empty-depot warning, texts and estimates.
#include <string>

#include "game/scene/buildables/KindSaveHooks.h"
#include "game/scene/buildables/services/ServiceEquipment.h"
#include "game/data/core/HaulType.h"
#include "game/save/rows/BuildableKindRows.h"
#include "game/simulation/vehicles/EngineFuelStation.h"
#include "game/simulation/vehicles/EngineFuelTruck.h"

namespace airport {

class FuelDepot;

// Instantiated once, in FuelStation.cpp.
extern template class BuildableWithEngineEquivalent<EngineFuelStation>;
extern template class Equipment<EngineFuelStation>;
extern template class ServiceEquipment<EngineFuelStation, EngineFuelTruck>;

class FuelStation : public ServiceEquipment<EngineFuelStation, EngineFuelTruck> {
public:
    static constexpr const char* kCannotCloseKey = "Menus/PopupInfos/FuelStation/CannotClose";
    static constexpr const char* kFlightCapacityKey = "Menus/PopupInfos/FuelStation/General/FlightCapacity";

    AIRPORT_EQUIPMENT_SAVE_HOOKS(FuelStationRow, DatabaseUserSave::FuelStationTable, FuelStationRow(*this, static_cast<int32_t>(Twin().AssignedVehicles().Count())))
    std::vector<IEquipment*> GetListOfSameEquipments() const override;
    // Registered, it is linked with the depots within reach.
    void AddToGameEngine() override;
    void Activate() override;
    bool ToggleClose(bool closed, int64_t closedToggleDate) override;
    bool TrySell() override;
    void Stash() override;
    // Selected once built: the number of depots supplying it; unselected, the bubble stays only
    // while a planned flight needs fuel and no depot supplies it.
    void Select() override;
    void UnselectBuildable() override;
    void Unstash() override;

    // Depots that no longer reach it drop it; every depot that reaches it (whatever its state)
    // lists it; then the twin takes the depots that list it.
    void UpdateDepotsForStation();
    // Placed, active, open depots that supply it.
    int32_t SupplyingDepotCount() const;
    // The supply bubble, with 0 suppliers while a planned flight needs fuel (not before the game
    // is ready nor while unfinished).
    void VerifyFuelSuppliers();
    // The area-of-effect warning while the supplying depots hold (almost) no fuel; unchanged
    // without a supplying depot.
    void AddWarningFuelRequirementIfNeeded();

    // "{n} links" over the placed depots that supply it; empty while closed.
    std::string GetGreyModeBubbleInfoText() const override;
    // The flight capacity rounded to 2 decimals (halves to even) in the localized text; the figure
    // is KeptFlightCapacity's.
    std::string GetFormattedPerformanceDetail() const override;
    std::vector<EquipmentUpgradeRow> SaveUpgrades() const override;
    int64_t GetRefundValue() const override;

    // The estimates: 0 wherever a divisor is 0 (no ramp, no model of the haul, no capacity).
    static double AverageRefuelQuantityByHaul(HaulType haulType);
    static double FlightConsumptionByHaul(HaulType haulType);
    double CalculateFlightCapacity() const;
    // CalculateFlightCapacity's figure from what the stations share, worked out once a frame for
    // all of them and again at once when a buildable is placed or removed or the depots' links to
    // the stations are renewed (placement, activation, closing, upgrade, refill, sale).
    double KeptFlightCapacity() const;
    // What the stations share is worked out again at the next reading.
    static void ForgetFlightCapacities();
    // Flights served per hour by the assigned trucks shuttling to the supplying depots; 0 without
    // a truck, a supplying depot or a ramp, and 0 wherever a divisor would be 0.
    double CalculateFlowCapacity() const;
    // Two decimals, halves to even: 1.125 gives "1.12".
    static std::string FormatFlightCapacity(double flights);

protected:
    VehicleType KindVehicleType() const override { return VehicleType::FuelTruck; }
    void OnFlightListOrVehiclesChanged() override;

private:
    // The details line as last formatted, with the figure and the texts' revision it shows.
    mutable std::string detail_;
    mutable double detailFlights_ = 0;
    mutable uint64_t detailTexts_ = 0;
    mutable bool detailShown_ = false;
};

}  // namespace airport

#pragma once
// The information popup's contents of the three service buildings that send vehicles to the
// aircraft: the catering building (meal stock and production, the catering trucks), the fuel
// station (its flow, the fuel of the depots that supply it, the fuel trucks) and the inspection
// building (price and time of an inspection per haul type behind a row of toggles, the cars,
// the data-processing speed). Each holds a truck-assignment section on its General page and the
// airport-wide vehicle level on its Details page; every binding ends when it is bound again or
// hidden. ServicePopupTexts holds the figures as the pages write them.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/MonoBehaviour.h"
#include "engine/Object.h"
#include "game/data/core/HaulType.h"
#include "game/screens/buildables/EquipmentPopupInfoContainer.h"
#include "rx/CompositeDisposable.h"
#include "rx/ReactiveProperty.h"

namespace airport {
namespace engine::ui {
class Image;
class Slider;
class Text;
class Toggle;
}  // namespace engine::ui

class AssignCounter;
class CateringBuilding;
class EquipmentCostDisplay;
class FuelDepot;
class FuelStation;
class InspectionBuilding;
class PAXAircraftType;
class PopupInfoUpgrade;
class TruckAssignmentSection;

extern template class DetailPopupInfo<CateringBuilding>;
extern template class DetailPopupInfo<FuelStation>;
extern template class DetailPopupInfo<InspectionBuilding>;

struct ServicePopupTexts {
    static constexpr const char* kDollarTag = "<sprite=0>";
    static constexpr const char* kNoTime = "-";
    // "<sprite=N tint=1>".
    static std::string TintedTag(int atlasIndex);
    // floor(stock) with group separators, " / ", the capacity with group separators, " ", the tag.
    static std::string StockLine(double stock, int64_t capacity, const std::string& tag);
    // A per-second rate over a day, halves to even.
    static int64_t PerDay(float perSecond);
    // "{0}{1}/min": the rate × 60 at 2 decimals (halves to even), then the tag.
    static std::string PerMinute(float perSecond, const std::string& tag);
    // The rate × 60 with one decimal ("F1").
    static std::string PerMinuteF1(double perSecond);
    // The fuel of depots as the station shows it: the rounded sum (halves to even), the sum of
    // capacities, and the fill (0 when the capacities add up to 0).
    struct Fuel {
        int64_t current = 0;
        int64_t total = 0;
        float fill = 0;
    };
    static Fuel SumFuel(const std::vector<std::pair<double, int64_t>>& depots);
    // "+{0}{1}/{2}": factor × price in double precision, halves to even; the dollar tag; the tag.
    static std::string IncomePerUnit(double factor, int64_t price, const std::string& tag);
    // Minutes an inspection of `dataAmount` takes at `speed` data units a second (single
    // precision, halves to even); none without a positive speed.
    static std::optional<int64_t> InspectionMinutes(int32_t dataAmount, float speed);
};

class CateringPopupInfo : public DetailPopupInfo<CateringBuilding> {
public:
    std::string CateringSpriteTag = ServicePopupTexts::TintedTag(8);
    EquipmentCostDisplay* _equipmentCostDisplay = nullptr;
    engine::ui::Text* _dishProduction = nullptr;
    engine::ui::Text* _dishStock = nullptr;
    engine::ui::Text* _maxProduction = nullptr;
    AssignCounter* _productionAssignCount = nullptr;  // display-only
    engine::ui::Text* _cateringTruckAvailable = nullptr;
    TruckAssignmentSection* _trucks = nullptr;  // holds _trucksAssignCount
    engine::ui::Text* _dishAirportCapacity = nullptr;
    engine::ui::Text* _airportProduction = nullptr;
    engine::ui::Text* _incomePerDish = nullptr;
    engine::ui::Text* _totalTrucks = nullptr;
    PopupInfoUpgrade* _truckInfoUpgrade = nullptr;
    engine::ui::Text* _truckFuelCapacity = nullptr;
    engine::ui::Text* _truckAircraftRefuelSpeed = nullptr;

    void Dispose() override;
    std::string TypeName() const override { return "CateringPopupInfo"; }

protected:
    void Initialize(CateringBuilding& building) override;

private:
    void UpdateTruckLevelText();
    void UpdateCurrentMealsText(float meals);
    void UpdateProductionSpeedTexts();
    void UpdateTruckAvailableText();
    void OnUpgradeTruckCount();
};

class FuelStationPopupInfo : public DetailPopupInfo<FuelStation> {
public:
    std::string FuelSpriteTag = ServicePopupTexts::TintedTag(3);
    EquipmentCostDisplay* _equipmentCostDisplay = nullptr;
    engine::ui::Text* _fuelAvailable = nullptr;
    engine::ui::Text* _flowCapacity = nullptr;
    engine::ui::Text* _incomePerDrop = nullptr;
    engine::ui::Slider* _fuelRemainingSlider = nullptr;
    engine::ui::Text* _fuelTrucks = nullptr;
    engine::ui::Text* _fuelTruckAvailable = nullptr;
    engine::ui::Text* _fuelRemaining = nullptr;
    engine::ui::Text* _airportFlowCapacity = nullptr;
    TruckAssignmentSection* _trucks = nullptr;
    engine::ui::Slider* _airportFuelRemainingSlider = nullptr;
    PopupInfoUpgrade* _truckInfoUpgrade = nullptr;
    engine::ui::Text* _truckFuelCapacity = nullptr;
    engine::ui::Text* _truckAircraftRefuelSpeed = nullptr;

    void Dispose() override;
    std::string TypeName() const override { return "FuelStationPopupInfo"; }

protected:
    void Initialize(FuelStation& station) override;

private:
    void UpdateFlowCapacityText();
    void UpdateTruckLevelText();
    void UpdateTruckAvailableText();
    void UpdateFuelAvailable();
    void UpdateFuelText();
    void InitCurrentFuel();
    void OnUpgradeTruckCount();
    void RebuildSupplyingDepots();

    std::vector<engine::Ref<FuelDepot>> _fuelDepots;
    float _currentFuelAvailable = 0;
    float _maxFuelAvailable = 0;
};

// One haul type's toggle of the inspection page, with its lock and warning icons.
struct HaulTypeToggle {
    engine::ui::Toggle* _toggle = nullptr;
    engine::GameObject* _lockIcon = nullptr;
    engine::GameObject* _warningIcon = nullptr;
    HaulType _haulType = HaulType::ShortHaul;
};

// The inspection page's price and time of an inspection per haul type, behind a row of haul-type
// toggles: the selected type's price and time when the airport is certified for it and the car
// level is enough, else the locked layout with the reason. Each toggle's icons say the same of
// its own type. Initialize starts a new set of subscriptions (the selected type back at short
// haul, unless a toggle that is on selects another); Dispose ends them.
class InspectionByHaulTypeDisplay : public engine::MonoBehaviour {
public:
    static constexpr const char* kNotAnInspectionService = "[InspectionByHaulTypeDisplay] The building's service is not an inspection service";
    static constexpr const char* kNoAircraftType = "[InspectionByHaulTypeDisplay] The inspection service lists no aircraft type of the haul type ";

    engine::GameObject* _haulTypeDetailsLayout = nullptr;
    engine::GameObject* _haulTypelockedLayout = nullptr;
    engine::ui::Image* _lockImage = nullptr;
    std::string _lockSprite = "Icons/SP_Icon_Lock";
    std::string _warningSprite = "Icons/SP_Icon_Warning";
    engine::ui::Text* _inspectionPriceTitle = nullptr;
    engine::ui::Text* _inspectionTimeTitle = nullptr;
    engine::ui::Text* _inspectionPrice = nullptr;
    engine::ui::Text* _inspectionTime = nullptr;
    engine::ui::Text* _lockedHaulType = nullptr;
    std::vector<HaulTypeToggle> _toggles;

    ~InspectionByHaulTypeDisplay() override { Dispose(); }
    void Initialize(InspectionBuilding& building);
    // Ends the subscriptions and initialises again for the same building.
    void Refresh();
    void Dispose();
    // Every toggle followed again (its icons refreshed; one that is on selects its type).
    void InitializeToggleGroup();
    void SetSprite(const std::string& sprite);
    void ShowHaulTypeInfoDetails();
    void HideHaulTypeInfoDetails();

    const rx::IReadOnlyReactiveProperty<HaulType>& SelectedHaulType() const { return _selectedHaultype; }
    // Locked (not eligible), warning (car level too low) or available, as the page shows it.
    enum class HaulState { Locked, Warning, Available };
    HaulState StateOf(HaulType haulType) const;
    // Minutes an inspection of the type takes with the inspection cars in force now (single
    // precision, halves to even); none without a car level.
    static std::optional<int64_t> GetInspectionTimeForAircraft(const PAXAircraftType& aircraftType);
    std::string TypeName() const override { return "InspectionByHaulTypeDisplay"; }

protected:
    void OnDestroy() override { Dispose(); }

private:
    void OnHaulTypeChanged(HaulType haulType);
    void UpdateToggleIcons();
    const PAXAircraftType* AircraftTypeOf(HaulType haulType) const;

    engine::Ref<InspectionBuilding> _building;
    std::vector<PAXAircraftType*> _serviceInfo;
    rx::CompositeDisposable _disposables;
    rx::ReactiveProperty<HaulType> _selectedHaultype{HaulType::ShortHaul};
};

class InspectionBuildingPopupInfo : public DetailPopupInfo<InspectionBuilding> {
public:
    // General page.
    EquipmentCostDisplay* _dailyCost = nullptr;
    InspectionByHaulTypeDisplay* _inspectionByHaulType = nullptr;
    TruckAssignmentSection* _cars = nullptr;  // holds _vehicleAssignCounter
    engine::ui::Text* _vehicleAssignAvailability = nullptr;
    engine::ui::Text* _vehicleAssignTitle = nullptr;
    // Details page (the service tab).
    engine::ui::Text* _buildingDataProcess = nullptr;
    engine::ui::Text* _vehicleStorageCapacity = nullptr;
    engine::ui::Text* _vehicleTransferSpeed = nullptr;
    PopupInfoUpgrade* _vehicleLevelUpgrade = nullptr;

    void Dispose() override;
    std::string TypeName() const override { return "InspectionBuildingPopupInfo"; }

protected:
    void Initialize(InspectionBuilding& building) override;

private:
    void SetAvailabilityText();
    void SetBuildingFlow();
    void SetVehicleInfo();
};

}  // namespace airport

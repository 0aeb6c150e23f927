#pragma once
// The information popup's contents of the terminal equipment (check-in desks, boarding desks,
// security gates, police controls, shops, the administrative building), of every kind without
// its own content (decorations and the like) and of the airside kinds (runway, taxiway with its
// expansion-preview buttons, airline and general-aviation ramps). Each fills its pages from the
// buildable, its twin and the shared elements, adds its upgrade rows and keeps its daily-cost
// line current; all its bindings end when it is bound again or hidden.
#include <cstdint>
#include <string>
#include <vector>

#include "game/data/core/HaulType.h"
#include "game/screens/buildables/EquipmentPopupInfoContainer.h"

namespace airport {
namespace engine::ui {
class Text;
}

class AdministrativeBuilding;
class BoardingDesk;
class CheckInDesk;
class EquipmentCostDisplay;
class EquipmentPerformanceDisplay;
class EquipmentRepairDisplay;
class EquipmentSpeedDisplay;
class GeneralAviationInfo;
class GeneralAviationRamp;
class IEquipmentExpansion;
class PoliceControl;
class Ramp;
class Runway;
class SecurityGate;
class Shop;
class Taxiway;

extern template class DetailPopupInfo<CheckInDesk>;
extern template class DetailPopupInfo<BoardingDesk>;
extern template class DetailPopupInfo<SecurityGate>;
extern template class DetailPopupInfo<PoliceControl>;
extern template class DetailPopupInfo<Shop>;
extern template class DetailPopupInfo<AdministrativeBuilding>;
extern template class DetailPopupInfo<Buildable>;
extern template class DetailPopupInfo<Runway>;
extern template class DetailPopupInfo<Taxiway>;
extern template class DetailPopupInfo<Ramp>;
extern template class DetailPopupInfo<GeneralAviationRamp>;

class CheckInDeskPopupInfo : public DetailPopupInfo<CheckInDesk> {
public:
    static constexpr const char* DisplayKey = "Config/Upgrades/Speed/Display";
    EquipmentPerformanceDisplay* _performanceDisplay = nullptr;
    EquipmentCostDisplay* _costDisplay = nullptr;
    EquipmentSpeedDisplay* _generalSpeed = nullptr;
    engine::ui::Text* _totalAirportSpeed = nullptr;
    // The sum of every check-in desk's speed × 60, unrounded, in the float's default format.
    static std::string TotalSpeedText(float totalPerSecondTimesSixty);
    std::string TypeName() const override { return "CheckInDeskPopupInfo"; }

protected:
    void Initialize(CheckInDesk& desk) override;

private:
    void UpdateTotalSpeed();
};

class BoardingDeskPopupInfo : public DetailPopupInfo<BoardingDesk> {
public:
    EquipmentPerformanceDisplay* _performanceDisplay = nullptr;
    EquipmentCostDisplay* _costDisplay = nullptr;
    EquipmentSpeedDisplay* _speedDisplay = nullptr;
    engine::ui::Text* _boardingRate = nullptr;  // keeps its designer-set text
    std::string TypeName() const override { return "BoardingDeskPopupInfo"; }

protected:
    void Initialize(BoardingDesk& desk) override;
};

class SecurityGatePopupInfo : public DetailPopupInfo<SecurityGate> {
public:
    EquipmentSpeedDisplay* _generalSpeedDisplay = nullptr;
    EquipmentSpeedDisplay* _servicesSpeedDisplay = nullptr;
    EquipmentCostDisplay* _costDisplay = nullptr;
    std::string TypeName() const override { return "SecurityGatePopupInfo"; }

protected:
    void Initialize(SecurityGate& gate) override;
};

class PoliceControlPopupInfo : public DetailPopupInfo<PoliceControl> {
public:
    EquipmentSpeedDisplay* _generalSpeedDisplay = nullptr;
    EquipmentSpeedDisplay* _servicesSpeedDisplay = nullptr;
    EquipmentCostDisplay* _costDisplay = nullptr;
    std::string TypeName() const override { return "PoliceControlPopupInfo"; }

protected:
    void Initialize(PoliceControl& control) override;
};

class ShopPopupInfo : public DetailPopupInfo<Shop> {
public:
    EquipmentCostDisplay* _equipmentCostDisplay = nullptr;
    EquipmentSpeedDisplay* _equipmentSpeedDisplay = nullptr;
    engine::ui::Text* _shopDailyCashEarned = nullptr;
    engine::ui::Text* _shopIncomeByPax = nullptr;
    engine::ui::Text* _paxLimit = nullptr;
    engine::ui::Text* _totalRevenue = nullptr;
    engine::ui::Text* _attractiveness = nullptr;
    engine::ui::Text* _customers = nullptr;
    engine::ui::Text* _income = nullptr;
    engine::ui::Text* _staff = nullptr;
    engine::ui::Text* _sales = nullptr;
    engine::ui::Text* _rent = nullptr;
    engine::ui::Text* _charge = nullptr;
    engine::ui::Text* _dailyRevenue = nullptr;
    std::string TypeName() const override { return "ShopPopupInfo"; }

protected:
    void Initialize(Shop& shop) override;
};

class AdministrativeBuildingPopupInfo : public DetailPopupInfo<AdministrativeBuilding> {
public:
    EquipmentCostDisplay* _equipmentCostDisplay = nullptr;
    engine::ui::Text* _contractCapacity = nullptr;
    engine::ui::Text* _contractRefreshTime = nullptr;
    engine::ui::Text* _contractsSignLimit = nullptr;
    std::string TypeName() const override { return "AdministrativeBuildingPopupInfo"; }

protected:
    void Initialize(AdministrativeBuilding& building) override;
    // The contract figures each frame while the content shows.
    void Update() override;

private:
    void RefreshFigures();
};

class DecorationPopupInfo : public DetailPopupInfo<airport::Buildable> {
public:
    std::string TypeName() const override { return "DecorationPopupInfo"; }

protected:
    void Initialize(airport::Buildable&) override {}
};

class RunwayPopupInfo : public DetailPopupInfo<Runway> {
public:
    static constexpr const char* FlightsPerDayKey = "Menus/PopupInfos/Ramp/FlightsPerDay";
    EquipmentCostDisplay* _equipmentCostDisplay = nullptr;
    EquipmentRepairDisplay* _equipmentRepairDisplay = nullptr;
    engine::ui::Text* _dailyFlightsPlanned = nullptr;
    // The planned flights whose theoretical landing falls on the UTC date of `now` (game seconds).
    static int32_t FlightsPlannedOn(int64_t now, const std::vector<int64_t>& theoreticalLandings);
    std::string TypeName() const override { return "RunwayPopupInfo"; }

protected:
    void Initialize(Runway& runway) override;
};

// The button that previews one expansion of the taxiway for purchase.
class ShowExpansionPreviewButton : public engine::MonoBehaviour {
public:
    void Init(IEquipmentExpansion* expansion);
    void OnClick();
    IEquipmentExpansion* Expansion() const { return _associatedExpansion; }
    std::string TypeName() const override { return "ShowExpansionPreviewButton"; }

protected:
    void Awake() override;

private:
    void UpdateInteractable();
    IEquipmentExpansion* _associatedExpansion = nullptr;
    int _listener = 0;
};

class TaxiwayPopupInfo : public DetailPopupInfo<Taxiway> {
public:
    static constexpr const char* kTooManyExpansions = "[TaxiwayPopupInfo] More expansions than buttons: skipped ";
    EquipmentRepairDisplay* _equipmentRepairDisplay = nullptr;
    EquipmentCostDisplay* _equipmentCostDisplay = nullptr;
    std::vector<ShowExpansionPreviewButton*> detailsButton;
    std::string TypeName() const override { return "TaxiwayPopupInfo"; }

protected:
    void Initialize(Taxiway& taxiway) override;
};

class RampPopupInfo : public DetailPopupInfo<Ramp> {
public:
    static constexpr const char* FlightsPerDayKey = "Menus/PopupInfos/Ramp/General/FlightsPerDay";
    static constexpr const char* kUnknownHaulType = "Couldn't find this ramp's haul type!!";
    EquipmentCostDisplay* _equipmentCostDisplay = nullptr;
    EquipmentRepairDisplay* _equipmentRepairDisplay = nullptr;
    engine::ui::Text* _flightsPerDay = nullptr;
    // 8, 6 or 4 by haul type; another logs kUnknownHaulType and gives 0.
    static int32_t NominalFlightsPerDay(HaulType haulType);
    std::string TypeName() const override { return "RampPopupInfo"; }

protected:
    void Initialize(Ramp& ramp) override;
};

class GeneralAviationRampPopupInfo : public DetailPopupInfo<GeneralAviationRamp> {
public:
    static constexpr const char* FlightsPerDayKey = "Menus/PopupInfos/Ramp/FlightsPerDay";
    static constexpr const char* DailyRevenueKey = "Menus/PopupInfos/RampGA/General/DailyRevenue";
    EquipmentCostDisplay* _equipmentCostDisplay = nullptr;
    EquipmentRepairDisplay* _equipmentRepairDisplay = nullptr;
    engine::ui::Text* _flightsPerDay = nullptr;
    engine::ui::Text* _flightsRevenue = nullptr;
    engine::ui::Text* _totalGARamps = nullptr;
    engine::ui::Text* _airportFlightsPerDay = nullptr;
    engine::ui::Text* _airportGADailyRevenue = nullptr;
    // Flights a ramp and day: 86400 ÷ (mean gap + mean parking), halves to even; 0 without a
    // model or with a sum of 0.
    static int32_t FlightsPerRampAndDay(const GeneralAviationInfo* settings);
    static int32_t FlightsPerRampAndDay(float meanGap, float meanParking);
    std::string TypeName() const override { return "GeneralAviationRampPopupInfo"; }

protected:
    void Initialize(GeneralAviationRamp& ramp) override;
};

}  // namespace airport

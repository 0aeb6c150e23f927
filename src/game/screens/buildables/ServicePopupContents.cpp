/*
 * Turns the state of catering buildings, fuel stations and inspection buildings into popup texts,
 * gauges and upgrade entries. Initialize paints a page once, then adds subscriptions to the page's
 * composite so that purchases, stock changes and truck assignments repaint the lines that depend
 * on them; Dispose ends them and unbinds the truck section. Handlers recompute from the simulation
 * twins and the registry at the current game time instead of adjusting running totals. Number
 * formatting sits in ServicePopupTexts, and the haul-type display manages its own subscriptions
 * and toggle listeners.
 */
#include "game/screens/buildables/ServicePopupContents.h"

#include <algorithm>
#include <cmath>

#include "base/CultureInfo.h"
#include "base/NumberFormat.h"
#include "base/Rounding.h"
#include "base/StringUtils.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "game/data/config/ContractGeneration.h"
#include "game/data/config/FuelService.h"
#include "game/data/config/InspectionService.h"
#include "game/data/config/PAXAircraftType.h"
#include "game/data/config/VehicleInfo.h"
#include "game/data/core/CustomException.h"
#include "game/data/core/DebugUtils.h"
#include "game/data/core/FinancialOperationCategory.h"
#include "game/scene/buildables/PlacedKinds.h"
#include "game/scene/buildables/registry/GameEngineBuildableManager.h"
#include "game/scene/buildables/services/CateringBuilding.h"
#include "game/scene/buildables/services/FuelDepot.h"
#include "game/scene/buildables/services/FuelStation.h"
#include "game/scene/buildables/services/InspectionBuilding.h"
#include "game/scene/host/AirportUtils.h"
#include "game/screens/buildables/BuildablePopupElements.h"
#include "game/screens/buildables/ServiceEquipmentPopupInfoCommon.h"
#include "game/screens/buildables/AssignCounter.h"
#include "game/screens/buildables/TruckAssignmentSection.h"
#include "game/simulation/core/GameEngine.h"
#include "game/simulation/core/SimulationEngine.h"
#include "game/simulation/equipment/EngineFuelDepot.h"
#include "game/simulation/vehicles/EngineVehicleLevel.h"
#include "game/simulation/vehicles/GlobalUpgradesManager.h"
#include "game/simulation/vehicles/ServiceFlow.h"
#include "platform/localization/Localization.h"

namespace airport {
namespace {

using platform::Localization;

// A label that is not wired up is skipped, so the callers below need no null checks of their own.
void SetText(engine::ui::Text* label, const std::string& text) {
    if (label) label->SetText(text);
}
std::string N0(int64_t value) { return NumberFormat::Format(value, "n0", CultureInfo::CurrentCulture()); }
std::string WithVariable(const char* key, const char* variable, const std::string& value) {
    // The replacement runs on the translated text, so each translation has to keep the placeholder
    // spelled exactly as the code passes it.
    return StringUtils::Replace(Localization::Translate(key), variable, value);
}
// The count arrives as text because the callers format it differently: the fuel page groups its
// digits with N0, while the catering and inspection pages pass plain digits.
std::string AvailableVehicles(const std::string& count, int64_t level) {
    return StringUtils::Replace(WithVariable("Menus/PopupInfos/Elements/AvailableVehicles", "#COUNT", count), "#LEVEL", std::to_string(level));
}
// The level shown to the player is the number of recorded purchases, so a missing level reads as
// 0.
int32_t LevelEntries(const EngineVehicleLevel* level) { return level ? level->UpgradeTimes().Count() : 0; }
// The level's vehicle in force now as a service vehicle (none: the level's lines keep their text).
const ServiceVehicleInfo* VehicleNow(const EngineVehicleLevel* level) {
    // The vehicle is looked up at the current game time. The cast also gives null when the level
    // returns no vehicle or one that is not a service vehicle, so callers have a single case to
    // test.
    return level ? dynamic_cast<const ServiceVehicleInfo*>(level->GetVehicleInfo(GameEngine::GetTime())) : nullptr;
}

// The daily-cost line now, again on the closed flag and on each purchase of the upgrades.
template <class T>
void BindDailyCost(rx::CompositeDisposable& bindings, EquipmentCostDisplay* display, T& building, std::initializer_list<IUpgrade*> upgrades) {
    if (!display) return;
    // The callback holds weak references to both the building and the display. If either is
    // destroyed before the bindings end, a late event does nothing.
    engine::Ref<T> weak(&building);
    auto refresh = [display = engine::Ref<EquipmentCostDisplay>(display), weak] {
        EquipmentCostDisplay* d = display.Get();
        if (T* b = weak.Get(); d && b) d->DisplayCostPerDay(*b);
    };
    // Subscribing to the closed flag delivers its current value, which paints the line the first
    // time. ObserveAdd reports later purchases only, so it could not do that.
    bindings.Add(building.ClosedState().Subscribe([refresh](const bool&) { refresh(); }));
    for (IUpgrade* upgrade : upgrades)
        if (upgrade) bindings.Add(upgrade->UpgradeTimes().ObserveAdd().Subscribe([refresh](const auto&) { refresh(); }));
}

// A level upgrade's new purchases run the action.
void OnPurchase(rx::CompositeDisposable& bindings, IUpgrade* upgrade, std::function<void()> action) {
    // Purchases made before this call are not replayed, so the pages also run the same update once
    // themselves during Initialize.
    if (upgrade) bindings.Add(upgrade->UpgradeTimes().ObserveAdd().Subscribe([action](const auto&) { action(); }));
}

GameEngineBuildableManager* Registry() { return placed_kinds::Registry(); }

// A state the pack should have refused: reported, and the page goes on with its safe form.
void ReportIssue(const std::string& reason) {
    DebugUtils::ReportIssue(CustomException(DebugUtils::CreateDebugMessage(reason), nullptr, ""));
}

std::string ShortHaulName(HaulType haul) {
    // The abbreviated names go into the message for a haul type that is not available. A value
    // outside the three cases gives an empty string, which leaves nothing where the placeholder
    // stood.
    switch (haul) {
    case HaulType::ShortHaul: return Localization::Translate("Config/AircraftTypes/SH");
    case HaulType::MediumHaul: return Localization::Translate("Config/AircraftTypes/MH");
    case HaulType::LongHaul: return Localization::Translate("Config/AircraftTypes/LH");
    default: return {};
    }
}
std::string LongHaulName(HaulType haul) {
    // The full names go into the price and time titles; an unknown value gives an empty string
    // here too.
    switch (haul) {
    case HaulType::ShortHaul: return Localization::Translate("Config/AircraftTypes/ShortHaul");
    case HaulType::MediumHaul: return Localization::Translate("Config/AircraftTypes/MediumHaul");
    case HaulType::LongHaul: return Localization::Translate("Config/AircraftTypes/LongHaul");
    default: return {};
    }
}

}  // namespace

// ---- Figures ----

std::string ServicePopupTexts::TintedTag(int atlasIndex) { return "<sprite=" + std::to_string(atlasIndex) + " tint=1>"; }

// Negative stock counts as 0 and fractions are dropped, so the line does not claim a unit that is
// not complete: a stock of 12.9 with a capacity of 500 reads "12 / 500" and the tag.
std::string ServicePopupTexts::StockLine(double stock, int64_t capacity, const std::string& tag) {
    return N0(static_cast<int64_t>(std::floor(std::max(0.0, stock)))) + " / " + N0(capacity) + " " + tag;
}

int64_t ServicePopupTexts::PerDay(float perSecond) {
    // A day has 86400 seconds. The float is widened before the product, and only the result is
    // rounded: 0.01 per second gives 864.
    return static_cast<int64_t>(Rounding::Round(static_cast<double>(perSecond) * 86400.0));
}

std::string ServicePopupTexts::PerMinute(float perSecond, const std::string& tag) {
    // Rounds to two decimals and formats without a fixed pattern, so the number of decimals
    // follows the value: 0.125 per second becomes 7.5 per minute, not 7.50. The tag follows with
    // no space, so a caller wanting one has to include it.
    return NumberFormat::Format(Rounding::Round(static_cast<double>(perSecond) * 60.0, 2), {}, CultureInfo::CurrentCulture()) + tag + "/min";
}

// Has exactly one decimal and no unit, because the translated text it is inserted into supplies
// the rest: 0.125 per second gives 7.5.
std::string ServicePopupTexts::PerMinuteF1(double perSecond) { return NumberFormat::Format(perSecond * 60.0, "F1", CultureInfo::CurrentCulture()); }

// Adds up (fuel, capacity) pairs and rounds the sum, not each depot. Depots of 100.4 in 200 and
// 50.4 in 100 give current 151 and total 300, where rounding each one first would give 150. The
// fill is taken from the unrounded sum, here about 0.503.
ServicePopupTexts::Fuel ServicePopupTexts::SumFuel(const std::vector<std::pair<double, int64_t>>& depots) {
    double current = 0;
    int64_t total = 0;
    for (const auto& [fuel, capacity] : depots) {
        current += fuel;
        total += capacity;
    }
    Fuel out;
    out.current = static_cast<int64_t>(Rounding::Round(current));
    out.total = total;
    // With no depots or no capacity the total is 0, and the gauge is set to empty instead of
    // dividing by zero.
    out.fill = total > 0 ? static_cast<float>(current / static_cast<double>(total)) : 0.0f;
    return out;
}

// Multiplies before rounding, so the fraction of the factor still counts: a factor of 1.5 and a
// price of 4 give "+6", then the dollar tag, a slash and the unit's tag.
std::string ServicePopupTexts::IncomePerUnit(double factor, int64_t price, const std::string& tag) {
    return "+" + NumberFormat::Format(static_cast<int64_t>(Rounding::Round(factor * static_cast<double>(price)))) + kDollarTag + "/" + tag;
}

std::optional<int64_t> ServicePopupTexts::InspectionMinutes(int32_t dataAmount, float speed) {
    // Written as a negated comparison so that NaN is turned away along with zero and negative
    // speeds.
    if (!(speed > 0.0f)) return std::nullopt;
    // The speed is per second, so it is scaled by 60 to get minutes: 1200 units at 2 per second
    // take 1200 / 120 = 10.
    const float minutes = static_cast<float>(dataAmount) / (speed * 60.0f);
    // A tiny positive speed can overflow the quotient to infinity, which has no integer form to
    // round to; the caller then shows its text for no time.
    if (!std::isfinite(minutes)) return std::nullopt;
    return Rounding::RoundToInt64(minutes);
}

// ---- Catering building ----

void CateringPopupInfo::Initialize(CateringBuilding& building) {
    EngineCateringBuilding& twin = building.Twin();
    IUpgrade* capacity = twin.EngineCateringCapacity();
    IUpgrade* production = twin.EngineCateringProductionSpeed();
    IUpgrade* flow = twin.Flow();
    CreateUpgrade(capacity);
    CreateUpgrade(production);
    CreateUpgrade(flow);
    EngineVehicleLevel* level = GlobalUpgradesManager::CateringTruckLevel();
    if (_truckInfoUpgrade && level) _truckInfoUpgrade->Init(level, _sellButton, FinancialOperationCategory::CateringService, true);
    if (_equipmentCostDisplay) _equipmentCostDisplay->DisplayCostPerDay(building);
    // The event carries only the number of purchases, so the handler reads the stock again from
    // the twin. The stock has not changed, but the capacity printed beside it may have.
    if (capacity) _compositDisposable.Add(capacity->UpgradeTimes().ObserveCountChanged().Subscribe([this](const int&) {
        if (CateringBuilding* b = Buildable()) UpdateCurrentMealsText(b->Twin().CurrentMeals().Value());
    }));
    // Delivers the present stock at once, so both stock lines are filled here without a separate
    // call.
    _compositDisposable.Add(twin.CurrentMeals().Subscribe([this](const float& meals) { UpdateCurrentMealsText(meals); }));
    if (production) _compositDisposable.Add(production->UpgradeTimes().ObserveCountChanged().Subscribe([this](const int&) { UpdateProductionSpeedTexts(); }));
    OnPurchase(_compositDisposable, level, [this] { UpdateTruckLevelText(); });
    // The truck section is not bound to this building yet, so the counter part of this call may
    // return early; the OnUpgradeTruckCount call after Bind covers it.
    UpdateTruckLevelText();
    UpdateProductionSpeedTexts();
    if (EquipmentPopupInfoContainer* host = Container())
        if (ServiceEquipmentPopupInfoCommon* common = host->GetParts().serviceEquipmentCommon)
            common->SetEquipmentCountTitle(Localization::Translate("Menus/PopupInfos/CateringBuilding/AirportEquipmentCount"));
    const ContractGenerationConfig* config = ContractGeneration::Config();
    // Without a contract configuration the line reads as an income of 0 instead of staying blank.
    SetText(_incomePerDish, "+" + std::to_string(config ? config->CateringBenefitsPerMeal() : 0) + ServicePopupTexts::kDollarTag + "/" + CateringSpriteTag);
    // The section sets the counter up, then follows the closed flag and the counter.
    if (_trucks) _trucks->Bind(TruckSectionBuilding::Of(building), [this] {
        // Assigning a truck changes how many are free, so this line is repainted together with the
        // total.
        UpdateTruckAvailableText();
        SetText(_totalTrucks, std::to_string(TruckSectionBuilding::CountVehicles(VehicleType::CateringTruck)) + " <sprite=10>");
    });
    OnUpgradeTruckCount();
    BindDailyCost(_compositDisposable, _equipmentCostDisplay, building, {capacity, production, flow});
}

void CateringPopupInfo::Dispose() {
    // The base class goes first, then the truck section, which keeps a binding of its own outside
    // this page's base.
    DetailPopupInfo<CateringBuilding>::Dispose();
    if (_trucks) _trucks->Unbind();
}

// Repaints two lines: this building's stock from the value passed in, and the airport's stock
// summed over the registry. It needs no purchase event of its own for the second line, since both
// capacities are read at the same game time.
void CateringPopupInfo::UpdateCurrentMealsText(float meals) {
    CateringBuilding* building = Buildable();
    if (!building) return;
    const int64_t now = GameEngine::GetTime();
    SetText(_dishStock, ServicePopupTexts::StockLine(meals, building->Twin().Capacity(now), CateringSpriteTag));
    double stock = 0;
    int64_t capacity = 0;
    if (GameEngineBuildableManager* registry = Registry())
        for (CateringBuilding* placed : std::as_const(registry->CateringBuildings()))
            if (placed) {
                stock += placed->Twin().CurrentMeals().Value();
                capacity += placed->Twin().Capacity(now);
            }
    // The fractions are added before StockLine drops the remainder: two buildings holding 10.6
    // meals each show 21, not 20.
    SetText(_dishAirportCapacity, ServicePopupTexts::StockLine(stock, capacity, CateringSpriteTag));
}

void CateringPopupInfo::UpdateProductionSpeedTexts() {
    CateringBuilding* building = Buildable();
    if (!building) return;
    const int64_t now = GameEngine::GetTime();
    const EngineCateringProductionSpeed* production = building->Twin().EngineCateringProductionSpeed();
    // Picks the time at which the comparison speed is read: the first recorded purchase, or now
    // when there is none. In the second case both daily figures below are the same.
    const int64_t firstPurchase = production && production->UpgradeTimes().Count() > 0 ? production->UpgradeTimes().Get(0) : now;
    const int64_t daily = ServicePopupTexts::PerDay(building->Twin().ProductionSpeed(now));
    const int64_t dailyAtLevel0 = ServicePopupTexts::PerDay(building->Twin().ProductionSpeed(firstPurchase));
    const std::string tag = " " + CateringSpriteTag;
    SetText(_dishProduction, WithVariable("Menus/PopupInfos/CateringBuilding/General/PerDay", "#DISH", N0(daily)) + tag);
    // The present daily figure is passed both first and third, with the figure at the first
    // purchase between them. Without a purchase all three are equal.
    if (_productionAssignCount)
        _productionAssignCount->Initialize(static_cast<float>(daily), static_cast<float>(dailyAtLevel0), static_cast<float>(daily), 100);
    SetText(_maxProduction, WithVariable("Menus/PopupInfos/CateringBuilding/Configuration/DishesPerDayMax", "#DISH", N0(daily)) + tag);
    // Adds the per-second speeds and rounds once at the end. Three buildings at 100.4 dishes a day
    // show 301, while adding rounded figures would show 300.
    double airport = 0;
    if (GameEngineBuildableManager* registry = Registry())
        for (CateringBuilding* placed : std::as_const(registry->CateringBuildings()))
            if (placed) airport += placed->Twin().ProductionSpeed(now);
    SetText(_airportProduction, WithVariable("Menus/PopupInfos/CateringBuilding/Configuration/DishesPerDay", "#DISH",
                                             N0(static_cast<int64_t>(Rounding::Round(airport * 86400.0)))) + tag);
}

void CateringPopupInfo::UpdateTruckLevelText() {
    OnUpgradeTruckCount();
    // The lookup can give null, and the two truck lines then keep their text. The availability
    // line below does not depend on it and is repainted either way.
    if (const ServiceVehicleInfo* truck = VehicleNow(GlobalUpgradesManager::CateringTruckLevel())) {
        SetText(_truckFuelCapacity, N0(truck->Capacity()) + CateringSpriteTag);
        SetText(_truckAircraftRefuelSpeed, ServicePopupTexts::PerMinute(truck->FlowSpeed(), CateringSpriteTag));
    }
    UpdateTruckAvailableText();
}

void CateringPopupInfo::UpdateTruckAvailableText() {
    SetText(_cateringTruckAvailable, AvailableVehicles(std::to_string(TruckSectionBuilding::CountFreeVehicles(VehicleType::CateringTruck)),
                                                       LevelEntries(GlobalUpgradesManager::CateringTruckLevel())));
}

void CateringPopupInfo::OnUpgradeTruckCount() {
    // The section has to be bound to the building this page shows. During Initialize the first
    // call comes before Bind, when the section may still hold something else, and setting up the
    // counter then would act on the wrong building.
    if (!_trucks || !Buildable() || _trucks->Building().buildable.Get() != Buildable()) return;
    // When the section reports a count over its maximum, neither the total nor the counter is
    // touched.
    if (_trucks->LogIfOverMaximum()) return;
    SetText(_totalTrucks, std::to_string(TruckSectionBuilding::CountVehicles(VehicleType::CateringTruck)) + " <sprite=10>");
    _trucks->SetUpCounter();
}

// ---- Fuel station ----

void FuelStationPopupInfo::Initialize(FuelStation& station) {
    IUpgrade* flow = station.Twin().Flow();
    CreateUpgrade(flow);
    EngineVehicleLevel* level = GlobalUpgradesManager::FuelTruckLevel();
    if (_truckInfoUpgrade && level) _truckInfoUpgrade->Init(level, _sellButton, FinancialOperationCategory::FuelService, true);
    // Has to come before UpdateFuelAvailable, which reads only the list built here.
    RebuildSupplyingDepots();
    if (_equipmentCostDisplay) _equipmentCostDisplay->DisplayCostPerDay(station);
    OnPurchase(_compositDisposable, level, [this] { UpdateTruckLevelText(); });
    // A flow purchase changes this station's rate and the airport's sum, and one handler repaints
    // both.
    OnPurchase(_compositDisposable, flow, [this] { UpdateFlowCapacityText(); });
    UpdateFlowCapacityText();
    UpdateTruckLevelText();
    UpdateFuelAvailable();
    if (EquipmentPopupInfoContainer* host = Container())
        if (ServiceEquipmentPopupInfoCommon* common = host->GetParts().serviceEquipmentCommon)
            common->SetEquipmentCountTitle(Localization::Translate("Menus/PopupInfos/FuelStation/AirportEquipmentCount"));
    const ContractGenerationConfig* config = ContractGeneration::Config();
    SetText(_incomePerDrop, ServicePopupTexts::IncomePerUnit(config ? config->RefuelPriceFactor() : 0.0, FuelService::FuelPricePerDrop(), FuelSpriteTag));
    if (_trucks) _trucks->Bind(TruckSectionBuilding::Of(station), [this] {
        // Repaints more than the free trucks, because UpdateTruckLevelText also refreshes the
        // availability and flow lines.
        UpdateTruckLevelText();
    });
    OnUpgradeTruckCount();
    // From here on, a fuel change in a depot repaints the fuel texts; the loops below work out the
    // airport gauge separately.
    InitCurrentFuel();
    // The gauge is the fuel held by the simulation's depots over the capacity of the placed ones:
    // 300 held with capacities of 400 and 800 gives 300 / 1200 = 0.25.
    int64_t capacities = 0;
    float held = 0;
    for (EngineFuelDepot* depot : SimulationEngine::EngineFuelDepots())
        if (depot) held += depot->CurrentFuel().Value();
    if (GameEngineBuildableManager* registry = Registry())
        for (FuelDepot* depot : std::as_const(registry->FuelDepots()))
            if (depot) capacities += depot->Capacity();
    // No depot at all: an empty gauge.
    if (_airportFuelRemainingSlider) _airportFuelRemainingSlider->SetValue(capacities > 0 ? held / static_cast<float>(capacities) : 0.0f);
    BindDailyCost(_compositDisposable, _equipmentCostDisplay, station, {flow});
}

void FuelStationPopupInfo::Dispose() {
    DetailPopupInfo<FuelStation>::Dispose();
    if (_trucks) _trucks->Unbind();
}

// Starts from an empty list each time, so a depot that has stopped supplying the station is
// dropped and none is listed twice. The entries are Refs because a depot may be destroyed between
// rebuilds.
void FuelStationPopupInfo::RebuildSupplyingDepots() {
    _fuelDepots.clear();
    FuelStation* station = Buildable();
    GameEngineBuildableManager* registry = Registry();
    if (!station || !registry) return;
    for (FuelDepot* depot : std::as_const(registry->FuelDepots()))
        if (depot && depot->SuppliesStation(station)) _fuelDepots.emplace_back(depot);
}

void FuelStationPopupInfo::UpdateFlowCapacityText() {
    FuelStation* station = Buildable();
    if (!station) return;
    // A station without a flow upgrade counts as 0, so it adds nothing to the airport's sum. The
    // rate is per second; PerMinuteF1 scales it.
    auto rate = [](FuelStation& s) { return s.Twin().Flow() ? static_cast<double>(ServiceFlow::FromUpgrade(s.Twin().Flow()).GetFlowRate()) : 0.0; };
    SetText(_flowCapacity, WithVariable("Menus/PopupInfos/FuelStation/General/Debit", "#SPEED", ServicePopupTexts::PerMinuteF1(rate(*station))));
    double airport = 0;
    if (GameEngineBuildableManager* registry = Registry())
        for (FuelStation* placed : registry->FuelStations())
            if (placed) airport += rate(*placed);
    SetText(_airportFlowCapacity, WithVariable("Menus/PopupInfos/FuelStation/General/Debit", "#SPEED", ServicePopupTexts::PerMinuteF1(airport)));
}

// Handles a truck level purchase and a change in the truck section alike. The free-truck and flow
// lines are repainted without a condition, the capacity and speed lines only if a vehicle is
// found.
void FuelStationPopupInfo::UpdateTruckLevelText() {
    const EngineVehicleLevel* level = GlobalUpgradesManager::FuelTruckLevel();
    SetText(_fuelTrucks, AvailableVehicles(N0(TruckSectionBuilding::CountFreeVehicles(VehicleType::FuelTruck)), LevelEntries(level)));
    UpdateTruckAvailableText();
    UpdateFlowCapacityText();
    if (const ServiceVehicleInfo* truck = VehicleNow(level)) {
        SetText(_truckFuelCapacity, N0(truck->Capacity()) + "<sprite=3>");
        SetText(_truckAircraftRefuelSpeed, ServicePopupTexts::PerMinute(truck->FlowSpeed(), "<sprite=3>"));
    }
}

void FuelStationPopupInfo::UpdateTruckAvailableText() {
    SetText(_fuelTruckAvailable, N0(TruckSectionBuilding::CountFreeVehicles(VehicleType::FuelTruck)) + " <sprite=9>");
}

void FuelStationPopupInfo::UpdateFuelAvailable() {
    std::vector<std::pair<double, int64_t>> depots;
    // A Ref whose depot is gone gives null and is left out of both the fuel and the capacity.
    for (const auto& ref : _fuelDepots)
        if (FuelDepot* depot = ref.Get()) depots.emplace_back(depot->Twin().CurrentFuel().Value(), depot->Capacity());
    const ServicePopupTexts::Fuel fuel = ServicePopupTexts::SumFuel(depots);
    const std::string text = WithVariable("Menus/PopupInfos/FuelStation/General/FuelAvailable", "#CURRENT", depots.empty() ? "0" : N0(fuel.current));
    SetText(_fuelAvailable, StringUtils::Replace(text, "#TOTAL", depots.empty() ? "0" : N0(fuel.total)));
    // SumFuel gives a fill of 0 for an empty list, so a station with no supplying depot shows an
    // empty gauge.
    if (_fuelRemainingSlider) _fuelRemainingSlider->SetValue(fuel.fill);
}

// Refreshes the supplying depots' line and then the airport's line. The second prints the two
// cached fields, so a caller must update those first for the text to be current.
void FuelStationPopupInfo::UpdateFuelText() {
    UpdateFuelAvailable();
    const std::string text = WithVariable("Menus/PopupInfos/FuelStation/General/FuelAvailable", "#CURRENT",
                                          N0(static_cast<int64_t>(Rounding::Round(static_cast<double>(_currentFuelAvailable)))));
    SetText(_fuelRemaining, StringUtils::Replace(text, "#TOTAL", N0(static_cast<int64_t>(Rounding::Round(static_cast<double>(_maxFuelAvailable))))));
}

void FuelStationPopupInfo::InitCurrentFuel() {
    UpdateFuelText();
    // Adds up all depots again on each change instead of applying a difference, so the figure
    // cannot drift as events accumulate.
    auto sumHeld = [] {
        float held = 0;
        for (EngineFuelDepot* depot : SimulationEngine::EngineFuelDepots())
            if (depot) held += depot->CurrentFuel().Value();
        return held;
    };
    _currentFuelAvailable = sumHeld();
    // The capacity sum has to be complete before the subscriptions below, because their handler
    // prints this field without working it out again.
    _maxFuelAvailable = 0;
    if (GameEngineBuildableManager* registry = Registry())
        for (FuelDepot* depot : std::as_const(registry->FuelDepots()))
            if (depot) _maxFuelAvailable += static_cast<float>(depot->Capacity());
    // Each depot's fuel, now and at each change: the sums, the supplying depots (a depot closed
    // since drops out here) and the texts.
    for (EngineFuelDepot* depot : SimulationEngine::EngineFuelDepots()) {
        if (!depot) continue;
        _compositDisposable.Add(depot->CurrentFuel().Subscribe([this, sumHeld](const float&) {
            // The order matters: UpdateFuelText reads both the cached sum and the depot list, so
            // both are renewed before it runs. It runs once for each depot while subscribing, as
            // the current value is delivered at once.
            _currentFuelAvailable = sumHeld();
            RebuildSupplyingDepots();
            UpdateFuelText();
        }));
    }
}

void FuelStationPopupInfo::OnUpgradeTruckCount() {
    // Acts only when the section is bound to the station this page shows, so that the counter is
    // not set up for another building.
    if (!_trucks || !Buildable() || _trucks->Building().buildable.Get() != Buildable()) return;
    if (_trucks->LogIfOverMaximum()) return;
    _trucks->SetUpCounter();
    UpdateTruckAvailableText();
}

// ---- Inspection building ----

void InspectionBuildingPopupInfo::Initialize(InspectionBuilding& building) {
    // General page.
    if (_dailyCost) _dailyCost->DisplayCostPerDay(building);
    if (_inspectionByHaulType) _inspectionByHaulType->Initialize(building);
    SetText(_vehicleAssignTitle, WithVariable("Menus/PopupInfos/Inspection/AssignInspectionCar", "#VEHICLETYPE",
                                              Localization::Translate("BaseTranslation/InspectionTruck")));
    IUpgrade* flow = building.Twin().Flow();
    EngineVehicleLevel* level = GlobalUpgradesManager::InspectionCarLevel();
    // A new flow purchase or car level can open a haul type or change its time.
    auto rebuild = [this] {
        // Runs the display's whole setup again. The player's choice survives because the setup
        // reads back which toggle is on.
        if (_inspectionByHaulType) _inspectionByHaulType->Refresh();
    };
    if (flow) _compositDisposable.Add(flow->UpgradeTimes().ObserveCountChanged().Subscribe([rebuild](const int&) { rebuild(); }));
    if (_cars) _cars->Bind(TruckSectionBuilding::Of(building), [this] { SetAvailabilityText(); });
    OnPurchase(_compositDisposable, level, rebuild);
    // Bind is given the same action for later changes; this call fills the line even when no truck
    // section is wired up.
    SetAvailabilityText();
    BindDailyCost(_compositDisposable, _dailyCost, building, {flow});
    // Details page (the service tab).
    SetBuildingFlow();
    if (_vehicleLevelUpgrade && level) _vehicleLevelUpgrade->Init(level, _sellButton, FinancialOperationCategory::InspectionService, true);
    SetVehicleInfo();
    if (EquipmentPopupInfoContainer* host = Container())
        if (ServiceEquipmentPopupInfoCommon* common = host->GetParts().serviceEquipmentCommon)
            common->SetEquipmentCountTitle(Localization::Translate("Menus/PopupInfos/Inspection/AirportEquipmentCount"));
    // The car level has two handlers: the earlier one rebuilds the haul-type display, this one
    // repaints the capacity and speed on the details page.
    OnPurchase(_compositDisposable, level, [this] { SetVehicleInfo(); });
    OnPurchase(_compositDisposable, flow, [this] { SetBuildingFlow(); });
}

void InspectionBuildingPopupInfo::Dispose() {
    DetailPopupInfo<InspectionBuilding>::Dispose();
    // The display keeps its subscriptions and toggle listeners in a composite of its own, which
    // the page's base does not know about, so it has to be ended separately.
    if (_inspectionByHaulType) _inspectionByHaulType->Dispose();
    if (_cars) _cars->Unbind();
}

// ---- the haul-type display ----

void InspectionByHaulTypeDisplay::Initialize(InspectionBuilding& building) {
    // Initialize also runs on each Refresh, so the listeners of the previous run have to go first;
    // otherwise a toggle would collect one more each time.
    Dispose();
    _building = engine::Ref<InspectionBuilding>(&building);
    // The list is cleared and refilled before the subscription below, whose first event already
    // looks up aircraft types in it.
    _serviceInfo.clear();
    const ServiceInfo* info = building.Twin().GetServiceInfo();
    // The pack refuses such a building; one made otherwise shows every haul type locked.
    const auto* service = info ? dynamic_cast<const InspectionService*>(info->Service()) : nullptr;
    if (!service) ReportIssue(kNotAnInspectionService);
    if (service) _serviceInfo = service->AircraftTypes();
    // Set while nothing is subscribed, so the reset itself paints nothing. The subscription on the
    // next line then paints short haul, and InitializeToggleGroup moves to another haul type if
    // its toggle is on.
    _selectedHaultype.SetValue(HaulType::ShortHaul);
    _disposables.Add(_selectedHaultype.Subscribe([this](const HaulType& haul) { OnHaulTypeChanged(haul); }));
    InitializeToggleGroup();
}

// The building is kept as a Ref, so a purchase event arriving after it was destroyed ends the
// bindings instead of using it.
void InspectionByHaulTypeDisplay::Refresh() {
    if (InspectionBuilding* building = _building.Get())
        Initialize(*building);
    else
        Dispose();
}

void InspectionByHaulTypeDisplay::Dispose() {
    _disposables.Dispose();
    // A disposed composite would dispose new entries at once, so a new one is put in place for the
    // next Initialize.
    _disposables = rx::CompositeDisposable();
}

void InspectionByHaulTypeDisplay::InitializeToggleGroup() {
    for (HaulTypeToggle& toggle : _toggles) {
        if (!toggle._toggle) continue;
        const HaulType haul = toggle._haulType;
        const int id = toggle._toggle->onValueChanged.AddListener([this, haul](bool on) {
            // Switching haul types turns one toggle off and another on; only the one turned on
            // carries the new choice.
            if (on) _selectedHaultype.SetValue(haul);
        });
        // Cleanup may run after the toggle is destroyed, so it keeps a Ref and the listener's id
        // and removes the listener only if the toggle is still there.
        engine::Ref<engine::ui::Toggle> ref(toggle._toggle);
        _disposables.Add(rx::Disposable::Create([ref, id] {
            if (engine::ui::Toggle* alive = ref.Get()) alive->onValueChanged.RemoveListener(id);
        }));
        // Adding a listener does not report the present state, so a toggle that is already on has
        // to be read here. This is what keeps the choice through a Refresh.
        if (toggle._toggle->isOn()) _selectedHaultype.SetValue(haul);
    }
    UpdateToggleIcons();
}

void InspectionByHaulTypeDisplay::SetSprite(const std::string& sprite) {
    if (_lockImage) _lockImage->sprite = sprite;
}

void InspectionByHaulTypeDisplay::ShowHaulTypeInfoDetails() {
    if (_haulTypeDetailsLayout) _haulTypeDetailsLayout->SetActive(true);
    if (_haulTypelockedLayout) _haulTypelockedLayout->SetActive(false);
}

void InspectionByHaulTypeDisplay::HideHaulTypeInfoDetails() {
    if (_haulTypeDetailsLayout) _haulTypeDetailsLayout->SetActive(false);
    if (_haulTypelockedLayout) _haulTypelockedLayout->SetActive(true);
}

// Gives the first listed type of the haul, skipping null entries, and null when there is none;
// StateOf relies on that null to show the haul type as locked.
const PAXAircraftType* InspectionByHaulTypeDisplay::AircraftTypeOf(HaulType haulType) const {
    for (const PAXAircraftType* type : _serviceInfo)
        if (type && type->GetHaulType() == haulType) return type;
    return nullptr;
}

InspectionByHaulTypeDisplay::HaulState InspectionByHaulTypeDisplay::StateOf(HaulType haulType) const {
    // Locked is decided before the car is looked at, so a haul type the airport is not eligible
    // for never shows the warning, however weak the car is.
    const PAXAircraftType* type = AircraftTypeOf(haulType);
    // A haul type the service lists no aircraft type of (the pack refuses it) shows locked.
    if (!AirportUtils::IsEligible(haulType) || !type) return HaulState::Locked;
    const ServiceVehicleInfo* car = VehicleNow(GlobalUpgradesManager::InspectionCarLevel());
    // No car level counts as insufficient.
    if (car && car->Capacity() >= type->InspectionDataAmount()) return HaulState::Available;
    return HaulState::Warning;
}

std::optional<int64_t> InspectionByHaulTypeDisplay::GetInspectionTimeForAircraft(const PAXAircraftType& aircraftType) {
    const ServiceVehicleInfo* car = VehicleNow(GlobalUpgradesManager::InspectionCarLevel());
    // Without a car the speed is passed as 0, which InspectionMinutes turns into no value.
    return ServicePopupTexts::InspectionMinutes(aircraftType.InspectionDataAmount(), car ? car->FlowSpeed() : 0.0f);
}

void InspectionByHaulTypeDisplay::UpdateToggleIcons() {
    for (HaulTypeToggle& toggle : _toggles) {
        // Each icon follows its own toggle's haul type, not the selected one. The two states
        // exclude each other, so at most one icon of a toggle is on.
        const HaulState state = StateOf(toggle._haulType);
        if (toggle._lockIcon) toggle._lockIcon->SetActive(state == HaulState::Locked);
        if (toggle._warningIcon) toggle._warningIcon->SetActive(state == HaulState::Warning);
    }
}

// Fills one of two layouts. Locked and Warning share the layout with an icon and a message, and
// differ in sprite and text; Available fills the price and the time.
void InspectionByHaulTypeDisplay::OnHaulTypeChanged(HaulType haulType) {
    const HaulState state = StateOf(haulType);
    if (state != HaulState::Available) {
        SetSprite(state == HaulState::Locked ? _lockSprite : _warningSprite);
        const char* key = state == HaulState::Locked ? "Menus/PopupInfo/Inspection/AirportNotCertified" : "Menus/PopupInfo/Inspection/VehicleLevelInsufficient";
        // Reports a service that lists aircraft types but none for this haul. An empty list is
        // passed over, since Initialize has already reported a building without an inspection
        // service.
        if (!AircraftTypeOf(haulType) && !_serviceInfo.empty())
            ReportIssue(std::string(kNoAircraftType) + std::to_string(static_cast<int>(haulType)));
        SetText(_lockedHaulType, WithVariable(key, "#HAULTYPE", ShortHaulName(haulType)));
        HideHaulTypeInfoDetails();
        return;
    }
    // Cannot be null here: StateOf returns Available only after finding this type, which is why it
    // is dereferenced below without a test.
    const PAXAircraftType* type = AircraftTypeOf(haulType);
    SetText(_inspectionPriceTitle, WithVariable("Menus/PopupInfos/Inspection/InspectionPricePerHaulType", "#HAULTYPE", LongHaulName(haulType)));
    SetText(_inspectionTimeTitle, WithVariable("Menus/PopupInfos/Inspection/InspectionTimePerHaulType", "#HAULTYPE", LongHaulName(haulType)));
    const std::string unit = ServicePopupTexts::TintedTag(16);
    SetText(_inspectionPrice, "+" + N0(type->InspectionPrice()) + ServicePopupTexts::kDollarTag + "/" + unit);
    const std::optional<int64_t> minutes = GetInspectionTimeForAircraft(*type);
    // The time can still be missing for an available haul type, because StateOf compares the car's
    // capacity and does not look at its speed.
    SetText(_inspectionTime, minutes ? std::to_string(*minutes) + " min/" + unit : std::string(ServicePopupTexts::kNoTime));
    ShowHaulTypeInfoDetails();
}

void InspectionBuildingPopupInfo::SetAvailabilityText() {
    // Counts free cars over the airport, not this building's own, next to the number of car level
    // purchases.
    SetText(_vehicleAssignAvailability, AvailableVehicles(std::to_string(TruckSectionBuilding::CountFreeVehicles(VehicleType::InspectionCar)),
                                                          LevelEntries(GlobalUpgradesManager::InspectionCarLevel())));
}

void InspectionBuildingPopupInfo::SetBuildingFlow() {
    InspectionBuilding* building = Buildable();
    // Uses the upgrade's base value, and 0 when the building is gone or has no flow upgrade, so
    // the line is still written.
    const float base = building && building->Twin().Flow() ? ServiceFlow::FromUpgrade(building->Twin().Flow()).GetBaseValue() : 0.0f;
    // The base value is divided by 60 and printed without decimals: 600 gives "10".
    SetText(_buildingDataProcess, WithVariable("Menus/PopupInfos/Inspection/BuildingDataProcess", "#VARIABLE",
                                               NumberFormat::Format(static_cast<double>(base) / 60.0, "F0")));
}

void InspectionBuildingPopupInfo::SetVehicleInfo() {
    const ServiceVehicleInfo* car = VehicleNow(GlobalUpgradesManager::InspectionCarLevel());
    // Without a car in force both lines keep their last text.
    if (!car) return;
    SetText(_vehicleStorageCapacity, std::to_string(car->Capacity()) + ServicePopupTexts::TintedTag(14) + "/" + ServicePopupTexts::TintedTag(15));
    // The speed is per second and shown per minute without decimals: 0.5 gives "30" before the
    // tag.
    SetText(_vehicleTransferSpeed, NumberFormat::Format(static_cast<double>(car->FlowSpeed()) * 60.0, "F0") + ServicePopupTexts::TintedTag(14) + "/min");
}

}  // namespace airport

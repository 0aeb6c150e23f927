/*
 * Fills the information popup's pages for the terminal and airside kinds of buildable. A generic
 * buildable enters through InitializeBuildable, which casts it to the content's own kind and
 * passes it to that kind's Initialize; there the labels are written, the shared displays are set
 * up and the upgrade rows are created. Whatever must follow later changes is subscribed to and put
 * into _compositDisposable, so one buildable's bindings can be ended together before the next is
 * shown. Most figures come from the buildable's twin or from the engine's registry, and are read
 * at the moment of binding unless a subscription or Update refreshes them.
 */
#include "game/screens/buildables/BuildablePopupContents.h"

#include <cmath>
#include <sstream>

#include "base/CultureInfo.h"
#include "base/NumberFormat.h"
#include "base/Rounding.h"
#include "base/StringUtils.h"
#include "engine/Clock.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "game/data/config/ContractGeneration.h"
#include "game/data/config/GeneralAviationAircraftModel.h"
#include "game/data/config/GeneralAviationInfo.h"
#include "game/data/config/PAXServiceInfo.h"
#include "game/data/core/SpriteAtlas.h"
#include "game/data/core/Utils.h"
#include "game/save/usersave/PlayerContractData.h"
#include "game/scene/buildables/airfield/GeneralAviationRamp.h"
#include "game/scene/buildables/airfield/Ramp.h"
#include "game/scene/buildables/airfield/Runway.h"
#include "game/scene/buildables/airfield/Taxiway.h"
#include "game/scene/buildables/core/IEquipmentExpansion.h"
#include "game/scene/buildables/management/AdministrativeBuilding.h"
#include "game/scene/buildables/registry/GameEngineBuildableManager.h"
#include "game/scene/buildables/services/CateringBuilding.h"
#include "game/scene/buildables/services/FuelStation.h"
#include "game/scene/buildables/services/InspectionBuilding.h"
#include "game/scene/buildables/services/VehicleDepot.h"
#include "game/scene/buildables/terminal/BoardingDesk.h"
#include "game/scene/buildables/terminal/CheckInDesk.h"
#include "game/scene/buildables/terminal/PoliceControl.h"
#include "game/scene/buildables/terminal/SecurityGate.h"
#include "game/scene/buildables/terminal/Shop.h"
#include "game/scene/ui/UIManager.h"
#include "game/screens/buildables/BuildablePopupElements.h"
#include "game/simulation/aircraft/EngineRamp.h"
#include "game/simulation/core/AircraftConfigData.h"
#include "game/simulation/core/GameEngine.h"
#include "game/simulation/core/PAXFlight.h"
#include "game/simulation/core/SimulationEngine.h"
#include "game/simulation/equipment/IUpgrade.h"
#include "platform/localization/Localization.h"
#include "rx/Observable.h"

namespace airport {
namespace {

using platform::Localization;

// A null label is skipped, so the Initialize methods can write every figure without testing each
// field first.
void SetText(engine::ui::Text* label, const std::string& text) {
    if (label) label->SetText(text);
}
std::string Dollars(int64_t amount) { return Utils::DisplayDollarValue(amount, AbbreviationMode::None); }
// The variable is a placeholder inside the translated text: with "#FLIGHTS" and "8", the
// placeholder in the text found under the key becomes 8. The spelling must match the one in the
// translations, or the placeholder stays visible.
std::string WithVariable(const char* key, const char* variable, const std::string& value) {
    return StringUtils::Replace(Localization::Translate(key), variable, value);
}

// The daily-cost line, again on the closed flag (its current value at once) and on each purchase
// of the listed upgrades; the binding goes into the content's set.
void BindDailyCost(rx::CompositeDisposable& bindings, EquipmentCostDisplay* display, Buildable& buildable,
                   std::initializer_list<IUpgrade*> upgrades) {
    // The buildable is cast across to its equipment interface; one that isn't equipment has no
    // daily cost, and nothing is bound for it.
    auto* equipment = dynamic_cast<IEquipment*>(&buildable);
    if (!display || !equipment) return;
    // The subscriptions hold references rather than plain pointers, and refresh resolves both anew
    // on each call. If the display or the buildable is gone by then, the refresh does nothing.
    engine::Ref<Buildable> weak(&buildable);
    auto refresh = [display = engine::Ref<EquipmentCostDisplay>(display), weak] {
        EquipmentCostDisplay* d = display.Get();
        auto* e = dynamic_cast<IEquipment*>(weak.Get());
        if (d && e) d->DisplayCostPerDay(*e);
    };
    // DisplayCostPerDay shows 0 for closed equipment, so flipping the open/closed switch has to
    // redraw this line as well.
    bindings.Add(equipment->ClosedState().Subscribe([refresh](const bool&) { refresh(); }));
    // Callers pass their upgrades on untested, so a null entry is skipped here.
    for (IUpgrade* upgrade : upgrades)
        if (upgrade) bindings.Add(upgrade->UpgradeTimes().ObserveAdd().Subscribe([refresh](const auto&) { refresh(); }));
}

// The common steps of the airside contents: cost line, then the repair display in popup mode.
void ShowCostAndRepair(EquipmentCostDisplay* cost, EquipmentRepairDisplay* repair, Buildable& buildable) {
    // The cost is written once and not followed; the airside contents call BindDailyCost at their
    // end for that.
    if (auto* equipment = dynamic_cast<IEquipment*>(&buildable); cost && equipment) cost->DisplayCostPerDay(*equipment);
    if (repair) {
        // The order matters: SetRepairAction reads the mode stored by Initialize to choose between
        // asking for confirmation and repairing at once. UpdateWearInfo comes last and returns the
        // display to its normal view.
        repair->Initialize(false);
        repair->SetRepairAction(&buildable);
        repair->UpdateWearInfo(&buildable);
    }
}

// Gives a function rather than a number, so the display can ask for the speed again after an
// upgrade and at the game time of that moment. The function holds the desk by reference and gives
// 0 once the desk is gone.
template <class TDesk>
std::function<float(int64_t)> SpeedOf(TDesk& desk) {
    return [weak = engine::Ref<TDesk>(&desk)](int64_t time) {
        TDesk* d = weak.Get();
        return d ? d->Twin().PAXSpeed(time) : 0.0f;
    };
}
// The count is taken at binding and handed over as a plain number; the speed display multiplies by
// it from two points up.
template <class TDesk>
int ActionPointsOf(TDesk& desk) {
    return static_cast<int>(desk.Twin().ActionPoints().size());
}

// Null while there is no game engine; callers then show a total of 0 instead of failing.
GameEngineBuildableManager* Registry() {
    GameEngine* engine = GameEngine::Instance();
    return engine ? engine->BuildableManager() : nullptr;
}

}  // namespace

// Null when nothing is bound or when the bound buildable is of another kind, so callers must
// expect null.
template <class T>
T* DetailPopupInfo<T>::Buildable() const {
    return dynamic_cast<T*>(CurrentBuildable());
}
// A buildable of another kind is ignored without a message, and the page keeps what it showed.
template <class T>
void DetailPopupInfo<T>::InitializeBuildable(airport::Buildable& buildable) {
    if (T* typed = dynamic_cast<T*>(&buildable)) Initialize(*typed);
}
// The two template methods above are defined in this source, so other sources can only link to the
// kinds instantiated here. A new content kind needs its own line, or its class fails to link.
template class DetailPopupInfo<CheckInDesk>;
template class DetailPopupInfo<BoardingDesk>;
template class DetailPopupInfo<SecurityGate>;
template class DetailPopupInfo<PoliceControl>;
template class DetailPopupInfo<Shop>;
template class DetailPopupInfo<AdministrativeBuilding>;
template class DetailPopupInfo<airport::Buildable>;
template class DetailPopupInfo<Runway>;
template class DetailPopupInfo<Taxiway>;
template class DetailPopupInfo<Ramp>;
template class DetailPopupInfo<GeneralAviationRamp>;
template class DetailPopupInfo<CateringBuilding>;
template class DetailPopupInfo<FuelStation>;
template class DetailPopupInfo<InspectionBuilding>;
template class DetailPopupInfo<VehicleDepot>;

// ---- Check-in desk ----

std::string CheckInDeskPopupInfo::TotalSpeedText(float totalTimesSixty) {
    // Nothing is rounded here, unlike in EquipmentSpeedDisplay::DisplayedSpeed, so the airport's
    // total can show decimals with the current culture's separator.
    return StringUtils::Replace(Localization::Translate(DisplayKey), "#SPEED", NumberFormat::Format(totalTimesSixty, "", CultureInfo::CurrentCulture()));
}

void CheckInDeskPopupInfo::Initialize(CheckInDesk& desk) {
    if (_performanceDisplay) _performanceDisplay->SetInfo(desk);
    if (_costDisplay) _costDisplay->DisplayCostPerDay(desk);
    IUpgrade* speed = desk.GetEquipmentPAXSpeed();
    if (_generalSpeed) {
        // The display keeps its upgrade subscription itself, outside this content's set. The
        // disposable added next ties the display's Unbind to that set, so both end together.
        _generalSpeed->InitSpeedDisplay(SpeedOf(desk), speed, ActionPointsOf(desk));
        _compositDisposable.Add(rx::Disposable::Create([display = engine::Ref<EquipmentSpeedDisplay>(_generalSpeed)] {
            if (EquipmentSpeedDisplay* d = display.Get()) d->Unbind();
        }));
    }
    CreateUpgrade(speed);
    // This desk's upgrade also changes the airport's total, hence the recount. The callback
    // captures this content directly, which is why the subscription has to sit in the set.
    if (speed) _compositDisposable.Add(speed->UpgradeTimes().ObserveCountChanged().Subscribe([this](const int&) { UpdateTotalSpeed(); }));
    // Called directly too, so the total is filled in when the desk has no speed upgrade to
    // subscribe to.
    UpdateTotalSpeed();
    BindDailyCost(_compositDisposable, _costDisplay, desk, {speed});
}

// Adds up every registered desk at one and the same game time, then scales by 60. Two desks with
// speeds 0.25 and 0.125 give 0.375 and a shown total of 22.5. Without a registry the total is 0.
void CheckInDeskPopupInfo::UpdateTotalSpeed() {
    float total = 0.0f;
    const int64_t now = GameEngine::GetTime();
    if (GameEngineBuildableManager* registry = Registry())
        for (CheckInDesk* desk : std::as_const(registry->CheckInDesks()))
            if (desk) total += desk->PAXSpeed(now);
    SetText(_totalAirportSpeed, TotalSpeedText(total * 60.0f));
}

// ---- Boarding desk, security gate, police control ----

namespace {
// Sets a speed display up and puts its Unbind into the caller's set, so that the display stops
// following the upgrade when the content's bindings end. A null display leaves the set unchanged.
void BindSpeed(rx::CompositeDisposable& bindings, EquipmentSpeedDisplay* display, std::function<float(int64_t)> speedAt,
               IUpgrade* upgrade, int actionPoints) {
    if (!display) return;
    display->InitSpeedDisplay(std::move(speedAt), upgrade, actionPoints);
    bindings.Add(rx::Disposable::Create([weak = engine::Ref<EquipmentSpeedDisplay>(display)] {
        if (EquipmentSpeedDisplay* d = weak.Get()) d->Unbind();
    }));
}
}  // namespace

void BoardingDeskPopupInfo::Initialize(BoardingDesk& desk) {
    if (_performanceDisplay) _performanceDisplay->SetInfo(desk);
    if (_costDisplay) _costDisplay->DisplayCostPerDay(desk);
    // The desk's speed upgrade is reached through its twin; the same pointer then serves the speed
    // display, the upgrade row and the cost line.
    IUpgrade* speed = desk.Twin().EngineEquipmentPAXSpeed();
    BindSpeed(_compositDisposable, _speedDisplay, SpeedOf(desk), speed, ActionPointsOf(desk));
    CreateUpgrade(speed);
    BindDailyCost(_compositDisposable, _costDisplay, desk, {speed});
}

void SecurityGatePopupInfo::Initialize(SecurityGate& gate) {
    if (_costDisplay) _costDisplay->DisplayCostPerDay(gate);
    IUpgrade* speed = gate.GetEquipmentPAXSpeed();
    // Two displays show the same speed. A display holds one subscription of its own, so each needs
    // its own binding and its own entry in the set.
    BindSpeed(_compositDisposable, _generalSpeedDisplay, SpeedOf(gate), speed, ActionPointsOf(gate));
    BindSpeed(_compositDisposable, _servicesSpeedDisplay, SpeedOf(gate), speed, ActionPointsOf(gate));
    CreateUpgrade(speed);
    BindDailyCost(_compositDisposable, _costDisplay, gate, {speed});
}

void PoliceControlPopupInfo::Initialize(PoliceControl& control) {
    if (_costDisplay) _costDisplay->DisplayCostPerDay(control);
    IUpgrade* speed = control.GetEquipmentPAXSpeed();
    // As with the security gate, both displays get the same speed, upgrade and action points and
    // therefore show equal figures.
    BindSpeed(_compositDisposable, _generalSpeedDisplay, SpeedOf(control), speed, ActionPointsOf(control));
    BindSpeed(_compositDisposable, _servicesSpeedDisplay, SpeedOf(control), speed, ActionPointsOf(control));
    CreateUpgrade(speed);
    BindDailyCost(_compositDisposable, _costDisplay, control, {speed});
}

// ---- Shop ----

void ShopPopupInfo::Initialize(Shop& shop) {
    if (_equipmentCostDisplay) _equipmentCostDisplay->DisplayCostPerDay(shop);
    IUpgrade* speed = shop.GetEquipmentPAXSpeed();
    BindSpeed(_compositDisposable, _equipmentSpeedDisplay, SpeedOf(shop), speed, ActionPointsOf(shop));
    const EngineShop& twin = shop.Twin();
    // The shop's money and customer figures are read once, at binding. Only the cost line and the
    // speed are subscribed to below, so the other labels change when the shop is bound again.
    const int64_t dailyCash = twin.DailyCashEarned.Value();
    // The tile count is widened first, so the multiplication runs in 64 bits and a large shop
    // can't overflow an int.
    const int64_t rent = int64_t{twin.TilesCount()} * EngineShop::RentEarningPerTile;
    SetText(_shopDailyCashEarned, Dollars(dailyCash));
    SetText(_shopIncomeByPax, Dollars(twin.IncomeByPaxAmount()));
    // The passenger limit exists only on this kind of info; for another kind, or none, the label
    // shows 0.
    const auto* info = dynamic_cast<const PAXServiceInfo*>(twin.EquipmentInfo());
    SetText(_paxLimit, std::to_string(info ? info->PaxLimit() : 0));
    SetText(_totalRevenue, Dollars(twin.TotalCashEarned.Value() + twin.TotalRentEarned.Value()));
    // "P2" is the percent format with two decimals: it multiplies by 100, so the fraction 0.256
    // reads as 25.60 percent.
    SetText(_attractiveness, NumberFormat::Format(static_cast<double>(twin.Attractiveness()), "P2", CultureInfo::CurrentCulture()));
    SetText(_customers, std::to_string(twin.DailyCustomers.Value()));
    SetText(_income, Dollars(twin.IncomeByPaxAmount()));
    SetText(_staff, std::to_string(twin.StaffCount()));
    // Some figures stand under two labels: the daily cash here and in _shopDailyCashEarned, the
    // income per passenger in _income and _shopIncomeByPax. A change to one of a pair belongs in
    // the other too.
    SetText(_sales, Dollars(dailyCash));
    SetText(_rent, Dollars(rent));
    SetText(_charge, Dollars(twin.StaffCharge()));
    // Cash and rent only; the staff charge has its own label and isn't deducted. With 1,200 of
    // cash and 300 of rent this shows 1,500 whatever the charge.
    SetText(_dailyRevenue, Dollars(dailyCash + rent));
    CreateUpgrade(speed);
    BindDailyCost(_compositDisposable, _equipmentCostDisplay, shop, {speed});
}

// ---- Administrative building ----

void AdministrativeBuildingPopupInfo::Initialize(AdministrativeBuilding& building) {
    if (_equipmentCostDisplay) _equipmentCostDisplay->DisplayCostPerDay(building);
    // Filled in at once, so the labels are right before the first Update refreshes them.
    RefreshFigures();
    IUpgrade* contracts = building.GetEngineContractsUpgrade();
    IUpgrade* refresh = building.GetEngineContractRefreshUpgrade();
    IUpgrade* signLimit = building.GetEngineContractSignLimitUpgrade();
    // The building's miniature follows its contracts level.
    if (contracts)
        _compositDisposable.Add(contracts->UpgradeTimes().ObserveAdd().Subscribe([this](const auto&) {
            // The container and its shared part are looked up when the purchase happens, not at
            // binding, and either may be missing.
            if (EquipmentPopupInfoContainer* container = Container())
                if (BuildablePopupInfo* shared = container->SharedBuildablePopup()) shared->UpdateMainImage(Buildable());
        }));
    CreateUpgrade(contracts);
    CreateUpgrade(refresh);
    CreateUpgrade(signLimit);
    // All three upgrades are listed, so buying any one of them redraws the daily cost.
    BindDailyCost(_compositDisposable, _equipmentCostDisplay, building, {contracts, refresh, signLimit});
}

// These figures belong to the player and the contract generation, not to the bound building, so no
// argument is needed. The sign limit reads as signed over allowed: three signed of five shows
// "3/5".
void AdministrativeBuildingPopupInfo::RefreshFigures() {
    SetText(_contractCapacity, std::to_string(ContractGeneration::ContractsToGenerate()));
    SetText(_contractsSignLimit, std::to_string(PlayerContractData::SignedActiveContractsAmount()) + "/" +
                                     std::to_string(PlayerContractData::SignedContractsLimit()));
    // The remaining time is measured against the UTC clock, not against the game time that the
    // speeds and flights use.
    const TimeSpan left = ContractGeneration::NextContractsGenDate() - engine::Clock::UtcNow();
    SetText(_contractRefreshTime, Utils::ToSmartTimeDisplay(left, true));
}

void AdministrativeBuildingPopupInfo::Update() {
    // Update also runs while the content is hidden or unbound; this test spares the text work in
    // those frames.
    if (_canvas && _canvas->Enabled() && CurrentBuildable()) RefreshFigures();
}

// ---- Runway ----

int32_t RunwayPopupInfo::FlightsPlannedOn(int64_t now, const std::vector<int64_t>& theoreticalLandings) {
    // The whole UTC date: the same day of another month is another day.
    const DateTime today = Utils::ToDateTime(now, DateTimeKind::Utc).Date();
    int32_t count = 0;
    // Only the date is compared, so landings already past still count. With now at 10:00, landings
    // at 00:00 and 23:59 of that day both count, and one at 00:00 of the next day doesn't.
    for (int64_t landing : theoreticalLandings)
        if (Utils::ToDateTime(landing, DateTimeKind::Utc).Date() == today) ++count;
    return count;
}

void RunwayPopupInfo::Initialize(Runway& runway) {
    ShowCostAndRepair(_equipmentCostDisplay, _equipmentRepairDisplay, runway);
    std::vector<int64_t> landings;
    // The landings are gathered from the planning of all ramps, without asking which runway a
    // flight uses, so the figure is the airport's and is the same on every runway's page.
    for (EngineRamp* ramp : SimulationEngine::EngineRamps())
        if (ramp)
            for (const PAXFlight* flight : ramp->RampPlanning.Flights())
                if (flight) landings.push_back(flight->TheoreticalLandingStartTime());
    SetText(_dailyFlightsPlanned, WithVariable(FlightsPerDayKey, "#FLIGHTS", std::to_string(FlightsPlannedOn(GameEngine::GetTime(), landings))));
    IUpgrade* compatibility = runway.Twin().HaulTypeCompatibility();
    IUpgrade* asphalt = runway.Twin().Asphalt();
    IUpgrade* wear = runway.Twin().WearReduction();
    CreateUpgrade(compatibility);
    CreateUpgrade(asphalt);
    CreateUpgrade(wear);
    BindDailyCost(_compositDisposable, _equipmentCostDisplay, runway, {compatibility, asphalt, wear});
}

// ---- Taxiway and its expansion buttons ----

void ShowExpansionPreviewButton::Awake() {
    if (auto* button = gameObject()->GetComponent<engine::ui::Button>()) _listener = button->onClick.AddListener([this] { OnClick(); });
    // Init may come before or after Awake. Both update the button, and the call made while no
    // expansion is set does nothing.
    UpdateInteractable();
}

// The expansion is kept as a plain pointer and isn't owned, so it must stay alive while this
// button can be clicked.
void ShowExpansionPreviewButton::Init(IEquipmentExpansion* expansion) {
    _associatedExpansion = expansion;
    UpdateInteractable();
}

void ShowExpansionPreviewButton::UpdateInteractable() {
    if (!_associatedExpansion) return;
    // An expansion already unlocked has nothing left to buy, so its button can't be pressed.
    if (auto* button = gameObject()->GetComponent<engine::ui::Button>()) button->interactable = !_associatedExpansion->IsUnlocked();
}

void ShowExpansionPreviewButton::OnClick() {
    if (!_associatedExpansion) {
        engine::Debug::LogError("No Equipment Expansion set for this Button " + gameObject()->Name() + " !");
        return;
    }
    // The popup is closed first, so the preview opens with the popup out of the way.
    UIManager::CloseBuildableInformationPopup();
    _associatedExpansion->ShowPreview(true);
}

void TaxiwayPopupInfo::Initialize(Taxiway& taxiway) {
    ShowCostAndRepair(_equipmentCostDisplay, _equipmentRepairDisplay, taxiway);
    IUpgrade* asphalt = taxiway.Twin().Asphalt();
    IUpgrade* wear = taxiway.Twin().WearReduction();
    IUpgrade* markings = taxiway.Twin().RoadMarkings();
    CreateUpgrade(asphalt);
    CreateUpgrade(wear);
    CreateUpgrade(markings);
    const std::vector<TaxiwayExpansion*>& expansions = taxiway.PlacedExpansions();
    // Expansions and buttons are paired by position. With three expansions and two buttons, the
    // first two are linked, and at index 2 the log reports 3 - 2 = 1 skipped.
    for (size_t i = 0; i < expansions.size(); ++i) {
        if (i >= detailsButton.size()) {
            // More expansions than buttons: reported and skipped rather than indexed past the list.
            engine::Debug::LogError(std::string(kTooManyExpansions) + std::to_string(expansions.size() - detailsButton.size()));
            break;
        }
        if (detailsButton[i]) detailsButton[i]->Init(expansions[i]);
    }
    BindDailyCost(_compositDisposable, _equipmentCostDisplay, taxiway, {asphalt, wear, markings});
}

// ---- Airline ramp ----

int32_t RampPopupInfo::NominalFlightsPerDay(HaulType haulType) {
    switch (haulType) {
        case HaulType::ShortHaul: return 8;
        case HaulType::MediumHaul: return 6;
        case HaulType::LongHaul: return 4;
        default: break;
    }
    engine::Debug::LogError(kUnknownHaulType);
    return 0;
}

void RampPopupInfo::Initialize(Ramp& ramp) {
    ShowCostAndRepair(_equipmentCostDisplay, _equipmentRepairDisplay, ramp);
    IUpgrade* asphalt = ramp.Twin().Asphalt();
    IUpgrade* wear = ramp.Twin().WearReduction();
    CreateUpgrade(asphalt);
    CreateUpgrade(wear);
    // A nominal figure taken from the ramp's haul type alone; the flights actually planned on the
    // ramp don't enter it.
    SetText(_flightsPerDay, WithVariable(FlightsPerDayKey, "#FLIGHTS", std::to_string(NominalFlightsPerDay(ramp.RampHaul()))));
    BindDailyCost(_compositDisposable, _equipmentCostDisplay, ramp, {asphalt, wear});
}

// ---- General-aviation ramp ----

int32_t GeneralAviationRampPopupInfo::FlightsPerRampAndDay(const GeneralAviationInfo* settings) {
    if (!settings) return 0;
    // Each entry with a model counts once, by the midpoint of its parking range. Ranges of 3600 to
    // 7200 and 1800 to 5400 give 5400 and 3600, a mean of 4500. With gaps from 600 to 1200, mean
    // 900, the cycle is 5400 and the result is 16 flights.
    double parkingSum = 0.0;
    int models = 0;
    for (const GeneralAviationAircraftModelProbability& entry : settings->GeneralAviationAircraftModels())
        if (const GeneralAviationAircraftModel* model = entry.Model()) {
            // The sum becomes a double before it is halved, so an odd sum keeps its half: 1801 +
            // 3600 gives 2700.5.
            parkingSum += static_cast<double>(model->ParkingMinDuration() + model->ParkingMaxDuration()) * 0.5;
            ++models;
        }
    // Entries without a model weren't counted, so a list of only such entries ends here too,
    // before the division by models.
    if (models == 0) return 0;
    const float meanParking = static_cast<float>(parkingSum / models);
    const float meanGap = static_cast<float>(settings->MinDelta() + settings->MaxDelta()) * 0.5f;
    return FlightsPerRampAndDay(meanGap, meanParking);
}

int32_t GeneralAviationRampPopupInfo::FlightsPerRampAndDay(float meanGap, float meanParking) {
    // One flight occupies the ramp for its parking time plus the gap until the next. The test
    // below is written as a negation so that a sum that isn't a number also gives 0.
    const float cycle = meanGap + meanParking;
    // Nothing to divide by: no flight figure rather than an infinite one.
    if (!(cycle > 0.0f)) return 0;
    // 86400 is the number of seconds in a day, so both means must be in seconds.
    const float flights = 86400.0f / cycle;
    // Halves go to the even neighbour: a cycle of 34560 gives 2.5 flights, which becomes 2.
    return static_cast<int32_t>(Rounding::Round(flights));
}

void GeneralAviationRampPopupInfo::Initialize(GeneralAviationRamp& ramp) {
    ShowCostAndRepair(_equipmentCostDisplay, _equipmentRepairDisplay, ramp);
    const GeneralAviationInfo* settings = AircraftConfigData::GetGeneralAviationInfo();
    GameEngineBuildableManager* registry = Registry();
    // The ramp count, flights and payment are all held in 64 bits, because the airport's revenue
    // multiplies the three.
    const int64_t ramps = registry ? static_cast<int64_t>(registry->GeneralAviationRamps().size()) : 0;
    const int64_t flights = FlightsPerRampAndDay(settings);
    const int64_t payment = settings ? settings->PaymentPerTakeOff() : 0;
    SetText(_flightsPerDay, WithVariable(FlightsPerDayKey, "#FLIGHTS", std::to_string(flights)));
    SetText(_flightsRevenue, Dollars(payment) + " /" + SpriteAtlasExtensions::ToSpriteTag(2, true));
    SetText(_totalGARamps, std::to_string(ramps));
    SetText(_airportFlightsPerDay, WithVariable(FlightsPerDayKey, "#FLIGHTS", std::to_string(flights * ramps)));
    // Three ramps with 16 flights each and a payment of 500 give 48 flights and a revenue of
    // 24,000. With no settings or no registry a factor is 0, and so is the revenue.
    SetText(_airportGADailyRevenue, WithVariable(DailyRevenueKey, "#REVENUE", Dollars(ramps * payment * flights)));
    IUpgrade* asphalt = ramp.Twin().Asphalt();
    IUpgrade* wear = ramp.Twin().WearReduction();
    CreateUpgrade(asphalt);
    CreateUpgrade(wear);
    BindDailyCost(_compositDisposable, _equipmentCostDisplay, ramp, {asphalt, wear});
}

}  // namespace airport

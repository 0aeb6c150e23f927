/*
 * Lets the player assign a service building's vehicles with a counter and keeps building, counter
 * and popup texts in step. The TruckSectionBuilding::Of overloads wrap each kind of building in
 * callbacks, a text key and an analytics event, so the section depends on the kind only through
 * its rules value. Bind sets up the counter, then follows the counter's value and the building's
 * closed flag. A new value or a closing goes through Apply, which writes the count to the building
 * and, depending on the rules, refreshes the texts, resets the counter and reports the change.
 */
#include "game/screens/buildables/TruckAssignmentSection.h"

#include <algorithm>

#include "base/Rounding.h"
#include "base/StringUtils.h"
#include "engine/Debug.h"
#include "game/data/config/Service.h"
#include "game/data/config/ContentPack.h"
#include "game/save/usersave/PlayerContractData.h"
#include "game/save/rows/PlayerContractRow.h"
#include "game/scene/buildables/PlacedKinds.h"
#include "game/scene/buildables/airfield/Ramp.h"
#include "game/scene/buildables/registry/GameEngineBuildableManager.h"
#include "game/scene/buildables/services/CateringBuilding.h"
#include "game/scene/buildables/services/FuelStation.h"
#include "game/scene/buildables/services/InspectionBuilding.h"
#include "game/scene/buildables/services/VehicleDepot.h"
#include "game/scene/ui/UIManager.h"
#include "game/screens/buildables/AssignCounter.h"
#include "game/services/airlines/ContractInfo.h"
#include "game/simulation/core/SimulationEngine.h"
#include "game/simulation/vehicles/GlobalUpgradeAnalytics.h"
#include "game/simulation/vehicles/GlobalUpgradesManager.h"
#include "platform/localization/Localization.h"

namespace airport {
namespace {

using M = GlobalUpgradesManager;
namespace gua = global_upgrade_analytics;

// The parts every kind shares; the kind fills its texts, rules and event.
template <class T>
TruckSectionBuilding Common(T& building) {
    // The callbacks capture a raw pointer, while `buildable` is the reference that tells whether
    // the building still exists. Check buildable.Get() before calling any of them, as the
    // section's entry points do.
    TruckSectionBuilding out;
    out.buildable = engine::Ref<Buildable>(&building);
    out.service = &building;
    T* b = &building;
    out.maxTrucks = [b] { return b->MaxTrucks(); };
    out.assigned = [b] { return b->AssignedVehicleCount(); };
    out.hasUnusedVehicles = [b] { return b->Twin().HasUnusedVehicles(); };
    out.closed = [b] { return b->Twin().Closed().Value(); };
    out.setAssignedTruckCount = [b](int32_t count) { b->SetAssignedTruckCount(count); };
    out.closedFlag = b->Twin().Closed().AsObservable();
    return out;
}

// "fuel_contract_signed": when an offered contract needs "fuel", the player's signed contracts
// that are offered contracts; else 0.
int32_t FuelContractsSigned() {
    const ContentPack* pack = ContentPack::Current();
    if (!pack) return 0;
    const std::vector<ContractInfo*> offered = pack->All<ContractInfo>();
    const bool anyNeedsFuel = std::any_of(offered.begin(), offered.end(), [](const ContractInfo* info) {
        if (!info) return false;
        const auto& ids = info->NecessaryServicesIds();
        return std::find(ids.begin(), ids.end(), "fuel") != ids.end();
    });
    // The need for fuel is only a gate and doesn't filter the count. With one offered contract
    // that needs fuel and three signed contracts among the offered ones, the result is 3, whatever
    // those three need themselves.
    if (!anyNeedsFuel) return 0;
    int32_t count = 0;
    for (const auto& [id, row] : PlayerContractData::SignedContracts())
        if (row && std::find(offered.begin(), offered.end(), row->Info()) != offered.end()) ++count;
    return count;
}

int32_t PlacedFuelStationTrucks(std::vector<FuelStation*>& stations) {
    int32_t sum = 0;
    for (FuelStation* station : stations)
        if (station) sum += station->AssignedVehicleCount();
    return sum;
}

}  // namespace

TruckSectionBuilding TruckSectionBuilding::Of(CateringBuilding& building) {
    TruckSectionBuilding out = Common(building);
    out.rules = Rules::Catering;
    out.cannotReduceKey = "Menus/PopupInfos/CateringBuilding/CannotReduce";
    out.overMaximumLog = TruckAssignmentSection::kCateringOverMaximum;
    out.eventName = "catering_truck_assigned";
    // Runs when the event is sent, not when the section is bound. Apply sends it after setting the
    // new count, so the totals and the level are read after the change.
    out.eventParameters = [](int32_t count) -> std::vector<AnalyticsParameter> {
        return {
            {"catering_truck_amount", count},
            {"catering_building_amount", static_cast<int32_t>(SimulationEngine::EngineCateringBuildings().size())},
            {"catering_building_truck_assigned", gua::AssignedVehicles(EngineBuildableKind::CateringBuilding)},
            {"catering_truck_level", M::GetCateringTruckLevel()},
            {"ramp_amount", static_cast<int32_t>(SimulationEngine::EngineRamps().size())},
            {"catering_SH_contract_signed", gua::SignedContractsNeeding(ServiceType::Catering, HaulType::ShortHaul)},
            {"catering_MH_contract_signed", gua::SignedContractsNeeding(ServiceType::Catering, HaulType::MediumHaul)},
            {"catering_LH_contract_signed", gua::SignedContractsNeeding(ServiceType::Catering, HaulType::LongHaul)},
        };
    };
    return out;
}

TruckSectionBuilding TruckSectionBuilding::Of(FuelStation& building) {
    TruckSectionBuilding out = Common(building);
    out.rules = Rules::FuelStation;
    out.cannotReduceKey = "Menus/PopupInfos/FuelStation/CannotReduce";
    out.overMaximumLog = TruckAssignmentSection::kFuelStationOverMaximum;
    out.eventName = "fuel_truck_assigned";
    out.eventParameters = [](int32_t count) -> std::vector<AnalyticsParameter> {
        // Without a registry the station, truck and ramp figures are sent as 0 and the event still
        // goes out.
        GameEngineBuildableManager* registry = placed_kinds::Registry();
        const int32_t stations = registry ? static_cast<int32_t>(registry->FuelStations().size()) : 0;
        const int32_t assigned = registry ? PlacedFuelStationTrucks(registry->FuelStations()) : 0;
        // Counts the ramps of one haul type exactly; a ramp of a larger haul type is not added to
        // the smaller ones.
        auto ramps = [registry](HaulType haul) {
            int32_t n = 0;
            if (registry)
                for (Ramp* ramp : registry->Ramps())
                    if (ramp && ramp->RampHaul() == haul) ++n;
            return n;
        };
        return {
            {"fuel_truck_amount", count},
            {"fuel_building_amount", stations},
            {"fuel_building_truck_assigned", assigned},
            {"fuel_truck_level", M::GetFuelTruckLevel()},
            {"SH_ramp_amount", ramps(HaulType::ShortHaul)},
            {"MH_ramp_amount", ramps(HaulType::MediumHaul)},
            {"LH_amount_ramp", ramps(HaulType::LongHaul)},
            {"fuel_contract_signed", FuelContractsSigned()},
        };
    };
    return out;
}

// Sets no overMaximumLog, so LogIfOverMaximum returns false for inspection buildings and their
// counter is set up even when more cars are assigned than the maximum.
TruckSectionBuilding TruckSectionBuilding::Of(InspectionBuilding& building) {
    TruckSectionBuilding out = Common(building);
    out.rules = Rules::Inspection;
    out.cannotReduceKey = "Menus/PopupInfos/Inspection/CannotReduce";
    out.eventName = "inspection_car_assigned";
    out.eventParameters = [](int32_t count) -> std::vector<AnalyticsParameter> {
        return {
            {"inspection_car_amount", count},
            {"inspection_building_amount", static_cast<int32_t>(SimulationEngine::EngineInspectionBuildings().size())},
            {"inspection_building_car_assigned", gua::AssignedVehicles(EngineBuildableKind::InspectionBuilding)},
            {"inspection_car_level", M::GetInspectionCarLevel()},
            {"ramp_amount", static_cast<int32_t>(SimulationEngine::EngineRamps().size())},
            {"inspection_SH_contract_signed", gua::SignedContractsNeeding(ServiceType::Inspection, HaulType::ShortHaul)},
            {"inspection_MH_contract_signed", gua::SignedContractsNeeding(ServiceType::Inspection, HaulType::MediumHaul)},
            {"inspection_LH_contract_signed", gua::SignedContractsNeeding(ServiceType::Inspection, HaulType::LongHaul)},
        };
    };
    return out;
}

// Counts the vehicles a building could have in total: those assigned nowhere plus those it already
// holds. With 3 free, 2 at this building and 4 at others the result is 5. When `alsoAssignedTo` is
// null, only the free ones count.
int32_t TruckSectionBuilding::CountFreeVehicles(VehicleType type, const IServiceEquipment* alsoAssignedTo) {
    GameEngineBuildableManager* registry = placed_kinds::Registry();
    if (!registry) return 0;
    int32_t count = 0;
    for (VehicleDepot* depot : registry->VehicleDepots()) {
        if (!depot) continue;
        for (const auto& truck : depot->AllTrucks()) {
            if (!truck || truck->Type != type) continue;
            const IServiceEquipment* assigned = truck->AssignedServiceEquipment();
            if (!assigned || (alsoAssignedTo && assigned == alsoAssignedTo)) ++count;
        }
    }
    return count;
}

// Counts the vehicles of the type in the depots whether they are assigned or not, unlike
// CountFreeVehicles.
int32_t TruckSectionBuilding::CountVehicles(VehicleType type) {
    GameEngineBuildableManager* registry = placed_kinds::Registry();
    if (!registry) return 0;
    int32_t count = 0;
    for (VehicleDepot* depot : registry->VehicleDepots())
        if (depot) count += depot->CountOf(type);
    return count;
}

// ---- The section ----

void TruckAssignmentSection::Bind(TruckSectionBuilding building, std::function<void()> refreshTexts) {
    // Ends the former building's subscriptions before `_building` is replaced; otherwise they
    // would act on the new building.
    Unbind();
    _building = std::move(building);
    _refreshTexts = std::move(refreshTexts);
    if (!_trucksAssignCount || !_building.buildable.Get()) return;
    _bound = true;
    // The counter is filled before it is followed, so the jump from the former building's value to
    // this one's is not taken for a change by the player. With too many vehicles assigned it is
    // left as it was, but the subscriptions still start, so a later closing or opening is handled.
    if (!LogIfOverMaximum()) SetUpCounter();
    _disposables.Add(_building.closedFlag.Subscribe([this](bool closed) { OnClosedChanged(closed); }));
    // The counter works in floats; rounding instead of cutting off makes 2.9999 count as 3
    // vehicles.
    _disposables.Add(_trucksAssignCount->CurrentValue().AsObservable().Subscribe([this](float value) {
        OnCountChanged(static_cast<int32_t>(Rounding::Round(static_cast<double>(value))));
    }));
}

void TruckAssignmentSection::Unbind() {
    _disposables.Dispose();
    // A disposed composite disposes whatever is added to it later, so the next Bind needs a fresh
    // one.
    _disposables = rx::CompositeDisposable();
    _bound = false;
}

// Returns true only when it has logged, and the callers then skip SetUpCounter. With 7 assigned
// and a maximum of 5 it logs both numbers with the building's UID; with 5 of 5 it returns false.
// It calls the building's callbacks unchecked, so the caller must have made sure the building
// exists.
bool TruckAssignmentSection::LogIfOverMaximum() const {
    if (_building.overMaximumLog.empty()) return false;
    const int32_t assigned = _building.assigned();
    const int32_t maximum = _building.maxTrucks();
    if (assigned <= maximum) return false;
    Buildable* buildable = _building.buildable.Get();
    std::string log = StringUtils::Replace(_building.overMaximumLog, "{0}", buildable ? buildable->UID() : std::string());
    log = StringUtils::Replace(log, "{1}", std::to_string(assigned));
    log = StringUtils::Replace(log, "{2}", std::to_string(maximum));
    engine::Debug::LogError(log);
    return true;
}

void TruckAssignmentSection::SetUpCounter() {
    if (!_trucksAssignCount || !_building.buildable.Get()) return;
    const int32_t maximum = _building.maxTrucks();
    const int32_t assigned = _building.assigned();
    if (_building.closed()) {
        // A closed building gets the range 0 to 0, which leaves nothing to assign. Inspection
        // shows 0; the other kinds show what is still assigned, capped at the maximum.
        const int32_t shown = _building.rules == TruckSectionBuilding::Rules::Inspection ? 0 : std::min(assigned, maximum);
        _trucksAssignCount->Initialize(0, 0, static_cast<float>(shown), 1);
        return;
    }
    // The upper end is the smaller of the vehicles within reach and the building's maximum. With 3
    // free and 2 already here, a maximum of 10 gives 5 and a maximum of 4 gives 4. Leaving out the
    // building's own vehicles would put the limit at 3 in the first case.
    const int32_t eligible = TruckSectionBuilding::CountFreeVehicles(_building.service->ServiceVehicleType(), _building.service);
    _trucksAssignCount->SetCanDecreaseCallback(_building.hasUnusedVehicles);
    // The key is copied into the callback, so the callback depends neither on this section nor on
    // `_building`, which the next Bind replaces.
    const std::string key = _building.cannotReduceKey;
    _trucksAssignCount->SetUnassignFailedCallback([key] { UIManager::OpenGenericFeedbackPopup(platform::Localization::Translate(key)); });
    _trucksAssignCount->Initialize(0, static_cast<float>(std::min(eligible, maximum)), static_cast<float>(assigned), 1);
}

void TruckAssignmentSection::OnCountChanged(int32_t count) {
    if (!_bound || !_building.buildable.Get()) return;
    // Compares with what the building holds, not with the counter's former value, so a value that
    // only repeats the building's count is no change.
    Apply(count, _building.assigned());
}

// `before` is the count the change is measured against: the assigned count, or on closing the
// count the counter showed (the building has released its vehicles by the time it tells us).
void TruckAssignmentSection::Apply(int32_t count, int32_t before) {
    using Rules = TruckSectionBuilding::Rules;
    switch (_building.rules) {
    case Rules::Catering:
        // Catering sets the count, the counter and the texts even when the count is unchanged;
        // only the event depends on a real change.
        _building.setAssignedTruckCount(count);
        SetUpCounter();
        if (_refreshTexts) _refreshTexts();
        if (count != before) Report(count);
        break;
    case Rules::FuelStation:
        // An unchanged count stops here, which also ends the round if SetUpCounter below makes the
        // counter announce the count just assigned. That holds because the building gets its count
        // before the counter is set up again.
        if (count == before) return;
        _building.setAssignedTruckCount(count);
        if (_refreshTexts) _refreshTexts();
        SetUpCounter();
        Report(count);
        break;
    case Rules::Inspection:
        // Unlike the other two, inspection doesn't set up the counter again here, so its range
        // stays as it was until the building is bound again, closes or opens.
        if (count == before) return;
        _building.setAssignedTruckCount(count);
        if (_refreshTexts) _refreshTexts();
        Report(count);
        break;
    }
}

void TruckAssignmentSection::OnClosedChanged(bool closed) {
    if (!_building.buildable.Get()) return;
    if (closed) {
        const float shown = _trucksAssignCount ? _trucksAssignCount->CurrentValue().Value() : 0.0f;
        // By now the building may hold 0 while the counter still shows 3. Taking the larger value
        // makes `before` 3, so Apply sees a change from 3 to 0. With 0 on both sides, fuel and
        // inspection would return early, without new texts or an event.
        const int32_t before = std::max(_building.assigned(), static_cast<int32_t>(Rounding::Round(static_cast<double>(shown))));
        Apply(0, before);
        // Needed after Apply as well, since inspection doesn't reset its counter there and fuel
        // may have returned early. It brings the counter to the closed range of 0 to 0.
        SetUpCounter();
        return;
    }
    // On opening with too many vehicles assigned, only the error is logged; texts and counter stay
    // as they were.
    if (LogIfOverMaximum()) return;
    if (_refreshTexts) _refreshTexts();
    SetUpCounter();
}

void TruckAssignmentSection::Report(int32_t count) const {
    // A building without an event name or parameter callback is simply not reported; the
    // assignment itself has already been made.
    if (_building.eventName.empty() || !_building.eventParameters) return;
    Analytics::LogEvent(_building.eventName, true, false, _building.eventParameters(count));
}

}  // namespace airport

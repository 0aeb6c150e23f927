/*
 * Decides which depots feed a station, warns when they fall short, and works out how many flights
 * the station can serve. UpdateDepotsForStation settles the links; the supply badge, the low-fuel
 * warning and the capacity figures then read them through the depots. Flight capacity comes from
 * one snapshot shared by all stations, remade when the frame, the game time, the registry, the
 * placement or the links revision moves. Code that changes a link must therefore call
 * ForgetFlightCapacities, or a figure already worked out in that frame stays in use.
 * CalculateFlightCapacity reaches the same figure without the snapshot, while
 * CalculateFlowCapacity weighs trucks, distances and flow rates instead.
 */
#include "game/scene/buildables/services/FuelStation.h"

#include <cmath>
#include <string>
#include <unordered_map>

#include "base/CultureInfo.h"
#include "base/NumberFormat.h"
#include "base/RuntimeRegistry.h"
#include "base/Rounding.h"
#include "base/StringUtils.h"
#include "game/scene/buildables/PlacedKinds.h"
#include "game/scene/buildables/services/UpgradeRows.h"
#include "game/scene/buildables/airfield/Ramp.h"
#include "game/scene/buildables/services/FuelDepot.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/Vector3.h"
#include "game/data/core/GameData.h"
#include "game/data/core/GameInitializationStatus.h"
#include "game/data/config/AircraftModel.h"
#include "game/data/config/ContractGeneration.h"
#include "game/data/config/PAXAircraftType.h"
#include "game/data/config/VehicleInfo.h"
#include "game/simulation/core/GameEngine.h"
#include "platform/localization/Localization.h"
#include "game/simulation/vehicles/GlobalUpgradesManager.h"
#include "game/simulation/history/PlayerHistoryData.h"

namespace airport {
namespace {

constexpr const char* kNoFuelInDepotText = "Logs/History/NoFuelInDepot";
constexpr int64_t kNoFuelInDepotExpiration = 600;

// Returns a fresh list without null entries, so callers can use each pointer unchecked and unlink
// stations while they loop.
std::vector<FuelDepot*> PlacedDepots() {
    GameEngineBuildableManager* registry = placed_kinds::Registry();
    std::vector<FuelDepot*> depots;
    if (registry)
        for (FuelDepot* depot : registry->FuelDepots())
            if (depot) depots.push_back(depot);
    return depots;
}

std::vector<Ramp*> PlacedRamps() {
    GameEngineBuildableManager* registry = placed_kinds::Registry();
    std::vector<Ramp*> ramps;
    if (registry)
        for (Ramp* ramp : registry->Ramps())
            if (ramp) ramps.push_back(ramp);
    return ramps;
}

// What every station's flight capacity reads, worked out once for all of them: the ramps (their
// count and the fuel their flights take) and, for each station, the capacity of the open depots
// that list it. Made again on the next frame (a depot's level may come into force with time), at
// another game time, when a buildable is registered or removed, and when the depots' links to the
// stations are renewed (a depot placed, activated, closed, upgraded, refilled or sold).
struct FlightCapacityInputs {
    // Kept to tell whether the snapshot belongs to the current registry; the ramps and depots are
    // read from a freshly fetched one.
    const GameEngineBuildableManager* registry = nullptr;
    uint64_t placementVersion = 0;
    uint64_t linksRevision = 0;
    int frame = -1;
    int64_t time = 0;
    // False until the first reckoning and after a reset, which forces a remake even if the other
    // keys happen to match.
    bool made = false;
    // Held as a double because it goes straight into the division of FlightCapacityOf.
    double ramps = 0;
    // The fuel taken by one average flight on each ramp, added up over the three hauls.
    double consumption = 0;
    // Station UID → the capacity of the open depots that list it, and the last depot counted.
    std::unordered_map<std::string, std::pair<double, const FuelDepot*>> capacity;
};
FlightCapacityInputs& Inputs() {
    static FlightCapacityInputs inputs;
    return inputs;
}
// Only ever compared for equality with the number stored in the snapshot, so its size has no
// meaning. The reset below leaves it alone, since an emptied snapshot is remade anyway.
uint64_t& LinksRevision() {
    static uint64_t revision = 0;
    return revision;
}
// Replacing the whole snapshot also drops the registry and depot pointers it holds.
const RuntimeReset kReset("scene.FuelStationFlightCapacity", [] { Inputs() = FlightCapacityInputs{}; });

const FlightCapacityInputs& CurrentInputs() {
    FlightCapacityInputs& in = Inputs();
    const GameEngineBuildableManager* registry = placed_kinds::Registry();
    const uint64_t version = registry ? registry->PlacementVersion() : 0;
    const int frame = engine::Time::FrameCount();
    const int64_t time = GameEngine::GetTime();
    // All the keys must match. The frame alone would miss a depot sold or re-linked between two
    // readings in the same frame.
    if (in.made && in.registry == registry && in.placementVersion == version && in.linksRevision == LinksRevision() && in.frame == frame &&
        in.time == time)
        return in;
    in.registry = registry;
    in.placementVersion = version;
    in.linksRevision = LinksRevision();
    in.frame = frame;
    in.time = time;
    in.made = true;
    // Entries are added to, not overwritten, below: without this the old sums would be counted
    // again and sold stations would keep theirs.
    in.capacity.clear();
    // The same sums, in the same order, as the station's own reckoning (CalculateFlightCapacity).
    for (FuelDepot* depot : PlacedDepots()) {
        // Closed depots and empty UIDs are passed over because SuppliesStation refuses both; the
        // two ways of reckoning must agree.
        if (depot->Twin().Closed().Value()) continue;
        const double depotCapacity = depot->Capacity();
        for (const std::string& uid : depot->Twin().SuppliedFuelStations()) {
            if (uid.empty()) continue;
            // A station seen for the first time starts at a sum of 0 with no last depot. Depots
            // are handled one after another, so remembering the last one is enough to spot a
            // repeat: a depot of 5000 that lists the station twice, then one of 3000, give 8000.
            auto& [sum, last] = in.capacity[uid];
            if (last == depot) continue;  // listed twice: counted once, as SuppliesStation does
            sum += depotCapacity;
            last = depot;
        }
    }
    int rampsOfHaul[3] = {0, 0, 0};
    int ramps = 0;
    if (registry)
        for (Ramp* ramp : const_cast<GameEngineBuildableManager*>(registry)->Ramps()) {
            if (!ramp) continue;
            ++ramps;
            const int h = static_cast<int>(ramp->Twin().HaulType());
            // The check keeps the index within the array. A ramp of any other haul still counts in
            // the number of ramps but adds no consumption.
            if (h >= 0 && h < 3) ++rampsOfHaul[h];
        }
    in.ramps = static_cast<double>(ramps);
    // Slots 0, 1 and 2 stand for short, medium and long haul, so this relies on the numeric order
    // of HaulType.
    in.consumption = FuelStation::AverageRefuelQuantityByHaul(HaulType::ShortHaul) * rampsOfHaul[0] +
                     FuelStation::AverageRefuelQuantityByHaul(HaulType::MediumHaul) * rampsOfHaul[1] +
                     FuelStation::AverageRefuelQuantityByHaul(HaulType::LongHaul) * rampsOfHaul[2];
    return in;
}

double FlightCapacityOf(double capacity, double ramps, double consumption) {
    // Without a ramp or a consumption there is no flight to count: 0, never an infinite figure.
    if (ramps == 0.0 || consumption == 0.0) return 0.0;
    // The inner division is the fuel of an average flight. With a capacity of 12000, 4 ramps and a
    // consumption of 8000, a flight takes 2000 and the result is 6.
    const double result = capacity / (consumption / ramps);
    return std::isfinite(result) ? result : 0.0;
}

}  // namespace

// Costs one increment. The sums are redone at the next reading, so many link changes in a row lead
// to a single remake.
void FuelStation::ForgetFlightCapacities() { ++LinksRevision(); }

// A station without a UID, or one that no open depot lists, has capacity 0 and so 0 flights.
double FuelStation::KeptFlightCapacity() const {
    const FlightCapacityInputs& in = CurrentInputs();
    double capacity = 0.0;
    if (!UID().empty())
        if (auto found = in.capacity.find(UID()); found != in.capacity.end()) capacity = found->second.first;
    return FlightCapacityOf(capacity, in.ramps, in.consumption);
}

std::vector<IEquipment*> FuelStation::GetListOfSameEquipments() const {
    GameEngineBuildableManager* registry = placed_kinds::Registry();
    return registry ? placed_kinds::SameKind(registry->FuelStations()) : std::vector<IEquipment*>{};
}

void FuelStation::AddToGameEngine() {
    ServiceEquipment::AddToGameEngine();
    // Only this station needs new links here; a depot that enters play re-links all of them.
    UpdateDepotsForStation();
}

void FuelStation::Activate() {
    ServiceEquipment::Activate();
    UpdateDepotsForStation();
}

// Works in two passes, first dropping the depots that no longer reach the station, then offering
// the station to those that do. Closed depots are offered it too, so the link is already there
// when they open. The twin's InitFuelDepots comes last because the links must be settled by then.
void FuelStation::UpdateDepotsForStation() {
    ForgetFlightCapacities();
    const std::vector<FuelDepot*> depots = PlacedDepots();
    for (FuelDepot* depot : depots)
        if (depot->SuppliesStation(this) && !depot->Reaches(*this)) depot->RemoveStation(this);
    for (FuelDepot* depot : depots)
        if (depot->Reaches(*this)) depot->Twin().AddFuelStationIfPossible(UID());
    Twin().InitFuelDepots();
}

// Demands an active depot as well as a link, which is stricter than the capacity sums and the grey
// mode text: those accept any placed open depot that lists the station.
int32_t FuelStation::SupplyingDepotCount() const {
    int32_t count = 0;
    for (FuelDepot* depot : PlacedDepots())
        if (depot->IsActive() && depot->SuppliesStation(this)) ++count;
    return count;
}

void FuelStation::VerifyFuelSuppliers() {
    // Before the game is ready or the station is built, the badge is left as it stands.
    if (!GameInitializationStatus::GameReady().Value() || !IsConstructionFinished()) return;
    const int32_t suppliers = SupplyingDepotCount();
    // Having no supplier is shown only if a planned flight needs the service; an idle station
    // stays quiet.
    UIElementsDisplayer::FuelStationSupplyFeedback(this, suppliers == 0 && FlightRequiringServicePlanned(), suppliers);
}

void FuelStation::AddWarningFuelRequirementIfNeeded() {
    float fuel = 0.0f;
    bool any = false;
    for (FuelDepot* depot : PlacedDepots()) {
        if (!depot->IsActive() || !depot->SuppliesStation(this)) continue;
        any = true;
        fuel += depot->Twin().CurrentFuel().Value();
    }
    // With no active supplier there is no stock to judge, and the warning is left untouched;
    // VerifyFuelSuppliers covers that case with its own badge.
    if (!any) return;
    // The stocks are judged together: 0.04 and 0.05 make 0.09 and raise the warning, while one
    // empty depot beside a full one does not.
    if (std::fabs(fuel) < FuelDepot::kLowFuel) {
        PlayerHistoryData::RecordHistoryItem(HistoryRecordId::NoFuelInDepot, kNoFuelInDepotText, kNoFuelInDepotExpiration, true);
        WarningFeedback(true, engine::Color(1.0f, 1.0f, 1.0f, 1.0f));
    } else {
        WarningFeedback(false, engine::Color(1.0f, 1.0f, 1.0f, 1.0f));
    }
}

void FuelStation::OnFlightListOrVehiclesChanged() {
    // The base goes first, then the checks, as a change in the flights can alter whether the
    // service is required at all.
    ServiceEquipment::OnFlightListOrVehiclesChanged();
    VerifyFuelSuppliers();
    AddWarningFuelRequirementIfNeeded();
}

bool FuelStation::ToggleClose(bool closed, int64_t closedToggleDate) { return ToggleCloseUnlessBusy(closed, closedToggleDate, kCannotCloseKey); }

bool FuelStation::TrySell() {
    // Everything below undoes the station's presence, so it waits until the sale has gone through.
    if (!ServiceEquipment::TrySell()) return false;
    ForgetFlightCapacities();
    for (FuelDepot* depot : PlacedDepots())
        if (depot->SuppliesStation(this)) depot->RemoveStation(this);
    ActivateTrucks(false);
    UIElementsDisplayer::FuelStationSupplyFeedback(this, false, 0);
    WarningFeedback(false, engine::Color(1.0f, 1.0f, 1.0f, 1.0f));
    return true;
}

void FuelStation::Select() {
    ServiceEquipment::Select();
    // While selected, a built station shows its supplier count even when all is well. Unselecting
    // it hands the badge back to the stricter rule of VerifyFuelSuppliers.
    if (IsConstructionFinished()) UIElementsDisplayer::FuelStationSupplyFeedback(this, true, SupplyingDepotCount());
}

void FuelStation::UnselectBuildable() {
    ServiceEquipment::UnselectBuildable();
    VerifyFuelSuppliers();
}

void FuelStation::Stash() {
    ServiceEquipment::Stash();
    UIElementsDisplayer::FuelStationSupplyFeedback(this, false, 0);
}

void FuelStation::Unstash() {
    ServiceEquipment::Unstash();
    VerifyFuelSuppliers();
}

std::string FuelStation::GetGreyModeBubbleInfoText() const {
    if (Twin().Closed().Value()) return {};
    int32_t links = 0;
    for (FuelDepot* depot : PlacedDepots())
        if (depot->SuppliesStation(this)) ++links;
    return std::to_string(links) + " links";
}

std::string FuelStation::FormatFlightCapacity(double flights) {
    // Two decimals, with ties going to the even digit: 0.125 becomes 0.12. The separator follows
    // the player's culture.
    return NumberFormat::Format(Rounding::Round(flights, 2, MidpointRounding::ToEven), {}, CultureInfo::CurrentCulture());
}

std::string FuelStation::GetFormattedPerformanceDetail() const {
    // Read every frame by the maintenance list: formatted again only when the figure or the texts moved.
    const double flights = KeptFlightCapacity();
    const uint64_t texts = platform::Localization::Revision();
    // The flag covers the first call, when the stored figure could equal the new one by chance
    // with no text made yet. The localization revision catches a change of language while the
    // figure stands still.
    if (!detailShown_ || flights != detailFlights_ || texts != detailTexts_) {
        detail_ = StringUtils::Replace(platform::Localization::Translate(kFlightCapacityKey), "#FLIGHTS", FormatFlightCapacity(flights));
        detailFlights_ = flights;
        detailTexts_ = texts;
        detailShown_ = true;
    }
    return detail_;
}

std::vector<EquipmentUpgradeRow> FuelStation::SaveUpgrades() const {
    std::vector<EquipmentUpgradeRow> rows;
    // Only the flow upgrade belongs to the station; the truck level is held by
    // GlobalUpgradesManager and has no row here.
    service_upgrades::AppendRows(rows, Twin().Flow(), UID());
    return rows;
}

int64_t FuelStation::GetRefundValue() const {
    int64_t value = ServiceEquipment::GetRefundValue();
    if (const EngineServiceFlow* flow = Twin().Flow()) value += flow->GetRefundValue();
    if (const EngineVehicleLevel* level = GlobalUpgradesManager::FuelTruckLevel()) value += level->GetRefundValue();
    return value;
}

// Takes for each model the midpoint between its smallest and largest refuel, then the plain mean
// over the models of the haul. A capacity of 10000 with factors 0.4 and 0.8 gives 6000; beside a
// model at 8000 the result is 7000.
double FuelStation::AverageRefuelQuantityByHaul(HaulType haulType) {
    const ContractGenerationConfig* config = ContractGeneration::Config();
    if (!config) return 0.0;
    double sum = 0.0;
    int count = 0;
    for (const AircraftModel* model : GameData::AllAircraftModels()) {
        if (!model || !model->AircraftType() || model->AircraftType()->GetHaulType() != haulType) continue;
        const double capacity = model->FuelCapacity();
        sum += (config->GetAircraftMaximumRefuelFactor(*model) * capacity + config->GetAircraftMinimumRefuelFactor(*model) * capacity) * 0.5;
        ++count;
    }
    // No model of the haul: no quantity (rather than 0 / 0).
    return count == 0 ? 0.0 : sum / count;
}

double FuelStation::FlightConsumptionByHaul(HaulType haulType) {
    int ramps = 0;
    for (Ramp* ramp : PlacedRamps())
        if (ramp->Twin().HaulType() == haulType) ++ramps;
    // An average of 7000 on 3 ramps of this haul makes 21000.
    return AverageRefuelQuantityByHaul(haulType) * ramps;
}

// Must keep the same rules as CurrentInputs; a change to one without the other makes the two
// figures disagree.
double FuelStation::CalculateFlightCapacity() const {
    double capacity = 0.0;
    for (FuelDepot* depot : PlacedDepots())
        if (depot->SuppliesStation(this)) capacity += depot->Capacity();
    const double ramps = static_cast<double>(PlacedRamps().size());
    const double consumption = FlightConsumptionByHaul(HaulType::ShortHaul) + FlightConsumptionByHaul(HaulType::MediumHaul) +
                               FlightConsumptionByHaul(HaulType::LongHaul);
    return FlightCapacityOf(capacity, ramps, consumption);
}

// Estimates throughput from the time the trucks need, not from stored fuel. It returns 0 as soon
// as a needed input is missing: no truck, no open supplier, no ramp, or a zero capacity or flow.
double FuelStation::CalculateFlowCapacity() const {
    const auto& trucks = Twin().AssignedVehicles();
    std::vector<FuelDepot*> suppliers;
    for (FuelDepot* depot : PlacedDepots())
        if (depot->SuppliesStation(this)) suppliers.push_back(depot);
    if (trucks.Count() == 0 || suppliers.empty()) return 0.0;

    double distance = 0.0;
    for (FuelDepot* depot : suppliers) distance += engine::Vector3::Distance(transform()->Position(), depot->transform()->Position());
    // The mean distance to the suppliers, scaled down by 1000. The list is known to be non-empty
    // from the check above.
    const double d = distance / static_cast<double>(suppliers.size()) / 1000.0;
    // The first truck stands for the whole fleet; if it has no service vehicle info, c is 0 and
    // the check below ends the reckoning.
    const auto* truckInfo = trucks[0] ? dynamic_cast<const ServiceVehicleInfo*>(trucks[0]->GetVehicleInfo()) : nullptr;
    const double c = truckInfo ? truckInfo->Capacity() : 0.0;
    const EngineVehicleLevel* level = GlobalUpgradesManager::FuelTruckLevel();
    const auto* levelInfo = level ? dynamic_cast<const ServiceVehicleInfo*>(level->GetVehicleInfo()) : nullptr;
    // f comes from the truck level shared by all stations, r from this station's own flow upgrade.
    const double f = levelInfo ? levelInfo->FlowSpeed() / 16.7 : 0.0;
    const double r = ServiceFlow::FromUpgrade(Twin().Flow()).GetFlowRate() / 16.7;
    const double n = trucks.Count();
    // Written as a negated comparison so that NaN is refused along with zero and negatives; all
    // three are divisors below.
    if (!(c > 0.0) || !(f > 0.0) || !(r > 0.0)) return 0.0;

    int rampsOfHaul[3] = {0, 0, 0};
    const std::vector<Ramp*> ramps = PlacedRamps();
    for (Ramp* ramp : ramps) {
        const int h = static_cast<int>(ramp->Twin().HaulType());
        if (h >= 0 && h < 3) ++rampsOfHaul[h];
    }
    double time = 0.0;
    double quantity = 0.0;
    for (int h = 0; h < 3; ++h) {
        // A haul without a ramp adds nothing; one with ramps but no refuel quantity has no figure.
        if (rampsOfHaul[h] == 0) continue;
        const double q = AverageRefuelQuantityByHaul(static_cast<HaulType>(h));
        if (!(q > 0.0)) return 0.0;
        // A quantity below one load needs no reload; otherwise each started load adds a refill of
        // c / r. With c 2000, f 100 and r 200, a q of 1500 takes 15, while 5000 takes (50 + 10) ×
        // 3 = 180.
        const double t = q < c ? q / f : (q / f + c / r) * std::ceil(q / c);
        time += (t + d / (q / 60.0)) * rampsOfHaul[h];
        quantity += q * rampsOfHaul[h];
    }
    if (ramps.empty()) return 0.0;
    // Rounds of the whole fleet: 18000 with 4 trucks of 2000 is 2.25 loads, hence 3 rounds.
    const double trips = std::ceil(quantity / (c * n));
    // The trucks share the working time, and each round after the first adds the distance once.
    const double perFlight = time / n + (trips - 1.0) * d;
    // If all ramps have a haul outside the three, time and trips are 0 and this falls to -d, so
    // the answer is 0 and not a negative count.
    if (perFlight <= 0.0) return 0.0;
    // A perFlight of 12 with 6 ramps gives 30.
    const double result = 60.0 / perFlight * static_cast<double>(ramps.size());
    return std::isfinite(result) ? result : 0.0;
}

template class BuildableWithEngineEquivalent<EngineFuelStation>;
template class Equipment<EngineFuelStation>;
template class ServiceEquipment<EngineFuelStation, EngineFuelTruck>;

}  // namespace airport

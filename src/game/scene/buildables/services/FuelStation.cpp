#include "game/scene/buildables/services/FuelStation.h"

#include <cmath>

#include "base/NumberFormat.h"
#include "base/Rounding.h"
#include "base/StringUtils.h"
#include "game/scene/buildables/PlacedKinds.h"
#include "game/scene/buildables/services/UpgradeRows.h"
#include "game/scene/buildables/airfield/Ramp.h"
#include "game/scene/buildables/services/FuelDepot.h"
#include "engine/Transform.h"
#include "engine/Vector3.h"
#include "game/data/core/GameData.h"
#include "game/data/core/GameInitializationStatus.h"
#include "game/data/config/AircraftModel.h"
#include "game/data/config/ContractGeneration.h"
#include "game/data/config/PAXAircraftType.h"
#include "game/data/config/VehicleInfo.h"
#include "platform/localization/Localization.h"
#include "game/simulation/vehicles/GlobalUpgradesManager.h"
#include "game/simulation/history/PlayerHistoryData.h"

namespace airport {
namespace {

constexpr const char* kNoFuelInDepotText = "Logs/History/NoFuelInDepot";
constexpr int64_t kNoFuelInDepotExpiration = 600;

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

}  // namespace

std::vector<IEquipment*> FuelStation::GetListOfSameEquipments() const {
    GameEngineBuildableManager* registry = placed_kinds::Registry();
    return registry ? placed_kinds::SameKind(registry->FuelStations()) : std::vector<IEquipment*>{};
}

void FuelStation::AddToGameEngine() {
    ServiceEquipment::AddToGameEngine();
    UpdateDepotsForStation();
}

void FuelStation::Activate() {
    ServiceEquipment::Activate();
    UpdateDepotsForStation();
}

void FuelStation::UpdateDepotsForStation() {
    const std::vector<FuelDepot*> depots = PlacedDepots();
    for (FuelDepot* depot : depots)
        if (depot->SuppliesStation(this) && !depot->Reaches(*this)) depot->RemoveStation(this);
    for (FuelDepot* depot : depots)
        if (depot->Reaches(*this)) depot->Twin().AddFuelStationIfPossible(UID());
    Twin().InitFuelDepots();
}

int32_t FuelStation::SupplyingDepotCount() const {
    int32_t count = 0;
    for (FuelDepot* depot : PlacedDepots())
        if (depot->IsActive() && depot->SuppliesStation(this)) ++count;
    return count;
}

void FuelStation::VerifyFuelSuppliers() {
    if (!GameInitializationStatus::GameReady().Value() || !IsConstructionFinished()) return;
    const int32_t suppliers = SupplyingDepotCount();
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
    if (!any) return;
    if (std::fabs(fuel) < FuelDepot::kLowFuel) {
        PlayerHistoryData::RecordHistoryItem(HistoryRecordId::NoFuelInDepot, kNoFuelInDepotText, kNoFuelInDepotExpiration, true);
        WarningFeedback(true, engine::Color(1.0f, 1.0f, 1.0f, 1.0f));
    } else {
        WarningFeedback(false, engine::Color(1.0f, 1.0f, 1.0f, 1.0f));
    }
}

void FuelStation::OnFlightListOrVehiclesChanged() {
    ServiceEquipment::OnFlightListOrVehiclesChanged();
    VerifyFuelSuppliers();
    AddWarningFuelRequirementIfNeeded();
}

bool FuelStation::ToggleClose(bool closed, int64_t closedToggleDate) { return ToggleCloseUnlessBusy(closed, closedToggleDate, kCannotCloseKey); }

bool FuelStation::TrySell() {
    if (!ServiceEquipment::TrySell()) return false;
    for (FuelDepot* depot : PlacedDepots())
        if (depot->SuppliesStation(this)) depot->RemoveStation(this);
    ActivateTrucks(false);
    UIElementsDisplayer::FuelStationSupplyFeedback(this, false, 0);
    WarningFeedback(false, engine::Color(1.0f, 1.0f, 1.0f, 1.0f));
    return true;
}

void FuelStation::Select() {
    ServiceEquipment::Select();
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
    return NumberFormat::Format(Rounding::Round(flights, 2, MidpointRounding::ToEven));
}

std::string FuelStation::GetFormattedPerformanceDetail() const {
    return StringUtils::Replace(platform::Localization::Translate(kFlightCapacityKey), "#FLIGHTS", FormatFlightCapacity(CalculateFlightCapacity()));
}

std::vector<EquipmentUpgradeRow> FuelStation::SaveUpgrades() const {
    std::vector<EquipmentUpgradeRow> rows;
    service_upgrades::AppendRows(rows, Twin().Flow(), UID());
    return rows;
}

int64_t FuelStation::GetRefundValue() const {
    int64_t value = ServiceEquipment::GetRefundValue();
    if (const EngineServiceFlow* flow = Twin().Flow()) value += flow->GetRefundValue();
    if (const EngineVehicleLevel* level = GlobalUpgradesManager::FuelTruckLevel()) value += level->GetRefundValue();
    return value;
}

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
    return AverageRefuelQuantityByHaul(haulType) * ramps;
}

double FuelStation::CalculateFlightCapacity() const {
    double capacity = 0.0;
    for (FuelDepot* depot : PlacedDepots())
        if (depot->SuppliesStation(this)) capacity += depot->Capacity();
    const double ramps = static_cast<double>(PlacedRamps().size());
    const double consumption = FlightConsumptionByHaul(HaulType::ShortHaul) + FlightConsumptionByHaul(HaulType::MediumHaul) +
                               FlightConsumptionByHaul(HaulType::LongHaul);
    // Without a ramp or a consumption there is no flight to count: 0, never an infinite figure.
    if (ramps == 0.0 || consumption == 0.0) return 0.0;
    const double result = capacity / (consumption / ramps);
    return std::isfinite(result) ? result : 0.0;
}

double FuelStation::CalculateFlowCapacity() const {
    const auto& trucks = Twin().AssignedVehicles();
    std::vector<FuelDepot*> suppliers;
    for (FuelDepot* depot : PlacedDepots())
        if (depot->SuppliesStation(this)) suppliers.push_back(depot);
    if (trucks.Count() == 0 || suppliers.empty()) return 0.0;

    double distance = 0.0;
    for (FuelDepot* depot : suppliers) distance += engine::Vector3::Distance(transform()->Position(), depot->transform()->Position());
    const double d = distance / static_cast<double>(suppliers.size()) / 1000.0;
    const auto* truckInfo = trucks[0] ? dynamic_cast<const ServiceVehicleInfo*>(trucks[0]->GetVehicleInfo()) : nullptr;
    const double c = truckInfo ? truckInfo->Capacity() : 0.0;
    const EngineVehicleLevel* level = GlobalUpgradesManager::FuelTruckLevel();
    const auto* levelInfo = level ? dynamic_cast<const ServiceVehicleInfo*>(level->GetVehicleInfo()) : nullptr;
    const double f = levelInfo ? levelInfo->FlowSpeed() / 16.7 : 0.0;
    const double r = ServiceFlow::FromUpgrade(Twin().Flow()).GetFlowRate() / 16.7;
    const double n = trucks.Count();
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
        const double t = q < c ? q / f : (q / f + c / r) * std::ceil(q / c);
        time += (t + d / (q / 60.0)) * rampsOfHaul[h];
        quantity += q * rampsOfHaul[h];
    }
    if (ramps.empty()) return 0.0;
    const double trips = std::ceil(quantity / (c * n));
    const double perFlight = time / n + (trips - 1.0) * d;
    if (perFlight <= 0.0) return 0.0;
    const double result = 60.0 / perFlight * static_cast<double>(ramps.size());
    return std::isfinite(result) ? result : 0.0;
}

template class BuildableWithEngineEquivalent<EngineFuelStation>;
template class Equipment<EngineFuelStation>;
template class ServiceEquipment<EngineFuelStation, EngineFuelTruck>;

}  // namespace airport

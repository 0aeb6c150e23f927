/*
 * Turns gameplay facts into event names and lists of text parameters for analytics. An event keeps
 * only what its raiser handed over; the airport-wide counts are taken inside FormatParameters, so
 * they describe the airport at formatting time, not when the event was built. UpgradeAnalyticsInfo
 * and ServedAircraftInfo copy plain values out of the game objects first, and the events then work
 * without those objects.
 */
#include "game/scene/host/AnalyticsGameplayEvents.h"

#include <cmath>
#include <limits>

#include "game/data/config/CurrencyInfo.h"
#include "game/data/config/IAircraftModel.h"
#include "game/data/config/Service.h"
#include "game/data/config/UpgradeInfo.h"
#include "game/data/config/UpgradePurchaseInfo.h"
#include "game/save/usersave/ContractHelpers.h"
#include "game/scene/buildables/PlacedKinds.h"
#include "game/scene/buildables/services/VehicleHelpers.h"
#include "game/services/analytics/AnalyticsEvents.h"
#include "game/simulation/aircraft/EngineAircraft.h"
#include "game/simulation/aircraft/EngineRamp.h"
#include "game/simulation/core/SimulationEngine.h"
#include "game/simulation/equipment/IUpgrade.h"
#include "game/simulation/vehicles/GlobalUpgradesManager.h"

namespace airport {

namespace P = AnalyticsParameterNames;

// The two overloads are why callers write int64_t{...} around 32-bit counts: a plain int32_t
// converts equally well to int64_t and to float, and the call would be ambiguous.
std::string AnalyticsNumberText(int64_t value) { return std::to_string(value); }
std::string AnalyticsNumberText(float value) {
    // NaN gets its fixed text here, before the general float formatting. It is an expected input:
    // ServedAircraftInfo::Completion() returns it when there is no passenger aircraft.
    if (std::isnan(value)) return "NaN";
    return Analytics::ToServiceText(AnalyticsValue(value));
}

ServiceAnalyticsCounts ServiceAnalyticsCounts::Now() {
    ServiceAnalyticsCounts counts;
    // commercialRamps counts every non-null ramp, while the haul counters split them by type. A
    // ramp whose haul is GeneralAviation raises only the total, so two short, one medium and one
    // such ramp give a total of 4 against a haul sum of 3.
    for (const EngineRamp* ramp : SimulationEngine::EngineRamps()) {
        if (!ramp) continue;
        ++counts.commercialRamps;
        switch (ramp->HaulType()) {
            case HaulType::ShortHaul: ++counts.shortHaulRamps; break;
            case HaulType::MediumHaul: ++counts.mediumHaulRamps; break;
            case HaulType::LongHaul: ++counts.longHaulRamps; break;
            case HaulType::GeneralAviation: break;
        }
    }
    // Without a registry the building counts keep their initial zeros, and the vehicle, level and
    // contract figures below are still read.
    if (GameEngineBuildableManager* registry = placed_kinds::Registry()) {
        counts.cateringBuildings = registry->CateringBuildings().Count();
        // Depots and stations are reported as one figure: two depots and three stations give 5.
        counts.fuelElements = registry->FuelDepots().Count() + static_cast<int32_t>(registry->FuelStations().size());
        counts.inspectionBuildings = registry->InspectionBuildings().Count();
    }
    counts.assignedCateringTrucks = VehicleHelpers::GetAssignedVehicleCount(VehicleType::CateringTruck);
    counts.assignedFuelTrucks = VehicleHelpers::GetAssignedVehicleCount(VehicleType::FuelTruck);
    counts.assignedInspectionCars = VehicleHelpers::GetAssignedVehicleCount(VehicleType::InspectionCar);
    counts.cateringTruckLevel = GlobalUpgradesManager::GetCateringTruckLevel();
    counts.fuelTruckLevel = GlobalUpgradesManager::GetFuelTruckLevel();
    counts.inspectionCarLevel = GlobalUpgradesManager::GetInspectionCarLevel();
    counts.cateringContracts = static_cast<int32_t>(ContractHelpers::GetSignedContractsByService(ServiceType::Catering).size());
    counts.fuelContracts = static_cast<int32_t>(ContractHelpers::GetSignedContractsByService(ServiceType::Fuel).size());
    counts.inspectionContracts = static_cast<int32_t>(ContractHelpers::GetSignedContractsByService(ServiceType::Inspection).size());
    return counts;
}

// ---- Buildables.

std::string BuildableValidatedEvent::EventName() const { return AnalyticsEventNames::BuildableValidated; }
std::vector<AnalyticsParameter> BuildableValidatedEvent::FormatParameters() const {
    return {{P::BuildableId, buildableId_}, {P::SpeedUp, std::string(speedUp_ ? "true" : "false")}};
}

// Flattens a purchase into plain values, so the same copy can feed both the general upgrade event
// and the building-specific one.
UpgradeAnalyticsInfo UpgradeAnalyticsInfo::From(const UpgradePurchaseInfo& purchase) {
    UpgradeAnalyticsInfo info;
    info.buildableUid = purchase.buildableId;
    // A present upgrade object supplies both id and level, and the purchase's own upgradeLevel is
    // then ignored. Without it the id comes from upgradeInfo, or stays empty if that is null too,
    // and the level comes from the purchase.
    if (purchase.upgrade) {
        info.upgradeId = purchase.upgrade->Id();
        info.upgradeLevel = purchase.upgrade->Level();
    } else {
        if (purchase.upgradeInfo) info.upgradeId = purchase.upgradeInfo->Id();
        info.upgradeLevel = purchase.upgradeLevel;
    }
    // With no level the cost stays 0 and the currency id empty. A price without a currency still
    // reports its cost.
    if (purchase.level) {
        info.purchaseCost = purchase.level->PurchasePrice().Value();
        if (const CurrencyInfo* currency = purchase.level->PurchasePrice().Currency()) info.currencyId = currency->Id();
    }
    return info;
}

std::string BuildableUpgradedEvent::EventName() const { return AnalyticsEventNames::BuildableUpgraded; }
// The BuildableId parameter carries buildableUid here, the same value LogUpgrade compares with
// UID() to find the placed building.
std::vector<AnalyticsParameter> BuildableUpgradedEvent::FormatParameters() const {
    return {{P::BuildableId, upgrade_.buildableUid},
            {P::UpgradeId, upgrade_.upgradeId},
            {P::UpgradeLevel, AnalyticsNumberText(int64_t{upgrade_.upgradeLevel})},
            {P::PurchaseCost, AnalyticsNumberText(upgrade_.purchaseCost)},
            {P::CurrencyId, upgrade_.currencyId}};
}

std::string CateringBuildingUpgradeEvent::EventName() const { return AnalyticsEventNames::CateringBuildingUpgrade; }
// Carries neither the building's id nor the price: those go out in BuildableUpgradedEvent, which
// LogUpgrade logs first for the same purchase.
std::vector<AnalyticsParameter> CateringBuildingUpgradeEvent::FormatParameters() const {
    const ServiceAnalyticsCounts counts = ServiceAnalyticsCounts::Now();
    return {{P::UpgradeId, upgrade_.upgradeId},
            {P::UpgradeLevel, AnalyticsNumberText(int64_t{upgrade_.upgradeLevel})},
            {P::RampAmount, AnalyticsNumberText(int64_t{counts.commercialRamps})},
            {P::CateringContractsSigned, AnalyticsNumberText(int64_t{counts.cateringContracts})}};
}

std::string FuelDepotUpgradeEvent::EventName() const { return AnalyticsEventNames::FuelDepotUpgrade; }
// Ramps are sent per haul instead of as one total, so a ramp with the GeneralAviation haul shows
// up in none of the three amounts.
std::vector<AnalyticsParameter> FuelDepotUpgradeEvent::FormatParameters() const {
    const ServiceAnalyticsCounts counts = ServiceAnalyticsCounts::Now();
    return {{P::UpgradeId, upgrade_.upgradeId},
            {P::UpgradeLevel, AnalyticsNumberText(int64_t{upgrade_.upgradeLevel})},
            {P::ShortRampAmount, AnalyticsNumberText(int64_t{counts.shortHaulRamps})},
            {P::MediumRampAmount, AnalyticsNumberText(int64_t{counts.mediumHaulRamps})},
            {P::LongRampAmount, AnalyticsNumberText(int64_t{counts.longHaulRamps})},
            {P::FuelContractsSigned, AnalyticsNumberText(int64_t{counts.fuelContracts})}};
}

// ---- Services.

ServedAircraftInfo ServedAircraftInfo::Catering(IEngineAircraft* aircraft) {
    ServedAircraftInfo info;
    // A null aircraft yields the defaults: a need of 0 and no passenger aircraft, so the
    // completion is later sent as "NaN".
    if (!aircraft) return info;
    info.need = aircraft->CateringNeeded();
    // The need is available on every aircraft through the interface, but the delivered share is
    // read only from EngineAircraft. The cast therefore decides whether a completion exists, and
    // the flag must be set together with the fraction.
    if (auto* passenger = dynamic_cast<EngineAircraft*>(aircraft)) {
        info.passengerAircraft = true;
        info.deliveredFraction = passenger->CateringPercentage().Value();
    }
    return info;
}

// Works like Catering(), with the fuel need and refuel share in place of the catering ones.
ServedAircraftInfo ServedAircraftInfo::Fuel(IEngineAircraft* aircraft) {
    ServedAircraftInfo info;
    if (!aircraft) return info;
    info.need = aircraft->FuelNeeded();
    if (auto* passenger = dynamic_cast<EngineAircraft*>(aircraft)) {
        info.passengerAircraft = true;
        info.deliveredFraction = passenger->RefuelPercentage().Value();
    }
    return info;
}

float ServedAircraftInfo::Completion() const {
    // NaN keeps "no completion to measure" apart from a passenger aircraft that received nothing,
    // which reports 0.
    if (!passengerAircraft) return std::numeric_limits<float>::quiet_NaN();
    // The result is an amount in the same unit as the need, not a percentage: a fraction of 0.75
    // and a need of 120 give 90.
    return deliveredFraction * static_cast<float>(need);
}

std::string CateringServiceNotationEvent::EventName() const { return AnalyticsEventNames::CateringServiceNotation; }
// Completion goes through the float overload and the need through the integer one, so an aircraft
// without a completion still reports its need as a number beside "NaN".
std::vector<AnalyticsParameter> CateringServiceNotationEvent::FormatParameters() const {
    const ServiceAnalyticsCounts counts = ServiceAnalyticsCounts::Now();
    return {{P::CateringCompletion, AnalyticsNumberText(aircraft_.Completion())},
            {P::CateringNeeded, AnalyticsNumberText(int64_t{aircraft_.need})},
            {P::AssignedVehicleAmount, AnalyticsNumberText(int64_t{counts.assignedCateringTrucks})},
            {P::CateringTruckLevel, AnalyticsNumberText(int64_t{counts.cateringTruckLevel})},
            {P::CateringBuildingAmount, AnalyticsNumberText(int64_t{counts.cateringBuildings})},
            {P::RampAmount, AnalyticsNumberText(int64_t{counts.commercialRamps})},
            {P::CateringContractsSigned, AnalyticsNumberText(int64_t{counts.cateringContracts})}};
}

std::string FuelServiceNotationEvent::EventName() const { return AnalyticsEventNames::FuelServiceNotation; }
// Has the same shape as the catering notation, but splits the ramps by haul and counts depots and
// stations together as fuel elements.
std::vector<AnalyticsParameter> FuelServiceNotationEvent::FormatParameters() const {
    const ServiceAnalyticsCounts counts = ServiceAnalyticsCounts::Now();
    return {{P::FuelCompletion, AnalyticsNumberText(aircraft_.Completion())},
            {P::FuelNeeded, AnalyticsNumberText(int64_t{aircraft_.need})},
            {P::AssignedVehicleAmount, AnalyticsNumberText(int64_t{counts.assignedFuelTrucks})},
            {P::FuelTruckLevel, AnalyticsNumberText(int64_t{counts.fuelTruckLevel})},
            {P::FuelElementAmount, AnalyticsNumberText(int64_t{counts.fuelElements})},
            {P::ShortRampAmount, AnalyticsNumberText(int64_t{counts.shortHaulRamps})},
            {P::MediumRampAmount, AnalyticsNumberText(int64_t{counts.mediumHaulRamps})},
            {P::LongRampAmount, AnalyticsNumberText(int64_t{counts.longHaulRamps})},
            {P::FuelContractsSigned, AnalyticsNumberText(int64_t{counts.fuelContracts})}};
}

std::string InspectionServiceNotationEvent::EventName() const { return AnalyticsEventNames::InspectionServiceNotation; }
// The completion is the car's load passed through unscaled, unlike the catering and fuel events,
// which multiply a fraction by the need. No aircraft is kept here, so the raiser must read both
// figures beforehand.
std::vector<AnalyticsParameter> InspectionServiceNotationEvent::FormatParameters() const {
    const ServiceAnalyticsCounts counts = ServiceAnalyticsCounts::Now();
    return {{P::InspectionCompletion, AnalyticsNumberText(carLoad_)},
            {P::InspectionNeeded, AnalyticsNumberText(int64_t{dataCapacity_})},
            {P::AssignedVehicleAmount, AnalyticsNumberText(int64_t{counts.assignedInspectionCars})},
            {P::InspectionBuildingAmount, AnalyticsNumberText(int64_t{counts.inspectionBuildings})},
            {P::InspectionCarLevel, AnalyticsNumberText(int64_t{counts.inspectionCarLevel})},
            {P::ShortRampAmount, AnalyticsNumberText(int64_t{counts.shortHaulRamps})},
            {P::MediumRampAmount, AnalyticsNumberText(int64_t{counts.mediumHaulRamps})},
            {P::LongRampAmount, AnalyticsNumberText(int64_t{counts.longHaulRamps})},
            {P::InspectionContractsSigned, AnalyticsNumberText(int64_t{counts.inspectionContracts})}};
}

}  // namespace airport

#pragma once
// The equipment and service analytics events that the analytics initializer raises. Each takes
// what its raiser has (the buildable, the upgrade purchase, the served aircraft) and reads the
// airport's counts (ramps by haul, service buildings placed, vehicles assigned, truck levels,
// signed contracts needing the service) when it is logged. Every value goes as number text.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "game/services/analytics/AnalyticsEvent.h"

namespace airport {

class IEngineAircraft;
struct UpgradePurchaseInfo;

// The airport's counts the service and upgrade events carry, read now from the registry of placed
// buildables, the simulation's ramps, the depots, the airport-wide truck levels and the contracts.
struct ServiceAnalyticsCounts {
    int32_t shortHaulRamps = 0, mediumHaulRamps = 0, longHaulRamps = 0, commercialRamps = 0;
    int32_t cateringBuildings = 0, fuelElements = 0, inspectionBuildings = 0;
    int32_t assignedCateringTrucks = 0, assignedFuelTrucks = 0, assignedInspectionCars = 0;
    int32_t cateringTruckLevel = 0, fuelTruckLevel = 0, inspectionCarLevel = 0;
    int32_t cateringContracts = 0, fuelContracts = 0, inspectionContracts = 0;
    static ServiceAnalyticsCounts Now();
};

// Number text: integers in decimal digits, floats in their default decimal text, "NaN" for NaN.
std::string AnalyticsNumberText(int64_t value);
std::string AnalyticsNumberText(float value);

// "element_activated": the buildable's configuration id and "true"/"false" for the speed-up.
class BuildableValidatedEvent : public AnalyticsEvent {
public:
    BuildableValidatedEvent(std::string buildableId, bool speedUp) : buildableId_(std::move(buildableId)), speedUp_(speedUp) {}
    std::string EventName() const override;
    std::vector<AnalyticsParameter> FormatParameters() const override;

private:
    std::string buildableId_;
    bool speedUp_;
};

// The upgrade purchase as the upgrade events read it: the placed buildable's unique id, the
// upgrade's id, its level after the purchase, and the purchased level's price.
struct UpgradeAnalyticsInfo {
    std::string buildableUid;
    std::string upgradeId;
    int32_t upgradeLevel = 0;
    int64_t purchaseCost = 0;
    std::string currencyId;
    static UpgradeAnalyticsInfo From(const UpgradePurchaseInfo& purchase);
};

// "element_upgraded".
class BuildableUpgradedEvent : public AnalyticsEvent {
public:
    explicit BuildableUpgradedEvent(UpgradeAnalyticsInfo upgrade) : upgrade_(std::move(upgrade)) {}
    std::string EventName() const override;
    std::vector<AnalyticsParameter> FormatParameters() const override;

private:
    UpgradeAnalyticsInfo upgrade_;
};

// "catering_building_upgrade".
class CateringBuildingUpgradeEvent : public AnalyticsEvent {
public:
    explicit CateringBuildingUpgradeEvent(UpgradeAnalyticsInfo upgrade) : upgrade_(std::move(upgrade)) {}
    std::string EventName() const override;
    std::vector<AnalyticsParameter> FormatParameters() const override;

private:
    UpgradeAnalyticsInfo upgrade_;
};

// "fuel_depot_upgrade".
class FuelDepotUpgradeEvent : public AnalyticsEvent {
public:
    explicit FuelDepotUpgradeEvent(UpgradeAnalyticsInfo upgrade) : upgrade_(std::move(upgrade)) {}
    std::string EventName() const override;
    std::vector<AnalyticsParameter> FormatParameters() const override;

private:
    UpgradeAnalyticsInfo upgrade_;
};

// What a service notation reads of the served aircraft: its need and, for a passenger aircraft,
// the fraction of it delivered (not-a-number for a general-aviation aircraft).
struct ServedAircraftInfo {
    bool passengerAircraft = false;
    float deliveredFraction = 0.0f;
    int32_t need = 0;
    static ServedAircraftInfo Catering(IEngineAircraft* aircraft);
    static ServedAircraftInfo Fuel(IEngineAircraft* aircraft);
    // The completion: the fraction times the need in floating point; NaN without a passenger aircraft.
    float Completion() const;
};

// "catering_service_notation".
class CateringServiceNotationEvent : public AnalyticsEvent {
public:
    explicit CateringServiceNotationEvent(ServedAircraftInfo aircraft) : aircraft_(aircraft) {}
    std::string EventName() const override;
    std::vector<AnalyticsParameter> FormatParameters() const override;

private:
    ServedAircraftInfo aircraft_;
};

// "fuel_service_notation".
class FuelServiceNotationEvent : public AnalyticsEvent {
public:
    explicit FuelServiceNotationEvent(ServedAircraftInfo aircraft) : aircraft_(aircraft) {}
    std::string EventName() const override;
    std::vector<AnalyticsParameter> FormatParameters() const override;

private:
    ServedAircraftInfo aircraft_;
};

// "inspection_service_notation": the car's load when the service ended, the model's data capacity.
class InspectionServiceNotationEvent : public AnalyticsEvent {
public:
    InspectionServiceNotationEvent(float carLoad, int32_t dataCapacity) : carLoad_(carLoad), dataCapacity_(dataCapacity) {}
    std::string EventName() const override;
    std::vector<AnalyticsParameter> FormatParameters() const override;

private:
    float carLoad_;
    int32_t dataCapacity_;
};

}  // namespace airport

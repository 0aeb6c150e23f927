#pragma once
// The parameters of the analytics events logged when a fuel-truck, catering-truck or
// inspection-car level is bought, in the events' order.
#include <cstdint>
#include <optional>
#include <vector>

#include "game/data/core/HaulType.h"
#include "game/data/config/Service.h"
#include "game/services/analytics/Analytics.h"
#include "game/simulation/core/IEngineBuildable.h"

namespace airport::global_upgrade_analytics {

std::vector<AnalyticsParameter> CateringTruckParameters(int32_t cateringTruckLevel);
std::vector<AnalyticsParameter> FuelTruckParameters(int32_t fuelTruckLevel);
std::vector<AnalyticsParameter> InspectionCarParameters(int32_t inspectionCarLevel);

// The counts the service events share: ramps of a haul type in the simulation registry, vehicles
// assigned to the registered buildings of a kind, and the signed contracts (ended ones included)
// that need a service, of a haul type or of any.
int32_t RampsOfHaul(HaulType haul);
int32_t AssignedVehicles(EngineBuildableKind kind);
int32_t SignedContractsNeeding(ServiceType service, std::optional<HaulType> haul = std::nullopt);

}  // namespace airport::global_upgrade_analytics

#pragma once
// The parameters of the analytics events logged when a fuel-truck, catering-truck or
// inspection-car level is bought, in the events' order.
#include <cstdint>
#include <vector>

#include "game/services/analytics/Analytics.h"

namespace airport::global_upgrade_analytics {

std::vector<AnalyticsParameter> CateringTruckParameters(int32_t cateringTruckLevel);
std::vector<AnalyticsParameter> FuelTruckParameters(int32_t fuelTruckLevel);
std::vector<AnalyticsParameter> InspectionCarParameters(int32_t inspectionCarLevel);

}  // namespace airport::global_upgrade_analytics

#include "game/services/airlines/AircraftModelExtensions.h"

#include <algorithm>

#include "game/data/config/Airline.h"

namespace airport {
namespace {

AircraftModelExtensions::InventoryQuery& Query() {
    static AircraftModelExtensions::InventoryQuery query = nullptr;
    return query;
}

}  // namespace

bool AircraftModelExtensions::IsUnlocked(const AircraftModel& model, const Airline& airline) {
    const auto& defaults = airline.DefaultAircraftModels();
    if (std::find(defaults.begin(), defaults.end(), &model) != defaults.end()) return true;
    return Query() && Query()(model, airline);
}

void AircraftModelExtensions::SetInventoryQuery(InventoryQuery query) { Query() = query; }

}  // namespace airport

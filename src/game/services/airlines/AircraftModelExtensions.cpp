/*
 * Decides whether the player may use an aircraft model by combining configuration, unlock state
 * and a callback held in one process-wide slot. The test for one airline tries that airline's
 * default list first and asks the callback only when the list fails. The test without an airline
 * does not ask the callback at all, so a model held only in the inventory does not pass it.
 */
#include "game/services/airlines/AircraftModelExtensions.h"

#include <algorithm>

#include "game/data/config/AircraftModel.h"
#include "game/data/config/Airline.h"
#include "game/data/config/Livery.h"
#include "game/data/core/GameData.h"
#include "game/services/airlines/AirlineExtensions.h"
#include "game/services/airlines/SkinExtensions.h"

namespace airport {
namespace {

AircraftModelExtensions::InventoryQuery& Query() {
    static AircraftModelExtensions::InventoryQuery query = nullptr;
    return query;
}

}  // namespace

bool AircraftModelExtensions::IsDefaultModel(const AircraftModel& model, const Airline& airline) {
    const auto& defaults = airline.DefaultAircraftModels();
    return std::any_of(defaults.begin(), defaults.end(), [&model](const AircraftModel* listed) { return listed && listed->Id() == model.Id(); });
}

bool AircraftModelExtensions::IsUnlocked(const AircraftModel& model, const Airline& airline) {
    if (IsDefaultModel(model, airline)) return true;
    return Query() && Query()(model, airline);
}

bool AircraftModelExtensions::IsUnlocked(const AircraftModel& model) {
    const Livery* byDefault = model.DefaultLivery();
    for (const Livery* livery : model.Liveries()) {
        // Skipping the default livery by id keeps its own unlock state from opening the model.
        // When the model has no default livery, every non-null one is considered.
        if (!livery || (byDefault && livery->Id() == byDefault->Id())) continue;
        if (LiveryExtensions::IsAvailable(*livery) && LiveryExtensions::IsUnlocked(*livery)) return true;
    }
    for (const Airline* airline : GameData::AllAirlines()) {
        if (!airline || !AirlineExtensions::IsAvailable(airline) || !AirlineExtensions::IsUnlocked(airline)) continue;
        if (IsDefaultModel(model, *airline)) return true;
    }
    return false;
}

void AircraftModelExtensions::SetInventoryQuery(InventoryQuery query) { Query() = query; }

}  // namespace airport

/*
 * Keeps a map from service id to availability, recomputed one service at a time as equipment comes
 * and goes. InitPlayerServices enters the configured services as unavailable, and
 * SetServiceAvailability then decides from the service's requirement and the installed counter. A
 * reset drops the counter with the map, so SetProviderKindCounter has to be called again before
 * services that need several kinds can become available.
 */
#include "game/services/airlines/PlayerServiceData.h"

#include "base/RuntimeRegistry.h"
#include "game/data/core/GameData.h"
#include "game/data/config/Service.h"

namespace airport {
namespace {

struct ServiceState {
    std::map<std::string, bool> services;
    PlayerServiceData::ProviderKindCounter counter;
};

ServiceState& State() {
    static ServiceState state;
    return state;
}

const RuntimeReset kReset("airlines.PlayerServiceData", [] { State() = ServiceState(); });

}  // namespace

std::map<std::string, bool>& PlayerServiceData::Services() { return State().services; }

void PlayerServiceData::InitPlayerServices() {
    for (const Service* service : GameData::AllServices())
        if (service) State().services[service->Id()] = false;
}

bool PlayerServiceData::IsServiceAvailable(const std::string& serviceId) {
    const auto found = State().services.find(serviceId);
    return found != State().services.end() && found->second;
}

void PlayerServiceData::SetServiceAvailability(const std::string& serviceId, bool equipmentAdded) {
    if (equipmentAdded && IsServiceAvailable(serviceId)) return;
    int32_t required = 0;
    for (const Service* service : GameData::AllServices())
        if (service && service->Id() == serviceId) required = service->DistinctEquipmentsRequired();
    bool available = false;
    // The building just added is itself the one kind needed, so no count is taken. With a
    // requirement of 2 the counter decides: 1 kind fails 1 >= 2 and the service stays unavailable.
    // A removal is counted too, even when one kind is enough.
    if (equipmentAdded && required <= 1) {
        available = true;
    } else {
        // Without the placed buildings' count nothing provides the service.
        const int32_t kinds = State().counter ? State().counter(serviceId) : 0;
        available = kinds >= required;
    }
    State().services[serviceId] = available;
}

void PlayerServiceData::SetProviderKindCounter(ProviderKindCounter counter) { State().counter = std::move(counter); }

}  // namespace airport

/*
 * Finds services by id, works out how much of one a flight needs, and reads the fields of services
 * and of the inspection service. The requirement turns the airline relationship into a fraction,
 * uses it to blend a minimum and a maximum factor for fuel or catering, and rounds at the end. The
 * service's id, not its Type(), picks the formula.
 */
#include "game/data/config/Service.h"

#include <algorithm>

#include "game/data/config/ContractGeneration.h"
#include "base/Rounding.h"
#include "engine/Debug.h"
#include "game/data/core/GameData.h"
#include "game/data/config/AircraftModel.h"
#include "game/data/config/AirlineRelationshipInfo.h"
#include "game/data/config/PAXAircraftType.h"
#include "game/data/config/ConfigReader.h"
#include "game/data/config/InspectionService.h"

namespace airport {

Service* Service::GetServiceById(std::string_view serviceId) {
    for (Service* service : GameData::AllServices())
        if (service && service->Id() == serviceId) return service;
    return nullptr;
}

int32_t Service::GetServiceRequirement(const AircraftModel& aircraftModel, int32_t relationship) const {
    const AirlineRelationshipInfo* rules = AirlineRelationshipInfo::InUse();
    const int32_t maxR = rules ? rules->MaxRelationship() : 0;
    float t = 0.0f;
    // The clamp makes a negative relationship count as 0 and one above the maximum as the maximum.
    // With a maximum of 200, a relationship of 50 gives t = 0.25 and 300 gives 1.
    if (maxR > 0) t = std::min(static_cast<float>(std::clamp(relationship, 0, maxR)) / static_cast<float>(maxR), 1.0f);
    const ContractGenerationConfig* config = ContractGeneration::Config();
    float value = 0.0f;
    if (Id() == "fuel") {
        const double capacity = aircraftModel.FuelCapacity();
        // Without a generation config both ends are 0, so the need is 0. For a capacity of 1000
        // and factors 0.25 and 0.75, lo is 250 and hi is 750; t = 0.25 then gives 375.
        const float lo = config ? static_cast<float>(capacity * config->GetAircraftMinimumRefuelFactor(aircraftModel)) : 0.0f;
        const float hi = config ? static_cast<float>(capacity * config->GetAircraftMaximumRefuelFactor(aircraftModel)) : 0.0f;
        value = lo + (hi - lo) * t;
    } else if (Id() == "catering") {
        const float mMin = config ? static_cast<float>(config->_minimumCateringFactor) : 0.0f;
        const float mMax = config ? static_cast<float>(config->_maximumCateringFactor) : 0.0f;
        // The blended factor is meals per passenger: factors 0.5 and 1.0 at t = 0.25 give 0.625,
        // so 100 passengers make 62.5, which rounds to 62.
        value = (mMin + (mMax - mMin) * t) * static_cast<float>(aircraftModel.Pax());
    } else if (Id() == "inspection") {
        const PAXAircraftType* type = aircraftModel.AircraftType();
        // Already a whole amount, so it skips the blend and the rounding; the relationship has no
        // effect here.
        return type ? type->InspectionDataAmount() : 0;
    } else {
        engine::Debug::LogError(kServiceNotFound + Id());
        return 0;
    }
    return Rounding::CastToInt32(Rounding::Round(static_cast<double>(value)));
}

void Service::Read(ConfigReader& reader) {
    ServerUpdatableConfig::Read(reader);
    _associatedIcon = reader.String("associatedIcon");
    _nameKey = reader.String("nameKey");
    _warningKey = reader.String("warningKey");
    _distinctEquipmentsRequired = reader.Int("distinctEquipmentsRequired", Bound::NonNegative);
}

void InspectionService::Read(ConfigReader& reader) {
    Service::Read(reader);
    if (reader.Has("aircraftTypes")) reader.ReferenceList("aircraftTypes", _aircraftTypes);
}

}  // namespace airport

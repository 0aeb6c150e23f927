/*
 * Loads a service's icon, text keys and equipment count, and looks services up by id with a linear
 * scan of GameData's list.
 */
#include "foundation/config/Service.h"

#include "foundation/GameData.h"
#include "foundation/config/ConfigReader.h"

namespace airport {

Service* Service::GetServiceById(std::string_view serviceId) {
    // The null test comes before Id() so that an empty entry is skipped, not dereferenced.
    for (Service* service : GameData::AllServices())
        if (service && service->Id() == serviceId) return service;
    return nullptr;
}

void Service::Read(ConfigReader& reader) {
    ServerUpdatableConfig::Read(reader);
    _associatedIcon = reader.String("associatedIcon");
    _nameKey = reader.String("nameKey");
    _warningKey = reader.String("warningKey");
    _distinctEquipmentsRequired = reader.Int("distinctEquipmentsRequired", Bound::NonNegative);
}

}  // namespace airport

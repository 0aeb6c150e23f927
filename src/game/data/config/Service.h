#pragma once
// An aircraft service that contracts can require: fuel, catering or inspection (the ids "fuel",
// "catering", "inspection"). Listed in GameData::AllServices.
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "game/data/config/ServerUpdatableConfig.h"
#include "game/data/tinkerholt/EnumNames.h"
#include "game/data/lingwell/LocalizedString.h"

namespace airport {

// The service as a flag (contracts combine them).
enum class ServiceType { None = 0, Fuel = 2, Catering = 4, Inspection = 8 };

class AircraftModel;

class Service : public ServerUpdatableConfig {
public:
    static constexpr const char* kServiceNotFound = "Could not find service ";

    virtual ServiceType Type() const = 0;
    // The key of the service's icon in the sprite atlas used in rich text.
    virtual int32_t IconAtlasKey() const = 0;
    virtual bool HasWarning() const = 0;

    const std::string& AssociatedIcon() const { return _associatedIcon; }
    const std::string& NameKey() const { return _nameKey; }
    const std::string& WarningKey() const { return _warningKey; }
    int32_t DistinctEquipmentsRequired() const { return _distinctEquipmentsRequired; }

    Lingwell::LocalizedString GetServiceName() const { return Lingwell::LocalizedString::FromKey(_nameKey); }
    Lingwell::LocalizedString GetWarning() const { return Lingwell::LocalizedString::FromKey(_warningKey); }

    // The first service of GameData::AllServices with that id (ordinal), or null.
    static Service* GetServiceById(std::string_view serviceId);

    // How much of the service a flight of the model needs at the relationship, by the service's
    // id: fuel and meals interpolate between the contract generation's factors by the
    // relationship's position in 0..maximum relationship (0 when the maximum is 0 or no rules
    // are loaded); inspection is the aircraft type's data amount. Rounded halves to even; a value
    // beyond 32 bits gives the smallest 32-bit integer. Another id logs kServiceNotFound + id and
    // needs nothing.
    int32_t GetServiceRequirement(const AircraftModel& aircraftModel, int32_t relationship) const;

    void Read(ConfigReader& reader) override;

private:
    std::string _associatedIcon;
    std::string _nameKey;
    std::string _warningKey;
    int32_t _distinctEquipmentsRequired = 0;
};

}  // namespace airport

template <>
struct Tinkerholt::Extensions::EnumMembers<airport::ServiceType> {
    using E = airport::ServiceType;
    static constexpr std::pair<std::string_view, E> kMembers[] = {
        {"None", E::None}, {"Fuel", E::Fuel}, {"Catering", E::Catering}, {"Inspection", E::Inspection}};
};

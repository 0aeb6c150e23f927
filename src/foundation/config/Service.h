#pragma once
// An aircraft service that contracts can require: fuel, catering or inspection (the ids "fuel",
// "catering", "inspection"). Listed in GameData::AllServices.
#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/config/ServerUpdatableConfig.h"
#include "foundation/lingwell/LocalizedString.h"

namespace airport {

// The service as a flag (contracts combine them).
enum class ServiceType { None = 0, Fuel = 2, Catering = 4, Inspection = 8 };

class Service : public ServerUpdatableConfig {
public:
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

    void Read(ConfigReader& reader) override;

private:
    std::string _associatedIcon;
    std::string _nameKey;
    std::string _warningKey;
    int32_t _distinctEquipmentsRequired = 0;
};

}  // namespace airport

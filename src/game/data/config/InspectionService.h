#pragma once
// The inspection service, with the passenger aircraft types whose inspections its building's
// popup lists (one a haul type it serves; field "aircraftTypes", ids of PAXAircraftType assets).
#include <vector>

#include "game/data/config/Service.h"

namespace airport {

class PAXAircraftType;

class InspectionService : public Service {
public:
    const std::vector<PAXAircraftType*>& AircraftTypes() const { return _aircraftTypes; }
    void Read(ConfigReader& reader) override;

    ServiceType Type() const override { return ServiceType::Inspection; }
    int32_t IconAtlasKey() const override { return 14; }
    bool HasWarning() const override { return false; }

private:
    std::vector<PAXAircraftType*> _aircraftTypes;
};

// One aircraft type of an inspection building's list (designer data; nothing reads it yet).
class HaulTypeInspectionInfo {
public:
    PAXAircraftType* AircraftType() const { return _aircraftType; }
    PAXAircraftType* _aircraftType = nullptr;
};

}  // namespace airport

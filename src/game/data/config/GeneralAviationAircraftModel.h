#pragma once
// A general-aviation aircraft model: it parks for a while and needs no meals and no inspection.
#include "game/data/config/GenericAircraftModel.h"

namespace airport {

class GenericAircraftType;

class GeneralAviationAircraftModel : public GenericAircraftModel<GenericAircraftType> {
public:
    int32_t CateringCapacity() const override { return 0; }
    int32_t DataCapacity() const override { return 0; }
    // The configured stays are game minutes; these give seconds.
    int64_t ParkingMinDuration() const { return int64_t{_parkingMinDuration} * 60; }
    int64_t ParkingMaxDuration() const { return int64_t{_parkingMaxDuration} * 60; }

    void Read(ConfigReader& reader) override;

private:
    int32_t _parkingMinDuration = 0;
    int32_t _parkingMaxDuration = 0;
};

}  // namespace airport

#pragma once
// The type of an aircraft: the timings of its stay on the airside (game seconds) and the wear its
// use adds to equipment. A general-aviation aircraft's type as it is; the base of the passenger
// type.
#include <cstdint>

#include "game/data/config/ServerUpdatableConfig.h"

namespace airport {

class WearType;

class GenericAircraftType : public ServerUpdatableConfig {
public:
    WearType* GetWearType() const { return _wearType; }
    int32_t LandingDuration() const { return _landingDuration; }
    int32_t TaxiwayInDuration() const { return _taxiwayInDuration; }
    int32_t TaxiwayOutDuration() const { return _taxiwayOutDuration; }
    int32_t TakeOffDuration() const { return _takeOffDuration; }

    // Landing, both taxi legs and take-off; the passenger type adds its ramp stay.
    virtual int32_t TotalStayDuration() const;

    void Read(ConfigReader& reader) override;

protected:
    // Fails the read at `lastField` when the four phases plus `rampStay` exceed a 32-bit integer.
    void CheckStayFits(ConfigReader& reader, const char* lastField, int64_t rampStay) const;

private:
    WearType* _wearType = nullptr;
    int32_t _landingDuration = 0;
    int32_t _taxiwayInDuration = 0;
    int32_t _taxiwayOutDuration = 0;
    int32_t _takeOffDuration = 0;
};

}  // namespace airport

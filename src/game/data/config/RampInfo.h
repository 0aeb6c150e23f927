#pragma once
// The configuration of a passenger ramp: a ramp built for one aircraft size.
//
// Content-pack form (besides GenericRampInfo's): "haulType": ShortHaul, MediumHaul or LongHaul,
// required (a general-aviation haul is refused).
#include "game/data/core/HaulType.h"
#include "game/data/config/GenericRampInfo.h"

namespace airport {

class RampInfo : public GenericRampInfo {
public:
    airport::HaulType HaulType() const { return _haulType; }

    void Read(ConfigReader& reader) override;

    // For configurations built in code.
    void SetHaulType(airport::HaulType haulType) { _haulType = haulType; }

private:
    airport::HaulType _haulType = airport::HaulType::ShortHaul;
};

}  // namespace airport

#pragma once
// The plane hangar's haul-type levels: each unlocks the aircraft of one more haul in the hangar.
#include <string>

#include "game/data/core/HaulType.h"
#include "game/data/config/UpgradeInfo.h"

namespace airport {

class PlaneHangarHaulTypeUpgradeLevel : public UpgradeLevel {
public:
    PlaneHangarHaulTypeUpgradeLevel() = default;
    explicit PlaneHangarHaulTypeUpgradeLevel(airport::HaulType haulType) : _haulType(haulType) {}

    airport::HaulType HaulType() const { return _haulType; }

    // The hangar screen shows the haul itself: no text of a value.
    std::string GetFormattedValue() const override { return std::string(); }
    // "haulType": a HaulType by name or number.
    void Read(ConfigReader& reader) override;

private:
    airport::HaulType _haulType = airport::HaulType::ShortHaul;
};

class PlaneHangarHaulTypeUpgradeInfo : public UpgradeInfoT<PlaneHangarHaulTypeUpgradeLevel> {};

}  // namespace airport

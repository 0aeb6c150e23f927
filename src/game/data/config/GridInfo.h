#pragma once
// The sizes of the small and the normal grid unit in world units. Nothing at run time reads them.
#include "game/data/config/ServerUpdatableConfig.h"

namespace airport {

class GridInfo : public ServerUpdatableConfig {
public:
    float LittleUnitSize() const { return _littleUnitSize; }
    float UnitSize() const { return _unitSize; }
    void Read(ConfigReader& reader) override;

private:
    float _littleUnitSize = 0.0f;
    float _unitSize = 0.0f;
};

}  // namespace airport

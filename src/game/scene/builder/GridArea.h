#pragma once
// One zone of a building area: a flat rectangle whose transform's world position is its centre
// and whose local scale in x and z is its size in world units; its cells belong to its AreaType.
#include "engine/MonoBehaviour.h"
#include "game/data/core/AreaType.h"

namespace airport {

class GridArea : public engine::MonoBehaviour {
public:
    airport::AreaType AreaType() const { return _areaType; }
    void SetAreaType(airport::AreaType type) { _areaType = type; }

private:
    airport::AreaType _areaType = airport::AreaType::None;
};

}  // namespace airport

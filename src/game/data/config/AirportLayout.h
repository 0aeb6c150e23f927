#pragma once
// The zones of the airport's two building areas, as the designer lays them out: each zone a
// rectangle on the ground (its centre and its size in world units along x and z) tagged with the
// AreaType of its cells. The terminal's and the airfield's areas turn their zones into the
// lattice points of their grids.
//
// Content-pack form (config/builder/airport_layout.json): "id", "terminal" and "exterior", each a
// list of {"areaType": AreaType name, "center": [x, y, z], "size": [x, z] (> 0)}. The zones of one
// area may give at most kMaxPointsPerArea lattice points together (a guard against a zone so
// large that its grid could not be held).
#include <cstdint>
#include <vector>

#include "engine/Vector3.h"
#include "game/data/core/AreaType.h"
#include "game/data/config/ServerUpdatableConfig.h"

namespace airport {

struct GridAreaZone {
    AreaType Type = AreaType::None;
    engine::Vector3 Center;
    float SizeX = 0.0f;
    float SizeZ = 0.0f;
};

class AirportLayout : public ServerUpdatableConfig {
public:
    static constexpr float kMaxCoordinate = 100000.0f;
    static constexpr int64_t kMaxPointsPerArea = 4'000'000;
    static constexpr int32_t kTerminalCellSize = 1;
    static constexpr int32_t kExteriorCellSize = 2;

    const std::vector<GridAreaZone>& TerminalZones() const { return _terminal; }
    const std::vector<GridAreaZone>& ExteriorZones() const { return _exterior; }
    void SetTerminalZones(std::vector<GridAreaZone> zones) { _terminal = std::move(zones); }
    void SetExteriorZones(std::vector<GridAreaZone> zones) { _exterior = std::move(zones); }

    void Read(ConfigReader& reader) override;

private:
    std::vector<GridAreaZone> _terminal;
    std::vector<GridAreaZone> _exterior;
};

}  // namespace airport

/*
 * Reads the terminal and exterior zone lists from the config, refusing a zone that is too large
 * and a list whose zones together give too many grid points. Both lists go through one helper with
 * their own key and cell size, so each list has a point budget of its own.
 */
#include "game/data/config/AirportLayout.h"

#include <cmath>
#include <string>

#include "game/data/config/ConfigReader.h"

namespace airport {

namespace {

std::vector<GridAreaZone> ReadZones(ConfigReader& reader, const char* key, int32_t cellSize) {
    std::vector<GridAreaZone> zones;
    double points = 0.0;
    for (ConfigReader& child : reader.Children(key)) {
        GridAreaZone zone;
        zone.Type = child.Enum<AreaType>("areaType");
        zone.Center = child.Vector3("center", AirportLayout::kMaxCoordinate);
        const auto [sx, sz] = child.FloatPair("size", Bound::Positive);
        if (sx > AirportLayout::kMaxCoordinate || sz > AirportLayout::kMaxCoordinate)
            child.Fail("size", "a zone is at most " + std::to_string(static_cast<int64_t>(AirportLayout::kMaxCoordinate)) + " units wide");
        zone.SizeX = sx;
        zone.SizeZ = sz;
        child.CheckNoUnknownFields();
        // Each side counts its lattice points with both edges included: a 10 by 4 zone at cell
        // size 2 adds 6 * 3 = 18. The sum is kept as a double, so the product for a huge zone
        // cannot overflow an integer.
        points += std::ceil(static_cast<double>(sx) / cellSize + 1.0) * std::ceil(static_cast<double>(sz) / cellSize + 1.0);
        if (points > static_cast<double>(AirportLayout::kMaxPointsPerArea))
            reader.Fail(key, "the zones give more than " + std::to_string(AirportLayout::kMaxPointsPerArea) + " grid points");
        zones.push_back(zone);
    }
    return zones;
}

}  // namespace

void AirportLayout::Read(ConfigReader& reader) {
    ServerUpdatableConfig::Read(reader);
    _terminal = ReadZones(reader, "terminal", kTerminalCellSize);
    _exterior = ReadZones(reader, "exterior", kExteriorCellSize);
}

}  // namespace airport

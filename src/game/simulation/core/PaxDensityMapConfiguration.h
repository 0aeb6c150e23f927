#pragma once
// The settings of one map of the passenger-density screen: passengers present (Volume) or
// arriving (Flow) per slot of Granularity seconds. The screen asks for a Flow map first, then a
// Volume map.
#include <cstdint>

namespace airport {

enum class MapType { Volume = 0, Flow = 1 };

struct PaxDensityMapConfiguration {
    MapType Type = MapType::Volume;
    int32_t Granularity = 3600;
};

}  // namespace airport

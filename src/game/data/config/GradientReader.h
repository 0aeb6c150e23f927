#pragma once
// A colour gradient of the content pack: {"colorKeys": [{"color": [r, g, b, a], "time": 0..1}],
// "alphaKeys": [{"alpha": 0..1, "time": 0..1}], "mode": "Blend" or "Fixed" (default Blend)}, at
// most 8 keys of each.
#include "engine/Gradient.h"

namespace airport {

class ConfigReader;

engine::Gradient ReadGradient(ConfigReader reader);

}  // namespace airport

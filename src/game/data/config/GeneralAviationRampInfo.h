#pragma once
// The configuration of a general-aviation ramp; nothing beyond the ramps' common settings.
#include "game/data/config/GenericRampInfo.h"

namespace airport {

class GeneralAviationRampInfo : public GenericRampInfo {};

}  // namespace airport

#pragma once
// The passenger-density progress of the flights, as far as the simulation host needs it today:
// emptying it on reset. Density arrivals come with their Part.
#include "engine/MonoBehaviour.h"

namespace airport {

class PaxDensityManager : public engine::MonoBehaviour {
public:
    void ResetPaxDensities() {}
};

}  // namespace airport

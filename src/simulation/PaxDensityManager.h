#pragma once
// The passenger-density progress of the flights, as far as the simulation host needs it today:
// emptying it on reset. Density arrivals are missing; the passenger flows will add them.
#include "engine/MonoBehaviour.h"

namespace airport {

class PaxDensityManager : public engine::MonoBehaviour {
public:
    void ResetPaxDensities() {}
};

}  // namespace airport

#pragma once
// The passenger flights planned on one ramp, in planned landing order. The flight planning fills
// it from the ramp's saved flight rows at load and from the signed contracts; a new ramp's is
// empty. The flights are not owned here.
#include <vector>

namespace airport {

class PAXFlight;

class RampPlanning {
public:
    const std::vector<PAXFlight*>& Flights() const { return _flights; }
    std::vector<PAXFlight*>& Flights() { return _flights; }

private:
    std::vector<PAXFlight*> _flights;
};

}  // namespace airport

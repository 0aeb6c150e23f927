#pragma once
// The offline counterpart of a passenger aircraft's request for inspection: chooses the
// inspection car (of any inspection building) free earliest between its reservations and hands
// the aircraft to the car's offline service.
#include <cstdint>

namespace airport {

class EngineAircraft;

class InspectionRequestComputer {
public:
    static constexpr const char* kInspectionServiceId = "inspection";

    static void LightSimulateInspectionService(int64_t saveTime, int64_t now, EngineAircraft* aircraft, int64_t requestTime);
};

}  // namespace airport

#pragma once
// The offline counterpart of a passenger aircraft's request for catering: first brings every
// catering building's meal stock up to the request (production since the last request of the
// replay), then chooses the catering truck free earliest, or the one whose building holds more
// meals, and hands the aircraft to the truck's offline service with what the building can give.
#include <cstdint>

namespace airport {

class EngineAircraft;
class EngineCateringBuilding;

class MealsRequestComputer {
public:
    static constexpr const char* kCateringServiceId = "catering";

    static void LightSimulateCateringService(int64_t userSaveTime, int64_t now, EngineAircraft* aircraft, int64_t requestTime);
    static void Reset();
    // The latest request time of the replay's catering requests: production is counted from
    // there. It never moves back (a request earlier than the last adds no production and keeps
    // it), so that no span of production is counted twice.
    static int64_t LastMealsRequestTime();
    static void SetLastMealsRequestTime(int64_t time);
    static float MealsProducedSinceThen(const EngineCateringBuilding& building, int64_t startTime, int64_t timePassedSincePreviousState);
};

}  // namespace airport

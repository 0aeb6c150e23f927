#pragma once
// The non-fatal reports of the aircraft-flow forecast: what it could not model and left out, so
// that a forecast still gives a result for every runway and taxiway.
#include <cstddef>
#include <exception>
#include <string>
#include <string_view>

#include "game/data/core/CustomException.h"

namespace airport::AircraftFlowSimulator {

class ForecastCustomException : public CustomException {
public:
    explicit ForecastCustomException(const std::string& message, std::exception_ptr innerException = nullptr);
    static std::string BadSpeedReason(std::string_view which, double speed);
    static std::string UnknownRampReason(std::string_view rampUid);
    static std::string UnknownLinkReason(size_t dropped, size_t pathLength);
    static std::string NoGeneralAviationModelReason(size_t ramps);
    static std::string BadStepReason(long long step);
};

}  // namespace airport::AircraftFlowSimulator

#pragma once
// The non-fatal reports of the taxiway and the runway: each situation's reason text is written
// once here, and the report site goes on with its safe default.
#include <cstdint>
#include <exception>
#include <string>
#include <string_view>

#include "game/data/core/CustomException.h"

namespace airport {

// A route that cannot be planned as asked: no start link, a loop in the graph, a wear with no
// speed level.
class TaxiwayRouteCustomException : public CustomException {
public:
    explicit TaxiwayRouteCustomException(const std::string& message, std::exception_ptr innerException = nullptr);
    static std::string NoStartLinkReason(std::string_view taxiwayLinkType);
    static std::string LoopReason(std::string_view linkId, size_t routeLength);
    static std::string NoSpeedForWearReason(float wearPercent);
};

// A runway asked for a start it does not have.
class RunwayCustomException : public CustomException {
public:
    explicit RunwayCustomException(const std::string& message, std::exception_ptr innerException = nullptr);
    static std::string NoLongHaulStartReason();
};

// An aircraft movement that cannot be timed (no positive speed), steered (a route without the
// link it needs) or postponed (no delay to wait by).
class AircraftMovementCustomException : public CustomException {
public:
    explicit AircraftMovementCustomException(const std::string& message, std::exception_ptr innerException = nullptr);
    static std::string NoPositiveSpeedReason(std::string_view what);
    static std::string NoTaxilaneHoldingPointReason(std::string_view flightId);
    static std::string NoLandingDelayReason(std::string_view flightId);
};

}  // namespace airport

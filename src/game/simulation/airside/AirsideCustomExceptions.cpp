/*
 * Builds the exceptions for taxiway routes, runways and aircraft movement, along with their
 * message texts. Each constructor passes the message, the inner exception and the current stack
 * trace to CustomException. The reason functions only return text, so a fallback named in a
 * message has to be carried out by the calling code.
 */
#include "game/simulation/airside/AirsideCustomExceptions.h"

#include "base/NumberFormat.h"
#include "game/data/core/StackTraces.h"

namespace airport {

// The trace is taken during construction, so it shows where the exception was created, even if it
// is thrown later or elsewhere.
TaxiwayRouteCustomException::TaxiwayRouteCustomException(const std::string& message, std::exception_ptr innerException)
    : CustomException(message, innerException, StackTraces::Current()) {}

std::string TaxiwayRouteCustomException::NoStartLinkReason(std::string_view taxiwayLinkType) {
    return "The taxiway has no start link of type " + std::string(taxiwayLinkType) + ": no route planned";
}

// Link A7 and length 12 give "comes back to link A7 after 12 links".
std::string TaxiwayRouteCustomException::LoopReason(std::string_view linkId, size_t routeLength) {
    return "The taxiway route comes back to link " + std::string(linkId) + " after " + std::to_string(routeLength) +
           " links: the route ends before it";
}

std::string TaxiwayRouteCustomException::NoSpeedForWearReason(float wearPercent) {
    return "No taxiway speed level for the wear " + NumberFormat::Format(wearPercent) + ": taxiing at full speed";
}

RunwayCustomException::RunwayCustomException(const std::string& message, std::exception_ptr innerException)
    : CustomException(message, innerException, StackTraces::Current()) {}

std::string RunwayCustomException::NoLongHaulStartReason() {
    return "The runway has no start for long-haul aircraft: the default start is used";
}

AircraftMovementCustomException::AircraftMovementCustomException(const std::string& message, std::exception_ptr innerException)
    : CustomException(message, innerException, StackTraces::Current()) {}

// The text opens the sentence, so pass a capitalised noun phrase that fits "has a piece".
std::string AircraftMovementCustomException::NoPositiveSpeedReason(std::string_view what) {
    return std::string(what) + " has a piece without positive speed: it is not timed";
}

std::string AircraftMovementCustomException::NoLandingDelayReason(std::string_view flightId) {
    return "Flight " + std::string(flightId) + " has no landing delay to wait for a saturated taxiway: it lands as booked";
}

// Unlike the other reasons, this one states no consequence.
std::string AircraftMovementCustomException::NoTaxilaneHoldingPointReason(std::string_view flightId) {
    return "The route of flight " + std::string(flightId) + " has no taxilane holding position";
}

}  // namespace airport

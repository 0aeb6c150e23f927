/*
 * Turns the facts of a case the forecast could not model into a readable sentence, and wraps such
 * a sentence in an exception object that carries a stack trace. The reason builders keep no state
 * and report nothing themselves, so passing the text on and limiting repeats is left to the
 * caller.
 */
#include "game/simulation/forecast/ForecastCustomException.h"

#include "game/data/core/StackTraces.h"

namespace airport::AircraftFlowSimulator {

// The stack is taken while the object is constructed, so a report has one without being thrown.
ForecastCustomException::ForecastCustomException(const std::string& message, std::exception_ptr innerException)
    : CustomException(message, innerException, StackTraces::Current()) {}

std::string ForecastCustomException::BadSpeedReason(std::string_view which, double speed) {
    // std::to_string prints six decimals: a speed of 0 reads "0.000000".
    return "The aircraft-flow forecast met a " + std::string(which) + " speed of " + std::to_string(speed) +
           " (not above 0): those movements take no time in this forecast";
}

std::string ForecastCustomException::UnknownRampReason(std::string_view rampUid) {
    return "The aircraft-flow forecast has no ramp " + std::string(rampUid) + " to taxi to: the aircraft is left out";
}

// Both counts have the same type, so swapped arguments would still compile; 2 and 9 must read "2
// of the 9 links".
std::string ForecastCustomException::UnknownLinkReason(size_t dropped, size_t pathLength) {
    return "The aircraft-flow forecast found " + std::to_string(dropped) + " of the " + std::to_string(pathLength) +
           " links of a taxiway path outside its nodes: they are left out of the path";
}

std::string ForecastCustomException::NoGeneralAviationModelReason(size_t ramps) {
    return "The aircraft-flow forecast has " + std::to_string(ramps) +
           " general-aviation ramps but no general-aviation model: they generate no flight";
}

std::string ForecastCustomException::BadStepReason(long long step) {
    return "The aircraft-flow forecast was asked for a step of " + std::to_string(step) +
           " s (not above 0): the day is not simulated, every record is empty";
}

}  // namespace airport::AircraftFlowSimulator

/*
 * Turns a service building's flow upgrade into rates and durations for one vehicle. The overloads
 * without a time read the game clock and pass on to the timed ones, and the upgrade's flow type
 * decides whether its base flow is a rate or a duration. Without an upgrade the rates are 0, while
 * asking for a duration also reports an issue.
 */
#include "game/simulation/vehicles/ServiceFlow.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "base/Rounding.h"
#include "game/data/core/CustomException.h"
#include "game/data/core/DebugUtils.h"
#include "game/data/core/StackTraces.h"
#include "game/simulation/core/GameEngine.h"
#include "game/simulation/equipment/EngineServiceFlow.h"

namespace airport {

namespace {
void ReportBadFlow(const std::string& what) {
    DebugUtils::ReportIssue(
        CustomException(DebugUtils::CreateDebugMessage("[ServiceFlow] " + what), nullptr, StackTraces::Current()));
}
}  // namespace

ServiceFlow ServiceFlow::FromUpgrade(EngineServiceFlow* upgrade) { return ServiceFlow(upgrade); }

float ServiceFlow::GetBaseValue() const { return GetBaseValue(GameEngine::GetTime()); }

float ServiceFlow::GetBaseValue(int64_t time) const { return _upgrade ? _upgrade->GetBaseFlow(time) : 0.0f; }

float ServiceFlow::GetFlowRateFromVolume(float volume) const { return GetFlowRateFromVolume(GameEngine::GetTime(), volume); }

// The same base flow reads two ways: for a volume of 90 and a base flow of 30, a per-second flow
// gives 30 units per second, a fixed time gives 90 / 30 = 3.
float ServiceFlow::GetFlowRateFromVolume(int64_t time, float volume) const {
    if (!_upgrade) return 0.0f;
    const float baseFlow = _upgrade->GetBaseFlow(time);
    switch (_upgrade->FlowType()) {
        case FlowType::UnitPerSeconds: return baseFlow;
        case FlowType::FixedTimeInSeconds: return volume / baseFlow;
    }
    throw std::out_of_range("ServiceFlow: unknown flow type");
}

// The inverse of the rate: 90 units at a base flow of 30 take 3 seconds per unit flow, but 30
// seconds as a fixed time, whatever the volume.
int64_t ServiceFlow::GetTimeFromVolume(float volume) const {
    if (!_upgrade) {
        ReportBadFlow("No flow upgrade to time a volume of " + std::to_string(volume));
        return 0;
    }
    const float baseFlow = _upgrade->GetBaseFlow(GameEngine::GetTime());
    float seconds = 0.0f;
    switch (_upgrade->FlowType()) {
        case FlowType::UnitPerSeconds: seconds = volume / baseFlow; break;
        case FlowType::FixedTimeInSeconds: seconds = baseFlow; break;
        default: throw std::out_of_range("ServiceFlow: unknown flow type");
    }
    // A zero flow or a huge volume would not be a time: no wait rather than a wrapped one.
    if (!std::isfinite(seconds) || std::fabs(seconds) > 9.0e18f) {
        // Reached for 10 / 0, which is infinite, and 0 / 0, which is not a number; the bound sits
        // just under the int64 limit of about 9.22e18.
        ReportBadFlow("Not a service time: " + std::to_string(volume) + " at a flow of " + std::to_string(baseFlow));
        return 0;
    }
    return Rounding::RoundToInt64(seconds);
}

}  // namespace airport

/*
 * Loads one airline's passenger expectations from a config reader and answers a few figures
 * derived from them. Read fills the fields and refuses values the later arithmetic could not bear,
 * such as ratio sums of 0; the const queries work on the result and change nothing. The three
 * loosely expected figures share one averaging routine and differ only in the per-area list they
 * hand to it.
 */
#include "game/data/config/AirlinePaxSatisfaction.h"

#include <cmath>
#include <string>

#include "base/Rounding.h"
#include "game/data/config/ConfigReader.h"
#include "game/data/config/EngineBuildableInfo.h"
#include "game/data/config/PaxServiceConfig.h"

namespace airport {
namespace {

// Entries keep their order and a repeated area is not refused, which matters to
// GetSpeedExpectation, where the first match wins. Best and worst are not compared with each
// other, since either may be the larger.
std::vector<AirlinePaxSatisfactionTerminalExpectation> ReadTerminalExpectations(ConfigReader& reader, const char* key) {
    std::vector<AirlinePaxSatisfactionTerminalExpectation> out;
    for (ConfigReader& entry : reader.Children(key)) {
        AirlinePaxSatisfactionTerminalExpectation expectation;
        expectation._area = entry.Enum<Area>("area");
        expectation._best = entry.Int("best", Bound::NonNegative);
        expectation._worst = entry.Int("worst", Bound::NonNegative);
        if (expectation._best > AirlinePaxSatisfaction::kTerminalBoundLimit)
            entry.Fail("best", "must be at most " + std::to_string(AirlinePaxSatisfaction::kTerminalBoundLimit));
        if (expectation._worst > AirlinePaxSatisfaction::kTerminalBoundLimit)
            entry.Fail("worst", "must be at most " + std::to_string(AirlinePaxSatisfaction::kTerminalBoundLimit));
        entry.CheckNoUnknownFields();
        out.push_back(expectation);
    }
    return out;
}

}  // namespace

// With a ratio of 0.5 and 2 maximum rolls this gives 1.0 + 0.25 = 1.25; with 0 or 1 rolls it stays
// 1.0. The test for 2 or more also keeps a maximum of 0 out of the division.
float AirlinePaxSatisfactionServiceExpectation::GetDisplayIndicatorPercentage() const {
    float value = _ratio + _ratio;
    if (_maximumRolls >= 2) value += _ratio / static_cast<float>(_maximumRolls);
    return value;
}

// The pointer leads into the vector itself, so it dangles once the list is filled again by Read.
const AirlinePaxSatisfactionTerminalExpectation* AirlinePaxSatisfaction::GetSpeedExpectation(airport::Area area) const {
    for (const auto& expectation : _terminalRequestedSpeedPerArea)
        if (expectation.Area() == area) return &expectation;
    return nullptr;
}

std::optional<int32_t> AirlinePaxSatisfaction::GetLooselyExpectedCompletionValue(
    const std::vector<AirlinePaxSatisfactionTerminalExpectation>& expectations) const {
    if (expectations.empty()) return std::nullopt;
    double worst = 0.0;
    double best = 0.0;
    for (const auto& expectation : expectations) {
        worst += expectation.Worst();
        best += expectation.Best();
    }
    worst /= static_cast<double>(expectations.size());
    best /= static_cast<double>(expectations.size());
    // Completion 1 gives the average best and completion 0 the average worst. One entry with best
    // 5 and worst 15 at completion 0.75 gives 5 + 10 × 0.25 = 7.5, floored to 7. The formula also
    // holds when best is the larger bound, because the difference is then negative.
    const double value = best + (worst - best) * (1.0 - static_cast<double>(_pointsCompletionPercentage));
    return Rounding::CastToInt32(std::floor(value));
}

// Nothing is converted here or in the next two getters: the result has the unit in which the
// bounds were written.
std::optional<int32_t> AirlinePaxSatisfaction::GetLooselyExpectedTimeForPathfindingInMinutes() const {
    return GetLooselyExpectedCompletionValue(_terminalRequestedPathfindingPerArea);
}
std::optional<int32_t> AirlinePaxSatisfaction::GetLooselyExpectedTimeForDelayInMinutes() const {
    return GetLooselyExpectedCompletionValue(_terminalRequestedSpeedPerArea);
}
std::optional<int32_t> AirlinePaxSatisfaction::GetLooselyExpectedDensity() const {
    return GetLooselyExpectedCompletionValue(_terminalRequestedDensityPerArea);
}

void AirlinePaxSatisfaction::Read(ConfigReader& reader) {
    ServerUpdatableConfig::Read(reader);
    _pointsTotal = reader.Int("pointsTotal", Bound::NonNegative);
    _pointsTerminal = reader.Int("pointsTerminal", Bound::NonNegative);
    _pointsServices = reader.Int("pointsServices", Bound::NonNegative);
    _pointsCompletionPercentage = reader.Float("pointsCompletionPercentage", Bound::Fraction);
    _expectationsVariance = reader.Float("expectationsVariance", Bound::NonNegative);

    std::vector<ConfigReader> expectations = reader.Children("expectations");
    // Sized first: the pending references point into the elements, which must not move.
    _expectations.assign(expectations.size(), {});
    double ratioSum = 0.0;
    for (size_t i = 0; i < expectations.size(); ++i) {
        ConfigReader& entry = expectations[i];
        entry.Reference("paxService", _expectations[i]._paxService);
        _expectations[i]._ratio = entry.Float("ratio", Bound::NonNegative);
        _expectations[i]._maximumRolls = entry.Int("maximumRolls", Bound::NonNegative);
        if (_expectations[i]._maximumRolls > kMaximumRollsLimit)
            entry.Fail("maximumRolls", "must be at most " + std::to_string(kMaximumRollsLimit));
        entry.CheckNoUnknownFields();
        ratioSum += _expectations[i]._ratio;
    }
    // An empty list passes, as there is then nothing to divide. Single ratios of 0 pass too,
    // provided another one is positive.
    if (!_expectations.empty() && !(ratioSum > 0.0))
        reader.Fail("expectations", "the ratios must not all be 0 (they are divided by their sum)");

    _maximumSameRollsInARow = reader.Int("maximumSameRollsInARow", Bound::NonNegative);
    _terminalPathfindingRatio = reader.Float("terminalPathfindingRatio", Bound::NonNegative);
    _terminalSpeedRatio = reader.Float("terminalSpeedRatio", Bound::NonNegative);
    _terminalDensityRatio = reader.Float("terminalDensityRatio", Bound::NonNegative);
    // The first cast makes the whole addition run in double, so three large floats cannot overflow
    // before the check. Three ratios of 2e38 sum to 6e38, finite here but beyond the float range,
    // and are refused for that.
    const double terminalSum = static_cast<double>(_terminalPathfindingRatio) + _terminalSpeedRatio + _terminalDensityRatio;
    if (!(terminalSum > 0.0) || !std::isfinite(static_cast<float>(terminalSum)))
        reader.Fail("terminalDensityRatio",
                    "the terminal ratios must not all be 0 and their sum must be a 32-bit real (they are divided by it)");

    _terminalRequestedPathfindingPerArea = ReadTerminalExpectations(reader, "terminalRequestedPathfindingPerArea");
    _terminalRequestedSpeedPerArea = ReadTerminalExpectations(reader, "terminalRequestedSpeedPerArea");
    _terminalRequestedDensityPerArea = ReadTerminalExpectations(reader, "terminalRequestedDensityPerArea");

    std::vector<ConfigReader> preferences = reader.Children("servicePreferences");
    // Given its final size before the loop for the same reason as _expectations: Reference is
    // handed the _shop of an element, which must stay in place.
    _servicePreferences.assign(preferences.size(), {});
    for (size_t i = 0; i < preferences.size(); ++i) {
        preferences[i].Reference("shop", _servicePreferences[i]._shop);
        _servicePreferences[i]._bonusPercentage = preferences[i].Float("bonusPercentage", Bound::NonNegative);
        preferences[i].CheckNoUnknownFields();
    }
    _secondsToLookForSuitableBuildable = reader.Int("secondsToLookForSuitableBuildable", Bound::NonNegative);
    _secondsBetweenActions = reader.Int("secondsBetweenActions", Bound::NonNegative);
}

}  // namespace airport

#pragma once
// What an airline's passengers expect of the terminal (walking, waiting, crowding per area) and of
// its services, and what their satisfaction is worth in points.
#include <cstdint>
#include <optional>
#include <vector>

#include "game/data/core/Area.h"
#include "game/data/config/ServerUpdatableConfig.h"

namespace airport {

class EngineBuildableInfo;
class PaxServiceConfig;

// A wanted service: its weight among the services and how many times a passenger may draw it.
class AirlinePaxSatisfactionServiceExpectation {
public:
    PaxServiceConfig* PaxService() const { return _paxService; }
    float Ratio() const { return _ratio; }
    int32_t MaximumRolls() const { return _maximumRolls; }
    // ratio + ratio, plus ratio / maximum rolls when a passenger may draw it twice or more.
    float GetDisplayIndicatorPercentage() const;

    PaxServiceConfig* _paxService = nullptr;
    float _ratio = 0.0f;
    int32_t _maximumRolls = 0;
};

// The expectation of one terminal area: satisfied fully at or beyond best, not at all at or beyond
// worst, linearly in between; either bound may be the larger.
class AirlinePaxSatisfactionTerminalExpectation {
public:
    airport::Area Area() const { return _area; }
    int32_t Best() const { return _best; }
    int32_t Worst() const { return _worst; }

    airport::Area _area = airport::Area::CheckIn;
    int32_t _best = 0;
    int32_t _worst = 0;
};

// A preferred buildable: a successful use of it counts 1 + bonus times.
class AirlinePaxSatisfactionPreferredService {
public:
    EngineBuildableInfo* Shop() const { return _shop; }
    float BonusPercentage() const { return _bonusPercentage; }

    EngineBuildableInfo* _shop = nullptr;
    float _bonusPercentage = 0.0f;
};

class AirlinePaxSatisfaction : public ServerUpdatableConfig {
public:
    // Per service: more rolls than this per passenger are refused at load (each roll is kept with
    // the passenger, and their sum bounds the rolling loop).
    static constexpr int32_t kMaximumRollsLimit = 1000;
    // Whole minutes (speed) or passengers (density): larger bounds are refused at load, so that
    // every conversion to game seconds stays in range.
    static constexpr int32_t kTerminalBoundLimit = 100000;

    int32_t TotalPoints() const { return _pointsTotal; }
    int32_t PointsTerminal() const { return _pointsTerminal; }
    int32_t PointsServices() const { return _pointsServices; }
    float PointsCompletionPercentage() const { return _pointsCompletionPercentage; }
    float ExpectationsVariance() const { return _expectationsVariance; }
    const std::vector<AirlinePaxSatisfactionServiceExpectation>& Expectations() const { return _expectations; }
    int32_t MaximumSameRollsInARow() const { return _maximumSameRollsInARow; }
    float TerminalPathfindingRatio() const { return _terminalPathfindingRatio; }
    float TerminalSpeedRatio() const { return _terminalSpeedRatio; }
    float TerminalDensityRatio() const { return _terminalDensityRatio; }
    const std::vector<AirlinePaxSatisfactionTerminalExpectation>& TerminalRequestedPathfindingPerArea() const {
        return _terminalRequestedPathfindingPerArea;
    }
    const std::vector<AirlinePaxSatisfactionTerminalExpectation>& TerminalRequestedSpeedPerArea() const {
        return _terminalRequestedSpeedPerArea;
    }
    const std::vector<AirlinePaxSatisfactionTerminalExpectation>& TerminalRequestedDensityPerArea() const {
        return _terminalRequestedDensityPerArea;
    }
    const std::vector<AirlinePaxSatisfactionPreferredService>& ServicePreferences() const { return _servicePreferences; }
    int32_t SecondsToLookForSuitableBuildable() const { return _secondsToLookForSuitableBuildable; }
    int32_t SecondsBetweenActions() const { return _secondsBetweenActions; }

    // The first speed expectation of the area, or null when the airline has none for it.
    const AirlinePaxSatisfactionTerminalExpectation* GetSpeedExpectation(airport::Area area) const;

    // With W the average worst and B the average best of the list: floor(B + (W - B) × (1 -
    // completion)), a value out of the 32-bit range giving the smallest 32-bit integer. An empty
    // list has no average: no value.
    std::optional<int32_t> GetLooselyExpectedCompletionValue(
        const std::vector<AirlinePaxSatisfactionTerminalExpectation>& expectations) const;
    std::optional<int32_t> GetLooselyExpectedTimeForPathfindingInMinutes() const;
    std::optional<int32_t> GetLooselyExpectedTimeForDelayInMinutes() const;
    std::optional<int32_t> GetLooselyExpectedDensity() const;

    // Refuses negative points, counts and weights, a completion outside 0..1, service ratios that
    // are all 0 (they are divided by their sum), terminal ratios that are all 0 (the same), and
    // rolls or terminal bounds above the limits above.
    void Read(ConfigReader& reader) override;

private:
    // Tests build expectation tables without a content pack.
    friend struct AirlinePaxSatisfactionTestAccess;

    int32_t _pointsTotal = 0;
    int32_t _pointsTerminal = 0;
    int32_t _pointsServices = 0;
    float _pointsCompletionPercentage = 0.0f;
    float _expectationsVariance = 0.0f;
    std::vector<AirlinePaxSatisfactionServiceExpectation> _expectations;
    int32_t _maximumSameRollsInARow = 0;
    float _terminalPathfindingRatio = 0.0f;
    float _terminalSpeedRatio = 0.0f;
    float _terminalDensityRatio = 0.0f;
    std::vector<AirlinePaxSatisfactionTerminalExpectation> _terminalRequestedPathfindingPerArea;
    std::vector<AirlinePaxSatisfactionTerminalExpectation> _terminalRequestedSpeedPerArea;
    std::vector<AirlinePaxSatisfactionTerminalExpectation> _terminalRequestedDensityPerArea;
    std::vector<AirlinePaxSatisfactionPreferredService> _servicePreferences;
    int32_t _secondsToLookForSuitableBuildable = 0;
    int32_t _secondsBetweenActions = 0;
};

}  // namespace airport

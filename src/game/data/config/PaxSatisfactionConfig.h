#pragma once
// How passenger satisfaction and thought bubbles are shown and timed, the crowding and hygiene
// parameters of the satisfaction computation, and the timing constants of offline shopping.
// Sprites are held by their sprite ids (empty: none).
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/AnimationCurve.h"
#include "engine/Color.h"
#include "game/data/core/PaxThoughtState.h"
#include "game/data/core/PaxThoughtTarget.h"
#include "game/data/config/ServerUpdatableConfig.h"

namespace airport {

// How many thoughts a wave may show, by passenger affluence.
class MaxThoughtCountCurve {
public:
    const engine::AnimationCurve& Curve() const { return _curve; }
    const std::pair<int32_t, int32_t>& ThoughtValueRange() const { return _thoughtValueRange; }
    const std::pair<int32_t, int32_t>& PaxAffluenceRange() const { return _paxAffluenceRange; }
    // The affluence clamped into its range and placed in 0..1, the curve there, mapped into the
    // thought range and truncated (out of the 32-bit range: the smallest 32-bit integer).
    int32_t GetValue(int32_t currentPaxAffluence) const;
    std::pair<float, float> GetThoughtMaxRange() const;

    engine::AnimationCurve _curve;
    std::pair<int32_t, int32_t> _thoughtValueRange{0, 100};
    std::pair<int32_t, int32_t> _paxAffluenceRange{0, 10000};
};

struct ThoughtColor {
    engine::Color Color{1.0f, 1.0f, 1.0f, 1.0f};
    float MaxValue = 1.1f;
};

struct SatisfactionSmiley {
    std::string SatisfactionSprite;
    engine::Color SpriteColor{1.0f, 1.0f, 1.0f, 1.0f};
    float MaxValue = 1.1f;
};

struct WeightedIconPerValue {
    std::string Icon;
    int32_t MaxCountPerWave = 1;
    float MaxValue = 2.0f;
    bool ForceDisplay = false;
};

// The icon rules of one thought state, by event value.
class PaxSatisfactionStateThoughtConfig {
public:
    PaxThoughtState Type() const { return _type; }
    const std::vector<WeightedIconPerValue>& IconPerValues() const { return _iconPerValues; }
    bool IsColored() const { return _isColored; }
    // The first entry whose MaxValue is at least the value, else the last entry; null only for an
    // empty list, which the loader refuses.
    const WeightedIconPerValue* GetElement(float value) const;
    std::string GetIcon(float value) const;
    int32_t GetMaxCountPerWave(float value) const;
    bool IsForceDisplay(float value) const;

    PaxThoughtState _type = PaxThoughtState::Searching;
    std::vector<WeightedIconPerValue> _iconPerValues;
    bool _isColored = false;
};

struct PaxSatisfactionTargetThoughtConfig {
    PaxThoughtTarget _type = PaxThoughtTarget::Density;
    std::string _sprite;
};

class PaxSatisfactionConfig : public ServerUpdatableConfig {
public:
    // Factors and deltas above this are refused at load: they multiply game seconds and counts
    // that are then converted to 32-bit integers.
    static constexpr float kDeltaLimit = 100.0f;

    const engine::Color& FadedWhiteColor() const { return _fadedWhiteColor; }
    float SpeedSimulationDelta() const { return _speedSimulationDelta; }
    float DelaySatisfactionWarningThreshold() const { return _delaySatisfactionWarningThreshold; }
    int32_t SecondsToDensityCheck() const { return _secondsToDensityCheck; }
    int32_t DensityCheckRadius() const { return _densityCheckRadius; }
    float DensitySimulationDelta() const { return _densitySimulationDelta; }
    int32_t MinimumHygiene() const { return _minimumHygiene; }
    int32_t MaximumHygiene() const { return _maximumHygiene; }
    int32_t SimulationAverageSecondsToMoveToShop() const { return _simulationAverageSecondsToMoveToShop; }
    int32_t SimulationAverageSecondsToMoveToSeat() const { return _simulationAverageSecondsToMoveToSeat; }
    int32_t SimulationExtraSecondsPerService() const { return _simulationExtraSecondsPerService; }
    float SimulationShopProcessDelta() const { return _simulationShopProcessDelta; }
    int32_t SimulationMinimumTimeToShop() const { return _simulationMinimumSecondsToShop; }
    int32_t ThoughtDisplayDuration() const { return _thoughtDisplayDuration; }
    const std::pair<float, float>& ThoughtMinMaxDelay() const { return _thoughtMinMaxDelay; }
    const std::pair<float, float>& ThoughtMinMaxWaveDuration() const { return _thoughtMinMaxWaveDuration; }
    const std::pair<float, float>& ThoughtMinMaxWaveCooldown() const { return _thoughtMinMaxWaveCooldown; }
    const airport::MaxThoughtCountCurve& MaxThoughtCountCurve() const { return _maxThoughtCountCurve; }
    const std::vector<PaxSatisfactionStateThoughtConfig>& StateThoughtTypeList() const { return _stateThoughtTypeList; }
    const std::vector<PaxSatisfactionTargetThoughtConfig>& TargetThoughtTypeList() const { return _targetThoughtTypeList; }
    const std::vector<ThoughtColor>& ThoughtColorList() const { return _thoughtColorList; }
    const std::vector<SatisfactionSmiley>& SatisfactionSmileys() const { return _satisfactionSmileys; }
    const std::vector<SatisfactionSmiley>& GlobalSatisfactionSmileys() const { return _globalSatisfactionSmileys; }
    int32_t FlightsCountToCalculateAverageSatisfaction() const { return _flightsCountToCalculateAverageSatisfaction; }

    // Every search takes the first match in list order; a range holds a value at most its MaxValue.
    const PaxSatisfactionStateThoughtConfig* GetElement(PaxThoughtState state) const;
    // Empty when the state has no rules.
    std::string GetThoughtStateIcon(PaxThoughtState state, float value) const;
    std::string GetThoughtTargetIcon(PaxThoughtTarget target) const;
    // The colour range's colour when the state's rules are coloured; opaque white otherwise (also
    // for a state without rules, which the callers never ask for).
    engine::Color GetThoughtIconStateColor(PaxThoughtState state, float value) const;
    engine::Color GetGenericIconStateColor(float value) const;
    std::string GetSatisfactionSmiley(float value) const;
    std::string GetGlobalSatisfactionSmiley(float value) const;
    engine::Color GetSatisfactionColor(float value) const;
    engine::Color GetGlobalSatisfactionColor(float value) const;
    // A thought candidate is judged by its state and its event's value only; the scheduler passes
    // those of its PaxSatisfactionEventInfo.
    bool EventInfoIsForceDisplay(PaxThoughtState state, float eventValue) const;
    float GetPassengerMaxCountPerWave(PaxThoughtState state, float eventValue) const;
    int32_t GetThoughtMaxDisplay(int32_t currentPaxAffluence) const;
    std::pair<float, float> GetThoughtMaxDisplayRange() const;

    // Refuses negative durations, counts and radii, a threshold outside 0..1, deltas above
    // kDeltaLimit, ranges whose minimum exceeds their maximum, an affluence range of no width (it
    // is divided by), and a state's rules without any entry.
    void Read(ConfigReader& reader) override;

private:
    engine::Color _fadedWhiteColor{1.0f, 1.0f, 1.0f, 0.3f};
    float _speedSimulationDelta = 0.0f;
    float _delaySatisfactionWarningThreshold = 0.5f;
    int32_t _secondsToDensityCheck = 0;
    int32_t _densityCheckRadius = 0;
    float _densitySimulationDelta = 0.0f;
    int32_t _minimumHygiene = 0;
    int32_t _maximumHygiene = 0;
    int32_t _simulationAverageSecondsToMoveToShop = 0;
    int32_t _simulationAverageSecondsToMoveToSeat = 0;
    int32_t _simulationExtraSecondsPerService = 0;
    float _simulationShopProcessDelta = 0.0f;
    int32_t _simulationMinimumSecondsToShop = 0;
    int32_t _thoughtDisplayDuration = 2;
    std::pair<float, float> _thoughtMinMaxDelay{0.1f, 0.7f};
    std::pair<float, float> _thoughtMinMaxWaveDuration{0.1f, 0.7f};
    std::pair<float, float> _thoughtMinMaxWaveCooldown{0.1f, 0.7f};
    airport::MaxThoughtCountCurve _maxThoughtCountCurve;
    std::vector<PaxSatisfactionStateThoughtConfig> _stateThoughtTypeList;
    std::vector<PaxSatisfactionTargetThoughtConfig> _targetThoughtTypeList;
    std::vector<ThoughtColor> _thoughtColorList;
    std::vector<SatisfactionSmiley> _satisfactionSmileys;
    std::vector<SatisfactionSmiley> _globalSatisfactionSmileys;
    int32_t _flightsCountToCalculateAverageSatisfaction = 0;
};

}  // namespace airport

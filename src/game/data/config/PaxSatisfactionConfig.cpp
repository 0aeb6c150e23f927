/*
 * Loads the passenger satisfaction settings and answers lookups on them: which icon, smiley or
 * colour a value gets and how many thoughts may show. Most lookups walk a list in pack order and
 * take the first entry whose upper limit holds the value, so the order of the entries is part of
 * the data. Thought lookups first find the state's config, then the entry for the value within it.
 * The number of thoughts comes from a curve instead, stretched between two configured ranges. Read
 * fills all of this and refuses the ranges and empty lists the lookups cannot work with.
 */
#include "game/data/config/PaxSatisfactionConfig.h"

#include <algorithm>
#include <string>

#include "base/Rounding.h"
#include "game/data/config/ConfigReader.h"

namespace airport {
namespace {

// The answer where no thought colour applies; the smiley colours fall back on _fadedWhiteColor
// instead.
const engine::Color kOpaqueWhite{1.0f, 1.0f, 1.0f, 1.0f};

// The limit is inclusive and the first match wins. With limits 25, 50 and 100, a value of 25 takes
// the first entry, 26 the second, and 101 gives null. The list is not sorted here: an entry placed
// after one with a higher limit is never reached. The pointer leads into the list and holds only
// while the list is unchanged.
template <class Range>
const Range* FirstHolding(const std::vector<Range>& ranges, float value) {
    for (const Range& range : ranges)
        if (value <= range.MaxValue) return &range;
    return nullptr;
}

// A [minimum, maximum] pair of reals, both not negative, the minimum not above the maximum.
std::pair<float, float> ReadMinMax(ConfigReader& reader, const char* key, std::pair<float, float> fallback) {
    if (!reader.Has(key)) return fallback;
    const std::pair<float, float> pair = reader.FloatPair(key, Bound::NonNegative);
    if (pair.first > pair.second) reader.Fail(key, "the minimum must not exceed the maximum");
    return pair;
}

// Checks the count and the sign but not the order of the two, because the callers differ: one
// range may have equal ends, the other may not.
std::pair<int32_t, int32_t> ReadIntPair(ConfigReader& reader, const char* key, std::pair<int32_t, int32_t> fallback) {
    if (!reader.Has(key)) return fallback;
    const std::vector<int32_t> values = reader.IntList(key, Bound::NonNegative);
    if (values.size() != 2) reader.Fail(key, "expected a pair of integers [minimum, maximum]");
    return {values[0], values[1]};
}

// For a required step value from 0 to kDeltaLimit. The cast to int keeps the decimals that
// to_string adds to a float out of the message.
float ReadDelta(ConfigReader& reader, const char* key) {
    const float value = reader.Float(key, Bound::NonNegative);
    if (value > PaxSatisfactionConfig::kDeltaLimit)
        reader.Fail(key, "must be at most " + std::to_string(static_cast<int>(PaxSatisfactionConfig::kDeltaLimit)));
    return value;
}

// An absent list gives an empty one, with which every smiley lookup returns its fallback. Entries
// keep the pack's order, on which FirstHolding relies.
std::vector<SatisfactionSmiley> ReadSmileys(ConfigReader& reader, const char* key) {
    std::vector<SatisfactionSmiley> out;
    if (!reader.Has(key)) return out;
    for (ConfigReader& entry : reader.Children(key)) {
        SatisfactionSmiley smiley;
        smiley.SatisfactionSprite = entry.String("satisfactionSprite", std::string());
        if (entry.Has("spriteColor")) smiley.SpriteColor = entry.Color("spriteColor");
        smiley.MaxValue = entry.Float("maxValue", smiley.MaxValue);
        entry.CheckNoUnknownFields();
        out.push_back(smiley);
    }
    return out;
}

}  // namespace

// Clamps the affluence into its range, turns it into a position from 0 to 1, and maps the curve's
// value there onto the thought range. With an affluence range of 0 to 10000 and a thought range of
// 10 to 50, an affluence of 5000 gives position 0.5; if the curve yields 0.5 there, the result is
// 10 + 0.5 × 40 = 30. An affluence of 20000 counts as 10000.
int32_t MaxThoughtCountCurve::GetValue(int32_t currentPaxAffluence) const {
    const int32_t minimum = _paxAffluenceRange.first;
    const int32_t maximum = _paxAffluenceRange.second;
    int32_t clamped = currentPaxAffluence;
    if (clamped > maximum) clamped = maximum;
    if (clamped < minimum) clamped = minimum;
    // The loader refuses a range without width; one built in code gives the start of the curve.
    const float position = maximum > minimum ? static_cast<float>(static_cast<int64_t>(clamped) - minimum) /
                                                   static_cast<float>(static_cast<int64_t>(maximum) - minimum)
                                             : 0.0f;
    // The curve's value is not clamped: a curve that yields 1.5 on a thought range of 0 to 100
    // gives 150, above the configured maximum.
    const float curveValue = _curve.Evaluate(position);
    const float thoughtMinimum = static_cast<float>(_thoughtValueRange.first);
    const float thoughtMaximum = static_cast<float>(_thoughtValueRange.second);
    const float result = thoughtMinimum + curveValue * (thoughtMaximum - thoughtMinimum);
    return Rounding::CastToInt32(static_cast<double>(result));
}

std::pair<float, float> MaxThoughtCountCurve::GetThoughtMaxRange() const {
    return {static_cast<float>(_thoughtValueRange.first), static_cast<float>(_thoughtValueRange.second)};
}

// Unlike FirstHolding, a value above every limit takes the last entry: with limits 10 and 20, both
// 15 and 25 give the second. Null comes back only for an empty list, which the loader refuses but
// a config built in code can have.
const WeightedIconPerValue* PaxSatisfactionStateThoughtConfig::GetElement(float value) const {
    if (_iconPerValues.empty()) return nullptr;
    for (const WeightedIconPerValue& entry : _iconPerValues)
        if (entry.MaxValue >= value) return &entry;
    return &_iconPerValues.back();
}

std::string PaxSatisfactionStateThoughtConfig::GetIcon(float value) const {
    const WeightedIconPerValue* element = GetElement(value);
    return element ? element->Icon : std::string();
}
int32_t PaxSatisfactionStateThoughtConfig::GetMaxCountPerWave(float value) const {
    const WeightedIconPerValue* element = GetElement(value);
    return element ? element->MaxCountPerWave : 0;
}
bool PaxSatisfactionStateThoughtConfig::IsForceDisplay(float value) const {
    const WeightedIconPerValue* element = GetElement(value);
    return element && element->ForceDisplay;
}

// The first config of a state wins; a second one for the same state is accepted while reading but
// never found. Null means the pack lists none, and each caller has its own answer for that.
const PaxSatisfactionStateThoughtConfig* PaxSatisfactionConfig::GetElement(PaxThoughtState state) const {
    for (const auto& config : _stateThoughtTypeList)
        if (config._type == state) return &config;
    return nullptr;
}

std::string PaxSatisfactionConfig::GetThoughtStateIcon(PaxThoughtState state, float value) const {
    const PaxSatisfactionStateThoughtConfig* config = GetElement(state);
    return config ? config->GetIcon(value) : std::string();
}

std::string PaxSatisfactionConfig::GetThoughtTargetIcon(PaxThoughtTarget target) const {
    for (const auto& config : _targetThoughtTypeList)
        if (config._type == target) return config._sprite;
    return std::string();
}

// The value matters only for a state marked as coloured; other states, and those without a config,
// show their icon in opaque white.
engine::Color PaxSatisfactionConfig::GetThoughtIconStateColor(PaxThoughtState state, float value) const {
    const PaxSatisfactionStateThoughtConfig* config = GetElement(state);
    if (config && config->IsColored()) return GetGenericIconStateColor(value);
    return kOpaqueWhite;
}

engine::Color PaxSatisfactionConfig::GetGenericIconStateColor(float value) const {
    const ThoughtColor* range = FirstHolding(_thoughtColorList, value);
    return range ? range->Color : kOpaqueWhite;
}

// Sprite and colour are looked up separately but in the same list, so one value gets both from the
// same entry. Past the last limit the sprite is empty and the colour faded white.
std::string PaxSatisfactionConfig::GetSatisfactionSmiley(float value) const {
    const SatisfactionSmiley* range = FirstHolding(_satisfactionSmileys, value);
    return range ? range->SatisfactionSprite : std::string();
}
std::string PaxSatisfactionConfig::GetGlobalSatisfactionSmiley(float value) const {
    const SatisfactionSmiley* range = FirstHolding(_globalSatisfactionSmileys, value);
    return range ? range->SatisfactionSprite : std::string();
}
engine::Color PaxSatisfactionConfig::GetSatisfactionColor(float value) const {
    const SatisfactionSmiley* range = FirstHolding(_satisfactionSmileys, value);
    return range ? range->SpriteColor : _fadedWhiteColor;
}
engine::Color PaxSatisfactionConfig::GetGlobalSatisfactionColor(float value) const {
    const SatisfactionSmiley* range = FirstHolding(_globalSatisfactionSmileys, value);
    return range ? range->SpriteColor : _fadedWhiteColor;
}

bool PaxSatisfactionConfig::EventInfoIsForceDisplay(PaxThoughtState state, float eventValue) const {
    const PaxSatisfactionStateThoughtConfig* config = GetElement(state);
    return config && config->IsForceDisplay(eventValue);
}

// A state without a config gives 0, the same answer as a configured count of 0.
float PaxSatisfactionConfig::GetPassengerMaxCountPerWave(PaxThoughtState state, float eventValue) const {
    const PaxSatisfactionStateThoughtConfig* config = GetElement(state);
    return config ? static_cast<float>(config->GetMaxCountPerWave(eventValue)) : 0.0f;
}

int32_t PaxSatisfactionConfig::GetThoughtMaxDisplay(int32_t currentPaxAffluence) const {
    return _maxThoughtCountCurve.GetValue(currentPaxAffluence);
}

std::pair<float, float> PaxSatisfactionConfig::GetThoughtMaxDisplayRange() const {
    return _maxThoughtCountCurve.GetThoughtMaxRange();
}

void PaxSatisfactionConfig::Read(ConfigReader& reader) {
    ServerUpdatableConfig::Read(reader);
    if (reader.Has("fadedWhiteColor")) _fadedWhiteColor = reader.Color("fadedWhiteColor");
    _speedSimulationDelta = ReadDelta(reader, "speedSimulationDelta");
    _delaySatisfactionWarningThreshold =
        reader.Float("delaySatisfactionWarningThreshold", _delaySatisfactionWarningThreshold, Bound::Fraction);
    _secondsToDensityCheck = reader.Int("secondsToDensityCheck", Bound::NonNegative);
    _densityCheckRadius = reader.Int("densityCheckRadius", Bound::NonNegative);
    _densitySimulationDelta = ReadDelta(reader, "densitySimulationDelta");
    // Read without a bound, so negative limits are accepted; only the order of the two is checked,
    // and equal limits pass.
    _minimumHygiene = reader.Int("minimumHygiene");
    _maximumHygiene = reader.Int("maximumHygiene");
    if (_minimumHygiene > _maximumHygiene) reader.Fail("maximumHygiene", "must not be below minimumHygiene");
    _simulationAverageSecondsToMoveToShop = reader.Int("simulationAverageSecondsToMoveToShop", Bound::NonNegative);
    _simulationAverageSecondsToMoveToSeat = reader.Int("simulationAverageSecondsToMoveToSeat", Bound::NonNegative);
    _simulationExtraSecondsPerService = reader.Int("simulationExtraSecondsPerService", Bound::NonNegative);
    _simulationShopProcessDelta = ReadDelta(reader, "simulationShopProcessDelta");
    _simulationMinimumSecondsToShop = reader.Int("simulationMinimumSecondsToShop", Bound::NonNegative);
    // From here to the wave cooldown, an absent field keeps the value the object already holds.
    _thoughtDisplayDuration = reader.Int("thoughtDisplayDuration", _thoughtDisplayDuration, Bound::NonNegative);
    _thoughtMinMaxDelay = ReadMinMax(reader, "thoughtMinMaxDelay", _thoughtMinMaxDelay);
    _thoughtMinMaxWaveDuration = ReadMinMax(reader, "thoughtMinMaxWaveDuration", _thoughtMinMaxWaveDuration);
    _thoughtMinMaxWaveCooldown = ReadMinMax(reader, "thoughtMinMaxWaveCooldown", _thoughtMinMaxWaveCooldown);

    ConfigReader curve = reader.Child("maxThoughtCountCurve");
    std::vector<engine::Keyframe> keys;
    for (ConfigReader& key : curve.Children("curve", Entries::AtLeastOne)) {
        // Time and value are required for each key, while an absent tangent counts as 0.
        keys.emplace_back(key.Float("time"), key.Float("value"), key.Float("inTangent", 0.0f), key.Float("outTangent", 0.0f));
        key.CheckNoUnknownFields();
    }
    _maxThoughtCountCurve._curve = engine::AnimationCurve(std::move(keys));
    _maxThoughtCountCurve._thoughtValueRange = ReadIntPair(curve, "thoughtValueRange", {0, 100});
    _maxThoughtCountCurve._paxAffluenceRange = ReadIntPair(curve, "paxAffluenceRange", {0, 10000});
    // Equal ends are allowed here, unlike for the affluence below: a range of 5 to 5 simply gives
    // 5 thoughts at any affluence.
    if (_maxThoughtCountCurve._thoughtValueRange.first > _maxThoughtCountCurve._thoughtValueRange.second)
        curve.Fail("thoughtValueRange", "the minimum must not exceed the maximum");
    if (_maxThoughtCountCurve._paxAffluenceRange.first >= _maxThoughtCountCurve._paxAffluenceRange.second)
        curve.Fail("paxAffluenceRange", "the minimum must be below the maximum (the affluence is divided by the width)");
    // Each nested object is checked on its own reader, so a misspelt field is refused where it
    // stands.
    curve.CheckNoUnknownFields();

    // This list and the two after it are cleared even when their field is absent, so a second read
    // leaves no entries of the first.
    _stateThoughtTypeList.clear();
    if (reader.Has("stateThoughtTypeList")) {
        for (ConfigReader& entry : reader.Children("stateThoughtTypeList")) {
            PaxSatisfactionStateThoughtConfig config;
            config._type = entry.Enum<PaxThoughtState>("type");
            config._isColored = entry.Bool("isColored", false);
            // The rules always fall back on their last entry: there must be one.
            for (ConfigReader& icon : entry.Children("iconPerValues", Entries::AtLeastOne)) {
                WeightedIconPerValue value;
                value.Icon = icon.String("icon", std::string());
                value.MaxCountPerWave = icon.Int("maxCountPerWave", value.MaxCountPerWave, Bound::NonNegative);
                value.MaxValue = icon.Float("maxValue", value.MaxValue);
                value.ForceDisplay = icon.Bool("forceDisplay", false);
                icon.CheckNoUnknownFields();
                // Pack order is kept and not checked: GetElement needs the limits ascending, or
                // later entries stay out of reach.
                config._iconPerValues.push_back(value);
            }
            entry.CheckNoUnknownFields();
            _stateThoughtTypeList.push_back(std::move(config));
        }
    }
    _targetThoughtTypeList.clear();
    if (reader.Has("targetThoughtTypeList")) {
        for (ConfigReader& entry : reader.Children("targetThoughtTypeList")) {
            PaxSatisfactionTargetThoughtConfig config;
            config._type = entry.Enum<PaxThoughtTarget>("type");
            config._sprite = entry.String("sprite", std::string());
            entry.CheckNoUnknownFields();
            _targetThoughtTypeList.push_back(std::move(config));
        }
    }
    _thoughtColorList.clear();
    if (reader.Has("thoughtColorList")) {
        for (ConfigReader& entry : reader.Children("thoughtColorList")) {
            ThoughtColor color;
            if (entry.Has("color")) color.Color = entry.Color("color");
            color.MaxValue = entry.Float("maxValue", color.MaxValue);
            entry.CheckNoUnknownFields();
            // An entry without "color" keeps the colour ThoughtColor starts with, and one without
            // "maxValue" its starting limit.
            _thoughtColorList.push_back(color);
        }
    }
    _satisfactionSmileys = ReadSmileys(reader, "satisfactionSmileys");
    _globalSatisfactionSmileys = ReadSmileys(reader, "globalSatisfactionSmileys");
    // The average is taken over this many recent flights: at least one.
    _flightsCountToCalculateAverageSatisfaction =
        reader.Int("flightsCountToCalculateAverageSatisfaction", Bound::Positive);
}

}  // namespace airport

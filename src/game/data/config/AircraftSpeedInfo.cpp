#include "game/data/config/AircraftSpeedInfo.h"


#include "game/data/config/ConfigReader.h"

namespace airport {
namespace {

constexpr int kTakeOffCurveSamples = 18;

engine::AnimationCurve ReadCurve(ConfigReader& reader, const char* key) {
    std::vector<engine::Keyframe> keys;
    for (ConfigReader& key_ : reader.Children(key, Entries::AtLeastOne)) {
        // The value is a speed factor: a negative one would drive the aircraft backwards.
        const std::vector<float> parts{key_.Float("time"), key_.Float("value", Bound::NonNegative),
                                       key_.Float("inTangent", 0.0f), key_.Float("outTangent", 0.0f)};
        keys.emplace_back(parts[0], parts[1], parts[2], parts[3]);
    }
    return engine::AnimationCurve(std::move(keys));
}

}  // namespace

void AircraftSpeedInfo::Read(ConfigReader& reader) {
    ServerUpdatableConfig::Read(reader);
    _landingSpeed = reader.Float("landingSpeed", Bound::Positive);
    _taxiwaySpeed = reader.Float("taxiwaySpeed", Bound::Positive);
    _parkingSpeed = reader.Float("parkingSpeed", Bound::Positive);
    _takeOffSpeed = reader.Float("takeOffSpeed", Bound::Positive);
    _rotationDistance = reader.Float("rotationDistance", Bound::NonNegative);
    _landingSpeedCurve = ReadCurve(reader, "landingSpeedCurve");
    _takeOffSpeedCurve = ReadCurve(reader, "takeOffSpeedCurve");
    // The take-off roll moves at TakeOffSpeed × this factor from a standstill, and its offline
    // duration divides by it at 19 points (18 pieces): a factor of 0 would hold the aircraft on the
    // runway for ever and give no duration.
    for (int i = 0; i <= kTakeOffCurveSamples; ++i)
        if (!(_takeOffSpeedCurve.Evaluate(static_cast<float>(i) / static_cast<float>(kTakeOffCurveSamples)) > 0.0f))
            reader.Fail("takeOffSpeedCurve", "must be above 0 from time 0 to 1");
}

}  // namespace airport

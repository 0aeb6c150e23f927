/*
 * Reads an aircraft's speeds and its landing and take-off speed curves. The local helpers add the
 * checks: speeds must be above zero and a curve must have at least one key. The base class reads
 * its part first.
 */
#include "foundation/config/AircraftSpeedInfo.h"


#include "foundation/config/ConfigReader.h"

namespace airport {
namespace {

float Positive(ConfigReader& reader, const char* key) {
    const float value = reader.Float(key);
    // The negated test also rejects NaN, which "value <= 0" would let through.
    if (!(value > 0.0f)) reader.Fail(key, "must be greater than 0");
    return value;
}

engine::AnimationCurve ReadCurve(ConfigReader& reader, const char* key) {
    std::vector<engine::Keyframe> keys;
    for (ConfigReader& key_ : reader.Children(key)) {
        // A braced list evaluates its items from left to right, so the fields are read in this
        // fixed order; plain call arguments would not promise that. Missing tangents are 0, which
        // makes the curve flat at that key.
        const std::vector<float> parts{key_.Float("time"), key_.Float("value"), key_.Float("inTangent", 0.0f),
                                       key_.Float("outTangent", 0.0f)};
        keys.emplace_back(parts[0], parts[1], parts[2], parts[3]);
    }
    if (keys.empty()) reader.Fail(key, "a curve needs at least one key");
    return engine::AnimationCurve(std::move(keys));
}

}  // namespace

void AircraftSpeedInfo::Read(ConfigReader& reader) {
    ServerUpdatableConfig::Read(reader);
    _landingSpeed = Positive(reader, "landingSpeed");
    _taxiwaySpeed = Positive(reader, "taxiwaySpeed");
    _parkingSpeed = Positive(reader, "parkingSpeed");
    _takeOffSpeed = Positive(reader, "takeOffSpeed");
    // Unlike the speeds, this distance may be 0.
    _rotationDistance = reader.NonNegativeFloat("rotationDistance");
    _landingSpeedCurve = ReadCurve(reader, "landingSpeedCurve");
    _takeOffSpeedCurve = ReadCurve(reader, "takeOffSpeedCurve");
}

}  // namespace airport

#pragma once
// The global audio parameters fed from the game once it is ready, every frame: "TravelersNumber"
// (the passengers, remapped from 0.._passengerParamUpperLimit into the parameter's range),
// "Time" (the game hour) and "Zoom" (the player camera's zoom fraction, remapped). And the
// master bus silenced while a rewarded ad plays.
#include <string>

#include "engine/MonoBehaviour.h"
#include "game/data/core/DelayedComponent.h"
#include "platform/audio/AudioTypes.h"

namespace airport {

class GlobalParameterManager : public DelayedComponent {
public:
    static audio::AudioResult SetParameterValue(const std::string& parameter, float value);
    // Remapped from min..max into the parameter's authored range, without clamping.
    static audio::AudioResult SetParameterValue(const std::string& parameter, float value, float min, float max);
    // The remap of a value from min..max into the authored range (no clamping).
    static float Remap(float value, float min, float max, const audio::ParameterDescription& description) {
        return description.minimum + (value - min) / (max - min) * (description.maximum - description.minimum);
    }
    void LogGlobalParameterInfo(const std::string& parameter) const;

    int PassengerParamUpperLimit() const { return _passengerParamUpperLimit; }
    // Refuses (with an error, keeping the limit) 0 or less: the remap divides by it.
    bool SetPassengerParamUpperLimit(int limit);

    // The game hour (0..23) of a game time in seconds.
    static int HourOf(int64_t gameTime);

protected:
    bool WaitCondition() override;
    void DelayedStart() override {}
    void Update() override;

private:
    int _passengerParamUpperLimit = 200;
};

class MuteAudioOnAdPlaying : public engine::MonoBehaviour {
protected:
    void Awake() override;
};

}  // namespace airport

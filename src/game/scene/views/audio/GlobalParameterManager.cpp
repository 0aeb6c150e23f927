/*
 * Pushes game state into global audio parameters by name and mutes the master bus during ads.
 * Update gathers the passenger count, the game hour and the camera zoom. The count and the zoom
 * take the ranged SetParameterValue, which reads the parameter's range from the audio system and
 * remaps before sending, while the hour is sent as it is. The ad component shares no state with
 * the manager: it follows a stream and calls AudioSettings.
 */
#include "game/scene/views/audio/GlobalParameterManager.h"

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "game/data/core/GameInitializationStatus.h"
#include "game/data/tinkerholt/ObservableDestroyTrigger.h"
#include "game/scene/views/audio/AudioParameters.h"
#include "game/scene/views/audio/AudioSettings.h"
#include "game/scene/views/camera/DeviceCamera.h"
#include "game/scene/views/camera/PlayerCamera.h"
#include "game/services/shop/VeilmarkAdManager.h"
#include "game/simulation/core/GameEngine.h"
#include "platform/audio/AudioSystem.h"

namespace airport {

audio::AudioResult GlobalParameterManager::SetParameterValue(const std::string& parameter, float value) {
    return audio::AudioSystem::Get().SetParameterByName(parameter, value, false);
}

audio::AudioResult GlobalParameterManager::SetParameterValue(const std::string& parameter, float value, float min, float max) {
    audio::ParameterDescription d;
    // If the description cannot be read, its error is returned and no value is sent.
    if (const audio::AudioResult r = audio::AudioSystem::Get().GetParameterDescriptionByName(parameter, d); r != audio::AudioResult::Ok)
        return r;
    // With an input range of 0..200 and an authored range of 0..10, 50 is sent as 2.5 and 300 as
    // 15. The two ends of the input range must differ, since Remap divides by their distance.
    return SetParameterValue(parameter, Remap(value, min, max, d));
}

void GlobalParameterManager::LogGlobalParameterInfo(const std::string& parameter) const {
    float value = 0;
    audio::AudioSystem::Get().GetParameterByName(parameter, value);
    engine::Debug::Log("[" + gameObject()->Name() + "] parameter: " + parameter + ", value: " + std::to_string(value));
}

bool GlobalParameterManager::SetPassengerParamUpperLimit(int limit) {
    if (limit <= 0) {
        engine::Debug::LogError("[Audio] The passengers' upper limit of \"TravelersNumber\" must be above 0, not " + std::to_string(limit) +
                                ": it stays " + std::to_string(_passengerParamUpperLimit));
        return false;
    }
    _passengerParamUpperLimit = limit;
    return true;
}

int GlobalParameterManager::HourOf(int64_t gameTime) {
    // The remainder of a negative number is negative in C++, hence the second step: -3600 gives
    // 82800, hour 23, and 90000 gives 3600, hour 1.
    const int64_t secondOfDay = ((gameTime % 86400) + 86400) % 86400;
    return static_cast<int>(secondOfDay / 3600);
}

bool GlobalParameterManager::WaitCondition() { return GameInitializationStatus::GameReady().Value(); }

void GlobalParameterManager::Update() {
    GameEngine* engine = GameEngine::Instance();
    // Without an engine the count is sent as 0, so the parameter falls to the bottom of its range.
    const float passengers = engine ? static_cast<float>(engine->Passengers().Count()) : 0.0f;
    SetParameterValue(AudioParameters::Global::PassengerCount, passengers, 0, static_cast<float>(_passengerParamUpperLimit));
    SetParameterValue(AudioParameters::Global::DayTime, static_cast<float>(HourOf(GameEngine::GetTime())));
    const PlayerCamera* camera = PlayerCamera::Instance();
    // Without a camera nothing is sent and the parameter keeps its last value.
    if (camera && camera->Device()) SetParameterValue(AudioParameters::Global::CameraZoom, camera->Device()->ZoomPercentage(), 0, 1);
}

void MuteAudioOnAdPlaying::Awake() {
    // Skip(1) drops the first value delivered, so the bus is first written on the second. The end
    // of an ad sets 1, whatever the master volume was before.
    Tinkerholt::AddTo(VeilmarkAdManager::AdPlaying().Skip(1).Subscribe(
                          [](const bool& playing) { AudioSettings::SetMasterVolume(playing ? 0.0f : 1.0f); }),
                      this);
}

}  // namespace airport

/*
 * Loads the banks, advances the audio layer and starts each scene's cue, ambience and music. Banks
 * come first, since playing an event depends on them; playback in the main scene waits for game
 * ready. Ambience changes go through a global parameter rather than a new event, so one emitter
 * keeps playing throughout.
 */
#include "game/scene/views/audio/AudioManager.h"

#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/Time.h"
#include "game/scene/views/audio/AudioParameters.h"
#include "game/scene/views/audio/GlobalParameterManager.h"
#include "platform/audio/AudioSystem.h"

namespace airport {

void LoadSoundBanks(const std::vector<std::string>& banks) {
    audio::AudioSystem& system = audio::AudioSystem::Get();
    const std::string folder = engine::Application::ContentPath() + "/audio";
    for (const std::string& bank : banks) {
        std::string error;
        if (system.LoadBank(folder, bank, error) != audio::AudioResult::Ok) engine::Debug::LogError("[Audio] " + error);
    }
    // The samples come in off the main thread; the first mix with a device waits for them.
}

// Several components may call this in one LateUpdate pass; the frame number lets the first through
// and turns the rest away, since a second Update would advance audio time twice.
void PumpAudio() {
    static int lastFrame = -1;
    const int frame = engine::Time::FrameCount();
    if (frame == lastFrame) return;
    lastFrame = frame;
    // Unscaled time keeps the audio at its own pace when the game speed changes.
    audio::AudioSystem::Get().Update(engine::Time::UnscaledDeltaTime());
}

void MusicManager::Awake() {
    if (_musicEmitter) _musicEmitter->TriggerOnce = true;
}

void MusicManager::Play() {
    if (_musicEmitter && !_musicEmitter->IsPlaying()) _musicEmitter->Play();
}

void AmbienceManager::InitializeEmitter() {
    if (_ambienceEmitter) _ambienceEmitter->TriggerOnce = true;
}

void AmbienceManager::Play() {
    if (_ambienceEmitter && !_ambienceEmitter->IsPlaying()) _ambienceEmitter->Play();
}

void AmbienceManager::SetAmbience(AmbienceType type) {
    GlobalParameterManager::SetParameterValue(AudioParameters::Global::AmbienceType, static_cast<float>(type));
}

void AmbienceManager::OnGameReady() {
    InitializeEmitter();
    for (const AmbienceEvent& entry : _eventListeners) {
        if (!entry.gameEvent) continue;
        const AmbienceType type = entry.ambienceType;
        GameEvent::Response response = GameEvent::MakeResponse([type] { SetAmbience(type); });
        entry.gameEvent->RegisterListener(response);
        registered_.emplace_back(entry.gameEvent, std::move(response));
    }
    // Set before Play so the ambience starts with the exterior value, 2.
    SetAmbience(AmbienceType::Exterior);
    // AudioManager's OnGameReady also calls Play; the IsPlaying test there makes the order of the
    // two unimportant.
    Play();
}

void AmbienceManager::OnDestroy() {
    for (auto& [gameEvent, response] : registered_) gameEvent->UnregisterListener(response);
    registered_.clear();
}

void AudioManager::Awake() {
    // A creator that has already loaded the banks clears the flag to avoid a second load here.
    if (_loadBanksOnAwake) LoadSoundBanks(_soundBanks);
    GameReadyComponent::Awake();
}

void AudioManager::OnGameReady() {
    if (_sceneCue) _sceneCue->Play();
    if (_ambience) _ambience->Play();
    if (_music) _music->Play();
}

void LoadingAudioController::Start() {
    if (_sceneCue) _sceneCue->Play();
}

}  // namespace airport

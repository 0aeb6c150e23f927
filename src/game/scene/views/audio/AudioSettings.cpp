/*
 * Keeps the stored volume preferences and the live VCA volumes in step. Volume changes go through
 * SetVolume, which limits the number, sets the VCA and then stores the same number, whereas Reset
 * writes the store alone. At game ready Initialize feeds the stored values back through SetVolume.
 * The toggles start from the live VCA volume and fall back to the store when the VCA cannot be
 * read.
 */
#include "game/scene/views/audio/AudioSettings.h"

#include <algorithm>
#include <cmath>

#include "engine/Debug.h"
#include "engine/PlayerPrefs.h"
#include "game/data/core/VeilmarkPlayerPrefs.h"
#include "game/data/tinkerholt/ObservableDestroyTrigger.h"
#include "game/scene/views/audio/AudioParameters.h"
#include "platform/audio/AudioSystem.h"

namespace airport {

bool AudioSettings::IsMusicOn() {
    const std::string key = GetVCAKey(AudioParameters::VCA::Music);
    return !engine::PlayerPrefs::HasKey(key) || GetVolume(AudioParameters::VCA::Music) > 0;
}

bool AudioSettings::IsSFXOn() {
    const std::string key = GetVCAKey(AudioParameters::VCA::Ambience);
    return !engine::PlayerPrefs::HasKey(key) || GetVolume(AudioParameters::VCA::Ambience) > 0;
}

float AudioSettings::GetVolume(const std::string& vcaName) {
    const float volume = engine::PlayerPrefs::GetFloat(GetVCAKey(vcaName), DefaultVolume);
    if (!std::isfinite(volume)) {
        // A store edited by hand may hold NaN or an infinity, which no clamp turns into a volume.
        engine::Debug::LogWarning("[Audio] The stored volume " + GetVCAKey(vcaName) + " is not a number: 1 is used");
        return DefaultVolume;
    }
    return volume;
}

void AudioSettings::SetVolume(const std::string& vcaName, float volume) {
    // The finite test has to come first, because std::clamp would let NaN through: 1.7 becomes 1,
    // -0.2 becomes 0, NaN becomes 1.
    volume = std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : DefaultVolume;
    audio::AudioSystem::Get().SetVcaVolume(GetVCA(vcaName), volume);
    engine::PlayerPrefs::SetFloat(GetVCAKey(vcaName), volume);
}

void AudioSettings::SetMasterVolume(float volume) { audio::AudioSystem::Get().SetBusVolume(AudioParameters::MasterBus, volume); }

// GetVolume does not clamp, so a stored 3 is brought down to 1 here, in the store as well as in
// the VCA. Absent keys are written as 1.
void AudioSettings::Initialize() {
    for (const char* name : {AudioParameters::VCA::Music, AudioParameters::VCA::GUI, AudioParameters::VCA::Ambience})
        SetVolume(name, GetVolume(name));
}

float AudioSettings::CurrentVolume(const std::string& vcaName) {
    float volume = 0;
    // Without the VCA (no bank loaded) its stored value stands in for it.
    if (audio::AudioSystem::Get().GetVcaVolume(GetVCA(vcaName), volume) != audio::AudioResult::Ok) return GetVolume(vcaName);
    return volume;
}

// Mirrors the live volume: 1 gives 0, 0 gives 1, 0.25 gives 0.75.
void AudioSettings::ToggleMusic() { SetVolume(AudioParameters::VCA::Music, 1 - CurrentVolume(AudioParameters::VCA::Music)); }

void AudioSettings::ToggleSFX() {
    SetVolume(AudioParameters::VCA::Ambience, 1 - CurrentVolume(AudioParameters::VCA::Ambience));
    SetVolume(AudioParameters::VCA::GUI, 1 - CurrentVolume(AudioParameters::VCA::GUI));
}

// A toggle after this still starts from the live volume: a Music VCA at 0 stays at 0, and
// ToggleMusic then takes it to 1.
void AudioSettings::Reset() {
    for (const char* name : {AudioParameters::VCA::Music, AudioParameters::VCA::Ambience, AudioParameters::VCA::GUI})
        engine::PlayerPrefs::SetFloat(GetVCAKey(name), DefaultVolume);
}

void AudioSettings::Awake() {
    GameReadyComponent::Awake();
    // The lambda captures this, so the subscription is tied to the component's lifetime.
    Tinkerholt::AddTo(VeilmarkPlayerPrefs::OnClearPlayerPrefs().Take(1).Subscribe([this](const rx::Unit&) { Reset(); }), this);
}

void AudioSettings::OnGameReady() { Initialize(); }

}  // namespace airport

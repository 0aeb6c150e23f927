#pragma once
// The scenes' sound: bank loading (blocking until the sample data is in) when the main scene's
// AudioManager or the loading scene's LoadingAudioController is made; at game ready the main
// scene's cue, its ambience and its music, each started once. Either one moves the audio layer on
// once a frame (the mixer's lead over the device, or the instances' time headless).
#include <string>
#include <vector>

#include "engine/MonoBehaviour.h"
#include "game/data/core/GameEvent.h"
#include "game/data/core/GameReadyComponent.h"
#include "game/scene/views/audio/StudioEventEmitter.h"

namespace airport {

// The banks of the content pack's audio folder, in list order; a bank that cannot be used is
// refused with an error naming its file and field, and the others still load.
void LoadSoundBanks(const std::vector<std::string>& banks);
// The audio layer's frame (once a frame however many scenes ask).
void PumpAudio();

class MusicManager : public engine::MonoBehaviour {
public:
    StudioEventEmitter* _musicEmitter = nullptr;
    void Play();

protected:
    void Awake() override;
};

class AmbienceManager : public GameReadyComponent {
public:
    enum class AmbienceType { None = 0, Interior = 1, Exterior = 2, DefaultWindow = 3, DefaultEquipmentPopup = 4 };
    struct AmbienceEvent {
        AmbienceType ambienceType = AmbienceType::None;
        GameEvent* gameEvent = nullptr;
    };
    StudioEventEmitter* _ambienceEmitter = nullptr;
    std::vector<AmbienceEvent> _eventListeners;

    void Play();
    void InitializeEmitter();
    StudioEventEmitter* Emitter() const { return _ambienceEmitter; }
    static void SetAmbience(AmbienceType type);
    static void OnEventRaised(const AmbienceEvent& ambienceEvent) { SetAmbience(ambienceEvent.ambienceType); }

protected:
    void OnGameReady() override;
    void OnDestroy() override;

private:
    // The listeners end with this object (a destroyed manager is never called).
    std::vector<std::pair<GameEvent*, GameEvent::Response>> registered_;
};

class AudioManager : public GameReadyComponent {
public:
    std::vector<std::string> _soundBanks;
    bool _loadBanksOnAwake = true;
    AmbienceManager* _ambience = nullptr;
    MusicManager* _music = nullptr;
    StudioEventEmitter* _sceneCue = nullptr;

protected:
    void Awake() override;
    void OnGameReady() override;
    void LateUpdate() override { PumpAudio(); }
};

class LoadingAudioController : public engine::MonoBehaviour {
public:
    std::vector<std::string> _soundBanks;
    StudioEventEmitter* _sceneCue = nullptr;

protected:
    void Awake() override { LoadSoundBanks(_soundBanks); }
    void Start() override;
    void LateUpdate() override { PumpAudio(); }
};

}  // namespace airport

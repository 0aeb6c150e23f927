#include "game/scene/views/audio/AudioScene.h"

#include "engine/GameObject.h"
#include "game/scene/views/audio/AudioManager.h"
#include "game/scene/views/audio/AudioSettings.h"
#include "game/scene/views/audio/GlobalParameterManager.h"
#include "game/scene/views/audio/StudioEventEmitter.h"

namespace airport {

namespace {

StudioEventEmitter* Emitter(engine::GameObject* object, const char* path) {
    auto* emitter = object->AddComponent<StudioEventEmitter>();
    emitter->eventReference = EventReference::Find(path);
    return emitter;
}

}  // namespace

void AudioScene::CreateInLoadingScene() {
    // Made inactive so that the banks and cue are set before the controller wakes.
    engine::GameObject* object = engine::GameObject::Create("LoadingAudioController");
    object->SetActive(false);
    auto* controller = object->AddComponent<LoadingAudioController>();
    controller->_soundBanks = {kMasterBank};
    // The scene's objects wake once it is loaded; the cue is looked up in the bank before that.
    LoadSoundBanks(controller->_soundBanks);
    controller->_sceneCue = Emitter(object, kLoadingCue);
    object->SetActive(true);
}

void AudioScene::CreateInMainScene() {
    engine::GameObject* object = engine::GameObject::Create("AudioManager");
    object->SetActive(false);
    auto* manager = object->AddComponent<AudioManager>();
    manager->_soundBanks = {kMasterBank, kGameBank};
    // The banks first: the emitters below look their events up in them.
    LoadSoundBanks(manager->_soundBanks);
    manager->_loadBanksOnAwake = false;

    engine::GameObject* music = engine::GameObject::Create("Music", object->transform());
    auto* musicManager = music->AddComponent<MusicManager>();
    musicManager->_musicEmitter = Emitter(music, kMusic);
    engine::GameObject* ambience = engine::GameObject::Create("Ambience", object->transform());
    auto* ambienceManager = ambience->AddComponent<AmbienceManager>();
    ambienceManager->_ambienceEmitter = Emitter(ambience, kAmbience);
    manager->_music = musicManager;
    manager->_ambience = ambienceManager;
    manager->_sceneCue = Emitter(object, kSceneCue);

    object->AddComponent<AudioSettings>();
    object->AddComponent<GlobalParameterManager>()->SetPassengerParamUpperLimit(kPassengerParamUpperLimit);
    object->AddComponent<MuteAudioOnAdPlaying>();
    object->SetActive(true);
}

}  // namespace airport

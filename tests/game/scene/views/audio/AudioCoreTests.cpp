// The scenes' sound over the pack's banks: the volume settings and their preferences, the ad mute,
// the global parameters, the emitter's event switch, and what plays at game ready.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/Application.h"
#include "engine/EngineLoop.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "game/data/core/GameInitializationStatus.h"
#include "game/data/core/VeilmarkPlayerPrefs.h"
#include "game/scene/views/audio/AudioManager.h"
#include "game/scene/views/audio/AudioScene.h"
#include "game/scene/views/audio/AudioSettings.h"
#include "game/scene/views/audio/GlobalParameterManager.h"
#include "game/scene/views/audio/StudioEventEmitter.h"
#include "game/services/shop/VeilmarkAdManager.h"
#include "platform/audio/AudioSystem.h"

namespace airport {
namespace audio_core_tests {

// Exercises the scene sound components one at a time on bare objects, with the master and game
// banks loaded from the content folder by the fixture. Tests act through the static settings, the
// ad flag, game events or the ready tag, and the small readers below fetch what reached the audio
// system. Several components hold back until the game is tagged ready, so those tests plant a
// value first, tag, and then look at what changed. Sound state and preferences are global, which
// is why a test sets the values it depends on.
float Vca(const char* name) {
    // Volumes here run from 0 to 1, so a failed read leaves a -1 that matches no expected value.
    float v = -1;
    audio::AudioSystem::Get().GetVcaVolume(std::string("vca:/") + name, v);
    return v;
}

float Parameter(const char* name) {
    float v = -1;
    audio::AudioSystem::Get().GetParameterByName(name, v);
    return v;
}

// Compares whole log lines, so the text must match exactly, including an ending such as "with
// fade-out".
size_t Count(const std::string& request) {
    const auto& r = audio::AudioSystem::Get().Requests();
    return static_cast<size_t>(std::count(r.begin(), r.end(), request));
}

class AudioCoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The banks are asked for by name alone, so the content path must be set before they are
        // loaded.
        engine::Application::SetContentPath(AIRPORT_SOURCE_CONTENT_DIR);
        LoadSoundBanks({AudioScene::kMasterBank, AudioScene::kGameBank});
    }
};

TEST_F(AudioCoreTest, VolumeSettingsFollowTheirPreferences) {
    // A new game: no preferences; at game ready the three VCAs are set to 1 and stored.
    audio::AudioSystem::Get().SetVcaVolume("vca:/Music", 0.2f);
    engine::GameObject* object = engine::GameObject::Create("Settings");
    auto* settings = object->AddComponent<AudioSettings>();
    EXPECT_TRUE(AudioSettings::IsMusicOn());
    EXPECT_TRUE(AudioSettings::IsSFXOn());
    GameInitializationStatus::TagGameAsReady();
    for (const char* name : {"Music", "Ambience", "GUI"}) {
        EXPECT_EQ(Vca(name), 1.0f) << name;
        EXPECT_TRUE(engine::PlayerPrefs::HasKey(std::string("vca_") + name)) << name;
        EXPECT_EQ(engine::PlayerPrefs::GetFloat(std::string("vca_") + name, -1), 1.0f) << name;
    }

    // Each toggle flips its VCA from its own value.
    AudioSettings::SetVolume("Ambience", 0);
    AudioSettings::SetVolume("GUI", 1);
    EXPECT_FALSE(AudioSettings::IsSFXOn());
    settings->ToggleSFX();
    EXPECT_EQ(Vca("Ambience"), 1.0f);
    EXPECT_EQ(Vca("GUI"), 0.0f);
    EXPECT_TRUE(AudioSettings::IsSFXOn());  // the GUI's 0 does not count
    settings->ToggleMusic();
    EXPECT_FALSE(AudioSettings::IsMusicOn());

    struct Case {
        float asked, stored;
    };
    // Requests outside 0 to 1 are clamped before they reach both the VCA and the preference: 1.7
    // becomes 1, -2 becomes 0, and 0.4 passes unchanged.
    for (const Case c : {Case{1.7f, 1.0f}, Case{-2.0f, 0.0f}, Case{0.4f, 0.4f}}) {
        AudioSettings::SetVolume("Music", c.asked);
        EXPECT_EQ(Vca("Music"), c.stored) << c.asked;
        EXPECT_EQ(AudioSettings::GetVolume("Music"), c.stored) << c.asked;
    }
    // A stored value that is not a number reads as the default.
    engine::PlayerPrefs::SetFloat("vca_GUI", std::nanf(""));
    EXPECT_EQ(AudioSettings::GetVolume("GUI"), 1.0f);

    // The preferences' deletion writes 1 to the three keys, once a scene; the VCAs stay.
    AudioSettings::SetVolume("Music", 0.3f);
    // The key now says 1 while the VCA still plays at 0.3; the two agree again at the next
    // SetVolume.
    VeilmarkPlayerPrefs::DeleteAll();
    EXPECT_EQ(engine::PlayerPrefs::GetFloat("vca_Music", -1), 1.0f);
    EXPECT_EQ(Vca("Music"), 0.3f);
    AudioSettings::SetVolume("Music", 0.3f);
    // The second deletion in the same scene no longer writes the defaults, so the key keeps the
    // 0.3 just stored.
    VeilmarkPlayerPrefs::DeleteAll();
    EXPECT_EQ(engine::PlayerPrefs::GetFloat("vca_Music", -1), 0.3f);
    engine::Object::DestroyImmediate(object);
}

TEST_F(AudioCoreTest, AnAdSilencesTheMasterBusAndItsEndBringsItBack) {
    engine::GameObject* object = engine::GameObject::Create("Mute");
    object->AddComponent<MuteAudioOnAdPlaying>();
    float bus = -1;
    audio::AudioSystem::Get().GetBusVolume("bus:/", bus);
    EXPECT_EQ(bus, 1.0f);  // the current value is skipped
    // Music is muted by the player before the ad, to show below that the end of the ad restores
    // the bus and not the VCAs: Music must still be 0.
    AudioSettings::SetVolume("Music", 0);
    VeilmarkAdManager::AdPlaying().SetValue(true);
    audio::AudioSystem::Get().GetBusVolume("bus:/", bus);
    EXPECT_EQ(bus, 0.0f);
    VeilmarkAdManager::AdPlaying().SetValue(false);
    audio::AudioSystem::Get().GetBusVolume("bus:/", bus);
    EXPECT_EQ(bus, 1.0f);
    EXPECT_EQ(Vca("Music"), 0.0f);
    engine::Object::DestroyImmediate(object);
}

TEST_F(AudioCoreTest, GlobalParametersAfterGameReady) {
    audio::ParameterDescription travelers;
    ASSERT_EQ(audio::AudioSystem::Get().GetParameterDescriptionByName("TravelersNumber", travelers), audio::AudioResult::Ok);
    // 50 lies a quarter of the way from 0 to 200 and 300 lies one and a half times along it; Remap
    // itself does not clamp.
    EXPECT_FLOAT_EQ(GlobalParameterManager::Remap(50, 0, 200, travelers), 0.25f);
    EXPECT_FLOAT_EQ(GlobalParameterManager::Remap(300, 0, 200, travelers), 1.5f);  // the layer then holds it at 1
    GlobalParameterManager::SetParameterValue("TravelersNumber", 50, 0, 200);
    EXPECT_FLOAT_EQ(Parameter("TravelersNumber"), 0.25f);
    struct Hour {
        int64_t time;
        int hour;
    };
    // The hour is that of the day, whatever the day: 86400 wraps to 0, and three days plus 12 h 5
    // s gives 12. The negative case matters because C++ keeps the sign in a remainder: one minute
    // before zero must come out as 23, not as 0.
    for (const Hour h : {Hour{23 * 3600 + 59 * 60, 23}, Hour{86400, 0}, Hour{86400 * 3 + 12 * 3600 + 5, 12}, Hour{-60, 23}})
        EXPECT_EQ(GlobalParameterManager::HourOf(h.time), h.hour) << h.time;

    engine::GameObject* object = engine::GameObject::Create("Parameters");
    auto* manager = object->AddComponent<GlobalParameterManager>();
    // The limit is the top of the passenger range that starts at 0, so zero or less would leave no
    // range to map; both calls are refused and the 200 stays.
    EXPECT_FALSE(manager->SetPassengerParamUpperLimit(0));
    EXPECT_FALSE(manager->SetPassengerParamUpperLimit(-5));
    EXPECT_EQ(manager->PassengerParamUpperLimit(), 200);
    // A marker that differs from the hour at time 0, so any early write by the manager would show.
    GlobalParameterManager::SetParameterValue("Time", 3);
    engine::EngineLoop::Step(3);
    EXPECT_EQ(Parameter("Time"), 3.0f);  // nothing written before the game is ready
    GameInitializationStatus::TagGameAsReady();
    engine::EngineLoop::Step(3);
    // The 0.25 set at the top of the test has been replaced, so the manager did write once the
    // game was ready.
    EXPECT_EQ(Parameter("TravelersNumber"), 0.0f);  // no engine: no passengers
    EXPECT_EQ(Parameter("Time"), static_cast<float>(GlobalParameterManager::HourOf(0)));
    engine::Object::DestroyImmediate(object);
}

TEST_F(AudioCoreTest, AnEmitterSwitchedToAnotherEventStopsTheFirst) {
    const EventReference a = EventReference::Find("event:/Music/Main");
    const EventReference b = EventReference::Find("event:/Ambience/Airport");
    // Stops the test if the bank lacks the event, since the checks below would otherwise compare
    // empty references.
    ASSERT_FALSE(a.IsNull());
    engine::GameObject* object = engine::GameObject::Create("Emitter");
    auto* emitter = object->AddComponent<StudioEventEmitter>();
    StudioEventEmitterExtensions::Play(emitter, a);
    EXPECT_TRUE(emitter->IsPlaying());
    const audio::InstanceHandle first = emitter->EventInstance();
    // The ask is recorded in Played, but the instance stays the same and no stop is logged, so
    // repeating an event does not cut it off.
    StudioEventEmitterExtensions::Play(emitter, a);  // the same event: not reassigned
    EXPECT_EQ(emitter->EventInstance(), first);
    EXPECT_EQ(Count("stop event:/Music/Main with fade-out"), 0u);
    StudioEventEmitterExtensions::Play(emitter, b);
    EXPECT_EQ(emitter->eventReference, b);
    EXPECT_EQ(Count("stop event:/Music/Main with fade-out"), 1u);
    // Checked through the handle saved earlier, because the emitter now holds the instance of the
    // second event.
    EXPECT_EQ(audio::AudioSystem::Get().GetPlaybackState(first), audio::PlaybackState::Stopping);
    StudioEventEmitterExtensions::Play(emitter, EventReference{});  // no event: nothing
    // Two asks for a and one for b; the empty reference left no entry.
    EXPECT_EQ(emitter->Played(), (std::vector<EventReference>{a, a, b}));
    // An unknown id plays nothing but is remembered as asked.
    StudioEventEmitterExtensions::Play(emitter, EventReference::FromWords(3, 3, 3, 3));
    EXPECT_FALSE(emitter->IsPlaying());
    engine::Object::DestroyImmediate(object);
    // An instance that is fading out still counts as playing, which gives one for each of the two
    // events.
    EXPECT_EQ(audio::AudioSystem::Get().PlayingCount(), 2u);  // both fading out, nothing else
}

TEST_F(AudioCoreTest, TheMainSceneStartsItsCueAmbienceAndMusicOnceAtGameReady) {
    // Empties the log so that the counts below cover this scene alone.
    audio::AudioSystem::Get().ClearRequests();
    AudioScene::CreateInMainScene();
    engine::EngineLoop::Step(2);
    EXPECT_EQ(Count("start event:/Music/Main"), 0u);
    GameInitializationStatus::TagGameAsReady();
    // Several frames pass after the tag, so a cue started again on each frame would be counted
    // more than once.
    engine::EngineLoop::Step(5);
    EXPECT_EQ(Count("start event:/UI/SceneStart"), 1u);
    EXPECT_EQ(Count("start event:/Music/Main"), 1u);
    EXPECT_EQ(Count("start event:/Ambience/Airport"), 1u);
    EXPECT_EQ(Parameter("View"), 2.0f);
}

TEST_F(AudioCoreTest, AmbienceEventsSetTheViewUntilTheManagerGoes) {
    std::unique_ptr<GameEvent> event = engine::ScriptableObject::CreateInstance<GameEvent>();
    // A plain pointer for the listener table; the unique_ptr keeps ownership and outlives the
    // manager, so the event can still be raised after the manager is gone.
    GameEvent* windowOpened = event.get();
    engine::GameObject* object = engine::GameObject::Create("Ambience");
    // The manager wakes only after its emitter and listener table are filled in.
    object->SetActive(false);
    auto* manager = object->AddComponent<AmbienceManager>();
    manager->_ambienceEmitter = object->AddComponent<StudioEventEmitter>();
    manager->_ambienceEmitter->eventReference = EventReference::Find("event:/Ambience/Airport");
    manager->_eventListeners = {{AmbienceManager::AmbienceType::DefaultWindow, windowOpened}};
    object->SetActive(true);
    GameInitializationStatus::TagGameAsReady();
    EXPECT_EQ(Parameter("View"), 2.0f);
    EXPECT_TRUE(manager->Emitter()->IsPlaying());
    windowOpened->Raise();
    EXPECT_EQ(Parameter("View"), 3.0f);
    // Leaves View at 1 before the manager is destroyed. A listener still attached would set it
    // back to 3 on the raise that follows.
    AmbienceManager::SetAmbience(AmbienceManager::AmbienceType::Interior);
    engine::Object::DestroyImmediate(object);
    windowOpened->Raise();  // no listener left
    EXPECT_EQ(Parameter("View"), 1.0f);
}

}  // namespace audio_core_tests
}  // namespace airport

// The scene objects' sound controllers: the radio's shared transceiver, the aircraft's and the
// vehicles' engines by status, and game events that set a global parameter.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "game/scene/views/audio/AudioControllers.h"
#include "platform/audio/AudioSystem.h"
#include "support/TempFolder.h"

namespace airport {
namespace audio_controller_tests {

// Runs the sound controllers against the audio system with a three-event bank, and reads back
// playback states, instance parameters and the request log. The fixture writes the bank to a
// temporary folder and loads it before a test body runs. A test then builds its objects, drives
// them through Play, a status or a raised event, and destroys them at the end, because the audio
// system is shared through Get(). Several objects are built inactive and switched on last, so that
// their components wake with their fields already set.
const char* kBank = R"({"bank": "Controllers", "buses": ["bus:/"], "vcas": ["Ambience"],
  "parameters": [{"name": "View", "min": 0, "max": 4}],
  "events": [
    {"id": [8, 0, 0, 1], "path": "event:/Radio/Tower", "vca": "Ambience", "loop": true, "fadeOut": 1, "length": 0.5, "layers": [{"wave": "noise", "duration": 0.5}]},
    {"id": [8, 0, 0, 2], "path": "event:/Radio/Local", "loop": true, "length": 0.5, "layers": [{"frequency": 300, "duration": 0.5}]},
    {"id": [8, 0, 0, 3], "path": "event:/Engine", "loop": true, "length": 0.5,
     "localParameters": [{"name": "State", "min": 0, "max": 6}], "layers": [{"frequency": 80, "duration": 0.5}]}]})";

// The four words must equal the id arrays in the bank, since a reference finds its event by id and
// not by path.
const EventReference kTower = EventReference::FromWords(8, 0, 0, 1);
const EventReference kLocal = EventReference::FromWords(8, 0, 0, 2);
const EventReference kEngine = EventReference::FromWords(8, 0, 0, 3);

class AudioControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The stream is a temporary, closed at the end of this statement, so the bank is complete
        // on disk before LoadBank opens it.
        std::ofstream(folder_ / "Controllers.bank.json") << kBank;
        std::string error;
        ASSERT_EQ(audio::AudioSystem::Get().LoadBank(folder_.Path().string(), "Controllers", error), audio::AudioResult::Ok) << error;
    }
    engine::testing::TempFolder folder_;
};

// Builds a receiver with its emitter beside it on the same object. The emitter is not passed to
// the receiver, which has to find it there, and the object stays inactive until both events are
// assigned.
RadioReceiver* Receiver(const char* name, EventReference local, EventReference tower) {
    engine::GameObject* object = engine::GameObject::Create(name);
    object->SetActive(false);
    object->AddComponent<StudioEventEmitter>();
    auto* receiver = object->AddComponent<RadioReceiver>();
    receiver->_receiverEvent = local;
    receiver->_transceiverEvent = tower;
    object->SetActive(true);
    return receiver;
}

TEST_F(AudioControllerTest, TwoReceiversShareOneTransceiverUntilTheLastGoes) {
    // The manager must exist before a receiver plays, because it holds the shared instance and its
    // reference count.
    auto* manager = engine::GameObject::Create("Radio")->AddComponent<RadioTransceiverManager>();
    RadioReceiver* first = Receiver("First", kLocal, kTower);
    RadioReceiver* second = Receiver("Second", kLocal, kTower);
    first->Play();
    second->Play();
    ASSERT_NE(manager->Find(kTower), nullptr);
    EXPECT_EQ(manager->Find(kTower)->referenceCount, 2);
    // Kept as a copy, so that the instance's state can still be asked for after the manager has
    // dropped its entry.
    const audio::InstanceHandle shared = manager->Find(kTower)->eventInstance;
    const auto& requests = audio::AudioSystem::Get().Requests();
    // Two receivers are playing but the log holds a single start: the second joined the running
    // instance instead of starting its own.
    EXPECT_EQ(std::count(requests.begin(), requests.end(), "start event:/Radio/Tower"), 1);
    // A receiver already sounding (its buildable Active again after a move) does not count twice.
    first->Play();
    EXPECT_EQ(manager->Find(kTower)->referenceCount, 2);

    engine::Object::DestroyImmediate(first->gameObject());
    // The count goes from 2 to 1 and the transceiver plays on; the next destruction takes it to 0,
    // which removes the entry and stops the instance.
    EXPECT_EQ(manager->Find(kTower)->referenceCount, 1);
    EXPECT_EQ(audio::AudioSystem::Get().GetPlaybackState(shared), audio::PlaybackState::Playing);
    engine::Object::DestroyImmediate(second->gameObject());
    EXPECT_EQ(manager->Find(kTower), nullptr);
    // Stopping rather than Stopped, because the bank gives the Tower event a fadeOut of 1 and no
    // time has passed since the stop.
    EXPECT_EQ(audio::AudioSystem::Get().GetPlaybackState(shared), audio::PlaybackState::Stopping);

    // One that never played leaves the count alone; one without both events neither transmits
    // nor plays.
    RadioReceiver* third = Receiver("Third", kLocal, kTower);
    // The entry was removed above, so this play creates a new one with a count of 1, the number
    // expected again after the idle receiver is destroyed.
    third->Play();
    RadioReceiver* silent = Receiver("Silent", kLocal, EventReference{});
    silent->Play();
    EXPECT_FALSE(silent->Emitter()->IsPlaying());
    RadioReceiver* idle = Receiver("Idle", kLocal, kTower);
    engine::Object::DestroyImmediate(idle->gameObject());
    // Had the idle receiver given back a reference it never took, the count would have reached 0
    // and Find would return null.
    EXPECT_EQ(manager->Find(kTower)->referenceCount, 1);
    // The receivers go before the manager, so that it is still there when they give up their
    // references.
    engine::Object::DestroyImmediate(third->gameObject());
    engine::Object::DestroyImmediate(silent->gameObject());
    engine::Object::DestroyImmediate(manager->gameObject());
}

TEST_F(AudioControllerTest, AnAircraftsEngineTakesTheLastMatchingStateAndStartsOnce) {
    engine::GameObject* object = engine::GameObject::Create("Aircraft");
    auto* emitter = object->AddComponent<StudioEventEmitter>();
    emitter->eventReference = kEngine;
    auto* controller = object->AddComponent<AircraftAudioController>();
    controller->_eventEmitter = emitter;
    // TaxiwayIn is listed twice on purpose: the later entry, Idle (4), must win over Moving.
    controller->_statusEvents = {{AircraftStatus::TaxiwayIn, AircraftAudioParameter::Moving},
                                 {AircraftStatus::TaxiwayIn, AircraftAudioParameter::Idle},
                                 {AircraftStatus::TakingOff, AircraftAudioParameter::TakeOff}};
    controller->Refresh(AircraftStatus::Boarding);  // no entry: nothing
    EXPECT_FALSE(emitter->IsPlaying());
    controller->Refresh(AircraftStatus::TaxiwayIn);
    EXPECT_TRUE(emitter->IsPlaying());
    // Lies outside the State range of 0 to 6, so a read that leaves the variable untouched cannot
    // pass for a value.
    float state = -1;
    audio::AudioSystem::Get().GetInstanceParameter(emitter->EventInstance(), "State", state);
    EXPECT_EQ(state, 4.0f);
    EXPECT_EQ(emitter->Played().size(), 1u);
    // The running instance goes from state 4 to state 2, while Played stays at one entry: a status
    // change sets the parameter and does not restart the event.
    controller->Refresh(AircraftStatus::TakingOff);
    audio::AudioSystem::Get().GetInstanceParameter(emitter->EventInstance(), "State", state);
    EXPECT_EQ(state, 2.0f);
    EXPECT_EQ(emitter->Played().size(), 1u);
    engine::Object::DestroyImmediate(object);
}

TEST_F(AudioControllerTest, AVehicleWithoutAnEntryFallsBackOrStops) {
    engine::GameObject* object = engine::GameObject::Create("Truck");
    // Kept inactive until the emitter's event and the status table are in place, so the controller
    // wakes with both.
    object->SetActive(false);
    object->AddComponent<StudioEventEmitter>()->eventReference = kEngine;
    auto* controller = object->AddComponent<ServiceVehicleAudioController>();
    controller->_statusEvents = {{VehicleStatus::GoingToRamp, VehicleStatusParameter::Moving}};
    object->SetActive(true);
    float state = -1;
    controller->OnVehicleStatusChanged(VehicleStatus::Waiting);  // no entry, no fallback: stays silent
    EXPECT_FALSE(controller->Emitter()->IsPlaying());
    controller->OnVehicleStatusChanged(VehicleStatus::GoingToRamp);
    EXPECT_TRUE(controller->Emitter()->IsPlaying());
    // The table has no entry for Available and the fallback is still off, so the engine started by
    // GoingToRamp has to stop.
    controller->OnVehicleStatusChanged(VehicleStatus::Available);
    EXPECT_FALSE(controller->Emitter()->IsPlaying());
    controller->_enableFallback = true;
    controller->_defaultParameterValue = VehicleStatusParameter::Idle;
    // The same status as the last time, now with the fallback on: it must be handled again rather
    // than skipped as unchanged, and starts the engine with Idle (4).
    controller->OnVehicleStatusChanged(VehicleStatus::Available);
    EXPECT_TRUE(controller->Emitter()->IsPlaying());
    audio::AudioSystem::Get().GetInstanceParameter(controller->Emitter()->EventInstance(), "State", state);
    EXPECT_EQ(state, 4.0f);
    engine::Object::DestroyImmediate(object);
}

TEST_F(AudioControllerTest, GameEventsSetTheirParameterAndAFailedWriteNamesIt) {
    std::unique_ptr<GameEvent> opened = engine::ScriptableObject::CreateInstance<GameEvent>();
    struct Case {
        const char* parameter;
        float expected;
        bool error;
    };
    // Three outcomes: a parameter in the bank takes the trigger's 3, an empty name does nothing
    // without an error, and a name the bank lacks logs one error and leaves View alone.
    for (const Case c : {Case{"View", 3.0f, false}, Case{"", 0.0f, false}, Case{"Speed", 0.0f, true}}) {
        // Resets View for this round, so that the 3 written in the first case cannot leak into the
        // two that expect 0.
        audio::AudioSystem::Get().SetParameterByName("View", 0);
        engine::GameObject* object = engine::GameObject::Create("Trigger");
        object->SetActive(false);
        auto* trigger = object->AddComponent<CustomGlobalParameterTrigger>();
        trigger->parameter = c.parameter;
        trigger->_triggers = {{opened.get(), 3.0f}};
        object->SetActive(true);
        // Capturing starts after the object is switched on, so the errors counted are those of the
        // Raise.
        engine::LogCapture log;
        opened->Raise();
        const std::vector<std::string> errors = log.Messages(engine::LogType::Error);
        float view = -1;
        audio::AudioSystem::Get().GetParameterByName("View", view);
        EXPECT_EQ(view, c.expected) << c.parameter;
        if (c.error) {
            ASSERT_EQ(errors.size(), 1u);
            EXPECT_NE(errors[0].find("\"Speed\""), std::string::npos) << errors[0];
            EXPECT_NE(errors[0].find("ERR_EVENT_NOTFOUND"), std::string::npos) << errors[0];
        } else {
            EXPECT_TRUE(errors.empty()) << c.parameter;
        }
        engine::Object::DestroyImmediate(object);
        // 1 differs from the trigger's 3, so a listener that outlived its object would show in the
        // next read.
        audio::AudioSystem::Get().SetParameterByName("View", 1);
        opened->Raise();  // the trigger went with its object
        audio::AudioSystem::Get().GetParameterByName("View", view);
        EXPECT_EQ(view, 1.0f);
    }
}

}  // namespace audio_controller_tests
}  // namespace airport

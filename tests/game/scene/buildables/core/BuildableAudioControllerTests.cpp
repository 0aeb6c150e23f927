// A placed buildable's sounds: put down, status changes (the first matching entry), selection
// and pick-up, and its radio once Active.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "game/data/core/GameInitializationStatus.h"
#include "game/scene/buildables/core/BuildableAudioController.h"
#include "game/scene/buildables/core/support/BuildableTestSupport.h"
#include "game/scene/views/audio/AudioControllers.h"

namespace airport {
namespace buildable_audio_tests {

using testing::BuildableRig;
using testing::TestKind;

// Placing and picking up are raised straight on the buildable's subjects, while the status and the
// selection go through its real methods.
TEST(BuildableAudioController, PlaysThePlacedSelectedPickedUpAndFirstMatchingStatusSounds) {
    BuildableRig rig;
    rig.OpenSave();
    TestKind* desk = rig.Spawn();
    engine::GameObject* object = desk->gameObject();
    // The references differ only in their last word, so a sound played for the wrong action shows
    // up in the final comparison.
    const EventReference place = EventReference::FromWords(6, 0, 0, 1), select = EventReference::FromWords(6, 0, 0, 2),
                         unselect = EventReference::FromWords(6, 0, 0, 3), pickup = EventReference::FromWords(6, 0, 0, 4),
                         built = EventReference::FromWords(6, 0, 0, 5), other = EventReference::FromWords(6, 0, 0, 6);
    auto* emitter = object->AddComponent<StudioEventEmitter>();
    auto* sounds = object->AddComponent<BuildableAudioController>();
    sounds->_placeEvent = place;
    sounds->_selectEvent = select;
    sounds->_unselectedEvent = unselect;
    sounds->_pickupEvent = pickup;
    // Both entries match Active. Only the first may sound, so other must not appear in the
    // expected list.
    sounds->_statusChangedEvents = {{BuilderStatus::Active, built}, {BuilderStatus::Active, other}};
    GameInitializationStatus::TagGameAsReady();

    desk->OnPlace.OnNext(desk);
    desk->SetBuilderStatus(BuilderStatus::Active, false);
    desk->Select();
    desk->UnselectBuildable();
    desk->OnPickUp.OnNext(desk);
    // Comparing whole lists checks the order as well as the absence of any extra sound.
    EXPECT_EQ(emitter->Played(), (std::vector<EventReference>{place, built, select, unselect, pickup}));
}

TEST(BuildableAudioController, AnActiveBuildableStartsItsRadioAtGameReadyWithoutOneNothing) {
    BuildableRig rig;
    rig.OpenSave();
    auto* manager = engine::GameObject::Create("Radio")->AddComponent<RadioTransceiverManager>();
    TestKind* desk = rig.Spawn();
    // Active is set before the audio controller exists, so the radio cannot be started by a status
    // change the controller heard. It has to look at the current status when the game becomes
    // ready.
    desk->SetBuilderStatus(BuilderStatus::Active, false);
    engine::GameObject* radio = engine::GameObject::Create("RadioReceiver", desk->transform());
    // The object stays inactive while its components are added and both events are assigned, and
    // is switched on once it is complete.
    radio->SetActive(false);
    radio->AddComponent<StudioEventEmitter>();
    auto* receiver = radio->AddComponent<RadioReceiver>();
    receiver->_receiverEvent = EventReference::FromWords(6, 1, 0, 1);
    receiver->_transceiverEvent = EventReference::FromWords(6, 1, 0, 2);
    radio->SetActive(true);
    desk->gameObject()->AddComponent<StudioEventEmitter>();
    desk->gameObject()->AddComponent<BuildableAudioController>()->_sceneAmbient = receiver;
    // A second buildable without a receiver plays no radio.
    TestKind* bare = rig.Spawn(nullptr, "Bare");
    // Active like the first desk, but its controller has no receiver assigned, so game ready must
    // pass over it without a failure.
    bare->SetBuilderStatus(BuilderStatus::Active, false);
    bare->gameObject()->AddComponent<BuildableAudioController>();
    GameInitializationStatus::TagGameAsReady();
    // The receiver's own emitter plays just the receiver event, once. The transceiver event is
    // instead looked up through the manager, which must know it by the same reference.
    EXPECT_EQ(receiver->Emitter()->Played(), std::vector<EventReference>{EventReference::FromWords(6, 1, 0, 1)});
    EXPECT_NE(manager->Find(receiver->_transceiverEvent), nullptr);
}

}  // namespace buildable_audio_tests
}  // namespace airport

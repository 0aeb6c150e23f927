// The sounds of a planning slot and of a shop purchase: what is played, and when.
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "game/scene/views/audio/IAPPurchaseAudio.h"
#include "game/screens/planning/PlanningSlotAudio.h"
#include "game/screens/planning/UIPlanningSlot.h"
#include "game/scene/views/audio/StudioEventEmitter.h"

namespace airport {
namespace {

using Played = std::vector<EventReference>;
// The ids have to differ from one another, so that a swapped sound shows up in the emitter's list.
const EventReference kUnlockOk = EventReference::FromWords(9, 0, 0, 1);
const EventReference kUnlockFail = EventReference::FromWords(9, 0, 0, 2);
const EventReference kSelect = EventReference::FromWords(9, 0, 0, 3);
const EventReference kBase = EventReference::FromWords(9, 0, 0, 4);
const EventReference kSpecial = EventReference::FromWords(9, 0, 0, 5);

// Drives the slot's subjects directly, without a window, and reads what the emitter recorded. The
// unlock subject's bool picks between the success and the failure sound.
TEST(PlanningSlotAudio, PlaysTheSlotsUnlockAttemptsAndSelectionsWhileEnabled) {
    engine::GameObject* object = engine::GameObject::Create("Slot");
    auto* slot = object->AddComponent<UIPlanningSlot>();
    auto* emitter = object->AddComponent<StudioEventEmitter>();
    auto* audio = object->AddComponent<PlanningSlotAudio>();
    audio->_onUnlockSuccess = kUnlockOk;
    audio->_onUnlockFailure = kUnlockFail;
    audio->_onSelect = kSelect;

    slot->OnUnlock().OnNext(true);
    slot->OnUnlock().OnNext(false);
    slot->OnSelect().OnNext();
    EXPECT_EQ(emitter->Played(), (Played{kUnlockOk, kUnlockFail, kSelect}));

    audio->SetEnabled(false);
    slot->OnUnlock().OnNext(true);
    slot->OnSelect().OnNext();
    // Still the three from before: neither the unlock nor the selection made a sound while
    // disabled.
    EXPECT_EQ(emitter->Played().size(), 3u);
    audio->SetEnabled(true);
    slot->OnSelect().OnNext();
    // Exactly one more. Events sent while disabled are not caught up on, and enabling again must
    // not subscribe twice, which would give 5.
    EXPECT_EQ(emitter->Played().size(), 4u);
    engine::Object::DestroyImmediate(object);
}

TEST(IAPPurchaseAudio, HardCurrencyAndSpecialPacksHaveASoundAndOtherBundlesNone) {
    engine::GameObject* object = engine::GameObject::Create("Shop");
    auto* audio = object->AddComponent<IAPPurchaseAudio>();
    audio->_basePackEvent = kBase;
    audio->_specialPackEvent = kSpecial;
    audio->Trigger(BundleType::HardCurrency);  // no emitter yet: nothing, and no failure
    // Added after the audio component and still found, so the emitter is not fixed when the audio
    // is created. The earlier Trigger left nothing behind: kBase is listed once, not twice.
    auto* emitter = object->AddComponent<StudioEventEmitter>();
    for (BundleType type : {BundleType::HardCurrency, BundleType::SpecialPack, BundleType::SoftCurrency, BundleType::Workers,
                            BundleType::Tokens, BundleType::Hidden})
        audio->Trigger(type);
    EXPECT_EQ(emitter->Played(), (Played{kBase, kSpecial}));
    // A null event is how a bundle type without a sound is expressed.
    EXPECT_TRUE(audio->GetEventFromBundleType(BundleType::Workers).IsNull());
    engine::Object::DestroyImmediate(object);
}

}  // namespace
}  // namespace airport

// The animations passengers set off walking through an equipment: a trigger for the first one in
// (only passengers count), and the police control's doors opened for each and closed behind the
// last.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "game/scene/buildables/terminal/BuildablePaxAnimation.h"
#include "game/scene/buildables/terminal/PassengerTrigger.h"
#include "game/scene/buildables/terminal/PoliceControlDoorsAnimation.h"

namespace airport::passenger_animation_tests {

using Triggers = std::vector<std::string>;

// Every call makes a separate object, so a test can send the same passenger in and out. The layer
// is the only thing that differs between a passenger and anything else here.
engine::GameObject* Collider(int layer) {
    engine::GameObject* object = engine::GameObject::Create("Collider");
    object->SetLayer(layer);
    return object;
}

// The two strings are alternatives: one firing picks a single string and sets it on both
// animators. The checks therefore accept either name on the left one but require the right one to
// match it.
TEST(PassengerAnimations, TheFirstPassengerInSetsOneTriggerOnEveryAnimatorUntilAllHaveLeft) {
    engine::GameObject* equipment = engine::GameObject::Create("Desk");
    auto* left = equipment->AddComponent<engine::Animator>();
    auto* right = equipment->AddComponent<engine::Animator>();
    auto* animation = equipment->AddComponent<BuildablePaxAnimation>();
    animation->SetAnimators({left, right});
    animation->SetAnimationStrings({"Wave", "Nod"});
    engine::GameObject* a = Collider(kPassengerLayer);
    engine::GameObject* b = Collider(kPassengerLayer);
    engine::GameObject* truck = Collider(0);

    animation->OnTriggerEnter(truck);
    EXPECT_TRUE(left->Triggers().empty()) << "not a passenger";
    animation->OnTriggerEnter(a);
    animation->OnTriggerEnter(b);
    ASSERT_EQ(left->Triggers().size(), 1u) << "two passengers in one after the other: once";
    EXPECT_TRUE(left->Triggers()[0] == "Wave" || left->Triggers()[0] == "Nod") << left->Triggers()[0];
    EXPECT_EQ(right->Triggers(), left->Triggers());
    // The truck leaves while two passengers are inside. If its exit counted, the count would
    // already drop from 2 to 1 here.
    animation->OnTriggerExit(truck);
    animation->OnTriggerExit(a);
    animation->OnTriggerExit(b);
    EXPECT_EQ(animation->PassengerCount(), 0);
    // With the count back at 0 the animation may fire again: a takes it from 0 to 1 and sets a
    // trigger, b takes it to 2 and sets none, so each animator holds 1 + 1 = 2 triggers.
    animation->OnTriggerEnter(a);
    animation->OnTriggerEnter(b);
    EXPECT_EQ(left->Triggers().size(), 2u) << "the next two fire it once more";
    EXPECT_EQ(right->Triggers().size(), 2u);
}

// Unlike the animation above, every passenger's enter sets a trigger here, even with the doors
// already open. Only the exit that empties the control sets Close.
TEST(PassengerAnimations, ThePoliceDoorsOpenForEachPassengerAndCloseBehindTheLast) {
    engine::GameObject* control = engine::GameObject::Create("PoliceControl");
    auto* doors = control->AddComponent<engine::Animator>();
    auto* animation = control->AddComponent<PoliceControlDoorsAnimation>();
    animation->SetDoorAnimator(doors);
    engine::GameObject* a = Collider(kPassengerLayer);
    engine::GameObject* b = Collider(kPassengerLayer);

    animation->OnTriggerEnter(Collider(3));
    EXPECT_TRUE(doors->Triggers().empty());
    animation->OnTriggerEnter(a);
    animation->OnTriggerEnter(b);
    EXPECT_TRUE(animation->DoorOpened());
    animation->OnTriggerExit(a);
    // Comparing the whole list, not just its last entry, also shows that the exit of a added
    // nothing.
    EXPECT_EQ(doors->Triggers(), (Triggers{"Open", "Open"})) << "one still inside: open";
    animation->OnTriggerExit(b);
    EXPECT_EQ(doors->Triggers(), (Triggers{"Open", "Open", "Close"}));
    EXPECT_FALSE(animation->DoorOpened());
    animation->OnTriggerExit(a);  // a leave without an enter closes nothing twice
    EXPECT_EQ(doors->Triggers().size(), 3u);
}

}  // namespace airport::passenger_animation_tests

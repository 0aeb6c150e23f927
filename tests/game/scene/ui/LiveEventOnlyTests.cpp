// An object shown only while a main live event is set.
#include <gtest/gtest.h>

#include <memory>

#include "engine/GameObject.h"
#include "game/scene/ui/LiveEventOnly.h"
#include "game/services/liveops/LiveEvent.h"
#include "game/services/liveops/LiveEventManager.h"

namespace airport {
namespace {

TEST(LiveEventOnly, HiddenAtCreationThenFollowsTheMainEvent) {
    auto* manager = engine::GameObject::Create("LiveEventManager")->AddComponent<LiveEventManager>();
    manager->SetMainEvent(std::make_shared<LiveEvent>());
    engine::GameObject* banner = engine::GameObject::Create("Banner");
    banner->AddComponent<LiveEventOnly>();
    EXPECT_FALSE(banner->ActiveSelf()) << "hidden at creation, even with an event set";
    manager->SetMainEvent(std::make_shared<LiveEvent>());
    EXPECT_TRUE(banner->ActiveSelf());
    manager->SetMainEvent(nullptr);
    EXPECT_FALSE(banner->ActiveSelf());
    banner->SetActive(true);  // enabled while no main event: hidden again
    EXPECT_FALSE(banner->ActiveSelf());
}

}  // namespace
}  // namespace airport

// Ghost walls and construction obstacles: the engine's trigger contacts (enter, each frame of
// stay, exit) drive a wall piece that hides and opens while equipment stands in it, and a
// construction site's box carves the terminal's floor until its construction ends.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/EngineLoop.h"
#include "engine/GameObject.h"
#include "engine/NavMeshObstacle.h"
#include "engine/Physics.h"
#include "engine/Renderer.h"
#include "engine/Transform.h"
#include "engine/TriggerContacts.h"
#include "game/data/config/BuildableConfiguration.h"
#include "game/data/core/BroadcastEvents.h"
#include "game/scene/builder/BuilderGhostWall.h"
#include "game/scene/builder/DynamicNavMeshObstacle.h"
#include "platform/messenger/Messenger.h"

namespace airport {
namespace ghost_wall_tests {

using engine::GameObject;
using engine::Vector3;

// Plain pointers into one scene object. They own nothing, and destroying `object` ends the use of
// the rest. `obstacle` is null for a wall made without one.
struct Wall {
    GameObject* object;
    BuilderGhostWall* wall;
    engine::MeshRenderer* renderer;
    engine::NavMeshObstacle* obstacle;
};

// The trigger box covers x from -2 to 2, y from 0 to 2 and z from -0.5 to 0.5; whatever stands in
// that space counts as being in the wall.
Wall MakeWall(bool withObstacle = true) {
    GameObject* object = GameObject::Create("GhostWall");
    object->transform()->SetPosition({0, 1, 0});
    auto* trigger = object->AddComponent<engine::BoxCollider>();
    trigger->SetSize({4, 2, 1});
    trigger->SetIsTrigger(true);
    auto* renderer = object->AddComponent<engine::MeshRenderer>();
    // The obstacle is optional. The wall then has just its renderer to switch, and the two-desk
    // test runs on such a wall.
    engine::NavMeshObstacle* obstacle = withObstacle ? object->AddComponent<engine::NavMeshObstacle>() : nullptr;
    auto* wall = object->AddComponent<BuilderGhostWall>(renderer, obstacle);
    return {object, wall, renderer, obstacle};
}

// A solid box, not a trigger. The tag on its object is what tells equipment from everything else,
// and the object's name is what the wall remembers.
engine::BoxCollider* MakeCollider(const std::string& name, const std::string& tag, Vector3 at) {
    GameObject* object = GameObject::Create(name);
    object->SetTag(tag);
    object->transform()->SetPosition(at);
    auto* box = object->AddComponent<engine::BoxCollider>();
    box->SetSize({1, 2, 1});
    return box;
}

// Counts what the contacts tell.
class Listener : public engine::MonoBehaviour, public engine::ITriggerContactListener {
public:
    // The collider passed in is ignored: these counters show how often a contact is told, not who
    // made it.
    void OnTriggerEnter(engine::Collider&) override { ++enters; }
    void OnTriggerStay(engine::Collider&) override { ++stays; }
    void OnTriggerExit(engine::Collider&) override { ++exits; }
    int enters = 0, stays = 0, exits = 0;
};

const Vector3 kInside{0, 1, 0};
// Far outside the wall, whose box ends at x = 2, while a collider placed here begins at 19.5.
const Vector3 kAway{20, 1, 0};

TEST(TriggerContacts, AContactBeginsLastsEachFrameAndEnds) {
    GameObject* trigger = GameObject::Create("Trigger");
    auto* box = trigger->AddComponent<engine::BoxCollider>();
    box->SetIsTrigger(true);
    auto* listener = trigger->AddComponent<Listener>();
    engine::BoxCollider* other = MakeCollider("Other", "Untagged", kAway);
    // A step with the other collider far off, to show that no contact is told before the two meet.
    engine::EngineLoop::Step();
    EXPECT_EQ(listener->enters, 0);
    other->transform()->SetPosition(kInside);
    // The first of the three steps tells the beginning and the other two the stay; the frame of
    // the beginning sends no stay of its own.
    engine::EngineLoop::Step(3);
    EXPECT_EQ(listener->enters, 1);
    EXPECT_EQ(listener->stays, 2);
    other->transform()->SetPosition(kAway);
    // Two steps but one end: a contact that is over is not told again.
    engine::EngineLoop::Step(2);
    EXPECT_EQ(listener->exits, 1);
    // Disabled, a collider ends its contacts; a destroyed one sends no end.
    other->transform()->SetPosition(kInside);
    engine::EngineLoop::Step();
    other->SetEnabled(false);
    engine::EngineLoop::Step();
    EXPECT_EQ(listener->exits, 2);
    // Enabling it again starts a new contact, so the destruction that follows hits a collider that
    // is touching the trigger. The count of ends staying at 2 would otherwise prove nothing.
    other->SetEnabled(true);
    engine::EngineLoop::Step();
    engine::Object::DestroyImmediate(other->gameObject());
    engine::EngineLoop::Step();
    EXPECT_EQ(listener->exits, 2);
    engine::Object::DestroyImmediate(trigger);
}

TEST(GhostWall, EquipmentHidesAndOpensTheWallUntilItLeavesAndOthersChangeNothing) {
    Wall wall = MakeWall();
    engine::BoxCollider* passenger = MakeCollider("Passenger", "Untagged", kInside);
    // One step for the beginning and one for a stay, so both paths are shown to ignore an untagged
    // collider.
    engine::EngineLoop::Step(2);
    EXPECT_TRUE(wall.renderer->Enabled()) << "a passenger never changes the wall";
    EXPECT_TRUE(wall.obstacle->Enabled());

    // The desk joins the passenger, who stays in the wall to the end of the test.
    engine::BoxCollider* desk = MakeCollider("EquipmentCollider", BuilderGhostWall::kEquipmentTag, kInside);
    engine::EngineLoop::Step();
    EXPECT_FALSE(wall.renderer->Enabled());
    EXPECT_FALSE(wall.obstacle->Enabled());
    EXPECT_EQ(wall.wall->CurrentCollidingEquipment(), "EquipmentCollider");
    // Each frame of stay hides it again.
    wall.renderer->SetEnabled(true);
    engine::EngineLoop::Step();
    EXPECT_FALSE(wall.renderer->Enabled());

    // The passenger is still inside when the desk leaves, so an untagged collider does not keep
    // the wall open either.
    desk->transform()->SetPosition(kAway);
    engine::EngineLoop::Step();
    EXPECT_TRUE(wall.renderer->Enabled()) << "moved away: the wall shows and blocks again";
    EXPECT_TRUE(wall.obstacle->Enabled());
    EXPECT_EQ(wall.wall->CurrentCollidingEquipment(), "");
    for (engine::Collider* c : std::vector<engine::Collider*>{passenger, desk}) engine::Object::DestroyImmediate(c->gameObject());
    engine::Object::DestroyImmediate(wall.object);
}

TEST(GhostWall, TwoDesksAndAStashedDesk) {
    Wall wall = MakeWall(false);
    engine::EngineLoop::Step();  // the wall listens from its start
    engine::BoxCollider* first = MakeCollider("DeskA", BuilderGhostWall::kEquipmentTag, kInside);
    // One unit to the side, covering x from 0.5 to 1.5, so both desks are within the wall at the
    // same time.
    engine::BoxCollider* second = MakeCollider("DeskB", BuilderGhostWall::kEquipmentTag, {1, 1, 0});
    engine::EngineLoop::Step();
    EXPECT_FALSE(wall.renderer->Enabled());
    // The wall remembers a single name. Which desk that is depends on the order in which the
    // contacts are told, so the test reads it and picks the two roles from it.
    const std::string remembered = wall.wall->CurrentCollidingEquipment();
    ASSERT_FALSE(remembered.empty());
    // The one it does not remember leaves: nothing; the other still reports its stay.
    engine::BoxCollider* other = remembered == "DeskA" ? second : first;
    engine::BoxCollider* kept = remembered == "DeskA" ? first : second;
    other->transform()->SetPosition(kAway);
    engine::EngineLoop::Step();
    EXPECT_FALSE(wall.renderer->Enabled());

    // The remembered desk is stashed: its object goes without an end of contact, the broadcast opens the wall.
    platform::Messenger::Broadcast<engine::Collider*>(BroadcastEvents::EquipmentDestroyed, kept);
    // Destroyed after the broadcast, which hands out the collider's pointer and needs it alive. No
    // engine step runs before the two checks, so the wall is shown again by the broadcast and not
    // by an end of contact.
    engine::Object::DestroyImmediate(kept->gameObject());
    EXPECT_TRUE(wall.renderer->Enabled());
    EXPECT_EQ(wall.wall->CurrentCollidingEquipment(), "");
    engine::Object::DestroyImmediate(other->gameObject());
    engine::Object::DestroyImmediate(wall.object);
}

TEST(DynamicNavMeshObstacle, AThreeByTwoSiteCarvesATwoByOneBoxAndMarksTheTerminalChanged) {
    BuildableConfiguration configuration;
    configuration.SetSize(3, 2, true);
    GameObject* object = GameObject::Create("Site");
    auto* site = object->AddComponent<DynamicNavMeshObstacle>();
    // The counter is static and runs on across objects, so the test compares it with earlier
    // readings and never with a fixed number.
    const uint64_t before = DynamicNavMeshObstacle::ChangeCount();
    // The box is one unit smaller than the site on each side of its floor plan, 3 by 2 becoming 2
    // by 1, with a height of 2.
    site->Initialize(&configuration);
    ASSERT_NE(site->Obstacle(), nullptr);
    EXPECT_EQ(site->Obstacle()->size, Vector3(2, 2, 1));
    EXPECT_TRUE(site->Obstacle()->carving);
    EXPECT_TRUE(site->Obstacle()->carveOnlyStationary);
    EXPECT_GT(DynamicNavMeshObstacle::ChangeCount(), before);
    const uint64_t added = DynamicNavMeshObstacle::ChangeCount();
    // Switching the obstacle off alters the walkable floor just as adding it did, so it has to
    // raise the counter too.
    site->SetObstacleEnabled(false);
    EXPECT_GT(DynamicNavMeshObstacle::ChangeCount(), added);
    const uint64_t disabled = DynamicNavMeshObstacle::ChangeCount();
    // Destroys the component and not its object. The object lives on, which lets the next line
    // look for an obstacle left behind.
    engine::Object::DestroyImmediate(site);
    EXPECT_EQ(object->GetComponent<engine::NavMeshObstacle>(), nullptr) << "the obstacle goes with it";
    // Removal counts as a change even though the obstacle was already disabled.
    EXPECT_GT(DynamicNavMeshObstacle::ChangeCount(), disabled);
    engine::Object::DestroyImmediate(object);
}

}  // namespace ghost_wall_tests
}  // namespace airport

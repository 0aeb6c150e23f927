// A construction site inside the terminal: its carving box is an obstacle of the terminal's
// navigation mesh, which the buildable registry rebuilds on the next frame, so that passengers
// walk round the site and, once the construction ends, through the spot.
#include <gtest/gtest.h>

#include <vector>

#include "engine/EngineLoop.h"
#include "engine/Physics.h"
#include "engine/Renderer.h"
#include "engine/GameObject.h"
#include "engine/NavMesh.h"
#include "engine/NavMeshPath.h"
#include "engine/RecastNavMesh.h"
#include "engine/Transform.h"
#include "game/data/config/BuildableConfiguration.h"
#include "game/scene/buildables/airfield/support/StartingAirfield.h"
#include "game/scene/buildables/core/Buildable.h"
#include "game/scene/buildables/terminal/Shop.h"
#include "game/scene/builder/BuilderGhostWall.h"
#include "game/scene/builder/DynamicNavMeshObstacle.h"

namespace airport {
namespace site_obstacle_tests {

class SiteObstacle : public testing::StartingAirfield {};

float Length(const engine::NavMeshPath& path) {
    float length = 0;
    for (size_t i = 1; i < path.Corners().size(); ++i) length += engine::Vector3::Distance(path.Corners()[i - 1], path.Corners()[i]);
    return length;
}

TEST_F(SiteObstacle, PassengersWalkRoundASiteAndThroughTheSpotOnceItEnds) {
    Shop* shop = nullptr;
    for (Buildable* buildable : std::as_const(Registry().Buildables()))
        if ((shop = dynamic_cast<Shop*>(buildable))) break;
    ASSERT_NE(shop, nullptr);
    const BuildableConfiguration& configuration = *shop->Configuration();
    ASSERT_GE(configuration.Width(), 3);
    ASSERT_GE(configuration.Depth(), 3);
    const engine::Vector3 at = shop->transform()->Position();
    const float reach = static_cast<float>(configuration.Width()) * 0.5f + 1.5f;
    const engine::Vector3 from{at.x - reach, 0, at.z}, to{at.x + reach, 0, at.z};
    auto path = [&] {
        engine::NavMeshPath p;
        EXPECT_TRUE(engine::NavMesh::CalculatePath(from, to, -1, p));
        return p;
    };
    engine::EngineLoop::Step();
    const float open = Length(path());
    EXPECT_NEAR(open, 2 * reach, 0.5f) << "nothing stands in the way of the open floor";

    auto* site = shop->gameObject()->AddComponent<DynamicNavMeshObstacle>();
    site->Initialize(&configuration);
    ASSERT_EQ(Registry().TerminalObstacles().size(), 1u);
    engine::EngineLoop::Step();
    const engine::NavMeshPath round = path();
    EXPECT_GT(Length(round), open + 0.5f) << "the path goes round the site";
    for (const engine::Vector3& corner : round.Corners())
        EXPECT_FALSE(std::abs(corner.x - at.x) < (configuration.Width() - 1) * 0.5f && std::abs(corner.z - at.z) < (configuration.Depth() - 1) * 0.5f);

    // The construction ends: the site's obstacle goes and the floor is open again next frame.
    engine::Object::DestroyImmediate(site);
    EXPECT_TRUE(Registry().TerminalObstacles().empty());
    engine::EngineLoop::Step();
    EXPECT_NEAR(Length(path()), open, 0.1f);
}

// A wall piece across the floor blocks the way while no equipment stands in it: passengers walk
// round it, through it once a desk stands in its opening, and round again once the desk goes.
TEST_F(SiteObstacle, AGhostWallsPieceIsInTheFloorUntilEquipmentStandsInIt) {
    Shop* shop = nullptr;
    for (Buildable* buildable : std::as_const(Registry().Buildables()))
        if ((shop = dynamic_cast<Shop*>(buildable))) break;
    ASSERT_NE(shop, nullptr);
    // The shop's own footprint (an "Equipment" box) is taken off, so that only the test's desk opens the wall.
    for (engine::Collider* collider : shop->gameObject()->GetComponentsInChildren<engine::Collider>())
        if (collider->gameObject()->CompareTag(BuilderGhostWall::kEquipmentTag)) collider->SetEnabled(false);
    const engine::Vector3 at = shop->transform()->Position();
    const engine::Vector3 from{at.x - 4, 0, at.z}, to{at.x + 4, 0, at.z};
    auto length = [&] {
        engine::NavMeshPath p;
        EXPECT_TRUE(engine::NavMesh::CalculatePath(from, to, -1, p));
        return Length(p);
    };
    engine::EngineLoop::Step();
    const float open = length();
    ASSERT_GT(open, 6.0f) << "a way across the shop's spot";

    engine::GameObject* piece = engine::GameObject::Create("GhostWall");
    piece->transform()->SetPosition({at.x, 0, at.z});  // on the floor, as its obstacle carves it
    auto* trigger = piece->AddComponent<engine::BoxCollider>();
    trigger->SetSize({1, 2, 4});
    trigger->SetIsTrigger(true);
    auto* renderer = piece->AddComponent<engine::MeshRenderer>();
    auto* obstacle = piece->AddComponent<engine::NavMeshObstacle>();
    obstacle->size = {1, 2, 4};
    obstacle->carving = true;
    piece->AddComponent<BuilderGhostWall>(renderer, obstacle);
    engine::EngineLoop::Step(2);
    ASSERT_EQ(Registry().TerminalObstacles().size(), 1u);
    EXPECT_GT(length(), open + 0.5f) << "the wall stands in the way";

    engine::GameObject* desk = engine::GameObject::Create("checkin_desk");
    desk->SetTag(BuilderGhostWall::kEquipmentTag);
    desk->transform()->SetPosition({at.x, 0, at.z});
    desk->AddComponent<engine::BoxCollider>()->SetSize({1, 2, 1});
    engine::EngineLoop::Step(3);
    EXPECT_FALSE(obstacle->Enabled());
    EXPECT_TRUE(Registry().TerminalObstacles().empty());
    EXPECT_NEAR(length(), open, 0.1f) << "the desk opens the wall";
    // Its contact lasting does not rebuild the floor again.
    const uint64_t changes = DynamicNavMeshObstacle::ChangeCount();
    engine::EngineLoop::Step(3);
    EXPECT_EQ(DynamicNavMeshObstacle::ChangeCount(), changes);

    desk->transform()->SetPosition({at.x + 30, 0, at.z});
    engine::EngineLoop::Step(3);
    EXPECT_TRUE(obstacle->Enabled());
    EXPECT_GT(length(), open + 0.5f) << "closed again";

    engine::Object::DestroyImmediate(piece);
    engine::EngineLoop::Step();
    EXPECT_TRUE(Registry().TerminalObstacles().empty());
    EXPECT_NEAR(length(), open, 0.1f);
    engine::Object::DestroyImmediate(desk);
}

}  // namespace site_obstacle_tests
}  // namespace airport

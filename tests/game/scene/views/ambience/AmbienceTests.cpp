// Scene ambience: the wall fade's distance and facing rules, the cars on their paths at the game
// speed, the door's passenger count and the terminal's exterior shell.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/Animator.h"
#include "engine/Camera.h"
#include "engine/EngineLoop.h"
#include "engine/GameObject.h"
#include "engine/Physics.h"
#include "engine/Transform.h"
#include "engine/TriggerZone.h"
#include "game/data/core/BroadcastEvents.h"
#include "game/data/core/GameInitializationStatus.h"
#include "game/scene/ui/UIManager.h"
#include "game/scene/views/ambience/CameraWallFade.h"
#include "game/scene/views/ambience/CarsBehavior.h"
#include "game/scene/views/ambience/DoorOpener.h"
#include "game/scene/views/ambience/TerminalExteriorEnabler.h"
#include "game/simulation/core/GameEngine.h"
#include "platform/messenger/Messenger.h"

namespace airport {
namespace ambience_tests {

using engine::GameObject;
using engine::Vector3;

// Builds small scenes in code, runs the engine loop by hand and reads back what the ambience
// components did. A test sets a component's fields right after adding it, and the first Step comes
// later, so the component's frames see them filled in. The view flag, the game speed and the
// messenger are static and outlive a test's objects, so a test that needs a particular value sets
// it itself. Objects are destroyed and then stepped once before the next check relies on them
// being gone.
engine::Camera* MainCamera(Vector3 at) {
    GameObject* object = GameObject::Create("Main Camera");
    object->SetTag(engine::Camera::kMainCameraTag);
    object->transform()->SetPosition(at);
    return object->AddComponent<engine::Camera>();
}

// Plain pointers to objects that belong to the scene. They are of no use once the wall has been
// destroyed, so each case builds a new set.
struct FadingWall {
    CameraWallFade* fade;
    GameObject* wall;
    GameObject* cut;
};
// The full wall starts shown and the cut one hidden, which is the uncut state. A case that expects
// a cut therefore has to see both objects change.
FadingWall Wall(WallFacingDirection direction) {
    GameObject* object = GameObject::Create("Wall");
    GameObject* wall = GameObject::Create("Full", object->transform());
    GameObject* cut = GameObject::Create("Cut", object->transform());
    cut->SetActive(false);
    auto* fade = object->AddComponent<CameraWallFade>();
    fade->_wall = wall;
    fade->_wallHidden = cut;
    fade->_wallDirection = direction;
    return {fade, wall, cut};
}

// The wall gets no position of its own, so the camera's coordinates in a case read as its offset
// from the wall. The wall is cut only if the camera is near enough, on the side the wall faces,
// and the view is the interior one.
TEST(CameraWallFade, CutsAwayWithinAHundredAndFiftyOnItsFacingSideInTheInteriorViewOnly) {
    GameInitializationStatus::TagGameAsReady();
    UIManager::IsExteriorView().SetValue(false);
    engine::Camera* camera = MainCamera({0, 0, 0});
    struct Case {
        WallFacingDirection direction;
        Vector3 camera;
        bool cut;
    };
    // The limit itself counts as near: 150 on the north side cuts, 150.01 does not. North is +z,
    // South -z, East +x and West -x, so a camera at x 100 cuts the East wall and leaves the West
    // one. A camera exactly at the wall is on neither side and cuts nothing.
    for (const Case c : {Case{WallFacingDirection::North, {0, 0, 150.0f}, true}, Case{WallFacingDirection::North, {0, 0, 150.01f}, false},
                         Case{WallFacingDirection::North, {0, 0, -100}, false}, Case{WallFacingDirection::South, {0, 0, -100}, true},
                         Case{WallFacingDirection::East, {100, 0, 0}, true}, Case{WallFacingDirection::West, {100, 0, 0}, false},
                         Case{WallFacingDirection::North, {0, 0, 0}, false}}) {
        FadingWall w = Wall(c.direction);
        camera->transform()->SetPosition(c.camera);
        engine::EngineLoop::Step();
        EXPECT_EQ(w.fade->Hidden(), c.cut) << static_cast<int>(c.direction) << " at z " << c.camera.z << " x " << c.camera.x;
        EXPECT_EQ(w.wall->ActiveSelf(), !c.cut);
        EXPECT_EQ(w.cut->ActiveSelf(), c.cut);
        // Only a cut wall can show that the exterior view brings it back; for an uncut one these
        // checks would pass without any change.
        if (c.cut) {
            // The exterior view shows every wall at once.
            UIManager::IsExteriorView().SetValue(true);
            engine::EngineLoop::Step();
            EXPECT_FALSE(w.fade->Hidden());
            EXPECT_TRUE(w.wall->ActiveSelf());
            // The flag is shared by all walls. Left at true, it would keep the next case's wall
            // whole and fail the cases that expect a cut.
            UIManager::IsExteriorView().SetValue(false);
        }
        GameObject::Destroy(w.fade->gameObject());
        engine::EngineLoop::Step();
    }
    // 7 is none of the directions. No frame runs with this wall, so the bad value is met only by
    // the direct call below.
    const FadingWall bad = Wall(static_cast<WallFacingDirection>(7));
    EXPECT_THROW(bad.fade->GetDirection(), std::out_of_range);
}

// The waypoints are driven in the order given here. The path holds the transforms of its child
// objects, not copies of the points.
WaypointsPath* Path(std::initializer_list<Vector3> points) {
    GameObject* object = GameObject::Create("Path");
    auto* path = object->AddComponent<WaypointsPath>();
    for (const Vector3& p : points) {
        GameObject* waypoint = GameObject::Create("Waypoint", object->transform());
        waypoint->transform()->SetPosition(p);
        path->_waypoints.push_back(waypoint->transform());
    }
    return path;
}

// Speeds are checked by distance covered, using the speed the car itself reports, so the value it
// got between 8 and 9 does not matter.
TEST(CarsBehavior, DrivesItsPathAtTheGameSpeedAndWaitsAtTheEnd) {
    GameInitializationStatus::TagGameAsReady();
    // One waypoint: put on it, there at once, past the end, a wait of 0 to 14 s.
    GameObject* lone = GameObject::Create("Lone car");
    auto* loneCar = lone->AddComponent<CarsBehavior>();
    loneCar->_paths = {Path({{5, 0, 5}})};
    engine::EngineLoop::Step(2, 0.02);
    EXPECT_EQ(lone->transform()->Position(), (Vector3{5, 0, 5}));
    EXPECT_FALSE(loneCar->IsMoving());
    EXPECT_GE(loneCar->RestartIn(), 0.0f);
    EXPECT_LE(loneCar->RestartIn(), 14.0f);

    // Two cars on a long straight road, one at game speed 1 and one made to drive at 3.
    struct Run {
        GameObject* object;
        CarsBehavior* car;
    };
    std::vector<Run> runs;
    for (int i = 0; i < 2; ++i) {
        GameObject* object = GameObject::Create("Car");
        auto* car = object->AddComponent<CarsBehavior>();
        // The road is long enough that no car reaches its end: at most 9 * 3 * 0.98, about 26.5 of
        // the 1000 units.
        car->_paths = {Path({{0, 0, 0}, {1000, 0, 0}})};
        car->_speedModifier = 10;
        runs.push_back({object, car});
    }
    engine::EngineLoop::Step(2, 0.02);
    for (Run& r : runs) {
        // A fresh scene starts at a random waypoint: start both from the first.
        r.object->transform()->SetPosition({0, 0, 0});
        r.car->StartAtWaypoint();
        EXPECT_GE(r.car->Speed(), 8.0f);
        EXPECT_LE(r.car->Speed(), 9.0f);
    }
    // Set on each car directly, because a change through GameEngine would give both the same
    // speed.
    runs[0].car->UpdateSpeed(1);
    runs[1].car->UpdateSpeed(3);
    // The first frame finds the car on its first waypoint; the next 49 drive.
    engine::EngineLoop::Step(50, 0.02);
    for (size_t i = 0; i < runs.size(); ++i) {
        // 49 frames of 0.02 s are 0.98 s. A car of speed 8.5 should stand at 8.33 at game speed 1
        // and at 24.99 at 3. One frame covers at least 0.16, so the 0.05 tolerance catches a
        // single frame too many or too few.
        const float expected = runs[i].car->Speed() * (i == 0 ? 1.0f : 3.0f) * 0.98f;
        EXPECT_NEAR(runs[i].object->transform()->Position().x, expected, 0.05f) << i;
    }
    // Game speed 0: they stand still. A destroyed car no longer hears speed changes.
    GameEngine::UpdateGameSpeed(0);
    const float held = runs[0].object->transform()->Position().x;
    engine::EngineLoop::Step(10, 0.02);
    EXPECT_FLOAT_EQ(runs[0].object->transform()->Position().x, held);
    GameObject::Destroy(runs[1].object);
    engine::EngineLoop::Step();
    // Sent after the second car is gone, and it also puts the static game speed back to 1.
    GameEngine::UpdateGameSpeed(1);
}

TEST(DoorOpener, OpensWhilePassengersStandInItsZoneAndNeverCountsBelowNone) {
    GameObject* door = GameObject::Create("Door");
    auto* zone = door->AddComponent<engine::BoxCollider>();
    zone->SetIsTrigger(true);
    // Centred on the door, the zone reaches 5 units each way in x and z, so the passengers near
    // the origin are inside and the one moved to x 50 is well out.
    zone->SetSize({10, 4, 10});
    door->AddComponent<engine::TriggerZone>();
    auto* animator = door->AddComponent<engine::Animator>();
    auto* opener = door->AddComponent<DoorOpener>();
    opener->_doorAnimator = animator;
    const auto passenger = [](Vector3 at, int layer) {
        GameObject* p = GameObject::Create("Passenger");
        p->SetLayer(layer);
        p->transform()->SetPosition(at);
        p->AddComponent<engine::SphereCollider>()->SetRadius(0.5f);
        return p;
    };
    // A collider leaving that never came in: nothing (the count stays at 0, the door shut).
    opener->OnTriggerExit(8);
    EXPECT_EQ(opener->PassengerCount(), 0);
    EXPECT_TRUE(opener->Closed());
    GameObject* a = passenger({1, 0, 1}, 8);
    GameObject* b = passenger({-1, 0, -1}, 8);
    passenger({2, 0, 0}, 0);  // not a passenger
    engine::EngineLoop::Step(2, 0.02);
    EXPECT_EQ(opener->PassengerCount(), 2);
    EXPECT_FALSE(opener->Closed());
    EXPECT_TRUE(animator->GetBool("Open"));
    a->transform()->SetPosition({50, 0, 0});
    engine::EngineLoop::Step(2, 0.02);
    EXPECT_EQ(opener->PassengerCount(), 1);
    EXPECT_FALSE(opener->Closed()) << "one still inside";
    // The second one goes (its object destroyed inside counts as leaving).
    GameObject::Destroy(b);
    engine::EngineLoop::Step(2, 0.02);
    EXPECT_EQ(opener->PassengerCount(), 0);
    EXPECT_TRUE(opener->Closed());
    // Closing has to set one animator flag and clear the other, so both are read.
    EXPECT_TRUE(animator->GetBool("Close"));
    EXPECT_FALSE(animator->GetBool("Open"));
    // The spurious exit after that leaves the next passenger able to open it.
    opener->OnTriggerExit(8);
    passenger({0, 0, 0}, 8);
    engine::EngineLoop::Step(2, 0.02);
    EXPECT_FALSE(opener->Closed());
}

// The enabler acts on the message, not on the flag: changing the flag alone leaves the roof as it
// is, and the broadcast makes it read the current view.
TEST(TerminalExteriorEnabler, TheShellFollowsTheViewFromTheFirstChangeAndItsListenerEndsWithIt) {
    GameObject* shell = GameObject::Create("Shell");
    GameObject* roof = GameObject::Create("Roof", shell->transform());
    auto* enabler = shell->AddComponent<TerminalExteriorEnabler>();
    enabler->_terminalExteriorObject = roof;
    engine::EngineLoop::Step();
    UIManager::IsExteriorView().SetValue(false);
    EXPECT_TRUE(roof->ActiveSelf()) << "nothing before the first view change";
    platform::Messenger::Broadcast(BroadcastEvents::SwitchView);
    EXPECT_FALSE(roof->ActiveSelf());
    UIManager::IsExteriorView().SetValue(true);
    platform::Messenger::Broadcast(BroadcastEvents::SwitchView);
    EXPECT_TRUE(roof->ActiveSelf());
    GameObject::Destroy(shell);
    engine::EngineLoop::Step();
    platform::Messenger::Broadcast(BroadcastEvents::SwitchView);  // no listener left to call
}

}  // namespace ambience_tests
}  // namespace airport

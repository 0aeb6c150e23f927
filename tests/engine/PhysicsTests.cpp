// Ray casts and overlaps against box and sphere colliders, layer masks and triggers, and the
// camera's conversions between world, viewport and screen.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <set>
#include <string>

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/MonoBehaviour.h"
#include "engine/Physics.h"
#include "engine/Quaternion.h"
#include "engine/Transform.h"
#include "engine/TriggerContacts.h"
#include "engine/ui/RectTransform.h"

namespace airport::engine {
namespace {

constexpr float kEps = 1e-4f;

// The size is in the object's own space, before its scale and turn, and euler is in degrees. The
// object owns the collider; the returned pointer is valid only while the object lives.
BoxCollider* Box(Vector3 at, Vector3 size, int layer = 0, Vector3 euler = {}) {
    GameObject* go = GameObject::Create("box");
    go->SetLayer(layer);
    go->transform()->SetPosition(at);
    go->transform()->SetEulerAngles(euler);
    auto* box = go->AddComponent<BoxCollider>();
    box->SetSize(size);
    return box;
}

SphereCollider* Sphere(Vector3 at, float radius, int layer = 0) {
    GameObject* go = GameObject::Create("sphere");
    go->SetLayer(layer);
    go->transform()->SetPosition(at);
    auto* s = go->AddComponent<SphereCollider>();
    s->SetRadius(radius);
    return s;
}

TEST(EnginePhysics, RaysMeetBoxesAndSpheresAtTheirSurface) {
    struct Case {
        const char* what;
        Ray ray;
        bool hits;
        float distance;
        Vector3 normal;
    };
    Box({0, 0, 0}, {2, 2, 2});
    // The box reaches from -1 to 1 on each axis: from y 10 the top is 9 away, from x -5 the side
    // is 4 away, and a ray at height 1.5 clears it. A ray that starts inside hits at distance 0
    // with a normal facing back along the ray.
    const std::vector<Case> cases = {
        {"down onto the top face", Ray({0, 10, 0}, {0, -1, 0}), true, 9.0f, {0, 1, 0}},
        {"along x onto the side", Ray({-5, 0.5f, 0}, {1, 0, 0}), true, 4.0f, {-1, 0, 0}},
        {"passing beside", Ray({-5, 1.5f, 0}, {1, 0, 0}), false, 0, {}},
        {"pointing away", Ray({0, 10, 0}, {0, 1, 0}), false, 0, {}},
        {"from inside: at its origin", Ray({0, 0, 0}, {0, 1, 0}), true, 0.0f, {0, -1, 0}},
    };
    for (const Case& c : cases) {
        RaycastHit hit;
        ASSERT_EQ(Physics::Raycast(c.ray, hit), c.hits) << c.what;
        // On a miss nothing is asked of the hit's fields, so the zeros in those cases are only
        // fillers.
        if (!c.hits) continue;
        EXPECT_NEAR(hit.distance, c.distance, kEps) << c.what;
        EXPECT_NEAR((hit.normal - c.normal).Magnitude(), 0.0f, kEps) << c.what;
        EXPECT_NEAR((hit.point - c.ray.GetPoint(c.distance)).Magnitude(), 0.0f, kEps) << c.what;
    }
}

TEST(EnginePhysics, TurnedAndScaledShapesAndTheNearestHit) {
    // Turned, the box covers x 8 to 12, which gives the distance of 8 below. Scale is applied
    // after the collider is made, so the query has to read the transform as it stands then.
    BoxCollider* turned = Box({10, 0, 0}, {1, 1, 4}, 0, {0, 90, 0});  // 4 long along x once turned
    turned->transform()->SetLocalScale({1, 2, 1});                   // 2 high
    SphereCollider* ball = Sphere({0, 0, 20}, 1.0f);
    ball->transform()->SetLocalScale({1, 3, 1});  // the largest axis scales the radius: 3

    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Ray({0, 0, 0}, {1, 0, 0}), hit));
    EXPECT_EQ(hit.collider, turned);
    EXPECT_NEAR(hit.distance, 8.0f, kEps);
    // At scale 1 the box would end at y 0.5 and this ray would pass over it; doubled, it reaches y
    // 1.
    EXPECT_TRUE(Physics::Raycast(Ray({10, 0.9f, -5}, {0, 0, 1}), hit));  // within its doubled height
    ASSERT_TRUE(Physics::Raycast(Ray({0, 0, 0}, {0, 0, 1}), hit));
    EXPECT_EQ(hit.collider, ball);
    // The centre is at 20 and the radius is 1 times the largest scale, 3, so the surface is met at
    // 17.
    EXPECT_NEAR(hit.distance, 17.0f, kEps);

    Box({0, 0, 10}, {1, 1, 1});  // nearer along the same ray
    ASSERT_TRUE(Physics::Raycast(Ray({0, 0, 0}, {0, 0, 1}), hit));
    EXPECT_NEAR(hit.distance, 9.5f, kEps);
    // The near face is at 9.5, so a limit of 9 stops short of it.
    EXPECT_FALSE(Physics::Raycast(Ray({0, 0, 0}, {0, 0, 1}), hit, 9.0f)) << "beyond the distance asked";
    // Only the small box and the ball lie on this ray; the turned box starts at x 8.
    EXPECT_EQ(Physics::RaycastAll(Ray({0, 0, 0}, {0, 0, 1})).size(), 2u);
}

TEST(EnginePhysics, LayersTriggersAndInactiveObjectsFilterQueries) {
    LayerMask::SetLayerName(9, "Ground");
    EXPECT_EQ(LayerMask::NameToLayer("Ground"), 9);
    EXPECT_EQ(LayerMask::NameToLayer("Nowhere"), -1);
    // An unknown name adds no bit: Ground gives 512 and Default, layer 0, gives 1, so the mask is
    // 513.
    EXPECT_EQ(LayerMask::GetMask({"Ground", "Nowhere", "Default"}), (1 << 9) | 1);
    // Layers run from 0 to 31, one bit each in a 32-bit mask.
    EXPECT_THROW(LayerMask::SetLayerName(32, "x"), std::out_of_range);

    // Its top lies at y 0, under a roof that spans y 4.5 to 5.5, so the ray from y 20 meets the
    // roof first unless a filter removes it.
    BoxCollider* ground = Box({0, -0.5f, 0}, {100, 1, 100}, 9);
    BoxCollider* roof = Box({0, 5, 0}, {10, 1, 10}, 0);
    const Ray down({0, 20, 0}, {0, -1, 0});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(down, hit, Physics::kInfinity, LayerMask::GetMask({"Ground"})));
    EXPECT_EQ(hit.collider, ground);
    ASSERT_TRUE(Physics::Raycast(down, hit));
    EXPECT_EQ(hit.collider, roof);

    roof->SetIsTrigger(true);
    ASSERT_TRUE(Physics::Raycast(down, hit, Physics::kInfinity, Physics::kAllLayers, QueryTriggerInteraction::Ignore));
    EXPECT_EQ(hit.collider, ground);
    // Changes the default for calls that name no trigger mode. It is shared by all queries, so it
    // is set back below before later checks run.
    Physics::SetQueriesHitTriggers(false);
    ASSERT_TRUE(Physics::Raycast(down, hit));
    EXPECT_EQ(hit.collider, ground);
    Physics::SetQueriesHitTriggers(true);

    roof->gameObject()->SetActive(false);
    // Collide would admit the roof as a trigger, so only its inactive object can keep it out.
    ASSERT_TRUE(Physics::Raycast(down, hit, Physics::kInfinity, Physics::kAllLayers, QueryTriggerInteraction::Collide));
    EXPECT_EQ(hit.collider, ground);
    ground->SetEnabled(false);
    EXPECT_FALSE(Physics::Raycast(down, hit));
}

TEST(EnginePhysics, BuffersAreFilledUpToTheirSizeAndOverlapsFindShapes) {
    for (int i = 0; i < 5; ++i) Sphere({0, 0, static_cast<float>(10 * (i + 1))}, 1.0f);
    std::array<RaycastHit, 3> hits;
    // The result counts the entries written, not the spheres on the ray: five are there, but the
    // buffer holds three.
    EXPECT_EQ(Physics::RaycastNonAlloc(Ray({0, 0, 0}, {0, 0, 1}), hits), 3);
    std::array<RaycastHit, 10> more;
    EXPECT_EQ(Physics::RaycastNonAlloc(Ray({0, 0, 0}, {0, 0, 1}), more), 5);

    std::array<Collider*, 10> found;
    // The query covers z 10.5 to 12.5 and the sphere at 10 ends at 11, so they overlap; the sphere
    // at 20 begins at 19. At 15 with radius 3 the query ends at 12 and 18, between the two.
    EXPECT_EQ(Physics::OverlapSphereNonAlloc({0, 0, 11.5f}, 1.0f, found), 1);  // reaches the second sphere only
    EXPECT_EQ(Physics::OverlapSphereNonAlloc({0, 0, 15}, 3.0f, found), 0);
    Box({3, 0, 0}, {2, 2, 2});
    EXPECT_EQ(Physics::OverlapSphereNonAlloc({0, 0, 0}, 2.0f, found), 1);   // the box's face at x = 2
    EXPECT_EQ(Physics::OverlapSphereNonAlloc({0, 0, 0}, 1.9f, found), 0);
    // The second argument is a full size, so the bounds cover z 15 to 45 and take in the spheres
    // at 20, 30 and 40.
    EXPECT_EQ(Physics::OverlapBoundsNonAlloc(Bounds({0, 0, 30}, {1, 1, 30}), found), 3);
}

TEST(EnginePhysics, QueriesFollowLayerChangesAndKeepTheOrderOfMakingAcrossLayers) {
    // Two boxes at the same distance on two layers: the one made first is the hit, whatever the
    // layers' order; a third on a layer outside the mask is never walked.
    BoxCollider* second = Box({0, 0, 5}, {2, 2, 2}, 12);
    // The names follow the layer numbers, not the order of making: the box called second is made
    // first, on the higher layer. A search that kept the first equal hit in layer order would
    // return this one.
    BoxCollider* first = Box({0, 0, 5}, {2, 2, 2}, 11);
    // Its face at z 2 is nearer than the others' at z 4, so it would win if the mask did not leave
    // out layer 13.
    Box({0, 0, 3}, {2, 2, 2}, 13);
    const Ray ray({0, 0, 0}, {0, 0, 1});
    const int32_t mask = (1 << 11) | (1 << 12);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(ray, hit, Physics::kInfinity, mask));
    EXPECT_EQ(hit.collider, second);
    // With room for one entry, the tie must be settled before the buffer is full, not by sorting
    // afterwards.
    std::array<RaycastHit, 1> one;
    ASSERT_EQ(Physics::RaycastNonAlloc(ray, one, Physics::kInfinity, mask), 1);
    EXPECT_EQ(one[0].collider, second);

    // A layer changed after the last query is seen by the next one.
    first->gameObject()->SetLayer(14);
    ASSERT_TRUE(Physics::Raycast(ray, hit, Physics::kInfinity, 1 << 14));
    EXPECT_EQ(hit.collider, first);
    EXPECT_FALSE(Physics::Raycast(ray, hit, Physics::kInfinity, 1 << 11));
    std::array<Collider*, 4> found;
    // The mask now covers 11, 12 and 14; one box is on 12 and the moved one on 14, each found
    // once.
    EXPECT_EQ(Physics::OverlapSphereNonAlloc({0, 0, 5}, 0.5f, found, mask | (1 << 14)), 2);
    // Destroyed colliders leave the lists.
    GameObject::DestroyImmediate(second->gameObject());
    ASSERT_TRUE(Physics::Raycast(ray, hit, Physics::kInfinity, mask | (1 << 14)));
    EXPECT_EQ(hit.collider, first);
}

// Keeps the names of the colliders now in contact, added on enter and removed on exit. Names serve
// as keys, so they must differ within a test and be set before the first step.
class ContactLog : public MonoBehaviour, public ITriggerContactListener {
public:
    std::string TypeName() const override { return "ContactLog"; }
    void OnTriggerEnter(Collider& other) override { inside.insert(other.gameObject()->Name()); }
    void OnTriggerStay(Collider&) override {}
    void OnTriggerExit(Collider& other) override { inside.erase(other.gameObject()->Name()); }
    std::set<std::string> inside;
};

TEST(EnginePhysics, TriggersMeetTheBoxesNearThemAcrossCellsAndTheWideOnes) {
    // The trigger covers 6 to 8 in x and z. The sphere reaches z 6.1 and so overlaps it, and a box
    // that shares only the face at x 8 counts as touching.
    BoxCollider* trigger = Box({7, 0, 7}, {2, 2, 2});
    trigger->SetIsTrigger(true);
    auto* log = trigger->gameObject()->AddComponent<ContactLog>();
    const auto named = [](Collider* c, const char* name) { c->gameObject()->SetName(name); };
    named(Box({9, 0, 7}, {2, 2, 2}), "touching across a cell edge");   // faces meet at x = 8
    named(Box({7, 0, 7.5f}, {0.5f, 0.5f, 0.5f}), "inside");
    named(Box({0, 0, 0}, {3000, 1, 60}), "runway");                      // over many cells
    named(Box({40, 0, 40}, {2, 2, 2}), "far");
    named(Sphere({7, 0, 5.6f}, 0.5f), "sphere near");
    TriggerContacts::Step();
    EXPECT_EQ(log->inside, (std::set<std::string>{"touching across a cell edge", "inside", "runway", "sphere near"}));

    // The trigger now covers z 40.5 to 42.5, which overlaps the far box (39 to 41) and leaves the
    // runway, which ends at z 30. One step must report four exits and one enter.
    trigger->gameObject()->transform()->SetPosition({40, 0, 41.5f});
    TriggerContacts::Step();
    EXPECT_EQ(log->inside, (std::set<std::string>{"far"}));
}

TEST(EnginePhysics, PlanesAndBoundsAnswerAsBoxesDo) {
    const Plane ground({0, 1, 0}, Vector3{0, -5, 0});
    float enter = -1;
    ASSERT_TRUE(ground.Raycast(Ray({0, 5, 0}, {0, -1, 1}), enter));
    // The ray falls 10 units at 45 degrees, so the distance is 10 times the root of 2, about
    // 14.14: it is measured along a direction of unit length, not in multiples of the vector
    // given.
    EXPECT_NEAR(enter, 10.0f * std::sqrt(2.0f), 1e-3f);
    EXPECT_FALSE(ground.Raycast(Ray({0, 5, 0}, {1, 0, 0}), enter));
    // A false result still sets enter: 0 for a ray parallel to the plane, negative when the plane
    // lies behind the ray.
    EXPECT_FLOAT_EQ(enter, 0.0f);
    EXPECT_FALSE(ground.Raycast(Ray({0, 5, 0}, {0, 1, 0}), enter));
    EXPECT_LT(enter, 0.0f);

    Bounds b({0, 0, 0}, {2, 2, 2});
    // Only the side towards the point moves: x now runs from -1 to 5, while y and z stay at -1 to
    // 1.
    b.Encapsulate(Vector3{5, 0, 0});
    EXPECT_NEAR((b.Min() - Vector3{-1, -1, -1}).Magnitude(), 0.0f, kEps);
    EXPECT_NEAR((b.Max() - Vector3{5, 1, 1}).Magnitude(), 0.0f, kEps);
    EXPECT_TRUE(b.Contains({4, 0, 0}));
    EXPECT_FALSE(b.Contains({6, 0, 0}));
}

TEST(EngineCamera, WorldScreenAndRaysAgree) {
    // Set before any conversion, since screen points are in pixels: the centre of 1280 by 720 is
    // 640, 360.
    ui::Screen::SetResolution(1280, 720);
    GameObject* go = GameObject::Create("Main Camera");
    go->SetTag(Camera::kMainCameraTag);
    auto* cam = go->AddComponent<Camera>();
    ASSERT_EQ(Camera::Main(), cam);
    go->transform()->SetPosition({0, 50, -50});
    go->transform()->SetEulerAngles({45, 0, 0});  // looking down at 45 degrees
    cam->SetFieldOfView(40);

    // The centre of the screen looks at the origin.
    const Vector3 centre = cam->WorldToScreenPoint({0, 0, 0});
    EXPECT_NEAR(centre.x, 640.0f, 1e-2f);
    EXPECT_NEAR(centre.y, 360.0f, 1e-2f);
    // The z of a screen point is the depth in front of the camera, here the distance from (0, 50,
    // -50) to the origin, about 70.7.
    EXPECT_NEAR(centre.z, 50.0f * std::sqrt(2.0f), 1e-2f);

    // A ground point drawn at a pixel is where that pixel's ray meets the ground.
    Box({0, -0.5f, 0}, {1000, 1, 1000});
    for (Vector3 world : {Vector3{10, 0, 5}, Vector3{-30, 0, 20}, Vector3{5, 0, -15}}) {
        const Vector3 pixel = cam->WorldToScreenPoint(world);
        RaycastHit hit;
        ASSERT_TRUE(Physics::Raycast(cam->ScreenPointToRay(pixel), hit));
        EXPECT_NEAR((hit.point - world).Magnitude(), 0.0f, 1e-2f);
        // The pixel still carries its depth in z, which is what lets one screen point lead back to
        // one world point.
        const Vector3 back = cam->ScreenToWorldPoint(pixel);
        EXPECT_NEAR((back - world).Magnitude(), 0.0f, 1e-2f);
    }
    // Screen up is world forward (farther points are higher on screen).
    EXPECT_GT(cam->WorldToScreenPoint({0, 0, 10}).y, centre.y);

    cam->SetOrthographic(true);
    cam->SetOrthographicSize(10);
    go->transform()->SetPosition({0, 100, 0});
    go->transform()->SetEulerAngles({90, 0, 0});
    // The orthographic size is half the view's height, so 10 units up and 10 times the aspect
    // (about 17.8) to the right is the top right corner, (1, 1). Looking straight down, world z
    // runs up the screen.
    const Vector3 corner = cam->WorldToViewportPoint({10 * cam->Aspect(), 0, 10});
    EXPECT_NEAR(corner.x, 1.0f, kEps);
    EXPECT_NEAR(corner.y, 1.0f, kEps);

    go->SetActive(false);
    // The tag alone is not enough: a camera on an inactive object is not found as the main one.
    EXPECT_EQ(Camera::Main(), nullptr);
}

}  // namespace
}  // namespace airport::engine

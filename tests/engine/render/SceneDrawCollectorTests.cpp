#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Light.h"
#include "engine/LineRenderer.h"
#include "engine/NavMesh.h"
#include "engine/Quaternion.h"
#include "engine/RecastNavMesh.h"
#include "engine/Renderer.h"
#include "engine/Shader.h"
#include "engine/Transform.h"
#include "engine/WorldIcon.h"
#include "engine/render/SceneDrawCollector.h"
#include "engine/render/SpriteLooks.h"

namespace airport::engine {
namespace scene_draw_tests {

GameObject* Primitive(const char* name, const char* mesh, Vector3 position, Vector3 scale, Color color, Transform* parent = nullptr) {
    GameObject* object = GameObject::Create(name, parent);
    object->transform()->SetPosition(position);
    object->transform()->SetLocalScale(scale);
    object->AddComponent<MeshFilter>(mesh);
    object->AddComponent<MeshRenderer>()->AddMaterial()->SetColor("_Color", color);
    return object;
}

TEST(SceneDrawCollector, EachEnabledPrimitiveBecomesAShapeAtItsWorldPlaceHeadingAndColourLowerFirst) {
    GameObject* aircraft = GameObject::Create("Aircraft");
    aircraft->transform()->SetPosition({10, 0, 20});
    aircraft->transform()->SetRotation(Quaternion::Euler(0, 90, 0));
    Primitive("Fuselage", "Cube", {10, 3, 20}, {4, 4, 36}, Color(1, 1, 1), aircraft->transform());
    Primitive("Runway", "Cube", {0, 0.1f, 0}, {800, 0.2f, 40}, Color(0.25f, 0.25f, 0.25f));
    Primitive("Passenger", "Capsule", {5, 0, 5}, {1, 2, 1}, Color(0, 0, 1));
    Primitive("Hidden", "Cube", {0, 0, 0}, {1, 1, 1}, Color(1, 0, 0))->SetActive(false);
    Primitive("Disabled", "Cube", {0, 0, 0}, {1, 1, 1}, Color(1, 0, 0))->GetComponent<MeshRenderer>()->SetEnabled(false);
    Primitive("Model", "Airliner_A320", {0, 0, 0}, {1, 1, 1}, Color(1, 0, 0));  // no stand-in shape for a model

    DrawList list;
    SceneDrawCollector::Collect(list);
    ASSERT_EQ(list.shapes.size(), 3u);
    EXPECT_EQ(list.shapes[0].label, "Runway");
    EXPECT_EQ(list.shapes[1].label, "Passenger");
    EXPECT_EQ(list.shapes[1].kind, DrawShapeKind::Disc);
    const DrawShape& fuselage = list.shapes[2];
    EXPECT_EQ(fuselage.label, "Fuselage");
    EXPECT_EQ(fuselage.kind, DrawShapeKind::Box);
    EXPECT_FLOAT_EQ(fuselage.halfWidth, 2);
    EXPECT_FLOAT_EQ(fuselage.halfDepth, 18);
    EXPECT_FLOAT_EQ(fuselage.top, 5);
    // Turned a quarter about the vertical: its forward axis points along world +x.
    EXPECT_NEAR(fuselage.forwardX, 1, 1e-5);
    EXPECT_NEAR(fuselage.forwardZ, 0, 1e-5);
    EXPECT_NEAR(fuselage.rightZ, -1, 1e-5);
    EXPECT_EQ(fuselage.color, (DrawColor{255, 255, 255, 255}));

    // Grey mode turns every colour into its grey level.
    Shader::SetGlobalFloat("_Greyscale", 1.0f);
    SceneDrawCollector::Collect(list);
    EXPECT_EQ(list.shapes[1].color, (DrawColor{29, 29, 29, 255}));

    float minX = 0, minZ = 0, maxX = 0, maxZ = 0;
    ASSERT_TRUE(SceneDrawCollector::Bounds(list, minX, minZ, maxX, maxZ));
    EXPECT_FLOAT_EQ(minX, -400);
    EXPECT_FLOAT_EQ(maxX, 400);
    EXPECT_FLOAT_EQ(minZ, -20);
    EXPECT_FLOAT_EQ(maxZ, 22);  // the passenger's disc: 5 + 0.5 is inside; the fuselage reaches 20 + 2
}

// Grey mode greys the scene but not its lines: the fuel network shows over the greyed airfield
// while a buildable is moved.
TEST(SceneDrawCollector, LinesKeepTheirColourInGreyMode) {
    GameObject* object = GameObject::Create("FuelLine");
    auto* line = object->AddComponent<LineRenderer>();
    line->SetUseWorldSpace(true);
    line->SetPositions({{0, 0, 0}, {10, 0, 0}});
    line->SetStartColor(Color(1, 0.5f, 0));
    Primitive("Runway", "Cube", {0, 0.1f, 0}, {800, 0.2f, 40}, Color(1, 0.5f, 0));
    Shader::SetGlobalFloat("_Greyscale", 1.0f);
    DrawList list;
    SceneDrawCollector::Collect(list);
    Shader::SetGlobalFloat("_Greyscale", 0.0f);
    const DrawShape* segment = nullptr;
    const DrawShape* runway = nullptr;
    for (const DrawShape& shape : list.shapes) (shape.label == "Runway" ? runway : segment) = &shape;
    ASSERT_TRUE(segment && runway);
    EXPECT_EQ(runway->color.r, runway->color.g);  // greyed
    EXPECT_GT(segment->color.r, segment->color.g);  // still orange
    EXPECT_GT(segment->color.g, segment->color.b);
}

TEST(SceneDrawCollector, TheNavigationMeshFloorIsDrawnUnderEverything) {
    NavMeshBuildSource floor;
    floor.center = {50, 0, 600};
    floor.size = {100, 60};
    floor.yawDegrees = 90;
    auto built = RecastNavMesh::Build({floor});
    ASSERT_TRUE(built.mesh) << built.error;
    NavMesh::SetSurface(built.mesh);
    Primitive("Desk", "Cube", {50, -1, 600}, {4, 1, 3}, Color(1, 0, 0));

    DrawList list;
    SceneDrawCollector::Collect(list);
    ASSERT_EQ(list.shapes.size(), 2u);
    const DrawShape& shape = list.shapes[0];
    EXPECT_EQ(shape.label, "Terminal floor");
    EXPECT_FLOAT_EQ(shape.x, 50);
    EXPECT_FLOAT_EQ(shape.halfWidth, 50);
    EXPECT_FLOAT_EQ(shape.halfDepth, 30);
    EXPECT_NEAR(shape.rightZ, -1, 1e-5);  // the floor's yaw turns its width onto world z
    EXPECT_EQ(list.shapes[1].label, "Desk");
    NavMesh::RemoveAllNavMeshData();
}

// A camera south of the origin, looking north and down at it.
Camera* SouthCamera() {
    GameObject* eye = GameObject::Create("Camera");
    eye->transform()->SetPosition({0, 40, -40});
    eye->transform()->SetRotation(Quaternion::Euler(45, 0, 0));
    Camera* camera = eye->AddComponent<Camera>();
    camera->SetFieldOfView(40);
    return camera;
}

// The white block's south wall, the one side the camera sees: its polygon not of the top's white.
constexpr DrawColor kWhite{255, 255, 255, 255};
DrawColor SouthWall(const DrawList& list) {
    for (const DrawPolygon& polygon : list.polygons)
        if (!(polygon.color == kWhite)) return polygon.color;
    return kWhite;
}
bool TopDrawn(const DrawList& list) {
    for (const DrawPolygon& polygon : list.polygons)
        if (polygon.color == kWhite) return true;
    return false;
}

// The walls are shaded by the sun's side: the wall facing it bright, the one turned away dark,
// and the sun's light turning round turns the shade; the tops keep their colour.
TEST(SceneDrawCollector, TheWallFacingTheSunIsBrightAndTurnsDarkWhenTheSunGoesRound) {
    GameObject* block = Primitive("Block", "Cube", {0, 5, 0}, {10, 10, 10}, Color(1, 1, 1));
    Camera* camera = SouthCamera();
    GameObject* sunObject = GameObject::Create("Sun");
    sunObject->AddComponent<Light>();
    DrawList list;
    // Shining from the south (its light travels north and down), then from the north.
    sunObject->transform()->SetRotation(Quaternion::LookRotation({0, -0.7f, 0.7f}));
    SceneDrawCollector::Collect(list);
    EXPECT_NEAR(list.sunZ, -0.707f, 1e-3f);
    SceneDrawCollector::Project(list, *camera, 800, 600);
    const DrawColor sunlit = SouthWall(list);
    EXPECT_TRUE(TopDrawn(list)) << "the top, white";
    sunObject->transform()->SetRotation(Quaternion::LookRotation({0, -0.7f, -0.7f}));
    SceneDrawCollector::Collect(list);
    SceneDrawCollector::Project(list, *camera, 800, 600);
    const DrawColor shaded = SouthWall(list);
    EXPECT_TRUE(TopDrawn(list)) << "the top, white";
    EXPECT_EQ(sunlit.r, 204) << "0.8 of the white facing the sun";
    EXPECT_EQ(shaded.r, 115) << "0.45 of it turned away";
    Object::DestroyImmediate(sunObject);
    Object::DestroyImmediate(camera->gameObject());
    Object::DestroyImmediate(block);
}

// A roof's sign: its glyph over the scene at its projected place, its size shrinking with its
// distance; none while disabled, below the camera, or for a sprite without a glyph.
TEST(SceneDrawCollector, AWorldIconIsDrawnAsItsGlyphAtItsPlaceSizedByItsDistance) {
    SpriteLooks::Set("SP_Roof", SpriteLook{SpriteLookKind::Glyph, 0xe227, {10, 200, 30, 255}});
    Camera* camera = SouthCamera();
    GameObject* near = GameObject::Create("Near");
    near->transform()->SetPosition({0, 0, -10});
    auto* nearIcon = near->AddComponent<WorldIcon>();
    nearIcon->sprite = "SP_Roof";
    nearIcon->size = 8;
    GameObject* far = GameObject::Create("Far");
    far->transform()->SetPosition({0, 0, 20});
    auto* farIcon = far->AddComponent<WorldIcon>();
    farIcon->sprite = "SP_Roof";
    farIcon->size = 8;
    GameObject* unknown = GameObject::Create("Unknown");
    unknown->AddComponent<WorldIcon>()->sprite = "SP_NoSuchIcon";
    DrawList list;
    SceneDrawCollector::Collect(list);
    SceneDrawCollector::Project(list, *camera, 800, 600);
    ASSERT_EQ(list.icons.size(), 2u);
    // Farthest first; the near one lower on the screen and larger.
    EXPECT_LT(list.icons[0].at.y, list.icons[1].at.y);
    EXPECT_LT(list.icons[0].size, list.icons[1].size);
    EXPECT_NEAR(list.icons[1].at.x, 400, 1);
    EXPECT_EQ(list.icons[1].glyph, 0xe227u);
    EXPECT_EQ(list.icons[1].color, (DrawColor{10, 200, 30, 255}));
    farIcon->SetEnabled(false);
    SceneDrawCollector::Project(list, *camera, 800, 600);
    EXPECT_EQ(list.icons.size(), 1u);
    camera->transform()->SetPosition({0, -5, -40});
    SceneDrawCollector::Project(list, *camera, 800, 600);
    EXPECT_TRUE(list.icons.empty()) << "seen from below";
    SpriteLooks::Clear();
    for (GameObject* object : {near, far, unknown, camera->gameObject()}) Object::DestroyImmediate(object);
}

}  // namespace scene_draw_tests
}  // namespace airport::engine

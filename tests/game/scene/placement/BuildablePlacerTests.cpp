// The placer's own arithmetic and the placement markers: the clamp into an area (a narrow area
// clamps to its lower limit only from below), the step towards the finger (never past it), and the footprint quad
// (green at half alpha, red opaque, turned kinds with width and depth swapped, laid flat).
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/GameObject.h"
#include "engine/Quaternion.h"
#include "engine/Renderer.h"
#include "engine/Shader.h"
#include "engine/Transform.h"
#include "game/scene/placement/BuildablePlacer.h"
#include "game/scene/builder/BuildableSurfaceVisual.h"

namespace airport {
namespace buildable_placer_tests {

struct ClampCase {
    const char* name;
    engine::Vector3 position;
    engine::Vector3 buildableSize;
    engine::Vector3 areaCenter;
    engine::Vector3 areaSize;
    engine::Vector3 expected;
};

TEST(BuildablePlacerClamp, KeepsTheBuildableInsideItsArea) {
    const ClampCase cases[] = {
        {"inside stays", {5, 0, 5}, {4, 0, 2}, {0, 0, 0}, {20, 0, 20}, {5, 0, 5}},
        {"past the low x edge", {-20, 0, 0}, {4, 0, 2}, {0, 0, 0}, {20, 0, 20}, {-8, 0, 0}},
        {"past the high z edge", {0, 3, 30}, {4, 0, 2}, {0, 0, 0}, {20, 0, 20}, {0, 3, 9}},
        {"both corners", {50, 0, -50}, {4, 0, 6}, {0, 0, 0}, {20, 0, 20}, {8, 0, -7}},
        // Narrower than the buildable: below the lower limit it clamps there, else to the upper one.
        {"narrow area, below", {-10, 0, 0}, {8, 0, 2}, {0, 0, 0}, {4, 0, 20}, {2, 0, 0}},
        {"narrow area, inside", {0, 0, 0}, {8, 0, 2}, {0, 0, 0}, {4, 0, 20}, {2, 0, 0}},
        {"narrow area, above", {10, 0, 0}, {8, 0, 2}, {0, 0, 0}, {4, 0, 20}, {-2, 0, 0}},
    };
    for (const ClampCase& c : cases) {
        const engine::Vector3 got = BuildablePlacer::ClampPositionInAreaBounds(c.position, engine::Bounds({}, c.buildableSize),
                                                                                engine::Bounds(c.areaCenter, c.areaSize));
        EXPECT_FLOAT_EQ(got.x, c.expected.x) << c.name;
        EXPECT_FLOAT_EQ(got.y, c.expected.y) << c.name;
        EXPECT_FLOAT_EQ(got.z, c.expected.z) << c.name;
    }
}

TEST(BuildablePlacerDrag, StepsTowardsTheFingerAndStopsOnIt) {
    // A step shorter than the way moves by the step along the line.
    engine::Vector3 p = BuildablePlacer::MoveTowards({0, 0, 0}, {10, 0, 0}, 3);
    EXPECT_FLOAT_EQ(p.x, 3);
    p = BuildablePlacer::MoveTowards({0, 0, 0}, {3, 0, 4}, 2.5f);
    EXPECT_FLOAT_EQ(p.x, 1.5f);
    EXPECT_FLOAT_EQ(p.z, 2.0f);
    // A step that would pass the finger stops on it; none needed stays.
    p = BuildablePlacer::MoveTowards({0, 0, 0}, {1, 0, 1}, 60);
    EXPECT_FLOAT_EQ(p.x, 1);
    EXPECT_FLOAT_EQ(p.z, 1);
    p = BuildablePlacer::MoveTowards({2, 0, 2}, {2, 0, 2}, 1);
    EXPECT_FLOAT_EQ(p.x, 2);
}

TEST(BuildableSurfaceVisual, GreenAtHalfAlphaRedOpaqueLaidFlat) {
    engine::GameObject* parent = engine::GameObject::Create("Desk");
    parent->transform()->SetRotation(engine::Quaternion::Euler(0, 90, 0));
    // A turned 3 x 5 buildable passes its sizes swapped.
    BuildableSurfaceVisual visual(5, 3, parent->transform());
    engine::GameObject* quad = visual.Quad();
    ASSERT_NE(quad, nullptr);
    EXPECT_EQ(quad->Name(), "# Surface Renderer");
    const engine::Vector3 scale = quad->transform()->LocalScale();
    EXPECT_FLOAT_EQ(scale.x, 5);
    EXPECT_FLOAT_EQ(scale.y, 3);
    EXPECT_FLOAT_EQ(scale.z, 1);
    // Aligned with the world at creation, whatever the parent's turn: its y axis runs along world z.
    EXPECT_NEAR(std::abs(quad->transform()->Up().z), 1.0f, 1e-4f);
    EXPECT_NEAR(quad->transform()->LocalPosition().y, 0.2f, 1e-5f);
    auto* renderer = quad->GetComponent<engine::MeshRenderer>();
    ASSERT_NE(renderer, nullptr);
    visual.UpdatePlaceableFeedback(true);
    EXPECT_FLOAT_EQ(renderer->GetMaterial()->GetColor(engine::Shader::PropertyToID("_BaseColor")).a, 0.5f);
    EXPECT_FLOAT_EQ(renderer->GetMaterial()->GetColor(engine::Shader::PropertyToID("_BaseColor")).g, 0.768f);
    visual.UpdatePlaceableFeedback(false);
    EXPECT_FLOAT_EQ(renderer->GetMaterial()->GetColor(engine::Shader::PropertyToID("_BaseColor")).a, 1.0f);
    EXPECT_FLOAT_EQ(renderer->GetMaterial()->GetColor(engine::Shader::PropertyToID("_BaseColor")).r, 1.0f);
    EXPECT_FLOAT_EQ(renderer->GetMaterial()->GetColor(engine::Shader::PropertyToID("_Color")).r, 1.0f);
    visual.Enable(false);
    EXPECT_FALSE(visual.Enabled());
    engine::Object::DestroyImmediate(parent);
}

}  // namespace buildable_placer_tests
}  // namespace airport

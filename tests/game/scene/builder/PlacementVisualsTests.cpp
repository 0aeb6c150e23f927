// The builder's ground markers: the per-cell footprint mesh (free and taken cells, turned
// footprints, cells off the grid), the general-aviation snap-point quads and the grid's debug quad.
#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "engine/Color.h"
#include "engine/EngineLoop.h"
#include "engine/GameObject.h"
#include "engine/Material.h"
#include "engine/Mesh.h"
#include "engine/Quaternion.h"
#include "engine/Renderer.h"
#include "engine/Transform.h"
#include "game/scene/builder/BuildingSurfaceVisual.h"
#include "game/scene/builder/GeneralAviationSnapPointVisual.h"
#include "game/scene/builder/GridDebugVisual.h"
#include "game/scene/builder/TerminalGrid.h"

namespace airport {
namespace placement_visuals_tests {

using engine::Vector2;
using engine::Vector3;

// Bounds are inclusive with one Gate point per unit, so the 0 to 30 lattice used below gives 31 x
// 31 usable cells, matching a cell size of 1.
TerminalGrid::GridPoints Lattice(int x0, int x1, int z0, int z1) {
    TerminalGrid::GridPoints points;
    for (int x = x0; x <= x1; ++x)
        for (int z = z0; z <= z1; ++z) points.emplace_back(Vector3(static_cast<float>(x), 0, static_cast<float>(z)), AreaType::Gate);
    return points;
}

// The centre of quad `index` and the texture coordinate its corners share.
std::pair<Vector3, Vector2> Quad(const engine::Mesh& mesh, size_t index) {
    Vector3 sum;
    // The mesh shares no vertices between quads: quad n owns vertices 4n to 4n + 3, and their mean
    // is its centre. Only the first corner's texture coordinate is read for the quad's state.
    for (size_t k = 0; k < 4; ++k) sum += mesh.Vertices()[index * 4 + k];
    return {sum * 0.25f, mesh.UVs()[index * 4]};
}

// The footprint follows the same span rule as the grid: 3 x 2 about cell (10, 20) covers x 9 to 11
// and z 19 to 20. The cell states are set before the visual is built because the constructor
// already draws them.
TEST(BuildingSurfaceVisual, DrawsTheFootprintsCellsFreeOrTakenAndFollowsItsCentre) {
    TerminalGrid grid(Lattice(0, 30, 0, 30), 0.0f, 1);
    // The two taken cells are opposite corners of the footprint, quads 0 and 5, so the four
    // between them must come out free.
    grid.SetGridCellIsOccupied(9, 19, true);
    grid.SetGridCellIsOccupied(11, 20, true);
    engine::GameObject* holder = engine::GameObject::Create("Surface");
    auto* filter = holder->AddComponent<engine::MeshFilter>();
    BuildingSurfaceVisual visual(&grid, 3, 2, filter, false, {10, 20});
    ASSERT_EQ(filter->GetMesh(), visual.Mesh());
    // This reference is read again after each redraw below. That works because an update rewrites
    // the mesh in place instead of making a new one.
    const engine::Mesh& mesh = *visual.Mesh();
    // Each of the six cells has four vertices of its own and two triangles, which is six indices.
    ASSERT_EQ(mesh.Vertices().size(), 6u * 4);
    ASSERT_EQ(mesh.Triangles().size(), 6u * 6);
    ASSERT_EQ(mesh.Normals().size(), mesh.Vertices().size());
    // Cells x 9 to 11 and z 19 to 20, quad j + d * i, each a cell's world position + (1, 0, 1).
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 2; ++j) {
            const int x = 9 + i, z = 19 + j;
            const auto [centre, uv] = Quad(mesh, static_cast<size_t>(j + 2 * i));
            EXPECT_EQ(centre, grid.GetWorldPosition(x, z) + Vector3(1, 0, 1)) << x << "," << z;
            const bool taken = (x == 9 && z == 19) || (x == 11 && z == 20);
            EXPECT_EQ(uv, taken ? BuildingSurfaceVisual::kOccupiedUV : BuildingSurfaceVisual::kFreeUV) << x << "," << z;
        }

    // A new centre redraws the same mesh there.
    visual.UpdateBuildingSurfaceVisual({1, 1});
    EXPECT_EQ(visual.CurrentXy, (std::pair<int32_t, int32_t>{1, 1}));
    EXPECT_EQ(Quad(mesh, 0).first, grid.GetWorldPosition(0, 0) + Vector3(1, 0, 1));

    // At the grid's corner the cells beyond it show taken instead of failing.
    visual.UpdateBuildingSurfaceVisual({0, 0});
    // About (0, 0) the cells run from x -1 to 1 and z -1 to 0. With two quads per column, quad 3
    // is the second column's second cell, (0, 0), which is on the grid and free.
    EXPECT_EQ(Quad(mesh, 0).second, BuildingSurfaceVisual::kOccupiedUV) << "cell (-1, -1)";
    EXPECT_EQ(Quad(mesh, 3).second, BuildingSurfaceVisual::kFreeUV) << "cell (0, 0)";

    // Turned a quarter, a 3 x 2 footprint covers 2 cells along x and 3 along z.
    BuildingSurfaceVisual turned(&grid, 3, 2, nullptr, true, {10, 20});
    EXPECT_EQ(turned.BuildingWidth(), 2);
    EXPECT_EQ(turned.BuildingDepth(), 3);
    EXPECT_EQ(Quad(*turned.Mesh(), 0).first, grid.GetWorldPosition(9, 19) + Vector3(1, 0, 1));
    EXPECT_EQ(Quad(*turned.Mesh(), 5).first, grid.GetWorldPosition(10, 21) + Vector3(1, 0, 1));
    engine::Object::DestroyImmediate(holder);
}

TEST(GeneralAviationSnapPointVisual, AFlatQuadAtTheSnapPointUnderItsHolderGoneWithIt) {
    engine::GameObject* holder = engine::GameObject::Create("GA slot visuals");
    // The holder is both moved and turned so that world and local coordinates differ. A marker
    // that took its world position as a local one would end up somewhere other than (120, 60).
    holder->transform()->SetPosition(Vector3(100, -5, 50));
    holder->transform()->SetRotation(engine::Quaternion::Euler(0, 90, 0));
    const GeneralAviationSnapPointVisual::Look look{"M_GeneralAviationSlot", engine::Color(1, 1, 1, 0.4f)};
    {
        GeneralAviationSnapPointVisual visual(Vector3(120, -5, 60), Vector2(40, 30), holder->transform(), look);
        engine::GameObject* quad = visual.Quad();
        ASSERT_NE(quad, nullptr);
        EXPECT_EQ(quad->Name(), "# GA slot visual Renderer");
        EXPECT_EQ(quad->transform()->Parent(), holder->transform());
        const Vector3 at = quad->transform()->Position();
        EXPECT_NEAR(at.x, 120, 1e-3);
        // The quad floats 0.02 above the given height, -5 + 0.02.
        EXPECT_NEAR(at.y, -4.98f, 1e-4);
        EXPECT_NEAR(at.z, 60, 1e-3);
        // The second size component goes to the quad's own y axis, not z: the quad is upright
        // until the 90 degree turn about x lays it down.
        EXPECT_EQ(quad->transform()->LocalScale(), Vector3(40, 30, 1));
        EXPECT_EQ(quad->transform()->LocalRotation(), engine::Quaternion::Euler(90, 0, 0)) << "flat in its holder's frame";
        engine::Material* material = quad->GetComponent<engine::MeshRenderer>()->GetMaterial();
        ASSERT_NE(material, nullptr);
        EXPECT_EQ(material->Name(), "M_GeneralAviationSlot");
        EXPECT_EQ(material->GetColor(GridDebugVisual::Color()), look.color);
    }
    // The child count is read only after a frame has run, so the quad's destruction need not be
    // complete the moment the marker's scope closes.
    engine::EngineLoop::Step();
    EXPECT_EQ(holder->transform()->ChildCount(), 0) << "a marker takes its quad down with it";

    // Its holder destroyed first, the marker has nothing left to take down.
    auto visual = std::make_unique<GeneralAviationSnapPointVisual>(Vector3(), Vector2(40, 40), holder->transform(), look);
    engine::Object::DestroyImmediate(holder);
    EXPECT_EQ(visual->Quad(), nullptr);
    visual.reset();
}

TEST(GridDebugVisual, AQuadOfItsOwnShaderInTheDebugColour) {
    GridDebugVisual visual(Vector3(3, 0, 4), Vector2(2, 2));
    engine::GameObject* quad = visual.Quad();
    ASSERT_NE(quad, nullptr);
    EXPECT_EQ(quad->Name(), "# Grid Debug Renderer");
    // Without a parent the local position is also the world position, so the next check covers
    // both, including the lift of 0.02 above the given y = 0.
    EXPECT_EQ(quad->transform()->Parent(), nullptr);
    EXPECT_EQ(quad->transform()->LocalPosition(), Vector3(3, 0.02f, 4));
    EXPECT_EQ(quad->transform()->LocalScale(), Vector3(2, 2, 1));
    engine::Material* material = quad->GetComponent<engine::MeshRenderer>()->GetMaterial();
    ASSERT_NE(material, nullptr);
    EXPECT_EQ(material->Name(), "Custom/GridDebugShader");
    const engine::Color color = material->GetColor(GridDebugVisual::Color());
    EXPECT_NEAR(color.r, 1.0f, 1e-6);
    // The colour is defined in bytes, (255, 112, 118, 175), and divided by 255. The tolerance only
    // absorbs float rounding, and is far smaller than one byte step of about 0.0039.
    EXPECT_NEAR(color.g, 112.0f / 255, 1e-6);
    EXPECT_NEAR(color.b, 118.0f / 255, 1e-6);
    EXPECT_NEAR(color.a, 175.0f / 255, 1e-6);
}

}  // namespace placement_visuals_tests
}  // namespace airport

// A mesh built in code: its refusals, the partial write of texture coordinates, and how the window
// collects it (each triangle flat, coloured from its material's ramp at its mean u, clamped).
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Gradient.h"
#include "engine/Material.h"
#include "engine/Mesh.h"
#include "engine/Quaternion.h"
#include "engine/Renderer.h"
#include "engine/Shader.h"
#include "engine/Transform.h"
#include "engine/render/SceneDrawCollector.h"

namespace airport::engine::mesh_tests {

TEST(Mesh, RefusesTrianglesAndTextureCoordinatesThatDoNotFit) {
    Mesh mesh;
    mesh.SetVertices({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}});
    EXPECT_THROW(mesh.SetTriangles({0, 1}), std::invalid_argument);
    EXPECT_THROW(mesh.SetTriangles({0, 1, 4}), std::invalid_argument);
    EXPECT_THROW(mesh.SetUVs(std::vector<Vector2>(3)), std::invalid_argument);
    mesh.SetTriangles({0, 1, 2, 0, 2, 3});
    EXPECT_EQ(mesh.Triangles().size(), 6u);
    // 16-bit indices cannot reach beyond 65535; 32-bit ones can.
    std::vector<Vector3> many(70000);
    mesh.SetVertices(many);
    EXPECT_THROW(mesh.SetTriangles({0, 1, 69999}), std::invalid_argument);
    mesh.SetIndexFormat(IndexFormat::UInt32);
    mesh.SetTriangles({0, 1, 69999});
    EXPECT_THROW(mesh.SetIndexFormat(IndexFormat::UInt16), std::invalid_argument);
    // Fewer vertices drop the triangles that no longer fit.
    mesh.SetVertices({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}});
    EXPECT_TRUE(mesh.Triangles().empty());
}

TEST(Mesh, WritesASpanOfTextureCoordinatesAndKeepsTheRest) {
    Mesh mesh;
    mesh.SetVertices(std::vector<Vector3>(6));
    std::vector<Vector2> uvs(6, Vector2{0.5f, 0});
    mesh.SetUVs(uvs);
    for (auto& uv : uvs) uv.x = 0.9f;
    const uint64_t revision = mesh.Revision();
    mesh.SetUVs(uvs, 2, 2);
    EXPECT_FLOAT_EQ(mesh.UVs()[1].x, 0.5f);
    EXPECT_FLOAT_EQ(mesh.UVs()[2].x, 0.9f);
    EXPECT_FLOAT_EQ(mesh.UVs()[3].x, 0.9f);
    EXPECT_FLOAT_EQ(mesh.UVs()[4].x, 0.5f);
    EXPECT_GT(mesh.Revision(), revision);
    EXPECT_THROW(mesh.SetUVs(uvs, 5, 2), std::invalid_argument);
    EXPECT_THROW(mesh.SetUVs(std::vector<Vector2>(4), 0, 1), std::invalid_argument);
}

// Two unit squares in local (x, y), laid flat a quarter turn about x, at u 0.25 and 1.3.
TEST(Mesh, TheWindowDrawsEachTriangleFlatInTheRampColourAtItsMeanU) {
    GameObject* object = GameObject::Create("HeatMap");
    object->transform()->SetPosition({10, 0.2f, 20});
    object->transform()->SetRotation(Quaternion::Euler(90, 0, 0));
    auto mesh = std::make_shared<Mesh>();
    mesh->SetIndexFormat(IndexFormat::UInt32);
    mesh->SetVertices({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {2, 0, 0}, {3, 0, 0}, {3, 1, 0}, {2, 1, 0}});
    mesh->SetUVs({{0.25f, 0}, {0.25f, 0}, {0.25f, 1}, {0.25f, 1}, {1.3f, 0}, {1.3f, 0}, {1.3f, 1}, {1.3f, 1}});
    mesh->SetTriangles({0, 1, 2, 0, 2, 3, 4, 5, 6, 4, 6, 7});
    object->AddComponent<MeshFilter>()->SetMesh(mesh);
    auto ramp = std::make_shared<Gradient>();
    ramp->SetKeys({{Color(1, 0, 0), 0}, {Color(0, 0, 1), 0.5f}, {Color(0, 1, 0), 1}}, {});
    object->AddComponent<MeshRenderer>()->AddMaterial()->SetRamp(ramp);
    // The builder's grey mode leaves a ramp's colours as they are.
    Shader::SetGlobalFloat("_Greyscale", 1.0f);

    DrawList list;
    SceneDrawCollector::Collect(list);
    ASSERT_EQ(list.shapes.size(), 4u);
    const DrawShape& first = list.shapes[0];
    EXPECT_EQ(first.kind, DrawShapeKind::Polygon);
    EXPECT_EQ(first.count, 3u);
    EXPECT_EQ(first.color, (DrawColor{128, 0, 128, 255}));  // halfway from red to blue
    EXPECT_EQ(list.shapes[2].color, (DrawColor{0, 255, 0, 255}));  // 1.3 drawn as the ramp's end
    // Local y runs along world z: the first square spans x 10..11, z 20..21, flat at 0.2.
    const DrawPoint* p = list.groundPoints.data() + first.first;
    EXPECT_NEAR(p[1].x, 11, 1e-5);
    EXPECT_NEAR(p[1].y, 20, 1e-5);
    EXPECT_NEAR(p[2].y, 21, 1e-5);
    EXPECT_NEAR(first.top, 0.2f, 1e-5);
    float minX = 0, minZ = 0, maxX = 0, maxZ = 0;
    ASSERT_TRUE(SceneDrawCollector::Bounds(list, minX, minZ, maxX, maxZ));
    EXPECT_NEAR(maxX, 13, 1e-5);
    EXPECT_NEAR(maxZ, 21, 1e-5);

    // Through a camera above, each triangle is one polygon of three points.
    GameObject* eye = GameObject::Create("Camera");
    eye->transform()->SetPosition({11.5f, 30, 20.5f});
    eye->transform()->SetRotation(Quaternion::Euler(90, 0, 0));
    Camera* camera = eye->AddComponent<Camera>();
    SceneDrawCollector::Project(list, *camera, 800, 600);
    ASSERT_EQ(list.polygons.size(), 4u);
    EXPECT_EQ(list.polygons[0].count, 3u);
    EXPECT_EQ(list.polygons[2].color, (DrawColor{0, 255, 0, 255}));
    EXPECT_FALSE(list.polygons[0].outline);  // the debug overlay leaves a mesh's triangles alone
}

}  // namespace airport::engine::mesh_tests

#pragma once
// A mesh built in code: vertices, texture coordinates (one pair a vertex) and triangles (three
// vertex indices each), with 16- or 32-bit indices as the engine's meshes. Headless: the window
// reads it through the object's MeshFilter and draws its triangles flat, each in the colour of its
// material's ramp at the triangle's mean u (see SceneDrawCollector).
//
// Each change bumps the revision, so a reader can tell a mesh that changed from one that did not.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/Vector2.h"
#include "engine/Vector3.h"

namespace airport::engine {

enum class IndexFormat { UInt16 = 0, UInt32 = 1 };

class Mesh {
public:
    const std::vector<Vector3>& Vertices() const { return vertices_; }
    const std::vector<Vector2>& UVs() const { return uvs_; }
    // One normal a vertex once set (the window's flat drawing does not read them); empty before.
    const std::vector<Vector3>& Normals() const { return normals_; }
    const std::vector<uint32_t>& Triangles() const { return triangles_; }
    IndexFormat GetIndexFormat() const { return indexFormat_; }
    uint64_t Revision() const { return revision_; }

    // New vertices drop triangles that no longer fit (as the engine refuses them at drawing).
    void SetVertices(std::vector<Vector3> vertices);
    // One pair a vertex; another count is std::invalid_argument and changes nothing.
    void SetUVs(std::vector<Vector2> uvs);
    // Writes uvs[start, start + count) of a full-length array over the mesh's own (the rest is
    // kept): a local change costs its own span only. A span outside the vertices or an array of
    // another length is std::invalid_argument and changes nothing.
    void SetUVs(const std::vector<Vector2>& uvs, std::size_t start, std::size_t count);
    // One normal a vertex; another count is std::invalid_argument and changes nothing.
    void SetNormals(std::vector<Vector3> normals);
    // A count not a multiple of 3, an index outside the vertices, or one beyond 65535 with 16-bit
    // indices is std::invalid_argument and changes nothing.
    void SetTriangles(std::vector<uint32_t> triangles);
    // Back to 16 bits with an index beyond 65535 is std::invalid_argument.
    void SetIndexFormat(IndexFormat format);
    void Clear();

private:
    std::vector<Vector3> vertices_;
    std::vector<Vector2> uvs_;
    std::vector<Vector3> normals_;
    std::vector<uint32_t> triangles_;
    IndexFormat indexFormat_ = IndexFormat::UInt16;
    uint64_t revision_ = 0;
};

}  // namespace airport::engine

/*
 * Keeps the mesh's arrays consistent with the vertex array, whose size decides which texture
 * coordinates, normals and triangles are accepted, so vertices go in first. Between calls there is
 * one texture coordinate a vertex, normals are absent or full length, and triangle indices lie
 * inside the vertices. The setters that can throw check before they assign or count a revision, so
 * a refused call leaves both untouched.
 */
#include "engine/Mesh.h"

#include <algorithm>
#include <stdexcept>

namespace airport::engine {
namespace {
constexpr uint32_t kMax16 = 65535;
// An empty list gives 0, the same as a list of zeros. SetVertices and SetTriangles therefore test
// for emptiness themselves: on a mesh without vertices, 0 >= 0 would make an empty list look out
// of range.
uint32_t Highest(const std::vector<uint32_t>& indices) {
    return indices.empty() ? 0 : *std::max_element(indices.begin(), indices.end());
}
}  // namespace

void Mesh::SetVertices(std::vector<Vector3> vertices) {
    vertices_ = std::move(vertices);
    // With 4 new vertices a highest index of 3 keeps the triangles; a 4 drops the whole list, not
    // just the triangles that point outside.
    if (!triangles_.empty() && Highest(triangles_) >= vertices_.size()) triangles_.clear();
    // An equal count keeps the old coordinates, any other resets them all. The span overload of
    // SetUVs relies on this length when it writes in place.
    if (uvs_.size() != vertices_.size()) uvs_.assign(vertices_.size(), Vector2{});
    if (!normals_.empty() && normals_.size() != vertices_.size()) normals_.clear();
    ++revision_;
}

void Mesh::SetUVs(std::vector<Vector2> uvs) {
    if (uvs.size() != vertices_.size()) throw std::invalid_argument("Mesh::SetUVs: one texture coordinate a vertex");
    uvs_ = std::move(uvs);
    ++revision_;
}

void Mesh::SetUVs(const std::vector<Vector2>& uvs, std::size_t start, std::size_t count) {
    // Subtracting once start is known to fit cannot wrap, while start + count could for a huge
    // count.
    if (uvs.size() != vertices_.size() || start > uvs.size() || count > uvs.size() - start)
        throw std::invalid_argument("Mesh::SetUVs: the span lies outside the vertices");
    std::copy_n(uvs.begin() + static_cast<std::ptrdiff_t>(start), count, uvs_.begin() + static_cast<std::ptrdiff_t>(start));
    ++revision_;
}

void Mesh::SetNormals(std::vector<Vector3> normals) {
    if (normals.size() != vertices_.size()) throw std::invalid_argument("Mesh::SetNormals: one normal a vertex");
    normals_ = std::move(normals);
    ++revision_;
}

void Mesh::SetTriangles(std::vector<uint32_t> triangles) {
    if (triangles.size() % 3 != 0) throw std::invalid_argument("Mesh::SetTriangles: three indices a triangle");
    const uint32_t highest = Highest(triangles);
    if (!triangles.empty() && highest >= vertices_.size()) throw std::invalid_argument("Mesh::SetTriangles: an index outside the vertices");
    // Separate from the vertex range: with 70000 vertices, index 65536 exists but still needs
    // UInt32 set beforehand.
    if (indexFormat_ == IndexFormat::UInt16 && highest > kMax16)
        throw std::invalid_argument("Mesh::SetTriangles: an index beyond 16 bits (set 32-bit indices first)");
    triangles_ = std::move(triangles);
    ++revision_;
}

void Mesh::SetIndexFormat(IndexFormat format) {
    if (format == IndexFormat::UInt16 && Highest(triangles_) > kMax16)
        throw std::invalid_argument("Mesh::SetIndexFormat: the triangles need 32-bit indices");
    indexFormat_ = format;
    ++revision_;
}

// The index format is kept, so a mesh switched to 32 bits stays so when refilled.
void Mesh::Clear() {
    vertices_.clear();
    uvs_.clear();
    normals_.clear();
    triangles_.clear();
    ++revision_;
}

}  // namespace airport::engine

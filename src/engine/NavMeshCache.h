#pragma once
// The last built navigation mesh kept in a file between starts, so that a start whose floor is
// the one the game last built reads its mesh instead of building it again. The file holds the
// exact sources and settings the mesh was built from (a mesh is used only for exactly those), the
// identity of the program that built it (a rebuilt or other program builds anew) and a checksum.
// It is a cache, not a save: it is written without a sync, into a new file renamed over the old,
// and a file that is cut, damaged, of another format version or of another program is refused
// with a reason and the mesh built again.
#include <string>
#include <string_view>
#include <vector>

#include "engine/RecastNavMesh.h"

namespace airport::engine::navmesh_cache {

// The bytes of the file for a mesh; empty when this program has no identity to write into them
// (no build id), and then nothing is kept.
std::string Encode(const RecastNavMesh& mesh);

struct Decoded {
    std::shared_ptr<RecastNavMesh> mesh;  // null: not used
    bool refused = false;                 // the bytes are no file of this program's (else: another floor's mesh)
    std::string reason;
};
// The mesh the bytes hold when they hold one of exactly `sources` and `settings`, built by this
// program.
Decoded Decode(std::string_view bytes, const std::vector<NavMeshBuildSource>& sources, const NavMeshBuildSettings& settings);

struct Result {
    RecastNavMesh::BuildResult built;  // as RecastNavMesh::Build gives
    bool read = false;                 // read from the file, not built
    std::string refusal;               // why a file there was refused (empty: none or another floor's)
};
// Reads the mesh from the file at `path` when it holds this one, builds it otherwise and then
// keeps it there (a failed write is only logged: the built mesh is used all the same).
Result BuildOrRead(const std::string& path, const std::vector<NavMeshBuildSource>& sources, const NavMeshBuildSettings& settings);

}  // namespace airport::engine::navmesh_cache

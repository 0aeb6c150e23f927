/*
 * Turns a built navigation mesh into one block of bytes and back, and wraps that in a
 * read-or-build step around a file. The block runs: magic, format version, program identity, key,
 * tile data, checksum, with a 32-bit length before each of the three variable parts. Encode and
 * Decode must agree on this order, and both make the key with the same function, so a plain byte
 * comparison tells whether the floor is the same. BuildOrRead treats any failure to read as a
 * reason to build, never as an error of its own.
 */
#include "engine/NavMeshCache.h"

#include <elf.h>
#include <link.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <system_error>
#include <unistd.h>

#include "engine/Debug.h"

namespace airport::engine::navmesh_cache {

namespace {

constexpr char kMagic[16] = {'A', 'I', 'R', 'P', 'O', 'R', 'T', ' ', 'N', 'A', 'V', 'M', 'E', 'S', 'H', '\n'};
constexpr uint32_t kFormatVersion = 1;
// A file larger than this is no file of ours (the largest floor's tile is a few MiB).
constexpr size_t kMaxFileBytes = 64u << 20;

// The build id the linker wrote into this program: any rebuild gives another, so a mesh is read
// back only by the very program that built it (its Recast steps and settings included).
const std::string& ProgramIdentity() {
    // Computed once, on the first call; it stays empty when the program carries no build id, which
    // turns the cache off in both directions.
    static const std::string identity = [] {
        std::string id;
        dl_iterate_phdr(
            [](dl_phdr_info* info, size_t, void* out) -> int {
                auto& found = *static_cast<std::string*>(out);
                for (int i = 0; i < info->dlpi_phnum; ++i) {
                    const ElfW(Phdr)& segment = info->dlpi_phdr[i];
                    if (segment.p_type != PT_NOTE) continue;
                    // Segment addresses are relative to where the program was loaded, so the load
                    // offset is added.
                    const auto* at = reinterpret_cast<const unsigned char*>(info->dlpi_addr + segment.p_vaddr);
                    const unsigned char* end = at + segment.p_memsz;
                    while (at + sizeof(ElfW(Nhdr)) <= end) {
                        ElfW(Nhdr) note;
                        std::memcpy(&note, at, sizeof note);
                        const unsigned char* name = at + sizeof note;
                        // Name and descriptor are each padded to 4 bytes: a name of 5 takes (5 +
                        // 3) & ~3 = 8, one of 4 takes 4. Skipping the padding would misread every
                        // later note.
                        const unsigned char* desc = name + ((note.n_namesz + 3) & ~3u);
                        if (desc + note.n_descsz > end) break;
                        if (note.n_type == NT_GNU_BUILD_ID && note.n_namesz == 4 && std::memcmp(name, "GNU", 4) == 0) {
                            found.assign(reinterpret_cast<const char*>(desc), note.n_descsz);
                            return 1;
                        }
                        at = desc + ((note.n_descsz + 3) & ~3u);
                    }
                }
                // A nonzero return ends the walk, so the build id of a shared library is never
                // taken for the program's.
                return 1;  // the first object is the program itself
            },
            &id);
        return id;
    }();
    return identity;
}

uint64_t Checksum(std::string_view bytes) {
    uint64_t h = 1469598103934665603ull;
    // The multiplication after each byte makes the result depend on order as well as content;
    // overflow simply wraps, as unsigned arithmetic does.
    for (unsigned char c : bytes) h = (h ^ c) * 1099511628211ull;
    return h;
}

// Copies the value's memory as it stands, in the machine's own byte order, so T must be a plain
// fixed-size type without padding. Callers cast to int32_t or uint32_t to pin the width.
template <typename T>
void Put(std::string& out, const T& value) {
    out.append(reinterpret_cast<const char*>(&value), sizeof value);
}

// Exactly what the mesh was built from: settings and every source, bit for bit.
std::string Key(const std::vector<NavMeshBuildSource>& sources, const NavMeshBuildSettings& settings) {
    // Comparing bits means 0.0 and -0.0 give different keys, and so do the same sources in another
    // order; either only costs a new build. The settings and count take 32 bytes and each source
    // 32 more, so two sources make 96. A new field that affects the mesh must be added here, or a
    // stale mesh would match.
    std::string key;
    for (float f : {settings.agentRadius, settings.agentHeight, settings.agentClimb, settings.agentSlope, settings.voxelSize,
                    settings.voxelHeight})
        Put(key, f);
    Put(key, static_cast<int32_t>(settings.maxCellsPerSide));
    Put(key, static_cast<uint32_t>(sources.size()));
    for (const NavMeshBuildSource& s : sources) {
        Put(key, static_cast<int32_t>(s.shape));
        for (float f : {s.center.x, s.center.y, s.center.z, s.size.x, s.size.y, s.yawDegrees, s.height}) Put(key, f);
    }
    return key;
}

// Reads from `bytes` in order; every read is checked against what is left.
struct Reader {
    std::string_view bytes;
    size_t at = 0;
    bool Take(void* out, size_t size) {
        // Since at never passes the end, the subtraction cannot wrap; at + size could. With 20
        // bytes, at 16, a request for 8 fails as 4 < 8 and moves nothing.
        if (bytes.size() - at < size) return false;
        std::memcpy(out, bytes.data() + at, size);
        at += size;
        return true;
    }
    // The view points into the caller's bytes and is valid only as long as they are.
    bool TakeView(size_t size, std::string_view& out) {
        if (bytes.size() - at < size) return false;
        out = bytes.substr(at, size);
        at += size;
        return true;
    }
};

Decoded Refused(std::string reason) { return {nullptr, true, std::move(reason)}; }

}  // namespace

std::string Encode(const RecastNavMesh& mesh) {
    const std::string& identity = ProgramIdentity();
    if (identity.empty() || mesh.TileData().empty()) return {};
    std::string out(kMagic, sizeof kMagic);
    Put(out, kFormatVersion);
    Put(out, static_cast<uint32_t>(identity.size()));
    out += identity;
    const std::string key = Key(mesh.Sources(), mesh.Settings());
    Put(out, static_cast<uint32_t>(key.size()));
    out += key;
    Put(out, static_cast<uint32_t>(mesh.TileData().size()));
    out.append(reinterpret_cast<const char*>(mesh.TileData().data()), mesh.TileData().size());
    // The checksum is computed before Put appends it, so it covers everything from the magic to
    // the last tile byte, the same range Decode checks.
    Put(out, Checksum(out));
    return out;
}

Decoded Decode(std::string_view bytes, const std::vector<NavMeshBuildSource>& sources, const NavMeshBuildSettings& settings) {
    if (bytes.size() > kMaxFileBytes) return Refused("larger than " + std::to_string(kMaxFileBytes >> 20) + " MiB");
    // The size test comes first: at least 16 + 8 = 24 bytes are needed for the comparison here and
    // for cutting the checksum off the end.
    if (bytes.size() < sizeof kMagic + sizeof(uint64_t) || std::memcmp(bytes.data(), kMagic, sizeof kMagic) != 0)
        return Refused("not a navigation mesh cache");
    uint64_t stored = 0;
    std::memcpy(&stored, bytes.data() + bytes.size() - sizeof stored, sizeof stored);
    const std::string_view body = bytes.substr(0, bytes.size() - sizeof stored);
    if (Checksum(body) != stored) return Refused("cut or damaged (its checksum does not match)");
    Reader in{body, sizeof kMagic};
    uint32_t version = 0, size = 0;
    std::string_view identity, key, tile;
    if (!in.Take(&version, sizeof version)) return Refused("cut");
    if (version != kFormatVersion) return Refused("of format version " + std::to_string(version) + ", not " + std::to_string(kFormatVersion));
    if (!in.Take(&size, sizeof size) || !in.TakeView(size, identity)) return Refused("cut");
    // The emptiness test matters: without it, a program with no build id would accept a file whose
    // identity has length zero.
    if (ProgramIdentity().empty() || identity != ProgramIdentity()) return Refused("written by another build of the game");
    if (!in.Take(&size, sizeof size) || !in.TakeView(size, key)) return Refused("cut");
    if (!in.Take(&size, sizeof size) || !in.TakeView(size, tile)) return Refused("cut");
    if (in.at != body.size()) return Refused("longer than its contents");
    // Not a refusal: the file is sound but belongs to another floor, so BuildOrRead rebuilds
    // without reporting a reason.
    if (key != Key(sources, settings)) return {nullptr, false, "it holds the mesh of another floor"};
    const std::vector<unsigned char> tileBytes(tile.begin(), tile.end());
    auto made = RecastNavMesh::FromTileData(sources, settings, tileBytes);
    if (!made.mesh) return Refused(made.error);
    return {std::move(made.mesh), false, {}};
}

Result BuildOrRead(const std::string& path, const std::vector<NavMeshBuildSource>& sources, const NavMeshBuildSettings& settings) {
    Result result;
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    // A missing file lands here as an error and goes straight to building, with refusal left
    // empty.
    if (!error) {
        // Checked before the buffer is allocated, so an oversized file is never loaded.
        if (size > kMaxFileBytes) {
            result.refusal = "larger than " + std::to_string(kMaxFileBytes >> 20) + " MiB";
        } else {
            std::ifstream in(path, std::ios::binary);
            std::string bytes(static_cast<size_t>(size), '\0');
            if (!in.read(bytes.data(), static_cast<std::streamsize>(bytes.size())) || in.gcount() != static_cast<std::streamsize>(size)) {
                result.refusal = "cannot be read";
            } else {
                Decoded decoded = Decode(bytes, sources, settings);
                if (decoded.mesh) {
                    result.built.mesh = std::move(decoded.mesh);
                    result.read = true;
                    return result;
                }
                if (decoded.refused) result.refusal = decoded.reason;
            }
        }
    }
    result.built = RecastNavMesh::Build(sources, settings);
    if (!result.built.mesh) return result;
    // Reached after a missing, refused or other floor's file alike, so the new mesh replaces
    // whatever was there.
    const std::string bytes = Encode(*result.built.mesh);
    if (bytes.empty()) return result;
    // A new file renamed over the old: a reader sees the old file or the new one whole.
    const std::string temporary = path + ".new";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        // Closed before the check because buffered bytes may only fail to reach the disk at this
        // point; testing earlier could let a cut file be renamed into place.
        out.close();
        if (!out) {
            std::filesystem::remove(temporary, error);
            Debug::LogWarning("[NavMesh] Cannot write the navigation mesh cache " + temporary + "; the next start builds the mesh again");
            return result;
        }
    }
    // The temporary file shares the target's directory, which keeps the rename within one file
    // system. If it fails, the old file stays and the temporary one is removed.
    std::filesystem::rename(temporary, path, error);
    if (error) {
        std::filesystem::remove(temporary, error);
        Debug::LogWarning("[NavMesh] Cannot replace the navigation mesh cache " + path + "; the next start builds the mesh again");
    }
    return result;
}

}  // namespace airport::engine::navmesh_cache

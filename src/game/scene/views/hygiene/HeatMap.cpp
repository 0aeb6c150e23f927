/*
 * Builds a grid of quads once and afterwards changes only their texture coordinates, so a recolour
 * never touches vertices or triangles. Awake has to run before InitHeatMapMesh for the geometry to
 * reach the renderer, and the init before either update, since the updates index _built and _uvs,
 * which the init sizes. Both updates turn a cell's hygiene into a u through CellU, store it
 * through SetTileU and then hand _uvs to the mesh. The loaded map is one process-wide reactive
 * value, which HygieneHeatMapData sets and a destroyed map clears.
 */
#include "game/scene/views/hygiene/HeatMap.h"

#include <cmath>

#include "base/RuntimeRegistry.h"
#include "engine/GameObject.h"
#include "engine/Material.h"
#include "engine/Renderer.h"
#include "engine/Transform.h"
#include "game/simulation/scoring/GamePaxSatisfaction.h"

namespace airport {
namespace {

// A function-local static is built on the first call, so it is ready even when static
// initialisation elsewhere asks for it.
rx::ReactiveProperty<HeatMap*>& Loaded() {
    static rx::ReactiveProperty<HeatMap*> loaded{nullptr};
    return loaded;
}
const RuntimeReset kReset("views.HygieneHeatMapData", [] { Loaded().SetValue(nullptr); });

constexpr float kHalfTile = HygieneHeatMap::kTileSize * 0.5f;

// The whole number nearest to a value, exact halves to the even neighbour (2.5 gives 2, 3.5 gives 4).
float NearestEven(float value) {
    const float low = std::floor(value);
    const float rest = value - low;
    if (rest > 0.5f) return low + 1.0f;
    if (rest < 0.5f) return low;
    // Negative halves work as well: -2.5 has floor -3 and rest 0.5, fmod gives -1, so the result
    // is -2.
    return std::fmod(low, 2.0f) == 0.0f ? low : low + 1.0f;
}

}  // namespace

void HeatMap::Awake() {
    _mesh = std::make_shared<engine::Mesh>();
    // Every slot takes four vertices, and 16-bit indices reach 65,536 of them, which a 128 x 128
    // map already uses up.
    _mesh->SetIndexFormat(engine::IndexFormat::UInt32);
    engine::GameObject* object = gameObject();
    auto* filter = object->GetComponent<engine::MeshFilter>();
    if (!filter) filter = object->AddComponent<engine::MeshFilter>();
    filter->SetMesh(_mesh);
    auto* renderer = object->GetComponent<engine::MeshRenderer>();
    if (!renderer) renderer = object->AddComponent<engine::MeshRenderer>();
    // A renderer that was already on the object may carry materials; they are dropped so that the
    // heat map's is the only one.
    renderer->ClearMaterials();
    renderer->AddMaterial("HeatMapMaterial")->SetRamp(_heatMapRamp);
}

void HeatMap::InitHeatMapMesh(int32_t width, int32_t height, int32_t cellSize) {
    _width = width;
    _height = height;
    _cellSize = cellSize;
}

// With a minimum of -20, a value of -20 gives 0.6, -5 gives 0.6 + 15 / 20 x 0.31 = 0.8325 and 0
// gives 0.91. The visual value 10 goes past that, to 1.065.
float HygieneHeatMap::UOf(float value, float minimum) {
    // The negated comparison also sends a NaN minimum to the fallback, which a plain >= test would
    // let through.
    if (!(minimum < 0.0f)) minimum = kMinimumWithoutDirtySide;
    return kLowestU + (value - minimum) / (0.0f - minimum) * kSpanU;
}

// Tiles exist on even cells only, so the start must be even or the steps of 2 would miss every
// tile. Centre 25, position 10 and size 5 give 25 - 10 - 2 = 13, which is lowered to 12. Below
// zero the remainder is -1, hence the test against 0: -3 becomes -4.
float HygieneHeatMap::LocalStart(float centre, float position, int32_t size) {
    float start = centre - position - NearestEven(static_cast<float>(size) / 2.0f);
    if (static_cast<int64_t>(std::trunc(start)) % 2 != 0) start -= 1.0f;
    return start;
}

void HygieneHeatMap::InitHeatMapMesh(int32_t width, int32_t height, int32_t cellSize) {
    // Negative sizes become 0 here, because InitGridMesh casts them to an unsigned type, where
    // they would turn into huge slot counts.
    HeatMap::InitHeatMapMesh(width < 0 ? 0 : width, height < 0 ? 0 : height, cellSize);
    // The position is taken once. Hygiene lookups and local updates keep using it, so moving the
    // object afterwards has no effect on them until the next init.
    _heatMapPos = transform()->Position();
    InitGridMesh();
}

// Cells with the same i lie next to each other: at height 40, cell (2, 6) is slot 86 and (2, 8) is
// slot 88. The local update relies on this to upload a column as one span. The product is taken in
// 64 bits so that large maps do not overflow.
int64_t HygieneHeatMap::Slot(int32_t i, int32_t j) const {
    if (i < 0 || j < 0 || i >= _width || j >= _height) return -1;
    return static_cast<int64_t>(i) * _height + j;
}

engine::Vector3 HygieneHeatMap::CellPoint(int32_t i, int32_t j) const {
    return {_heatMapPos.x + static_cast<float>(i) + 1.0f, 0.0f, _heatMapPos.z + static_cast<float>(j) + 1.0f};
}

// Writes u only when it returns true, so callers must check the result before using it.
bool HygieneHeatMap::CellU(int32_t i, int32_t j, float extra, float minimum, float& u) const {
    const GamePaxSatisfaction* hygiene = GamePaxSatisfaction::Instance();
    const engine::Vector3 p = CellPoint(i, j);
    if (!hygiene || !hygiene->IsValidHygiene(p)) return false;
    float value = 0.0f;
    // A blocked cell skips both the extra and the clamp, so it stays at 0 and gets u 0.91 whatever
    // the minimum.
    if (!hygiene->IsHygieneBlockedAtPos(p)) {
        const auto [has, h] = hygiene->GetHygieneAtPos(p);
        value = static_cast<float>(h) + extra;
        // The extra is added before the clamp, so it can tip a cell over: hygiene -3 with an extra
        // of 5 sums to 2 and shows as 10, while -8 with the same extra shows as -3.
        if (has) value = ClampVisualHygiene(value);
    }
    u = UOf(value, minimum);
    return true;
}

// The corners follow the vertex order of InitGridMesh, and the two must change together. The slot
// has to be on the map; -1 would wrap to a huge index.
void HygieneHeatMap::SetTileU(int64_t slot, float u) {
    const std::size_t first = static_cast<std::size_t>(slot) * 4;
    _uvs[first] = {u, 0.0f};
    _uvs[first + 1] = {u + kTileTextureWidth, 0.0f};
    _uvs[first + 2] = {u + kTileTextureWidth, 1.0f};
    _uvs[first + 3] = {u, 1.0f};
}

void HygieneHeatMap::InitGridMesh() {
    const std::size_t slots = static_cast<std::size_t>(_width) * static_cast<std::size_t>(_height);
    // Room is kept for the odd cells too, so a slot times 4 is directly its first vertex. No
    // triangle refers to those unused entries.
    _vertices.assign(slots * 4, engine::Vector3{});
    _uvs.assign(slots * 4, engine::Vector2{});
    _built.assign(slots, 0);
    _tileCount = 0;
    std::vector<uint32_t> triangles;
    const GamePaxSatisfaction* hygiene = GamePaxSatisfaction::Instance();
    for (int32_t i = 0; i < _width; i += 2) {
        for (int32_t j = 0; j < _height; j += 2) {
            // Only this pass creates tiles. A cell that is not valid now, or a build with no
            // hygiene instance, leaves gaps that later updates do not fill.
            if (!hygiene || !hygiene->IsValidHygiene(CellPoint(i, j))) continue;
            const int64_t slot = Slot(i, j);
            const std::size_t first = static_cast<std::size_t>(slot) * 4;
            const float cx = static_cast<float>(i) + 1.0f, cy = static_cast<float>(j) + 1.0f;
            _vertices[first] = {cx - kHalfTile, cy - kHalfTile, 0};
            _vertices[first + 1] = {cx + kHalfTile, cy - kHalfTile, 0};
            _vertices[first + 2] = {cx + kHalfTile, cy + kHalfTile, 0};
            _vertices[first + 3] = {cx - kHalfTile, cy + kHalfTile, 0};
            SetTileU(slot, _heatMapStartValue);
            const auto v = static_cast<uint32_t>(first);
            // Two triangles share the diagonal from the first corner to the third.
            triangles.insert(triangles.end(), {v, v + 1, v + 2, v, v + 2, v + 3});
            _built[static_cast<std::size_t>(slot)] = 1;
            ++_tileCount;
        }
    }
    if (!_mesh) return;
    _mesh->SetVertices(_vertices);
    _mesh->SetUVs(_uvs);
    _mesh->SetTriangles(std::move(triangles));
}

void HygieneHeatMap::UpdateGlobalHeatMapMesh() {
    const GamePaxSatisfaction* hygiene = GamePaxSatisfaction::Instance();
    const float minimum = hygiene ? hygiene->GetHygieneMinMax().x : 0.0f;
    for (int32_t i = 0; i < _width; i += 2) {
        for (int32_t j = 0; j < _height; j += 2) {
            const int64_t slot = Slot(i, j);
            float u = 0;
            // The cheap _built test comes first and spares the hygiene lookup for cells without a
            // tile. When CellU fails, the tile keeps its previous u.
            if (_built[static_cast<std::size_t>(slot)] && CellU(i, j, 0.0f, minimum, u)) SetTileU(slot, u);
        }
    }
    if (_mesh && !_uvs.empty()) _mesh->SetUVs(_uvs, 0, _uvs.size());
}

void HygieneHeatMap::UpdateLocalHeatMapMesh(bool perpendicular, engine::Vector3 centeredPosition, int32_t aoeWidth, int32_t aoeHeight,
                                            int32_t hygieneValue) {
    int32_t sizeX = aoeWidth, sizeZ = aoeHeight;
    // An area of 4 x 6 cells on a turned buildable covers 6 along x and 4 along z.
    if (perpendicular) std::swap(sizeX, sizeZ);
    const float startX = LocalStart(centeredPosition.x, _heatMapPos.x, sizeX);
    const float startZ = LocalStart(centeredPosition.z, _heatMapPos.z, sizeZ);
    const GamePaxSatisfaction* hygiene = GamePaxSatisfaction::Instance();
    const float minimum = hygiene ? hygiene->GetHygieneMinMax().x : 0.0f;
    const float extra = static_cast<float>(hygieneValue);
    // Each column's written slots go back to the mesh as one span (the rows between columns stay).
    if (!std::isfinite(startX) || !std::isfinite(startZ)) return;
    // x = startX, startX + 2 ... while x < startX + sizeX (counted, so a far position cannot stall).
    for (int32_t a = 0; 2 * static_cast<int64_t>(a) < sizeX; ++a) {
        const float x = startX + 2.0f * static_cast<float>(a);
        int64_t low = -1, high = -1;
        for (int32_t b = 0; 2 * static_cast<int64_t>(b) < sizeZ; ++b) {
            const float z = startZ + 2.0f * static_cast<float>(b);
            // Converting a float outside the int32 range is undefined, so positions this far out
            // are dropped before the casts below.
            if (std::abs(x) > 1e9f || std::abs(z) > 1e9f) continue;
            const auto i = static_cast<int32_t>(std::trunc(x));
            const auto j = static_cast<int32_t>(std::trunc(z));
            // Cells off the map, and those whose tile was never built, have nothing to redraw.
            const int64_t slot = Slot(i, j);
            float u = 0;
            if (slot < 0 || !_built[static_cast<std::size_t>(slot)] || !CellU(i, j, extra, minimum, u)) continue;
            SetTileU(slot, u);
            // Here -1 means that nothing in this column has been written yet.
            low = low < 0 ? slot : std::min(low, slot);
            high = std::max(high, slot);
        }
        // At height 40, column 12 with rows 4 to 8 spans slots 484 to 488, so 20 coordinates go up
        // starting at 1936. The odd slots in between are sent along unchanged.
        if (_mesh && low >= 0)
            _mesh->SetUVs(_uvs, static_cast<std::size_t>(low) * 4, static_cast<std::size_t>(high - low + 1) * 4);
    }
}

bool HygieneHeatMap::HasTile(int32_t i, int32_t j) const {
    const int64_t slot = Slot(i, j);
    return slot >= 0 && _built[static_cast<std::size_t>(slot)];
}

// NaN marks a missing tile and compares unequal to everything, itself included, so test with
// HasTile or isnan.
float HygieneHeatMap::TileU(int32_t i, int32_t j) const {
    return HasTile(i, j) ? _uvs[static_cast<std::size_t>(Slot(i, j)) * 4].x : NAN;
}

// The comparison matters when another map has been loaded meanwhile: destroying the old one must
// not clear the new one.
void HygieneHeatMap::OnDestroy() {
    // A map destroyed with its scene is no longer shown.
    if (Loaded().Value() == this) Loaded().SetValue(nullptr);
}

const rx::IReadOnlyReactiveProperty<HeatMap*>& HygieneHeatMapData::LoadedHeatmap() { return Loaded(); }

// The map is published last, so subscribers receive it already built and coloured. A null map
// leaves the loaded one in place.
void HygieneHeatMapData::SetLoadedHeatMap(HeatMap* heatMap, int32_t totalWidth, int32_t totalHeight, int32_t cellSize) {
    if (!heatMap) return;
    heatMap->InitHeatMapMesh(totalWidth, totalHeight, cellSize);
    heatMap->UpdateGlobalHeatMapMesh();
    Loaded().SetValue(heatMap);
}

// Only the shared value is cleared; the map object itself is not destroyed here.
void HygieneHeatMapData::UnloadHeatMap() { Loaded().SetValue(nullptr); }

}  // namespace airport

#include "engine/render/SceneDrawCollector.h"

#include <algorithm>
#include <cmath>
#include <typeinfo>

#include "engine/Camera.h"
#include "engine/Color.h"
#include "engine/GameObject.h"
#include "engine/Gradient.h"
#include "engine/Light.h"
#include "engine/LineRenderer.h"
#include "engine/Material.h"
#include "engine/Mathf.h"
#include "engine/Mesh.h"
#include "engine/NavMesh.h"
#include "engine/Quaternion.h"
#include "engine/RecastNavMesh.h"
#include "engine/Renderer.h"
#include "engine/SceneManager.h"
#include "engine/Shader.h"
#include "engine/Transform.h"
#include "engine/WorldIcon.h"
#include "engine/render/SpriteLooks.h"

namespace airport::engine {
namespace {

constexpr DrawColor kUnsetColor{150, 150, 150, 255};
constexpr DrawColor kFloorColor{214, 200, 170, 255};
constexpr DrawColor kGroundColor{92, 128, 78, 255};
constexpr std::string_view kFloorLabel = "Terminal floor";
// Lines are drawn a little wide and over what they cross.
constexpr float kLineHalfWidth = 0.4f;
constexpr float kLineLift = 3.0f;

uint8_t Byte(float channel) { return static_cast<uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f)); }

DrawColor ToDraw(Color color, bool greyscale) {
    if (greyscale) {
        const uint8_t grey = Byte(color.grayscale());
        return {grey, grey, grey, Byte(color.a)};
    }
    return {Byte(color.r), Byte(color.g), Byte(color.b), Byte(color.a)};
}

bool IsBox(const std::string& mesh) { return mesh == "Cube" || mesh == "Quad" || mesh == "Plane"; }
bool IsDisc(const std::string& mesh) { return mesh == "Sphere" || mesh == "Cylinder" || mesh == "Capsule"; }

// Unit vector of a direction on the ground; the fallback when it points straight up or down.
void Ground(Vector3 direction, float& x, float& z, float fallbackX, float fallbackZ) {
    const float length = std::sqrt(direction.x * direction.x + direction.z * direction.z);
    if (length < 1e-6f) {
        x = fallbackX;
        z = fallbackZ;
        return;
    }
    x = direction.x / length;
    z = direction.z / length;
}

// The sun's light on a colour: each channel times the sun's (alpha kept).
Color Lit(Color color, Color sun) { return {color.r * sun.r, color.g * sun.g, color.b * sun.b, color.a}; }

struct Walker {
    DrawList& list;
    int colorId;
    bool greyscale;
    Color sun = Color::white;
    bool emissionOn = false;  // the global "_Emission": emissive materials shine at full colour

    void Visit(const GameObject& object) {
        if (!object.ActiveSelf()) return;
        // The three kinds drawn, found in one pass by their exact types (each is final):
        // three GetComponent calls a frame and object, each a dynamic_cast per component, were a
        // fifth of the frame.
        const MeshRenderer* renderer = nullptr;
        const MeshFilter* filter = nullptr;
        const LineRenderer* line = nullptr;
        object.ForEachComponent([&](const Component& component) {
            const std::type_info& type = typeid(component);
            if (type == typeid(MeshRenderer)) {
                if (!renderer) renderer = static_cast<const MeshRenderer*>(&component);
            } else if (type == typeid(MeshFilter)) {
                if (!filter) filter = static_cast<const MeshFilter*>(&component);
            } else if (type == typeid(LineRenderer)) {
                if (!line) line = static_cast<const LineRenderer*>(&component);
            }
        });
        if (renderer && renderer->Enabled() && filter) {
            if (filter->GetMesh())
                AddMesh(object, *renderer, *filter->GetMesh());
            else
                Add(object, *renderer, filter->SharedMesh());
        }
        if (line && line->Enabled()) AddLine(object, *line);
        const Transform* transform = object.transform();
        for (int i = 0, n = transform->ChildCount(); i < n; ++i) Visit(*transform->GetChild(i)->gameObject());
    }

    void Add(const GameObject& object, const MeshRenderer& renderer, const std::string& mesh) {
        const bool box = IsBox(mesh);
        if (!box && !IsDisc(mesh)) return;
        const Transform* transform = object.transform();
        const Vector3 position = transform->Position();
        const Vector3 scale = transform->LossyScale();
        DrawShape shape;
        shape.kind = box ? DrawShapeKind::Box : DrawShapeKind::Disc;
        shape.x = position.x;
        shape.z = position.z;
        shape.halfWidth = std::abs(scale.x) * 0.5f;
        shape.halfDepth = std::abs(scale.z) * 0.5f;
        Ground(transform->Right(), shape.rightX, shape.rightZ, 1, 0);
        Ground(transform->Forward(), shape.forwardX, shape.forwardZ, 0, 1);
        // A quad spans its local x and y; laid flat (a quarter turn about x) its y runs on the ground.
        if (mesh == "Quad" && std::abs(transform->Up().y) < 0.5f) {
            shape.halfDepth = std::abs(scale.y) * 0.5f;
            Ground(transform->Up(), shape.forwardX, shape.forwardZ, 0, 1);
        }
        shape.top = position.y + std::abs(scale.y) * 0.5f;
        // A quad or plane is flat; the others stand from their lower face.
        shape.bottom = mesh == "Cube" || !box ? position.y - std::abs(scale.y) * 0.5f : shape.top;
        // The renderer's own colour over its material's.
        const Material* material = renderer.GetMaterial();
        static const int emissionColorId = Shader::PropertyToID("_EmissionColor");
        Color color = renderer.PropertyBlock().HasColor(colorId) ? renderer.PropertyBlock().GetColor(colorId)
                      : material                                  ? material->GetColor(colorId)
                                                                  : Color();
        if (material && emissionOn && material->IsKeywordEnabled("_EMISSION")) {
            const Color glow = material->GetColor(emissionColorId);
            if (glow.a > 0) color = glow;
        } else {
            color = Lit(color, sun);
        }
        // Ground markers keep their colours while the scene is grey (the builder greys it).
        const bool marker = object.Name().starts_with("# ");
        shape.color = color.a > 0 ? ToDraw(color, greyscale && !marker) : kUnsetColor;
        shape.label = object.Name();
        list.shapes.push_back(shape);
    }

    // A mesh built in code, each triangle flat at its highest corner. With a ramp on its material a
    // triangle takes the ramp's colour at the mean u of its corners, clamped into the ramp (the
    // mesh itself may carry any u); without one, the material's "_Color". Ramp colours are the
    // mesh's legend: neither lit nor greyed.
    void AddMesh(const GameObject& object, const MeshRenderer& renderer, const Mesh& mesh) {
        const std::vector<Vector3>& vertices = mesh.Vertices();
        const std::vector<Vector2>& uvs = mesh.UVs();
        const std::vector<uint32_t>& triangles = mesh.Triangles();
        const Transform* transform = object.transform();
        const Material* material = renderer.GetMaterial();
        const Gradient* ramp = material ? material->Ramp() : nullptr;
        const Color plain = material ? Lit(material->GetColor(colorId), sun) : Color();
        for (std::size_t k = 0; k + 2 < triangles.size(); k += 3) {
            const uint32_t corner[3] = {triangles[k], triangles[k + 1], triangles[k + 2]};
            if (corner[0] >= vertices.size() || corner[1] >= vertices.size() || corner[2] >= vertices.size()) continue;
            Color color = plain;
            if (ramp) {
                float u = 0;
                for (uint32_t c : corner) u += c < uvs.size() ? uvs[c].x : 0.0f;
                u /= 3.0f;
                color = ramp->Evaluate(std::isfinite(u) ? std::clamp(u, 0.0f, 1.0f) : 0.0f);
            }
            DrawShape shape;
            shape.kind = DrawShapeKind::Polygon;
            shape.first = static_cast<uint32_t>(list.groundPoints.size());
            shape.count = 3;
            float minX = INFINITY, maxX = -INFINITY, minZ = INFINITY, maxZ = -INFINITY, top = -INFINITY;
            for (uint32_t c : corner) {
                const Vector3 p = transform->TransformPoint(vertices[c]);
                list.groundPoints.push_back({p.x, p.z});
                minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
                minZ = std::min(minZ, p.z), maxZ = std::max(maxZ, p.z);
                top = std::max(top, p.y);
            }
            shape.x = (minX + maxX) * 0.5f;
            shape.z = (minZ + maxZ) * 0.5f;
            shape.halfWidth = (maxX - minX) * 0.5f;
            shape.halfDepth = (maxZ - minZ) * 0.5f;
            shape.top = shape.bottom = top;
            shape.color = color.a > 0 ? ToDraw(color, greyscale && !ramp) : kUnsetColor;
            list.shapes.push_back(shape);
        }
    }

    // Each segment of a line as a thin box along it, in the colour of its material's "_MainColor"
    // (never greyed).
    void AddLine(const GameObject& object, const LineRenderer& line) {
        static const int mainColorId = Shader::PropertyToID("_MainColor");
        const Transform* transform = object.transform();
        const Material* material = line.GetMaterial();
        // A colour set on the line itself (its start's) wins over its material's.
        const Color own = line.StartColor();
        const Color color = Lit(own.a > 0 ? own : material ? material->GetColor(mainColorId) : Color(), sun);
        const float width = std::max(line.StartWidth(), line.EndWidth());
        const float halfWidth = width > 0 ? width * 0.5f : kLineHalfWidth;
        for (int i = 0; i + 1 < line.PositionCount(); ++i) {
            const Vector3 a = line.UseWorldSpace() ? line.GetPosition(i) : transform->TransformPoint(line.GetPosition(i));
            const Vector3 b = line.UseWorldSpace() ? line.GetPosition(i + 1) : transform->TransformPoint(line.GetPosition(i + 1));
            const float dx = b.x - a.x, dz = b.z - a.z;
            const float length = std::sqrt(dx * dx + dz * dz);
            if (length < 1e-3f) continue;
            DrawShape shape;
            shape.kind = DrawShapeKind::Box;
            shape.x = (a.x + b.x) * 0.5f;
            shape.z = (a.z + b.z) * 0.5f;
            shape.halfWidth = halfWidth;
            shape.halfDepth = length * 0.5f;
            shape.forwardX = dx / length;
            shape.forwardZ = dz / length;
            shape.rightX = shape.forwardZ;
            shape.rightZ = -shape.forwardX;
            shape.top = std::max(a.y, b.y) + kLineLift;
            // Lines keep their colour in grey mode: the fuel network's lines are shown exactly while
            // a buildable is placed or moved, over the greyed scene.
            shape.color = color.a > 0 ? ToDraw(color, false) : kUnsetColor;
            list.shapes.push_back(shape);
        }
    }
};

void AddFloor(DrawList& list, Color sun) {
    const auto* mesh = dynamic_cast<const RecastNavMesh*>(NavMesh::Surface());
    if (!mesh) return;
    bool labelled = false;
    for (const NavMeshBuildSource& source : mesh->Sources()) {
        if (source.shape != NavMeshBuildSourceShape::Floor) continue;
        const float yaw = source.yawDegrees * 3.14159265358979f / 180.0f;
        DrawShape shape;
        shape.x = source.center.x;
        shape.z = source.center.z;
        shape.halfWidth = source.size.x * 0.5f;
        shape.halfDepth = source.size.y * 0.5f;
        // A turn about the vertical axis by yaw degrees, as the engine turns: x towards -z.
        shape.rightX = std::cos(yaw);
        shape.rightZ = -std::sin(yaw);
        shape.forwardX = std::sin(yaw);
        shape.forwardZ = std::cos(yaw);
        shape.top = source.center.y;
        shape.bottom = shape.top;
        shape.color = ToDraw(Lit(Color(kFloorColor.r / 255.0f, kFloorColor.g / 255.0f, kFloorColor.b / 255.0f, 1), sun), false);
        if (!labelled) shape.label = kFloorLabel;
        labelled = true;
        list.shapes.push_back(shape);
    }
}

constexpr int kDiscFaces = 16;
// The shade of a wall turned away from the sun, and what facing it squarely adds: a sunlit wall
// stays below its top's colour (at most 0.8 of it, as the walls always were), so the tops read.
constexpr float kShadedWall = 0.45f, kSunlitWall = 0.35f;
constexpr float kStandingHeight = 1.0f;

DrawColor Shade(DrawColor c, float factor) {
    return {static_cast<uint8_t>(std::lround(c.r * factor)), static_cast<uint8_t>(std::lround(c.g * factor)),
            static_cast<uint8_t>(std::lround(c.b * factor)), c.a};
}

// One face in the world, before projection.
struct Face {
    std::vector<Vector3> corners;
    DrawColor color;
    std::string_view label;
    float distance = 0;  // of its centre from the camera
    bool outline = true;
};

struct Projector {
    Vector3 position;
    Quaternion inverse;
    float nearPlane, farPlane, tanHalf, aspect, width, height;

    Vector3 ToCamera(Vector3 world) const { return inverse * (world - position); }
    DrawPoint ToScreen(Vector3 local) const {
        const float vx = local.x / (tanHalf * aspect * local.z), vy = local.y / (tanHalf * local.z);
        return {(vx * 0.5f + 0.5f) * width, (0.5f - vy * 0.5f) * height};
    }
    // Clips the face at the near plane and appends its polygon; false when nothing is left.
    bool Add(const Face& face, DrawList& list) const {
        std::vector<Vector3> in;
        in.reserve(face.corners.size());
        bool anyBeforeFar = false;
        for (const Vector3& c : face.corners) {
            in.push_back(ToCamera(c));
            anyBeforeFar = anyBeforeFar || in.back().z <= farPlane;
        }
        if (!anyBeforeFar) return false;
        std::vector<Vector3> out;
        out.reserve(in.size() + 2);
        for (size_t i = 0; i < in.size(); ++i) {
            const Vector3 a = in[i], b = in[(i + 1) % in.size()];
            const bool aIn = a.z >= nearPlane, bIn = b.z >= nearPlane;
            if (aIn) out.push_back(a);
            if (aIn != bIn) out.push_back(a + (b - a) * ((nearPlane - a.z) / (b.z - a.z)));
        }
        if (out.size() < 3) return false;
        DrawPolygon polygon;
        polygon.first = static_cast<uint32_t>(list.points.size());
        polygon.count = static_cast<uint32_t>(out.size());
        polygon.color = face.color;
        polygon.outline = face.outline;
        float sx = 0, sy = 0;
        for (const Vector3& p : out) {
            const DrawPoint s = ToScreen(p);
            list.points.push_back(s);
            sx += s.x;
            sy += s.y;
        }
        if (!face.label.empty()) {
            polygon.label = face.label;
            polygon.labelAt = {sx / static_cast<float>(out.size()), sy / static_cast<float>(out.size())};
        }
        list.polygons.push_back(polygon);
        return true;
    }
};

// The footprint of a shape at height y, counter-clockwise seen from above (a polygon's corners in
// their own order).
std::vector<Vector3> Footprint(const DrawList& list, const DrawShape& s, float y) {
    if (s.kind == DrawShapeKind::Polygon) {
        std::vector<Vector3> corners;
        if (static_cast<std::size_t>(s.first) + s.count > list.groundPoints.size()) return corners;
        for (uint32_t i = 0; i < s.count; ++i) corners.push_back({list.groundPoints[s.first + i].x, y, list.groundPoints[s.first + i].y});
        return corners;
    }
    const Vector3 right{s.rightX * s.halfWidth, 0, s.rightZ * s.halfWidth};
    const Vector3 forward{s.forwardX * s.halfDepth, 0, s.forwardZ * s.halfDepth};
    const Vector3 centre{s.x, y, s.z};
    std::vector<Vector3> corners;
    if (s.kind == DrawShapeKind::Box) {
        corners = {centre - right - forward, centre + right - forward, centre + right + forward, centre - right + forward};
    } else {
        for (int i = 0; i < kDiscFaces; ++i) {
            const float a = 2.0f * Mathf::PI * static_cast<float>(i) / kDiscFaces;
            corners.push_back(centre + right * std::cos(a) + forward * std::sin(a));
        }
    }
    return corners;
}

// The signs seen from above, farthest first, each its glyph's size at its distance (a few pixels
// at least, or it is left out).
void AddIcons(DrawList& list, const Projector& projector, Vector3 eye) {
    list.icons.clear();
    std::vector<std::pair<float, DrawIcon>> icons;
    for (const WorldIcon* icon : WorldIcon::All()) {
        if (!icon->IsActiveAndEnabled() || icon->size <= 0) continue;
        const SpriteLook* look = SpriteLooks::Find(icon->sprite);
        if (!look || look->kind != SpriteLookKind::Glyph || look->glyph == 0) continue;
        const Vector3 at = icon->transform()->Position();
        if (eye.y <= at.y) continue;
        const Vector3 local = projector.ToCamera(at);
        if (local.z < projector.nearPlane || local.z > projector.farPlane) continue;
        // To a step of 4 pixels: the window keeps a glyph's picture a size.
        const float pixels = std::round(icon->size / (2.0f * projector.tanHalf * local.z) * projector.height / 4.0f) * 4.0f;
        if (pixels < 4.0f) continue;
        icons.push_back({local.z, DrawIcon{projector.ToScreen(local), pixels, look->glyph, look->color}});
    }
    std::stable_sort(icons.begin(), icons.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    for (const auto& [distance, icon] : icons) list.icons.push_back(icon);
}

}  // namespace

void SceneDrawCollector::Project(DrawList& list, const Camera& camera, int width, int height) {
    list.points.clear();
    list.polygons.clear();
    list.projected = true;
    const Transform* t = camera.transform();
    const Projector projector{t->Position(),
                              Quaternion::Inverse(t->Rotation()),
                              std::max(camera.NearClipPlane(), 1e-3f),
                              camera.FarClipPlane(),
                              std::tan(camera.FieldOfView() * 0.5f * Mathf::Deg2Rad),
                              static_cast<float>(std::max(width, 1)) / static_cast<float>(std::max(height, 1)),
                              static_cast<float>(width),
                              static_cast<float>(height)};
    const Vector3 eye = t->Position();
    // A wall's shade by the sun's side: the one facing it squarely brightest, those turned away
    // in the shade (the sun's height aside, so the walls read at every hour). A sun straight
    // above lights them all alike.
    const float sunLength = std::sqrt(list.sunX * list.sunX + list.sunZ * list.sunZ);
    const auto sunlit = [&](Vector3 outward) {
        const float length = std::sqrt(outward.x * outward.x + outward.z * outward.z);
        if (sunLength < 1e-4f || length < 1e-6f) return kShadedWall + kSunlitWall * 0.5f;
        const float facing = (outward.x * list.sunX + outward.z * list.sunZ) / (length * sunLength);
        return kShadedWall + kSunlitWall * std::max(0.0f, facing);
    };
    std::vector<Face> standing;
    std::vector<Face> markers;
    for (const DrawShape& shape : list.shapes) {
        const bool stands = shape.top - shape.bottom >= kStandingHeight;
        Face top{Footprint(list, shape, shape.top), shape.color, shape.label, 0, shape.kind != DrawShapeKind::Polygon};
        // The game's ground markers (objects named "# ...") show through what stands on them.
        if (!stands && shape.label.starts_with("# ")) {
            if (eye.y > shape.top) markers.push_back(Face{Footprint(list, shape, shape.top), shape.color, {}, 0});
            continue;
        }
        if (!stands) {
            if (eye.y > shape.top) projector.Add(top, list);
            continue;
        }
        const std::vector<Vector3> low = Footprint(list, shape, shape.bottom);
        const Vector3 centre{shape.x, (shape.top + shape.bottom) * 0.5f, shape.z};
        for (size_t i = 0; i < low.size(); ++i) {
            const Vector3 a = low[i], b = low[(i + 1) % low.size()];
            const Vector3 mid = (a + b) * 0.5f;
            Vector3 outward = mid - Vector3{centre.x, mid.y, centre.z};
            if (Vector3::Dot(outward, eye - mid) <= 0.0f) continue;  // facing away
            const Vector3 up{0, shape.top - shape.bottom, 0};
            Face side{{a, b, b + up, a + up}, Shade(shape.color, sunlit(outward)), {}, Vector3::Distance(eye, mid + up * 0.5f)};
            standing.push_back(std::move(side));
        }
        if (eye.y > shape.top) {
            top.distance = Vector3::Distance(eye, {shape.x, shape.top, shape.z});
            standing.push_back(std::move(top));
        }
    }
    std::stable_sort(standing.begin(), standing.end(), [](const Face& a, const Face& b) { return a.distance > b.distance; });
    for (const Face& face : standing) projector.Add(face, list);
    for (const Face& face : markers) projector.Add(face, list);
    AddIcons(list, projector, eye);
}

struct Sun {
    Color color = Color::white;
    const Light* light = nullptr;
};

Sun FindSun() {
    const auto lit = [](const Light* light) {
        return Sun{Color{light->color.r * light->intensity, light->color.g * light->intensity, light->color.b * light->intensity, 1}, light};
    };
    const auto shining = [](const Light* light) { return light->IsActiveAndEnabled() && light->type == LightType::Directional; };
    // The lights that exist are few: one that shines is the sun without a walk of the scene; with
    // several, the first the scene's order meets.
    const Light* only = nullptr;
    int shiningCount = 0;
    for (const Light* light : Light::All())
        if (shining(light)) {
            only = light;
            ++shiningCount;
        }
    if (shiningCount == 0) return {};
    if (shiningCount == 1) return lit(only);
    for (const Light* light : Object::FindObjectsOfType<Light>())
        if (shining(light)) return lit(light);
    return {};
}

void SceneDrawCollector::Collect(DrawList& list) {
    list.shapes.clear();
    list.groundPoints.clear();
    // No sun: the scene as it is, unlit.
    const Sun found = FindSun();
    const Color sun = found.color;
    if (found.light) {
        // The light shines along its forward: the sun stands the other way.
        const Vector3 towards = found.light->transform()->Forward() * -1.0f;
        list.sunX = towards.x, list.sunY = towards.y, list.sunZ = towards.z;
    } else {
        list.sunX = 0.6f, list.sunY = 0.64f, list.sunZ = -0.48f;
    }
    // The snow season's amount (the global "_SnowAmount", 0..1) whitens the ground, as the snow
    // shader would.
    static const int snowId = Shader::PropertyToID("_SnowAmount");
    const float snow = std::clamp(Shader::GetGlobalFloat(snowId), 0.0f, 1.0f);
    const Color bare(kGroundColor.r / 255.0f, kGroundColor.g / 255.0f, kGroundColor.b / 255.0f, 1);
    const Color white(0.94f, 0.96f, 1.0f, 1);
    const Color ground = Lit(bare + (white - bare) * snow, sun);
    list.ground = ToDraw(ground, false);
    AddFloor(list, sun);
    const std::size_t firstObject = list.shapes.size();
    static const int colorId = Shader::PropertyToID("_Color");
    static const int greyscaleId = Shader::PropertyToID("_Greyscale");
    static const int emissionId = Shader::PropertyToID("_Emission");
    Walker walker{list, colorId, Shader::GetGlobalFloat(greyscaleId) > 0.5f, sun, Shader::GetGlobalFloat(emissionId) > 0.5f};
    for (int i = 0, n = SceneManager::SceneCount(); i < n; ++i)
        for (const GameObject* root : SceneManager::GetSceneAt(i).GetRootGameObjects()) walker.Visit(*root);
    // The floor stays under everything; objects keep their hierarchy order at equal heights.
    std::stable_sort(list.shapes.begin() + static_cast<std::ptrdiff_t>(firstObject), list.shapes.end(),
                     [](const DrawShape& a, const DrawShape& b) { return a.top < b.top; });
}

bool SceneDrawCollector::Bounds(const DrawList& list, float& minX, float& minZ, float& maxX, float& maxZ) {
    if (list.shapes.empty()) return false;
    minX = minZ = INFINITY;
    maxX = maxZ = -INFINITY;
    for (const DrawShape& s : list.shapes) {
        const float extentX = std::abs(s.rightX) * s.halfWidth + std::abs(s.forwardX) * s.halfDepth;
        const float extentZ = std::abs(s.rightZ) * s.halfWidth + std::abs(s.forwardZ) * s.halfDepth;
        minX = std::min(minX, s.x - extentX);
        maxX = std::max(maxX, s.x + extentX);
        minZ = std::min(minZ, s.z - extentZ);
        maxZ = std::max(maxZ, s.z + extentZ);
    }
    return true;
}

}  // namespace airport::engine

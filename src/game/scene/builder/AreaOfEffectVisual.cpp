/*
 * Makes one flat quad that marks a radius, then shows, rescales and finally destroys it. The later
 * methods test the quad reference first, so once the quad is gone they do nothing or, for a new
 * radius, log an error.
 */
#include "game/scene/builder/AreaOfEffectVisual.h"

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Quaternion.h"
#include "engine/Renderer.h"
#include "engine/Transform.h"

namespace airport {

AreaOfEffectVisual::AreaOfEffectVisual(engine::Vector2 radius, engine::Transform* parent, std::string materialName)
    : _radius(radius), _materialName(std::move(materialName)) {
    engine::GameObject* quad = engine::GameObject::Create(kObjectName);
    // Parented first, so the position, scale and rotation set below are relative to the parent;
    // without one they are world values.
    if (parent) quad->transform()->SetParent(parent, false);
    quad->transform()->SetLocalPosition(engine::Vector3(0.0f, kHeight, 0.0f));
    // The pair's y scales the quad's own y axis, which the 90 degree turn about x lays along the
    // parent's z.
    quad->transform()->SetLocalScale(engine::Vector3(radius.x, radius.y, 1.0f));
    // Laid flat in its parent's frame, drawn with the named material.
    quad->transform()->SetLocalRotation(engine::Quaternion::Euler(90.0f, 0.0f, 0.0f));
    quad->AddComponent<engine::MeshFilter>("Quad");
    quad->AddComponent<engine::MeshRenderer>()->AddMaterial(_materialName);
    _quad = quad;
}

AreaOfEffectVisual::~AreaOfEffectVisual() {
    if (_quad) engine::Object::Destroy(_quad.Get());
}

void AreaOfEffectVisual::Enable(bool enable) {
    if (_quad) _quad->SetActive(enable);
}

bool AreaOfEffectVisual::Enabled() const { return _quad && _quad->ActiveSelf(); }

void AreaOfEffectVisual::UpdateRadius(engine::Vector2 radius) {
    if (!_quad) {
        engine::Debug::LogError("Please create the AoE before updating its radius!");
        return;
    }
    // Stored only once the quad is known to exist, so a failed update leaves Radius() unchanged.
    _radius = radius;
    _quad->transform()->SetLocalScale(engine::Vector3(radius.x, radius.y, 1.0f));
}

}  // namespace airport

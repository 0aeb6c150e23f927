#include "game/scene/builder/BuildableSurfaceVisual.h"

#include "engine/GameObject.h"
#include "engine/Material.h"
#include "engine/Renderer.h"
#include "engine/Quaternion.h"
#include "engine/Transform.h"

namespace airport {

BuildableSurfaceVisual::BuildableSurfaceVisual(float width, float depth, engine::Transform* parent) {
    engine::GameObject* quad = engine::GameObject::Create(kObjectName);
    if (parent) quad->transform()->SetParent(parent, false);
    quad->transform()->SetLocalPosition(engine::Vector3(0.0f, kHeight, 0.0f));
    quad->transform()->SetLocalScale(engine::Vector3(width, depth, 1.0f));
    // Laid flat: its first scale component along world x, its second along world z, whatever the
    // parent's turn at creation.
    quad->transform()->SetRotation(engine::Quaternion::Euler(90.0f, 0.0f, 0.0f));
    quad->AddComponent<engine::MeshFilter>("Quad");
    auto* renderer = quad->AddComponent<engine::MeshRenderer>();
    engine::Material* material = renderer->AddMaterial();
    material->SetName(kMaterialName);
    _quad = quad;
    UpdatePlaceableFeedback(true);
}

BuildableSurfaceVisual::~BuildableSurfaceVisual() {
    if (_quad) engine::Object::Destroy(_quad.Get());
}

void BuildableSurfaceVisual::Enable(bool enable) {
    if (_quad) _quad->SetActive(enable);
}

bool BuildableSurfaceVisual::Enabled() const { return _quad && _quad->ActiveSelf(); }

void BuildableSurfaceVisual::UpdatePlaceableFeedback(bool canPlace) {
    _baseColor = canPlace ? kPlaceableColor : kNotPlaceableColor;
    // The renderer's own colour override; "_Color" as well, which the window's renderer reads.
    if (!_quad) return;
    if (auto* renderer = _quad->GetComponent<engine::MeshRenderer>())
        if (engine::Material* material = renderer->GetMaterial()) {
            material->SetColor(kColorProperty, _baseColor);
            material->SetColor("_Color", _baseColor);
        }
}

}  // namespace airport

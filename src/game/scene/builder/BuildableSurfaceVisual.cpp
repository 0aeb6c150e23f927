#include "game/scene/builder/BuildableSurfaceVisual.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"

namespace airport {

BuildableSurfaceVisual::BuildableSurfaceVisual(float width, float depth, engine::Transform* parent) {
    engine::GameObject* quad = engine::GameObject::Create(kObjectName);
    if (parent) quad->transform()->SetParent(parent, false);
    quad->transform()->SetLocalPosition(engine::Vector3(0.0f, kHeight, 0.0f));
    quad->transform()->SetLocalScale(engine::Vector3(width, depth, 1.0f));
    _quad = quad;
}

BuildableSurfaceVisual::~BuildableSurfaceVisual() {
    if (_quad) engine::Object::Destroy(_quad.Get());
}

void BuildableSurfaceVisual::Enable(bool enable) {
    if (_quad) _quad->SetActive(enable);
}

bool BuildableSurfaceVisual::Enabled() const { return _quad && _quad->ActiveSelf(); }

void BuildableSurfaceVisual::UpdatePlaceableFeedback(bool canPlace) { _baseColor = canPlace ? kPlaceableColor : kNotPlaceableColor; }

}  // namespace airport

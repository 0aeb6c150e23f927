/*
 * Builds one flat marker quad under a parent on construction and destroys it with the visual, if
 * it still exists by then.
 */
#include "game/scene/builder/GeneralAviationSnapPointVisual.h"

#include "engine/GameObject.h"
#include "engine/Material.h"
#include "engine/Quaternion.h"
#include "engine/Renderer.h"
#include "engine/Transform.h"

namespace airport {

GeneralAviationSnapPointVisual::GeneralAviationSnapPointVisual(engine::Vector3 worldPosition, engine::Vector2 quadSize, engine::Transform* parent,
                                                               const Look& material) {
    engine::GameObject* quad = engine::GameObject::Create(kObjectName, parent);
    // Set in world space, so the parent's own position does not shift the marker, whereas the
    // rotation and scale below are local and follow the parent's.
    quad->transform()->SetPosition(worldPosition + engine::Vector3(0.0f, kHeight, 0.0f));
    // Laid flat in its parent's frame.
    quad->transform()->SetLocalRotation(engine::Quaternion::Euler(90.0f, 0.0f, 0.0f));
    quad->transform()->SetLocalScale(engine::Vector3(quadSize.x, quadSize.y, 1.0f));
    quad->AddComponent<engine::MeshFilter>("Quad");
    quad->AddComponent<engine::MeshRenderer>()->AddMaterial(material.material)->SetColor("_Color", material.color);
    _quad = quad;
}

GeneralAviationSnapPointVisual::~GeneralAviationSnapPointVisual() {
    // The reference is tested first because the parent may have taken the quad down already.
    if (_quad) engine::Object::Destroy(_quad.Get());
}

}  // namespace airport

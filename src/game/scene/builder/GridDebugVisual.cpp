/*
 * Builds one parentless marker quad on construction and destroys it with the visual.
 */
#include "game/scene/builder/GridDebugVisual.h"

#include "engine/Color.h"
#include "engine/GameObject.h"
#include "engine/Material.h"
#include "engine/Quaternion.h"
#include "engine/Renderer.h"
#include "engine/Shader.h"
#include "engine/Transform.h"

namespace airport {

int GridDebugVisual::Color() {
    static const int id = engine::Shader::PropertyToID("_Color");
    return id;
}

GridDebugVisual::GridDebugVisual(engine::Vector3 worldPosition, engine::Vector2 quadSize) {
    engine::GameObject* quad = engine::GameObject::Create(kObjectName);
    quad->transform()->SetLocalPosition(worldPosition + engine::Vector3(0.0f, kHeight, 0.0f));
    quad->transform()->SetLocalRotation(engine::Quaternion::Euler(90.0f, 0.0f, 0.0f));
    // The quarter turn about x lays the quad's local y along the world's z, so quadSize.y is the
    // marker's depth; the z scale has no visible effect on a flat quad.
    quad->transform()->SetLocalScale(engine::Vector3(quadSize.x, quadSize.y, 1.0f));
    quad->AddComponent<engine::MeshFilter>("Quad");
    // A material of its own, named after its shader (the engine's materials carry no shader).
    quad->AddComponent<engine::MeshRenderer>()->AddMaterial(kShaderName)->SetColor(Color(), engine::Color(kGridDebugColor));
    _quad = quad;
}

GridDebugVisual::~GridDebugVisual() {
    // With no parent to take it down, the quad stays until this runs or the scene drops it.
    if (_quad) engine::Object::Destroy(_quad.Get());
}

}  // namespace airport

#include "engine/Prefab.h"

#include <stdexcept>
#include <utility>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Transform.h"

namespace airport::engine {

struct Prefab::State {
    Builder build;
};

Prefab::Prefab(std::string name, Builder build)
    : name_(std::move(name)), state_(std::make_shared<const State>(State{std::move(build)})) {}

void Prefab::Build(GameObject& root) const {
    if (state_ && state_->build) state_->build(root);
}

GameObject* Instantiate(const Prefab& prefab, Transform* parent, bool active) {
    if (!prefab.IsValid()) throw std::invalid_argument("Cannot instantiate an empty prefab.");
    GameObject* root = GameObject::Create(prefab.Name() + Prefab::kCloneSuffix, parent);
    // Inactive while building: callbacks run once the hierarchy is complete, or not yet at all.
    root->SetActive(false);
    try {
        prefab.Build(*root);
    } catch (...) {
        Object::DestroyImmediate(root);
        throw;
    }
    if (active) root->SetActive(true);
    return root;
}

GameObject* Instantiate(const Prefab& prefab, Vector3 position, Quaternion rotation, Transform* parent, bool active) {
    if (!prefab.IsValid()) throw std::invalid_argument("Cannot instantiate an empty prefab.");
    // Placed before activation so that OnEnable already sees the final pose.
    GameObject* root = Instantiate(prefab, parent, false);
    root->transform()->SetPositionAndRotation(position, rotation);
    if (active) root->SetActive(true);
    return root;
}

}  // namespace airport::engine

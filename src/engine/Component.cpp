/*
 * Binds a new component to the game object being built up and passes name, tag and transform
 * requests on to that object.
 */
#include "engine/Component.h"

#include <stdexcept>
#include <utility>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/detail/Lifecycle.h"

namespace airport::engine {

// Reading the owner also empties the slot, so one announced owner serves one component; a further
// construction finds null and throws.
Component::Component() : gameObject_(std::exchange(detail::Lifecycle::ConstructingOwner(), nullptr)) {
    if (!gameObject_) throw std::logic_error("Components are created with GameObject::AddComponent");
}

Component::~Component() = default;

Transform* Component::transform() const { return gameObject_->transform(); }
const std::string& Component::Name() const { return gameObject_->Name(); }
void Component::SetName(std::string name) { gameObject_->SetName(std::move(name)); }
const std::string& Component::Tag() const { return gameObject_->Tag(); }
void Component::SetTag(std::string tag) { gameObject_->SetTag(std::move(tag)); }
bool Component::CompareTag(std::string_view tag) const { return gameObject_->CompareTag(tag); }

}  // namespace airport::engine

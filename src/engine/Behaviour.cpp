/*
 * Stores the enabled flag and, only when it changes on a MonoBehaviour, has Lifecycle refresh it.
 */
#include "engine/Behaviour.h"

#include "engine/GameObject.h"
#include "engine/MonoBehaviour.h"
#include "engine/detail/Lifecycle.h"

namespace airport::engine {

void Behaviour::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    if (auto* mb = dynamic_cast<MonoBehaviour*>(this)) detail::Lifecycle::RefreshBehaviour(mb);
}

// IsAlive is tested before the object is asked for its state.
bool Behaviour::IsActiveAndEnabled() const { return enabled_ && IsAlive() && gameObject()->ActiveInHierarchy(); }

}  // namespace airport::engine

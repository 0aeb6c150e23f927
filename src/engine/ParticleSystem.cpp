/*
 * Puts a particle system and its renderer on one object, and looks up that renderer and the
 * sub-emitters on request, giving null for a sub-emitter that has been destroyed.
 */
#include "engine/ParticleSystem.h"

#include "engine/GameObject.h"

namespace airport::engine {

ParticleSystem* ParticleSystem::AddTo(GameObject& object) {
    auto* system = object.AddComponent<ParticleSystem>();
    object.AddComponent<ParticleSystemRenderer>();
    return system;
}

ParticleSystemRenderer* ParticleSystem::Renderer() const { return GetComponent<ParticleSystemRenderer>(); }

ParticleSystem* ParticleSystem::GetSubEmitterSystem(int index) const {
    if (index < 0 || index >= SubEmittersCount()) return nullptr;
    return subEmitters_[static_cast<size_t>(index)].Get();
}

}  // namespace airport::engine

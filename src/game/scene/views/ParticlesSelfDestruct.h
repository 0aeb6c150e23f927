#pragma once
// Put on a particle effect's template: the effect's object destroys itself once it has played.
#include <string>

#include "engine/GameObject.h"
#include "engine/MonoBehaviour.h"

namespace airport {

class ParticlesSelfDestruct : public engine::MonoBehaviour {
public:
    ParticlesSelfDestruct() = default;
    // Destroys the effect's object `delay` seconds (scaled time) from now.
    void SelfDestruct(float delay) { engine::Object::Destroy(gameObject(), delay); }
    std::string TypeName() const override { return "ParticlesSelfDestruct"; }
};

}  // namespace airport

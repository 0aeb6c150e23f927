/*
 * Hands out raw pointers to materials the renderer owns; each Material sits in its own allocation,
 * so appending more leaves earlier pointers valid.
 */
#include "engine/Renderer.h"

namespace airport::engine {

std::vector<Material*> Renderer::Materials() const {
    std::vector<Material*> out;
    out.reserve(materials_.size());
    for (const auto& m : materials_) out.push_back(m.get());
    return out;
}

Material* Renderer::AddMaterial(std::string name) {
    materials_.push_back(std::make_unique<Material>(std::move(name)));
    return materials_.back().get();
}

}  // namespace airport::engine

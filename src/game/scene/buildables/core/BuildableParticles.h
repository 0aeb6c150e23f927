#pragma once
// The particle flash of a buildable: one particle drawn as the configured mesh over its
// footprint and one per mesh of its current view, drawn as a copy of that mesh, each coloured over
// its lifetime. The systems are built on the first launch (children of the buildable's object,
// with the meshes of the view current then) and every launch emits one particle from each.
//
// The settings are the content pack's BuildableParticlesInfo (kInfoPath names the asset the
// designers ship; the pack holds it among the builder's assets).
#include <string>
#include <vector>

#include "engine/Object.h"
#include "engine/ParticleSystem.h"

namespace airport {

class Buildable;
class BuildableParticlesInfo;

class BuildableParticles {
public:
    static constexpr const char* kInfoPath = "Effects/Builder/BuildableParticlesInfo";
    static constexpr const char* kMainSystemName = "MainParticleSystem_RectFlash";
    static constexpr const char* kSubSystemPrefix = "SubParticleSystem_Mesh_";

    explicit BuildableParticles(Buildable* buildable);

    void LaunchParticleSystemAnimation();

    // The footprint system first, then one per mesh, in creation order (live ones).
    std::vector<engine::ParticleSystem*> ParticleSystems() const;

private:
    void CreateParticles();
    void CreateMainParticleSystem();
    void CreateSubParticlesSystems(engine::GameObject* mainParticleObject);
    void EmitParticles();
    // Takes the asset from the content pack (again, whether or not it is loaded already).
    void InitParticlesInfo();

    Buildable* const _buildable;
    const BuildableParticlesInfo* _buildableParticlesInfo = nullptr;
    std::vector<engine::Ref<engine::ParticleSystem>> _particleSystems;
};

}  // namespace airport

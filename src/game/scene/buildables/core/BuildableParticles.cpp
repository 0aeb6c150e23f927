/*
 * Draws a short flash over a buildable: one mesh particle for its whole footprint and one for each
 * mesh of its grey-scale renderer. The first launch loads the settings, builds the main system,
 * then the sub-systems below it, and emits; later launches reuse the stored systems and only emit
 * again. Nothing is emitted by the systems themselves, so the flash appears just when
 * EmitParticles runs.
 */
#include "game/scene/buildables/core/BuildableParticles.h"

#include "game/scene/buildables/core/Buildable.h"
#include "game/scene/buildables/core/GreyScaleRenderer.h"
#include "engine/GameObject.h"
#include "engine/Mathf.h"
#include "engine/Renderer.h"
#include "engine/Transform.h"
#include "game/scene/buildables/core/BuildableViewCustomExceptions.h"
#include "game/data/core/DebugUtils.h"
#include "game/data/config/BuildableParticlesInfo.h"
#include "game/data/config/ContentPack.h"

namespace airport {
namespace {

// Particle start rotations are in radians while Euler angles are in degrees: 90 becomes about
// 1.571.
float Radians(float degrees) { return degrees * engine::Mathf::Deg2Rad; }

// Stops the system from producing particles by itself; the explicit Emit call still works with
// emission disabled.
void SwitchOffEmission(engine::ParticleSystem& system) {
    system.emission.rateOverTime = 0.0f;
    system.emission.enabled = false;
}

}  // namespace

BuildableParticles::BuildableParticles(Buildable* buildable) : _buildable(buildable) {}

// Leaves out systems that have been destroyed since they were stored, so callers get only usable
// pointers.
std::vector<engine::ParticleSystem*> BuildableParticles::ParticleSystems() const {
    std::vector<engine::ParticleSystem*> out;
    for (const auto& system : _particleSystems)
        if (engine::ParticleSystem* s = system.Get()) out.push_back(s);
    return out;
}

void BuildableParticles::LaunchParticleSystemAnimation() {
    if (!_particleSystems.empty()) {
        EmitParticles();
        return;
    }
    // Creation ends by emitting, so no separate EmitParticles call is needed on this path.
    CreateParticles();
}

void BuildableParticles::InitParticlesInfo() {
    _buildableParticlesInfo = ContentPack::Current() ? ContentPack::Current()->Get<BuildableParticlesInfo>() : nullptr;
}

void BuildableParticles::CreateParticles() {
    // Only settings that were found are kept. After a failure the list of systems stays empty too,
    // so the next launch looks for them again.
    if (!_buildableParticlesInfo) InitParticlesInfo();
    if (!_buildableParticlesInfo) {
        // Without the settings there is nothing to draw: the flash is skipped.
        DebugUtils::ReportIssue(BuildableParticlesCustomException(DebugUtils::CreateDebugMessage(
            BuildableParticlesCustomException::NoInfoReason(kInfoPath, _buildable->BuildableId()))));
        return;
    }
    CreateMainParticleSystem();
}

void BuildableParticles::CreateMainParticleSystem() {
    const BuildableParticlesInfo& info = *_buildableParticlesInfo;
    engine::Transform* owner = _buildable->transform();
    engine::GameObject* object = engine::GameObject::Create(kMainSystemName, owner);
    object->transform()->SetPosition(owner->Position());
    object->transform()->SetLocalRotation(engine::Quaternion::identity());
    engine::ParticleSystem* system = engine::ParticleSystem::AddTo(*object);

    SwitchOffEmission(*system);
    auto& main = system->main;
    main.startColor = info.MainParticleStartColor();
    main.startLifetime = info.ParticleLifeTime();
    main.startRotation3D = true;
    main.startRotationX = 0.0f;
    // The object's own local rotation is identity and the renderer aligns to world space, so the
    // owner's heading has to be given to the particle itself.
    main.startRotationY = Radians(owner->EulerAngles().y);
    main.startRotationZ = 0.0f;
    main.startSize3D = true;
    // Halved in whole cells: a width of 3 gives 1.
    main.startSizeX = static_cast<float>(_buildable->BuildableWidth() / 2);
    main.startSizeY = info.MainParticleHeight(_buildable->IsInterior());
    main.startSizeZ = static_cast<float>(_buildable->BuildableDepth() / 2);
    // With no speed the particle stays where it is born, over the buildable.
    main.startSpeedMultiplier = 0.0f;
    main.loop = false;
    system->colorOverLifetime.enabled = true;
    system->colorOverLifetime.color = info.MainParticleGradient();
    engine::ParticleSystemRenderer* renderer = system->Renderer();
    renderer->AddMaterial(info.MainParticleMaterial());
    renderer->renderMode = engine::ParticleSystemRenderMode::Mesh;
    renderer->mesh = info.MainParticleMesh();
    renderer->alignment = engine::ParticleSystemRenderSpace::World;

    // Stored before the sub-systems are made, because CreateSubParticlesSystems emits from the
    // whole list at its end.
    _particleSystems.emplace_back(system);
    CreateSubParticlesSystems(object);
}

// Adds one system per grey-scale mesh, then sets off the first flash. With three meshes the list
// holds four systems and four particles are emitted; without a grey-scale renderer only the main
// particle is.
void BuildableParticles::CreateSubParticlesSystems(engine::GameObject* mainParticleObject) {
    const BuildableParticlesInfo& info = *_buildableParticlesInfo;
    // Lifts the copies above their meshes, by less inside the terminal than outside.
    const float raise = _buildable->IsInterior() ? 0.1f : 1.0f;
    int i = 0;
    if (GreyScaleRenderer* grey = _buildable->GreyScaleRenderer()) {
        for (engine::MeshRenderer* meshRenderer : grey->MeshRenderers()) {
            engine::GameObject* object =
                engine::GameObject::Create(kSubSystemPrefix + std::to_string(i), mainParticleObject->transform());
            ++i;
            object->transform()->SetLocalPosition(meshRenderer->transform()->LocalPosition() + engine::Vector3{0, raise, 0});
            engine::ParticleSystem* system = engine::ParticleSystem::AddTo(*object);
            SwitchOffEmission(*system);
            auto& main = system->main;
            main.startColor = info.SubParticleStartColor();
            main.startLifetime = info.ParticleLifeTime();
            // Two percent larger than the mesh, so that the copy encloses the original's surface
            // instead of coinciding with it.
            main.startSizeMultiplier = 1.02f;
            // World angles, to match the world alignment set on the renderer below.
            const engine::Vector3 euler = meshRenderer->transform()->EulerAngles();
            main.startRotation3D = true;
            main.startRotationX = Radians(euler.x);
            main.startRotationY = Radians(euler.y);
            main.startRotationZ = Radians(euler.z);
            main.startSpeedMultiplier = 0.0f;
            main.loop = false;
            // Keeps the spawn point practically at the object's origin; a wider shape would shift
            // the copy away from its mesh.
            system->shape.radius = 0.001f;
            system->colorOverLifetime.enabled = true;
            system->colorOverLifetime.color = info.SubParticleGradient();
            engine::ParticleSystemRenderer* renderer = system->Renderer();
            renderer->AddMaterial(info.SubParticleMaterial());
            renderer->renderMode = engine::ParticleSystemRenderMode::Mesh;
            const auto* filter = meshRenderer->GetComponent<engine::MeshFilter>();
            renderer->mesh = filter ? filter->SharedMesh() : std::string();
            renderer->alignment = engine::ParticleSystemRenderSpace::World;
            _particleSystems.emplace_back(system);
        }
    }
    // Outside the renderer test, so the main particle flashes even when there are no meshes to
    // copy.
    EmitParticles();
}

void BuildableParticles::EmitParticles() {
    // One particle per system is enough, since a single particle carries the whole mesh.
    for (engine::ParticleSystem* system : ParticleSystems()) system->Emit(1);
}

}  // namespace airport

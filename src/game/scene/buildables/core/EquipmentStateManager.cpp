/*
 * Switches a view between its open and closed objects and plays particle effects for building,
 * validating and selling. Construct, Validate and Sell share one path: read the designer's
 * particle state, copy its template at the buildable's position, fit it to the footprint if asked,
 * then hand it to EndEffect. Each stops early when no system could be made, so the flash of
 * Validate and Sell is skipped along with the particles.
 */
#include "game/scene/buildables/core/EquipmentStateManager.h"

#include "game/scene/buildables/core/Buildable.h"
#include "game/scene/buildables/core/GreyScaleRenderer.h"
#include "engine/Debug.h"
#include "engine/Mathf.h"
#include "engine/Prefab.h"
#include "engine/PrefabLibrary.h"
#include "engine/Transform.h"
#include "game/data/config/BuildableParticlesInfo.h"
#include "game/scene/views/ParticlesSelfDestruct.h"

namespace airport {
namespace {

// Particle start rotations take radians while Euler angles are in degrees: a yaw of 90 becomes
// about 1.571.
engine::Vector3 Radians(engine::Vector3 degrees) {
    return {degrees.x * engine::Mathf::Deg2Rad, degrees.y * engine::Mathf::Deg2Rad, degrees.z * engine::Mathf::Deg2Rad};
}

}  // namespace

void EquipmentStateManager::SetBuildableStateVisual(bool closed) {
    if (closed)
        Close();
    else
        Open();
}

void EquipmentStateManager::Open() { ShowHideObjects(false); }

void EquipmentStateManager::Close() { ShowHideObjects(true); }

void EquipmentStateManager::AddMesh(BuildableView* /*buildableView*/) {}

void EquipmentStateManager::ShowHideObjects(bool active) {
    for (const auto& object : _hideWhenInactive)
        if (engine::GameObject* o = object.Get()) o->SetActive(!active);
    // This list runs second, so an object placed in both lists follows it: shown when closed,
    // hidden when open.
    for (const auto& object : _showWhenInactive)
        if (engine::GameObject* o = object.Get()) o->SetActive(active);
}

void EquipmentStateManager::Select() {
    if (engine::Animator* animator = _animator.Get()) animator->SetTrigger(kSelectTrigger);
}

engine::Vector2 EquipmentStateManager::GetSize(const Buildable& buildable) {
    return {static_cast<float>(buildable.BuildableWidth()), static_cast<float>(buildable.BuildableDepth())};
}

engine::ParticleSystem* EquipmentStateManager::InstantiateParticleSystem(const std::string& particleTemplate,
                                                                         engine::Vector3 position) {
    const engine::Prefab* prefab = engine::PrefabLibrary::Find(particleTemplate);
    if (!prefab) {
        engine::Debug::LogWarning("Particle template " + particleTemplate + " is not registered");
        return nullptr;
    }
    engine::GameObject* instance = engine::Instantiate(*prefab, position, engine::Quaternion::identity());
    auto* system = instance->GetComponent<engine::ParticleSystem>();
    if (!system) {
        engine::Debug::LogWarning("Particle template " + particleTemplate + " has no particle system");
        // A copy without a particle system is of no use to the callers, so it is destroyed rather
        // than left in the scene; the null returned below tells them to stop.
        engine::Object::Destroy(instance);
    }
    return system;
}

void EquipmentStateManager::EndEffect(engine::ParticleSystem& system) {
    if (auto* selfDestruct = system.GetComponent<ParticlesSelfDestruct>()) selfDestruct->SelfDestruct(system.main.duration);
}

void EquipmentStateManager::Construct(Buildable& buildable) {
    if (!_buildableParticlesState) return;
    const ParticleState& state = _buildableParticlesState->ConstructionParticles();
    if (!state.Plays()) return;
    engine::ParticleSystem* system = InstantiateParticleSystem(state.ParticleTemplate(), buildable.transform()->Position());
    if (!system) return;
    if (state.AdaptToBuildableSize()) {
        const engine::Vector2 size = GetSize(buildable);
        // GetSize keeps the depth in y, which goes to the scale's z here: a 3 by 2 footprint with
        // CustomYSize 1 gives {3, 1, 2}.
        system->shape.scale = {size.x, state.CustomYSize(), size.y};
        // Half the height lifts the shape to stand on the buildable's origin: with CustomYSize 2
        // the centre is at 1 and the shape spans 0 to 2.
        system->shape.position = {0, state.CustomYSize() * 0.5f, 0};
        system->shape.rotation = buildable.transform()->EulerAngles();
    }
    EndEffect(*system);
}

void EquipmentStateManager::Validate(Buildable& buildable) {
    if (!_buildableParticlesState) return;
    const ParticleState& state = _buildableParticlesState->ValidateParticles();
    if (!state.Plays()) return;
    engine::ParticleSystem* system = InstantiateParticleSystem(state.ParticleTemplate(), buildable.transform()->Position());
    if (!system) return;
    if (state.AdaptToBuildableSize()) {
        const engine::Vector2 size = GetSize(buildable);
        const engine::Vector3 euler = buildable.transform()->EulerAngles();
        // Width and depth are halved in floating point, so a width of 5 gives 2.5, where Sell's
        // integer halves give 2.
        system->main.startSizeX = size.x * 0.5f;
        system->main.startSizeY = state.CustomYSize();
        system->main.startSizeZ = size.y * 0.5f;
        system->main.startRotationY = Radians(euler).y;
        for (int i = 0; i < system->SubEmittersCount(); ++i) {
            engine::ParticleSystem* sub = system->GetSubEmitterSystem(i);
            if (!sub) continue;
            sub->shape.scale = {size.x, state.CustomYSize(), size.y};
            sub->shape.rotation = euler;
            ManageSubEmitter(sub, buildable);
        }
    }
    // The flash starts full and fades to 0 over the effect's own duration. It stands outside the
    // size block, so templates of fixed size flash too.
    if (GreyScaleRenderer* grey = buildable.GreyScaleRenderer()) grey->SetValidate(1.0f, 0.0f, system->main.duration, 0.0f);
    EndEffect(*system);
}

void EquipmentStateManager::Sell(Buildable& buildable) {
    if (!_buildableParticlesState) return;
    const ParticleState& state = _buildableParticlesState->SellParticles();
    if (!state.Plays()) return;
    engine::ParticleSystem* system = InstantiateParticleSystem(state.ParticleTemplate(), buildable.transform()->Position());
    if (!system) return;
    if (state.AdaptToBuildableSize()) {
        const int width = buildable.BuildableWidth();
        const int depth = buildable.BuildableDepth();
        const engine::Vector3 euler = buildable.transform()->EulerAngles();
        system->main.startSizeX = static_cast<float>(width / 2);  // integer halves, as the sale sizes its dust
        system->main.startSizeY = state.CustomYSize();
        system->main.startSizeZ = static_cast<float>(depth / 2);
        system->main.startRotationY = Radians(euler).y;
        for (int i = 0; i < system->SubEmittersCount(); ++i) {
            engine::ParticleSystem* sub = system->GetSubEmitterSystem(i);
            if (!sub) continue;
            // Dividing by 1.4 keeps the sale's emission area inside the footprint: a width of 7
            // gives 5.
            sub->shape.scale = {static_cast<float>(width) / 1.4f, state.CustomYSize(), static_cast<float>(depth) / 1.4f};
            sub->shape.rotation = euler;
            ManageSubEmitter(sub, buildable);
        }
    }
    // Unlike in Validate, the flash rises and its length is fixed, so a longer sale effect does
    // not stretch it.
    if (GreyScaleRenderer* grey = buildable.GreyScaleRenderer()) grey->SetValidate(0.0f, 0.75f, 0.2f, 0.1f);
    EndEffect(*system);
}

void EquipmentStateManager::ManageSubEmitter(engine::ParticleSystem* subEmitterSystem, Buildable& buildable) const {
    if (!subEmitterSystem) return;
    // The object's name picks the treatment, so renaming a sub-emitter in a template drops its
    // adjustment without any warning.
    const std::string& name = subEmitterSystem->gameObject()->Name();
    if (name == LinesName) {
        // The trail height comes from the validation state for a sale as well, since both effects
        // pass through here.
        if (buildable.IsInterior() && _buildableParticlesState)
            subEmitterSystem->main.startSizeMultiplier = _buildableParticlesState->ValidateParticles().CustomTrailYSize();
    } else if (name == CurrencyName) {
        // This scales the copy's present value, so it must run once per copy: a multiplier of 2
        // becomes 1, and a second pass would make it 0.5.
        if (buildable.IsInterior()) subEmitterSystem->main.startSizeMultiplier *= 0.5f;
    } else if (name == PlaneName) {
        const engine::Vector2 size = GetSize(buildable);
        subEmitterSystem->main.startRotationY = Radians(buildable.transform()->EulerAngles()).y;
        subEmitterSystem->main.startSizeX = size.x;
        subEmitterSystem->main.startSizeY = size.y;
    }
}

void EquipmentStateManager::SetShowWhenInactive(const std::vector<engine::GameObject*>& objects) {
    _showWhenInactive.assign(objects.begin(), objects.end());
}

void EquipmentStateManager::SetHideWhenInactive(const std::vector<engine::GameObject*>& objects) {
    _hideWhenInactive.assign(objects.begin(), objects.end());
}

}  // namespace airport

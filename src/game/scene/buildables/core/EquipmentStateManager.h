#pragma once
// Shows the state of a piece of equipment on its view: open or closed (objects shown and hidden;
// kinds add lights, a moving belt, a turning radar), the particle effects of construction,
// validation and sale sized to the buildable's footprint, and the selection animation.
//
// Effects come from the designer's BuildableParticlesStateInfo: each state names a scene template
// (registered in engine::PrefabLibrary) whose root carries the particle system, its sub-emitters
// and, optionally, a ParticlesSelfDestruct. Without the info or the template no effect plays.
#include <string>
#include <vector>

#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/MonoBehaviour.h"
#include "engine/Object.h"
#include "engine/ParticleSystem.h"
#include "engine/Vector2.h"
#include "engine/Vector3.h"

namespace airport {

class Buildable;
class BuildableView;
class BuildableParticlesStateInfo;

class EquipmentStateManager : public engine::MonoBehaviour {
public:
    // Names of the sub-emitters that the effects treat apart.
    static constexpr const char* LinesName = "x_Lines";
    static constexpr const char* CurrencyName = "x_SoftCurrency";
    static constexpr const char* PlaneName = "x_Plane";
    static constexpr const char* kSelectTrigger = "Select";

    EquipmentStateManager() = default;

    void SetBuildableStateVisual(bool closed);
    virtual void Open();
    virtual void Close();
    // Lets the kind collect meshes of the view (the view controller calls it when the view is
    // initialised, before the first state is shown). Nothing in the base.
    virtual void AddMesh(BuildableView* buildableView);
    // Opening passes false, closing true.
    void ShowHideObjects(bool active);
    void Select();

    void Construct(Buildable& buildable);
    void Validate(Buildable& buildable);
    void Sell(Buildable& buildable);

    // The footprint in grid cells: x = width, y = depth.
    static engine::Vector2 GetSize(const Buildable& buildable);
    // A copy of the named template at `position` with no rotation, and its particle system; null
    // (with a warning) when the template is unknown or has no particle system.
    static engine::ParticleSystem* InstantiateParticleSystem(const std::string& particleTemplate, engine::Vector3 position);
    void ManageSubEmitter(engine::ParticleSystem* subEmitterSystem, Buildable& buildable) const;

    // Designer data.
    void SetShowWhenInactive(const std::vector<engine::GameObject*>& objects);
    void SetHideWhenInactive(const std::vector<engine::GameObject*>& objects);
    void SetAnimator(engine::Animator* animator) { _animator = animator; }
    void SetBuildableParticlesState(const BuildableParticlesStateInfo* info) { _buildableParticlesState = info; }
    const BuildableParticlesStateInfo* BuildableParticlesState() const { return _buildableParticlesState; }

    std::string TypeName() const override { return "EquipmentStateManager"; }

private:
    // The instance's self-destruct, when it carries one, after the system's main duration.
    static void EndEffect(engine::ParticleSystem& system);

    std::vector<engine::Ref<engine::GameObject>> _showWhenInactive;
    std::vector<engine::Ref<engine::GameObject>> _hideWhenInactive;
    engine::Ref<engine::Animator> _animator;
    const BuildableParticlesStateInfo* _buildableParticlesState = nullptr;
};

}  // namespace airport

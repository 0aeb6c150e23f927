#pragma once
// A placed buildable paired with its simulation twin (T, the kind's engine buildable): the scene
// object that the player handles and the twin that the simulation and the offline replay run.
// The pair keeps the twin's uid, position and rotation in step with the scene object, registers
// the twin with SimulationEngine whenever the scene object registers with the game engine (the
// validation of a construction, the load of an active buildable, a placement from the inventory
// or the stash) and takes it out again on sale or stash, and hands the twin's hygiene to the
// terminal's hygiene (GamePaxSatisfaction) on activation, restore, placement and removal.
//
// The twin is part of the scene object's authored data: it exists as long as the scene object,
// and the kind's template hands it its settings (Twin().SetInfo) before the object is initialized.
// A buildable under construction or ready to activate has a twin the simulation does not see.
//
// Main thread only.
#include <type_traits>

#include "game/scene/buildables/core/Buildable.h"
#include "game/scene/buildables/core/IBuildableWithEngineEquivalent.h"
#include "engine/Quaternion.h"
#include "engine/Vector3.h"
#include "game/simulation/core/IEngineBuildable.h"
#include "game/simulation/passengers/EngineObjectWithRotation.h"

namespace airport {


// The steps of the pairing that do not depend on the twin's class.
class EngineEquivalentSteps {
public:
    static constexpr const char* NoRotationError = " has a twin whose engine object has no rotation";

    // The twin's engine object takes the scene object's world position and rotation. A twin
    // without rotation is reported (a configuration error) and takes the position only.
    static void CopyPlacementToTwin(const Buildable& buildable, IEngineBuildable& twin, EngineObjectWithRotation* withRotation);

    // The terminal's hygiene: the buildable's contribution added (with updateHeatMap also the
    // totals recomputed and the heat map redrawn around it) or removed (totals, heat map at 0).
    static void AddHygiene(const Buildable& buildable, const IEngineBuildable& twin, bool updateHeatMap);
    static void RemoveHygiene(const Buildable& buildable, const IEngineBuildable& twin, bool hygieneEffect);
    // Redraws the hygiene heat map around a position with a value; skipped while no heat map is loaded.
    static void UpdateLocalHeatMapMesh(const Buildable& buildable, engine::Vector3 position, int32_t width, int32_t depth,
                                       int32_t hygieneValue);
    // The hygiene bubble over the buildable.
    static void ShowHygieneBubble(bool show, const Buildable& buildable);
    // The buildable manager's hygiene display on or off (GameEngineBuildableManager::ToggleHygieneState).
    static void ToggleHygieneState(bool show);
    // Whether the placer is placing a buildable now.
    static bool IsPlacingABuildable();

    // Moving or selling equipment that must be closed first: the generic feedback popup with
    // "FloatingText/Equipment/NotClosedError".
    static void ShowNotClosedError();
    static bool CloseToMove(const Buildable& buildable);
    static bool CloseToSell(const Buildable& buildable);

    // The twin joins the simulation registry (SimulationEngine) once, or leaves it (nothing when
    // it is not there).
    static void AddToSimulation(IEngineBuildable& twin);
    static void RemoveFromSimulation(IEngineBuildable& twin);
};

template <class T>
class BuildableWithEngineEquivalent : public Buildable, public IBuildableWithEngineEquivalent, public IHasEngineEquivalent {
    static_assert(std::is_base_of_v<IEngineBuildable, T>, "a buildable's twin is an IEngineBuildable");

public:
    // ---- The twin ----
    IEngineBuildable* GetEngineBuildable() override { return &engineBuildable; }
    IEngineBuildable* GetEngineObject() override { return &engineBuildable; }
    // The twin as its own class.
    T& Twin() { return engineBuildable; }
    const T& Twin() const { return engineBuildable; }
    // Each kind returns its twin to its initial per-run state.
    void Reset() override = 0;

    // The twin's engine object takes the scene object's world position and rotation.
    virtual void SetEngineEquipmentPositionAndRotation() {
        EngineObjectWithRotation* withRotation = nullptr;
        if constexpr (std::is_base_of_v<EngineObjectWithRotation, T>) withRotation = &engineBuildable;
        EngineEquivalentSteps::CopyPlacementToTwin(*this, engineBuildable, withRotation);
    }
    // Whether removing the buildable takes its hygiene effect away; kinds may narrow it.
    virtual bool ShouldUpdateHygieneOnRemove() const { return engineBuildable.HygieneEffect(); }

    static void ShowHygieneAreaOfEffect() { EngineEquivalentSteps::ToggleHygieneState(true); }
    static void HideHygieneAreaOfEffect() { EngineEquivalentSteps::ToggleHygieneState(false); }

    // ---- Buildable steps with the twin ----
    void SetUniqueID(const std::string& uid) override {
        Buildable::SetUniqueID(uid);
        engineBuildable.SetUID(uid);
    }
    // Placement zones show only for a buildable that does not raise hygiene.
    bool ShowBuildableZoneVisibility() const override { return engineBuildable.HygieneValue() < 1; }

    void Activate() override {
        Buildable::Activate();
        UpdateHygieneAdd(true);
    }
    void UpdateHygieneAdd(bool updateHeatMap) override { EngineEquivalentSteps::AddHygiene(*this, engineBuildable, updateHeatMap); }
    void UpdateHygieneRemove() override {
        EngineEquivalentSteps::RemoveHygiene(*this, engineBuildable, ShouldUpdateHygieneOnRemove());
    }

    void InitializeFromSave(BuilderStatus status) override {
        SetEngineEquipmentPositionAndRotation();
        Buildable::InitializeFromSave(status);
    }
    void RestoreInfoFromSave(const BuildableRow& row) override {
        Buildable::RestoreInfoFromSave(row);
        if (!IsStashed() && CurrentBuilderStatus() == BuilderStatus::Active) UpdateHygieneAdd(false);
    }

    void InitializeForPlacement() override {
        Buildable::InitializeForPlacement();
        if (engineBuildable.HygieneValue() > 0) ShowHygieneAreaOfEffect();
    }
    void OnBeingMoved() override {
        Buildable::OnBeingMoved();
        if (engineBuildable.HygieneValue() >= 1)
            EngineEquivalentSteps::UpdateLocalHeatMapMesh(*this, GetScenePosition(), engineBuildable.HygieneAoeWidth(),
                                                          engineBuildable.HygieneAoeDepth(), engineBuildable.HygieneValue());
    }
    void OnMoved(engine::Vector3 previousPosition, engine::Vector3 newPosition) override {
        EngineEquivalentSteps::UpdateLocalHeatMapMesh(*this, previousPosition, engineBuildable.HygieneAoeWidth(),
                                                      engineBuildable.HygieneAoeDepth(), 0);
        EngineEquivalentSteps::UpdateLocalHeatMapMesh(*this, newPosition, engineBuildable.HygieneAoeWidth(),
                                                      engineBuildable.HygieneAoeDepth(), engineBuildable.HygieneValue());
    }
    void PlaceBuildable() override {
        Buildable::PlaceBuildable();
        SetEngineEquipmentPositionAndRotation();
        if (engineBuildable.HygieneEffect()) {
            HideHygieneAreaOfEffect();
            ClearHeatMapHere();
            EngineEquivalentSteps::ShowHygieneBubble(false, *this);
        }
    }
    void OnPlacementCancelled() override {
        Buildable::OnPlacementCancelled();
        if (engineBuildable.HygieneEffect()) {
            ClearHeatMapHere();
            EngineEquivalentSteps::ShowHygieneBubble(false, *this);
        }
    }
    bool IsMovable() override {
        if (EngineEquivalentSteps::CloseToMove(*this) && !engineBuildable.Closed().Value()) {
            EngineEquivalentSteps::ShowNotClosedError();
            return false;
        }
        return Buildable::IsMovable();
    }

    void Select() override {
        Buildable::Select();
        if (CurrentBuilderStatus() == BuilderStatus::Active && engineBuildable.HygieneValue() > 0) {
            ShowHygieneAreaOfEffect();
            EngineEquivalentSteps::ShowHygieneBubble(true, *this);
        }
    }
    void UnselectBuildable() override {
        Buildable::UnselectBuildable();
        if (engineBuildable.HygieneValue() > 0 && !EngineEquivalentSteps::IsPlacingABuildable()) HideHygieneAreaOfEffect();
    }

    bool TrySell() override {
        if (EngineEquivalentSteps::CloseToSell(*this) && !engineBuildable.Closed().Value()) {
            EngineEquivalentSteps::ShowNotClosedError();
            return false;
        }
        return Buildable::TrySell();
    }
    void Sell() override {
        if (engineBuildable.HygieneValue() > 0) EngineEquivalentSteps::ShowHygieneBubble(false, *this);
        Buildable::Sell();
    }
    void Dismantle() override {
        engineBuildable.Closed().SetValue(true);
        Buildable::Dismantle();
    }
    void RemoveFromBuilderGrid() override {
        Buildable::RemoveFromBuilderGrid();
        if (ShouldUpdateHygieneOnRemove()) UpdateHygieneRemove();
    }

    // Registration with the game engine brings the twin into the simulation, with the scene
    // object's position and rotation; unregistering takes it out.
    void AddToGameEngine() override {
        Buildable::AddToGameEngine();
        SetEngineEquipmentPositionAndRotation();
        EngineEquivalentSteps::AddToSimulation(engineBuildable);
    }
    void RemoveFromGameEngine() override {
        Buildable::RemoveFromGameEngine();
        EngineEquivalentSteps::RemoveFromSimulation(engineBuildable);
    }

    // A scene object that goes while registered takes its twin out of the simulation with it.
    ~BuildableWithEngineEquivalent() override { EngineEquivalentSteps::RemoveFromSimulation(engineBuildable); }

protected:
    BuildableWithEngineEquivalent() = default;

    // The creation step: the twin takes the scene object's position and rotation. (The first
    // visual refresh on GameReady is subscribed by the buildable's own creation step.)
    void Awake() override {
        Buildable::Awake();
        SetEngineEquipmentPositionAndRotation();
    }

    T engineBuildable;

private:
    engine::Vector3 GetScenePosition() const { return BuildableTransform().Position(); }
    void ClearHeatMapHere() {
        EngineEquivalentSteps::UpdateLocalHeatMapMesh(*this, GetScenePosition(), engineBuildable.HygieneAoeWidth(),
                                                      engineBuildable.HygieneAoeDepth(), 0);
    }
};

}  // namespace airport

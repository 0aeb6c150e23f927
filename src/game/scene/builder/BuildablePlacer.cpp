/*
 * Holds the reference to the buildable being placed and answers the camera rig's questions about
 * the placer and the buildables. A static initializer fills the hooks of CameraBuilder(), through
 * which the rig reaches this code. A tap comes in by touchTap and ends in ObjectFocuser, unless a
 * buildable is held. That held reference, kept in Current(), is the state the tap handler and the
 * placer's methods share.
 */
#include "game/scene/builder/BuildablePlacer.h"

#include <utility>
#include <vector>

#include "base/RuntimeRegistry.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "game/scene/buildables/airfield/Ramp.h"
#include "game/scene/buildables/core/Buildable.h"
#include "game/scene/buildables/registry/GameEngineBuildableManager.h"
#include "game/scene/buildables/terminal/BoardingDesk.h"
#include "game/scene/builder/BuilderArea.h"
#include "game/scene/ui/ObjectFocuser.h"
#include "game/scene/views/camera/CameraBuilderHooks.h"
#include "game/simulation/core/GameEngine.h"

namespace airport {
namespace {

// A static inside the function is built at first use, so it is ready whatever the order in which
// source files are initialized.
engine::Ref<Buildable>& Current() {
    static engine::Ref<Buildable> current;
    return current;
}
const RuntimeReset kReset("builder.BuildablePlacer", [] { Current().Reset(); });

// A tap with nothing being placed selects the world object its ray hits, the nearest first.
// (Taps on buildables, the hold that picks one up and the drag of the one being placed come with
// the placer's touch operations.)
void SelectWorldObjectUnder(const engine::Ray& ray) {
    // While something is being placed, a tap leaves the selection as it was.
    if (BuildablePlacer::BuildableBeingPlaced()) return;
    std::vector<RaycastHit> hits;
    // The engine's hits are copied into the focuser's own type, in the order they come; nothing is
    // sorted here.
    for (const engine::RaycastHit& hit : engine::Physics::RaycastAll(ray)) hits.push_back({hit.transform, hit.distance});
    // A tap that finds nothing selectable clears the selection.
    if (FocusableObject* focusable = ObjectFocuser::FindClosestSelectableToClick(hits, static_cast<int>(hits.size())))
        ObjectFocuser::SetObjectSelected(focusable);
    else
        ObjectFocuser::ClearSelection(false);
}

// Builds a new list of plain values at each call, so the caller keeps no pointer to a ramp.
// Without an engine or a registry it is empty.
std::vector<CameraRampDesks> RampsForCamera() {
    std::vector<CameraRampDesks> out;
    GameEngine* engine = GameEngine::Instance();
    GameEngineBuildableManager* registry = engine ? engine->BuildableManager() : nullptr;
    if (!registry) return out;
    for (Ramp* ramp : std::as_const(registry->Ramps()))
        if (ramp) out.push_back({ramp->RampHaul(), static_cast<int>(ramp->BoardingDesks().size()), ramp->GetCenterOfBuildableZone()});
    return out;
}

// What the camera rig asks of the placer and the buildables.
const bool kCameraHooks = [] {
    // The constant exists only to run this block at program start.
    CameraBuilderHooks& hooks = CameraBuilder();
    hooks.buildableBeingPlaced = [] { return BuildablePlacer::BuildableBeingPlaced(); };
    hooks.touchTap = SelectWorldObjectUnder;
    hooks.isInterior = [](const Buildable* b) { return b && b->IsInterior(); };
    // A dynamic_cast of null gives null, so no separate null test is needed.
    hooks.isBoardingDesk = [](const Buildable* b) { return dynamic_cast<const BoardingDesk*>(b) != nullptr; };
    // Null gives a default vector, which looks like a real position; callers that must tell them
    // apart have to test the pointer.
    hooks.position = [](const Buildable* b) { return b ? b->transform()->Position() : engine::Vector3{}; };
    hooks.equipmentAreaTag = [](const Buildable* b) { return b ? b->EquipmentAreaTag() : std::string(); };
    // Here a missing area or centre point is told apart from a real position by an empty optional.
    hooks.areaCenter = [](const BuilderArea* area) -> std::optional<engine::Vector3> {
        if (!area || !area->CenterPoint()) return std::nullopt;
        return area->CenterPoint()->Position();
    };
    hooks.ramps = RampsForCamera;
    return true;
}();

}  // namespace

// Gives null once the held buildable is destroyed, so BuildableBeingPlaced() turns false then
// without anyone clearing it.
Buildable* BuildablePlacer::CurrentBuildable() { return Current().Get(); }

void BuildablePlacer::SetCurrentBuildable(Buildable* buildable) { Current() = engine::Ref<Buildable>(buildable); }

}  // namespace airport

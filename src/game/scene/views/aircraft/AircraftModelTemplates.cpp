/*
 * Builds aircraft models out of plain boxes, scaled from the model's length, and keeps one prefab
 * per asset name. For looks the name up in the prefab library and registers a prefab around Build
 * when there is none. Build then puts the view, visual, colliders, docking points, state looks,
 * animators and light groups on one root and links them through the view and the animator manager.
 * The nose points to +z, and sides are given by the sign of x.
 */
#include "game/scene/views/aircraft/AircraftModelTemplates.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Physics.h"
#include "engine/PrefabLibrary.h"
#include "engine/Quaternion.h"
#include "engine/Renderer.h"
#include "engine/Transform.h"
#include "game/data/config/AircraftModel.h"
#include "game/data/config/Livery.h"
#include "game/data/config/MaterialInfo.h"
#include "game/scene/views/StandInModels.h"
#include "game/scene/views/aircraft/AircraftAnimatorManager.h"
#include "game/scene/views/aircraft/AircraftLightManager.h"
#include "game/scene/views/aircraft/AircraftModelView.h"
#include "game/scene/views/aircraft/AircraftVisual.h"

namespace airport {
namespace {

constexpr const char* kColor = "_Color";

// The model's own look: the colour of its default livery (the one of no airline), else white.
engine::Color OwnColor(const IAircraftModel& model) {
    // The first match in the list wins. A default livery without a material is passed over, and a
    // model of another kind goes straight to the fallback.
    if (const auto* pax = dynamic_cast<const AircraftModel*>(&model))
        for (const Livery* livery : pax->Liveries())
            if (livery && !livery->GetAirline() && livery->GetMaterialInfo()) return livery->GetMaterialInfo()->GetColor();
    return StandInModels::kAircraft;
}

// Position and angles are local to the parent, with the angles in degrees.
engine::Transform* Point(engine::GameObject& parent, const char* name, engine::Vector3 position, engine::Vector3 euler) {
    engine::GameObject* point = engine::GameObject::Create(name, parent.transform());
    point->transform()->SetLocalPosition(position);
    point->transform()->SetLocalRotation(engine::Quaternion::Euler(euler.x, euler.y, euler.z));
    return point->transform();
}

// Adds a collider only and draws nothing. AircraftColliders later collects these boxes from the
// visual's object.
engine::BoxCollider* Box(engine::GameObject& visual, engine::Vector3 center, engine::Vector3 size) {
    auto* box = visual.AddComponent<engine::BoxCollider>();
    box->SetCenter(center);
    box->SetSize(size);
    return box;
}

// Returns the renderer so that the caller can list it for repainting by the livery.
engine::MeshRenderer* Part(engine::GameObject& visual, const std::string& name, engine::Vector3 center, engine::Vector3 size, engine::Color color) {
    return StandInModels::AddBox(visual, name, center, size, color)->GetComponent<engine::MeshRenderer>();
}

// A light group: small discs over the body, inactive (off) until its configuration turns it on.
engine::GameObject* LightGroup(engine::GameObject& root, const char* name, std::initializer_list<engine::Vector3> spots, float top,
                               engine::Color color) {
    engine::GameObject* group = engine::GameObject::Create(name, root.transform());
    for (const engine::Vector3& spot : spots) {
        engine::GameObject* light = engine::GameObject::Create("", group->transform());
        // The y of a spot is ignored: all discs of a group lie at the height top.
        light->transform()->SetLocalPosition({spot.x, top, spot.z});
        light->transform()->SetLocalScale({1.4f, 0.2f, 1.4f});
        light->AddComponent<engine::MeshFilter>("Sphere");
        light->AddComponent<engine::MeshRenderer>()->AddMaterial()->SetColor(kColor, color);
    }
    group->SetActive(false);
    return group;
}

// Each animator gets a named child object of its own, as the root needs several of them.
engine::Animator* Controller(engine::GameObject& root, const char* name) {
    return engine::GameObject::Create(name, root.transform())->AddComponent<engine::Animator>();
}

void Build(engine::GameObject& root, const IAircraftModel& model) {
    // Length 60 gives a body of 6 and a span of 57. The body is clamped: length 10 would give 1.0
    // and is raised to 1.5, length 80 would give 8 and is cut to 6.5. Lengths under 4 count as 4.
    const float length = std::max(model.Length(), 4.0f);
    const float body = std::clamp(length * 0.1f, 1.5f, 6.5f);
    const float span = length * 0.95f;
    const engine::Color color = OwnColor(model);

    auto* view = root.AddComponent<AircraftModelView>();
    // The visual and its colliders on the model's root: a tap's hit then finds the aircraft's
    // selectable on the hit's parent, the aircraft's own object.
    engine::GameObject* visualObject = &root;
    auto* visual = visualObject->AddComponent<AircraftVisual>();
    // A low-poly aircraft from the model's length: the fuselage, fin, swept wings and tailplane in
    // the livery's colour (the livery repaints them), the engines under the wings and the cockpit's
    // windows dark, so it reads as an aircraft from the camera's height.
    const float belly = 1.0f, centre = body * 0.5f + belly;
    const float chord = length * 0.16f, sweep = 22.0f;
    // The livery paints the wings and tailplane too: in the hangar's dim light a grey of their own
    // sank into the floor's.
    std::vector<engine::MeshRenderer*> painted;
    // Adds a box turned about the vertical, a little below the fuselage's centre line, and puts
    // its renderer in painted. Parts made without this helper must be listed by hand to take the
    // livery's colour.
    const auto swept = [&](std::string name, float x, float z, engine::Vector3 size, float turn, engine::Color paint) {
        engine::GameObject* part = StandInModels::AddBox(*visualObject, name, {x, centre - body * 0.1f, z}, size, paint);
        part->transform()->SetLocalRotation(engine::Quaternion::Euler(0.0f, turn, 0.0f));
        painted.push_back(part->GetComponent<engine::MeshRenderer>());
        return part;
    };
    const float wingHalf = span * 0.5f;
    for (const float side : {-1.0f, 1.0f}) {
        // Each wing's box from the fuselage's side out, turned back by the sweep about the vertical.
        swept("", side * wingHalf * 0.5f, length * 0.05f - wingHalf * 0.5f * 0.4f, {wingHalf, 0.8f, chord}, side * sweep, color);
        swept("", side * span * 0.09f, -length * 0.43f, {span * 0.18f, 0.6f, length * 0.07f}, side * sweep * 1.3f, color);
        const int engines = length >= 60.0f ? 2 : 1;  // a side: long airliners carry four
        for (int i = 0; i < engines; ++i) {
            // With two engines a side, they sit at 0.35 and 0.65 of the half span: for length 60
            // at about 10 and 18.5 units out. A single engine sits at 0.4.
            const float out = wingHalf * (engines == 2 ? 0.35f + 0.3f * static_cast<float>(i) : 0.4f);
            // The term out × 0.4 follows the wing's sweep, so an outer engine sits further back.
            // These boxes stay out of the renderer list, which keeps them dark when a livery is
            // applied.
            StandInModels::AddBox(*visualObject, "", {side * out, belly + body * 0.15f, length * 0.05f + length * 0.06f - out * 0.4f},
                                  {body * 0.45f, body * 0.45f, length * 0.12f}, AircraftModelTemplates::kEngines);
        }
    }
    StandInModels::AddBox(*visualObject, "", {0.0f, centre + body * 0.4f, length * 0.43f}, {body * 0.8f, body * 0.5f, length * 0.06f},
                          AircraftModelTemplates::kCockpit);
    // AircraftVisual repaints exactly the renderers in this list: the fuselage and fin here, the
    // wings and tailplane added below.
    visual->_aircraftMeshRenderers = {
        Part(*visualObject, model.Name(), {0.0f, centre, 0.0f}, {body, body, length}, color),
        Part(*visualObject, "", {0.0f, centre + body * 0.9f, -length * 0.42f}, {0.6f, body * 1.6f, length * 0.12f}, color),
    };
    visual->_aircraftMeshRenderers.insert(visual->_aircraftMeshRenderers.end(), painted.begin(), painted.end());
    // One collider for the fuselage and one flat one across the full span. The second is not
    // turned with the swept wings, and its width normally sets the radius of the tap sphere.
    Box(*visualObject, {0.0f, body * 0.5f + 1.0f, 0.0f}, {body, body, length});
    Box(*visualObject, {0.0f, body * 0.4f + 1.0f, length * 0.05f}, {span, 1.0f, length * 0.16f});
    view->_aircraftVisual = visual;

    if (const auto* pax = dynamic_cast<const AircraftModel*>(&model)) {
        const AircraftModelHookPoint& stair = pax->StairTruckHookPoint();
        const AircraftModelHookPoint& catering = pax->CateringTruckHookPoint();
        // Door and stair-truck point start from the same hook but are separate transforms.
        view->_door = Point(root, "Door", stair.HookPosition(), stair.HookOrientation());
        view->_stairTruckTransform = Point(root, "StairTruckPosition", stair.HookPosition(), stair.HookOrientation());
        view->_cateringTruckPosition = Point(root, "CateringTruckPosition", catering.HookPosition(), catering.HookOrientation());
    } else {
        // A general-aviation model: a door on the left side, no catering door.
        view->_door = Point(root, "Door", {-body * 0.5f, 0.0f, length * 0.2f}, {0.0f, 90.0f, 0.0f});
        // Here both names share one transform, so moving the door moves the stair-truck point too.
        view->_stairTruckTransform = view->_door;
        view->_cateringTruckPosition =
            Point(root, "CateringTruckPosition", {AircraftModelTemplates::kNoCateringX, AircraftModelTemplates::kNoCateringY,
                                                   AircraftModelTemplates::kNoCateringZ},
                  {0.0f, 0.0f, 0.0f});
    }

    auto* animators = root.AddComponent<AircraftAnimatorManager>();
    // The looks of its states, hidden until the animator manager shows them: each open door's dark
    // opening in the fuselage's side with its door swung out against it, and the cabin's windows
    // lit along both sides while passengers leave or board.
    const float doorHeight = std::max(1.0f, body * 0.6f), doorWidth = std::max(0.9f, body * 0.3f);
    // Only the sign of at.x and the value of at.z are used: the look is always placed on the
    // fuselage's surface, at the separate height. The door's leaf lies 0.3 further out and 1.1
    // door widths towards the nose, beside the opening.
    const auto openDoor = [&](const char* name, engine::Vector3 at, float height) {
        engine::GameObject* look = engine::GameObject::Create(name, root.transform());
        const float side = at.x < 0.0f ? -1.0f : 1.0f;
        StandInModels::AddBox(*look, "", {side * body * 0.5f, height, at.z}, {0.3f, doorHeight, doorWidth}, AircraftModelTemplates::kDoorOpening);
        StandInModels::AddBox(*look, "", {side * (body * 0.5f + 0.3f), height, at.z + doorWidth * 1.1f}, {0.3f, doorHeight, doorWidth},
                              AircraftModelTemplates::kDoorInside);
        look->SetActive(false);
        return look;
    };
    animators->_mainDoorOpenLook = openDoor("MainDoorOpen", view->_door->LocalPosition(), centre);
    // The x value alone marks a missing catering door and is compared exactly, so a real catering
    // hook must not have this x. Without a catering door the look stays unset.
    if (view->_cateringTruckPosition->LocalPosition().x != AircraftModelTemplates::kNoCateringX)
        animators->_serviceDoorsOpenLook = openDoor("ServiceDoorsOpen", view->_cateringTruckPosition->LocalPosition(), centre);
    const float doorSide = view->_door->LocalPosition().x < 0.0f ? -1.0f : 1.0f;
    // The cargo door goes on the side opposite the passenger door, behind the middle. Its height
    // puts the lower edge of the opening level with the fuselage's underside.
    animators->_cargoDoorsOpenLook = openDoor("CargoDoorsOpen", {-doorSide, 0.0f, -length * 0.25f}, belly + doorHeight * 0.5f);
    animators->_cabinLights = engine::GameObject::Create("CabinLights", root.transform());
    // The strips are 0.15 thick and centred 0.05 outside the wall, so they stand out by 0.125 and
    // are not hidden inside the fuselage.
    for (const float side : {-1.0f, 1.0f})
        StandInModels::AddBox(*animators->_cabinLights, "", {side * (body * 0.5f + 0.05f), centre + body * 0.15f, length * 0.05f},
                              {0.15f, std::max(1.0f, body * 0.25f), length * 0.6f}, AircraftModelTemplates::kCabinLights);
    animators->_cabinLights->SetActive(false);
    animators->_mainDoorAnimator = Controller(root, "MainDoor");
    animators->_spoilerAnimator = Controller(root, "Spoilers");
    animators->_reverserAnimator = Controller(root, "Reversers");
    animators->_serviceDoorsAnimator = Controller(root, "ServiceDoors");
    animators->_cargoDoorsAnimator = Controller(root, "CargoDoors");
    animators->_flapsAnimator = Controller(root, "Flaps");
    animators->_engineAnimator = Controller(root, "Engines");
    animators->_aircraftAnimator = Controller(root, "Body");
    animators->_stairs = engine::GameObject::Create("Stairs", root.transform());

    // The fuselage's top is at body + 1, so the light discs lie one unit above it.
    const float top = body + 2.0f;
    const float half = span * 0.5f, nose = length * 0.5f;
    auto* lights = root.AddComponent<AircraftLightManager>();
    lights->_landingLights = LightGroup(root, "LandingLights", {{-body, 0, nose * 0.6f}, {body, 0, nose * 0.6f}}, top, AircraftModelTemplates::kLandingLights);
    lights->_taxiLights = LightGroup(root, "TaxiLights", {{0, 0, nose * 0.85f}}, top, AircraftModelTemplates::kTaxiLights);
    lights->_positionLights = LightGroup(root, "PositionLights", {{-half, 0, length * 0.05f}, {half, 0, length * 0.05f}}, top,
                                         AircraftModelTemplates::kPositionLights);
    lights->_anticollisionLights = LightGroup(root, "AnticollisionLights", {{0, 0, 0}}, top, AircraftModelTemplates::kAnticollisionLights);
    lights->_strobeLights = LightGroup(root, "StrobeLights", {{-half, 0, -length * 0.02f}, {half, 0, -length * 0.02f}, {0, 0, -nose}}, top,
                                       AircraftModelTemplates::kStrobeLights);
    animators->_aircraftLightManager = lights;
    view->_animatorManager = animators;
}

}  // namespace

const engine::Color AircraftModelTemplates::kLandingLights{1.0f, 0.98f, 0.75f};
const engine::Color AircraftModelTemplates::kTaxiLights{1.0f, 0.85f, 0.45f};
const engine::Color AircraftModelTemplates::kPositionLights{0.1f, 0.95f, 0.25f};
const engine::Color AircraftModelTemplates::kAnticollisionLights{1.0f, 0.1f, 0.1f};
const engine::Color AircraftModelTemplates::kStrobeLights{0.85f, 0.9f, 1.0f};
const engine::Color AircraftModelTemplates::kEngines{0.28f, 0.3f, 0.34f};
const engine::Color AircraftModelTemplates::kCockpit{0.12f, 0.16f, 0.24f};
const engine::Color AircraftModelTemplates::kDoorOpening{0.06f, 0.06f, 0.08f};
const engine::Color AircraftModelTemplates::kDoorInside{0.72f, 0.74f, 0.78f};
const engine::Color AircraftModelTemplates::kCabinLights{1.0f, 0.84f, 0.4f};

const engine::Prefab& AircraftModelTemplates::For(const IAircraftModel& model) {
    // A model without an asset reference is filed under its name, such as "aircraft/" followed by
    // that name. Models that end up with the same key share the template registered first.
    const std::string name = model.AircraftAssetReference().empty() ? "aircraft/" + model.Name() : model.AircraftAssetReference();
    if (const engine::Prefab* found = engine::PrefabLibrary::Find(name)) return *found;
    // The configuration lives as long as the pack; the template is forgotten with the runtime.
    const IAircraftModel* source = &model;
    engine::PrefabLibrary::Register(name, engine::Prefab(name, [source](engine::GameObject& root) { Build(root, *source); }));
    // Looked up again so that the returned reference is to the library's entry and not to the
    // temporary passed to Register.
    return *engine::PrefabLibrary::Find(name);
}

}  // namespace airport

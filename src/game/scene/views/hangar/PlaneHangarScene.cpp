/*
 * Builds the aircraft hangar as a scene loaded on top of the airport, and hides the airport's
 * player, interface and camera while it is up. Install registers the builder, so it has to come
 * before the load; BuildScene then creates the set, the staff, the camera rig and the display
 * object. SelectedModel and SelectedSkin carry the choice to that object: the instantiator answers
 * a model by replacing the aircraft on the stand, and the display controller puts the livery on
 * it. Unloading first shows again what was hidden, then removes the scene.
 */
#include "game/scene/views/hangar/PlaneHangarScene.h"

#include <vector>

#include "base/RuntimeRegistry.h"
#include "engine/Camera.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Light.h"
#include "engine/Prefab.h"
#include "engine/Random.h"
#include "engine/Renderer.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/ui/Canvas.h"
#include "game/data/config/AircraftModel.h"
#include "game/data/config/Livery.h"
#include "game/data/config/PAXAircraftType.h"
#include "game/scene/ui/UIElementsDisplayer.h"
#include "game/scene/views/aircraft/AircraftAnimatorManager.h"
#include "game/scene/views/aircraft/AircraftModelTemplates.h"
#include "game/scene/views/aircraft/AircraftVisual.h"
#include "game/scene/views/StandInModels.h"
#include "game/scene/views/camera/PlayerCamera.h"
#include "game/scene/views/hangar/PlaneHangarCameraController.h"
#include "game/services/analytics/Analytics.h"
#include "game/services/analytics/AnalyticsEvents.h"

namespace airport {
namespace {

using engine::GameObject;
using engine::Vector3;

struct State {
    // Not owned: the camera controller is given the same pointer, so the settings must outlive the
    // scene.
    const PlaneHangarCameraInfo* cameraInfo = nullptr;
    std::function<void(engine::Scene)> screenBuilder;
    // What the airport hid, to show again.
    std::vector<GameObject*> hidden;
};
State& Live() {
    // Built on first use, so it is ready whichever static object asks for it first.
    static State state;
    return state;
}
// The camera settings and the screen builder are kept through a reset; the hidden list and the
// selections are not.
const RuntimeReset kReset("views.PlaneHangarScene", [] {
    // The list is dropped without switching its objects back on.
    Live().hidden.clear();
    // Fresh properties: a scene freed without its OnDestroy leaves its subscribers on the old ones.
    PlaneHangarScene::SelectedModel().Property = rx::ReactiveProperty<const AircraftModel*>(nullptr);
    // Only the property is replaced. The variable keeps its address, so pointers to it held by
    // components stay valid.
    PlaneHangarScene::SelectedSkin().Property = rx::ReactiveProperty<const Livery*>(nullptr);
});

Vector3 Center() { return {PlaneHangarScene::kCenterX, PlaneHangarScene::kFloorY, PlaneHangarScene::kCenterZ}; }

// A box of the hangar's own look: the floor, the stand, a staff member's body.
GameObject* Box(const std::string& name, engine::Transform* parent, Vector3 localPosition, Vector3 size, engine::Color color) {
    return StandInModels::AddBox(*parent->gameObject(), name, localPosition, size, color);
}

void BuildScene(engine::Scene scene) {
    const Vector3 center = Center();
    GameObject* root = GameObject::Create("PlaneHangar");
    root->transform()->SetPosition(center);
    // Under a metre thick, so the window draws it flat, under everything on it (a standing floor's
    // top, nearer the camera than the model's wingtips, was drawn over them).
    Box("Floor", root->transform(), {0, -0.25f, 0}, {240, 0.5f, 240}, {0.32f, 0.33f, 0.36f, 1});
    Box("Stand", root->transform(), {0, 0.25f, 0}, {60, 0.5f, 60}, {0.55f, 0.56f, 0.6f, 1});
    GameObject* stand = GameObject::Create("AircraftPosition", root->transform());
    // 0.5 is the stand box's height of 0.25 plus half its 0.5 thickness.
    stand->transform()->SetLocalPosition({0, 0.5f, 0});

    // The hangar's own light stays off: the scene is lit by the airport's sun.
    GameObject* light = GameObject::Create("HangarDirectionalLight", root->transform());
    light->AddComponent<engine::Light>();
    root->AddComponent<PlaneHangarLightHandler>()->_hangarDirectionalLight = light->GetComponent<engine::Light>();

    GameObject* staff = GameObject::Create("HangarEmployees");
    staff->transform()->SetPosition(center);
    staff->AddComponent<PlaneHangarEmployeesHandler>();

    // The orbit rig: the pivot over the stand, the camera up and back along the diagonal.
    GameObject* pivot = GameObject::Create("PlaneHangarCameraPivot");
    pivot->transform()->SetPosition(center + Vector3{0, 4, 0});
    GameObject* cameraObject = GameObject::Create("PlaneHangarCamera", pivot->transform());
    cameraObject->SetTag(engine::Camera::kMainCameraTag);
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    // Far enough for the hangar, short of the airport 10 km away.
    camera->SetFarClipPlane(1000);
    // The same (0, z, -z) shape the controller uses, here with a zoom of 40. Each zoom lies on
    // this one diagonal, so the single LookAt below still holds after the camera moves along it.
    cameraObject->transform()->SetLocalPosition({0, 40, -40});
    cameraObject->transform()->LookAt(pivot->transform());
    auto* controller = pivot->AddComponent<PlaneHangarCameraController>();
    controller->_mainCamera = camera;
    controller->_planeHangarCameraInfo = Live().cameraInfo;

    GameObject* display = GameObject::Create("DisplayModel", root->transform());
    // Kept inactive while its components are wired: both Awake methods subscribe through pointers
    // set below, and return without subscribing if those are null.
    display->SetActive(false);
    auto* displayController = display->AddComponent<PlaneHangarDisplayModelController>();
    displayController->_selectedSkin = &PlaneHangarScene::SelectedSkin();
    auto* instantiator = display->AddComponent<PlaneHangarAircraftInstantiator>();
    instantiator->_modelVariable = &PlaneHangarScene::SelectedModel();
    instantiator->_aircraftPosition = stand->transform();
    instantiator->_displayModelController = displayController;
    instantiator->_planeHangarCameraController = controller;
    display->SetActive(true);

    // Last, so that the screen is built when the rig, the stand and the display object already
    // exist.
    if (Live().screenBuilder) Live().screenBuilder(scene);
}

}  // namespace

// The variable lives until the program ends, so the selection outlasts any one hangar scene, and a
// model can be chosen before the scene is loaded.
AircraftModelReactiveVariable& PlaneHangarScene::SelectedModel() {
    static AircraftModelReactiveVariable variable;
    return variable;
}
AircraftSkinReactiveVariable& PlaneHangarScene::SelectedSkin() {
    static AircraftSkinReactiveVariable variable;
    return variable;
}

void PlaneHangarScene::Install(const PlaneHangarCameraInfo* cameraInfo) {
    Live().cameraInfo = cameraInfo;
    // The builder reads the settings and the screen builder when the scene is built, so
    // SetScreenBuilder may be called before or after Install.
    engine::SceneManager::RegisterSceneBuilder(kSceneName, [](engine::Scene scene) { BuildScene(scene); });
}

void PlaneHangarScene::SetScreenBuilder(std::function<void(engine::Scene)> builder) { Live().screenBuilder = std::move(builder); }

bool PlaneHangarScene::IsLoaded() { return engine::SceneManager::GetSceneByName(kSceneName).IsLoaded(); }

rx::Observable<rx::Unit> PlaneHangarScene::LoadScene() {
    return rx::Observable<rx::Unit>::Create([](const rx::ObserverPtr<rx::Unit>& observer) {
        // Tested on subscription, not when LoadScene is called. If the hangar is already up, the
        // observer gets only the completion, with no second load or analytics event.
        if (!IsLoaded()) {
            OnSceneLoadStart();
            engine::SceneManager::LoadScene(kSceneName, engine::LoadSceneMode::Additive);
            // After the load, so the airport is hidden only once the hangar's camera exists to
            // take over.
            OnSceneLoaded();
            observer->OnNext(rx::Unit{});
        }
        observer->OnCompleted();
        return rx::Disposable();
    });
}

rx::Observable<rx::Unit> PlaneHangarScene::UnloadScene() {
    return rx::Observable<rx::Unit>::Create([](const rx::ObserverPtr<rx::Unit>& observer) {
        if (IsLoaded()) {
            // Before the unload, so the airport's camera is back by the time the hangar's goes.
            EnableMainScene();
            engine::SceneManager::UnloadScene(kSceneName);
            observer->OnNext(rx::Unit{});
        }
        observer->OnCompleted();
        return rx::Disposable();
    });
}

void PlaneHangarScene::OnSceneLoaded() {
    VeilmarkSceneUtils::SetMainSceneEnable(false);
    Analytics::LogEvent(PlaneHangarOpenedEvent());
}

void PlaneHangarScene::DisableMainScene() { VeilmarkSceneUtils::SetMainSceneEnable(false); }
void PlaneHangarScene::EnableMainScene() { VeilmarkSceneUtils::SetMainSceneEnable(true); }

void VeilmarkSceneUtils::SetMainSceneEnable(bool enable) {
    std::vector<GameObject*>& hidden = Live().hidden;
    if (enable) {
        for (GameObject* object : hidden)
            if (engine::IsAlive(object)) object->SetActive(true);
        hidden.clear();
        return;
    }
    // The player camera's holder is not under the player object here: it goes too, so that the
    // hangar's camera is the main one while the hangar is up.
    std::vector<GameObject*> targets{GameObject::Find("Player"), GameObject::Find("UIElementsDisplayer")};
    if (PlayerCamera* camera = PlayerCamera::Instance(); camera && camera->_cameraHolder) targets.push_back(camera->_cameraHolder->gameObject());
    for (GameObject* object : targets) {
        // Only objects switched off here are recorded, so one that was already inactive stays so
        // on return. A second call with false finds them inactive and adds no duplicates.
        if (!object || !object->ActiveSelf()) continue;
        object->SetActive(false);
        hidden.push_back(object);
    }
}

void PlaneHangarLightHandler::Start() {
    if (_hangarDirectionalLight) _hangarDirectionalLight->gameObject()->SetActive(false);
}

// ---- staff ----

Vector3 PlaneHangarEmployeeBehavior::GetRandomPosition() {
    // A point in the unit circle scaled to a radius of 100 around the hangar's centre, in world
    // coordinates: (0.5, -0.2) lands 50 along x and -20 along z. The floor reaches 120 each way,
    // so the walkers stay on it.
    const engine::Vector2 point = engine::Random::insideUnitCircle();
    return {PlaneHangarScene::kCenterX + 100 * point.x, PlaneHangarScene::kFloorY, PlaneHangarScene::kCenterZ + 100 * point.y};
}

void PlaneHangarEmployeeBehavior::GetRandomDestination() {
    _destination = GetRandomPosition();
    // Turning once is enough, as the walk is a straight line. The destination is at floor height
    // like the walker, so the body stays upright.
    transform()->LookAt(_destination);
    _hasDestination = true;
}

void PlaneHangarEmployeeBehavior::Walk(float deltaTime) {
    // The frame that picks a destination does not move; walking starts on the next one.
    if (!_hasDestination) {
        GetRandomDestination();
        return;
    }
    transform()->SetPosition(Vector3::MoveTowards(transform()->Position(), _destination, kSpeed * deltaTime));
    // Within one unit counts as arrived, and the next Walk picks a new place.
    if (Vector3::Distance(transform()->Position(), _destination) <= 1.0f) _hasDestination = false;
}

void PlaneHangarEmployeeBehavior::Update() { Walk(engine::Time::DeltaTime()); }

void PlaneHangarEmployeesHandler::Start() {
    // The integer range leaves out its upper end; the + 1 lets kMaxEmployees come up.
    const int count = engine::Random::Range(kMinEmployees, kMaxEmployees + 1);
    for (int i = 0; i < count; ++i) {
        const engine::Vector2 point = engine::Random::insideUnitCircle();
        GameObject* member = GameObject::Create("HangarEmployee", transform());
        // Inactive until the body and the behaviour are in place, so the member starts complete.
        member->SetActive(false);
        // Local, unlike GetRandomPosition: the parent already stands at the hangar's centre, so
        // this covers the same disc.
        member->transform()->SetLocalPosition({100 * point.x, 0, 100 * point.y});
        Box("Body", member->transform(), {0, 0.9f, 0}, {0.6f, 1.8f, 0.4f}, {0.2f, 0.45f, 0.85f, 1});
        member->AddComponent<PlaneHangarEmployeeBehavior>();
        member->SetActive(true);
        ++_spawned;
    }
}

// ---- the model on the stand ----

void PlaneHangarDisplayModelController::Awake() {
    if (!_selectedSkin) return;
    // The callback captures this, so the subscription must not outlive the component. A livery
    // chosen while the stand is empty is passed over here and picked up by SetDisplayModel.
    _subscription = _selectedSkin->Property.Subscribe([this](const Livery* const& livery) {
        if (_aircraftVisual) OnAircraftSkinSelected(livery);
    });
}

void PlaneHangarDisplayModelController::SetDisplayModel(GameObject* instance) {
    // The search includes inactive children. A null instance clears both pointers, which is how
    // the instantiator detaches a model before destroying it.
    _aircraftVisual = instance ? instance->GetComponentInChildren<AircraftVisual>(true) : nullptr;
    _animator = instance ? instance->GetComponentInChildren<AircraftAnimatorManager>(true) : nullptr;
    if (_animator) _animator->SetNewConfigurationAnimation(AircraftStatus::None);
    // The livery may have been chosen before this model arrived, so the current one is applied now
    // instead of waiting for a change.
    SetDisplayModelSkin(_selectedSkin ? _selectedSkin->Value() : nullptr);
}

void PlaneHangarDisplayModelController::SetDisplayModelSkin(const Livery* livery) {
    // Without a livery the model keeps the look it was created with.
    if (!_aircraftVisual || !livery) return;
    _aircraftVisual->SetLivery(*livery);
    _aircraftVisual->SetSunColor(1.0f);
}

void PlaneHangarAircraftInstantiator::Awake() {
    if (!_modelVariable) return;
    _subscription = _modelVariable->Property.Subscribe([this](const AircraftModel* const& model) { RefreshSelectedAircraft(model); });
}

void PlaneHangarAircraftInstantiator::RefreshSelectedAircraft(const AircraftModel* model) {
    // The old aircraft goes first, even when the new model is null, which leaves the stand empty.
    Clear();
    if (!model) return;
    Instantiate(*model);
}

void PlaneHangarAircraftInstantiator::Clear() {
    if (!_currentDisplayedModel) return;
    // The display controller points into the instance, so it has to let go before the destruction.
    if (_displayModelController) _displayModelController->SetDisplayModel(nullptr);
    // Immediate, so the old aircraft is gone before Instantiate puts the next one in the same
    // place.
    engine::Object::DestroyImmediate(_currentDisplayedModel);
    _currentDisplayedModel = nullptr;
}

void PlaneHangarAircraftInstantiator::Instantiate(const AircraftModel& model) {
    GameObject* instance = engine::Instantiate(AircraftModelTemplates::For(model), _aircraftPosition, false);
    ++_instantiated;
    // Recorded before the calls below, so the next Clear can remove the instance even if the
    // camera update throws on an unknown haul type.
    _currentDisplayedModel = instance;
    instance->transform()->SetLocalPosition({0, 0, 0});
    instance->SetActive(true);
    if (_displayModelController) _displayModelController->SetDisplayModel(instance);
    // A model without an aircraft type leaves the camera's ranges and zoom as they were.
    if (_planeHangarCameraController && model.AircraftType()) _planeHangarCameraController->UpdateCameraParameters(model.AircraftType()->GetHaulType());
}

}  // namespace airport

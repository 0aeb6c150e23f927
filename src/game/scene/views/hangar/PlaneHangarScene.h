#pragma once
// The plane hangar: a showroom scene loaded over the airport in which one aircraft model stands on
// a stand in the chosen livery while staff walk around it. Loading hides the airport's player
// object, its camera and the world-anchored canvas (so the window draws through the hangar's
// camera) and logs "plane_hangar_opened"; unloading shows them again. A load while the scene is
// loaded does nothing. The scene is built in code ("PlaneHangarScene"): the stand at
// (10000, -5, 10000), the staff, the light (off), the orbit rig and the model on the stand; the
// screens add its screen through SetScreenBuilder. Main thread.
#include <functional>
#include <map>

#include "engine/MonoBehaviour.h"
#include "engine/Scene.h"
#include "engine/Vector3.h"
#include "rx/Disposable.h"
#include "rx/Observable.h"
#include "rx/ReactiveProperty.h"
#include "rx/Unit.h"

namespace airport {
namespace engine {
class Light;
}

class AircraftAnimatorManager;
class AircraftModel;
class AircraftVisual;
class Livery;
class PlaneHangarCameraController;
class PlaneHangarCameraInfo;

// The hangar's shared selections (data assets in the scene's own terms): the chosen model and the
// chosen livery, each may be empty; a new subscriber gets the current value.
class AircraftModelReactiveVariable {
public:
    rx::ReactiveProperty<const AircraftModel*> Property{nullptr};
    const AircraftModel* Value() const { return Property.Value(); }
    void SetValue(const AircraftModel* model) { Property.SetValue(model); }
};
class AircraftSkinReactiveVariable {
public:
    rx::ReactiveProperty<const Livery*> Property{nullptr};
    const Livery* Value() const { return Property.Value(); }
    void SetValue(const Livery* livery) { Property.SetValue(livery); }
};

class PlaneHangarScene {
public:
    static constexpr const char* kSceneName = "PlaneHangarScene";
    static constexpr float kCenterX = 10000.0f, kFloorY = -5.0f, kCenterZ = 10000.0f;

    // Cold: nothing happens until subscribed. Loads the scene additively, then hides the airport
    // and logs the opening; completes at once when the scene is already loaded.
    static rx::Observable<rx::Unit> LoadScene();
    // Cold: shows the airport, then unloads the scene; completes at once when it is not loaded.
    static rx::Observable<rx::Unit> UnloadScene();
    static bool IsLoaded();
    static void OnSceneLoadStart() {}
    static void OnSceneLoaded();
    static void DisableMainScene();
    static void EnableMainScene();

    // Registers the scene's builder (main calls it once).
    static void Install(const PlaneHangarCameraInfo* cameraInfo);
    // What the screens add to the scene once its world is built (the hangar screen).
    static void SetScreenBuilder(std::function<void(engine::Scene)> builder);

    // The selections of the loaded scene (they live as long as the process, as data assets do).
    static AircraftModelReactiveVariable& SelectedModel();
    static AircraftSkinReactiveVariable& SelectedSkin();
};

// Hides or shows the airport's player object, its camera holder and the world-anchored canvas.
class VeilmarkSceneUtils {
public:
    static void SetMainSceneEnable(bool enable);
};

class PlaneHangarLightHandler : public engine::MonoBehaviour {
public:
    engine::Light* _hangarDirectionalLight = nullptr;

protected:
    void Start() override;
};

class PlaneHangarEmployeeBehavior : public engine::MonoBehaviour {
public:
    engine::Vector3 _destination;
    bool _hasDestination = false;

    // A random point within 100 units of the hangar's centre, on its floor; the member faces it.
    void GetRandomDestination();
    static engine::Vector3 GetRandomPosition();
    static constexpr float kSpeed = 4.0f;
    // One frame's walk (Update passes the frame time).
    void Walk(float deltaTime);

protected:
    void Start() override { GetRandomDestination(); }
    void Update() override;
};

class PlaneHangarEmployeesHandler : public engine::MonoBehaviour {
public:
    static constexpr int kMinEmployees = 3, kMaxEmployees = 9;
    int SpawnedCount() const { return _spawned; }

protected:
    void Start() override;

private:
    int _spawned = 0;
};

class PlaneHangarDisplayModelController : public engine::MonoBehaviour {
public:
    AircraftSkinReactiveVariable* _selectedSkin = nullptr;
    AircraftVisual* _aircraftVisual = nullptr;
    AircraftAnimatorManager* _animator = nullptr;

    void SetDisplayModel(engine::GameObject* instance);
    void SetDisplayModelSkin(const Livery* livery);
    void OnAircraftSkinSelected(const Livery* livery) { SetDisplayModelSkin(livery); }

protected:
    void Awake() override;
    void OnDestroy() override { _subscription.Dispose(); }

private:
    rx::Disposable _subscription;
};

class PlaneHangarAircraftInstantiator : public engine::MonoBehaviour {
public:
    AircraftModelReactiveVariable* _modelVariable = nullptr;
    engine::Transform* _aircraftPosition = nullptr;
    PlaneHangarDisplayModelController* _displayModelController = nullptr;
    PlaneHangarCameraController* _planeHangarCameraController = nullptr;
    engine::GameObject* _currentDisplayedModel = nullptr;

    void RefreshSelectedAircraft(const AircraftModel* model);
    void Clear();
    void Instantiate(const AircraftModel& model);
    // Models instantiated so far (tests: one per change of model).
    int InstantiatedCount() const { return _instantiated; }

protected:
    void Awake() override;
    void OnDestroy() override { _subscription.Dispose(); }

private:
    rx::Disposable _subscription;
    int _instantiated = 0;
};

}  // namespace airport

/*
 * Joins the simulation's aircraft to the scene. CreateInScene fills a still inactive object with
 * settings, points and templates, and activating it lets Awake publish them and subscribe to added
 * twins. From then on an added twin goes through PoolAndInitAircraftObject, which picks a
 * template, places the object, binds it to the twin and activates it.
 */
#include "game/scene/views/aircraft/AircraftGeneratorProxy.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "game/data/config/AircraftFlowInfo.h"
#include "game/data/config/AircraftSpeedInfo.h"
#include "game/data/config/ContentPack.h"
#include "game/data/config/GeneralAviationInfo.h"
#include "game/scene/ui/ObjectFocuser.h"
#include "game/scene/views/TapToCollect.h"
#include "game/scene/views/aircraft/Aircraft.h"
#include "game/scene/views/aircraft/GeneralAviationAircraft.h"
#include "game/simulation/aircraft/GeneralAviationEngineAircraft.h"
#include "game/simulation/core/AircraftConfigData.h"
#include "game/scene/views/audio/AudioControllers.h"
#include "game/simulation/core/AircraftGenerator.h"
#include "game/simulation/core/IFlight.h"
#include "game/simulation/core/LiveAircraftTwins.h"
#include "game/simulation/core/SimulationEngine.h"
#include "game/simulation/passengers/EngineObjectWithRotation.h"

namespace airport {

// The static prefab is made at the first call, and later calls return the same one.
engine::Prefab AircraftGeneratorProxy::AirlinerTemplate() {
    static const engine::Prefab prefab("InGameAircraft", [](engine::GameObject& root) {
        root.AddComponent<FocusableObject>();
        auto* aircraft = root.AddComponent<Aircraft>();
        AircraftAudioController::AddTo(root, aircraft);
    });
    return prefab;
}

engine::Prefab AircraftGeneratorProxy::GeneralAviationTemplate() {
    static const engine::Prefab prefab("InGameAircraftGA", [](engine::GameObject& root) {
        root.AddComponent<FocusableObject>();
        auto* aircraft = root.AddComponent<GeneralAviationAircraft>();
        AircraftAudioController::AddTo(root, aircraft);
        // GeneralAviationAircraft::Init looks for this component among its children.
        engine::GameObject::Create("TapToCollect", root.transform())->AddComponent<TapToCollect>();
    });
    return prefab;
}

AircraftGeneratorProxy* AircraftGeneratorProxy::CreateInScene() {
    engine::GameObject* object = engine::GameObject::Create("AircraftGenerator");
    // Kept inactive while the fields are filled: Awake reads them, so it must not run before the
    // settings and points are in place.
    object->SetActive(false);
    auto* generator = object->AddComponent<AircraftGeneratorProxy>();
    if (ContentPack* pack = ContentPack::Current()) {
        generator->_aircraftFlowInfo = pack->Get<AircraftFlowInfo>();
        generator->_generalAviationInfo = pack->Get<GeneralAviationInfo>();
        generator->_aircraftSpeedInfo = pack->Get<AircraftSpeedInfo>();
    }
    // The points keep where the simulation has them until the scene places them.
    generator->_aircraftStartPosition = engine::GameObject::Create("AircraftStartPosition", object->transform())->transform();
    // Awake writes these positions back to AircraftGenerator, so unless a point is moved before
    // activation the simulation's values do not change.
    generator->_aircraftStartPosition->SetPosition(AircraftGenerator::AircraftStartPosition());
    generator->_aircraftEndPosition = engine::GameObject::Create("AircraftEndPosition", object->transform())->transform();
    generator->_aircraftEndPosition->SetPosition(AircraftGenerator::AircraftEndPosition());
    generator->_inGameAircraft = AirlinerTemplate();
    generator->_inGameAircraftGA = GeneralAviationTemplate();
    object->SetActive(true);
    return generator;
}

void AircraftGeneratorProxy::Awake() {
    Singleton<AircraftGeneratorProxy>::Awake();
    // A second instance stops here. It publishes nothing and does not subscribe, otherwise a twin
    // would get two scene objects.
    if (Instance() != this) return;
    // One setting is enough to publish; those that are missing are passed on as null.
    if (_aircraftFlowInfo || _generalAviationInfo || _aircraftSpeedInfo)
        AircraftConfigData::Set(_generalAviationInfo, _aircraftFlowInfo, _aircraftSpeedInfo);
    if (_aircraftStartPosition) AircraftGenerator::SetAircraftStartPosition(_aircraftStartPosition->Position());
    if (_aircraftEndPosition) AircraftGenerator::SetAircraftEndPosition(_aircraftEndPosition->Position());
    additions_ = SimulationEngine::EngineAircraftAdded().Subscribe([this](IEngineAircraft* twin) { PoolAndInitAircraftObject(twin); });
}

// The callback captures this, so the subscription must end with the object.
void AircraftGeneratorProxy::OnDestroy() { additions_.Dispose(); }

void AircraftGeneratorProxy::LateUpdate() { LiveAircraftTwins::FreeGone(); }

Aircraft* AircraftGeneratorProxy::PoolAndInitAircraftObject(IEngineAircraft* twin) {
    if (!twin) return nullptr;
    // The twin's dynamic type alone chooses the template.
    const bool generalAviation = dynamic_cast<GeneralAviationEngineAircraft*>(twin) != nullptr;
    const engine::Prefab& prefab = generalAviation ? _inGameAircraftGA : _inGameAircraft;
    const auto* placed = dynamic_cast<const EngineObjectWithRotation*>(twin);
    engine::Vector3 position = placed ? placed->Position() : engine::Vector3::zero();
    // A position at the origin counts as not set and is replaced by the start point. The limit is
    // on the squared length, so it means closer than 0.00001 units: (0, 0, 0) is replaced, while
    // (0.001, 0, 0) gives 0.000001 and is kept.
    if (position.SqrMagnitude() < 1e-10f && _aircraftStartPosition) position = _aircraftStartPosition->Position();
    const engine::Quaternion rotation = placed ? placed->Rotation() : engine::Quaternion::identity();
    engine::GameObject* object = engine::Instantiate(prefab, position, rotation, _aircraftParent, false);
    const IFlight* flight = twin->GetFlight();
    if (flight) object->SetName("Aircraft " + flight->FlightId());
    auto* aircraft = object->GetComponent<Aircraft>();
    // Init must come before activation: OnEnable looks up the twin and makes its subscriptions
    // only when there is one.
    aircraft->Init(twin);
    object->SetActive(true);
    return aircraft;
}

}  // namespace airport

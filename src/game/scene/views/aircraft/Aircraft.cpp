/*
 * Runs a scene aircraft from binding to destruction. Init ties the twin and its model to the
 * object, and must precede Awake, which remembers the twin in order to notice its removal.
 * OnEnable joins the host's list and opens the subscriptions that OnDisable closes again. In
 * between, Update steps the twin and copies its pose, while status changes drive the animations,
 * the door position and the delay warning. Destruction starts from the registry: removing the twin
 * there reaches OnTwinRemoved, which destroys the model and the object.
 */
#include "game/scene/views/aircraft/Aircraft.h"

#include <cmath>
#include <string>

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Prefab.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "game/data/config/AircraftModel.h"
#include "game/data/config/Airline.h"
#include "game/data/config/Livery.h"
#include "game/data/core/CustomExceptions.h"
#include "game/data/core/DebugUtils.h"
#include "game/scene/views/aircraft/AircraftAnimatorManager.h"
#include "game/scene/views/aircraft/AircraftColliders.h"
#include "game/scene/views/aircraft/AircraftModelTemplates.h"
#include "game/scene/views/aircraft/AircraftModelView.h"
#include "game/scene/views/aircraft/AircraftVisual.h"
#include "game/simulation/aircraft/AircraftFlowDelay.h"
#include "game/simulation/aircraft/EngineAircraft.h"
#include "game/simulation/aircraft/GeneralAviationEngineAircraft.h"
#include "game/simulation/aircraft/IEngineRamp.h"
#include "game/simulation/core/GameEngine.h"
#include "game/simulation/core/GameEngineSceneSide.h"
#include "game/simulation/core/IFlight.h"
#include "game/simulation/core/LightSimulation.h"
#include "game/simulation/core/PAXFlight.h"
#include "game/simulation/core/SimulationEngine.h"
#include "game/simulation/passengers/EngineObjectWithRotation.h"

namespace airport {
namespace {

// The host empties its aircraft list through this.
const bool kSceneHooks = [] {
    // Set during static initialisation, so the simulation side can remove aircraft without knowing
    // this class. The call is virtual, so a subclass's own removal applies.
    GameEngineSceneHooks::RemoveAircraft() = [](Aircraft* aircraft) { aircraft->RemoveFromSimulation(); };
    return true;
}();

// Gives an empty string when there is no twin or the twin has no flight, so the log lines need no
// checks of their own.
std::string FlightIdOf(const IEngineAircraft* twin) {
    const IFlight* flight = twin ? twin->GetFlight() : nullptr;
    return flight ? flight->FlightId() : std::string();
}

}  // namespace

void Aircraft::Init(IEngineAircraft* engineAircraft) {
    // The handle yields null once the twin is freed, whereas placed_ is a plain pointer to the
    // same twin and may only be used after checking the handle.
    twin_ = EngineAircraftHandle(engineAircraft);
    placed_ = dynamic_cast<EngineObjectWithRotation*>(engineAircraft);
    const IAircraftModel* model = engineAircraft ? engineAircraft->AircraftModel() : nullptr;
    // Without a model the twin stays bound: the object still steps and moves, but shows nothing,
    // and _aircraftModelView stays null, which is why its users test it.
    if (!model) return;
    const engine::Prefab& prefab = AircraftModelTemplates::For(*model);
    model_ = engine::Instantiate(prefab, transform(), false);
    model_->transform()->SetLocalPosition(engine::Vector3::zero());
    model_->transform()->SetRotation(engine::Quaternion::identity());
    _aircraftModelView = model_->GetComponent<AircraftModelView>();
    model_->SetActive(true);
}

AircraftVisual* Aircraft::GetAircraftVisual() const { return _aircraftModelView ? _aircraftModelView->GetAircraftVisual() : nullptr; }

rx::Observable<AircraftStatus> Aircraft::ObserveStatusChanged() const {
    IEngineAircraft* twin = EngineAircraft();
    // Without a twin the stream never emits, so callers can subscribe without a null check.
    if (!twin) return rx::Observable<AircraftStatus>::Create([](const auto&) { return rx::Disposable::Empty; });
    return twin->Status();
}

void Aircraft::RemoveFromSimulation() {
    if (IEngineAircraft* twin = EngineAircraft()) SimulationEngine::RemoveAircraft(twin);
}

// A function-local static is built on first use, so another file's static initialiser can set the
// binding whatever the initialisation order.
std::function<void(Aircraft&, const IEngineRamp&)>& Aircraft::RampBinding() {
    static std::function<void(Aircraft&, const IEngineRamp&)> binding;
    return binding;
}

void Aircraft::Awake() {
    _aircraftTransform = transform();
    gameObject()->AddComponent<AircraftColliders>();
    // The filter keeps the raw pointer only to compare identity and never dereferences it. If Init
    // has not run yet, own is null and no removal will ever match.
    IEngineAircraft* own = EngineAircraft();
    removalSubscription_ = SimulationEngine::EngineAircraftRemoved()
                               .Where([own](IEngineAircraft* removed) { return own && removed == own; })
                               .Subscribe([this](IEngineAircraft*) { OnTwinRemoved(); });
}

void Aircraft::OnTwinRemoved() {
    // Copied before anything is destroyed, because the last log line still needs it.
    const std::string flightId = FlightIdOf(EngineAircraft());
    engine::Debug::Log("Destroying aircraft " + flightId);
    if (model_) engine::Object::Destroy(model_);
    model_ = nullptr;
    engine::Object::Destroy(gameObject());
    engine::Debug::Log("Destroyed aircraft " + flightId);
}

void Aircraft::OnEnable() {
    if (GameEngine* engine = GameEngine::Instance()) {
        // The list must hold an aircraft once; a second enabling without a disabling is reported
        // instead of added.
        if (engine->AircraftList().Contains(this))
            DebugUtils::ReportIssue(AircraftListDuplicateCustomException(
                DebugUtils::CreateDebugMessage(AircraftListDuplicateCustomException::kAlreadyInListReason)));
        else
            engine->AircraftList().Add(this);
    }
    if (model_) {
        model_->transform()->SetLocalPosition(engine::Vector3::zero());
        model_->transform()->SetLocalRotation(engine::Quaternion::identity());
    }
    IEngineAircraft* twin = EngineAircraft();
    if (!twin) return;
    // Livery, ramp and hook points come before the status subscription, because subscribing
    // delivers the current status at once and so runs StatusUpdate inside this method.
    SetLivery();
    InitRamp();
    twin->InitPopupStatuses();
    UpdateHookPoints();
    enabledSubscriptions_.Add(twin->Status().Subscribe([this](const AircraftStatus& status) { StatusUpdate(status); }));
    // Not a subscription but a clean-up step: clearing the composite in OnDisable takes the delay
    // warning down. It holds the handle, not the twin, so a twin freed in the meantime is skipped.
    enabledSubscriptions_.Add(rx::Disposable::Create([handle = twin_] {
        if (IEngineAircraft* still = handle.Get()) AircraftFlowDelay::RemoveDelayWarning(*still);
    }));
    speedRegistration_ = GameEngine::SubscribeOnGameEngineSpeedChanged([this](float speed) { UpdateGameSpeed(speed); });
    // Sets the starting value that UpdateGameSpeed later replaces; at game speed 2 it is 2 × 0.5 =
    // 1.0.
    _finalRotationSpeed = static_cast<float>(GameEngine::Speed()) * _rotationSpeed;
    if (_aircraftModelView && _aircraftModelView->AnimatorManager()) _aircraftModelView->AnimatorManager()->ResetAnimators();
}

void Aircraft::OnDisable() {
    if (GameEngine* engine = GameEngine::Instance()) engine->AircraftList().Remove(this);
    // Cleared before the twin is reset, so status changes caused by Reset no longer reach
    // StatusUpdate on a disabled object.
    enabledSubscriptions_.Clear();
    if (speedRegistration_ != 0) GameEngine::UnsubscribeOnGameEngineSpeedChanged(speedRegistration_);
    // Zero means not registered; it keeps OnDestroy from unsubscribing a second time.
    speedRegistration_ = 0;
    if (IEngineAircraft* twin = EngineAircraft()) twin->Reset();
    if (_aircraftModelView && _aircraftModelView->AnimatorManager()) _aircraftModelView->AnimatorManager()->ResetAnimators();
}

void Aircraft::OnDestroy() {
    // This subscription lasts from Awake to here, across disabled periods, so a disabled aircraft
    // is still destroyed along with its twin.
    removalSubscription_.Dispose();
    // Never left registered, even when destroyed without being disabled first.
    if (speedRegistration_ != 0) GameEngine::UnsubscribeOnGameEngineSpeedChanged(speedRegistration_);
    speedRegistration_ = 0;
}

void Aircraft::SetLivery() {
    auto* pax = dynamic_cast<airport::EngineAircraft*>(EngineAircraft());
    AircraftVisual* visual = GetAircraftVisual();
    if (!pax || !visual || !pax->AircraftModel()) return;
    const PAXFlight* flight = dynamic_cast<const PAXFlight*>(pax->GetFlight());
    const Airline* airline = flight ? flight->GetAirline() : nullptr;
    if (!airline) return;
    // Airlines are matched by id and the first match wins; with no match the model keeps the look
    // it has. The cast is unchecked, so an airliner twin must carry an AircraftModel.
    for (Livery* livery : static_cast<const AircraftModel*>(pax->AircraftModel())->Liveries())
        if (livery && livery->GetAirline() && livery->GetAirline()->Id() == airline->Id()) {
            visual->SetLivery(*livery);
            return;
        }
}

void Aircraft::InitRamp() {
    IEngineAircraft* twin = EngineAircraft();
    if (dynamic_cast<airport::EngineAircraft*>(twin)) {
        // An unplaced stand has no gate to bind.
        const IEngineRamp* engineRamp = twin->EngineRamp();
        if (engineRamp && RampBinding()) RampBinding()(*this, *engineRamp);
        return;
    }
    // A general-aviation aircraft reaches its stand through its twin's ramp.
    if (dynamic_cast<GeneralAviationEngineAircraft*>(twin)) return;
    engine::Debug::LogError("Unmanaged type of aircraft!");
}

// Each docking point is optional: a model without one leaves the twin's value as it was.
void Aircraft::UpdateHookPoints() {
    auto* pax = dynamic_cast<airport::EngineAircraft*>(EngineAircraft());
    if (!pax || !_aircraftModelView) return;
    if (engine::Transform* catering = _aircraftModelView->CateringTruckPosition()) {
        pax->SetCateringHookPosition(catering->LocalPosition());
        // Relative to the aircraft, as the trucks take it at the stand: the aircraft's heading
        // when the object is enabled (mid-landing) is not the one it parks with.
        pax->SetCateringHookRotation(catering->LocalRotation());
    }
    if (engine::Transform* stair = _aircraftModelView->StairTruckTransform()) {
        pax->SetStairTruckHookPosition(stair->LocalPosition());
        pax->SetStairTruckHookRotation(stair->LocalRotation());
    }
}

void Aircraft::StatusUpdate(AircraftStatus status) {
    // Animations apply to every kind of aircraft; the delay warning and the door below are for
    // airliners only.
    if (_aircraftModelView && _aircraftModelView->AnimatorManager()) _aircraftModelView->AnimatorManager()->SetNewConfigurationAnimation(status);
    if (!dynamic_cast<airport::EngineAircraft*>(EngineAircraft())) return;
    ShowDelayWarningIfNeeded();
    UpdateDoorPosition();
}

void Aircraft::ShowDelayWarningIfNeeded() {
    IEngineAircraft* twin = EngineAircraft();
    if (!dynamic_cast<airport::EngineAircraft*>(twin)) return;
    // A fresh twin (None) has no step to be late on: its delay is refused.
    if (twin->Status().Value() != AircraftStatus::None) AircraftFlowDelay::PrintCurrentDelay(*twin);
    AircraftFlowDelay::ShowDelayWarningIfNeeded(*twin);
}

void Aircraft::UpdateDoorPosition() {
    auto* pax = dynamic_cast<airport::EngineAircraft*>(EngineAircraft());
    if (!pax || !_aircraftModelView || !_aircraftModelView->Door()) return;
    // This is the door's world position, unlike the hook points, so it goes stale as the aircraft
    // moves and is taken again at each status change.
    pax->SetDoorPosition(_aircraftModelView->Door()->Position());
}

void Aircraft::Update() {
    if (LightSimulation::SimulationIsRunning().Value()) return;
    IEngineAircraft* twin = EngineAircraft();
    if (!twin) return;
    // The twin steps first, so that the object shows this frame's position and not the previous
    // one.
    twin->InGameSimulation(GameEngine::GetTime());
    TransformUpdate();
}

void Aircraft::TransformUpdate() {
    // The handle is checked again because the step just made may have freed the twin, leaving
    // placed_ dangling.
    if (!placed_ || !EngineAircraft()) return;
    _aircraftTransform->SetPosition(placed_->Position());
    _aircraftRotation = _aircraftTransform->Rotation();
    const engine::Quaternion target = placed_->Rotation();
    // The dot product is the cosine of half the angle between the rotations. Its absolute value is
    // taken because q and -q are the same rotation. Above 0.9999, which is about 1.6 degrees
    // apart, no turn is made.
    _cosineAngle = std::abs(engine::Quaternion::Dot(_aircraftRotation, target));
    if (_cosineAngle > _angleThreshold) return;
    // The factor is a share of the remaining angle, so the turn slows as it nears the target. At
    // game speed 2 and a frame of 0.02 s it is 1.0 × 0.02, or 2% of what remains.
    _aircraftTransform->SetRotation(engine::Quaternion::Slerp(_aircraftRotation, target, _finalRotationSpeed * engine::Time::DeltaTime()));
}

}  // namespace airport

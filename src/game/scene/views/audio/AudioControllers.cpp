/*
 * Turns game state into audio parameters and play or stop calls. Aircraft and service vehicles
 * push each status through a table of entries to a number, start the emitter if it is silent and
 * set that number on it. Radio receivers play their own event and share one transceiver instance
 * per event id, held by a reference count. The global trigger sets one named parameter when a game
 * event fires. Subscriptions and listeners are bound to the component's life or its enabled time,
 * so fields they read must be filled in before those callbacks run.
 */
#include "game/scene/views/audio/AudioControllers.h"

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "game/data/core/GameInitializationStatus.h"
#include "game/data/tinkerholt/ObservableDestroyTrigger.h"
#include "game/scene/views/aircraft/Aircraft.h"
#include "game/scene/views/audio/AudioParameters.h"
#include "game/simulation/vehicles/IEngineVehicle.h"
#include "platform/audio/AudioSystem.h"

namespace airport {

namespace {

// The pack's engine events, looked up without a warning: scenes and tests without banks are silent.
EventReference Quietly(const char* path) { return EventReference{audio::AudioSystem::Get().Lookup(path)}; }

}  // namespace

// --- Aircraft -------------------------------------------------------------------------------

void AircraftAudioController::Awake() {
    if (!_aircraft) return;
    // The callback captures a bare this, so the subscription is handed to AddTo with this
    // component as its owner and must not outlive it.
    Tinkerholt::AddTo(_aircraft->ObserveStatusChanged().Subscribe([this](const AircraftStatus& status) { Refresh(status); }), this);
}

// A status without an entry changes nothing: the engine keeps its last sound. The loop doesn't
// stop at a match, so with duplicate entries for one status the last one's value stands. For
// example, TaxiwayIn matches Moving and sets the parameter to 3.0.
void AircraftAudioController::Refresh(AircraftStatus status) {
    if (!_eventEmitter) return;
    for (const AircraftStatusEvent& entry : _statusEvents) {
        if (entry.aircraftStatus != status) continue;
        if (!_eventEmitter->IsPlaying()) _eventEmitter->Play();
        _eventEmitter->SetParameter(AudioParameters::Local::AircraftState, static_cast<float>(entry.parameterValue));
    }
}

// Sets a raw value past the status table, and unlike Refresh it doesn't start a silent emitter.
void AircraftAudioController::SetAircraftStateParam(float value) {
    if (_eventEmitter) _eventEmitter->SetParameter(AudioParameters::Local::AircraftState, value);
}

void AircraftAudioController::AddTo(engine::GameObject& aircraftObject, Aircraft* aircraft) {
    using S = AircraftStatus;
    using P = AircraftAudioParameter;
    auto* emitter = aircraftObject.AddComponent<StudioEventEmitter>();
    emitter->eventReference = Quietly("event:/Aircraft/Engine");
    auto* controller = aircraftObject.AddComponent<AircraftAudioController>();
    controller->_eventEmitter = emitter;
    controller->_aircraft = aircraft;
    // Several statuses share one value, so the sound changes only where the value does: the four
    // from Approaching to LandingOnRunway all give 1, then TaxiwayIn gives 3 and Parking gives 6.
    // The way out runs 5 at WaitingForPushback, 4 at Pushback, 3 at TaxiwayOut and 2 from
    // TakingOffOnRunway on.
    controller->_statusEvents = {{S::Approaching, P::Landing},       {S::FinalApproaching, P::Landing}, {S::Landing, P::Landing},
                                 {S::LandingOnRunway, P::Landing},   {S::TaxiwayIn, P::Moving},         {S::Parking, P::EngineTurnOff},
                                 {S::WaitingForPushback, P::EngineTurnOn}, {S::Pushback, P::Idle},      {S::TaxiwayOut, P::Moving},
                                 {S::TakingOffOnRunway, P::TakeOff}, {S::TakingOff, P::TakeOff},        {S::Climbing, P::TakeOff}};
}

// --- Service vehicles -----------------------------------------------------------------------

void ServiceVehicleAudioController::Awake() { _emitter = GetComponent<StudioEventEmitter>(); }

// Subscribes in two stages: first to game ready, and from inside that callback to the vehicle's
// status. Both subscriptions go into enabled_, so disabling ends whichever exist, and enabling
// again starts over from the first stage.
void ServiceVehicleAudioController::OnEnable() {
    engine::Ref<ServiceVehicleAudioController> self(this);
    enabled_.Add(GameInitializationStatus::ObserveGameReady().Subscribe([self](const rx::Unit&) {
        ServiceVehicleAudioController* controller = self.Get();
        if (!controller || !controller->_vehicle) return;
        // The vehicle is read only here, at game ready; if it is still null then, no status
        // subscription is made for this enabling.
        controller->enabled_.Add(
            controller->_vehicle->Status().Subscribe([self](const VehicleStatus& status) {
                if (ServiceVehicleAudioController* c = self.Get()) c->OnVehicleStatusChanged(status);
            }));
    }));
}

void ServiceVehicleAudioController::OnDisable() { enabled_.Clear(); }

// The first matching entry wins. With no match, the fallback value is played if enabled, otherwise
// the emitter stops; the next status with an entry starts it again through SetParameterValue.
void ServiceVehicleAudioController::OnVehicleStatusChanged(VehicleStatus status) {
    for (const VehicleStatusEvent& entry : _statusEvents)
        if (entry.status == status) {
            SetParameterValue(entry.parameterValue);
            return;
        }
    if (_enableFallback) SetParameterValue(_defaultParameterValue);
    else if (_emitter) _emitter->Stop();
}

void ServiceVehicleAudioController::SetParameterValue(VehicleStatusParameter value) {
    if (!_emitter) return;
    if (!_emitter->IsPlaying()) _emitter->Play();
    _emitter->SetParameter(AudioParameters::Local::ServiceVehicleState, static_cast<float>(value));
}

void ServiceVehicleAudioController::AddTo(engine::GameObject& vehicleObject, const IEngineVehicle* twin) {
    using S = VehicleStatus;
    using P = VehicleStatusParameter;
    // The object is inactive while it is put together, so that Awake finds the emitter already
    // present and OnEnable runs with the twin and the table set.
    const bool wasActive = vehicleObject.ActiveSelf();
    vehicleObject.SetActive(false);
    vehicleObject.AddComponent<StudioEventEmitter>()->eventReference = Quietly("event:/Vehicles/Engine");
    auto* controller = vehicleObject.AddComponent<ServiceVehicleAudioController>();
    controller->_vehicle = twin;
    // Parked (Available) has no entry and no fallback: a parked vehicle is silent.
    controller->_statusEvents = {{S::GoingToServiceBuilding, P::Moving}, {S::ActionAtServiceBuilding, P::Idle}, {S::GoingToRamp, P::Moving},
                                 {S::Waiting, P::Idle},                  {S::ActionAtRamp, P::Idle},            {S::BackToParkingPosition, P::Moving}};
    // Restores the caller's state instead of forcing true, so a vehicle that was inactive
    // beforehand stays inactive.
    vehicleObject.SetActive(wasActive);
}

// --- Radio ------------------------------------------------------------------------------------

const RadioTransceiverManager::RadioTransceiverInfo* RadioTransceiverManager::Find(const EventReference& transceiver) const {
    // The pointer refers to the map's own entry: it is null for a transceiver nobody holds, and
    // dangles once the last Stop erases that entry.
    auto it = _activeTransceivers.find(transceiver.Guid);
    return it == _activeTransceivers.end() ? nullptr : &it->second;
}

// Start is skipped when the instance can't be created. The handle is returned either way, and the
// caller has to stop and release it, as Stop does for those that Transmit stores.
audio::InstanceHandle RadioTransceiverManager::PlayEvent(const EventReference& eventReference) {
    audio::InstanceHandle instance = 0;
    if (audio::AudioSystem::Get().CreateInstance(eventReference.Guid, instance) == audio::AudioResult::Ok) audio::AudioSystem::Get().Start(instance);
    return instance;
}

// Only the first receiver starts the sound; later ones just raise the count. Each Transmit needs
// one matching Stop.
void RadioTransceiverManager::Transmit(const EventReference& transceiver) {
    if (auto it = _activeTransceivers.find(transceiver.Guid); it != _activeTransceivers.end()) {
        ++it->second.referenceCount;
        return;
    }
    _activeTransceivers.emplace(transceiver.Guid, RadioTransceiverInfo{PlayEvent(transceiver), 1});
}

// With two receivers the first Stop takes the count from 2 to 1 and returns; the second reaches 0
// and ends the sound with its fadeout. An unknown transceiver is ignored.
void RadioTransceiverManager::Stop(const EventReference& transceiver) {
    auto it = _activeTransceivers.find(transceiver.Guid);
    if (it == _activeTransceivers.end()) return;
    if (--it->second.referenceCount > 0) return;
    audio::AudioSystem::Get().Stop(it->second.eventInstance, audio::StopMode::AllowFadeout);
    audio::AudioSystem::Get().Release(it->second.eventInstance);
    // Erased last, because the stop and release above read the handle from this entry.
    _activeTransceivers.erase(it);
}

void RadioReceiver::Awake() { _emitter = GetComponent<StudioEventEmitter>(); }

void RadioReceiver::Play() {
    if (_receiverEvent.IsNull() || _transceiverEvent.IsNull()) return;
    // Already sounding: a second count would keep the shared sound after this receiver's one Stop.
    if (_emitter && _emitter->IsPlaying()) return;
    if (RadioTransceiverManager* manager = RadioTransceiverManager::Instance()) manager->Transmit(_transceiverEvent);
    StudioEventEmitterExtensions::Play(_emitter, _receiverEvent);
}

void RadioReceiver::Stop() {
    // Only a receiver that was sounding gives its count back. PlayingAtDestroy covers the call
    // from OnDestroy, when the emitter on the same object may already have gone down.
    if (!_emitter || !(_emitter->IsPlaying() || _emitter->PlayingAtDestroy())) return;
    _emitter->Stop();
    if (RadioTransceiverManager* manager = RadioTransceiverManager::Instance()) manager->Stop(_transceiverEvent);
}

// --- Global parameters on game events ----------------------------------------------------------

void CustomGlobalParameterTrigger::Lookup() { audio::AudioSystem::Get().GetParameterDescriptionByName(parameter, _parameterDesc); }

void CustomGlobalParameterTrigger::Awake() {
    if (_parameterDesc.name.empty()) Lookup();
    for (const EventParameterTrigger& trigger : _triggers) {
        if (!trigger.gameEvent) continue;
        const float value = trigger.value;
        GameEvent::Response response = GameEvent::MakeResponse([this, value] { TriggerParameters(value); });
        trigger.gameEvent->RegisterListener(response);
        // The response is kept because OnDestroy must unregister the same one; it is moved only
        // after RegisterListener has used it.
        registered_.emplace_back(trigger.gameEvent, std::move(response));
    }
}

void CustomGlobalParameterTrigger::OnDestroy() {
    // Ends with the object: a destroyed trigger is never called.
    for (auto& [gameEvent, response] : registered_) gameEvent->UnregisterListener(response);
    registered_.clear();
}

// An empty name is a silent no-op, while a parameter the audio system refuses is logged and the
// game carries on.
void CustomGlobalParameterTrigger::TriggerParameters(float value) {
    if (parameter.empty()) return;
    const audio::AudioResult result = audio::AudioSystem::Get().SetParameterByName(parameter, value);
    if (result != audio::AudioResult::Ok)
        engine::Debug::LogError("[Audio] Cannot set the global parameter \"" + parameter + "\" to " + std::to_string(value) + ": " +
                                audio::AudioResultName(result));
}

}  // namespace airport

#pragma once
// The scene objects' sounds, each through an emitter on the same object: an aircraft's engine
// following its twin's status through the local parameter "State", a service vehicle's engine by
// its twin's status, the radio's shared transceiver counted by its playing receivers, and designer game
// events that set a global parameter.
#include <string>
#include <unordered_map>
#include <vector>

#include "game/data/core/GameEvent.h"
#include "game/data/core/GameReadyComponent.h"
#include "game/data/tinkerholt/Singleton.h"
#include "game/scene/views/audio/StudioEventEmitter.h"
#include "game/simulation/aircraft/AircraftStatus.h"
#include "game/simulation/vehicles/VehicleStatus.h"
#include "platform/audio/AudioTypes.h"
#include "rx/CompositeDisposable.h"

namespace airport {

class Aircraft;
class IEngineVehicle;

enum class AircraftAudioParameter { None = 0, Landing = 1, TakeOff = 2, Moving = 3, Idle = 4, EngineTurnOn = 5, EngineTurnOff = 6 };

class AircraftAudioController : public engine::MonoBehaviour {
public:
    struct AircraftStatusEvent {
        AircraftStatus aircraftStatus = AircraftStatus::None;
        AircraftAudioParameter parameterValue = AircraftAudioParameter::None;
    };
    StudioEventEmitter* _eventEmitter = nullptr;
    Aircraft* _aircraft = nullptr;
    std::vector<AircraftStatusEvent> _statusEvents;

    void Refresh(AircraftStatus status);
    void SetAircraftStateParam(float value);

    // The stand-in aircraft's engine: its emitter, this controller and the pack's status table.
    static void AddTo(engine::GameObject& aircraftObject, Aircraft* aircraft);

protected:
    void Awake() override;
};

enum class VehicleStatusParameter { None = 0, Moving = 3, Idle = 4 };

// The vehicle is its twin (the vehicle scene object's IVehicle, still to come, hands it over; until
// then whoever makes the vehicle sets it).
class ServiceVehicleAudioController : public engine::MonoBehaviour {
public:
    struct VehicleStatusEvent {
        VehicleStatus status = VehicleStatus::Available;
        VehicleStatusParameter parameterValue = VehicleStatusParameter::None;
    };
    bool _enableFallback = false;
    VehicleStatusParameter _defaultParameterValue = VehicleStatusParameter::None;
    std::vector<VehicleStatusEvent> _statusEvents;
    const IEngineVehicle* _vehicle = nullptr;

    void OnVehicleStatusChanged(VehicleStatus status);
    void SetParameterValue(VehicleStatusParameter value);
    StudioEventEmitter* Emitter() const { return _emitter; }

    // The stand-in vehicles' engine: an emitter, this controller on `twin`, the pack's table.
    static void AddTo(engine::GameObject& vehicleObject, const IEngineVehicle* twin);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    StudioEventEmitter* _emitter = nullptr;
    rx::CompositeDisposable enabled_;
};

class RadioTransceiverManager : public Tinkerholt::Singleton<RadioTransceiverManager> {
public:
    struct RadioTransceiverInfo {
        audio::InstanceHandle eventInstance = 0;
        int referenceCount = 1;
    };
    void Transmit(const EventReference& transceiver);
    void Stop(const EventReference& transceiver);
    // A stand-alone start of an event (nothing else calls it).
    static audio::InstanceHandle PlayEvent(const EventReference& eventReference);
    const RadioTransceiverInfo* Find(const EventReference& transceiver) const;

private:
    std::unordered_map<audio::AudioGuid, RadioTransceiverInfo, audio::AudioGuidHash> _activeTransceivers;
};

class RadioReceiver : public engine::MonoBehaviour {
public:
    EventReference _receiverEvent;
    EventReference _transceiverEvent;

    void Play();
    void Stop();
    StudioEventEmitter* Emitter() const { return _emitter; }

protected:
    void Awake() override;
    void OnDestroy() override { Stop(); }

private:
    StudioEventEmitter* _emitter = nullptr;
};

class CustomGlobalParameterTrigger : public engine::MonoBehaviour {
public:
    struct EventParameterTrigger {
        GameEvent* gameEvent = nullptr;
        float value = 0;
    };
    std::string parameter;
    std::vector<EventParameterTrigger> _triggers;

    void TriggerParameters(float value);
    void Lookup();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    audio::ParameterDescription _parameterDesc;
    std::vector<std::pair<GameEvent*, GameEvent::Response>> registered_;
};

}  // namespace airport

#pragma once
// The aircraft of the aircraft-flow forecast: a stand-in for one planned flight (or one
// general-aviation flight) that the forecast moves through its own copy of the airfield. It keeps
// when each of its five states started and ended, so that the forecast can tell its delays, and
// the uids of the runway, taxiway and ramp it used. Nothing here touches a live aircraft.
//
// Every event is logged at verbose level only, coloured by kind; building the line is skipped
// when verbose lines are filtered, so that a forecast at the default level pays nothing for them.
#include <array>
#include <cstdint>
#include <string>

#include "engine/Vector3.h"
#include "game/data/core/HaulType.h"

namespace airport {

class AircraftSpeedInfo;
class GeneralAviationAircraftModel;
class GeneralAviationFlight;
class GenericAircraftType;
class PAXAircraftType;
class PAXFlight;

namespace AircraftFlowSimulator {

class GenericRamp;
class Runway;
class TaxiLane;
class Taxiway;

enum class AircraftState : int32_t { Landing = 0, TaxiwayIn = 1, Parking = 2, TaxiwayOut = 3, TakeOff = 4 };

// Whether the per-aircraft lines would be written at all.
bool VerboseLogsOn();

class GenericAircraft {
public:
    GenericAircraft(const AircraftSpeedInfo* speedInfo, const GenericAircraftType* aircraftType, std::string uid);
    virtual ~GenericAircraft() = default;
    GenericAircraft(const GenericAircraft&) = delete;
    GenericAircraft& operator=(const GenericAircraft&) = delete;

    virtual std::string GetLogColor() const = 0;
    virtual const std::string& GetRampUID() const = 0;
    virtual int64_t GetParkingNormalDurationSec() const = 0;
    virtual HaulType GetHaulType() const = 0;
    // The class name written in the log lines.
    virtual const char* ClassName() const = 0;

    const GenericAircraftType* AircraftType() const { return _aircraftType; }
    const AircraftSpeedInfo* SpeedInfo() const { return _speedInfo; }
    AircraftState CurrentState() const { return _currentState; }
    engine::Vector3 Position() const { return _position; }
    bool IsInFlowIn() const { return _isInFlowIn; }
    const std::string& TaxiwayUID() const { return _taxiwayUID; }
    const std::string& RunwayUID() const { return _runwayUID; }
    const std::string& UID() const { return _uid; }
    bool IsOnTaxilane() const { return _isOnTaxilane; }

    bool HasStateStart(AircraftState state) const { return _hasStart[Index(state)]; }
    bool HasStateEnd(AircraftState state) const { return _hasEnd[Index(state)]; }
    // 0 when the state never started (ended).
    int64_t StateStartTime(AircraftState state) const { return _start[Index(state)]; }
    int64_t StateEndTime(AircraftState state) const { return _end[Index(state)]; }

    void StartLanding(const Runway& runway, int64_t time);
    void EndLanding(const Runway& runway, int64_t time);
    void StartTakeOff(const Runway& runway, int64_t time);
    void EndTakeOff(const Runway& runway, int64_t time);
    void StartParking(const GenericRamp& ramp, int64_t time);
    void EndParking(const GenericRamp& ramp, int64_t time);
    void EnterTaxiway(const Taxiway& taxiway, int64_t time);
    void LeaveTaxiway(const Taxiway& taxiway, int64_t time);
    void EnterTaxilane(TaxiLane& taxiLane, int64_t time);
    void LeaveTaxilane(TaxiLane& taxiLane, int64_t time);
    void UpdatePosition(engine::Vector3 newPosition) { _position = newPosition; }

    // (The state's end when it has one, else `time`) − its start − its normal duration; may be
    // negative.
    int64_t GetDelayInCurrentStateInSec(int64_t time) const { return GetDelayInState(time, _currentState); }
    int64_t GetDelayInState(int64_t time, AircraftState state) const;
    int64_t GetStateNormalDurationInSec(AircraftState state) const;

protected:
    void Log(const std::string& text) const;

private:
    static size_t Index(AircraftState state) { return static_cast<size_t>(state); }
    void BeginState(AircraftState state, int64_t time);
    void EndCurrentState(int64_t time);

    const AircraftSpeedInfo* _speedInfo;
    const GenericAircraftType* _aircraftType;
    AircraftState _currentState = AircraftState::Landing;
    engine::Vector3 _position;
    std::array<int64_t, 5> _start{};
    std::array<int64_t, 5> _end{};
    std::array<bool, 5> _hasStart{};
    std::array<bool, 5> _hasEnd{};
    bool _isInFlowIn = true;
    std::string _taxiwayUID;
    std::string _runwayUID;
    std::string _uid;
    bool _isOnTaxilane = false;
};

// The forecast aircraft of a planned passenger flight.
class Aircraft final : public GenericAircraft {
public:
    Aircraft(const AircraftSpeedInfo* speedInfo, const PAXFlight& flight, std::string uid);

    std::string GetLogColor() const override { return "green"; }
    const std::string& GetRampUID() const override;
    // The type's ramp stay (0 without a type).
    int64_t GetParkingNormalDurationSec() const override;
    // Short haul without a type.
    HaulType GetHaulType() const override;
    const char* ClassName() const override { return "Aircraft"; }

    const std::string& GetFlightId() const;
    const PAXFlight& GetFlight() const { return _flight; }
    const PAXAircraftType* GetAircraftType() const { return _paxType; }

private:
    const PAXFlight& _flight;
    const PAXAircraftType* _paxType;
};

// The forecast aircraft of a general-aviation flight that a forecast ramp generated.
class GeneralAviationAircraft final : public GenericAircraft {
public:
    GeneralAviationAircraft(const GeneralAviationFlight& flight, const AircraftSpeedInfo* speedInfo, std::string uid);

    std::string GetLogColor() const override { return "purple"; }
    const std::string& GetRampUID() const override;
    // The mean of the model's shortest and longest stays, in whole seconds (0 without a model).
    int64_t GetParkingNormalDurationSec() const override;
    HaulType GetHaulType() const override { return HaulType::ShortHaul; }
    const char* ClassName() const override { return "GeneralAviationAircraft"; }

    const GeneralAviationAircraftModel* Model() const { return _model; }
    const GeneralAviationFlight& Flight() const { return _flight; }

private:
    const GeneralAviationFlight& _flight;
    const GeneralAviationAircraftModel* _model;
};

}  // namespace AircraftFlowSimulator
}  // namespace airport

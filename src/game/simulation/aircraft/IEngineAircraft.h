#pragma once
// Any simulated aircraft, passenger or general aviation, as the vehicles, the equipment, the
// taxiway, the registry and the offline simulation hold it. The service quantities and the save
// interface join with the services and the current-flight rows.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Quaternion.h"
#include "engine/Vector3.h"
#include "rx/IReadOnlyReactiveProperty.h"
#include "rx/ReactiveProperty.h"
#include "game/simulation/aircraft/AircraftStatus.h"

namespace airport {

class AircraftPopupStatus;
class EnginePassenger;
class EngineRunway;
class EngineTaxiway;
class IAircraftModel;
class IEngineRamp;
class IFlight;
class TaxiwayLink;
enum class AircraftPopupTimerStyleType : int;
struct EngineVehicleFailure;

class IEngineAircraft {
public:
    IEngineAircraft() = default;
    // A copy is another aircraft, with its own liveness.
    IEngineAircraft(const IEngineAircraft&) : _liveness(std::make_shared<char>()) {}
    IEngineAircraft& operator=(const IEngineAircraft&) { return *this; }
    virtual ~IEngineAircraft() = default;

    // Expires when this aircraft is destroyed (what EngineAircraftHandle watches).
    std::weak_ptr<const void> Liveness() const { return _liveness; }

    virtual IFlight* GetFlight() const = 0;
    virtual IAircraftModel* AircraftModel() const = 0;
    virtual rx::ReactiveProperty<AircraftStatus>& Status() = 0;
    virtual const rx::ReactiveProperty<AircraftStatus>& Status() const = 0;
    virtual airport::EngineRunway* EngineRunway() const = 0;
    virtual airport::EngineTaxiway* EngineTaxiway() const = 0;
    virtual IEngineRamp* EngineRamp() const = 0;
    // Begins the landing in play (the scheduled landing action calls it).
    virtual void StartLanding(int64_t currentTime) = 0;
    // Status TaxiwayIn or TaxiwayOut.
    virtual bool IsOnTaxiway() const = 0;
    virtual std::vector<TaxiwayLink*>& TaxiwayLinks() = 0;
    // The link the aircraft is heading for (null without links).
    virtual TaxiwayLink* CurrentTaxiwayLink() const = 0;
    virtual int64_t TaxiwayInStartTime() const = 0;
    // Estimated game seconds of taxiing left from the current link: to the end of the route, the
    // same for the taxilane inbound, and to the end of the outbound taxilane; t selects the speed.
    virtual int64_t RemainingTimeOnTaxiway(int64_t t) const = 0;
    virtual int64_t RemainingTimeOnTaxilaneIn(int64_t t) const = 0;
    virtual int64_t RemainingTimeOnTaxilaneOut(int64_t t) const = 0;
    virtual bool IsParking() const = 0;
    virtual bool IsPushback() const = 0;
    virtual const rx::IReadOnlyReactiveProperty<int64_t>& EndOfParking() const = 0;
    // Game seconds of the inspection step.
    virtual int64_t InspectionDuration() const = 0;
    // The quantities the flight needs delivered (FlightExtensions).
    virtual int32_t FuelNeeded() const = 0;
    virtual int32_t CateringNeeded() const = 0;
    virtual int64_t RefuelProcessStartTime() const = 0;
    virtual void SetRefuelProcessStartTime(int64_t time) = 0;
    virtual void SetRefuelStartTime(int64_t time) = 0;
    virtual void SetRefuelEndTime(int64_t time) = 0;
    virtual bool Refueled() const = 0;
    virtual rx::ReactiveProperty<float>& RefuelPercentage() = 0;
    virtual bool IsApproaching() const = 0;
    virtual bool IsGone() const = 0;
    // Game seconds by which the current step started late.
    virtual int64_t GetCurrentDelay() const = 0;
    // One frame of play at the current game time.
    virtual void InGameSimulation(int64_t currentDate) = 0;
    // The offline catch-up from the save being caught up (saveTime) to now; true when the aircraft
    // is still in an unfinished step at now (it is then handed to play in that step).
    virtual bool RunLightSimulation(int64_t saveTime, int64_t now) = 0;
    // Back to the state of a new replay run; the status and the step times stay.
    virtual void Reset() = 0;
    virtual void InitPopupStatuses() = 0;
    virtual AircraftPopupStatus* GetAircraftPopupStatusOfType(AircraftPopupTimerStyleType type) = 0;
    virtual void TagVehicleFailure(EngineVehicleFailure failure) = 0;
    virtual int64_t ServicesEndTime() const = 0;
    virtual engine::Vector3 CateringHookPosition() const = 0;
    virtual void SetCateringHookPosition(engine::Vector3 position) = 0;
    virtual engine::Quaternion CateringHookRotation() const = 0;
    virtual void SetCateringHookRotation(engine::Quaternion rotation) = 0;
    virtual IEngineAircraft* ClosestAircraftInFront() const = 0;
    // The passenger is leaving the world (the registry tells every aircraft): an aircraft that
    // still means to call it drops it, as its owner may free it once it is out.
    virtual void ForgetPassenger(const EnginePassenger*) {}
    // The same for many at once (sorted by address): each passenger as ForgetPassenger would.
    virtual void ForgetPassengers(const std::vector<const EnginePassenger*>&) {}

private:
    std::shared_ptr<const void> _liveness = std::make_shared<char>();
};

// A reference to an aircraft held longer than a frame (a vehicle's queue) that knows when the
// aircraft is gone: an aircraft can be destroyed while others still wait for it.
class EngineAircraftHandle {
public:
    EngineAircraftHandle() = default;
    explicit EngineAircraftHandle(IEngineAircraft* aircraft)
        : _aircraft(aircraft), _liveness(aircraft ? aircraft->Liveness() : std::weak_ptr<const void>()) {}

    // The aircraft, or null once it is gone (or for none).
    IEngineAircraft* Get() const { return _liveness.expired() ? nullptr : _aircraft; }
    bool IsGone() const { return _liveness.expired(); }

private:
    IEngineAircraft* _aircraft = nullptr;
    std::weak_ptr<const void> _liveness;
};

}  // namespace airport

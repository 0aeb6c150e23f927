/*
 * Holds the parts of an aircraft that both kinds share: its setup and teardown, its popup lines,
 * and the dispatch that picks the step to run. In play two switches on the status cover the steps
 * before and after the kind's own, and their result tells the caller whether the status was
 * handled. Offline two chains run the steps in order and stop at the first one still under way. An
 * aircraft without a runway or taxiway is held at Approaching, a status neither switch handles and
 * the landing chain refuses.
 */
#include "game/simulation/aircraft/GenericEngineAircraft.h"
#include "game/simulation/aircraft/AircraftFlowDelay.h"

#include <stdexcept>

#include "game/data/core/Colors.h"
#include "game/data/core/CustomExceptions.h"
#include "game/data/core/DebugUtils.h"
#include "game/data/config/AircraftModel.h"
#include "game/data/config/GeneralAviationAircraftModel.h"
#include "game/simulation/core/AircraftConfigData.h"
#include "game/simulation/core/FlightExtensions.h"
#include "game/simulation/core/GeneralAviationFlight.h"
#include "game/simulation/core/PAXFlight.h"
#include "game/simulation/core/SimulationEngine.h"
#include "game/simulation/airside/EngineRunway.h"
#include "game/simulation/airside/EngineTaxiway.h"

namespace airport {
namespace {

constexpr engine::Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};

// The popup compares statuses by number, so it depends on the order of the enum: inserting a
// status in the middle shifts its ranges.
int StatusNumber(AircraftStatus status) { return static_cast<int>(status); }

}  // namespace

template <class TFlight, class TAircraftModel>
GenericEngineAircraft<TFlight, TAircraftModel>::GenericEngineAircraft(TFlight& flight, const AircraftSpeedInfo* aircraftSpeedInfo,
                                                                      engine::Vector3 position)
    : EngineObjectWithRotation(position), aircraftFlowInfo(AircraftConfigData::GetAircraftFlowInfo()),
      _aircraftSpeedInfo(aircraftSpeedInfo), _flight(&flight), _aircraftModel(flight.AircraftModel()) {
    const std::vector<airport::EngineRunway*> runways = SimulationEngine::EngineRunways();
    const std::vector<airport::EngineTaxiway*> taxiways = SimulationEngine::EngineTaxiways();
    // Only the first runway and the first taxiway are used. The runway is tested first, so when
    // both are absent the report names the runway.
    _engineRunway = runways.empty() ? nullptr : runways.front();
    _engineTaxiway = taxiways.empty() ? nullptr : taxiways.front();
    if (!_engineRunway)
        HoldApproaching(AircraftWithoutAirsideCustomException::NoRunwayReason(flight.FlightId()));
    else if (!_engineTaxiway)
        HoldApproaching(AircraftWithoutAirsideCustomException::NoTaxiwayReason(flight.FlightId()));
}

template <class TFlight, class TAircraftModel>
GenericEngineAircraft<TFlight, TAircraftModel>::~GenericEngineAircraft() {
    // Nothing may call back into a released aircraft, its delay tag included.
    if (const auto& marker = AircraftFlowDelay::DelayMarker()) marker(this, 0, false);
    // The same five subscriptions are dropped in Reset; a new one has to be added in both places.
    _askForFuelDisposable.Dispose();
    _pushbackWaitDisposable.Dispose();
    _closestAircraftInFrontDisposable.Dispose();
    _currentStatusForDistancingDisposable.Dispose();
    _currentLinkForDistancingDisposable.Dispose();
}

template <class TFlight, class TAircraftModel>
IFlight* GenericEngineAircraft<TFlight, TAircraftModel>::GetFlight() const {
    return _flight;
}

template <class TFlight, class TAircraftModel>
int32_t GenericEngineAircraft<TFlight, TAircraftModel>::FuelNeeded() const {
    return FlightExtensions::FuelNeeded(*_flight);
}

template <class TFlight, class TAircraftModel>
int32_t GenericEngineAircraft<TFlight, TAircraftModel>::CateringNeeded() const {
    return FlightExtensions::CateringNeeded(*_flight);
}

// The flag stops the offline chain at once. In play the status is enough, since no shared step
// runs for Approaching.
template <class TFlight, class TAircraftModel>
void GenericEngineAircraft<TFlight, TAircraftModel>::HoldApproaching(const std::string& reason) {
    _heldApproaching = true;
    DebugUtils::ReportIssue(AircraftWithoutAirsideCustomException(DebugUtils::CreateDebugMessage(reason)));
    _status.SetValue(AircraftStatus::Approaching);
}

// Only marks the flight; the aircraft's status stays as it is. The offline chain reads the mark
// after the landing and goes no further.
template <class TFlight, class TAircraftModel>
void GenericEngineAircraft<TFlight, TAircraftModel>::CancelFlight() {
    _flight->SetIsCancelled(true);
}

template <class TFlight, class TAircraftModel>
bool GenericEngineAircraft<TFlight, TAircraftModel>::InspectionIsOver(int64_t currentDate) const {
    // Strictly later: an inspection of 300 begun at 1000 is not over at 1300 but is at 1301. Any
    // other status gives false, whatever the times say.
    return IsBeingInspected() && _inspectionStartTime + InspectionDuration() < currentDate;
}

// Clears the fuel level, the route and the subscriptions, and lets go of the truck without
// releasing it. The status, the step times, the flight and the ramp are kept.
template <class TFlight, class TAircraftModel>
void GenericEngineAircraft<TFlight, TAircraftModel>::Reset() {
    _refuelPercentage.SetValue(0.0f);
    _onTaxilane = false;
    _taxiwayLinks.clear();
    _askForFuelDisposable.Dispose();
    _pushbackWaitDisposable.Dispose();
    _closestAircraftInFrontDisposable.Dispose();
    _currentStatusForDistancingDisposable.Dispose();
    _currentLinkForDistancingDisposable.Dispose();
    _pushbackTruck = nullptr;
}

// Adds the parking and pushback lines. Each call appends, so a second call would leave duplicates
// of which GetAircraftPopupStatusOfType finds only the first. The callbacks hold `this` and read
// the status when asked, so they must not be used after the aircraft is gone.
template <class TFlight, class TAircraftModel>
void GenericEngineAircraft<TFlight, TAircraftModel>::InitPopupStatuses() {
    auto status = [this] { return StatusNumber(_status.Value()); };
    popupStatuses.emplace_back(
        AircraftPopupTimerStyleType::ParkingService,
        [status]() -> std::string {
            // At status 6 the line is pending, at 8 performing, and at 11 completed.
            const int s = status();
            return s <= 6 ? kPendingKey : (s <= 10 ? kPerformingKey : kCompletedKey);
        },
        [status] { return status() > 10 ? Colors::OkGreen : kWhite; },
        [this, status] {
            const int s = status();
            // The kind's percentage is asked for only from 7 to 10, as its start time means
            // nothing before the stay; outside that range the bar is empty or full.
            return s < 7 ? 0.0f : (s > 10 ? 1.0f : ParkingServicePercentage());
        });
    popupStatuses.emplace_back(
        AircraftPopupTimerStyleType::Pushback,
        [status]() -> std::string {
            // The pushback is pending up to 12, performing from 13 to 15 and completed from 16.
            const int s = status();
            return s <= 12 ? kPendingKey : (s <= 15 ? kPerformingKey : kCompletedKey);
        },
        [status] { return status() > 14 ? Colors::OkGreen : kWhite; },
        [this, status] {
            const int s = status();
            // At 12 the bar is empty, at 14 it follows PushbackPercentage, and at 16 it is full.
            return s < 13 ? 0.0f : (s > 15 ? 1.0f : PushbackPercentage());
        });
}

template <class TFlight, class TAircraftModel>
AircraftPopupStatus* GenericEngineAircraft<TFlight, TAircraftModel>::GetAircraftPopupStatusOfType(AircraftPopupTimerStyleType type) {
    // The pointer leads into the vector, so adding lines later may leave it dangling.
    for (AircraftPopupStatus& line : popupStatuses)
        if (line.Type() == type) return &line;
    return nullptr;
}

template <class TFlight, class TAircraftModel>
bool GenericEngineAircraft<TFlight, TAircraftModel>::ManageInGameStepsUntilParking(int64_t currentDate) {
    switch (_status.Value()) {
        case AircraftStatus::Landing: ManageInGameLanding(); return true;
        case AircraftStatus::LandingOnRunway: ManageInGameLandingOnRunway(currentDate); return true;
        case AircraftStatus::TaxiwayIn: ManageInGameTaxiwayIn(currentDate); return true;
        case AircraftStatus::Parking: ManageInGameParking(currentDate); return true;
        // False hands the aircraft on to the kind's own steps.
        default: return false;
    }
}

template <class TFlight, class TAircraftModel>
bool GenericEngineAircraft<TFlight, TAircraftModel>::ManageInGameStepsFromPushback(int64_t currentDate) {
    switch (_status.Value()) {
        case AircraftStatus::WaitingForPushback: return true;  // the wait for the link behind the ramp acts
        case AircraftStatus::Pushback: ManageInGamePushback(currentDate); return true;
        case AircraftStatus::TaxiwayOut: ManageInGameTaxiwayOut(currentDate); return true;
        case AircraftStatus::TakingOffOnRunway: ManageInGameTakeOffOnRunway(currentDate); return true;
        case AircraftStatus::TakingOff: ManageInGameTakeOff(); return true;
        default: return false;
    }
}

template <class TFlight, class TAircraftModel>
bool GenericEngineAircraft<TFlight, TAircraftModel>::LightSimulateFromLandingToParking(int64_t saveTime, int64_t now) {
    // Tested before the landing, which would otherwise need the runway and taxiway that a held
    // aircraft may lack.
    if (_heldApproaching) return false;
    if (LightSimulateLanding(saveTime, now)) return true;
    // The landing gives false both when it ended and when it never took place; without this test a
    // cancelled flight would go on to taxi. The caller gets false here too, and has to check the
    // status itself.
    if (_flight->IsCancelled() || IsApproaching()) return false;
    if (LightSimulateTaxiwayIn(saveTime, now)) return true;
    return LightSimulateParking(now);
}

// Expects the kind's ramp steps to be over. Each call runs only if the one before it ended by
// `now`, so the taxiing finds the pushback's end time already set.
template <class TFlight, class TAircraftModel>
bool GenericEngineAircraft<TFlight, TAircraftModel>::LightSimulateFromPushbackToTakeOff(int64_t saveTime, int64_t now) {
    if (LightSimulatePushback(saveTime, now)) return true;
    if (LightSimulateTaxiwayOut(saveTime, now)) return true;
    return LightSimulateTakeOffProcess(saveTime, now);
}

// An explicit instantiation emits only the members whose definitions are visible here, so those
// defined in other source files have to be instantiated there. Both model types must be complete
// at this point, and a further kind of aircraft would need its own line.
template class GenericEngineAircraft<PAXFlight, AircraftModel>;
template class GenericEngineAircraft<GeneralAviationFlight, GeneralAviationAircraftModel>;

}  // namespace airport

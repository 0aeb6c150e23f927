/*
 * Runs a general-aviation aircraft through its ramp stay and departure, frame by frame in play and
 * in one pass offline, on top of the steps shared with passenger aircraft. In play the end of the
 * stay opens a wait on the device clock: a tap pays the parking fee with a notice, otherwise the
 * fee is paid when the aircraft starts for the runway. ParkingPaymentProcessed joins the two
 * paths, since it ends the wait and stops a second payment. Offline the steps pass their end times
 * on through the aircraft's fields, so they must run in order.
 */
#include "game/simulation/aircraft/GeneralAviationEngineAircraft.h"

#include <memory>
#include <utility>

#include "engine/Clock.h"
#include "game/data/core/FinancialOperationCategory.h"
#include "game/data/core/FinancialOperationId.h"
#include "game/data/core/TaxiwayExpansionType.h"
#include "game/data/config/AircraftFlowInfo.h"
#include "game/data/config/GeneralAviationInfo.h"
#include "game/services/progression/CurrencyManager.h"
#include "game/services/progression/FinancialOperation.h"
#include "game/save/usersave/DatabaseUserSave.h"
#include "game/save/usersave/UserSaveManager.h"
#include "game/simulation/core/AircraftConfigData.h"
#include "game/simulation/core/AircraftGenerator.h"
#include "game/simulation/core/GameEngine.h"
#include "game/simulation/core/LightSimulation.h"
#include "game/simulation/core/SimulationEngine.h"
#include "game/simulation/aircraft/EngineAircraft.h"
#include "game/simulation/aircraft/EngineGeneralAviationRamp.h"
#include "game/simulation/airside/EngineTaxiway.h"

namespace airport {
namespace {

void EarnDollars(FinancialOperationId id, int64_t value, int64_t date, bool notify) {
    CurrencyManager::Earn(FinancialOperation(id, CurrencyManager::GetInfo(CurrencyType::Dollar), value, FinancialOperationCategory::Default,
                                             date, notify),
                          "none");
}

// Without settings the wait is 0 minutes, so the aircraft need not wait for a tap before it
// leaves.
double WaitingMinutes() {
    const GeneralAviationInfo* info = AircraftConfigData::GetGeneralAviationInfo();
    return info ? info->WaitingTimeBeforeParkingOutInMinutes() : 0.0;
}

}  // namespace

GeneralAviationEngineAircraft::GeneralAviationEngineAircraft(GeneralAviationFlight& flight, const AircraftSpeedInfo* aircraftSpeedInfo,
                                                             engine::Vector3 position)
    : GenericEngineAircraft(flight, aircraftSpeedInfo, position) {
    // The flight's ramp, by its UID (none when no such ramp is registered).
    for (EngineGeneralAviationRamp* ramp : SimulationEngine::EngineGeneralAviationRamps())
        if (ramp && ramp->UID() == flight.RampUID()) {
            // Without a match the ramp stays unset, which is why the later steps test it before
            // use.
            SetEngineRamp(ramp);
            break;
        }
}

GenericAircraftType* GeneralAviationEngineAircraft::AircraftType() const {
    return _aircraftModel ? _aircraftModel->AircraftType() : nullptr;
}

// Reads the start stored on the flight, not _inspectionStartTime, so both must be set together. A
// stay of 600 that began 900 ago gives 1.5.
float GeneralAviationEngineAircraft::ParkingServicePercentage() const {
    const int64_t elapsed = GameEngine::GetTime() - _flight->RealInspectionStartTime();
    // A model that parks for no time is done as soon as its stay starts.
    if (_flight->ParkingDuration() <= 0) return elapsed >= 0 ? 1.0f : 0.0f;
    // Not clamped: above 1 while the aircraft waits for the player's tap.
    return static_cast<float>(elapsed) / static_cast<float>(_flight->ParkingDuration());
}

// 135 seconds into the 270 second pushback gives 0.5.
float GeneralAviationEngineAircraft::PushbackPercentage() const {
    return static_cast<float>(GameEngine::GetTime() - _pushbackStartTime) / static_cast<float>(PushbackDuration);
}

// ---- play ----

void GeneralAviationEngineAircraft::InGameSimulation(int64_t currentDate) {
    if (ManageInGameStepsUntilParking(currentDate)) return;
    // While the stay still runs this is false and the call below finds no step for BeingInspected,
    // so the aircraft simply stays parked.
    if (InspectionIsOver(currentDate)) {
        // The order matters: the tap wait must have ended before the traffic is looked at. When
        // the way is not clear nothing is stored, and the test runs again on the next frame.
        if (!AwaitingForPlayerTap() && ShouldStartPushback(currentDate)) TryStartPushback(currentDate);
        return;
    }
    ManageInGameStepsFromPushback(currentDate);
}

bool GeneralAviationEngineAircraft::AwaitingForPlayerTap() {
    // The flag is not cleared again here, so the wait starts once per aircraft. A fee already paid
    // starts no wait at all.
    if (!_irlTimerIsRunning && !ParkingPaymentProcessed.Value()) {
        _inspectionIsOverDate = engine::Clock::UtcNow();
        _irlTimerIsRunning = true;
        ReadyToCollect.SetValue(true);
    }
    if (CooldownTimerIsRunning()) return true;
    // The wait ran out without a tap: the fee can no longer be collected by hand and stays unpaid
    // until StartGoToRunway.
    if (!ParkingPaymentProcessed.Value()) ReadyToCollect.SetValue(false);
    return false;
}

bool GeneralAviationEngineAircraft::CooldownTimerIsRunning() const {
    if (ParkingPaymentProcessed.Value()) return false;
    // Measured on the device clock, so the game speed does not shorten it. With a wait of 2
    // minutes it is true at 1:59 and false at 2:00.
    return (engine::Clock::UtcNow() - _inspectionIsOverDate).TotalMinutes() < WaitingMinutes();
}

void GeneralAviationEngineAircraft::ForceGoToRunway() {
    // Only while the wait runs: once it has run out the aircraft leaves and pays on its own, and a
    // late tap must neither pay with a notice nor make the next flight instant.
    if (!_irlTimerIsRunning || !CooldownTimerIsRunning()) return;
    // The earliest date makes the elapsed time far longer than the wait, so the timer reads as run
    // out.
    _inspectionIsOverDate = DateTime::MinValue;
    ProcessParkingIncome(GameEngine::GetTime(), true);
    // ProcessParkingIncome does not look at this flag itself. Setting it here is what keeps
    // StartGoToRunway from paying the same fee again.
    ParkingPaymentProcessed.SetValue(true);
    ReadyToCollect.SetValue(false);
    if (auto* ramp = dynamic_cast<EngineGeneralAviationRamp*>(_engineRamp)) ramp->MakeNextGeneralAviationFlightInstant();
}

bool GeneralAviationEngineAircraft::ShouldStartPushback(int64_t currentDate) const {
    // Passenger traffic holds the aircraft back only where a control tower exists; without one the
    // distance scan is skipped.
    if (!SimulationEngine::EngineATCList().empty() && IsBotheringAPaxAircraft()) return false;
    // Strictly later: a stay of 600 begun at 1000 still holds at 1600 and is over at 1601.
    if (!(_inspectionStartTime + InspectionDuration() < currentDate)) return false;
    if (!_engineTaxiway) return true;
    // Without the expansion, one aircraft moving in on the taxilane is enough to keep this one on
    // its ramp.
    return _engineTaxiway->IsAircraftFluxExpansionUnlocked(GameEngine::GetTime()) || _engineTaxiway->MovingOnTaxilaneInAircraftList().empty();
}

bool GeneralAviationEngineAircraft::IsBotheringAPaxAircraft() const {
    // Without flow settings the range is 0, and as the test below is strict, no passenger aircraft
    // then counts as close.
    const float range = aircraftFlowInfo ? aircraftFlowInfo->GeneralAviationAircraftAwarenessRange() : 0.0f;
    for (IEngineAircraft* other : SimulationEngine::EngineAircraftList()) {
        const auto* pax = dynamic_cast<const EngineAircraft*>(other);
        if (!pax || !pax->IsOnTaxiway()) continue;
        if (engine::Vector3::Distance(pax->Position(), Position()) < range) return true;
    }
    return false;
}

// The base starts the taxiing first, then an untapped fee is paid without a notice, and last the
// ramp is asked for its next flight. That request is made whether or not the fee was tapped for.
void GeneralAviationEngineAircraft::StartGoToRunway(int64_t currentDate) {
    GenericEngineAircraft::StartGoToRunway(currentDate);
    if (!ParkingPaymentProcessed.Value()) ProcessParkingIncome(currentDate, false);
    ScheduleNextGeneralAviationFlightIfNeeded(currentDate);
}

// Null means no flight was made: the aircraft has no general-aviation ramp, or the ramp is closed.
// A closed ramp is also marked as having no flights.
GeneralAviationFlight* GeneralAviationEngineAircraft::ScheduleNextGeneralAviationFlightIfNeeded(int64_t currentTime) {
    auto* ramp = dynamic_cast<EngineGeneralAviationRamp*>(_engineRamp);
    if (!ramp) return nullptr;
    if (ramp->Closed().Value()) {
        ramp->HasFlights = false;
        return nullptr;
    }
    return ramp->CreateGeneralAviationFlight(currentTime);
}

bool GeneralAviationEngineAircraft::ShouldWaitAtHoldingOutPosition(int64_t currentDate) const {
    // Both expansions are needed to skip the holding position; with only one of them the shared
    // rule decides.
    if (_engineTaxiway && _engineTaxiway->IsAircraftFluxExpansionUnlocked(currentDate) &&
        _engineTaxiway->IsExpansionUnlocked(currentDate, TaxiwayExpansionType::HoldingPositionGeneralAviation))
        return false;
    return GenericEngineAircraft::ShouldWaitAtHoldingOutPosition(currentDate);
}

// ---- money ----

void GeneralAviationEngineAircraft::ProcessParkingIncome(int64_t date, bool notify) {
    EarnDollars(FinancialOperationId::GeneralAviationParking, _flight->GetGeneralAviationParkingPayment(), date, notify);
}

void GeneralAviationEngineAircraft::EarnTakeOffMoney(int64_t time, bool notify) {
    // Dated at the take-off end it is given (in play the game time; offline the replayed end, which
    // the current game time, standing at the replay's end, is not).
    EarnDollars(FinancialOperationId::GeneralAviation, _flight->GetTakeOffPayment(), time, notify);
}

void GeneralAviationEngineAircraft::InGameTakeOffEndOperations(int64_t time, bool notify) {
    GenericEngineAircraft::InGameTakeOffEndOperations(time, notify);
    // The total is raised only on a save that exists and is not disposed; the take-off operations
    // above run either way.
    if (DatabaseUserSave* save = UserSaveManager::UserSave(); save && !save->IsDisposed()) save->AddFlightsGeneralAviationCount(1);
}

// ---- offline ----

int64_t GeneralAviationEngineAircraft::LightSimulationLandingDelay() const { return LightSimulation::GeneralAviationFlightDefaultDelay(); }

// True means the aircraft stopped inside a step at `now`. False covers a cancelled or held flight,
// one still approaching, and one whose steps all ended before `now`.
bool GeneralAviationEngineAircraft::RunLightSimulation(int64_t saveTime, int64_t now) {
    if (_flight->IsCancelled() || IsHeldApproaching()) return false;
    if (LightSimulateFromLandingToParking(saveTime, now)) return true;
    // The call above gives false both for an aircraft that has parked and for one that has not
    // landed. This test keeps the second from being inspected and pushed back.
    if (IsApproaching()) return false;
    if (LightSimulateInspection(saveTime, now)) return true;
    return LightSimulateFromPushbackToTakeOff(saveTime, now);
}

bool GeneralAviationEngineAircraft::LightSimulateInspection(int64_t, int64_t now) {
    return GenericEngineAircraft::LightSimulateInspection(
        now,
        [this] {
            // The stay begins at the replayed end of parking, not at `now`, and the flight gets
            // the same time because ParkingServicePercentage reads it there.
            _inspectionStartTime = _endOfParking.Value();
            _flight->SetRealInspectionStartTime(_inspectionStartTime);
        },
        [this] { _lastLinkEndTime = _inspectionEndTime; });
}

// Replays the pushback from the end of the stay. True leaves the aircraft in pushback for play to
// finish; false means it ended, with the times set for the taxiing that follows.
bool GeneralAviationEngineAircraft::LightSimulatePushback(int64_t, int64_t now) {
    // The curve has to be taken before the warp below, which places the aircraft at its start.
    if (_engineRamp) _pushbackPath = _engineRamp->PushbackCurve();
    const int64_t start = PushbackStartSimulatedTime();
    _pushbackStartTime = start;
    InitTaxiwayOutLinks(start);
    // With a start of 5000 the aircraft is still in pushback at 5269; at 5270 it is done and its
    // end time is 5270.
    if (now < start + PushbackDuration) {
        _pushbackProgress = 0.0f;
        WarpToStartOfPushbackAndUpdateStatus(AircraftStatus::Pushback, now);
        // Begun at its replayed start, so that play ends it PushbackDuration after that start.
        TryStartPushback(start);
        return true;
    }
    _pushbackEndTime = start + PushbackDuration;
    _lastLinkEndTime = _pushbackEndTime;
    _taxiwayOutStartTime = _pushbackEndTime;
    if (_engineRamp) {
        // The ramp is released as of the replayed end, so its freed time may lie well before
        // `now`.
        _engineRamp->SetIsCurrentlyUsed(false);
        _engineRamp->SetLastFreedTime(_pushbackEndTime);
    }
    return false;
}

void GeneralAviationEngineAircraft::TaxiwayOutSimulationStartAction(int64_t now) {
    auto* ramp = dynamic_cast<EngineGeneralAviationRamp*>(_engineRamp);
    if (!ramp) return;
    if (ramp->Closed().Value()) {
        ramp->HasFlights = false;
        return;
    }
    // The ramp's flights hold the saved ones not yet flown and those made since: one landing after
    // this flight is its next one already.
    for (const GeneralAviationFlight* flight : ramp->Flights)
        if (flight && flight != _flight && flight->TheoreticalLandingStartTime() >= _flight->TheoreticalLandingStartTime() + 1) return;
    // Scheduled from the replayed start of taxiing out, so the next flight follows this departure
    // and not the end of the replay.
    GeneralAviationFlight* next = ScheduleNextGeneralAviationFlightIfNeeded(_taxiwayOutStartTime);
    // A flight landing after `now` is kept on the ramp's schedule but needs no aircraft in this
    // run.
    if (!next || next->TheoreticalLandingStartTime() > now) return;
    std::unique_ptr<IEngineAircraft> aircraft = AircraftGenerator::CreateEngineAircraft(*next);
    // Tested before release(), so an aircraft of another kind is still owned and is destroyed on
    // return.
    if (!dynamic_cast<GeneralAviationEngineAircraft*>(aircraft.get())) return;
    std::unique_ptr<GeneralAviationEngineAircraft> generalAviation(static_cast<GeneralAviationEngineAircraft*>(aircraft.release()));
    // The count grows together with the aircraft handed over, whose ownership moves to the light
    // simulation on the next line.
    LightSimulation::SetAircraftToSimulateCount(LightSimulation::AircraftToSimulateCount() + 1);
    LightSimulation::AddGeneralAviationAircraftToSimulate(std::move(generalAviation));
}

}  // namespace airport

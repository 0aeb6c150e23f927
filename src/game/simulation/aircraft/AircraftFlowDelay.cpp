/*
 * Works out how late an aircraft is at its current step and decides whether that is worth showing.
 * The delay is the real start of a step minus its planned start, chosen by status, so it stays
 * fixed while the step lasts. The warning path compares it with the configured threshold and
 * passes the result to a replaceable marker callback, which does the display. Status None has no
 * delay, and callers have to sort it out before asking for one.
 */
#include "game/simulation/aircraft/AircraftFlowDelay.h"

#include <initializer_list>
#include <stdexcept>
#include <string>

#include "base/CultureInfo.h"
#include "base/NumberFormat.h"
#include "engine/Debug.h"
#include "game/data/config/AircraftFlowInfo.h"
#include "game/simulation/core/AircraftConfigData.h"
#include "game/simulation/aircraft/EngineAircraft.h"

namespace airport {
namespace {

AircraftStatus StatusOf(const IEngineAircraft& aircraft) { return aircraft.Status().Value(); }

bool IsOneOf(AircraftStatus status, std::initializer_list<AircraftStatus> statuses) {
    for (const AircraftStatus s : statuses)
        if (s == status) return true;
    return false;
}

}  // namespace

int64_t AircraftFlowDelay::GetCurrentDelay(const EngineAircraft& aircraft) {
    // The flight is dereferenced untested, so the aircraft must have one, whatever its status.
    // Results are in seconds, positive when late and negative when early.
    const PAXFlight& flight = *aircraft.Flight();
    const AircraftStatus status = StatusOf(aircraft);
    switch (status) {
        case AircraftStatus::Approaching:
        case AircraftStatus::FinalApproaching:
        case AircraftStatus::WaitingForDisembarkation:
        case AircraftStatus::WaitingForBoarding:
            // Steps of approach and waiting report no delay, even if an earlier step was late.
            return 0;
        case AircraftStatus::Landing:
        case AircraftStatus::LandingOnRunway:
            // Both landing statuses measure from the same start: planned at 1000 and begun at
            // 1030, the aircraft is 30 late through both.
            return aircraft.LandingStartTime() - flight.TheoreticalLandingStartTime();
        case AircraftStatus::TaxiwayIn:
        case AircraftStatus::Parking:
            // Parking keeps the delay with which the taxi in began, so time lost on the taxiway
            // itself does not show here.
            return aircraft.TaxiwayInStartTime() - flight.TheoreticalTaxiwayInStartTime();
        case AircraftStatus::Disembarking:
            return aircraft.DisembarkationStartTime() - flight.TheoreticalDisembarkationStartTime();
        case AircraftStatus::BeingInspected:
            return aircraft.InspectionStartTime() - flight.TheoreticalInspectionStartTime();
        case AircraftStatus::Waiting:
            return aircraft.WaitingStartTime() - flight.TheoreticalWaitingStartTime();
        case AircraftStatus::Boarding:
        case AircraftStatus::WaitingForPushback:
            // Waiting for pushback still reports the delay of the boarding that came before it.
            return aircraft.BoardingStartTime() - flight.TheoreticalBoardingTime();
        case AircraftStatus::Pushback:
            return aircraft.PushbackStartTime() - flight.TheoreticalTaxiwayOutStartTime();
        case AircraftStatus::TaxiwayOut:
            return aircraft.TaxiwayOutStartTime() - flight.TheoreticalTaxiwayOutStartTime();
        case AircraftStatus::TakingOffOnRunway:
        case AircraftStatus::TakingOff:
            return aircraft.TakeOffStartTime() - flight.TheoreticalTakeOffStartTime();
        case AircraftStatus::Climbing:
        case AircraftStatus::Gone:
            // After take-off both times come from the flight, and the end of the take-off is
            // compared, not its start.
            return flight.RealTakeOffEndTime() - flight.TheoreticalTakeOffEndTime();
        case AircraftStatus::None:
            break;
    }
    // Reached by None and by a number outside the enum. The switch has no default, so compilers
    // that check enum switches can point out a new status without a branch.
    throw std::out_of_range("GetCurrentDelay: status out of range (Parameter 'status'), actual value " +
                            std::to_string(static_cast<int>(status)));
}

bool AircraftFlowDelay::DelayIsNotable(const IEngineAircraft& aircraft) {
    const bool notableStep = IsOneOf(StatusOf(aircraft), {AircraftStatus::Parking, AircraftStatus::Disembarking, AircraftStatus::BeingInspected,
                                                          AircraftStatus::Boarding, AircraftStatus::TaxiwayOut});
    // The step is tested first, so the delay is not asked for when the status is outside the list,
    // None included. A delay equal to the limit is not notable yet.
    return notableStep && aircraft.GetCurrentDelay() > kNotableDelaySeconds;
}

void AircraftFlowDelay::ShowDelayWarningIfNeeded(IEngineAircraft& aircraft) {
    const AircraftStatus status = StatusOf(aircraft);
    // Handled before the delay is read, since the calculation above throws for None. The marker is
    // still told, so one left from an earlier status can go.
    if (status == AircraftStatus::None) {
        RemoveDelayWarning(aircraft);
        return;
    }
    const int64_t delay = aircraft.GetCurrentDelay();
    const AircraftFlowInfo* flow = AircraftConfigData::GetAircraftFlowInfo();
    const bool warningStep = IsOneOf(status, {AircraftStatus::Parking, AircraftStatus::Disembarking, AircraftStatus::BeingInspected,
                                              AircraftStatus::Boarding, AircraftStatus::Pushback, AircraftStatus::TaxiwayOut});
    // Without the flow settings there is no threshold to judge by: no marker.
    const bool show = warningStep && flow && delay >= flow->MinimumSecondsToShowDelayWarning();
    // Called with show false as well, which lets the marker take down a warning that no longer
    // applies. The threshold is inclusive: at 60, a delay of 60 shows and 59 does not.
    if (DelayMarker()) DelayMarker()(&aircraft, delay, show);
}

void AircraftFlowDelay::RemoveDelayWarning(IEngineAircraft& aircraft) {
    if (DelayMarker()) DelayMarker()(&aircraft, 0, false);
}

std::function<void(const IEngineAircraft*, int64_t, bool)>& AircraftFlowDelay::DelayMarker() {
    // Empty until someone assigns through the returned reference, hence the test before each call.
    // There is one marker for the whole process, shared by all aircraft.
    static std::function<void(const IEngineAircraft*, int64_t, bool)> marker;
    return marker;
}

void AircraftFlowDelay::PrintCurrentDelay(IEngineAircraft& aircraft) { PrintDelay(StatusOf(aircraft), aircraft.GetCurrentDelay()); }

void AircraftFlowDelay::PrintDelay(AircraftStatus status, int64_t delay) {
    // Divided as float to keep the fraction: 90 seconds is 1.5 minutes, where integer division
    // would give 1. The invariant culture keeps the log's number format the same on every device.
    const std::string minutes =
        NumberFormat::Format(static_cast<float>(delay) / 60.0f, "", CultureInfo::InvariantCulture());
    engine::Debug::Log("[Aircraft Flow Delay] Aircraft " + Tinkerholt::Extensions::EnumNames<AircraftStatus>::Name(status) +
                       " process started " + std::to_string(delay) + " seconds (= " + minutes + " minutes) late");
}

}  // namespace airport

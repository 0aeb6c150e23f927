/*
 * Implements what both kinds of flight share: restoring from and writing to a save row, forming
 * the id, drawing origin and destination, and moving a planned landing. Parts that differ by kind,
 * such as the contract id, contractor name and payment, are reached through virtual calls, so
 * these methods rely on the derived object being set up.
 */
#include "game/simulation/core/GenericFlight.h"

#include <algorithm>

#include "engine/Debug.h"
#include "game/data/config/AircraftModel.h"
#include "game/data/config/GeneralAviationAircraftModel.h"
#include "game/data/lingwell/LocalizedString.h"
#include "game/data/tinkerholt/Lists.h"
#include "game/data/tinkerholt/Times.h"
#include "game/save/rows/FlightRow.h"
#include "game/simulation/core/GameEngineActionsManager.h"

namespace airport {
namespace {

// Empty text counts as blank, since all_of is true for an empty range. The unsigned char parameter
// matters: isspace is undefined for negative values, which plain char can hold for non-ASCII
// bytes.
bool IsBlank(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

}  // namespace

// The row carries no planned times beyond the landing start, so the later stages stay zero until
// UpdateTimes derives them.
template <class TModel>
GenericFlight<TModel>::GenericFlight(const FlightRow& row)
    : _flightId(row._flightId), _rampUID(row._rampId), _theoreticalLandingStartTime(row._startTime),
      _realLandingStartTime(row._realStartTime), _realTakeOffEndTime(row._realEndTime), _takeOffCharged(row._takeOffCharged),
      _isCancelled(row._isCancelled), _from(row._from), _to(row._to), _runwayWear(row._runwayWear), _taxiwayWear(row._taxiwayWear),
      _rampWear(row._rampWear) {}

template <class TModel>
void GenericFlight<TModel>::InitFlightId(const std::string& existingFlightId) {
    if (!IsBlank(existingFlightId)) {
        _flightId = existingFlightId;
        return;
    }
    // Ramp R1, contract C7 and start 1200 give R1_C7_1200. The id is not rebuilt when the landing
    // is moved later, so it keeps the start it was formed with.
    _flightId = _rampUID + "_" + GetContractId() + "_" + std::to_string(_theoreticalLandingStartTime);
}

template <class TModel>
void GenericFlight<TModel>::GenerateRandomFromAndTo(const std::vector<std::string>& possibleDestinations) {
    if (possibleDestinations.size() < 2) {
        engine::Debug::LogError("[Flight] The destination table of flight " + _flightId +
                                " has fewer than two names: no origin and destination drawn");
        return;
    }
    std::vector<std::string> copy = possibleDestinations;
    _from = Tinkerholt::Extensions::Lists::Random(copy);
    // The name was drawn from this very copy, so find cannot miss. One occurrence is removed, so
    // the two names differ as long as the table holds no duplicates.
    copy.erase(std::find(copy.begin(), copy.end(), _from));
    _to = Tinkerholt::Extensions::Lists::Random(copy);
}

template <class TModel>
void GenericFlight<TModel>::ChangeTheoreticalLandingStartTime(int64_t newTime) {
    // Set before the action is handled, because a newly scheduled landing is created from this
    // flight and must find the new start in it. The later stage times are not recomputed here.
    _theoreticalLandingStartTime = newTime;
    DelayFlightAction(newTime);
}

template <class TModel>
void GenericFlight<TModel>::DelayFlightAction(int64_t newTime) {
    GameEngineActionsManager* actions = GameEngineActionsManager::Current();
    if (!actions) return;
    // A pending landing is moved in place, which avoids a second landing for the same flight id.
    // If none is found, newTime is not used and the flight itself is passed on.
    if (GameEngineAction* landing = actions->FindLandingAction(_flightId)) {
        landing->TimeToExecute = newTime;
        return;
    }
    actions->AddTriggerLandingAction(*this);
}

template <class TModel>
std::string GenericFlight<TModel>::GetTakeOffPaymentDescription() const {
    return Lingwell::LocalizedString::FromKey("Logs/FinancialOperations/FlightAircraftCharges")
        .Replace("#AIRLINE", ContractorName())
        .Replace("#TIME", Tinkerholt::Extensions::Times::DisplayTimeFromSecondsWithoutSeconds(_theoreticalLandingStartTime, false))
        .Replace("#PAYMENT", std::to_string(GetTakeOffPayment()))
        .ToString();
}

template <class TModel>
FlightRow GenericFlight<TModel>::CreateFlightSave() const {
    FlightRow row;
    row._flightId = FlightId();
    row._rampId = RampUID();
    row._contractId = GetContractId();
    row._startTime = TheoreticalLandingStartTime();
    row._realStartTime = RealLandingStartTime();
    // The end time goes to the save only with the take-off's charge: a flight saved as flown but
    // unpaid would be passed over by every later start, its charge never booked; saved unflown,
    // the next start takes its take-off up again and books it.
    row._realEndTime = _takeOffCharged ? RealTakeOffEndTime() : 0;
    row._isCancelled = IsCancelled();
    row._from = From();
    row._to = To();
    row._runwayWear = RunwayWear();
    row._taxiwayWear = TaxiwayWear();
    row._rampWear = RampWear();
    row._takeOffCharged = _takeOffCharged;
    return row;
}

// The template bodies live in this source file and the header declares both instantiations extern,
// so these two lines provide the code other files link against. A further model type needs its own
// line here.
template class GenericFlight<AircraftModel>;
template class GenericFlight<GeneralAviationAircraftModel>;

}  // namespace airport

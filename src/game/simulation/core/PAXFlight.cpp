/*
 * Derives a passenger flight's timetable, income and place in its contract from the contract it
 * points at. The contract leads to an aircraft model and that to an aircraft type, whose stage
 * durations UpdateTimes adds up from the landing start. Passengers are tracked twice: a list of
 * those boarding and a separate count of those aboard, and the payments read the count alone. Any
 * link of the contract chain may be null, and the getters then fall back to zero, an empty text or
 * null.
 */
#include "game/simulation/core/PAXFlight.h"

#include <algorithm>
#include <cmath>

#include "base/CultureInfo.h"
#include "base/NumberFormat.h"
#include "engine/Debug.h"
#include "game/data/core/GameData.h"
#include "game/data/config/AircraftModel.h"
#include "game/data/config/PAXAircraftType.h"
#include "game/data/lingwell/LocalizedString.h"
#include "game/data/tinkerholt/Times.h"
#include "game/save/rows/FlightRow.h"
#include "game/simulation/core/FlightTable.h"
#include "game/simulation/passengers/IEnginePassengerFactory.h"
#include "game/services/airlines/ContractInfo.h"
#include "game/services/airlines/ContractManager.h"
#include "game/save/usersave/PlayerContractData.h"

namespace airport {
namespace {

std::string TimeText(int64_t time) {
    return Tinkerholt::Extensions::Times::DisplayTimeFromSecondsWithoutSeconds(time, false);
}

// Default text form of a double, as the game prints amounts (15 significant digits).
std::string NumberText(double value) { return airport::NumberFormat::Format(value, {}, airport::CultureInfo::CurrentCulture()); }

}  // namespace

PAXFlight::PAXFlight(const std::string& flightId, std::string rampUID, ContractInfo* contract, int64_t theoreticalLandingStartTime,
                     int64_t realLandingStartTime, int64_t realTakeOffEndTime)
    : GenericFlight(std::string(), std::move(rampUID), theoreticalLandingStartTime, realLandingStartTime, realTakeOffEndTime),
      _contractInfo(contract) {
    InitFlightId(flightId);
    if (!_contractInfo) engine::Debug::LogError("[PAXFlight] Flight " + _flightId + " has no contract: no schedule and no payments");
    // The stage times need the aircraft type, which is reached through _contractInfo, so they can
    // be worked out only once the base is built and that member is set.
    UpdateTimes(theoreticalLandingStartTime);
    const HaulType haul = GetHaulType();
    // A route is drawn only for a flight with an aircraft type that is not general aviation, and
    // only if a destination table exists for its haul; otherwise the origin and destination stay
    // as the base left them.
    if (AircraftType() && haul != HaulType::GeneralAviation) {
        if (const auto* tables = GameData::AllDestinationTablesByHaulType()) {
            auto table = tables->find(haul);
            if (table != tables->end()) GenerateRandomFromAndTo(table->second);
        }
    }
}

// The stage times are worked out again from the row's start time and the aircraft type found
// through the contract. If that contract is not found, they keep their initial values.
PAXFlight::PAXFlight(const FlightRow& row)
    : GenericFlight(row), _contractInfo(ContractManager::GetContract(row._contractId)), _paxCharged(row._paxCharged) {
    InitFlightId(row._flightId);
    UpdateTimes(row._startTime);
}

FlightRow PAXFlight::CreateFlightSave() const {
    FlightRow row = GenericFlight::CreateFlightSave();
    row._paxCharged = _paxCharged;
    return row;
}

airport::AircraftModel* PAXFlight::AircraftModel() const { return _contractInfo ? _contractInfo->GetAircraftModel() : nullptr; }

PAXAircraftType* PAXFlight::AircraftType() const {
    airport::AircraftModel* model = AircraftModel();
    return model ? model->AircraftType() : nullptr;
}

HaulType PAXFlight::GetHaulType() const {
    PAXAircraftType* type = AircraftType();
    return type ? type->GetHaulType() : HaulType::ShortHaul;
}

Airline* PAXFlight::GetAirline() const { return _contractInfo ? _contractInfo->GetAirline() : nullptr; }

std::string PAXFlight::GetContractId() const { return _contractInfo ? _contractInfo->Id() : std::string(); }
std::string PAXFlight::ContractorName() const { return _contractInfo ? _contractInfo->AirlineName() : std::string(); }

int32_t PAXFlight::GetTakeOffPayment() const { return _contractInfo ? _contractInfo->PaymentPerTakeOff() : 0; }

// Rounds the product to the nearest whole amount under the default rounding mode: at 1.5 per
// passenger, 3 passengers give 4.5 and so 4, while 5 give 7.5 and so 8.
int32_t PAXFlight::GetPaxChargesPayment() const {
    if (!_contractInfo) return 0;
    // Halves go to the even neighbour, as the standard conversion rounds.
    return static_cast<int32_t>(std::nearbyint(_contractInfo->PaymentPerPax() * _boardedPassengersCount.Value()));
}

// The passengers' part is cut toward zero here, not rounded as in GetPaxChargesPayment: 5
// passengers at 1.5 add 7 to the take-off payment. Every call with a contract also writes a log
// line.
int32_t PAXFlight::GetFlightPayment() const {
    if (!_contractInfo) return 0;
    const int32_t pax = static_cast<int32_t>(_contractInfo->PaymentPerPax() * _boardedPassengersCount.Value());
    engine::Debug::Log("Getting payment for one take-off ($" + std::to_string(GetTakeOffPayment()) + ") and " +
                       std::to_string(_boardedPassengersCount.Value()) + " passengers ($" + std::to_string(pax) + ")");
    return GetTakeOffPayment() + pax;
}

// The text shows the unrounded product, so it can carry decimals that the booked whole amount
// lacks.
std::string PAXFlight::GetPaxChargesPaymentDescription() const {
    const double amount = _contractInfo ? _contractInfo->PaymentPerPax() * _boardedPassengersCount.Value() : 0.0;
    return Lingwell::LocalizedString::FromKey("Logs/FinancialOperations/FlightAircraftCharges")
        .Replace("#AIRLINE", ContractorName())
        .Replace("#TIME", TimeText(_theoreticalLandingStartTime))
        .Replace("#PAYMENT", NumberText(amount))
        .Replace("#PAX", std::to_string(_boardedPassengersCount.Value()))
        .ToString();
}

std::string PAXFlight::GetFlightPaymentDescription() const {
    const double amount = _contractInfo ? _contractInfo->PaymentPerPax() * _boardedPassengersCount.Value() : 0.0;
    return Lingwell::LocalizedString::FromKey("Logs/FinancialOperations/FlightPayment")
        .Replace("#AIRLINE", ContractorName())
        .Replace("#TIME", TimeText(_theoreticalLandingStartTime))
        .Replace("#PAYMENTPAX", NumberText(amount))
        .Replace("#PAX", std::to_string(_boardedPassengersCount.Value()))
        .Replace("#PAYMENTBASE", std::to_string(GetTakeOffPayment()))
        .ToString();
}

// Keeps each pointer at most once in the list; a repeated one is logged and dropped. The boarded
// count does not change here, that is left to IncreaseBoardedPassengerCount.
void PAXFlight::AddBoardingPassenger(EnginePassenger* passenger) {
    if (std::find(_boardingPassengers.begin(), _boardingPassengers.end(), passenger) != _boardingPassengers.end()) {
        engine::Debug::LogError(kAlreadyBoardingError);
        return;
    }
    _boardingPassengers.push_back(passenger);
}

void PAXFlight::IncreaseBoardedPassengerCount() { _boardedPassengersCount.SetValue(_boardedPassengersCount.Value() + 1); }

// The base's planned start and the stage times derived from it must move together, or the schedule
// would mix two starts.
void PAXFlight::UpdateStartTime(int64_t startTime) {
    ChangeTheoreticalLandingStartTime(startTime);
    UpdateTimes(startTime);
}

// Each stage starts where the previous one ends, so the order of these lines matters. With a start
// of 1000, a landing of 60 and a taxi-in of 40, the taxiway begins at 1060 and disembarkation at
// 1100. Without an aircraft type the times stay as they were.
void PAXFlight::UpdateTimes(int64_t start) {
    PAXAircraftType* type = AircraftType();
    if (!type) return;
    _theoreticalTaxiwayInStartTime = start + type->LandingDuration();
    _theoreticalDisembarkationStartTime = _theoreticalTaxiwayInStartTime + type->TaxiwayInDuration();
    _theoreticalInspectionStartTime = _theoreticalDisembarkationStartTime + type->DisembarkationDuration();
    _theoreticalWaitingStartTime = _theoreticalInspectionStartTime + type->InspectionDuration();
    _theoreticalBoardingTime = _theoreticalWaitingStartTime + type->WaitDuration();
    _theoreticalTaxiwayOutStartTime = _theoreticalBoardingTime + type->BoardingDuration();
    _theoreticalTakeOffStartTime = _theoreticalTaxiwayOutStartTime + type->TaxiwayOutDuration();
    // The end is counted from the start with the type's total stay, not from the chain above, so a
    // change to one stage's duration reaches it only through that total.
    _theoreticalTakeOffEndTime = start + type->TotalStayDuration();
}

bool PAXFlight::IsLastFlightInContract() const {
    if (!_contractInfo) return false;
    if (PlayerContractData::CancelledContracts().ContainsKey(_contractInfo->Id())) return false;
    const std::vector<FlightRow> saved = FlightTable::ContractFlights(_contractInfo->Id());
    // While fewer flights are saved than the contract counts, a later one may still be planned, so
    // none can be called the last.
    if (saved.empty() || static_cast<int64_t>(saved.size()) < _contractInfo->GetTotalFlightCount()) return false;
    // The rows are by planned start, ties by id: the last one is the contract's last flight.
    return saved.back()._flightId == _flightId;
}

int32_t PAXFlight::GetFlightNumberInContract() const {
    if (!_contractInfo) return 0;
    const std::vector<FlightRow> saved = FlightTable::ContractFlights(_contractInfo->Id());
    for (size_t i = 0; i < saved.size(); ++i)
        if (saved[i]._flightId == _flightId) return static_cast<int32_t>(i + 1);
    return 0;
}

int64_t PAXFlight::MaxDelayBeforeFlightCancellation() const {
    PAXAircraftType* type = AircraftType();
    return type ? type->MaxDelayBeforeLandingCancellation() : 0;
}

// The callback receives the list itself, so it has to run before the clear. It is skipped for an
// empty list or when none is set.
void PAXFlight::ClearBoardingPassengers() {
    if (!_boardingPassengers.empty() && IEnginePassengerFactory::FlightReleased())
        IEnginePassengerFactory::FlightReleased()(_boardingPassengers);
    _boardingPassengers.clear();
}

// The charge mark and the count recorded at take-off are left alone here.
void PAXFlight::Reset() {
    ClearBoardingPassengers();
    _boardedPassengersCount.SetValue(0);
}

}  // namespace airport

/*
 * Builds a general aviation flight, either new or from a saved row, and works out its parking
 * time, stage times and charges. Construction follows a fixed chain: the id seeds the random
 * generator, the draw gives the parking duration, and that duration feeds both the planned times
 * and the parking fee. The aircraft model supplies the parking limits, the stage durations and the
 * name that stands as contract id, while the payments come from the shared general aviation
 * configuration.
 */
#include "game/simulation/core/GeneralAviationFlight.h"

#include <cmath>

#include "engine/Debug.h"
#include "engine/Random.h"
#include "game/data/core/GameData.h"
#include "game/data/config/GeneralAviationAircraftModel.h"
#include "game/data/config/GeneralAviationInfo.h"
#include "game/data/config/GenericAircraftType.h"
#include "game/data/lingwell/LocalizedString.h"
#include "game/data/tinkerholt/Times.h"
#include "game/simulation/core/AircraftConfigData.h"
#include "game/save/rows/FlightRow.h"
#include "game/simulation/core/SimulationUtils.h"

namespace airport {

GeneralAviationFlight::GeneralAviationFlight(const std::string& flightId, std::string rampUID, int64_t index,
                                             GeneralAviationAircraftModel* aircraftModel, int64_t theoreticalLandingStartTime,
                                             int64_t realLandingStartTime, int64_t realTakeOffEndTime)
    : GenericFlight(std::string(), std::move(rampUID), theoreticalLandingStartTime, realLandingStartTime, realTakeOffEndTime),
      _index(index), _aircraftModel(aircraftModel) {
    // Must run in this body and not in the base constructor: a generated id calls the virtual
    // GetContractId, which needs _aircraftModel to be set. It also comes before the seeding, which
    // uses the id.
    InitFlightId(flightId);
    SimulationUtils::UpdateRandomSeed(_flightId, ParkingDurationSeedKey);
    if (_aircraftModel) {
        const auto min = static_cast<int32_t>(_aircraftModel->ParkingMinDuration());
        const auto max = static_cast<int32_t>(_aircraftModel->ParkingMaxDuration());
        // Equal or reversed limits skip the draw and give the minimum. Without a model the
        // duration is not assigned here.
        _parkingDuration = max > min ? engine::Random::Range(min, max) : min;
    } else {
        engine::Debug::LogError("[GeneralAviationFlight] Flight " + _flightId + " has no aircraft model");
    }
    if (const auto* tables = GameData::AllDestinationTablesByHaulType()) {
        auto table = tables->find(HaulType::GeneralAviation);
        if (table != tables->end()) GenerateRandomFromAndTo(table->second);
    }
    // Comes last because the planned times include the parking duration drawn above.
    UpdateTimes(theoreticalLandingStartTime);
}

// Delegating gives a restored flight its id, parking duration and planned times by the same steps
// as a new one. The body then replaces the freshly drawn origin and destination with the saved
// ones, and so must stay after the delegation.
GeneralAviationFlight::GeneralAviationFlight(std::string rampUID, int64_t index, GeneralAviationAircraftModel* aircraftModel,
                                             const FlightRow& row)
    : GeneralAviationFlight(row._flightId, std::move(rampUID), index, aircraftModel, row._startTime, row._realStartTime,
                            row._realEndTime) {
    _from = row._from;
    _to = row._to;
    _runwayWear = row._runwayWear;
    _taxiwayWear = row._taxiwayWear;
    _rampWear = row._rampWear;
}

std::string GeneralAviationFlight::GetContractId() const { return _aircraftModel ? _aircraftModel->Name() : std::string(); }

int32_t GeneralAviationFlight::GetTakeOffPayment() const {
    GeneralAviationInfo* info = AircraftConfigData::GetGeneralAviationInfo();
    return info ? info->PaymentPerTakeOff() : 0;
}

int32_t GeneralAviationFlight::GetGeneralAviationParkingPayment() const {
    GeneralAviationInfo* info = AircraftConfigData::GetGeneralAviationInfo();
    if (!info) return 0;
    const float hours = static_cast<float>(_parkingDuration) / 3600.0f;
    // Rounds to the nearest whole amount, with halves going to the even neighbour in the default
    // rounding mode: 5400 seconds are 1.5 hours, so a fee of 15 gives 22.5 and pays 22, while a
    // fee of 25 gives 37.5 and pays 38.
    return static_cast<int32_t>(std::nearbyint(hours * static_cast<float>(info->ParkingFee())));
}

std::string GeneralAviationFlight::GetGeneralAviationParkingChargesDescription() const {
    return Lingwell::LocalizedString::FromKey("Logs/FinancialOperations/GeneralAviationFlightParkingCharges")
        .Replace("#TIME", Tinkerholt::Extensions::Times::DisplayTimeFromSecondsWithoutSeconds(_theoreticalLandingStartTime, false))
        .Replace("#PAYMENT", std::to_string(GetGeneralAviationParkingPayment()))
        .ToString();
}

// Each stage starts where the previous one ends. With start 1000, landing 60, taxi in 30, parking
// 600 and taxi out 40, the results are 1060, 1090, 1690 and 1730. Without an aircraft type the
// times stay as they were.
void GeneralAviationFlight::UpdateTimes(int64_t start) {
    GenericAircraftType* type = _aircraftModel ? _aircraftModel->AircraftType() : nullptr;
    if (!type) return;
    _theoreticalTaxiwayInStartTime = start + type->LandingDuration();
    _theoreticalInspectionStartTime = _theoreticalTaxiwayInStartTime + type->TaxiwayInDuration();
    _theoreticalTaxiwayOutStartTime = _theoreticalInspectionStartTime + _parkingDuration;
    _theoreticalTakeOffStartTime = _theoreticalTaxiwayOutStartTime + type->TaxiwayOutDuration();
    // The qualified call picks the base class's total even if the type overrides it; the parking
    // duration is added here separately.
    _theoreticalTakeOffEndTime = start + type->GenericAircraftType::TotalStayDuration() + _parkingDuration;
}

}  // namespace airport

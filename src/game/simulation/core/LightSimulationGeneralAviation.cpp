/*
 * Turns the number of open ramps into a daily income, and that income into landings, wear and
 * bookings for a period. The average parking time sets what one flight earns; that earning scales
 * the daily income and later divides the period's total to give the landings. The main function
 * reads its settings and result object through LightSimulation and makes its checks before it
 * changes anything. It then counts landings, applies wear, books the money and finally moves the
 * remaining aircraft.
 */
#include "game/simulation/core/LightSimulationGeneralAviation.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/Debug.h"
#include "game/data/core/BroadcastEvents.h"
#include "game/data/core/FinancialOperationCategory.h"
#include "game/data/core/FinancialOperationId.h"
#include "game/data/config/GeneralAviationAircraftModel.h"
#include "game/data/config/GeneralAviationInfo.h"
#include "game/data/config/SimulationEngineInfo.h"
#include "game/data/tinkerholt/Lists.h"
#include "platform/messenger/Messenger.h"
#include "game/services/progression/CurrencyManager.h"
#include "game/services/progression/FinancialOperation.h"
#include "game/simulation/core/AircraftConfigData.h"
#include "game/simulation/core/GeneralAviationFlight.h"
#include "game/simulation/core/LightSimulation.h"
#include "game/simulation/core/SimulationEngine.h"
#include "game/simulation/core/SimulationResult.h"
#include "game/simulation/aircraft/EngineGeneralAviationRamp.h"
#include "game/simulation/aircraft/GeneralAviationEngineAircraft.h"
#include "game/simulation/airside/EngineRunway.h"
#include "game/simulation/airside/EngineTaxiway.h"

namespace airport::light_simulation_general_aviation {

constexpr int64_t kSecondsPerDay = 86400;

// Each model's midpoint is halved in whole seconds before summing: models of 3600 to 7200 and 1800
// to 5400 seconds give 5400 and 3600, so the mean is 4500. The sum is 64-bit, so many long stays
// cannot overflow it.
int32_t GeneralAviationAverageParkingDurationInSeconds(const GeneralAviationInfo& generalAviationInfo) {
    const auto& entries = generalAviationInfo.GeneralAviationAircraftModels();
    if (entries.empty()) return 0;
    int64_t sum = 0;
    for (const GeneralAviationAircraftModelProbability& entry : entries)
        if (const GeneralAviationAircraftModel* model = entry.Model()) sum += (model->ParkingMinDuration() + model->ParkingMaxDuration()) / 2;
    return static_cast<int32_t>(sum / static_cast<int64_t>(entries.size()));
}

float GeneralAviationAverageParkingDurationInHours(const GeneralAviationInfo& generalAviationInfo) {
    return static_cast<float>(GeneralAviationAverageParkingDurationInSeconds(generalAviationInfo)) / 3600.0f;
}

int32_t GeneralAviationFlightTotalEarnings() {
    const GeneralAviationInfo* info = AircraftConfigData::GetGeneralAviationInfo();
    if (!info) return 0;
    const float hours = static_cast<float>(GeneralAviationAverageParkingDurationInSeconds(*info)) / 3600.0f;
    // With a take-off payment of 500, a fee of 100 an hour and a mean stay of 4500 seconds (1.25
    // hours), this gives 625.
    return static_cast<int32_t>(static_cast<float>(info->PaymentPerTakeOff()) + hours * static_cast<float>(info->ParkingFee()));
}

void LightSimulateGeneralAviationEarnings(int64_t firstFlightStartTime, int64_t now, const std::vector<IEngineAircraft*>& remainingAircraft) {
    const SimulationEngineInfo* config = LightSimulation::Config();
    const GeneralAviationInfo* info = AircraftConfigData::GetGeneralAviationInfo();
    if (!config || !info) return;
    // The early returns from here on leave the remaining aircraft with their planned landing
    // times.
    const int64_t end = now - config->LightGASimulationEndTimeDelta();
    if (end < firstFlightStartTime) return;

    std::vector<EngineGeneralAviationRamp*> open;
    for (EngineGeneralAviationRamp* ramp : SimulationEngine::EngineGeneralAviationRamps())
        if (ramp && !ramp->Closed().Value()) open.push_back(ramp);
    const int32_t earning = GeneralAviationFlightTotalEarnings();
    const auto& models = info->GeneralAviationAircraftModels();
    // No ramp to land on, no model to land or nothing to earn: no traffic to estimate (the landings
    // would be spread over no ramp and divided by a zero earning).
    if (open.empty() || models.empty() || earning <= 0) return;

    const double ramps = static_cast<double>(open.size());
    const double perFlight = static_cast<double>(config->LightGASimulationCoefficient1() * static_cast<float>(earning));
    // With a negative second coefficient the bracket lies between 0 and 1, so perFlight is a
    // ceiling that daily income approaches as ramps open, given a positive third one. Coefficients
    // 20, -0.5 and 1 with two ramps and an earning of 625 give 0.632 * 12500, about 7901 a day.
    const double daily = (1.0 - std::exp(static_cast<double>(config->LightGASimulationCoefficient2()) *
                                         std::pow(ramps, static_cast<double>(config->LightGASimulationCoefficient3())))) *
                         perFlight;
    // A daily earning not above 0 (a non-negative exponent coefficient) would book losses as
    // earnings: the aircraft are then replayed one by one instead.
    if (!(daily > 0.0)) return;
    const double total = daily / static_cast<double>(kSecondsPerDay) * static_cast<double>(end - firstFlightStartTime);
    // The fraction of a landing is dropped here but stays in the money: 2.5 days at 7901.5 make
    // about 19754, or 31.6 flights, counted as 31. The clamp keeps the conversion to 32 bits
    // defined.
    const auto landings = static_cast<int32_t>(std::clamp(total / static_cast<double>(earning), 0.0, 2147483647.0));
    if (SimulationResult* result = LightSimulation::GetSimulationResult()) result->GAFlightFlightsLandingCount += landings;

    // Each landing's wear, on the airside and on its ramp (spread over the open ramps in turn).
    std::vector<WearType*> allWear;
    // Kept apart from allWear, so what the runway and taxiway absorb does not reduce the ramps'
    // share. With three open ramps, seven landings fall 3, 2 and 2.
    std::vector<std::pair<EngineGeneralAviationRamp*, std::vector<WearType*>>> rampWear;
    for (int32_t j = 0; j < landings; ++j) {
        GeneralAviationAircraftModel* model = Tinkerholt::Extensions::Lists::Random(models).Model();
        WearType* wear = model ? model->GetWearType() : nullptr;
        EngineGeneralAviationRamp* ramp = open[static_cast<size_t>(j) % open.size()];
        auto own = std::find_if(rampWear.begin(), rampWear.end(), [ramp](const auto& entry) { return entry.first == ramp; });
        if (own == rampWear.end()) own = rampWear.insert(rampWear.end(), {ramp, {}});
        if (wear) {
            allWear.push_back(wear);
            own->second.push_back(wear);
        }
        platform::Messenger::Broadcast<IAircraftModel*>(BroadcastEvents::FlightLanded, model);
    }
    // The resistance of each piece absorbs some of the list it is given, which the next one sees.
    const std::vector<EngineRunway*> runways = SimulationEngine::EngineRunways();
    const std::vector<EngineTaxiway*> taxiways = SimulationEngine::EngineTaxiways();
    for (int pass = 0; pass < 2; ++pass)
        if (!runways.empty() && runways.front()) runways.front()->IncreaseWearIfNeeded(allWear, false);
    for (int pass = 0; pass < 2; ++pass)
        if (!taxiways.empty() && taxiways.front()) taxiways.front()->IncreaseWearIfNeeded(allWear, false);
    for (auto& [ramp, wear] : rampWear) ramp->IncreaseWearIfNeeded(wear, false);

    // One earning a day, the last day's the rest.
    double remaining = total;
    for (int64_t day = firstFlightStartTime; day < end; day += kSecondsPerDay) {
        // In the same example the three bookings are 7901, 7901 and 3950, each cut to whole units.
        // Subtracting the full daily amount even on the short last day brings the remainder below
        // zero, which the check after the loop relies on.
        const auto value = static_cast<int64_t>(std::min(remaining, daily));
        CurrencyManager::Earn(FinancialOperation(FinancialOperationId::GeneralAviation, CurrencyManager::GetInfo(CurrencyType::Dollar), value,
                                                 FinancialOperationCategory::Default, day, false),
                              "none");
        remaining -= daily;
    }
    if (remaining > 0.0) engine::Debug::LogError(kRemainingEarningsError);

    // The estimate already covers traffic up to this end, so a landing left earlier would be
    // counted twice. Passenger aircraft in the list fail the cast and are left alone.
    for (IEngineAircraft* aircraft : remainingAircraft)
        if (auto* generalAviation = dynamic_cast<GeneralAviationEngineAircraft*>(aircraft))
            generalAviation->Flight()->ChangeTheoreticalLandingStartTime(end);
}

}  // namespace airport::light_simulation_general_aviation

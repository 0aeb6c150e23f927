/*
 * Signs contracts and turns them into flights on a ramp. SignFirstServableOffer drives the rest:
 * it takes the offers that CanServe accepts, gets landing times from FirstLandingFromNow and
 * LandingTimes, looks for a ramp of the right haul type with every span free, then calls Sign and
 * PlanOnRamp in that order. The flights are owned by one list in this code, while the ramp's
 * planning is handed plain pointers to them.
 */
#include "game/simulation/core/ContractSigning.h"

#include <algorithm>
#include <memory>

#include "game/services/airlines/ContractInfo.h"
#include "game/services/airlines/ContractManager.h"
#include "game/services/airlines/PlayerServiceData.h"
#include "base/RuntimeRegistry.h"
#include "engine/Debug.h"
#include "game/data/core/BroadcastEvents.h"
#include "game/data/core/ContractType.h"
#include "game/data/core/CurrencyType.h"
#include "game/data/core/FinancialOperationCategory.h"
#include "game/data/core/FinancialOperationId.h"
#include "game/data/config/AircraftModel.h"
#include "game/data/config/PAXAircraftType.h"
#include "game/data/config/PaxDensityInfo.h"
#include "platform/messenger/Messenger.h"
#include "game/services/progression/CurrencyManager.h"
#include "game/save/usersave/ContractRegistry.h"
#include "game/save/usersave/PlayerContractData.h"
#include "game/services/analytics/Analytics.h"
#include "game/simulation/core/GameEngine.h"
#include "game/simulation/core/GameEventLog.h"
#include "game/simulation/core/PAXFlight.h"
#include "game/simulation/core/SimulationEngine.h"
#include "game/simulation/aircraft/EngineRamp.h"

namespace airport {
namespace {

constexpr int64_t kDay = 86400;

// The flights planned here live for the run, as the planning window's would.
std::vector<std::unique_ptr<PAXFlight>>& PlannedFlights() {
    // Sole owner of the flights once planned: an entry removed here leaves a dangling pointer
    // wherever its flight is still referenced.
    static std::vector<std::unique_ptr<PAXFlight>> flights;
    return flights;
}
const RuntimeReset kReset("simulation.ContractSigning", [] { PlannedFlights().clear(); });

// Null when the contract has no aircraft model or the model has no type, so callers check before
// use.
const PAXAircraftType* TypeOf(const ContractInfo& contract) {
    const AircraftModel* model = contract.GetAircraftModel();
    return model ? model->AircraftType() : nullptr;
}

}  // namespace

bool ContractSigning::Sign(ContractInfo& contract) {
    // This must come first: a refused contract returns before the bonus, the airline's count, the
    // message and the logs, so signing twice cannot pay twice.
    if (!PlayerContractData::AddSignedContract(contract)) return false;
    // A contract without a signing payment moves no money, so it books no operation.
    if (contract.PaymentAtContractSigning() != 0)
        CurrencyManager::AddAmount(FinancialOperationId::ContractSigningBonus, CurrencyType::Dollar, contract.PaymentAtContractSigning(),
                                   FinancialOperationCategory::Default);
    PlayerContractData::LogNewContract(contract.GetAirline());
    platform::Messenger::Broadcast<ContractInfo*>(BroadcastEvents::ContractSigned, &contract);
    Analytics::LogEvent(kSignedEvent, true, false, {{"contract_id", contract.Id()}, {"airline", contract.AirlineName()}});
    GameEventLog::ContractSigned(contract, GameEngine::GetTime());
    return true;
}

std::vector<int64_t> ContractSigning::LandingTimes(const ContractInfo& contract, int64_t firstLanding) {
    const PAXAircraftType* type = TypeOf(contract);
    // The distance between two landings. A stay of 3600 s gives 3600 + 1800 = 5400; a missing type
    // or a negative stay counts as 0, so landings are still 1800 s apart.
    const int64_t slot = std::max<int64_t>(type ? type->TotalStayDuration() : 0, 0) + kMarginAfterTakeOff;
    std::vector<int64_t> landings;
    // With 2 days, 2 flights a day and a slot of 5400, the offsets from the first landing are 0,
    // 5400, 86400 and 91800. A flight count below 1 is planned as one flight a day.
    if (contract.ContractType() == ContractType::Regular) {
        // The stored duration of a regular contract is its days.
        for (int32_t day = 0; day < contract.RegularContractDurationInWeeks(); ++day)
            for (int32_t flight = 0; flight < std::max(contract.FlightCount(), 1); ++flight)
                landings.push_back(firstLanding + day * kDay + flight * slot);
    } else {
        for (int32_t flight = 0; flight < contract.GetTotalFlightCount(); ++flight) landings.push_back(firstLanding + flight * slot);
    }
    return landings;
}

// All or nothing: the flights stay in the local list until the planning has accepted the whole
// batch, so either early return destroys them and leaves the ramp's planning without them.
int32_t ContractSigning::PlanOnRamp(ContractInfo& contract, EngineRamp& ramp, const std::vector<int64_t>& landings) {
    std::vector<std::unique_ptr<PAXFlight>> made;
    std::vector<PAXFlight*> flights;
    for (const int64_t landing : landings) {
        made.push_back(std::make_unique<PAXFlight>(std::string(), ramp.UID(), &contract, landing, 0, 0));
        PAXFlight& flight = *made.back();
        // The span comes from the flight itself, from its theoretical landing start to its
        // take-off end, and is tested before any flight of this batch is added.
        if (ramp.RampPlanning.PlanningSlotIsOccupied(flight.TheoreticalLandingStartTime(), flight.TheoreticalTakeOffEndTime(), contract))
            return 0;
        flights.push_back(&flight);
    }
    if (!ramp.RampPlanning.AddNewFlightsToPlanning(flights)) return 0;
    for (auto& flight : made) {
        // Logged before the move below, which leaves this pointer empty. Moving the owner does not
        // move the flight, so the address given to the ramp stays valid.
        GameEventLog::FlightPlanned(*flight, GameEngine::GetTime());
        PlannedFlights().push_back(std::move(flight));
    }
    return static_cast<int32_t>(flights.size());
}

// Looks only at services and haul type, not at whether a ramp has time free;
// SignFirstServableOffer checks that per ramp. A true result also guarantees a non-null aircraft
// type.
bool ContractSigning::CanServe(const ContractInfo& contract) {
    const PAXAircraftType* type = TypeOf(contract);
    if (!type) return false;
    for (const std::string& service : contract.NecessaryServicesIds())
        if (!PlayerServiceData::IsServiceAvailable(service)) return false;
    const std::vector<EngineRamp*> ramps = SimulationEngine::EngineRamps();
    return std::any_of(ramps.begin(), ramps.end(), [type](const EngineRamp* ramp) { return ramp && ramp->HaulType() == type->GetHaulType(); });
}

int64_t ContractSigning::FirstLandingFromNow(const ContractInfo& contract) {
    const PAXAircraftType* type = TypeOf(contract);
    const int64_t lead = type && type->GetPaxDensityInfo() ? type->GetPaxDensityInfo()->StartToArriveBeforeLandingInSec() : 0;
    // Adding 59 before the integer division rounds up to a minute: time 1000 with a lead of 600
    // gives 1659 / 60 = 27, so 1620. A time already on the minute is kept.
    return (GameEngine::GetTime() + std::max<int64_t>(lead, 0) + 59) / 60 * 60;
}

ContractInfo* ContractSigning::SignFirstServableOffer() {
    for (ContractInfo* offer : ContractRegistry::GetAvailableContracts()) {
        if (!offer || !CanServe(*offer)) continue;
        // Not null here, since CanServe turns down a contract without a type.
        const PAXAircraftType* type = TypeOf(*offer);
        const std::vector<int64_t> landings = LandingTimes(*offer, FirstLandingFromNow(*offer));
        for (EngineRamp* ramp : SimulationEngine::EngineRamps()) {
            if (!ramp || ramp->HaulType() != type->GetHaulType()) continue;
            // The spans are checked before the signing, so a contract is signed only with its plan.
            bool free = true;
            for (const int64_t landing : landings)
                if (ramp->RampPlanning.PlanningSlotIsOccupied(landing, landing + type->TotalStayDuration(), *offer)) free = false;
            if (!free || !Sign(*offer)) continue;
            const int32_t planned = PlanOnRamp(*offer, *ramp, landings);
            engine::Debug::Log("[Contracts] Signed offer " + offer->Id() + " of " + offer->AirlineName() + " and planned " +
                               std::to_string(planned) + " flights on ramp " + ramp->UID());
            // Leaving right after the signing ends both loops, so one call signs at most one
            // offer.
            return offer;
        }
    }
    return nullptr;
}

}  // namespace airport

/*
 * Keeps the airport supplied with flights. PlanIfNoFlightsLeft does nothing while a flight is
 * still to fly, then tries the offers through ContractSigning, and falls back to
 * PlanDefaultContract. That path computes the landings first, since Create needs their number, and
 * PlanFlights then saves, signs and plans the contract. The contracts made here are owned by a
 * static state and registered with ContractManager by plain pointer.
 */
#include "game/simulation/core/DefaultContract.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "game/services/airlines/ContractInfo.h"
#include "game/services/airlines/ContractManager.h"
#include "game/save/usersave/DatabaseUserSave.h"
#include "game/save/usersave/UserSaveManager.h"
#include "game/save/rows/ContractInfoRow.h"
#include "base/RuntimeRegistry.h"
#include "engine/Debug.h"
#include "game/data/config/AircraftModel.h"
#include "game/data/config/Airline.h"
#include "game/data/config/ContentPack.h"
#include "game/data/config/GameAirlines.h"
#include "game/data/config/PAXAircraftType.h"
#include "game/data/config/PaxDensityInfo.h"
#include "game/simulation/core/ContractSigning.h"
#include "game/simulation/core/FlightTable.h"
#include "game/simulation/core/GameEngine.h"
#include "game/simulation/core/PAXFlight.h"
#include "game/simulation/core/SimulationEngine.h"
#include "game/simulation/aircraft/EngineRamp.h"

namespace airport {
namespace {

struct State {
    std::vector<std::unique_ptr<ContractInfo>> contracts;
};
State& Get() {
    static State state;
    return state;
}
const RuntimeReset kReset("airlines.DefaultContract", [] {
    // Unregistering comes before the state is replaced, because that frees the contracts and their
    // ids are read from them.
    for (const auto& contract : Get().contracts) ContractManager::Unregister(contract->Id());
    Get() = State{};
});

std::string FreeContractId() {
    for (int n = 1;; ++n) {
        const std::string id = n == 1 ? std::string(DefaultContract::kContractIdPrefix)
                                      : std::string(DefaultContract::kContractIdPrefix) + "_" + std::to_string(n);
        // Both places are checked because flights can carry the id of a contract that is not
        // registered. With "default_contract" taken, the next candidate is "default_contract_2".
        if (!ContractManager::FindContract(id) && FlightTable::ContractFlights(id).empty()) return id;
    }
}

AircraftModel* FirstModel(const Airline& airline) {
    for (AircraftModel* model : airline.DefaultAircraftModels())
        if (model && model->AircraftType()) return model;
    return nullptr;
}

// A flight counts as left until it is flown or cancelled, so one under way also holds back new
// planning.
bool HasFlightsLeft() {
    for (EngineRamp* ramp : SimulationEngine::EngineRamps())
        for (const PAXFlight* flight : ramp->RampPlanning.Flights())
            if (flight && !flight->IsFlown() && !flight->IsCancelled()) return true;
    return false;
}

}  // namespace

namespace {
Airline* FirstAirline(const ContentPack& pack) {
    const GameAirlines* airlines = pack.Get<GameAirlines>();
    return airlines && !airlines->Airlines().empty() ? airlines->Airlines().front() : nullptr;
}
}  // namespace

// Lets PlanDefaultContract learn the length of stay before a contract exists; Create picks its
// model through the same call, so both work with the same aircraft.
AircraftModel* DefaultContract::ContractAircraftModel(const ContentPack& pack) {
    Airline* airline = FirstAirline(pack);
    return airline ? FirstModel(*airline) : nullptr;
}

ContractInfo* DefaultContract::Create(const ContentPack& pack, int32_t flightCount) {
    Airline* airline = FirstAirline(pack);
    AircraftModel* model = ContractAircraftModel(pack);
    if (!airline || !model) {
        engine::Debug::LogError("[DefaultContract] The content pack's first airline has no default aircraft model of a known type: no flights");
        return nullptr;
    }
    auto contract = std::make_unique<ContractInfo>(FreeContractId(), model, airline->ToString(), model->MinRewardPerTakeOff(),
                                                   static_cast<double>(model->MinRewardPerPax()), flightCount, airline);
    contract->SetContractType(ContractType::Charter);
    contract->SetFlightCount(flightCount);
    contract->SetRegularContractDurationInWeeks(1);
    contract->SetDifficulty(1);
    // The save's contract row needs a game id; the generated offers' ids come with the generator.
    contract->SetGameId(contract->Id());
    std::vector<std::string> services{"fuel", "catering"};
    if (!SimulationEngine::EngineInspectionBuildings().empty()) services.emplace_back("inspection");
    contract->SetNecessaryServicesIds(std::move(services));
    // Taken before the move, which empties the unique_ptr; the contract itself stays at this
    // address.
    ContractInfo* made = contract.get();
    Get().contracts.push_back(std::move(contract));
    // From here on FreeContractId finds this id in use, so the next contract made gets another
    // one.
    ContractManager::Register(made);
    return made;
}

std::vector<int64_t> DefaultContract::LandingTimes(int64_t totalStayDuration, int64_t firstLanding, int64_t until) {
    // A stay of no length (or a negative one) still moves the next flight on.
    const int64_t slot = std::max<int64_t>(totalStayDuration, 0) + kMarginAfterTakeOff;
    std::vector<int64_t> times;
    // The step is at least 1800, so the loop ends. A stay of 5400 gives a slot of 7200: from 600
    // until 86400 that is 12 landings, the last at 79800. Only the landing must lie before the
    // end; the stay may reach past it.
    for (int64_t landing = firstLanding; landing < until; landing += slot) times.push_back(landing);
    return times;
}

int32_t DefaultContract::PlanFlights(ContractInfo& contract, EngineRamp& ramp, const std::vector<int64_t>& landingTimes) {
    // The contract's terms go to the save before its record and its flights: a save whose flights
    // name a contract it does not hold loses them to the load's repair. A drawn offer's terms are
    // saved with its batch.
    if (DatabaseUserSave* save = UserSaveManager::UserSave(); save && !save->IsDisposed()) {
        ContractInfoRow terms(contract);
        for (const std::string& service : contract.NecessaryServicesIds()) terms.NecessaryServices.emplace_back(contract.Id(), service);
        save->AddContractInfo(terms);
    }
    // The result is not used, so a contract signed earlier still gets its flights planned.
    ContractSigning::Sign(contract);
    const int32_t planned = ContractSigning::PlanOnRamp(contract, ramp, landingTimes);
    engine::Debug::Log("[DefaultContract] Planned " + std::to_string(planned) + " flights of contract " + contract.Id() + " on ramp " +
                       ramp.UID());
    // 0 when the ramp took none, as PlanOnRamp never plans part of a list.
    return planned;
}

int32_t DefaultContract::PlanIfNoFlightsLeft(const ContentPack& pack) {
    if (HasFlightsLeft()) return 0;
    if (ContractInfo* offer = ContractSigning::SignFirstServableOffer()) {
        // The signing returns the offer and not a number, so its flights are counted again over
        // all ramps, matched by the contract's address.
        int32_t planned = 0;
        for (EngineRamp* ramp : SimulationEngine::EngineRamps())
            for (const PAXFlight* flight : ramp->RampPlanning.Flights())
                if (flight && flight->GetContractInfo() == offer) ++planned;
        return planned;
    }
    return PlanDefaultContract(pack);
}

int32_t DefaultContract::PlanDefaultContract(const ContentPack& pack) {
    const std::vector<EngineRamp*> ramps = SimulationEngine::EngineRamps();
    if (ramps.empty() || !ramps.front()) {
        engine::Debug::LogError("[DefaultContract] No passenger ramp: no flights");
        return 0;
    }
    const AircraftModel* model = ContractAircraftModel(pack);
    if (!model) {
        engine::Debug::LogError("[DefaultContract] The content pack's first airline has no default aircraft model of a known type: no flights");
        return 0;
    }
    const PAXAircraftType* type = model->AircraftType();
    const int64_t lead = type->GetPaxDensityInfo() ? type->GetPaxDensityInfo()->StartToArriveBeforeLandingInSec() : 0;
    // Read once, so that the first landing and the end of the span are measured from the same
    // moment.
    const int64_t now = GameEngine::GetTime();
    // On a whole minute, after the passengers' arrival lead, so that both actions are still due.
    const int64_t firstLanding = (now + std::max<int64_t>(lead, 0) + 59) / 60 * 60;
    // The span runs from now, not from the first landing, so a long lead leaves room for fewer
    // flights. With now 10000 and a lead of 900, the first landing is 10920 and landings stop
    // before 96400.
    const std::vector<int64_t> landings = LandingTimes(type->TotalStayDuration(), firstLanding, now + kPlanningSpan);
    ContractInfo* contract = Create(pack, static_cast<int32_t>(landings.size()));
    if (!contract) return 0;
    return PlanFlights(*contract, *ramps.front(), landings);
}

}  // namespace airport

#include "game/scene/host/BusinessPlay.h"

#include <optional>
#include <string>
#include <vector>

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "game/data/config/ContentPack.h"
#include "game/data/core/GameInitializationStatus.h"
#include "game/scene/host/ContractDesk.h"
#include "game/services/airlines/ContractInfo.h"
#include "game/save/usersave/ContractRegistry.h"
#include "game/services/airlines/ContractManager.h"
#include "game/simulation/aircraft/EngineRamp.h"
#include "game/simulation/core/DefaultContract.h"
#include "game/simulation/core/GameEngine.h"
#include "game/simulation/core/LightSimulation.h"
#include "game/simulation/core/PAXFlight.h"
#include "game/simulation/core/SimulationEngine.h"

namespace airport {
namespace {

struct Landing {
    EngineRamp* ramp = nullptr;
    int64_t time = 0;
};

// The earliest free landing from `from` on over the ramps that take the contract, the first ramp
// on a tie.
std::optional<Landing> FirstFreeLanding(const ContractInfo& contract, int64_t from) {
    std::optional<Landing> best;
    for (EngineRamp* ramp : ContractDesk::RampsFor(contract)) {
        const std::optional<int64_t> time =
            ContractDesk::FirstFreeLanding(contract, *ramp, from, BusinessPlay::kStepSeconds, BusinessPlay::kHorizonSeconds);
        if (time && (!best || *time < best->time)) best = Landing{ramp, *time};
    }
    return best;
}

bool FlightsLeftAnywhere() {
    for (EngineRamp* ramp : SimulationEngine::EngineRamps())
        if (ramp)
            for (const PAXFlight* flight : ramp->RampPlanning.Flights())
                if (flight && !flight->IsFlown() && !flight->IsCancelled()) return true;
    return false;
}

}  // namespace

int32_t BusinessPlay::PlanWhatIsLeft(ContractInfo& contract, int64_t from) {
    int32_t planned = 0;
    // A Charter plans a flight a drop: as many drops as it has flights left.
    for (int32_t left = ContractDesk::FlightsLeftToPlan(contract); left > 0; left = ContractDesk::FlightsLeftToPlan(contract)) {
        const std::optional<Landing> landing = FirstFreeLanding(contract, from);
        if (!landing) break;
        const ContractDesk::PlanAnswer answer = ContractDesk::PlanDrop(contract, *landing->ramp, landing->time);
        if (!answer.Ok() || answer.planned <= 0) break;
        planned += answer.planned;
    }
    return planned;
}

bool BusinessPlay::DayHasAFlight(int64_t dayStart) {
    for (EngineRamp* ramp : SimulationEngine::EngineRamps())
        if (ramp)
            for (const PAXFlight* flight : ramp->RampPlanning.Flights())
                if (flight && !flight->IsCancelled() && flight->TheoreticalLandingStartTime() >= dayStart &&
                    flight->TheoreticalLandingStartTime() < dayStart + kDaySeconds)
                    return true;
    return false;
}

int32_t BusinessPlay::PlayForPlayer() {
    if (LightSimulation::SimulationIsRunning().Value()) return 0;
    int32_t planned = 0, signedCount = 0;
    const int64_t now = GameEngine::GetTime();
    for (ContractInfo* contract : ContractDesk::ContractsToPlan())
        if (contract) planned += PlanWhatIsLeft(*contract, now);
    const int64_t today = now / kDaySeconds * kDaySeconds;
    // A day without a flight gets one: an offer is signed at the first round of such a day, and no
    // sooner (an absence replayed offline signs nothing, so a day already served meets the same
    // contracts played or replayed).
    for (int32_t signs = 0; signs < kMaxSignsPerStep && ContractDesk::AContractSlotIsAvailable(); ++signs) {
        if (DayHasAFlight(today)) break;
        const int64_t from = now;
        ContractInfo* chosen = nullptr;
        for (ContractInfo* offer : ContractRegistry::GetAvailableContracts()) {
            if (!offer || ContractDesk::CheckSign(*offer) != SignRefusal::None || !FirstFreeLanding(*offer, from)) continue;
            chosen = offer;
            break;
        }
        if (!chosen || ContractDesk::Sign(*chosen) != SignRefusal::None) break;
        ++signedCount;
        planned += PlanWhatIsLeft(*chosen, from);
    }
    if (signedCount > 0)
        engine::Debug::Log("[Business] Signed " + std::to_string(signedCount) + (signedCount == 1 ? " offer" : " offers") + " and planned " +
                           std::to_string(planned) + " flights");
    // A day without a flight and nothing it could sign: the default contract keeps the airport busy.
    if (planned == 0 && signedCount == 0 && !DayHasAFlight(today) && !FlightsLeftAnywhere())
        if (const ContentPack* pack = ContentPack::Current()) planned += DefaultContract::PlanDefaultContract(*pack);
    return planned;
}

void BusinessPlay::CreateInScene() { engine::GameObject::Create("BusinessStandIn")->AddComponent<BusinessStandIn>(); }

void BusinessStandIn::Update() {
    if (!GameInitializationStatus::GameReady().Value() || GameEngine::SkippingTime()) return;
    const int64_t hour = GameEngine::GetTime() / 3600;
    if (hour == lastHour_) return;
    lastHour_ = hour;
    BusinessPlay::PlayForPlayer();
}

}  // namespace airport

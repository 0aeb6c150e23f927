/*
 * Wires the contract generation, the player's contract data and the administrative building
 * together through callbacks, so that timers, limits and extra offers are worked out when asked
 * for. Connect stores the generation settings first, because the counts it sets next are read back
 * from them. StartGeneration then fixes the number of offers before generation starts and the
 * timer is created. The building queries all go through one lookup of the first building and fall
 * back when it or its upgrade is absent; nothing is cached here.
 */
#include "game/scene/host/ContractPlay.h"

#include "game/services/airlines/ContractManager.h"
#include "game/services/airlines/Player.h"
#include "game/services/airlines/PlayerAirlineRow.h"
#include "game/services/airlines/PlayerAirlinesData.h"
#include "game/scene/buildables/management/AdministrativeBuilding.h"
#include "game/data/core/FinancialOperationId.h"
#include "game/data/core/GameData.h"
#include "game/services/progression/FinancialOperation.h"
#include "game/services/progression/FinancialOperationUtils.h"
#include "game/data/config/Airline.h"
#include "game/data/config/ContentPack.h"
#include "game/data/config/ContractGeneration.h"
#include "game/data/config/ContractSettings.h"
#include "game/save/usersave/PlayerContractData.h"
#include "game/simulation/core/GameEngine.h"
#include "game/simulation/core/SimulationEngine.h"
#include "game/simulation/equipment/EngineAdministrativeBuilding.h"
#include "game/simulation/equipment/EngineAdministrativeBuildingContractRefreshUpgrade.h"
#include "game/simulation/equipment/EngineAdministrativeBuildingContractSignLimitUpgrade.h"
#include "game/simulation/equipment/EngineAdministrativeBuildingContractUpgrade.h"

namespace airport {

EngineAdministrativeBuilding* ContractPlay::FirstAdministrativeBuilding() {
    // Null entries are skipped, so the answer is the first live one in the simulation's order. The
    // offers, timer and limit queries all use this building, so the upgrades of a second one do
    // not count.
    for (EngineAdministrativeBuilding* building : SimulationEngine::EngineAdministrativeBuildings())
        if (building) return building;
    return nullptr;
}

int32_t ContractPlay::AdministrativeBuildingExtraOffers() {
    const EngineAdministrativeBuilding* building = FirstAdministrativeBuilding();
    // A missing building and a missing upgrade end in the same null, hence the same 0, which
    // callers can add without a check.
    const EngineAdministrativeBuildingContractUpgrade* upgrade = building ? building->EngineGenerateContractUpgrade() : nullptr;
    return upgrade ? upgrade->GetAdditionalContractCount(GameEngine::GetTime()) : 0;
}

double ContractPlay::GenerationTimerMinutes() {
    const EngineAdministrativeBuilding* building = FirstAdministrativeBuilding();
    // The upgrade's period replaces the configured one and is not combined with it: 45 from the
    // upgrade and 60 in the settings give 45.
    if (const auto* refresh = building ? building->EngineContractRefreshUpgrade() : nullptr)
        return static_cast<double>(refresh->GetContractRefreshTimer(GameEngine::GetTime()));
    const ContractGenerationConfig* config = ContractGeneration::Config();
    return config ? static_cast<double>(config->ContractsGenerationTimerInMinutes()) : 0.0;
}

std::optional<int32_t> ContractPlay::AdministrativeBuildingSignLimit() {
    const EngineAdministrativeBuilding* building = FirstAdministrativeBuilding();
    const auto* limit = building ? building->EngineContractSignLimitUpgrade() : nullptr;
    // No value is distinct from a limit of 0: it says that the building sets no limit, not that
    // nothing may be signed.
    if (!limit) return std::nullopt;
    return limit->GetContractSignLimit(GameEngine::GetTime());
}

std::vector<Airline*> ContractPlay::EligibleAirlines() {
    std::vector<Airline*> airlines;
    const std::vector<Airline*> farmable = GameData::FarmableAirlines();
    for (const auto& record : PlayerAirlinesData::Airlines()) {
        if (!record || !record->IsActive()) continue;
        // Records drive the outer loop, so their order decides the result: active records 7, 3, 9
        // with farmable airlines 3, 7 give 7, 3. Record 9 drops out for lack of a farmable match.
        for (Airline* airline : farmable)
            if (airline && airline->Id() == record->AirlineId()) airlines.push_back(airline);
    }
    return airlines;
}

bool ContractPlay::PayRefreshPrice() {
    const ContractSettings* settings = ContractManager::Settings();
    // A price without a currency is refused here, before an operation is built from it.
    if (!settings || !settings->RefreshPrice().Currency()) return false;
    return FinancialOperationUtils::TryExecute(FinancialOperation(FinancialOperationId::ContractShopRefresh, settings->RefreshPrice().Currency(),
                                                                  settings->RefreshPrice().Value(), FinancialOperationCategory::Default, true));
}

// The charge is handed over uncalled, so the generation decides whether it runs. Calling it here
// would also charge for a refresh that is free.
bool ContractPlay::TryRefreshContracts() { return ContractGeneration::TryRefreshContracts(&ContractPlay::PayRefreshPrice); }

void ContractPlay::Connect(const ContentPack& content) {
    // The contract settings and the planning slots come with the Player object.
    ContractGeneration::SetConfig(content.Get<ContractGenerationConfig>());
    ContractGeneration::DebugCheckDuplicate();
    ContractGeneration::SetEligibleAirlines(&ContractPlay::EligibleAirlines);
    // Without generation settings the counts are left as they were rather than set to zero.
    if (const ContractGenerationConfig* config = ContractGeneration::Config())
        ContractGeneration::SetCounts({config->ContractsToGenerateOnGameStart(), config->ContractsToGenerate(),
                                       config->ContractsToGenerateOnAirlineUnlock(), config->ContractsToGenerateOnAircraftUnlock(),
                                       config->ContractsGenerationTimerInMinutes()});
    // This source and the sign-limit source below are functions, not values: a building placed or
    // upgraded later takes effect without connecting again.
    ContractGeneration::SetGenerationTimerSource(&ContractPlay::GenerationTimerMinutes);
    PlayerContractData::SetAdministrativeBuildingSignLimitSource(&ContractPlay::AdministrativeBuildingSignLimit);

    AdministrativeBuilding::ContractBusiness business;
    // The building gets the configured period, not GenerationTimerMinutes, which would return its
    // own upgrade's period to it.
    business.contractGenerationTimerInMinutes = [] {
        const ContractGenerationConfig* config = ContractGeneration::Config();
        return config ? config->ContractsGenerationTimerInMinutes() : 0.0f;
    };
    business.reduceContractRefreshCooldown = [](float minutes) { ContractGeneration::ReduceContractRefreshCooldown(minutes); };
    // The amount passed is the building's whole current extra, not the change since the last call:
    // an upgrade from 2 to 3 offers passes 3. The constant names the building's share.
    business.updateContractsToGenerateFromAdministrativeBuilding = [] {
        ContractGeneration::AddToContractsToGenerate(ContractGeneration::kAdministrativeBuildingAddend, AdministrativeBuildingExtraOffers());
    };
    business.setContractsToSignLimit = [](int32_t limit) { PlayerContractData::SetContractsToSignLimit(limit); };
    business.initialSignedContractLimit = [] {
        const ContractSettings* settings = ContractManager::Settings();
        return settings ? settings->InitialSignedContractLimit() : 0;
    };
    // The hooks are moved away here, so each one must be filled in before this line.
    AdministrativeBuilding::SetContractBusiness(std::move(business));
}

void ContractPlay::StartGeneration() {
    // The building's extra is read now, not in Connect, which runs before the save loads. The
    // count must be set before the start below, which may generate the first batch.
    ContractGeneration::InitializeContractsToGenerateCount(AdministrativeBuildingExtraOffers());
    ContractGeneration::StartAfterSaveLoaded();
    ContractGeneration::CreateTimerInScene();
}

}  // namespace airport

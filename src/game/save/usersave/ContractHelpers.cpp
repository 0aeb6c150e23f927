/*
 * Finds the player's signed contracts that need a service of a given type: the type leads to a
 * configured service, whose id is then looked up in each contract's terms. It reads GameData and
 * PlayerContractData and changes neither.
 */
#include "game/save/usersave/ContractHelpers.h"

#include <algorithm>

#include "game/services/airlines/ContractInfo.h"
#include "game/data/core/GameData.h"
#include "game/data/config/Service.h"
#include "game/save/usersave/PlayerContractData.h"
#include "game/save/rows/PlayerContractRow.h"

namespace airport {

Service* ContractHelpers::GetServiceByType(ServiceType type) {
    for (Service* service : GameData::AllServices())
        if (service && service->Type() == type) return service;
    return nullptr;
}

bool ContractHelpers::RequiresService(const PlayerContractRow& contract, const Service& service) {
    const ContractInfo* info = contract.Info();
    // A record without contract terms counts as not requiring the service.
    if (!info) return false;
    const std::vector<std::string>& ids = info->NecessaryServicesIds();
    return std::find(ids.begin(), ids.end(), service.Id()) != ids.end();
}

std::vector<std::shared_ptr<PlayerContractRow>> ContractHelpers::GetSignedContractsByService(ServiceType type) {
    std::vector<std::shared_ptr<PlayerContractRow>> rows;
    const Service* service = GetServiceByType(type);
    if (!service) return rows;
    // The result shares ownership of the records with the signed list, so changes made through it
    // show there too.
    for (const auto& [id, row] : PlayerContractData::SignedContracts())
        if (row && RequiresService(*row, *service)) rows.push_back(row);
    return rows;
}

}  // namespace airport

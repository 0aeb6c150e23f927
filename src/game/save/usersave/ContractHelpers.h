#pragma once
// The player's signed contracts that need a given service.
#include <memory>
#include <vector>

namespace airport {

class PlayerContractRow;
class Service;
enum class ServiceType;

class ContractHelpers {
public:
    // The first configured service of the type; null when none is configured.
    static Service* GetServiceByType(ServiceType type);
    // The record's contract terms list the service's id.
    static bool RequiresService(const PlayerContractRow& contract, const Service& service);
    // The signed contracts (ended ones included) that require the service of the type, in signing
    // order; none when no service of the type is configured.
    static std::vector<std::shared_ptr<PlayerContractRow>> GetSignedContractsByService(ServiceType type);
};

}  // namespace airport

#pragma once
// The configuration of the administrative building: its three contract upgrades.
//
// Content-pack form (besides EquipmentInfo's): "contractsToGenerateInfo" (ContractsToGenerateInfo
// id), "contractRefreshInfo" (ContractRefreshInfo id), "contractsToSignInfo"
// (ContractsToSignLimitInfo id), all required.
#include "game/data/config/EquipmentInfo.h"

namespace airport {

class ContractRefreshInfo;
class ContractsToGenerateInfo;
class ContractsToSignLimitInfo;

class AdministrativeBuildingInfo : public EquipmentInfo {
public:
    ContractsToGenerateInfo* GetContractsToGenerateInfo() const { return _contractsToGenerateInfo; }
    ContractRefreshInfo* GetContractRefreshInfo() const { return _contractRefreshInfo; }
    ContractsToSignLimitInfo* GetContractsToSignInfo() const { return _contractsToSignInfo; }

    void Read(ConfigReader& reader) override;

    // For configurations built in code.
    void SetUpgrades(ContractsToGenerateInfo* generate, ContractRefreshInfo* refresh, ContractsToSignLimitInfo* signLimit) {
        _contractsToGenerateInfo = generate;
        _contractRefreshInfo = refresh;
        _contractsToSignInfo = signLimit;
    }

private:
    ContractsToGenerateInfo* _contractsToGenerateInfo = nullptr;
    ContractRefreshInfo* _contractRefreshInfo = nullptr;
    ContractsToSignLimitInfo* _contractsToSignInfo = nullptr;
};

}  // namespace airport

#pragma once
// A registry asset: the designer-set list of the game's contractPrerequisites.
#include <string>
#include <vector>

#include "game/data/config/ServerUpdatableConfig.h"

namespace airport {

class ContractPrerequisite;

class GameContractPrerequisites : public ServerUpdatableConfig {
public:
    std::vector<ContractPrerequisite*>& ContractPrerequisites() { return _contractPrerequisites; }
    const std::vector<ContractPrerequisite*>& ContractPrerequisites() const { return _contractPrerequisites; }
    void Read(ConfigReader& reader) override;

private:
    std::vector<ContractPrerequisite*> _contractPrerequisites;
};

}  // namespace airport

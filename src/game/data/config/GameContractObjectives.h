#pragma once
// A registry asset: the designer-set list of the game's contractObjectives.
#include <string>
#include <vector>

#include "game/data/config/ServerUpdatableConfig.h"

namespace airport {

class ContractObjectiveData;

class GameContractObjectives : public ServerUpdatableConfig {
public:
    std::vector<ContractObjectiveData*>& ContractObjectives() { return _contractObjectives; }
    const std::vector<ContractObjectiveData*>& ContractObjectives() const { return _contractObjectives; }
    void Read(ConfigReader& reader) override;

private:
    std::vector<ContractObjectiveData*> _contractObjectives;
};

}  // namespace airport

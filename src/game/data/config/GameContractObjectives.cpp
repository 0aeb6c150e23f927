/*
 * Loads the list of contract objectives as references to other assets, after the fields that the
 * base class reads.
 */
#include "game/data/config/GameContractObjectives.h"

#include "game/data/config/ConfigReader.h"
#include "game/data/config/ContractObjectiveData.h"

namespace airport {

void GameContractObjectives::Read(ConfigReader& reader) {
    ServerUpdatableConfig::Read(reader);
    reader.ReferenceList("contractObjectives", _contractObjectives);
}

}  // namespace airport

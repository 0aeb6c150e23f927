/*
 * Reads the game's list of contract objective definitions as references, once the base class has
 * read its own fields.
 */
#include "foundation/config/GameContractObjectives.h"

#include "foundation/config/ConfigReader.h"
#include "foundation/config/ContractObjectiveData.h"

namespace airport {

void GameContractObjectives::Read(ConfigReader& reader) {
    ServerUpdatableConfig::Read(reader);
    reader.ReferenceList("contractObjectives", _contractObjectives);
}

}  // namespace airport

/*
 * Loads the list of contract prerequisites as references to other assets, after the fields that
 * the base class reads.
 */
#include "game/data/config/GameContractPrerequisites.h"

#include "game/data/config/ConfigReader.h"
#include "game/data/config/ContractPrerequisite.h"

namespace airport {

void GameContractPrerequisites::Read(ConfigReader& reader) {
    ServerUpdatableConfig::Read(reader);
    reader.ReferenceList("contractPrerequisites", _contractPrerequisites);
}

}  // namespace airport

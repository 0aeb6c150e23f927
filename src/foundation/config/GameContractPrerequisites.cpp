/*
 * Reads the game's list of contract prerequisites as references, once the base class has read its
 * own fields.
 */
#include "foundation/config/GameContractPrerequisites.h"

#include "foundation/config/ConfigReader.h"
#include "foundation/config/ContractPrerequisite.h"

namespace airport {

void GameContractPrerequisites::Read(ConfigReader& reader) {
    ServerUpdatableConfig::Read(reader);
    reader.ReferenceList("contractPrerequisites", _contractPrerequisites);
}

}  // namespace airport

#pragma once
// One contract prerequisite: only its id is read so far.
#include "foundation/config/ServerUpdatableConfig.h"

namespace airport {

class ContractPrerequisite : public ServerUpdatableConfig {};

}  // namespace airport

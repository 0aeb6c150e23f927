#pragma once
// One contract prerequisite. Its fields come with the contract model; here only its id.
#include "foundation/config/ServerUpdatableConfig.h"

namespace airport {

class ContractPrerequisite : public ServerUpdatableConfig {};

}  // namespace airport

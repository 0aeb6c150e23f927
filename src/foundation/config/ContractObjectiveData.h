#pragma once
// A contract objective definition. Its fields come with the contract objectives; here only its id.
#include "foundation/config/ServerUpdatableConfig.h"

namespace airport {

class ContractObjectiveData : public ServerUpdatableConfig {};

}  // namespace airport

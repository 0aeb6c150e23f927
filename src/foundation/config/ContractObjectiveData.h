#pragma once
// A contract objective definition: only its id is read so far.
#include "foundation/config/ServerUpdatableConfig.h"

namespace airport {

class ContractObjectiveData : public ServerUpdatableConfig {};

}  // namespace airport

#pragma once
// A passenger service offered in the terminal. Its fields come with the passenger configuration; here only its id.
#include "foundation/config/ServerUpdatableConfig.h"

namespace airport {

class PaxServiceConfig : public ServerUpdatableConfig {};

}  // namespace airport

#pragma once
// A passenger service offered in the terminal: only its id is read so far.
#include "foundation/config/ServerUpdatableConfig.h"

namespace airport {

class PaxServiceConfig : public ServerUpdatableConfig {};

}  // namespace airport

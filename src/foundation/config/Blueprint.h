#pragma once
// A blueprint of the progression: only its id is read so far.
#include "foundation/config/ServerUpdatableConfig.h"

namespace airport {

class Blueprint : public ServerUpdatableConfig {};

}  // namespace airport

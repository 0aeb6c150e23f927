#pragma once
// A wear category: the kind of use that wears equipment. It has no fields of its own; aircraft types name
// the wear type their use adds.
#include "game/data/config/ServerUpdatableConfig.h"

namespace airport {

class WearType : public ServerUpdatableConfig {};

}  // namespace airport

#pragma once
// A blueprint of the progression: only its id is read so far.
#include "game/data/config/ServerUpdatableConfig.h"

namespace airport {

class Blueprint : public ServerUpdatableConfig {};

}  // namespace airport

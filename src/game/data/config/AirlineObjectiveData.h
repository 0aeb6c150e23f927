#pragma once
// An objective whose completion makes an airline unlockable: only its id is read so far (its
// kind and target come with the airline objectives of the scoring).
#include "game/data/config/ServerUpdatableConfig.h"

namespace airport {

class AirlineObjectiveData : public ServerUpdatableConfig {};

}  // namespace airport

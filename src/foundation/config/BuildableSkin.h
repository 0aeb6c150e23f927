#pragma once
// A skin of a buildable: only its id is read so far.
#include "foundation/config/ServerUpdatableConfig.h"

namespace airport {

class BuildableSkin : public ServerUpdatableConfig {};

}  // namespace airport

#pragma once
// A skin of a buildable. Its fields come with the buildables; here only its id.
#include "foundation/config/ServerUpdatableConfig.h"

namespace airport {

class BuildableSkin : public ServerUpdatableConfig {};

}  // namespace airport

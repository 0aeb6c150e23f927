#pragma once
// A blueprint of the progression. Its fields come with the progression; here only its id.
#include "foundation/config/ServerUpdatableConfig.h"

namespace airport {

class Blueprint : public ServerUpdatableConfig {};

}  // namespace airport

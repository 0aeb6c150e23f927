#pragma once
// The builder's catalogue checks live with the buildables (one definition for the builder and the
// information popup).
#include "game/scene/buildables/core/BuildableExtensions.h"

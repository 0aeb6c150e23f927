#pragma once
// The row of "used_feature" is the player's feature flag, held by PlayerData.
#include "game/services/airlines/UsedFeatureRow.h"

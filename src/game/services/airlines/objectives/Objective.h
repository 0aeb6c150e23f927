#pragma once
// The run-time objective moved below the services that share it (airlines' objectives and the
// missions of the progression): services/objectives/Objective.h.
#include "game/services/objectives/Objective.h"

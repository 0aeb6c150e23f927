#pragma once
// The game events live in the data tier (the scene's ambience and audio triggers listen to them).
#include "game/data/core/GameEvent.h"

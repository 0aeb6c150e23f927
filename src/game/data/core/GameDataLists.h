#pragma once
// The airline and funnel id lists of the content pack's game-data settings: start-up fills them
// (GameDataInitializer, whose accessors read these) and the game data reads them (GameData).
#include "game/data/core/ListVariable.h"

namespace airport {

class GameDataLists {
public:
    static StringListVariable& Farmable();
    static StringListVariable& Unlockable();
    static StringListVariable& Funnels();
    static StringListVariable& Remote();
};

}  // namespace airport

#pragma once
// A decoration of the terminal (plants, art): a buildable without a twin. The least of the kind:
// its row hooks on its table; its own behaviour comes with the kind.
#include "game/scene/buildables/KindSaveHooks.h"
#include "game/scene/buildables/core/Buildable.h"
#include "game/save/rows/BuildableKindRows.h"

namespace airport {

class Decoration : public Buildable {
public:
    AIRPORT_BUILDABLE_SAVE_HOOKS(DecorationRow, DatabaseUserSave::DecorationTable, DecorationRow(*this))
};

}  // namespace airport

#pragma once
// Scene templates by the names content refers to ("Effects/FX_Sell_Dust"): the engine has no
// serialized hierarchies, so whoever makes a template registers it here under its name and the
// code that reads a name from the content pack finds it. Registrations are forgotten by a runtime
// reset. Main thread only.
#include <string>
#include <string_view>

#include "engine/Prefab.h"

namespace airport::engine {

class PrefabLibrary {
public:
    // Registers (or replaces) the template under `name`.
    static void Register(std::string name, Prefab prefab);
    // The template of that name, or null.
    static const Prefab* Find(std::string_view name);
};

}  // namespace airport::engine

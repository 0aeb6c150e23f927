/*
 * Keeps prefabs in one ordered map that Register overwrites by name and a runtime reset empties,
 * so a pointer from Find must not be kept across either.
 */
#include "engine/PrefabLibrary.h"

#include <map>

#include "base/RuntimeRegistry.h"

namespace airport::engine {
namespace {

// A function-local static, so registrations made during static initialisation find the map ready.
std::map<std::string, Prefab, std::less<>>& Templates() {
    static std::map<std::string, Prefab, std::less<>> templates;
    return templates;
}
const RuntimeReset kReset("engine.PrefabLibrary", [] { Templates().clear(); });

}  // namespace

void PrefabLibrary::Register(std::string name, Prefab prefab) { Templates()[std::move(name)] = std::move(prefab); }

const Prefab* PrefabLibrary::Find(std::string_view name) {
    auto it = Templates().find(name);
    return it == Templates().end() ? nullptr : &it->second;
}

}  // namespace airport::engine

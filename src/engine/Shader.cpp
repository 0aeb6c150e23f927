/*
 * Gives each parameter name a small integer id and keeps global float values in a separate map
 * keyed by those ids. A runtime reset clears the values but leaves the name table.
 */
#include "engine/Shader.h"

#include <map>
#include <mutex>
#include <unordered_map>
#include <vector>

#include "base/RuntimeRegistry.h"

namespace airport::engine {
namespace {

struct Ids {
    std::mutex mutex;
    // The transparent comparator lets find() take a string_view without building a std::string.
    std::map<std::string, int, std::less<>> byName;
    std::vector<std::string> names;
};
Ids& TheIds() {
    static Ids ids;
    return ids;
}
std::unordered_map<int, float>& Globals() {
    static std::unordered_map<int, float> globals;
    return globals;
}

// Global values are state; the id table is wiring and survives.
const RuntimeReset kReset("engine.Shader", [] { Globals().clear(); });

}  // namespace

int Shader::PropertyToID(std::string_view name) {
    Ids& ids = TheIds();
    std::lock_guard lock(ids.mutex);
    if (auto it = ids.byName.find(name); it != ids.byName.end()) return it->second;
    // An id is the name's index in `names`: with two names stored, the third gets 2 and
    // PropertyName(2) reads names[2].
    const int id = static_cast<int>(ids.names.size());
    ids.names.emplace_back(name);
    ids.byName.emplace(std::string(name), id);
    return id;
}

std::string Shader::PropertyName(int id) {
    Ids& ids = TheIds();
    std::lock_guard lock(ids.mutex);
    if (id < 0 || id >= static_cast<int>(ids.names.size())) return {};
    return ids.names[static_cast<size_t>(id)];
}

void Shader::SetGlobalFloat(int id, float value) { Globals()[id] = value; }

// Uses find() because operator[] would add an entry for each unset id that is read.
float Shader::GetGlobalFloat(int id) {
    auto it = Globals().find(id);
    return it == Globals().end() ? 0.0f : it->second;
}

}  // namespace airport::engine

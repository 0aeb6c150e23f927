#include "engine/render/SpriteLooks.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

#include "base/RuntimeRegistry.h"

namespace airport::engine {
namespace {

struct Table {
    bool installed = false;
    std::unordered_map<std::string, SpriteLook> looks;
    std::unordered_set<std::string> unknownSet;
    std::vector<std::string> unknown;
};

Table& TheTable() {
    static Table table;
    return table;
}

const RuntimeReset kReset("engine.SpriteLooks", [] { TheTable() = Table{}; });

}  // namespace

void SpriteLooks::Install(std::vector<std::pair<std::string, SpriteLook>> looks) {
    Table& t = TheTable();
    t.looks.clear();
    t.unknownSet.clear();
    t.unknown.clear();
    for (auto& [name, look] : looks) t.looks[std::move(name)] = std::move(look);
    t.installed = true;
}

void SpriteLooks::Set(std::string name, SpriteLook look) {
    TheTable().looks[std::move(name)] = std::move(look);
    TheTable().installed = true;
}

void SpriteLooks::Clear() { TheTable() = Table{}; }

bool SpriteLooks::Installed() { return TheTable().installed; }

const SpriteLook* SpriteLooks::Find(std::string_view name) {
    const Table& t = TheTable();
    if (name.empty()) return nullptr;
    // Heterogeneous lookup needs C++20's transparent hashing on both sides; a short copy is cheaper
    // to keep right, and the collector asks once an image a frame.
    if (auto found = t.looks.find(std::string(name)); found != t.looks.end()) return &found->second;
    const std::size_t slash = name.find_last_of('/');
    if (slash == std::string_view::npos || slash + 1 >= name.size()) return nullptr;
    if (auto found = t.looks.find(std::string(name.substr(slash + 1))); found != t.looks.end()) return &found->second;
    return nullptr;
}

bool SpriteLooks::NoteUnknown(std::string_view name) {
    Table& t = TheTable();
    // Bounded: a broken table should not grow the set past a screenful of names a frame.
    if (t.unknown.size() >= 4096) return false;
    if (!t.unknownSet.insert(std::string(name)).second) return false;
    t.unknown.emplace_back(name);
    return true;
}

const std::vector<std::string>& SpriteLooks::Unknown() { return TheTable().unknown; }

std::size_t SpriteLooks::Size() { return TheTable().looks.size(); }

}  // namespace airport::engine

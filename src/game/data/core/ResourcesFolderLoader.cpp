#include "game/data/core/ResourcesFolderLoader.h"

#include <unordered_map>

#include "base/RuntimeRegistry.h"
#include "engine/Debug.h"
#include "engine/Object.h"
#include "game/data/core/Sprite.h"
#include "game/data/tinkerholt/BuiltInResources.h"

namespace airport {
namespace {

struct State {
    std::unordered_map<std::string, engine::Ref<Sprite>> spritesCollection;
    State() { spritesCollection.reserve(ResourcesFolderLoader::kInitialCapacity); }
};
State& S() {
    static State state;
    return state;
}
const RuntimeReset kReset("foundation.ResourcesFolderLoader", [] { S() = State{}; });

// An id names a file below the sprites folder and nothing else.
bool IsContainedId(std::string_view id) {
    if (id.empty() || id.front() == '/' || id.find('\\') != std::string_view::npos || id.find(':') != std::string_view::npos)
        return false;
    std::size_t start = 0;
    while (start <= id.size()) {
        const auto end = id.find('/', start);
        const std::string_view segment = id.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        if (segment.empty() || segment == "." || segment == "..") return false;
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return true;
}

}  // namespace

Sprite* ResourcesFolderLoader::FetchSpriteById(std::string_view spriteId) {
    const std::string id(spriteId);
    auto& cache = S().spritesCollection;
    if (auto it = cache.find(id); it != cache.end()) {
        // Sprites are pinned, but one destroyed by other code is simply loaded again.
        if (Sprite* cached = it->second.Get()) return cached;
        cache.erase(it);
    }
    const std::string path = std::string(SpritesPath) + id;
    Sprite* sprite = IsContainedId(spriteId) ? Tinkerholt::BuiltInResources::Load<Sprite>(path) : nullptr;
    if (sprite) {
        // The cache lives for the whole run, so the asset must not be released under it.
        sprite->SetHideFlags(sprite->hideFlags() | engine::HideFlags::DontUnloadUnusedAsset);
        cache.emplace(id, engine::Ref<Sprite>(sprite));
        return sprite;
    }
    engine::Debug::LogWarning("Tried to load " + path + " but it does not exist in the Resources Folder !");
    return Tinkerholt::BuiltInResources::Load<Sprite>(NoIconPath);
}

}  // namespace airport

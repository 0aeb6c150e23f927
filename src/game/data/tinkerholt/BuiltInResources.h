#pragma once
// The game's built-in resources: the data assets of the content pack's "config/" folder, loaded
// through the engine's Resources. Every path the game builds from a name or an id goes through
// here, so the folder is written once.
#include <string>
#include <string_view>

#include "engine/Resources.h"

namespace Tinkerholt {

class BuiltInResources {
public:
    static constexpr std::string_view kFolder = "config/";

    // "config/" + path.
    static std::string PathOf(std::string_view path) { return std::string(kFolder) + std::string(path); }

    template <class T>
    static T* Load(std::string_view path) {
        return airport::engine::Resources::Load<T>(PathOf(path));
    }
};

}  // namespace Tinkerholt

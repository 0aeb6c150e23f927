#pragma once
// Icon sprites fetched by id from the built-in resources ("Sprites/" + id), cached per id for the
// whole run. A missing id logs a warning and gives the no-icon fallback, and is looked up (and
// warned about) again on every call. Ids are confined to the sprites folder: an absolute path, a
// "..", "." or empty segment, or a backslash counts as missing.
#include <string>
#include <string_view>

namespace airport {

class Sprite;

class ResourcesFolderLoader {
public:
    static constexpr std::string_view SpritesPath = "Sprites/";
    static constexpr std::string_view NoIconPath = "Sprites/Icons/SP_Icon_NoIcon";
    static constexpr std::size_t kInitialCapacity = 80;

    // The sprite, the fallback icon when the id is missing, or null when the fallback is missing too.
    static Sprite* FetchSpriteById(std::string_view spriteId);
    // The same for an icon that may be left unset: no id gives the no-icon sprite.
    static Sprite* FetchIconById(std::string_view spriteId) {
        return FetchSpriteById(spriteId.empty() ? std::string_view("Icons/SP_Icon_NoIcon") : spriteId);
    }
};

}  // namespace airport

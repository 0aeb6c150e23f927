/*
 * Builds the rich-text tags that place atlas sprites inside a string, with one formatter behind
 * all the getters for fixed sprites.
 */
#include "game/data/core/SpriteAtlas.h"

namespace airport {

// The key is written as given, without a check against the atlas; Experience, for one, yields
// sprite=12 with tint=1.
std::string SpriteAtlasExtensions::ToSpriteTag(int spriteKey, bool color) {
    return "<sprite=" + std::to_string(spriteKey) + (color ? " tint=1>" : " tint=0>");
}

std::string SpriteAtlas::GetDollarSpriteTag() { return SpriteAtlasExtensions::ToSpriteTag(Dollar, true); }
std::string SpriteAtlas::GetHardCurrencySpriteTag() { return SpriteAtlasExtensions::ToSpriteTag(HardCurrency, true); }
std::string SpriteAtlas::ArrowDownSpriteTag() { return SpriteAtlasExtensions::ToSpriteTag(ArrowDown, true); }
std::string SpriteAtlas::ArrowUpSpriteTag() { return SpriteAtlasExtensions::ToSpriteTag(ArrowUp, true); }
std::string SpriteAtlas::GetExperienceSpriteTag() { return SpriteAtlasExtensions::ToSpriteTag(Experience, true); }

}  // namespace airport

#pragma once
// How the window draws a named sprite. The content pack holds no pictures: the game fills this
// table at start (from its icon table and its airlines) with a glyph of the icon font and its
// colour, a badge (a filled square with a few letters: the airline logos) or a plain fill (frames
// and backgrounds, drawn as the image's own rectangle). The UI collector reads it for every image
// and every inline "<sprite=...>" of a text; a name the table lacks is drawn as a placeholder and
// noted once, so a missing entry is seen on the screen and in the log, not hidden.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/DrawList.h"

namespace airport::engine {

enum class SpriteLookKind : uint8_t { Glyph, Badge, Fill };

struct SpriteLook {
    SpriteLookKind kind = SpriteLookKind::Glyph;
    uint32_t glyph = 0;       // the icon font's code point (Glyph)
    DrawColor color{255, 255, 255, 255};  // the glyph's or the badge's letters' colour
    bool useImageColor = false;           // the glyph takes the image's (or the text's) colour
    DrawColor background{0, 0, 0, 0};     // the badge's fill
    std::string letters{};                // the badge's letters
};

class SpriteLooks {
public:
    // Replaces the whole table (names are matched whole, then by their last path segment:
    // "Icons/SP_Icon_Fuel" finds "SP_Icon_Fuel"). Forgets the names noted as unknown.
    static void Install(std::vector<std::pair<std::string, SpriteLook>> looks);
    static void Set(std::string name, SpriteLook look);
    static void Clear();
    // True once a table was installed: before that the collector draws images as rectangles and
    // inline sprites as squares, as it always did (the tests' own scenes).
    static bool Installed();
    static const SpriteLook* Find(std::string_view name);
    // Notes a name drawn without an entry; true the first time (the caller logs it then).
    static bool NoteUnknown(std::string_view name);
    // The names noted so far, in the order first met.
    static const std::vector<std::string>& Unknown();
    static std::size_t Size();
};

}  // namespace airport::engine

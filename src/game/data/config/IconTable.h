#pragma once
// The content pack's icon table (data/config/ui/icon_table.json, "$type" "IconTable"): every
// sprite name the game draws (the pack's icon fields, the "<sprite=N>" tags of its texts, the
// screens' own icon names) mapped to a glyph of the icon font (Debian's
// fonts-material-design-icons-iconfont) and a colour, or to a plain fill (frames and backgrounds,
// drawn as the image's rectangle). The pack has no pictures: this table and the airlines' own data
// (their logos as badges of their colour and short id, their liveries as the aircraft glyph in that
// colour) are the whole look of the icons.
//
// Content-pack fields:
// - "icons": entries of "glyph" (the font's icon name, for readers), "codepoint" (its code point in
//   hex, what is drawn), "sprites" (the names it stands for, at least one; each name once in the
//   whole table), optional "color" ([r, g, b, a], white by default) and "imageColor" (true: the
//   image's or the text's own colour is used instead).
// - "fills": names drawn as their image's plain rectangle.
//
// Names match whole, then by their last path segment ("Icons/SP_Icon_Fuel" finds "SP_Icon_Fuel").
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/Color.h"
#include "game/data/config/ServerUpdatableConfig.h"

namespace airport {

class ContentPack;

struct IconTableEntry {
    std::string glyph;
    uint32_t codepoint = 0;
    engine::Color color{1, 1, 1, 1};
    bool imageColor = false;
    std::vector<std::string> sprites;
};

class IconTable : public ServerUpdatableConfig {
public:
    void Read(ConfigReader& reader) override;
    const std::vector<IconTableEntry>& Icons() const { return _icons; }
    const std::vector<std::string>& Fills() const { return _fills; }

    // Fills the window's sprite looks (engine/render/SpriteLooks.h) from the pack: its icon table,
    // its airlines' logos (badges) and its liveries' pictures. A pack without a table still gets
    // the airlines' looks; every other name then draws as a placeholder.
    static void InstallLooks(const ContentPack& pack);
    // The sprite names the pack's files use (every string field named like an icon, sprite, logo,
    // miniature, frame, thumbnail or badge, and the "<sprite=...>" tags of its texts) that have no
    // look, each once, with the file that first names it. Read from the files under contentRoot.
    static std::vector<std::pair<std::string, std::string>> MissingPackSprites(const ContentPack& pack, const std::string& contentRoot);
    // InstallLooks, then MissingPackSprites logged once each ("[Icons] ..."); the count missing.
    static std::size_t InstallAndReport(const ContentPack& pack, const std::string& contentRoot);

    std::vector<IconTableEntry> _icons;
    std::vector<std::string> _fills;
};

}  // namespace airport

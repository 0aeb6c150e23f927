#pragma once
// A developer overlay the window draws over the game's frame, as plain data both ways: the game
// hands the window what to show (items with their labels, texts and states) and takes back what
// the developer did with them (a click, a typed text, a switch). The window library draws it with
// its own toolkit and calls nothing of the game; a build without the development tools sets no
// overlay source and the window draws nothing here.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace airport::engine {

// Row: a clickable line of cells inside an outline (a list's cell), run as a button is.
enum class DebugOverlayItemKind { Button, Field, Toggle, Text, Choice, Row };

// One cell of a row: a sprite's icon beside a text, on a background (alpha 0: none). The icon is
// the sprite's look as the game resolved it: an icon-font glyph in its colour, or a badge (its
// letters on its fill); a named icon with neither draws as a placeholder square.
struct DebugOverlayCell {
    std::string icon;  // the sprite's name (empty: no icon)
    std::string text;
    std::array<float, 4> background{0, 0, 0, 0};
    uint32_t glyph = 0;                          // the icon font's code point (0: none)
    std::array<float, 4> iconColor{1, 1, 1, 1};  // the glyph's or the badge letters' colour
    std::string badge;                           // a badge's letters (empty: no badge)
    std::array<float, 4> badgeBackground{0, 0, 0, 0};
};

struct DebugOverlayItem {
    std::string name;   // the item's id, unique in the overlay
    DebugOverlayItemKind kind = DebugOverlayItemKind::Text;
    std::string label;  // a button's or a field's button's label, a toggle's name
    std::string text;   // a field's starting text, a text item's text
    bool on = false;    // a toggle's state
    std::string group;  // the section the item is shown in
    std::string hint;   // what a field expects
    float fraction = -1;  // a gauge's fill (0..1); below 0: no gauge
    std::vector<std::string> options;  // a choice's options (text: the selected one)
    std::vector<DebugOverlayCell> cells;  // a row's cells, left to right
    std::array<float, 4> outline{0, 0, 0, 0};  // a row's outline colour (alpha 0: none)
};

struct DebugOverlay {
    std::string title;
    std::string message;  // the last outcome, shown at the top
    std::vector<DebugOverlayItem> items;
};

struct DebugOverlayAction {
    enum class Kind { Run, Close };
    Kind kind = Kind::Run;
    std::string name;  // the item
    std::string text;  // a field's text; a toggle's new state as "1" or "0"; a choice's option
};

// What the window asks each frame: the overlay to draw (null: none), and where the actions go.
struct DebugOverlaySource {
    std::function<const DebugOverlay*()> overlay;
    std::function<void(const std::vector<DebugOverlayAction>&)> apply;
};

}  // namespace airport::engine

#pragma once
// A UI text's rich text as runs: plain text in the colour of the innermost open <color=...> tag
// (a name or #RGB[A]/#RRGGBB[AA]; the text's own colour outside), and each <sprite=N> (also
// <sprite name="..."> and <sprite=N tint=1>) as a run of its own. Other tags (<b>, <size=...>, ...)
// are dropped for now; anything between "<" and ">" that is not a tag stays text.
#include <string>
#include <string_view>
#include <vector>

#include "engine/Color.h"

namespace airport::engine::ui {

struct RichTextRun {
    std::string text;
    Color color;
    int sprite = -1;  // >= 0: an inline sprite (a named sprite reads 0)
    bool tint = false;
};

std::vector<RichTextRun> ParseRichText(std::string_view text, Color baseColor);

}  // namespace airport::engine::ui

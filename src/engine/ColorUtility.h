#pragma once
// HTML colour strings: "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" (hex digits in either case) and
// the named colours of the engine's rich text ("red", "cyan", "orange", ...).
#include <string>
#include <string_view>

namespace airport::engine {

struct Color;

class ColorUtility {
public:
    // On failure returns false and leaves `color` unchanged. A missing alpha reads as opaque.
    static bool TryParseHtmlString(std::string_view htmlString, Color& color);
    // Upper-case hex without '#': "RRGGBB" and "RRGGBBAA", channels as the byte conversion.
    static std::string ToHtmlStringRGB(const Color& color);
    static std::string ToHtmlStringRGBA(const Color& color);
};

}  // namespace airport::engine

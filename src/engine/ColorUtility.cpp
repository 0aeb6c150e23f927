/*
 * Translates between colours and their HTML text. Parsing splits on the first character: a "#"
 * leads to the hex digits, anything else to a lookup in the name table, and both ways build a
 * Color32 that converts to the caller's Color. Formatting goes the other way, through the byte
 * conversion.
 */
#include "engine/ColorUtility.h"

#include <array>
#include <cctype>
#include <cstdint>
#include <cstdio>

#include "engine/Color.h"
#include "engine/Color32.h"

namespace airport::engine {
namespace {

// Packed as 0xRRGGBBAA. The values differ from Color's constants in places: "green" here is
// 0x008000, and full green is "lime".
struct NamedColor {
    std::string_view name;
    uint32_t rgba;
};

// The rich-text colour names.
constexpr std::array<NamedColor, 22> kNamed{{
    {"red", 0xFF0000FF},       {"cyan", 0x00FFFFFF},     {"blue", 0x0000FFFF},   {"darkblue", 0x0000A0FF},
    {"lightblue", 0xADD8E6FF}, {"purple", 0x800080FF},   {"yellow", 0xFFFF00FF}, {"lime", 0x00FF00FF},
    {"fuchsia", 0xFF00FFFF},   {"white", 0xFFFFFFFF},    {"silver", 0xC0C0C0FF}, {"grey", 0x808080FF},
    {"black", 0x000000FF},     {"orange", 0xFFA500FF},   {"brown", 0xA52A2AFF},  {"maroon", 0x800000FF},
    {"green", 0x008000FF},     {"olive", 0x808000FF},    {"navy", 0x000080FF},   {"teal", 0x008080FF},
    {"aqua", 0x00FFFFFF},      {"magenta", 0xFF00FFFF},
}};

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

Color FromRgba(uint32_t rgba) {
    // Each cast keeps the low eight bits, so for 0xFFA500FF the shifts give FF, A5, 00 and FF.
    return Color32(static_cast<uint8_t>(rgba >> 24), static_cast<uint8_t>(rgba >> 16), static_cast<uint8_t>(rgba >> 8),
                   static_cast<uint8_t>(rgba));
}

// Only `a` is folded, so `b` must already be lower case, as the table's names are.
bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != b[i]) return false;
    return true;
}

}  // namespace

bool ColorUtility::TryParseHtmlString(std::string_view html, Color& color) {
    if (html.empty()) return false;
    if (html[0] != '#') {
        for (const auto& named : kNamed) {
            if (EqualsIgnoreCase(html, named.name)) {
                color = FromRgba(named.rgba);
                return true;
            }
        }
        return false;
    }
    const std::string_view hex = html.substr(1);
    const size_t n = hex.size();
    // A lone "#" has no digits and is refused here too.
    if (n != 3 && n != 4 && n != 6 && n != 8) return false;
    std::array<int, 8> digits{};
    for (size_t i = 0; i < n; ++i) {
        digits[i] = HexDigit(hex[i]);
        if (digits[i] < 0) return false;
    }
    // Alpha starts opaque, so the three-channel forms can leave it untouched.
    std::array<uint8_t, 4> channels{0, 0, 0, 255};
    const bool shortForm = n <= 4;
    // Number of channels given: "#F80C" has 4 digits and 4 channels, "#FF8800" has 6 digits and 3.
    const size_t count = shortForm ? n : n / 2;
    for (size_t c = 0; c < count; ++c) {
        // Short form doubles each digit: "#F80" is "#FF8800".
        channels[c] = shortForm ? static_cast<uint8_t>(digits[c] * 17)
                                : static_cast<uint8_t>(digits[2 * c] * 16 + digits[2 * c + 1]);
    }
    // Assigned only after every digit has been accepted, which keeps the caller's colour intact on
    // failure.
    color = Color32(channels[0], channels[1], channels[2], channels[3]);
    return true;
}

std::string ColorUtility::ToHtmlStringRGB(const Color& color) {
    const Color32 c = color;
    // Six digits and the terminating zero need 7 bytes; the RGBA form needs 9.
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, "%02X%02X%02X", c.r, c.g, c.b);
    return buffer;
}

std::string ColorUtility::ToHtmlStringRGBA(const Color& color) {
    const Color32 c = color;
    char buffer[12];
    std::snprintf(buffer, sizeof buffer, "%02X%02X%02X%02X", c.r, c.g, c.b, c.a);
    return buffer;
}

}  // namespace airport::engine

/*
 * Builds colour markup, replaces text in place and tests for blank text. The float and Color forms
 * of WithColor turn their channels into eight hexadecimal digits and end in the form that takes
 * the digits, which alone writes the tag. The optional and pointer forms of IsNullOrEmpty settle
 * absence first, then defer to the string_view form.
 */
#include "game/data/tinkerholt/Strings.h"

#include <algorithm>
#include <cmath>

namespace Tinkerholt::Extensions::Strings {
namespace {
// 0.5 gives 127.5, which rounds to 128 and appends "80". The clamp keeps both digit lookups within
// kHex.
void AppendChannel(std::string& out, float channel) {
    static const char* const kHex = "0123456789ABCDEF";
    const float clamped = std::clamp(channel, 0.0f, 1.0f);
    const int byte = static_cast<int>(std::nearbyint(clamped * 255.0f));  // half to even
    out += kHex[byte >> 4];
    out += kHex[byte & 0xF];
}
}  // namespace

std::string WithColor(std::string_view text, float r, float g, float b, float a) {
    std::string hex;
    AppendChannel(hex, r);
    AppendChannel(hex, g);
    AppendChannel(hex, b);
    AppendChannel(hex, a);
    return WithColor(text, hex);
}

std::string WithColor(std::string_view text, const airport::engine::Color& color) {
    return WithColor(text, color.r, color.g, color.b, color.a);
}

// Both arguments are inserted as they stand, with no check or escaping.
std::string WithColor(std::string_view text, std::string_view hexColor) {
    std::string out = "<color=#";
    out += hexColor;
    out += '>';
    out += text;
    out += "</color>";
    return out;
}

// Neither view may point into `text`, which changes during the loop.
void ReplaceAll(std::string& text, std::string_view what, std::string_view with) {
    if (what.empty()) return;
    // Resuming after the inserted text lets "a" become "aa" without looping forever.
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size())) text.replace(at, what.size(), with);
}

bool IsNullOrEmpty(std::string_view text) {
    // The cast matters because isspace is undefined for negative char values, such as UTF-8 bytes
    // where char is signed.
    for (const char c : text)
        if (!std::isspace(static_cast<unsigned char>(c))) return false;
    return true;
}

bool IsNullOrEmpty(const std::optional<std::string>& text) { return !text || IsNullOrEmpty(std::string_view(*text)); }

bool IsNullOrEmpty(const char* text) { return text == nullptr || IsNullOrEmpty(std::string_view(text)); }

}  // namespace Tinkerholt::Extensions::Strings

/*
 * Hashes UTF-8 text by first turning it into UTF-16 code units, so both entry points give the same
 * number for the same text.
 */
#include "game/data/core/TextHash.h"

#include <string>

namespace airport {
namespace {

std::u16string ToUtf16(std::string_view text) {
    std::u16string out;
    for (size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        auto at = [&](size_t k) { return static_cast<unsigned char>(text[i + k]) & 0x3Fu; };
        char32_t cp = 0xFFFD;
        size_t length = 1;
        // The lead byte gives the sequence length. Each longer form also needs its last byte
        // inside the text; a cut-off sequence or stray continuation byte keeps the defaults, one
        // U+FFFD for one byte.
        if (c < 0x80) {
            cp = c;
        } else if ((c >> 5) == 0x6 && i + 1 < text.size()) {
            cp = ((c & 0x1Fu) << 6) | at(1);
            length = 2;
        } else if ((c >> 4) == 0xE && i + 2 < text.size()) {
            cp = ((c & 0x0Fu) << 12) | (at(1) << 6) | at(2);
            length = 3;
        } else if ((c >> 3) == 0x1E && i + 3 < text.size()) {
            cp = ((c & 0x07u) << 18) | (at(1) << 12) | (at(2) << 6) | at(3);
            length = 4;
        }
        if (cp >= 0x10000) {
            // Makes a surrogate pair: U+1F600 leaves 0xF600, which gives 0xD83D and 0xDE00.
            cp -= 0x10000;
            out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
        } else {
            out.push_back(static_cast<char16_t>(cp));
        }
        i += length;
    }
    return out;
}

}  // namespace

int32_t TextHash::OfUtf16(std::u16string_view text) {
    // Unsigned, so that overflow wraps instead of being undefined. Empty text leaves both at their
    // start value.
    uint32_t h1 = 5381;
    uint32_t h2 = 5381;
    for (size_t i = 0; i < text.size(); i += 2) {
        const char16_t even = text[i];
        if (even == 0) break;
        h1 = (h1 * 33u) ^ even;
        if (i + 1 >= text.size()) break;
        const char16_t odd = text[i + 1];
        if (odd == 0) break;
        h2 = (h2 * 33u) ^ odd;
    }
    return static_cast<int32_t>(h1 + h2 * 1566083941u);
}

int32_t TextHash::OfUtf8(std::string_view text) { return OfUtf16(ToUtf16(text)); }

}  // namespace airport

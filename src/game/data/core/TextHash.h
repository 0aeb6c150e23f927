#pragma once
// The 32-bit hash of a text that stays the same in every run (the image store's keys and the
// local notifications' ids): two 33-multiply accumulators over the UTF-16 code units taken in
// pairs, up to the end or a code unit 0.
#include <cstdint>
#include <string_view>

namespace airport {

class TextHash {
public:
    static int32_t OfUtf16(std::u16string_view text);
    // Over the UTF-16 code units of UTF-8 text (a malformed byte counts as U+FFFD).
    static int32_t OfUtf8(std::string_view text);
};

}  // namespace airport

#pragma once
// Reads JSON text that comes from outside (a news body, a page document) without trusting its
// size or shape: a text over the byte cap or nested deeper than the depth cap is refused before
// the reader builds anything, and a syntax error becomes a message. Never throws.
#include <cstddef>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace airport {

struct JsonBounds {
    static constexpr std::size_t kMaxBytes = 1024u * 1024u;
    // Objects and arrays inside one another; the page documents' item tree (two levels an item)
    // is capped on its own below this.
    static constexpr int kMaxNesting = 160;
};

class BoundedJson {
public:
    // True with the value in `out`; false with the reason in `error` (`out` left null).
    static bool Read(std::string_view text, nlohmann::json& out, std::string& error, std::size_t maxBytes = JsonBounds::kMaxBytes,
                     int maxNesting = JsonBounds::kMaxNesting) noexcept;
    // The deepest nesting of objects and arrays in the text (strings skipped); stops counting
    // past `limit` and gives limit + 1.
    static int Nesting(std::string_view text, int limit) noexcept;
};

}  // namespace airport

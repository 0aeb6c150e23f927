#pragma once
// Text helpers for rich text and user input.
#include <optional>
#include <string>
#include <string_view>

#include "base/DateTime.h"
#include "engine/Color.h"

namespace airport {

class StringExtensions {
public:
    // "<color=#RRGGBBAA>" + text + "</color>".
    static std::string ToColored(std::string_view text, const engine::Color& color);
    // The date-time written in the text (current culture), converted to UTC; none when it does not parse.
    static std::optional<DateTime> ToConditionalDateTimeUtc(std::string_view text);
    static std::optional<DateTime> ToConditionalDateTime(std::string_view text);
    // The text without commas, points, underscores and spaces.
    static std::string Sanitize(std::string_view text);
    // The text without any "<...>" run; an unclosed "<" drops the rest.
    static std::string StripRichTextTags(std::string_view text);
};

}  // namespace airport

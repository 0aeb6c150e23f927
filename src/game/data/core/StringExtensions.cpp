/*
 * Colours, parses and cleans texts; each helper leaves its input alone and returns a new value.
 */
#include "game/data/core/StringExtensions.h"

#include "base/CultureInfo.h"
#include "engine/ColorUtility.h"

namespace airport {

std::string StringExtensions::ToColored(std::string_view text, const engine::Color& color) {
    return "<color=#" + engine::ColorUtility::ToHtmlStringRGBA(color) + ">" + std::string(text) + "</color>";
}

std::optional<DateTime> StringExtensions::ToConditionalDateTimeUtc(std::string_view text) {
    // The current culture decides how the text is read, so the same text can parse differently
    // under another one.
    auto parsed = DateTime::TryParse(text, CultureInfo::CurrentCulture());
    if (!parsed) return std::nullopt;
    return parsed->ToUniversalTime();
}

// Forwards to the UTC version, so this result is in UTC as well.
std::optional<DateTime> StringExtensions::ToConditionalDateTime(std::string_view text) {
    return ToConditionalDateTimeUtc(text);
}

// For example, "1.250,5" becomes "12505".
std::string StringExtensions::Sanitize(std::string_view text) {
    std::string out;
    for (char c : text)
        if (c != ',' && c != '.' && c != '_' && c != ' ') out += c;
    return out;
}

std::string StringExtensions::StripRichTextTags(std::string_view text) {
    std::string out;
    size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '<') {
            const size_t close = text.find('>', i);
            // With no closing bracket left the loop ends, so "5 < 6" gives "5 " with its trailing
            // space.
            if (close == std::string_view::npos) break;
            i = close + 1;
            continue;
        }
        out += text[i++];
    }
    return out;
}

}  // namespace airport

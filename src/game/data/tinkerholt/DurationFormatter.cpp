/*
 * Splits a duration format into bracketed optional sections and plain runs, formats each on its
 * own and joins the results from left to right. Brackets are matched before quotes are looked at,
 * so a bracket inside quoted text still opens or closes a section.
 */
#include "game/data/tinkerholt/DurationFormatter.h"

#include <stdexcept>

namespace Tinkerholt {
namespace {

std::string FormatSection(const airport::TimeSpan& span, std::string_view section) {
    // An empty section, as in "[]", gives no text and is not passed to ToString.
    if (section.empty()) return {};
    return span.ToString(section);
}

}  // namespace

std::string DurationFormatter::ZeroForm(std::string_view section) {
    std::string zero;
    std::size_t i = 0;
    while (i < section.size()) {
        const char c = section[i];
        if (c == '\'') {
            const auto close = section.find('\'', i + 1);
            if (close != std::string_view::npos && close > i + 1) {
                zero.append(section.substr(i + 1, close - i - 1));
                i = close + 1;
                continue;
            }
            ++i;  // an unmatched or empty quote contributes nothing
        } else if (c == '\\') {
            // A backslash at the very end adds nothing, and the step of two then ends the loop.
            if (i + 1 < section.size()) zero += section[i + 1];
            i += 2;
        } else {
            // Counts characters, not fields: "hh" gives "00", and "d'd '" gives "0d ".
            zero += '0';
            ++i;
        }
    }
    return zero;
}

std::string DurationFormatter::Format(std::string_view format, const airport::TimeSpan& span) {
    std::string result;
    std::size_t i = 0;
    while (i < format.size()) {
        if (format[i] == '[') {
            const auto close = format.find(']', i + 1);
            if (close == std::string_view::npos) {
                ++i;  // an unclosed bracket belongs to no section
                continue;
            }
            const std::string_view optional = format.substr(i + 1, close - i - 1);
            const std::string text = FormatSection(span, optional);
            // With zero days "d'd '" formats as "0d ", equals its zero form and is dropped; with
            // two days "2d " differs and is kept.
            if (text != ZeroForm(optional)) result += text;
            i = close + 1;
        } else {
            const auto next = format.find('[', i);
            const auto end = next == std::string_view::npos ? format.size() : next;
            result += FormatSection(span, format.substr(i, end - i));
            i = end;
        }
    }
    return result;
}

std::string DurationFormatter::Format(std::string_view format, const std::any& argument) {
    // The pointer form of any_cast gives null for an empty argument or another type, which leads
    // to the throw below.
    if (const auto* span = std::any_cast<airport::TimeSpan>(&argument)) return Format(format, *span);
    throw std::invalid_argument(kRequiresTimeSpan);
}

}  // namespace Tinkerholt

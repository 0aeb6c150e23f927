/*
 * Turns the text typed into debug items into numbers or switch states, and runs the toggles. The
 * parsers trim blanks and return an empty optional for text they can't accept, so a caller can
 * refuse it before changing anything.
 */
#include "game/screens/debug/DebugItem.h"

#include <cctype>
#include <charconv>
#include <limits>

namespace airport {

namespace debug_parse {

std::string Trim(std::string_view text) {
    size_t first = 0, last = text.size();
    while (first < last && std::isspace(static_cast<unsigned char>(text[first]))) ++first;
    while (last > first && std::isspace(static_cast<unsigned char>(text[last - 1]))) --last;
    return std::string(text.substr(first, last - first));
}

std::optional<int64_t> Int64(std::string_view text) {
    // This copy must stay alive while digits is in use, because digits only views it.
    const std::string trimmed = Trim(text);
    std::string_view digits = trimmed;
    // A leading "+" is a sign like "-" for the player typing it.
    if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
    if (digits.empty() || digits.front() == '+') return std::nullopt;
    int64_t value = 0;
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // Both checks matter: the first catches overflow and text without digits, the second leftovers
    // as in "12abc".
    if (ec != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    return value;
}

std::optional<int32_t> Int32(std::string_view text) {
    const auto value = Int64(text);
    // Parsing wide first lets 2147483648 be refused here instead of wrapping to a negative number.
    if (!value || *value < std::numeric_limits<int32_t>::min() || *value > std::numeric_limits<int32_t>::max()) return std::nullopt;
    return static_cast<int32_t>(*value);
}

std::string NotAWholeNumber(std::string_view text) { return "\"" + std::string(text) + "\" is not a whole number in range: nothing changed"; }

std::optional<bool> Switch(std::string_view text) {
    std::string lower = Trim(text);
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (lower == "1" || lower == "on" || lower == "true") return true;
    if (lower == "0" || lower == "off" || lower == "false") return false;
    return std::nullopt;
}

}  // namespace debug_parse

DebugOutcome DebugToggle::Run(const std::string& text) {
    // Blank text flips the current state, while a typed word sets it outright, so repeating "on"
    // keeps it on.
    bool on = !IsOn();
    if (!debug_parse::Trim(text).empty()) {
        const auto parsed = debug_parse::Switch(text);
        if (!parsed) return DebugOutcome::Refused("\"" + text + "\" is not on or off: nothing changed");
        on = *parsed;
    }
    Set(on);
    return DebugOutcome::Done(Label() + (on ? " on" : " off"));
}

}  // namespace airport

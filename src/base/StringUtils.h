#pragma once
// The few .NET string operations the game relies on, on UTF-8 text. Ordinal operations compare
// bytes: for ASCII (and the order of most text) this is .NET's ordinal order over UTF-16 code
// units; it differs only between characters above U+FFFF and U+E000..U+FFFF. Case-insensitive
// operations and ToLower/ToUpperInvariant fold ASCII letters only; white space is ASCII white
// space (space, \t, \n, \v, \f, \r).
#include <string>
#include <string_view>
#include <vector>

namespace airport {

enum class StringSplitOptions { None = 0, RemoveEmptyEntries = 1, TrimEntries = 2, RemoveEmptyTrimmed = 3 };

class StringUtils {
public:
    // string.CompareOrdinal: negative, zero or positive.
    static int CompareOrdinal(std::string_view a, std::string_view b);
    static int CompareOrdinalIgnoreCase(std::string_view a, std::string_view b);
    static bool EqualsOrdinalIgnoreCase(std::string_view a, std::string_view b);

    static bool StartsWith(std::string_view text, std::string_view prefix) { return text.starts_with(prefix); }
    static bool EndsWith(std::string_view text, std::string_view suffix) { return text.ends_with(suffix); }
    static bool StartsWithIgnoreCase(std::string_view text, std::string_view prefix);
    static bool EndsWithIgnoreCase(std::string_view text, std::string_view suffix);
    static bool Contains(std::string_view text, std::string_view value) { return text.find(value) != std::string_view::npos; }

    static bool IsWhiteSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
    static std::string_view Trim(std::string_view text);
    static std::string_view TrimStart(std::string_view text);
    static std::string_view TrimEnd(std::string_view text);
    // Trims any of the given characters.
    static std::string_view Trim(std::string_view text, std::string_view chars);

    // As string.Split: "a,,b" gives {"a", "", "b"} and "" gives {""} unless empty entries are
    // removed. TrimEntries trims each entry (before the removal of empty ones).
    static std::vector<std::string> Split(std::string_view text, char separator,
                                          StringSplitOptions options = StringSplitOptions::None);
    // An empty separator gives the whole text as the only entry.
    static std::vector<std::string> Split(std::string_view text, std::string_view separator,
                                          StringSplitOptions options = StringSplitOptions::None);
    static std::string Join(std::string_view separator, const std::vector<std::string>& values);

    // Replaces every occurrence, left to right, without rescanning replaced text. An empty
    // oldValue throws std::invalid_argument (as .NET).
    static std::string Replace(std::string_view text, std::string_view oldValue, std::string_view newValue);

    static std::string ToLowerInvariant(std::string_view text);
    static std::string ToUpperInvariant(std::string_view text);

    // A std::string cannot be null: these test for empty / empty or only white space.
    static bool IsNullOrEmpty(std::string_view text) { return text.empty(); }
    static bool IsNullOrWhiteSpace(std::string_view text) { return TrimStart(text).empty(); }
};

}  // namespace airport

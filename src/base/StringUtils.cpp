/*
 * Compares, trims, splits, joins, replaces and folds text byte by byte. Case folding touches ASCII
 * letters only, so the bytes of multi-byte UTF-8 characters pass through unchanged. The two
 * ordinal comparisons share CompareBytes and differ in the fold they pass to it. Both Split forms
 * end in the one with a string separator, which cuts the text into views and leaves trimming,
 * filtering and copying to Finish. The trimming methods return views into the caller's text, which
 * must outlive them.
 */
#include "base/StringUtils.h"

#include <algorithm>
#include <stdexcept>

namespace airport {
namespace {

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

template <class Fold>
int CompareBytes(std::string_view a, std::string_view b, Fold fold) {
    const size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i) {
        // Compared as unsigned bytes: where char is signed, a UTF-8 byte such as 0xC3 would
        // otherwise be negative and sort before 'a'.
        const int x = static_cast<unsigned char>(fold(a[i]));
        const int y = static_cast<unsigned char>(fold(b[i]));
        if (x != y) return x - y;
    }
    // When the shared length is equal, the shorter text sorts first: "ab" before "abc".
    return a.size() < b.size() ? -1 : (a.size() > b.size() ? 1 : 0);
}

std::vector<std::string> Finish(std::vector<std::string_view> parts, StringSplitOptions options) {
    const bool trim = (static_cast<int>(options) & static_cast<int>(StringSplitOptions::TrimEntries)) != 0;
    const bool removeEmpty = (static_cast<int>(options) & static_cast<int>(StringSplitOptions::RemoveEmptyEntries)) != 0;
    std::vector<std::string> out;
    out.reserve(parts.size());
    for (std::string_view part : parts) {
        // Trimming comes before the empty test so that a blank entry counts as empty: with both
        // options " a, ,b" gives {"a", "b"}.
        if (trim) part = StringUtils::Trim(part);
        if (removeEmpty && part.empty()) continue;
        out.emplace_back(part);
    }
    return out;
}

}  // namespace

int StringUtils::CompareOrdinal(std::string_view a, std::string_view b) {
    return CompareBytes(a, b, [](char c) { return c; });
}

int StringUtils::CompareOrdinalIgnoreCase(std::string_view a, std::string_view b) {
    // .NET folds to upper case for OrdinalIgnoreCase, which orders '_' after letters.
    return CompareBytes(a, b, Upper);
}

bool StringUtils::EqualsOrdinalIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    // Folding to lower case here and to upper case in CompareOrdinalIgnoreCase gives the same
    // answer on equality; only the order depends on the direction.
    for (size_t i = 0; i < a.size(); ++i)
        if (Lower(a[i]) != Lower(b[i])) return false;
    return true;
}

bool StringUtils::StartsWithIgnoreCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() && EqualsOrdinalIgnoreCase(text.substr(0, prefix.size()), prefix);
}

bool StringUtils::EndsWithIgnoreCase(std::string_view text, std::string_view suffix) {
    // The length test must come first: with a longer suffix the unsigned subtraction would wrap
    // and substr would throw.
    return text.size() >= suffix.size() && EqualsOrdinalIgnoreCase(text.substr(text.size() - suffix.size()), suffix);
}

std::string_view StringUtils::TrimStart(std::string_view text) {
    while (!text.empty() && IsWhiteSpace(text.front())) text.remove_prefix(1);
    return text;
}

std::string_view StringUtils::TrimEnd(std::string_view text) {
    while (!text.empty() && IsWhiteSpace(text.back())) text.remove_suffix(1);
    return text;
}

std::string_view StringUtils::Trim(std::string_view text) { return TrimEnd(TrimStart(text)); }

std::string_view StringUtils::Trim(std::string_view text, std::string_view chars) {
    while (!text.empty() && chars.find(text.front()) != std::string_view::npos) text.remove_prefix(1);
    while (!text.empty() && chars.find(text.back()) != std::string_view::npos) text.remove_suffix(1);
    return text;
}

std::vector<std::string> StringUtils::Split(std::string_view text, char separator, StringSplitOptions options) {
    return Split(text, std::string_view(&separator, 1), options);
}

std::vector<std::string> StringUtils::Split(std::string_view text, std::string_view separator, StringSplitOptions options) {
    std::vector<std::string_view> parts;
    if (separator.empty()) {
        parts.push_back(text);
    } else {
        size_t start = 0;
        while (true) {
            const size_t at = text.find(separator, start);
            if (at == std::string_view::npos) {
                // The text after the last separator is an entry even when it is empty: "a," gives
                // {"a", ""}.
                parts.push_back(text.substr(start));
                break;
            }
            parts.push_back(text.substr(start, at - start));
            start = at + separator.size();
        }
    }
    return Finish(std::move(parts), options);
}

std::string StringUtils::Join(std::string_view separator, const std::vector<std::string>& values) {
    std::string out;
    for (size_t i = 0; i < values.size(); ++i) {
        if (i > 0) out += separator;
        out += values[i];
    }
    return out;
}

std::string StringUtils::Replace(std::string_view text, std::string_view oldValue, std::string_view newValue) {
    // An empty oldValue would match at start without moving it on, so the loop below would never
    // end.
    if (oldValue.empty()) throw std::invalid_argument("String cannot be of zero length (oldValue).");
    std::string out;
    size_t start = 0;
    while (true) {
        const size_t at = text.find(oldValue, start);
        if (at == std::string_view::npos) break;
        out.append(text.substr(start, at - start));
        out.append(newValue);
        // Continuing after the match keeps matches from overlapping: "aaa" with "aa" replaced by
        // "b" becomes "ba".
        start = at + oldValue.size();
    }
    out.append(text.substr(start));
    return out;
}

std::string StringUtils::ToLowerInvariant(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = Lower(c);
    return out;
}

std::string StringUtils::ToUpperInvariant(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = Upper(c);
    return out;
}

}  // namespace airport

/*
 * Parses JSON only after checking its size and then its bracket depth, so oversized or deeply
 * nested text is refused before the parser sees it.
 */
#include "game/data/core/BoundedJson.h"

#include <exception>

namespace airport {

int BoundedJson::Nesting(std::string_view text, int limit) noexcept {
    int depth = 0, deepest = 0;
    bool inString = false, escaped = false;
    for (char c : text) {
        // Brackets inside a string don't count, and an escaped quote doesn't end the string.
        if (inString) {
            if (escaped) escaped = false;
            else if (c == '\\') escaped = true;
            else if (c == '"') inString = false;
            continue;
        }
        if (c == '"') inString = true;
        else if (c == '{' || c == '[') {
            if (++depth > deepest) deepest = depth;
            // Stops at the first bracket past the limit: with a limit of 2, "[[[" returns 3
            // whatever follows.
            if (deepest > limit) return limit + 1;
        } else if ((c == '}' || c == ']') && depth > 0) {
            --depth;
        }
    }
    return deepest;
}

bool BoundedJson::Read(std::string_view text, nlohmann::json& out, std::string& error, std::size_t maxBytes, int maxNesting) noexcept {
    // Cleared first, so a refused text leaves null rather than the caller's earlier value. On
    // success, error is left as it was.
    out = nullptr;
    if (text.size() > maxBytes) {
        error = "the text is " + std::to_string(text.size()) + " bytes, over the " + std::to_string(maxBytes) + " bytes allowed";
        return false;
    }
    if (Nesting(text, maxNesting) > maxNesting) {
        error = "the text is nested deeper than " + std::to_string(maxNesting) + " levels";
        return false;
    }
    try {
        out = nlohmann::json::parse(text.begin(), text.end());
        return true;
    } catch (const std::exception& e) {
        out = nullptr;
        error = e.what();
        return false;
    } catch (...) {
        out = nullptr;
        error = "unreadable JSON";
        return false;
    }
}

}  // namespace airport

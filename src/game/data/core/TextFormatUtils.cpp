/*
 * Lowers ASCII capitals and puts an underscore before each one after the first character, so
 * "HTTPCode" gives "h_t_t_p_code".
 */
#include "game/data/core/TextFormatUtils.h"

namespace airport {

std::string TextFormatUtils::ToSnakeCase(std::string_view text) {
    if (text.size() < 2) return std::string(text);
    auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
    std::string out(1, lower(text[0]));
    for (size_t i = 1; i < text.size(); ++i) {
        const char c = text[i];
        if (c >= 'A' && c <= 'Z') {
            out += '_';
            out += lower(c);
        } else {
            // Digits, spaces and the bytes of non-ASCII UTF-8 characters pass unchanged.
            out += c;
        }
    }
    return out;
}

}  // namespace airport

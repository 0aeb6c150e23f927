/*
 * Judges an address by its text alone, in order: forbidden characters, scheme, then the part that
 * holds the host.
 */
#include "game/data/core/WebAddressRule.h"

#include <cctype>
#include <string>

namespace airport {

bool WebAddressRule::IsAllowed(std::string_view address) noexcept {
    for (char c : address) {
        const auto u = static_cast<unsigned char>(c);
        if (u <= 0x20 || u == 0x7f) return false;
    }
    std::string lower;
    // Eight characters cover the longer scheme; substr accepts a shorter address.
    for (char c : address.substr(0, 8)) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    size_t rest = 0;
    if (lower.rfind("https://", 0) == 0) rest = 8;
    else if (lower.rfind("http://", 0) == 0) rest = 7;
    else return false;
    const std::string_view after = address.substr(rest);
    const size_t end = after.find_first_of("/?#");
    const std::string_view authority = after.substr(0, end);
    // A host is needed; user information before '@' could hide the real host from a reader.
    return !authority.empty() && authority.find('@') == std::string_view::npos && authority.front() != ':';
}

}  // namespace airport

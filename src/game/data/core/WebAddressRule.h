#pragma once
// Addresses that text from outside (a news page, a page document) may open in the browser or
// fetch a picture from: absolute http or https addresses with a host, and nothing else (no
// "javascript:", "file:", "intent:", relative paths or control characters).
#include <string_view>

namespace airport {

class WebAddressRule {
public:
    static bool IsAllowed(std::string_view address) noexcept;
};

}  // namespace airport

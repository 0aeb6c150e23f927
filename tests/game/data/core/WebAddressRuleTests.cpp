// The addresses outside text may open or fetch: absolute http(s) with a host only.
#include <gtest/gtest.h>

#include "game/data/core/WebAddressRule.h"

namespace airport {
namespace {

// Runs a table of addresses through the rule and prints the address of a row that fails. The
// accepted rows show that an upper-case scheme, a port, a query, a fragment and a bracketed IPv6
// host all pass. The refused ones cover other schemes, a missing scheme or host, user information
// before the host, and spaces or line breaks.
TEST(WebAddressRule, OnlyAbsoluteHttpAddressesWithAHostPass) {
    struct Case {
        const char* address;
        bool allowed;
    };
    const Case cases[] = {
        {"https://example.com/news?id=1#top", true},
        {"HTTP://example.com", true},
        {"https://127.0.0.1:9/a.png", true},
        {"http://[::1]/", true},
        {"javascript:alert(1)", false},
        {"file:///etc/passwd", false},
        {"intent://scan/#Intent;scheme=zxing;end", false},
        {"//example.com/a.png", false},
        {"/news/a.png", false},
        {"https://", false},
        {"https:///path", false},
        {"https://user@evil.example/", false},
        {"https://example.com/a b", false},
        {"https://example.com/\n", false},
        {" https://example.com", false},
        {"", false},
    };
    for (const Case& c : cases) EXPECT_EQ(WebAddressRule::IsAllowed(c.address), c.allowed) << c.address;
}

}  // namespace
}  // namespace airport

/*
 * Checks colours held as floats and as bytes, and the ways between them: HTML text, arithmetic,
 * interpolation and HSV. Float channels may leave the range 0 to 1 during arithmetic and are
 * clamped when they turn into bytes or text. Exact results are compared channel by channel, since
 * the colour's own equality allows for rounding noise.
 */
#include <gtest/gtest.h>

#include "engine/Color.h"
#include "engine/Color32.h"
#include "engine/ColorUtility.h"

namespace airport::engine {
namespace {

void ExpectChannels(const Color& c, float r, float g, float b, float a) {
    EXPECT_FLOAT_EQ(c.r, r);
    EXPECT_FLOAT_EQ(c.g, g);
    EXPECT_FLOAT_EQ(c.b, b);
    EXPECT_FLOAT_EQ(c.a, a);
}

TEST(ServicesColor, HtmlStringsParseAndFormat) {
    struct Case {
        const char* html;
        Color32 expected;
        const char* rgba;  // formatted back
    };
    // Short forms double each digit, so #abc reads as AABBCC, and a form without alpha gets 255.
    // Both digits and colour names are read in either case.
    const std::vector<Case> cases{
        {"#FF8000", {255, 128, 0, 255}, "FF8000FF"},
        {"#ff8000", {255, 128, 0, 255}, "FF8000FF"},
        {"#12345678", {0x12, 0x34, 0x56, 0x78}, "12345678"},
        {"#abc", {0xAA, 0xBB, 0xCC, 255}, "AABBCCFF"},
        {"#abcd", {0xAA, 0xBB, 0xCC, 0xDD}, "AABBCCDD"},
        {"#00000000", {0, 0, 0, 0}, "00000000"},
        {"red", {255, 0, 0, 255}, "FF0000FF"},
        {"Orange", {255, 165, 0, 255}, "FFA500FF"},
        {"lightblue", {0xAD, 0xD8, 0xE6, 255}, "ADD8E6FF"},
    };
    for (const auto& c : cases) {
        Color parsed;
        ASSERT_TRUE(ColorUtility::TryParseHtmlString(c.html, parsed)) << c.html;
        EXPECT_EQ(static_cast<Color32>(parsed), c.expected) << c.html;
        EXPECT_EQ(ColorUtility::ToHtmlStringRGBA(parsed), c.rgba) << c.html;
        // The RGB text is the RGBA text without its last two digits, the alpha.
        EXPECT_EQ(ColorUtility::ToHtmlStringRGB(parsed), std::string(c.rgba).substr(0, 6)) << c.html;
        // Every byte colour survives a format-parse round trip exactly.
        Color again;
        ASSERT_TRUE(ColorUtility::TryParseHtmlString("#" + ColorUtility::ToHtmlStringRGBA(parsed), again));
        EXPECT_TRUE(again.Equals(parsed)) << c.html;
    }
}

TEST(ServicesColor, BadHtmlStringsFailAndLeaveTheColour) {
    // The digit counts 0, 2, 5, 7 and 9 are refused, as are non-hex digits, hex without its #,
    // unknown names and stray spaces, which are not trimmed.
    for (const char* bad : {"", "#", "#12", "#12345", "#1234567", "#123456789", "#GG0000", "FF0000", "notacolor",
                            " #FF0000", "#FF0000 ", "re d"}) {
        // Starting from a known colour shows that a failed parse writes nothing, not even a
        // partial result.
        Color c = Color::cyan;
        EXPECT_FALSE(ColorUtility::TryParseHtmlString(bad, c)) << '"' << bad << '"';
        EXPECT_TRUE(c.Equals(Color::cyan)) << bad;
    }
}

TEST(ServicesColor, FormattingClampsAndRoundsChannels) {
    // 2 is held at FF and -1 at 00, while 0.5 * 255 = 127.5 rounds up to 128, which is 80 in hex.
    EXPECT_EQ(ColorUtility::ToHtmlStringRGBA(Color(2.0f, -1.0f, 0.5f, 1.0f)), "FF0080FF");
    EXPECT_EQ(ColorUtility::ToHtmlStringRGB(Color(0.8f, 0.2f, 0.2f)), "CC3333");
    EXPECT_EQ(ColorUtility::ToHtmlStringRGB(Color::blue), "0000FF");
}

TEST(ServicesColor, ArithmeticLerpAndComparison) {
    ExpectChannels(Color::Lerp(Color::black, Color::white, 0.25f), 0.25f, 0.25f, 0.25f, 1.0f);
    ExpectChannels(Color::Lerp(Color::red, Color::blue, 2.0f), 0.0f, 0.0f, 1.0f, 1.0f);  // t clamped
    // Without clamping, gray's 0.5 times 3 gives 1.5. Alpha stays 1 because both ends have it.
    ExpectChannels(Color::LerpUnclamped(Color::black, Color::gray, 3.0f), 1.5f, 1.5f, 1.5f, 1.0f);
    // Operators act on alpha too: 1 + 1 * 0.5 = 1.5, and the sum is not clamped.
    ExpectChannels(Color::red + Color::green * 0.5f, 1.0f, 0.5f, 0.0f, 1.5f);
    ExpectChannels(Color(0.2f, 0.4f, 0.6f, 0.8f) * Color(0.5f, 0.5f, 0.5f, 0.5f), 0.1f, 0.2f, 0.3f, 0.4f);

    // Comparison tolerates rounding noise but not a visible difference.
    const Color noisy = Color(0.1f, 0.2f, 0.3f) * 3.0f / 3.0f;
    EXPECT_TRUE(noisy == Color(0.1f, 0.2f, 0.3f));
    EXPECT_FALSE(Color(0.1f, 0.2f, 0.3f) == Color(0.1f, 0.2f, 0.301f));
    EXPECT_TRUE(Color::gray == Color::grey);

    Color c = Color::yellow;
    // Indices 0 to 3 stand for red, green, blue and alpha; any other index throws.
    c[3] = 0.5f;
    EXPECT_EQ(c[3], 0.5f);
    EXPECT_THROW(c[4], std::out_of_range);
    EXPECT_FLOAT_EQ(Color(0.2f, 0.9f, 0.4f).maxColorComponent(), 0.9f);
}

TEST(ServicesColor, BytesConvertBothWays) {
    // Conversion from floats rounds and clamps: 0.5 becomes 128 and 0.2 becomes 51.
    EXPECT_EQ(static_cast<Color32>(Color(1.0f, 0.5f, 0.0f, 0.2f)), Color32(255, 128, 0, 51));
    EXPECT_EQ(static_cast<Color32>(Color(1.5f, -0.5f, 0.0f, 1.0f)), Color32(255, 0, 0, 255));
    ExpectChannels(Color32(255, 51, 0, 102), 1.0f, 0.2f, 0.0f, 0.4f);
    // Interpolating bytes drops the fraction where the conversion above rounds, so halfway to 255
    // is 127 and not 128.
    EXPECT_EQ(Color32::Lerp(Color32(0, 100, 200, 255), Color32(255, 0, 100, 255), 0.5f), Color32(127, 50, 150, 255));
    EXPECT_EQ(Color32::Lerp(Color32(0, 0, 0, 0), Color32(10, 10, 10, 10), 7.0f), Color32(10, 10, 10, 10));
    // The factor 2 reaches 400, which is held at 255 rather than wrapping round in a byte.
    EXPECT_EQ(Color32::LerpUnclamped(Color32(0, 0, 0, 0), Color32(200, 0, 0, 0), 2.0f), Color32(255, 0, 0, 0));
}

TEST(ServicesColor, HsvConversionsRoundTrip) {
    struct Case {
        Color rgb;
        float h, s, v;
    };
    // Hue is a fraction of a full turn. For (0.5, 0.25, 0.5) the value is 0.5, saturation is 0.25
    // / 0.5 = 0.5 and hue is 300 / 360 = 5/6. Gray has no hue and reports 0.
    for (const Case& c : {Case{Color::red, 0.0f, 1.0f, 1.0f}, Case{Color::green, 1.0f / 3.0f, 1.0f, 1.0f},
                          Case{Color::blue, 2.0f / 3.0f, 1.0f, 1.0f}, Case{Color(0.5f, 0.25f, 0.5f), 5.0f / 6.0f, 0.5f, 0.5f},
                          Case{Color::gray, 0.0f, 0.0f, 0.5f}}) {
        float h, s, v;
        Color::RGBToHSV(c.rgb, h, s, v);
        EXPECT_NEAR(h, c.h, 1e-6f);
        EXPECT_NEAR(s, c.s, 1e-6f);
        EXPECT_NEAR(v, c.v, 1e-6f);
        EXPECT_TRUE(Color::HSVToRGB(h, s, v) == c.rgb);
    }
}

}  // namespace
}  // namespace airport::engine

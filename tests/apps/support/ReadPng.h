#pragma once
// Reads a PNG (as the window's screenshots write it) into 8-bit RGBA pixels.
#include <cstdint>
#include <string>
#include <vector>

namespace airport::testing {

struct PngImage {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;  // rows top to bottom, 4 bytes a pixel
    struct Pixel {
        uint8_t r = 0, g = 0, b = 0, a = 0;
    };
    Pixel At(int x, int y) const;  // a transparent black pixel outside the image
};

// The image, or an empty one (width 0) with the reason in `error`.
PngImage ReadPng(const std::string& path, std::string& error);

// Whether two pixels' colours differ by at most `tolerance` in each channel (alpha not compared).
bool PixelNear(PngImage::Pixel a, PngImage::Pixel b, int tolerance);
// The pixels of a rectangle whose colour is near `colour`.
int CountNear(const PngImage& image, PngImage::Pixel colour, int left, int top, int width, int height, int tolerance);

}  // namespace airport::testing

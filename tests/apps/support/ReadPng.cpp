/*
 * Decodes a PNG with libpng's simplified API and compares its pixels by colour. The size is set
 * only once both reading steps have succeeded, so a failed read leaves width 0 and each lookup in
 * it gives a transparent black pixel.
 */
#include "apps/support/ReadPng.h"

#include <cstdlib>

#include <png.h>

namespace airport::testing {

PngImage::Pixel PngImage::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return {};
    // In an image 1280 wide, (2, 1) starts at byte (1280 + 2) × 4 = 5128.
    const std::size_t at = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4;
    return {rgba[at], rgba[at + 1], rgba[at + 2], rgba[at + 3]};
}

PngImage ReadPng(const std::string& path, std::string& error) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    PngImage out;
    if (!png_image_begin_read_from_file(&image, path.c_str())) {
        error = image.message;
        return out;
    }
    // The format must be set before PNG_IMAGE_SIZE, which computes the buffer's bytes from it.
    image.format = PNG_FORMAT_RGBA;
    std::vector<uint8_t> pixels(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) {
        error = image.message;
        png_image_free(&image);
        return out;
    }
    out.width = static_cast<int>(image.width);
    out.height = static_cast<int>(image.height);
    out.rgba = std::move(pixels);
    return out;
}

bool PixelNear(PngImage::Pixel a, PngImage::Pixel b, int tolerance) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

int CountNear(const PngImage& image, PngImage::Pixel colour, int left, int top, int width, int height, int tolerance) {
    int n = 0;
    // Parts of the rectangle outside the image compare as black.
    for (int y = top; y < top + height; ++y)
        for (int x = left; x < left + width; ++x) n += PixelNear(image.At(x, y), colour, tolerance) ? 1 : 0;
    return n;
}

}  // namespace airport::testing

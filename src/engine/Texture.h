#pragma once
// Textures decoded from PNG bytes (libpng) and sprites over them. A texture is RGBA pixels, rows
// top to bottom; the window draws an image's sprite from them.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Vector2.h"

namespace airport::engine {

class Texture2D {
public:
    Texture2D(int width, int height);
    int width() const { return width_; }
    int height() const { return height_; }
    const std::vector<uint8_t>& Pixels() const { return pixels_; }
    // Replaces size and pixels with the PNG's; false with the reason in `error` (not a PNG, cut
    // short, too large), the texture unchanged.
    bool LoadImage(const std::vector<uint8_t>& png, std::string* error = nullptr);
    // Replaces size and pixels (RGBA, rows top to bottom, width x height x 4 bytes); false, the
    // texture unchanged, when the sizes do not match.
    bool SetPixels(int width, int height, std::vector<uint8_t> rgba);
    // The pixels as PNG bytes; false with the reason in `error`.
    bool EncodeToPNG(std::vector<uint8_t>& png, std::string* error = nullptr) const;
    // Counts every change of the pixels, so a drawer knows when to upload them again.
    uint64_t Revision() const { return revision_; }
    // Unique among the run's textures.
    uint64_t Id() const { return id_; }
    // What the texture shows (a picture's file name); empty unless set.
    std::string name;

private:
    uint64_t id_;
    int width_;
    int height_;
    std::vector<uint8_t> pixels_;
    uint64_t revision_ = 0;
};

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
};

class Sprite {
public:
    static std::shared_ptr<Sprite> Create(std::shared_ptr<const Texture2D> texture, Rect rect, Vector2 pivot, float pixelsPerUnit);
    const std::shared_ptr<const Texture2D>& texture() const { return texture_; }
    Rect rect() const { return rect_; }
    Vector2 pivot() const { return pivot_; }
    float pixelsPerUnit() const { return pixelsPerUnit_; }

private:
    std::shared_ptr<const Texture2D> texture_;
    Rect rect_;
    Vector2 pivot_;
    float pixelsPerUnit_ = 100.0f;
};

}  // namespace airport::engine

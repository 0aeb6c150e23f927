/*
 * Decodes, holds and encodes RGBA pictures through libpng's simplified API, and builds sprites
 * that share a texture. Size, pixels and revision change together, and only once the new data has
 * passed its checks. EncodeToPNG relies on this, since it passes the buffer to libpng with no size
 * of its own.
 */
#include "engine/Texture.h"

#include <png.h>

#include <atomic>
#include <cstring>

namespace airport::engine {
namespace {

// Larger pictures are refused: a downloaded file decides the size, and 16 M pixels is 64 MB.
constexpr uint64_t kMostPixels = 16u * 1024u * 1024u;

std::atomic<uint64_t> nextId{1};

}  // namespace

// Sizes below 1 become 1, so the buffer is never empty: (0, -5) gives a 1 x 1 texture of four zero
// bytes. `pixels_` is declared after the two sizes and so can be built from them.
Texture2D::Texture2D(int width, int height)
    : id_(nextId++), width_(width > 0 ? width : 1), height_(height > 0 ? height : 1), pixels_(static_cast<size_t>(width_) * height_ * 4, 0) {}

bool Texture2D::LoadImage(const std::vector<uint8_t>& png, std::string* error) {
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    // Shared exit for failed loads. The reason is built from image.message by the caller, before
    // png_image_free runs.
    auto refuse = [&](const std::string& reason) {
        if (error) *error = reason;
        png_image_free(&image);
        return false;
    };
    if (png.empty()) return refuse("no bytes to decode");
    if (!png_image_begin_read_from_memory(&image, png.data(), png.size())) return refuse(std::string("not a PNG: ") + image.message);
    // The header alone gives the size, so the limit is applied before any pixel memory is
    // allocated. The 64-bit product cannot wrap; 4096 x 4096 is exactly the limit and passes.
    if (image.width == 0 || image.height == 0 || static_cast<uint64_t>(image.width) * image.height > kMostPixels)
        return refuse("a PNG of " + std::to_string(image.width) + " x " + std::to_string(image.height) + " pixels is refused");
    // Must be set before PNG_IMAGE_SIZE, which depends on it; libpng then converts other colour
    // types to RGBA.
    image.format = PNG_FORMAT_RGBA;
    // Decoding goes into a local buffer, so data that breaks off halfway leaves the current
    // picture intact.
    std::vector<uint8_t> pixels(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) return refuse(std::string("a broken PNG: ") + image.message);
    width_ = static_cast<int>(image.width);
    height_ = static_cast<int>(image.height);
    pixels_ = std::move(pixels);
    ++revision_;
    png_image_free(&image);
    return true;
}

bool Texture2D::SetPixels(int width, int height, std::vector<uint8_t> rgba) {
    if (width <= 0 || height <= 0 || static_cast<uint64_t>(width) * static_cast<uint64_t>(height) > kMostPixels ||
        rgba.size() != static_cast<size_t>(width) * static_cast<size_t>(height) * 4)
        return false;
    width_ = width;
    height_ = height;
    pixels_ = std::move(rgba);
    ++revision_;
    return true;
}

bool Texture2D::EncodeToPNG(std::vector<uint8_t>& png, std::string* error) const {
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width_);
    image.height = static_cast<png_uint_32>(height_);
    image.format = PNG_FORMAT_RGBA;
    png_alloc_size_t size = 0;
    // The first call sizes the output, the second writes it.
    if (!png_image_write_to_memory(&image, nullptr, &size, 0, pixels_.data(), 0, nullptr)) {
        if (error) *error = std::string("cannot encode a PNG: ") + image.message;
        png_image_free(&image);
        return false;
    }
    png.assign(size, 0);
    const bool written = png_image_write_to_memory(&image, png.data(), &size, 0, pixels_.data(), 0, nullptr) != 0;
    if (!written && error) *error = std::string("cannot encode a PNG: ") + image.message;
    // Trims to the bytes written, or empties the output so that no partial PNG is left in it.
    png.resize(written ? size : 0);
    png_image_free(&image);
    return written;
}

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<const Texture2D> texture, Rect rect, Vector2 pivot, float pixelsPerUnit) {
    auto sprite = std::make_shared<Sprite>();
    sprite->texture_ = std::move(texture);
    sprite->rect_ = rect;
    sprite->pivot_ = pivot;
    sprite->pixelsPerUnit_ = pixelsPerUnit;
    return sprite;
}

}  // namespace airport::engine

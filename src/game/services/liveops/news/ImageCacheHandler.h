#pragma once
// The older news pages' pictures, kept in memory for the run: one entry per page address, its
// texture once downloaded. A download is a texture request polled once a frame, cancelled when
// its subscriber lets go. Only absolute http(s) addresses are fetched.
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/ScriptableObject.h"
#include "rx/Observable.h"
#include "rx/ReactiveProperty.h"

namespace airport::engine {
class Texture2D;
}

namespace airport {

// A texture request in flight, as the engine's web request gives it.
class ITextureRequest {
public:
    virtual ~ITextureRequest() = default;
    virtual bool IsDone() const = 0;
    // The request never got an answer (no connection, a time-out).
    virtual bool IsNetworkError() const = 0;
    // An answer that is no picture (an error status, an undecodable body).
    virtual bool IsHttpError() const = 0;
    virtual std::string Error() const = 0;
    virtual std::shared_ptr<engine::Texture2D> Texture() const = 0;
    // Stops it if still running and lets go of it.
    virtual void Dispose() = 0;
};
using TextureRequestFactory = std::function<std::unique_ptr<ITextureRequest>(const std::string& url)>;

// An answer that was no picture.
class HttpRequestError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class ImageCache : public std::enable_shared_from_this<ImageCache> {
public:
    // Made shared (a download holds its entry).
    explicit ImageCache(std::string absolutePath) : _absolutePath(std::move(absolutePath)) {}
    const std::string& AbsolutePath() const { return _absolutePath; }
    const std::shared_ptr<engine::Texture2D>& CachedTexture() const { return _texture2D; }
    // The cached texture at once; else a download whose texture is kept. A network failure ends
    // the stream with rx::TimeoutError, another failure with HttpRequestError; an address that is
    // not absolute http(s) is refused (logged) and the stream ends with no texture.
    rx::Observable<std::shared_ptr<engine::Texture2D>> Texture2D();

private:
    std::string _absolutePath;
    std::shared_ptr<engine::Texture2D> _texture2D;
};

class ImageCacheHandler : public engine::ScriptableObject {
public:
    using Entries = std::shared_ptr<const std::vector<std::shared_ptr<ImageCache>>>;

    // One new entry per address, in order, in place of the old ones.
    void Init(const std::vector<std::string>& addresses);
    // Waits for the first non-empty entry list, then the picture of the page at `index`; a
    // network failure ends it with no texture and no error, an index past the list likewise.
    rx::Observable<std::shared_ptr<engine::Texture2D>> GetTexture(int index) const;
    const rx::ReactiveProperty<Entries>& Images() const { return _images; }

    // The requests' source (the engine's web request unless a test sets another); null restores it.
    static void SetRequestFactory(TextureRequestFactory factory);
    static std::unique_ptr<ITextureRequest> StartRequest(const std::string& url);

    std::string TypeName() const override { return "ImageCacheHandler"; }

private:
    rx::ReactiveProperty<Entries> _images{nullptr};
};

}  // namespace airport

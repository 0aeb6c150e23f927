/*
 * Turns a page index into a picture: GetTexture waits for the entry list and picks the entry,
 * which hands over its kept texture or a stream that downloads it. That stream starts its request
 * only when subscribed to, polls it on every update and stores the texture in the entry at the
 * end. Two subscribers that come before the first download ends each start their own request.
 */
#include "game/services/liveops/news/ImageCacheHandler.h"

#include "engine/Texture.h"
#include "engine/WebRequest.h"
#include "game/data/core/WebAddressRule.h"
#include "game/data/kilnor/LogBuilder.h"
#include "rx/Errors.h"
#include "rx/FrameStreams.h"
#include "rx/SingleAssignmentDisposable.h"

namespace airport {
namespace {

const Kilnor::LogBuilder& NewsLog() {
    static const Kilnor::LogBuilder log("WordOfTheDay");
    return log;
}

// The engine's web request, decoded into a texture when it succeeded.
class WebTextureRequest : public ITextureRequest {
public:
    explicit WebTextureRequest(const std::string& url) {
        engine::WebRequestOptions options;
        options.maxBodyBytes = 8u * 1024u * 1024u;
        request_ = engine::WebRequest::Get(url, {}, options);
    }
    ~WebTextureRequest() override { Dispose(); }
    // Decodes before it first answers true, so a caller that sees the request done can read the
    // texture or the decode error at once.
    bool IsDone() const override {
        if (!request_ || !request_->IsDone()) return false;
        Decode();
        return true;
    }
    // Status 0 means that no answer came. A 404, or a 200 whose body is no picture, is left to
    // IsHttpError.
    bool IsNetworkError() const override { return request_ && request_->IsDone() && !request_->Response().Succeeded() && request_->Response().httpStatus == 0; }
    bool IsHttpError() const override { return request_ && request_->IsDone() && !IsNetworkError() && !Texture(); }
    std::string Error() const override {
        if (!request_) return "disposed";
        if (!decodeError_.empty()) return decodeError_;
        return request_->Response().error;
    }
    std::shared_ptr<engine::Texture2D> Texture() const override {
        Decode();
        return texture_;
    }
    void Dispose() override {
        if (request_ && !request_->IsDone()) request_->Cancel();
        request_.reset();
    }

private:
    void Decode() const {
        // Decoding is tried once: the flag is set before the attempt, so a bad body is not decoded
        // again on each query. The texture is kept only when loading worked, so null means no
        // picture.
        if (decoded_ || !request_ || !request_->IsDone() || !request_->Response().Succeeded()) return;
        decoded_ = true;
        auto texture = std::make_shared<engine::Texture2D>(1, 1);
        if (texture->LoadImage(request_->Response().body, &decodeError_)) texture_ = std::move(texture);
        else if (decodeError_.empty()) decodeError_ = "the answer is not a picture";
    }
    std::shared_ptr<engine::WebRequest> request_;
    mutable bool decoded_ = false;
    mutable std::string decodeError_;
    mutable std::shared_ptr<engine::Texture2D> texture_;
};

TextureRequestFactory& Factory() {
    static TextureRequestFactory factory;
    return factory;
}

}  // namespace

void ImageCacheHandler::SetRequestFactory(TextureRequestFactory factory) { Factory() = std::move(factory); }

std::unique_ptr<ITextureRequest> ImageCacheHandler::StartRequest(const std::string& url) {
    if (Factory()) return Factory()(url);
    return std::make_unique<WebTextureRequest>(url);
}

rx::Observable<std::shared_ptr<engine::Texture2D>> ImageCache::Texture2D() {
    using TexturePtr = std::shared_ptr<engine::Texture2D>;
    if (_texture2D) return rx::Return(_texture2D);
    // A page without a picture has no address: nothing to fetch, nothing wrong.
    if (_absolutePath.empty()) return rx::Empty<TexturePtr>();
    if (!WebAddressRule::IsAllowed(_absolutePath)) {
        NewsLog().Error().Write("refused picture address (not an absolute http or https address): " + _absolutePath);
        return rx::Empty<TexturePtr>();
    }
    const std::string url = _absolutePath;
    // The download keeps its entry alive, also past a new Init.
    std::shared_ptr<ImageCache> self = shared_from_this();
    return rx::Observable<TexturePtr>::Create([self, url](const rx::ObserverPtr<TexturePtr>& observer) {
        std::shared_ptr<ITextureRequest> request = ImageCacheHandler::StartRequest(url);
        auto frames = std::make_shared<rx::SingleAssignmentDisposable>();
        // Can run twice, from the step at the end and again when the subscription is disposed, so
        // a request's Dispose has to bear repeated calls; WebTextureRequest does so by dropping
        // its pointer.
        auto finish = [request, frames] {
            request->Dispose();
            frames->Dispose();
        };
        if (!request) {
            observer->OnError(std::make_exception_ptr(HttpRequestError("no request could start for " + url)));
            return rx::Disposable::Empty;
        }
        auto step = [self, request, observer, finish](int64_t) {
            if (!request->IsDone()) return;
            if (request->IsNetworkError()) {
                finish();
                observer->OnError(std::make_exception_ptr(rx::TimeoutError()));
            } else if (request->IsHttpError() || !request->Texture()) {
                // Read before finish, because a disposed WebTextureRequest no longer has its
                // response and may answer only "disposed".
                const std::string error = request->Error();
                finish();
                observer->OnError(std::make_exception_ptr(HttpRequestError(error)));
            } else {
                TexturePtr texture = request->Texture();
                finish();
                // Kept before the observer is told, so an observer that asks the entry again from
                // its handler gets the cached picture.
                self->_texture2D = texture;
                observer->OnNext(texture);
                observer->OnCompleted();
            }
        };
        frames->Set(rx::EveryUpdate().Subscribe(step));
        // Cancelled: the request goes, nothing more is said.
        return rx::Disposable::Create(finish);
    });
}

// Nothing is carried over, so an address that was also in the old list starts without a texture.
// An address given twice gets two entries, each with its own download.
void ImageCacheHandler::Init(const std::vector<std::string>& addresses) {
    auto entries = std::make_shared<std::vector<std::shared_ptr<ImageCache>>>();
    for (const std::string& address : addresses) entries->push_back(std::make_shared<ImageCache>(address));
    _images.SetValue(std::move(entries));
}

// An empty list keeps the caller waiting. The first filled one is final for this stream, so a
// later Init does not switch it to a new picture. Only the time-out is swallowed: an
// HttpRequestError still reaches the subscriber.
rx::Observable<std::shared_ptr<engine::Texture2D>> ImageCacheHandler::GetTexture(int index) const {
    using TexturePtr = std::shared_ptr<engine::Texture2D>;
    return _images.AsObservable()
        .First([](const Entries& entries) { return entries && !entries->empty(); })
        .SelectMany([index](const Entries& entries) -> rx::Observable<TexturePtr> {
            // The sign is tested before the cast, which would turn -1 into a huge index.
            if (index < 0 || static_cast<size_t>(index) >= entries->size()) return rx::Empty<TexturePtr>();
            std::shared_ptr<ImageCache> entry = (*entries)[static_cast<size_t>(index)];
            return entry->Texture2D();
        })
        .Catch<rx::TimeoutError>([](const rx::TimeoutError&) { return rx::Empty<TexturePtr>(); });
}

}  // namespace airport

// Pictures by web address, through the downloaded-file cache.
#include <memory>
#include <unordered_map>

#include "base/RuntimeRegistry.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Texture.h"
#include "engine/WebRequest.h"
#include "engine/ui/Graphic.h"
#include "game/screens/kit/UserInterfaceUtils.h"
#include "game/services/content/CacheManager.h"

namespace airport {
namespace {

// The sprites made this run, by file name; never cleared during a run.
std::unordered_map<std::string, std::shared_ptr<const engine::Sprite>>& Sprites() {
    static std::unordered_map<std::string, std::shared_ptr<const engine::Sprite>> sprites;
    return sprites;
}
const RuntimeReset kReset("kit.UserInterfaceUtils.Sprites", [] { Sprites().clear(); });

// Decodes the bytes into a sprite over the whole picture, with its pivot in the middle. Returns
// null after a warning when the bytes cannot be decoded.
std::shared_ptr<const engine::Sprite> MakeSprite(const std::vector<uint8_t>& bytes, const std::string& url) {
    auto texture = std::make_shared<engine::Texture2D>(1, 1);
    std::string error;
    if (!texture->LoadImage(bytes, &error)) {
        engine::Debug::LogWarning("Cannot show the picture of " + url + ": " + error);
        return nullptr;
    }
    // Read only after LoadImage: the texture starts as 1 by 1 and takes the picture's size on
    // loading.
    const engine::Rect whole{0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())};
    return engine::Sprite::Create(std::move(texture), whole, {0.5f, 0.5f}, 100.0f);
}

// A file that is listed but cannot be read counts as a miss too, so DisplayFromUrl downloads it
// again. Only a successful read is reported to the cache as an access.
bool ReadCached(const std::string& name, std::vector<uint8_t>& bytes) {
    if (!CacheManager::FileIsInCache(name) || !CacheManager::GetFile(name, bytes)) return false;
    std::vector<std::string> accessed{name};
    CacheManager::OnFilesAccessed(accessed);
    return true;
}

// Cancels a download that its routine no longer waits for (stopped, or its object destroyed).
class CancelUnlessDone {
public:
    explicit CancelUnlessDone(std::shared_ptr<engine::WebRequest> request) : request_(std::move(request)) {}
    ~CancelUnlessDone() {
        if (request_ && !request_->IsDone()) request_->Cancel();
    }
    // Not copyable: the end of a copy would cancel a download that the routine still waits for.
    CancelUnlessDone(const CancelUnlessDone&) = delete;
    CancelUnlessDone& operator=(const CancelUnlessDone&) = delete;

private:
    std::shared_ptr<engine::WebRequest> request_;
};

}  // namespace

// The address is taken by value so that the routine's frame holds its own copy across the waits.
engine::Routine UserInterfaceUtils::DisplayFromUrl(engine::ui::Image* image, std::string url) {
    // The image may be destroyed while the download runs; the reference lets the routine notice
    // this when it resumes.
    const engine::Ref<engine::ui::Image> target(image);
    if (!target) co_return;
    // Disabled before anything can fail, so each early exit below leaves no stale picture on show.
    target->SetEnabled(false);
    const std::string name = CacheManager::FileNameOfUrl(url);
    if (const auto found = Sprites().find(name); found != Sprites().end()) {
        target->spriteAsset = found->second;
        target->SetEnabled(true);
        co_return;
    }
    std::vector<uint8_t> bytes;
    // Locals of the routine's frame live at its top level (the compiler mishandles destructors of
    // block-scoped ones across a suspension).
    std::shared_ptr<engine::WebRequest> request;
    // Stays empty when the cache has the file. Otherwise it lives in the routine's frame, so
    // freeing the frame early cancels the request.
    std::shared_ptr<CancelUnlessDone> guard;
    if (!ReadCached(name, bytes)) {
        request = engine::WebRequest::Get(url);
        guard = std::make_shared<CancelUnlessDone>(request);
        while (!request->IsDone()) co_yield engine::NextFrame{};
        if (!request->Response().Succeeded()) {
            engine::Debug::LogWarning("Cannot show the picture of " + url + ": " + request->Response().error);
            co_return;
        }
        bytes = request->Response().body;
        // Checked again because another routine may have stored the same file while this one was
        // waiting.
        if (!CacheManager::FileIsInCache(name)) CacheManager::AddNewFileToCache(bytes, name);
    }
    std::shared_ptr<const engine::Sprite> sprite = MakeSprite(bytes, url);
    // When only the image is gone, the downloaded file still stays in the cache for the next
    // request.
    if (!sprite || !target) co_return;
    // Stored before the move below, which leaves the local pointer empty.
    Sprites()[name] = sprite;
    target->spriteAsset = std::move(sprite);
    target->SetEnabled(true);
}

// Finishes within the call and never downloads. It activates the image's object, whereas
// DisplayFromUrl switches the image component.
bool UserInterfaceUtils::DisplayFromCache(engine::ui::Image* image, const std::string& url) {
    if (!engine::IsAlive(image)) return false;
    std::vector<uint8_t> bytes;
    if (!ReadCached(CacheManager::FileNameOfUrl(url), bytes)) return false;
    std::shared_ptr<const engine::Sprite> sprite = MakeSprite(bytes, url);
    if (!sprite) return false;
    image->gameObject()->SetActive(true);
    image->spriteAsset = std::move(sprite);
    return true;
}

}  // namespace airport

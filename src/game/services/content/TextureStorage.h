#pragma once
// Stored pictures on screen: TexturesStorage decodes each stored file once into a texture shared by
// every view that shows it (counted usages; the last one to let go destroys it), and a texture
// container on a UI image or raw-image view shows one shared texture and releases it a set number
// of frames after the view is disabled or destroyed. File reads run on the thread pool; decoding,
// SetTexture and every release run on the main thread.
#include <atomic>
#include <functional>
#include <map>
#include <stdexcept>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>

#include "engine/MonoBehaviour.h"
#include "engine/Vector2.h"
#include "engine/Vector4.h"
#include "game/data/tinkerholt/EngineWeakReference.h"
#include "game/services/content/ImageStorage.h"
#include "rx/Disposable.h"
#include "rx/Observable.h"

namespace airport::engine {
class Texture2D;
namespace ui {
class Image;
class RawImage;
}  // namespace ui
}  // namespace airport::engine

namespace Glimmerby {

class SharedTexture2D : public std::enable_shared_from_this<SharedTexture2D> {
public:
    SharedTexture2D(std::string key, std::string name, std::shared_ptr<airport::engine::Texture2D> texture, bool loaded,
                    std::function<void(const std::string& key)> onReleased);
    const std::string& Name() const { return name_; }
    bool IsSuccessfullyLoaded() const { return loaded_; }
    // The texture; null once released.
    std::shared_ptr<airport::engine::Texture2D> Texture() const;
    bool IsReleased() const;
    // One usage; the texture lives while any usage is not disposed (and, until the first usage,
    // while the shared texture itself is not disposed).
    airport::rx::Disposable IncrementUsage();
    void Dispose();
    int UsageCount() const;

private:
    void Drop();
    std::string key_;
    std::string name_;
    bool loaded_;
    mutable std::mutex gate_;
    bool firstUsage_ = true;
    bool ownDropped_ = false;
    int references_ = 1;  // the own reference and every usage handed out, under gate_
    std::shared_ptr<airport::engine::Texture2D> texture_;
    std::function<void(const std::string&)> onReleased_;
};

class TexturesStorage {
public:
    static TexturesStorage& Instance();
    using TextureCreator = std::function<std::pair<std::shared_ptr<airport::engine::Texture2D>, bool>()>;

    airport::rx::Observable<std::shared_ptr<SharedTexture2D>> ReadTextureFile(const SavedImageInfo& info);
    std::shared_ptr<SharedTexture2D> GetOrCreateSharedTexture(const std::string& key, const std::string& name, TextureCreator textureCreator = {});
    // The shared texture of a key, or null (for tests and the log).
    std::shared_ptr<SharedTexture2D> Find(const std::string& key) const;
    int64_t FileReads() const { return fileReads_.load(); }
    void Clear();

private:
    mutable std::mutex mutex_;
    std::map<std::string, std::shared_ptr<SharedTexture2D>> textures_;
    std::map<std::string, std::pair<uint64_t, airport::rx::Observable<std::shared_ptr<SharedTexture2D>>>> readingInProgress_;
    uint64_t nextReadId_ = 0;
    std::atomic<int64_t> fileReads_{0};
};

enum class AutoDisposeLifecycleEvent { WhenDestroyed = 0, WhenDisabled = 1 };
enum class SpriteMeshType { FullRect = 0, Tight = 1 };

class TextureContainer : public airport::engine::MonoBehaviour {
public:
    static constexpr const char* kChangedEventError = "Tried to change an already set dispose event.";
    TextureContainer();
    ~TextureContainer() override;

    void SetTexture(const std::shared_ptr<SharedTexture2D>& sharedTexture);
    // Lets go of what the container shows, after its frame delay (the view keeps it till then).
    virtual void Dispose();
    virtual bool IsValid() const = 0;

    TextureContainer* WithBorder(airport::engine::Vector4 border);
    TextureContainer* WithPivot(airport::engine::Vector2 pivot);
    TextureContainer* WithSpriteMeshType(SpriteMeshType spriteMeshType);
    TextureContainer* WithFrameDelayBeforeReleasingTexture(int frameToWait);
    void PlugToLifecycle(AutoDisposeLifecycleEvent autoDisposeEvent);
    std::optional<AutoDisposeLifecycleEvent> LifecycleEvent() const { return lifecycleEvent_; }

    airport::engine::Vector4 Border{0, 0, 0, 0};
    airport::engine::Vector2 Pivot{0.5f, 0.5f};
    SpriteMeshType MeshType = SpriteMeshType::Tight;

protected:
    virtual airport::rx::Disposable ApplyTexture(const std::shared_ptr<SharedTexture2D>& sharedTexture) = 0;
    void OnDisable() override;
    void OnDestroy() override;

private:
    std::mutex lock_;
    airport::rx::Disposable currentUsageDisposable_;
    int frameCountBeforeReleasingTexture_;
    std::optional<AutoDisposeLifecycleEvent> lifecycleEvent_;
};

class ImageTextureContainer : public TextureContainer {
public:
    void SetTarget(airport::engine::ui::Image* image);
    bool IsValid() const override;
    std::string TypeName() const override { return "ImageTextureContainer"; }

protected:
    airport::rx::Disposable ApplyTexture(const std::shared_ptr<SharedTexture2D>& sharedTexture) override;

private:
    Tinkerholt::EngineWeakReference<airport::engine::ui::Image> image_;
};

class RawImageTextureContainer : public TextureContainer {
public:
    void SetTarget(airport::engine::ui::RawImage* rawImage);
    bool IsValid() const override;
    std::string TypeName() const override { return "RawImageTextureContainer"; }

protected:
    airport::rx::Disposable ApplyTexture(const std::shared_ptr<SharedTexture2D>& sharedTexture) override;

private:
    Tinkerholt::EngineWeakReference<airport::engine::ui::RawImage> rawImage_;
};

namespace TextureContainerExtensions {
TextureContainer* ToTextureContainer(airport::engine::ui::Image* view, AutoDisposeLifecycleEvent autoDisposeEvent);
TextureContainer* ToTextureContainer(airport::engine::ui::RawImage* view, AutoDisposeLifecycleEvent autoDisposeEvent);
void PrewarmTextureContainer(airport::engine::ui::Image* view, AutoDisposeLifecycleEvent autoDisposeEvent);
void PrewarmTextureContainer(airport::engine::ui::RawImage* view, AutoDisposeLifecycleEvent autoDisposeEvent);
TextureContainer* GetTextureContainer(airport::engine::ui::Image* view);
TextureContainer* GetTextureContainer(airport::engine::ui::RawImage* view);
}  // namespace TextureContainerExtensions

// The picture was missing or undecodable (its record has been removed).
class ImageFileException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

namespace ImageStorageExtensions {
// Shows the record's picture in the container; gives whether it decoded. A record with no key
// stands for none.
airport::rx::Observable<bool> ApplyInto(const SavedImageInfo& info, TextureContainer* textureContainer);
airport::rx::Observable<bool> ApplyInto(const airport::rx::Observable<SavedImageInfo>& info, TextureContainer* textureContainer);
// Decodes the record's picture into the given texture (shared with nothing).
airport::rx::Observable<bool> ApplyInto(const SavedImageInfo& info, std::shared_ptr<airport::engine::Texture2D> texture);
airport::rx::Observable<bool> ApplyInto(const airport::rx::Observable<SavedImageInfo>& info, std::shared_ptr<airport::engine::Texture2D> texture);
}  // namespace ImageStorageExtensions

}  // namespace Glimmerby

#include "game/services/content/TextureStorage.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "base/RuntimeRegistry.h"
#include "engine/GameObject.h"
#include "engine/Texture.h"
#include "engine/ui/Graphic.h"
#include "game/data/kilnor/LogBuilder.h"
#include "rx/FrameStreams.h"
#include "rx/TimeOperators.h"

namespace Glimmerby {

namespace rx = airport::rx;
namespace engine = airport::engine;
using TexturePtr = std::shared_ptr<SharedTexture2D>;

namespace {
const Kilnor::LogBuilder& StorageLog() {
    static const Kilnor::LogBuilder log("Glimmerby.TextureStorage");
    return log;
}
const Kilnor::LogBuilder& ContainerLog() {
    static const Kilnor::LogBuilder log("Glimmerby.TextureContainer");
    return log;
}
const airport::RuntimeReset kTexturesStorageReset("content.TexturesStorage", [] { TexturesStorage::Instance().Clear(); });

std::vector<uint8_t> ReadAll(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw ImageFileException("Could not read " + path);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}
}  // namespace

// ---- SharedTexture2D ----

SharedTexture2D::SharedTexture2D(std::string key, std::string name, std::shared_ptr<engine::Texture2D> texture, bool loaded,
                                 std::function<void(const std::string&)> onReleased)
    : key_(std::move(key)), name_(std::move(name)), loaded_(loaded), texture_(std::move(texture)), onReleased_(std::move(onReleased)) {}

std::shared_ptr<engine::Texture2D> SharedTexture2D::Texture() const {
    std::lock_guard lock(gate_);
    return texture_;
}
bool SharedTexture2D::IsReleased() const {
    std::lock_guard lock(gate_);
    return references_ == 0;
}
int SharedTexture2D::UsageCount() const {
    std::lock_guard lock(gate_);
    return references_ - (ownDropped_ ? 0 : 1);
}

airport::rx::Disposable SharedTexture2D::IncrementUsage() {
    {
        std::lock_guard lock(gate_);
        if (references_ == 0) return rx::Disposable::Empty;  // released already: nothing to hold
        ++references_;
        // From the first usage on, the texture lives exactly as long as its usages.
        if (firstUsage_) {
            firstUsage_ = false;
            if (!ownDropped_) {
                ownDropped_ = true;
                --references_;
            }
        }
    }
    return rx::Disposable::Create([self = shared_from_this()] { self->Drop(); });
}

void SharedTexture2D::Dispose() {
    {
        std::lock_guard lock(gate_);
        if (ownDropped_) return;
        ownDropped_ = true;
    }
    Drop();
}

void SharedTexture2D::Drop() {
    std::shared_ptr<engine::Texture2D> destroyed;
    {
        std::lock_guard lock(gate_);
        if (references_ == 0 || --references_ > 0) return;
        destroyed = std::move(texture_);
    }
    StorageLog().Append("Destroyed texture " + name_).Write();
    if (onReleased_) onReleased_(key_);
}

// ---- TexturesStorage ----

TexturesStorage& TexturesStorage::Instance() {
    static TexturesStorage instance;
    return instance;
}

TexturePtr TexturesStorage::Find(const std::string& key) const {
    std::lock_guard lock(mutex_);
    const auto found = textures_.find(key);
    return found == textures_.end() ? nullptr : found->second;
}

void TexturesStorage::Clear() {
    std::lock_guard lock(mutex_);
    textures_.clear();
    readingInProgress_.clear();
    // A fresh start counts its own reads; nextReadId_ keeps rising so a read begun before the
    // reset cannot, on finishing, drop a newer read's entry that reused its id.
    fileReads_ = 0;
}

TexturePtr TexturesStorage::GetOrCreateSharedTexture(const std::string& key, const std::string& name, TextureCreator textureCreator) {
    {
        std::lock_guard lock(mutex_);
        if (const auto found = textures_.find(key); found != textures_.end()) return found->second;
    }
    std::pair<std::shared_ptr<engine::Texture2D>, bool> made =
        textureCreator ? textureCreator() : std::make_pair(std::make_shared<engine::Texture2D>(2, 2), true);
    auto shared = std::make_shared<SharedTexture2D>(key, name, made.first, made.second, [this](const std::string& releasedKey) {
        std::lock_guard lock(mutex_);
        const auto found = textures_.find(releasedKey);
        if (found != textures_.end() && found->second->IsReleased()) textures_.erase(found);
    });
    {
        std::lock_guard lock(mutex_);
        textures_[key] = shared;
    }
    StorageLog().Append("Created texture " + name).Write();
    return shared;
}

rx::Observable<TexturePtr> TexturesStorage::ReadTextureFile(const SavedImageInfo& info) {
    std::lock_guard lock(mutex_);
    if (const auto reading = readingInProgress_.find(info.Key); reading != readingInProgress_.end()) return reading->second.second;
    if (const auto found = textures_.find(info.Key); found != textures_.end()) return rx::Return(found->second).ObserveOnMainThread();
    const uint64_t id = ++nextReadId_;
    auto read = rx::Start([this, info] {
                    ++fileReads_;
                    return ReadAll(info.LocalPath);
                })
                    .ObserveOnMainThread()
                    .SelectMany([this, info](const std::vector<uint8_t>& bytes) -> rx::Observable<TexturePtr> {
                        auto shared = GetOrCreateSharedTexture(info.Key, info.Name(), [&bytes, &info] {
                            auto texture = std::make_shared<engine::Texture2D>(2, 2);
                            const bool decoded = texture->LoadImage(bytes);
                            texture->name = info.Name();
                            return std::make_pair(texture, decoded);
                        });
                        if (shared->IsSuccessfullyLoaded()) return rx::Return(shared);
                        shared->Dispose();
                        const std::string message = "Tried to read image: " + info.Url + " but file is corrupted";
                        return ImageStorage::Instance().RemoveImage(info).IgnoreElements().Select([](const std::string&) { return TexturePtr(); })
                            .Concat(rx::Throw<TexturePtr>(ImageFileException(message)));
                    })
                    .Finally([this, key = info.Key, id] {
                        std::lock_guard inner(mutex_);
                        const auto entry = readingInProgress_.find(key);
                        if (entry != readingInProgress_.end() && entry->second.first == id) readingInProgress_.erase(entry);
                    })
                    .Share();
    readingInProgress_[info.Key] = {id, read};
    return read;
}

// ---- TextureContainer ----

TextureContainer::TextureContainer() : frameCountBeforeReleasingTexture_(ImageStorage::Instance().DefaultFrameCountBeforeReleasingTexture()) {}
TextureContainer::~TextureContainer() = default;

void TextureContainer::SetTexture(const TexturePtr& sharedTexture) {
    if (!IsValid()) {
        Dispose();
        return;
    }
    rx::Disposable previous;
    {
        std::lock_guard lock(lock_);
        rx::Disposable usage = sharedTexture->IncrementUsage();
        rx::Disposable applied = ApplyTexture(sharedTexture);
        previous = currentUsageDisposable_;
        currentUsageDisposable_ = rx::Disposable::Create([usage, applied] {
            applied.Dispose();
            usage.Dispose();
        });
    }
    previous.Dispose();
}

void TextureContainer::Dispose() {
    rx::Disposable taken;
    {
        std::lock_guard lock(lock_);
        taken = currentUsageDisposable_;
        currentUsageDisposable_ = rx::Disposable();
    }
    if (taken.IsDisposed()) return;
    rx::TimerFrame(frameCountBeforeReleasingTexture_).Subscribe([taken](int64_t) { taken.Dispose(); });
}

TextureContainer* TextureContainer::WithBorder(engine::Vector4 border) {
    Border = border;
    return this;
}
TextureContainer* TextureContainer::WithPivot(engine::Vector2 pivot) {
    Pivot = pivot;
    return this;
}
TextureContainer* TextureContainer::WithSpriteMeshType(SpriteMeshType spriteMeshType) {
    MeshType = spriteMeshType;
    return this;
}
TextureContainer* TextureContainer::WithFrameDelayBeforeReleasingTexture(int frameToWait) {
    frameCountBeforeReleasingTexture_ = frameToWait;
    return this;
}

void TextureContainer::PlugToLifecycle(AutoDisposeLifecycleEvent autoDisposeEvent) {
    if (!lifecycleEvent_) {
        lifecycleEvent_ = autoDisposeEvent;
        return;
    }
    if (*lifecycleEvent_ != autoDisposeEvent) ContainerLog().Append(kChangedEventError).Error().Write();
}

void TextureContainer::OnDisable() {
    if (lifecycleEvent_ == AutoDisposeLifecycleEvent::WhenDisabled) Dispose();
}
void TextureContainer::OnDestroy() {
    if (lifecycleEvent_) Dispose();  // a disabled-plugged container is disabled on its way out too
}

void ImageTextureContainer::SetTarget(engine::ui::Image* image) { image_.SetTarget(image); }
bool ImageTextureContainer::IsValid() const { return image_.IsAlive(); }

rx::Disposable ImageTextureContainer::ApplyTexture(const TexturePtr& sharedTexture) {
    engine::ui::Image* image = image_.Target();
    const auto texture = sharedTexture->Texture();
    if (!image || !texture) return rx::Disposable::Empty;
    auto sprite = engine::Sprite::Create(texture, engine::Rect{0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())},
                                         Pivot, 100.0f);
    image->spriteAsset = sprite;
    Tinkerholt::EngineWeakReference<engine::ui::Image> weak(image);
    return rx::Disposable::Create([weak, sprite] {
        // The sprite goes; the view shows no picture unless a newer one replaced it.
        if (auto* shown = weak.Target(); shown && shown->spriteAsset == sprite) shown->spriteAsset.reset();
    });
}

void RawImageTextureContainer::SetTarget(engine::ui::RawImage* rawImage) { rawImage_.SetTarget(rawImage); }
bool RawImageTextureContainer::IsValid() const { return rawImage_.IsAlive(); }

rx::Disposable RawImageTextureContainer::ApplyTexture(const TexturePtr& sharedTexture) {
    if (auto* raw = rawImage_.Target()) {
        auto texture = sharedTexture->Texture();
        if (texture) texture->name = sharedTexture->Name();
        raw->texture = texture;
    }
    return rx::Disposable::Empty;
}

namespace TextureContainerExtensions {
namespace {
template <class Container, class View>
TextureContainer* Make(View* view, AutoDisposeLifecycleEvent autoDisposeEvent) {
    if (!view) return nullptr;
    auto* container = view->gameObject()->template GetComponent<Container>();
    if (!container) container = view->gameObject()->template AddComponent<Container>();
    container->PlugToLifecycle(autoDisposeEvent);
    container->SetTarget(view);
    return container;
}
}  // namespace
TextureContainer* ToTextureContainer(engine::ui::Image* view, AutoDisposeLifecycleEvent e) { return Make<ImageTextureContainer>(view, e); }
TextureContainer* ToTextureContainer(engine::ui::RawImage* view, AutoDisposeLifecycleEvent e) { return Make<RawImageTextureContainer>(view, e); }
void PrewarmTextureContainer(engine::ui::Image* view, AutoDisposeLifecycleEvent e) { Make<ImageTextureContainer>(view, e); }
void PrewarmTextureContainer(engine::ui::RawImage* view, AutoDisposeLifecycleEvent e) { Make<RawImageTextureContainer>(view, e); }
TextureContainer* GetTextureContainer(engine::ui::Image* view) { return view ? view->gameObject()->GetComponent<ImageTextureContainer>() : nullptr; }
TextureContainer* GetTextureContainer(engine::ui::RawImage* view) {
    return view ? view->gameObject()->GetComponent<RawImageTextureContainer>() : nullptr;
}
}  // namespace TextureContainerExtensions

// ---- applying records ----

namespace ImageStorageExtensions {

rx::Observable<bool> ApplyInto(const SavedImageInfo& info, TextureContainer* textureContainer) {
    Tinkerholt::EngineWeakReference<TextureContainer> container(textureContainer);
    return rx::Defer([info, container]() -> rx::Observable<bool> {
        if (info.Key.empty()) return rx::Throw<bool>(std::invalid_argument("info: info is null, can't load the texture"));
        TextureContainer* target = container.Target();
        if (!target) return rx::Throw<bool>(std::invalid_argument("textureContainer: textureContainer is null, can't load the texture"));
        std::error_code ignored;
        if (!std::filesystem::exists(info.LocalPath, ignored)) {
            const std::string message = "Tried to load image: " + info.Url + " but file doesn't exists";
            return ImageStorage::Instance().RemoveImage(info).IgnoreElements().Select([](const std::string&) { return false; })
                .Concat(rx::Throw<bool>(ImageFileException(message)));
        }
        return TexturesStorage::Instance().ReadTextureFile(info).Select([container](const TexturePtr& shared) {
            if (TextureContainer* live = container.Target()) live->SetTexture(shared);
            return shared->IsSuccessfullyLoaded();
        });
    });
}

rx::Observable<bool> ApplyInto(const rx::Observable<SavedImageInfo>& info, TextureContainer* textureContainer) {
    Tinkerholt::EngineWeakReference<TextureContainer> container(textureContainer);
    return info.SelectMany([container](const SavedImageInfo& record) { return ApplyInto(record, container.Target()); });
}

rx::Observable<bool> ApplyInto(const SavedImageInfo& info, std::shared_ptr<engine::Texture2D> texture) {
    return rx::Defer([info, texture]() -> rx::Observable<bool> {
        if (info.Key.empty()) return rx::Throw<bool>(std::invalid_argument("info: info is null, can't load the texture"));
        if (!texture) return rx::Throw<bool>(std::invalid_argument("texture2D: texture2D is null, can't load the texture"));
        std::error_code ignored;
        if (!std::filesystem::exists(info.LocalPath, ignored)) {
            const std::string message = "Tried to load image: " + info.Url + " but file doesn't exists";
            return ImageStorage::Instance().RemoveImage(info).IgnoreElements().Select([](const std::string&) { return false; })
                .Concat(rx::Throw<bool>(ImageFileException(message)));
        }
        return rx::Start([path = info.LocalPath] { return ReadAll(path); }).ObserveOnMainThread().Select([texture](const std::vector<uint8_t>& bytes) {
            return texture->LoadImage(bytes);
        });
    });
}

rx::Observable<bool> ApplyInto(const rx::Observable<SavedImageInfo>& info, std::shared_ptr<engine::Texture2D> texture) {
    return info.SelectMany([texture](const SavedImageInfo& record) { return ApplyInto(record, texture); });
}

}  // namespace ImageStorageExtensions

rx::Observable<bool> ImageStorage::LoadAndApplyTextureWithRetry(const std::string& url, TextureContainer* container) {
    Tinkerholt::EngineWeakReference<TextureContainer> target(container);
    auto attempt = rx::Defer([this, url, target] { return ImageStorageExtensions::ApplyInto(LoadImageInfo(url), target.Target()); });
    return attempt.Catch([attempt](std::exception_ptr) { return attempt; });
}

}  // namespace Glimmerby

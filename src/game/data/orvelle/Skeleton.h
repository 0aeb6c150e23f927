#pragma once
// Loading placeholders: grey shapes drawn over the parts of a view while its content loads. Each
// part that gets one carries a SkeletonElementView; the view's root carries a SkeletonRootView,
// which builds the shapes when its status turns visible and destroys them when it turns hidden.
#include <memory>
#include <string>
#include <vector>

#include "engine/Color.h"
#include "engine/MonoBehaviour.h"
#include "engine/Object.h"
#include "rx/ReactiveProperty.h"
#include "rx/SerialDisposable.h"

namespace airport::engine {
class GameObject;
namespace ui {
class RectTransform;
}  // namespace ui
}  // namespace airport::engine

namespace airport::Orvelle {

// The look of a placeholder. The material is kept as designed; the window's images draw flat
// colours and take none.
struct SkeletonElementConfig {
    engine::Color color{0.85f, 0.85f, 0.85f, 1.0f};
    std::string material;
};

// A picture drawn in the placeholder instead of a plain shape.
struct SkeletonSpriteConfig {
    std::string sprite;
    bool preserveAspect = false;
};

// A part of a view that gets a placeholder, drawn in its layer (lower orders below).
class SkeletonElementView : public engine::MonoBehaviour {
public:
    int sortingOrder = 0;
    const SkeletonElementConfig* elementConfig = nullptr;
    float marginLeft = 0, marginRight = 0, marginTop = 0, marginBottom = 0;
    const SkeletonSpriteConfig* spriteConfig = nullptr;
    float spriteDensityMultiplier = 1.0f;
    std::string TypeName() const override { return "SkeletonElementView"; }
};

class SkeletonStatus {
public:
    const rx::ReactiveProperty<bool>& IsVisible() const { return isVisible_; }
    void SetVisible(bool visible) { isVisible_.SetValue(visible); }

private:
    rx::ReactiveProperty<bool> isVisible_{false};
};

class SkeletonRootView : public engine::MonoBehaviour {
public:
    // Where the layers are built: the root's own rectangle unless set.
    engine::ui::RectTransform* instantiator = nullptr;

    SkeletonStatus& Status() { return status_; }
    // The first layer built while shown; null while hidden.
    engine::GameObject* PlaceholderRoot() const { return layers_.empty() ? nullptr : layers_.front().Get(); }
    size_t LayerCount() const { return layers_.size(); }
    std::string TypeName() const override { return "SkeletonRootView"; }
    ~SkeletonRootView() override { watch_.Dispose(); }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void Build();
    void DestroyPlaceholders();

    SkeletonStatus status_;
    rx::SerialDisposable watch_;
    std::vector<engine::Ref<engine::GameObject>> layers_;
};

}  // namespace airport::Orvelle

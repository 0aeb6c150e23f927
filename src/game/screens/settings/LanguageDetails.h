#pragma once
// The settings window's language details: a panel under the language row that opens (the arrow
// turned to 90 degrees and yellow, the panel grown to OpenedSize, the details scaled in, the
// language buttons faded in after a short delay) and closes (the arrow back to -90 and white, the
// panel to ClosedSize, the details flattened, faded out). Sizes are layout units; the window maps
// them to its pixels.
#include <memory>

#include "engine/MonoBehaviour.h"

namespace airport {
namespace engine {
class Transform;
namespace ui {
class CanvasGroup;
class Image;
class RectTransform;
class VerticalLayoutGroup;
}  // namespace ui
}  // namespace engine
namespace platform {
class Sequence;
}

class SettingLanguageDetails : public engine::MonoBehaviour {
public:
    static constexpr float ClosedSize = 120.0f;
    static constexpr float OpenedSize = 355.0f;
    static constexpr float kOpenDuration = 0.25f;
    static constexpr float kCloseDuration = 0.15f;
    static constexpr float kFadeInDelay = 0.1f;
    static constexpr float kFadeOutDuration = 0.1f;
    static constexpr float kArrowColourDuration = 0.15f;

    struct Parts {
        engine::ui::VerticalLayoutGroup* verticalLayoutGroup = nullptr;  // refreshed on every step; none: no layout
        engine::ui::RectTransform* arrowRectTransform = nullptr;
        engine::ui::RectTransform* languageRectTransform = nullptr;
        engine::ui::RectTransform* detailsRectTransform = nullptr;
        engine::ui::CanvasGroup* languageCanvasGroup = nullptr;
        engine::ui::Image* arrowImage = nullptr;
        // The panel's height in pixels is size * pixelsPerUnit - headerPixels (the row above it
        // stands for the closed part).
        float pixelsPerUnit = 1.0f;
        float headerPixels = 0.0f;
    };
    explicit SettingLanguageDetails(Parts parts) : parts_(parts) {}
    ~SettingLanguageDetails() override;

    // The close animation when open, else the open one.
    void OpenClose();
    bool Opened() const { return _opened; }
    float Height() const;
    float ArrowAngle() const { return arrowAngle_; }
    const Parts& GetParts() const { return parts_; }

protected:
    // Starts closed, without animating.
    void Awake() override;

private:
    void Play(bool open);
    void SetHeight(float size);
    void SetArrowAngle(float degrees);
    void SetDetailsScale(float y);
    void RefreshLayout();

    Parts parts_;
    bool _opened = false;
    float size_ = ClosedSize;
    float arrowAngle_ = -90.0f;
    float detailsScale_ = 0.0f;
    std::shared_ptr<platform::Sequence> _openSequence;
    std::shared_ptr<platform::Sequence> _closeSequence;
};

}  // namespace airport

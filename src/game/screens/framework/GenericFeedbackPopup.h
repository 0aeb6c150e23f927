#pragma once
// The generic feedback toast: a text, an optional icon and an optional button. Opening plays it:
// its canvas on, a fade in, a hold (longer with a button), a fade out while the panel slides up by
// its own height, the canvas off. A new toast replaces the one shown; a click on its button ends
// it at once and runs the button's action. It plays on unscaled frame time.
#include <functional>
#include <string>

#include "engine/MonoBehaviour.h"
#include "game/scene/ui/UIManager.h"

namespace airport {
namespace engine {
class GameObject;
namespace ui {
class Button;
class Canvas;
class CanvasGroup;
class Image;
class RectTransform;
class Text;
}  // namespace ui
}  // namespace engine

class GenericFeedbackPopup : public engine::MonoBehaviour, public IGenericFeedbackPopup {
public:
    // The scene's references (all required but the icon and the button).
    struct Parts {
        engine::ui::CanvasGroup* feedbackCanvasGroup = nullptr;
        engine::GameObject* feedbackIconObject = nullptr;
        engine::ui::Image* feedbackIcon = nullptr;
        engine::ui::Text* feedbackText = nullptr;
        engine::ui::Button* button = nullptr;
        engine::GameObject* buttonHolder = nullptr;
        engine::ui::Canvas* canvas = nullptr;
        engine::ui::RectTransform* rectTransform = nullptr;
    };
    explicit GenericFeedbackPopup(Parts parts) : parts_(parts) {}
    ~GenericFeedbackPopup() override;

    float fadeDuration = 0.5f;
    float intervalDurationWithoutButton = 1.5f;
    float intervalDurationWithButton = 2.5f;

    void SetContent(const std::string& text, Sprite* icon, std::function<void()> buttonAction) override;
    void SetButton(std::function<void()> buttonAction);
    void Open() override;
    void Show();
    void Hide() override;
    bool IsPlaying() const override { return playing_; }
    void OnClick(const std::function<void()>& action);
    void KillSequenceIfPlaying();
    // The hold: with the button shown, the longer one.
    float GetIntervalDuration() const;
    // Seconds into the playing toast, and its whole length (fade, hold, fade).
    float Elapsed() const { return elapsed_; }
    float TotalDuration() const { return 2.0f * fadeDuration + hold_; }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Apply();
    Parts parts_;
    bool playing_ = false;
    float elapsed_ = 0;
    float hold_ = 0;
    float panelHeight_ = 0;
    int clickListener_ = 0;  // the click subscription, replaced by the next action
};

}  // namespace airport

#pragma once
// A text label's fade-in of a new text: the label is emptied and made transparent at once; when
// that zero-length fade ends (the next tween step), the text is put in, the mesh rebuilt, the
// fade to opaque over the fade duration starts and TextFullyDisplayed is raised (at the start of
// the fade-in, not its end). A new text while one fades in replaces it.
#include <memory>
#include <string>

#include "engine/MonoBehaviour.h"
#include "engine/ui/UIEvent.h"

namespace airport::engine::ui {
class Text;
}
namespace airport::platform {
class Tween;
}

namespace airport {

class TextFadeDisplayEffect : public engine::MonoBehaviour {
public:
    float fadeDuration = 0.2f;
    engine::ui::UIEvent<> TextFullyDisplayed;

    void PlayTextEffect(const std::string& text);
    // Clears the label.
    void Reset();
    engine::ui::Text* Label() const { return text_; }

protected:
    void Awake() override;
    void OnDestroy() override { StopFades(); }

private:
    void StopFades();
    engine::ui::Text* text_ = nullptr;
    std::shared_ptr<platform::Tween> fadeOut_;
    std::shared_ptr<platform::Tween> fadeIn_;
};

}  // namespace airport

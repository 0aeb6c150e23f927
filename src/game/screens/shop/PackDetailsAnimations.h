#pragma once
// The pack-details popup's fades, on its canvas group: opening fades it in over 0.25 s and takes
// taps at once; closing stops taking taps at once and fades it out over 0.15 s, then runs the
// given callback (the popup hides its canvas and clears its rows then). A new fade ends the one
// running (its callback does not run).
#include <functional>
#include <memory>

#include "engine/MonoBehaviour.h"

namespace airport {
namespace engine::ui {
class CanvasGroup;
}
namespace platform {
class Tween;
}

class PackDetailsAnimations : public engine::MonoBehaviour {
public:
    static constexpr float kOpenSeconds = 0.25f;
    static constexpr float kCloseSeconds = 0.15f;
    explicit PackDetailsAnimations(engine::ui::CanvasGroup* group) : _packDetailsCanvasGroup(group) {}

    void StartOpenAnimation() { OpenAnimation(); }
    void OpenAnimation();
    void StartCloseAnimation(std::function<void()> done = nullptr) { CloseAnimation(std::move(done)); }
    void CloseAnimation(std::function<void()> done = nullptr);
    engine::ui::CanvasGroup* Group() const { return _packDetailsCanvasGroup; }
    std::string TypeName() const override { return "PackDetailsAnimations"; }

protected:
    void OnDestroy() override;

private:
    void Fade(float to, float seconds, std::function<void()> done);
    engine::ui::CanvasGroup* _packDetailsCanvasGroup;
    std::shared_ptr<platform::Tween> fade_;
};

}  // namespace airport

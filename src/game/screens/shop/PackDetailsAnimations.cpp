/*
 * Keeps at most one alpha tween on the canvas group: opening and closing set the input flags
 * directly and leave the alpha to Fade().
 */
#include "game/screens/shop/PackDetailsAnimations.h"

#include "engine/ui/Canvas.h"
#include "platform/tweening/Tween.h"
#include "platform/tweening/Tweening.h"

namespace airport {

void PackDetailsAnimations::OpenAnimation() {
    if (!_packDetailsCanvasGroup) return;
    _packDetailsCanvasGroup->interactable = true;
    _packDetailsCanvasGroup->blocksRaycasts = true;
    Fade(1.0f, kOpenSeconds, nullptr);
}

void PackDetailsAnimations::CloseAnimation(std::function<void()> done) {
    // With nothing to fade, the callback runs immediately, so the caller's follow-up work is not
    // lost.
    if (!_packDetailsCanvasGroup) {
        if (done) done();
        return;
    }
    _packDetailsCanvasGroup->interactable = false;
    _packDetailsCanvasGroup->blocksRaycasts = false;
    Fade(0.0f, kCloseSeconds, std::move(done));
}

void PackDetailsAnimations::Fade(float to, float seconds, std::function<void()> done) {
    // The old tween must stop first, or two would write the same alpha. The getter supplies the
    // current alpha, so closing during an opening continues from there.
    if (fade_) fade_->Kill();
    engine::ui::CanvasGroup* group = _packDetailsCanvasGroup;
    fade_ = platform::Tweening::To(
        this, [group] { return group->alpha; }, [group](float alpha) { group->alpha = alpha; }, to, seconds);
    if (done) fade_->OnComplete(std::move(done));
}

void PackDetailsAnimations::OnDestroy() {
    // The tween's lambdas hold a plain pointer to the group and must not outlive this component.
    if (fade_) fade_->Kill();
    fade_.reset();
}

}  // namespace airport

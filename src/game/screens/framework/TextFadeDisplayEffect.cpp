/*
 * Shows a new text through two chained tweens: the first takes the label's alpha to 0 in no time,
 * and its completion callback writes the text and starts the second. Both handles are kept so that
 * a new text, a reset or the component's destruction can kill them.
 */
#include "game/screens/framework/TextFadeDisplayEffect.h"

#include "engine/Object.h"
#include "engine/ui/Graphic.h"
#include "platform/tweening/Tween.h"
#include "platform/tweening/Tweening.h"

namespace airport {

void TextFadeDisplayEffect::Awake() { text_ = GetComponent<engine::ui::Text>(); }

void TextFadeDisplayEffect::StopFades() {
    if (fadeOut_) fadeOut_->Kill();
    if (fadeIn_) fadeIn_->Kill();
    fadeOut_.reset();
    fadeIn_.reset();
}

void TextFadeDisplayEffect::PlayTextEffect(const std::string& text) {
    if (!text_) return;
    StopFades();
    text_->SetText("");
    text_->SetAlpha(0.0f);
    // The tween may complete after this component is gone, so the callback holds a weak reference
    // and checks it first.
    engine::Ref<TextFadeDisplayEffect> self(this);
    fadeOut_ = platform::Tweening::Fade(text_, 0.0f, 0.0f);
    fadeOut_->OnComplete([self, text] {
        TextFadeDisplayEffect* effect = self.Get();
        if (!effect || !effect->text_) return;
        effect->text_->SetText(text);
        effect->text_->ForceMeshUpdate();
        effect->fadeIn_ = platform::Tweening::Fade(effect->text_, 1.0f, effect->fadeDuration);
        effect->TextFullyDisplayed.Invoke();
    });
}

void TextFadeDisplayEffect::Reset() {
    // A text still to come in would come back after the clearing.
    StopFades();
    if (text_) text_->SetText("");
}

}  // namespace airport

/*
 * InitAnimation puts every part into its start state, collects the reward items and then calls
 * AnimateLevelUpUi, which starts the tweens towards the resting state. The order matters, because
 * the tweens set out from whatever state the parts are in. Lines, titles and button go through the
 * popup_reveal helpers, built afresh from the component's fields at each use.
 */
#include "game/scene/views/ambience/LevelUpPopupAnimation.h"

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "game/scene/views/ambience/PopupReveal.h"
#include "platform/tweening/Tweening.h"

namespace airport {

namespace {

using platform::Ease;
using platform::Tweening;

void Scale(engine::ui::RectTransform* rect, engine::Vector3 scale) {
    if (rect) rect->transform()->SetLocalScale(scale);
}

void Tint(engine::ui::Image* image, engine::Color color) {
    if (image) image->color = color;
}

}  // namespace

// The gold lines come in from either side, the titles both from the right.
popup_reveal::SidePair LevelUpPopupAnimation::GoldLines() const { return {topGoldLine, bottomGoldLine}; }
// The left half of each pair is null, which SidePair skips.
std::array<popup_reveal::SidePair, 2> LevelUpPopupAnimation::Titles() const {
    return {popup_reveal::SidePair{nullptr, mainTitleText}, popup_reveal::SidePair{nullptr, subTitleText}};
}
// The start scale has full height and no width, so the button opens sideways.
popup_reveal::ButtonFlash LevelUpPopupAnimation::RewardButton() const {
    return {rewardButton ? rewardButton->transform() : nullptr, rewardButtonFlashImage, {0, 1, 0}};
}

void LevelUpPopupAnimation::InitAnimation() {
    Tint(backgroundImage, {0, 0, 0, 0});
    Tint(backgroundFadeImage, {0, 0, 0, 0});
    Tint(levelShineImage, {1, 1, 1, 0});
    Scale(playerLevel, {3, 3, 3});
    RewardButton().PlaceStart();
    const float w = popup_reveal::ScreenWidth();
    GoldLines().PlaceOutside(w);
    for (const popup_reveal::SidePair& title : Titles()) title.PlaceOutside(w);

    itemsComponent_ = itemHorizontalLayoutGroup ? itemHorizontalLayoutGroup->GetComponentsInChildren<LevelUpPopupItemAnimation>(false)
                                                : std::vector<LevelUpPopupItemAnimation*>{};
    _itemList.clear();
    // The limit counts items, not usable rects: with 8 items and one of the first six lacking a
    // rect, five drop in and the last two are switched off.
    for (size_t i = 0; i < itemsComponent_.size() && i < static_cast<size_t>(ItemsDisplayLimit); ++i) {
        engine::ui::RectTransform* rect = itemsComponent_[i]->GetMoveRect();
        if (!rect) continue;
        _itemList.push_back(rect);
        // Two of its own heights above its resting place, so an item 40 high starts at y 80.
        rect->anchoredPosition = {0, 2 * rect->LocalRect().height};
    }
    for (size_t i = ItemsDisplayLimit; i < itemsComponent_.size(); ++i) itemsComponent_[i]->gameObject()->SetActive(false);
    AnimateLevelUpUi();
}

void LevelUpPopupAnimation::AnimateLevelUpUi() {
    Tweening::Fade(backgroundImage, 0.8f, 1);
    GoldLines().SlideIn(1, Ease::OutQuart);
    for (const popup_reveal::SidePair& title : Titles()) title.SlideIn(0.5f);
    // The button grows from 0 to 0.25 seconds and the flash fades from 0.125 to 0.375, so the two
    // overlap.
    RewardButton().Play(0.25f, 0, 0.25f, 0.125f);
    // These run when the level number has settled, 0.8 seconds later, so the images are held by
    // checked references in case they are gone by then.
    auto shine = [fade = engine::Ref<engine::ui::Image>(backgroundFadeImage), shine = engine::Ref<engine::ui::Image>(levelShineImage)] {
        Tweening::Fade(fade.Get(), 0.8f, 0.5f);
        Tweening::Fade(shine.Get(), 1, 0.5f);
    };
    Tweening::Scale(playerLevel ? playerLevel->transform() : nullptr, {1, 1, 1}, 0.8f)->SetEase(Ease::OutQuart).OnComplete(shine);
    // The delays spread over one second: item 0 starts at once, item 3 at 0.5, item 5 at about
    // 0.83. The cast to float matters, as whole-number division would make every delay 0.
    for (size_t i = 0; i < _itemList.size() && i < static_cast<size_t>(ItemsDisplayLimit); ++i)
        Tweening::AnchorPos(_itemList[i], {0, 0}, 0.5f)->SetEase(Ease::OutQuart).SetDelay(static_cast<float>(i) / ItemsDisplayLimit);
}

}  // namespace airport

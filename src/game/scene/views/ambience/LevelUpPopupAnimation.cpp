#include "game/scene/views/ambience/LevelUpPopupAnimation.h"

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "platform/tweening/Tweening.h"

namespace airport {

namespace {

using platform::Ease;
using platform::Tweening;

void Scale(engine::ui::RectTransform* rect, engine::Vector3 scale) {
    if (rect) rect->transform()->SetLocalScale(scale);
}

void Place(engine::ui::RectTransform* rect, engine::Vector2 position) {
    if (rect) rect->anchoredPosition = position;
}

void Tint(engine::ui::Image* image, engine::Color color) {
    if (image) image->color = color;
}

}  // namespace

void LevelUpPopupAnimation::InitAnimation() {
    Tint(backgroundImage, {0, 0, 0, 0});
    Tint(backgroundFadeImage, {0, 0, 0, 0});
    Tint(levelShineImage, {1, 1, 1, 0});
    Tint(rewardButtonFlashImage, {1, 1, 1, 1});
    Scale(playerLevel, {3, 3, 3});
    Scale(rewardButton, {0, 1, 0});
    const engine::Camera* camera = engine::Camera::Main();
    const float w = static_cast<float>(camera ? camera->PixelWidth() : 0);
    Place(bottomGoldLine, {w, 0});
    Place(topGoldLine, {-w, 0});
    Place(mainTitleText, {w, 0});
    Place(subTitleText, {w, 0});

    itemsComponent_ = itemHorizontalLayoutGroup ? itemHorizontalLayoutGroup->GetComponentsInChildren<LevelUpPopupItemAnimation>(false)
                                                : std::vector<LevelUpPopupItemAnimation*>{};
    _itemList.clear();
    for (size_t i = 0; i < itemsComponent_.size() && i < static_cast<size_t>(ItemsDisplayLimit); ++i) {
        engine::ui::RectTransform* rect = itemsComponent_[i]->GetMoveRect();
        if (!rect) continue;
        _itemList.push_back(rect);
        rect->anchoredPosition = {0, 2 * rect->LocalRect().height};
    }
    for (size_t i = ItemsDisplayLimit; i < itemsComponent_.size(); ++i) itemsComponent_[i]->gameObject()->SetActive(false);
    AnimateLevelUpUi();
}

void LevelUpPopupAnimation::AnimateLevelUpUi() {
    Tweening::Fade(backgroundImage, 0.8f, 1);
    Tweening::AnchorPos(topGoldLine, {0, 0}, 1)->SetEase(Ease::OutQuart);
    Tweening::AnchorPos(bottomGoldLine, {0, 0}, 1)->SetEase(Ease::OutQuart);
    Tweening::AnchorPos(mainTitleText, {0, 0}, 0.5f);
    Tweening::AnchorPos(subTitleText, {0, 0}, 0.5f);
    Tweening::Scale(rewardButton ? rewardButton->transform() : nullptr, {1, 1, 1}, 0.25f);
    Tweening::Fade(rewardButtonFlashImage, 0, 0.25f)->SetDelay(0.125f);
    auto shine = [fade = engine::Ref<engine::ui::Image>(backgroundFadeImage), shine = engine::Ref<engine::ui::Image>(levelShineImage)] {
        Tweening::Fade(fade.Get(), 0.8f, 0.5f);
        Tweening::Fade(shine.Get(), 1, 0.5f);
    };
    Tweening::Scale(playerLevel ? playerLevel->transform() : nullptr, {1, 1, 1}, 0.8f)->SetEase(Ease::OutQuart).OnComplete(shine);
    for (size_t i = 0; i < _itemList.size() && i < static_cast<size_t>(ItemsDisplayLimit); ++i)
        Tweening::AnchorPos(_itemList[i], {0, 0}, 0.5f)->SetEase(Ease::OutQuart).SetDelay(static_cast<float>(i) / ItemsDisplayLimit);
}

}  // namespace airport

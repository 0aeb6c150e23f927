#pragma once
// The level-up popup's fixed choreography: its parts laid out of sight, then one set of tweens
// (the background darkens, the gold lines and titles slide in, the level number shrinks into place
// and then shines, the reward button pops open with a flash, and up to six reward items drop into
// their row one after another). A second launch starts again from the laid-out state.
#include <array>
#include <vector>

#include "engine/MonoBehaviour.h"
#include "game/scene/views/ambience/PopupReveal.h"

namespace airport {

namespace engine::ui {
class Image;
class RectTransform;
}  // namespace engine::ui

class LevelUpPopupItemAnimation : public engine::MonoBehaviour {
public:
    engine::ui::RectTransform* moveRect = nullptr;
    engine::ui::RectTransform* GetMoveRect() const { return moveRect; }
};

class LevelUpPopupAnimation : public engine::MonoBehaviour {
public:
    static constexpr int ItemsDisplayLimit = 6;

    engine::ui::Image* backgroundImage = nullptr;
    engine::ui::Image* backgroundFadeImage = nullptr;
    engine::ui::Image* levelShineImage = nullptr;
    engine::ui::Image* rewardButtonFlashImage = nullptr;
    engine::ui::RectTransform* topGoldLine = nullptr;
    engine::ui::RectTransform* bottomGoldLine = nullptr;
    engine::ui::RectTransform* playerLevel = nullptr;
    engine::ui::RectTransform* mainTitleText = nullptr;
    engine::ui::RectTransform* subTitleText = nullptr;
    engine::ui::RectTransform* rewardButton = nullptr;
    engine::GameObject* itemHorizontalLayoutGroup = nullptr;

    void LaunchAnimation() { InitAnimation(); }
    void InitAnimation();
    void AnimateLevelUpUi();
    const std::vector<LevelUpPopupItemAnimation*>& ItemsComponent() const { return itemsComponent_; }
    const std::vector<engine::ui::RectTransform*>& ItemList() const { return _itemList; }

private:
    popup_reveal::SidePair GoldLines() const;
    std::array<popup_reveal::SidePair, 2> Titles() const;
    popup_reveal::ButtonFlash RewardButton() const;

    std::vector<LevelUpPopupItemAnimation*> itemsComponent_;
    std::vector<engine::ui::RectTransform*> _itemList;
};

}  // namespace airport

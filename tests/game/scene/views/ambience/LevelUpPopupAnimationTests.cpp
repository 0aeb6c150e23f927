// The level-up popup's choreography: the laid-out start, at most six items dropping in one after
// another, the shine once the level number lands, and a second launch from the start again.
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "game/scene/views/ambience/LevelUpPopupAnimation.h"
#include "platform/tweening/Tweening.h"

namespace airport {
namespace level_up_tests {

using platform::Tweening;
using platform::TweenKind;

// Drives the popup's animation over a hand-built object tree and reads the outcome from the scene
// objects and the tween system. Popup fills in the images, rects and layout group the component
// works on, and LaunchAnimation then lays out the start and queues the tweens. Time passes through
// explicit Tweening::Update calls, so a check made before the first of them sees the start state
// and later ones see a chosen moment.
engine::ui::RectTransform* Rect(engine::GameObject* parent, const char* name, float height = 100) {
    engine::GameObject* object = engine::GameObject::Create(name, parent->transform());
    auto* rect = object->AddComponent<engine::ui::RectTransform>();
    rect->sizeDelta = {100, height};
    return rect;
}

engine::ui::Image* Picture(engine::GameObject* parent, const char* name) {
    return engine::GameObject::Create(name, parent->transform())->AddComponent<engine::ui::Image>();
}

struct Popup {
    engine::GameObject* root = engine::GameObject::Create("LevelUpPopup");
    // Has to stay declared after root: members initialise in declaration order, and this
    // initialiser uses root.
    LevelUpPopupAnimation* animation = root->AddComponent<LevelUpPopupAnimation>();
    std::vector<LevelUpPopupItemAnimation*> items;

    explicit Popup(int itemCount) {
        animation->backgroundImage = Picture(root, "Background");
        animation->backgroundFadeImage = Picture(root, "BackgroundFade");
        animation->levelShineImage = Picture(root, "Shine");
        animation->rewardButtonFlashImage = Picture(root, "Flash");
        animation->topGoldLine = Rect(root, "TopLine");
        animation->bottomGoldLine = Rect(root, "BottomLine");
        animation->playerLevel = Rect(root, "Level");
        animation->mainTitleText = Rect(root, "Title");
        animation->subTitleText = Rect(root, "SubTitle");
        animation->rewardButton = Rect(root, "RewardButton");
        animation->itemHorizontalLayoutGroup = engine::GameObject::Create("Items", root->transform());
        for (int i = 0; i < itemCount; ++i) {
            // Item 1 is 200 tall and the others 100, so the test can tell a start offset taken
            // from the height (100 gives 200, 200 gives 400) from a fixed one.
            engine::ui::RectTransform* rect = Rect(animation->itemHorizontalLayoutGroup, "Item", i == 1 ? 200.0f : 100.0f);
            auto* item = rect->gameObject()->AddComponent<LevelUpPopupItemAnimation>();
            item->moveRect = rect;
            items.push_back(item);
        }
    }
    ~Popup() { engine::Object::DestroyImmediate(root); }
};

TEST(LevelUpPopupAnimation, EightItemsAnimateSixAndTheRestStayHidden) {
    Popup popup(8);
    popup.animation->LaunchAnimation();
    // Asserted rather than expected, because the indices checked below rest on it: 0 to 5 are
    // animated, 6 and 7 are left over.
    ASSERT_EQ(popup.animation->ItemList().size(), 6u);
    EXPECT_EQ(popup.items[0]->moveRect->anchoredPosition.y, 200.0f);
    EXPECT_EQ(popup.items[1]->moveRect->anchoredPosition.y, 400.0f);  // twice as tall, twice as high
    EXPECT_FALSE(popup.items[6]->gameObject()->ActiveSelf());
    EXPECT_FALSE(popup.items[7]->gameObject()->ActiveSelf());
    // The last of the six starts at 5/6 s; all of them ease out.
    const auto tweens = Tweening::TweensOf(popup.items[5]->moveRect);
    // Stops the test here if the count is wrong, since tweens[0] is read next.
    ASSERT_EQ(tweens.size(), 1u);
    EXPECT_FLOAT_EQ(tweens[0]->Delay(), 5.0f / 6.0f);
    EXPECT_EQ(tweens[0]->GetEase(), platform::Ease::OutQuart);
    EXPECT_EQ(popup.animation->playerLevel->transform()->LocalScale(), engine::Vector3(3, 3, 3));

    // The shine starts once the level number lands (0.8 s) and is full at 1.3 s.
    Tweening::Update(0.7f);
    EXPECT_EQ(popup.animation->levelShineImage->color.a, 0.0f);
    // The clock stands at 0.85 s after this step, just past the landing, and at 1.35 s after the
    // next, just past the full shine.
    Tweening::Update(0.15f);
    Tweening::Update(0.5f);
    EXPECT_FLOAT_EQ(popup.animation->levelShineImage->color.a, 1.0f);
    EXPECT_FLOAT_EQ(popup.animation->backgroundImage->color.a, 0.8f);
    // Item 5 started at about 0.83 s, so it has covered its whole drop in the remaining 0.52 s or
    // so.
    EXPECT_EQ(popup.items[5]->moveRect->anchoredPosition.y, 0.0f);
    EXPECT_EQ(popup.animation->rewardButton->transform()->LocalScale(), engine::Vector3(1, 1, 1));

    // Launched again: from the laid-out state, the hidden items staying hidden.
    popup.animation->LaunchAnimation();
    // No Update runs between the relaunch and these checks, so LaunchAnimation itself must have
    // put the start values back.
    EXPECT_EQ(popup.animation->levelShineImage->color.a, 0.0f);
    EXPECT_EQ(popup.animation->rewardButtonFlashImage->color.a, 1.0f);
    EXPECT_EQ(popup.items[0]->moveRect->anchoredPosition.y, 200.0f);
    // Six again and not twelve: a relaunch must not append to the list of the previous run.
    EXPECT_EQ(popup.animation->ItemList().size(), 6u);
    EXPECT_FALSE(popup.items[6]->gameObject()->ActiveSelf());
}

TEST(LevelUpPopupAnimation, WithoutItemsThePopupStillAnimates) {
    Popup popup(0);
    popup.animation->LaunchAnimation();
    EXPECT_TRUE(popup.animation->ItemList().empty());
    // A single step of 1.5 s, longer than the 1.35 s the other test needs to reach the end values.
    Tweening::Update(1.5f);
    EXPECT_FLOAT_EQ(popup.animation->backgroundImage->color.a, 0.8f);
    EXPECT_EQ(popup.animation->topGoldLine->anchoredPosition.x, 0.0f);
}

}  // namespace level_up_tests
}  // namespace airport

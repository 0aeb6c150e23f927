// The management list toggle on the tween clock: unfolding closes the popups, opens the mask in
// 0.225 s on whole units and settles the buttons 0.08 s apart from 0.0088 s; folding closes no
// popup and hides the row only when the mask is shut; a quick fold and unfold leaves the row up;
// IsOpened reads false until the first unfolding; the UI manager opens and closes the list through
// it. The back button pops the top screen unless that screen refuses.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/EngineLoop.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "game/data/core/Colors.h"
#include "game/data/orvelle/ScreenElement.h"
#include "game/data/orvelle/ScreenStack.h"
#include "game/scene/ui/UIManager.h"
#include "game/screens/framework/ManagementListToggle.h"
#include "game/screens/hud/ManagementListUi.h"
#include "platform/tweening/Tween.h"
#include "platform/tweening/Tweening.h"

namespace airport {
namespace management_list_tests {

using platform::Tweening;

struct List {
    List() {
        engine::GameObject* root = engine::GameObject::Create("UI");
        root->AddComponent<engine::ui::RectTransform>();
        engine::GameObject* bar = engine::GameObject::Create("Bar", root->transform());
        bar->AddComponent<engine::ui::RectTransform>();
        bar->AddComponent<engine::ui::Canvas>();
        toggle = ManagementListUi::Create(bar->transform(), root->transform(), 176, 64);
        engine::EngineLoop::Step();  // its start: the mask shut
    }
    const ShowManagementListToggle::Parts& P() const { return toggle->GetParts(); }
    float MaskWidth() const { return P().maskRect->sizeDelta.x; }
    float Scale(size_t button) const { return P().managementListButtonsRects[button]->transform()->LocalScale().x; }
    bool RowShown() const { return P().managementListCanvas->Enabled(); }
    ShowManagementListToggle* toggle = nullptr;
};

// A sprite draws as its glyph alone: the toggle's box keeps its plain colour under its word, and
// the chevron that swaps sprites and the star are images of their own, inside the box's right end.
TEST(ShowManagementListToggle, TheChevronAndTheStarAreGlyphsBesideTheWordOnThePlainBox) {
    List list;
    engine::GameObject* toggle = list.toggle->gameObject();
    auto* box = toggle->GetComponent<engine::ui::Image>();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->sprite.empty()) << "the box draws its colour";
    EXPECT_NE(list.P().toggleImage, box);
    EXPECT_EQ(list.P().toggleImage->sprite, ManagementListUi::kNormalSprite);
    EXPECT_EQ(list.P().starImage->sprite, ManagementListUi::kStarSprite);
    auto* label = toggle->transform()->Find("Label")->gameObject()->GetComponent<engine::ui::RectTransform>();
    auto* chevron = list.P().toggleImage->gameObject()->GetComponent<engine::ui::RectTransform>();
    ASSERT_NE(label, nullptr);
    ASSERT_NE(chevron, nullptr);
    // The word ends left of the chevron (anchored at the box's right end, its own width in).
    const float labelRight = label->anchoredPosition.x + label->sizeDelta.x;
    const float chevronLeft = ManagementListUi::kToggleWidth + chevron->anchoredPosition.x - chevron->sizeDelta.x;
    EXPECT_LE(labelRight, chevronLeft);
}

TEST(ShowManagementListToggle, UnfoldsOnTheTweenClockAndFoldsOnlyOnceTheMaskIsShut) {
    List list;
    ASSERT_EQ(list.P().managementListButtonsRects.size(), 5u);  // the maintenance slot and four buttons
    const float visible = list.P().visibleMaskSizeDelta.x;
    EXPECT_EQ(list.MaskWidth(), 0.0f);
    EXPECT_FALSE(list.RowShown());
    EXPECT_FALSE(ShowManagementListToggle::IsOpened().Value()) << "false until first unfolded";
    UIManager::CloseManagementList();
    EXPECT_FALSE(list.toggle->Toggle()->isOn()) << "closing a folded list does nothing";

    UIManager::OpenGenericFeedbackPopup("A popup");
    ASSERT_TRUE(UIManager::GenericFeedbackPopupIsVisible());
    UIManager::OpenManagementList();
    EXPECT_TRUE(ShowManagementListToggle::IsOpened().Value());
    EXPECT_FALSE(UIManager::GenericFeedbackPopupIsVisible()) << "unfolding closes the popups";
    EXPECT_TRUE(list.RowShown());
    EXPECT_TRUE(list.P().managementListRaycastBlocker->Enabled());
    EXPECT_EQ(list.P().toggleImage->sprite, ManagementListUi::kPressedSprite);
    EXPECT_EQ(list.P().starImage->color, Colors::HighlightYellow);
    EXPECT_FLOAT_EQ(list.Scale(0), 1.05f);
    EXPECT_FLOAT_EQ(list.Scale(1), 1.05f);
    EXPECT_FLOAT_EQ(list.Scale(2), 1.05f);
    EXPECT_FLOAT_EQ(list.Scale(3), 1.05f);
    EXPECT_FLOAT_EQ(list.Scale(4), 1.05f);

    // The buttons' tweens start at (i + 0.11) x 0.08 s and last 0.08 s, beside the mask's.
    auto* sequence = dynamic_cast<platform::Sequence*>(list.toggle->Animation().get());
    ASSERT_NE(sequence, nullptr);
    ASSERT_EQ(sequence->Entries().size(), 6u);
    EXPECT_FLOAT_EQ(sequence->Entries()[0].tween->Duration(), 0.225f);
    EXPECT_TRUE(sequence->Entries()[0].tween->Snapping());
    EXPECT_NEAR(sequence->Entries()[1].start, 0.0088f, 1e-6);
    EXPECT_NEAR(sequence->Entries()[2].start, 0.0888f, 1e-6);
    EXPECT_NEAR(sequence->Entries()[3].start, 0.1688f, 1e-6);
    EXPECT_NEAR(sequence->Entries()[4].start, 0.2488f, 1e-6);
    EXPECT_NEAR(sequence->Entries()[5].start, 0.3288f, 1e-6);
    struct Moment {
        float at;  // seconds since the unfolding
        bool button0Settled, button1Started, button1Settled, maskOpen;
    };
    float clock = 0;
    for (const Moment m : {Moment{0.05f, false, false, false, false}, Moment{0.1f, true, true, false, false},
                           Moment{0.2f, true, true, true, false}, Moment{0.23f, true, true, true, true}}) {
        SCOPED_TRACE(m.at);
        Tweening::Update(m.at - clock);
        clock = m.at;
        EXPECT_EQ(std::abs(list.Scale(0) - 1.0f) < 1e-6f, m.button0Settled);
        EXPECT_EQ(list.Scale(1) < 1.0499f, m.button1Started);
        EXPECT_EQ(std::abs(list.Scale(1) - 1.0f) < 1e-6f, m.button1Settled);
        EXPECT_EQ(list.MaskWidth(), std::round(list.MaskWidth())) << "snapped to whole units";
        EXPECT_EQ(list.MaskWidth() == visible, m.maskOpen);
    }

    UIManager::OpenGenericFeedbackPopup("Another");
    UIManager::OpenManagementList();  // open already: nothing
    EXPECT_TRUE(UIManager::GenericFeedbackPopupIsVisible());
    list.toggle->Trigger();  // fold
    EXPECT_FALSE(ShowManagementListToggle::IsOpened().Value()) << "at once";
    EXPECT_TRUE(UIManager::GenericFeedbackPopupIsVisible()) << "folding closes no popup";
    EXPECT_FALSE(list.P().managementListRaycastBlocker->Enabled());
    EXPECT_EQ(list.P().starImage->color, ShowManagementListToggle::kWhite);
    EXPECT_EQ(list.P().toggleImage->sprite, ManagementListUi::kNormalSprite);
    Tweening::Update(0.2f);
    EXPECT_TRUE(list.RowShown()) << "until the mask is shut";
    EXPECT_GT(list.MaskWidth(), 0.0f);
    Tweening::Update(0.03f);
    EXPECT_FALSE(list.RowShown());
    EXPECT_EQ(list.MaskWidth(), 0.0f);
}

TEST(ShowManagementListToggle, AQuickFoldAndUnfoldLeavesTheRowUp) {
    List list;
    const float visible = list.P().visibleMaskSizeDelta.x;
    list.toggle->Trigger();
    Tweening::Update(0.3f);
    UIManager::CloseManagementList();
    Tweening::Update(0.1f);
    UIManager::OpenManagementList();
    EXPECT_TRUE(ShowManagementListToggle::IsOpened().Value());
    Tweening::Update(0.5f);
    EXPECT_TRUE(list.RowShown()) << "the folding stopped: it would hide the row unfolded again";
    EXPECT_EQ(list.MaskWidth(), visible);
    EXPECT_NEAR(list.Scale(1), 1.0f, 1e-6f);
    EXPECT_NEAR(list.Scale(2), 1.0f, 1e-6f);
}

TEST(BackButton, PopsTheTopScreenUnlessItRefuses) {
    Orvelle::ScreenStack stack;
    Orvelle::ScreenElement below(&stack, "Below"), top(&stack, "Top");
    below.Open(ScreenLayer::WindowWithHeader);
    bool allow = false;
    top.Open(ScreenLayer::WindowWithHeader, [&allow] { return allow; });
    engine::GameObject* object = engine::GameObject::Create("BackButton");
    auto* button = object->AddComponent<engine::ui::Button>();
    object->AddComponent<BackButton>(&stack);
    button->Press();
    EXPECT_EQ(stack.Count(), 2) << "the top screen refused";
    allow = true;
    button->Press();
    EXPECT_EQ(stack.Count(), 1);
    EXPECT_FALSE(top.IsInStack().Value());
    EXPECT_TRUE(below.IsInStack().Value());
}

}  // namespace management_list_tests
}  // namespace airport

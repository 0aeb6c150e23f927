// The key tabs: the tab button (a second tap switches every tab off), the views that follow the
// active key (shown object, swapped look), and the toggle that opens or closes a screen.
#include <gtest/gtest.h>

#include <string>

#include "engine/EngineLoop.h"
#include "engine/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "game/data/orvelle/ScreenElement.h"
#include "game/data/orvelle/ScreenStack.h"
#include "game/screens/hangar/KeyTabs.h"

namespace airport {
namespace key_tabs_tests {

using engine::GameObject;

TEST(KeyTabs, TheActiveKeySelectsTheTabsWhoseKeyIsExactlyItAndASecondTapSwitchesAllOff) {
    StringReactiveVariable active;
    GameObject* root = GameObject::Create("Tabs");
    root->SetActive(false);
    GameObject* panel = GameObject::Create("LiveryPanel", root->transform());
    auto* show = root->AddComponent<ShowOnKeyTabSelection>();
    show->_activeTabKey = &active;
    show->_targetTabKey = "liveries";
    show->_toShow = panel;
    auto* look = root->AddComponent<SwapSkinOnKeyTabSelection>();
    look->_activeTabKey = &active;
    look->_targetTabKey = "liveries";
    look->_selectedImage = root->AddComponent<engine::ui::Image>();
    look->_selectedSprite = "Tab/Selected";
    look->_unselectedSprite = "Tab/Normal";
    look->_colorSelectedSprite = true;
    GameObject* icon = GameObject::Create("Icon", root->transform());
    look->_selectedIconImage = icon->AddComponent<engine::ui::Image>();
    auto* button = root->AddComponent<ToggleSelectedKeyTab>();
    button->_activeTabKey = &active;
    button->_setKeyValue = "liveries";
    root->SetActive(true);

    // An empty key selects no tab with a key; the view refreshed at once when enabled.
    EXPECT_FALSE(panel->ActiveSelf());
    EXPECT_EQ(look->_selectedImage->sprite, "Tab/Normal");
    EXPECT_EQ(look->_selectedImage->color, engine::Color::white);
    struct Case {
        const char* key;
        bool selected;
    };
    for (const Case& c : {Case{"liveries", true}, Case{"Liveries", false}, Case{"liveries ", false}, Case{"details", false}}) {
        SCOPED_TRACE(c.key);
        active.SetValue(c.key);
        EXPECT_EQ(panel->ActiveSelf(), c.selected);
        EXPECT_EQ(look->_selectedImage->sprite, c.selected ? "Tab/Selected" : "Tab/Normal");
        EXPECT_EQ(look->_selectedImage->color, c.selected ? look->_selectedColor : engine::Color::white);
        EXPECT_EQ(look->_selectedIconImage->color, c.selected ? look->_selectedIconColor : engine::Color::white);
    }
    // The icon in the tab's own colour when asked.
    look->_iconNormalSelectedColor = true;
    active.SetValue("liveries");
    EXPECT_EQ(look->_selectedIconImage->color, look->_selectedColor);

    // The button: another tab's key becomes this one's; this one's becomes empty.
    active.SetValue("details");
    button->OnClick();
    EXPECT_EQ(active.Value(), "liveries");
    EXPECT_TRUE(panel->ActiveSelf());
    button->OnClick();
    EXPECT_EQ(active.Value(), "");
    EXPECT_FALSE(panel->ActiveSelf());

    // Disabled, a view follows nothing.
    show->SetEnabled(false);
    active.SetValue("liveries");
    EXPECT_FALSE(panel->ActiveSelf());
}

TEST(KeyTabs, TheScreenToggleFlipsTheScreenWhateverTheToggleSaysAndOnceWhenEnabled) {
    Orvelle::ScreenStack stack;
    Orvelle::ScreenElement screen(&stack, "Settings");
    GameObject* object = GameObject::Create("SettingsToggle");
    object->SetActive(false);
    auto* toggle = object->AddComponent<engine::ui::Toggle>();
    auto* flip = object->AddComponent<ToggleScreenElement>();
    flip->_screenElement = &screen;
    flip->_layer = ScreenLayer::Popup;
    flip->_toggle = toggle;
    object->SetActive(true);
    EXPECT_TRUE(screen.IsInStack().Value()) << "enabling flips it once";
    ASSERT_EQ(stack.Count(), 1);
    EXPECT_EQ(stack.Elements().back().Layer, ScreenLayer::Popup);

    toggle->SetIsOn(true);
    EXPECT_FALSE(screen.IsInStack().Value()) << "on, yet the screen was open: closed";
    screen.Open(ScreenLayer::Popup);
    toggle->SetIsOn(false);
    EXPECT_FALSE(screen.IsInStack().Value());
    toggle->SetIsOn(true);
    EXPECT_TRUE(screen.IsInStack().Value());

    // Disabled, the toggle no longer reaches the screen.
    flip->SetEnabled(false);
    toggle->SetIsOn(false);
    EXPECT_TRUE(screen.IsInStack().Value());
    screen.Close();
}

}  // namespace key_tabs_tests
}  // namespace airport

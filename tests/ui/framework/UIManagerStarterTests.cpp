/*
 * Follows the home page from an empty screen stack to a visible screen: nothing is stacked before
 * the game is tagged as ready, and visibility is checked one engine step after the stacking.
 */
#include <gtest/gtest.h>

#include "engine/EngineLoop.h"
#include "engine/GameObject.h"
#include "foundation/GameInitializationStatus.h"
#include "foundation/orvelle/ScreenElement.h"
#include "foundation/orvelle/ScreenStack.h"
#include "scene/UIManager.h"
#include "ui/framework/UIManagerStarter.h"
#include "ui/framework/UIPopupContainer.h"
#include "ui/framework/UIWindowContainer.h"

namespace airport {
namespace ui_manager_starter_tests {

TEST(UIManagerStarter, TheHomepageIsStackedWhenTheGameIsReady) {
    auto* root = engine::GameObject::Create("UI");
    root->AddComponent<UIWindowContainer>();
    root->AddComponent<UIPopupContainer>();
    root->AddComponent<UIManagerStarter>();
    // Runs a frame with the components in place, to show that starting them does not stack the
    // page by itself.
    engine::EngineLoop::Step();
    EXPECT_EQ(UIManager::ScreenStack().Count(), 0);
    GameInitializationStatus::TagGameAsReady();
    // No step runs after the tagging, so the page must be stacked within that call.
    ASSERT_EQ(UIManager::ScreenStack().Count(), 1);
    EXPECT_TRUE(UIManager::HomePageElement().IsInStack().Value());
    engine::EngineLoop::Step();
    EXPECT_TRUE(UIManager::HomePageElement().IsVisible().Value());
}

}  // namespace ui_manager_starter_tests
}  // namespace airport

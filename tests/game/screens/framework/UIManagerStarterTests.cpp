/*
 * Checks that the starter component leaves the screen stack empty through the first frame, and
 * that marking the game as ready stacks the homepage, which becomes visible a frame later.
 */
#include <gtest/gtest.h>

#include "engine/EngineLoop.h"
#include "engine/GameObject.h"
#include "game/data/core/GameInitializationStatus.h"
#include "game/data/orvelle/ScreenElement.h"
#include "game/data/orvelle/ScreenStack.h"
#include "game/scene/ui/UIManager.h"
#include "game/screens/framework/UIManagerStarter.h"
#include "game/screens/framework/UIPopupContainer.h"
#include "game/screens/framework/UIWindowContainer.h"

namespace airport {
namespace ui_manager_starter_tests {

TEST(UIManagerStarter, TheHomepageIsStackedWhenTheGameIsReady) {
    auto* root = engine::GameObject::Create("UI");
    root->AddComponent<UIWindowContainer>();
    root->AddComponent<UIPopupContainer>();
    root->AddComponent<UIManagerStarter>();
    engine::EngineLoop::Step();
    EXPECT_EQ(UIManager::ScreenStack().Count(), 0);
    GameInitializationStatus::TagGameAsReady();
    // No frame is stepped in between: the homepage is stacked within the ready call itself. Only
    // its visibility has to wait for the step below.
    ASSERT_EQ(UIManager::ScreenStack().Count(), 1);
    EXPECT_TRUE(UIManager::HomePageElement().IsInStack().Value());
    engine::EngineLoop::Step();
    EXPECT_TRUE(UIManager::HomePageElement().IsVisible().Value());
}

}  // namespace ui_manager_starter_tests
}  // namespace airport

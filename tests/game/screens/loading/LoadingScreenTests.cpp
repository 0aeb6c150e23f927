// The loading screen's parts: the in-game loading text falls back to its designed text, the bar
// shows half the start-up progress, and the screen's state follows the steps' texts.
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "game/services/startup/FirstLoading.h"
#include "game/services/startup/InGameLoading.h"
#include "game/screens/loading/LoadingText.h"
#include "engine/ui/Graphic.h"

namespace airport {
namespace {

TEST(LoadingTextDisplay, ShowsTheOverlayTextOrItsDesignedText) {
    engine::GameObject* object = engine::GameObject::Create("LoadingText");
    object->SetActive(false);
    auto* label = object->AddComponent<engine::ui::Text>();
    label->SetText("Loading...");
    object->AddComponent<LoadingText>();
    object->SetActive(true);
    EXPECT_EQ(LoadingText::DefaultText(), "Loading...");
    InGameLoading::Show(InGameLoadingIds::Shop, "Purchase in progress");
    EXPECT_EQ(label->text(), "Purchase in progress");
    InGameLoading::Show(InGameLoadingIds::Coupon, "");
    EXPECT_EQ(label->text(), "Loading...");
}

TEST(FirstLoadingTexts, ListTheRunningStepsAndTheSimulationReplacesTheFirst) {
    FirstLoading::StartLoadingAirport();
    FirstLoading::StartConnectionToServer();
    EXPECT_EQ(FirstLoading::DisplayText(), "Loading airport & Connection to game server...");
    FirstLoading::EndLoadingAirport();
    FirstLoading::StartRunningSimulation();  // another step is still listed: logged, added anyway
    EXPECT_EQ(FirstLoading::LoadingTexts().Items(), (std::vector<std::string>{"Connection to game server", "Running simulation"}));
    FirstLoading::OverrideFirstText("Simulating aircraft");
    EXPECT_EQ(FirstLoading::DisplayText(), "Simulating aircraft & Running simulation...");
}

}  // namespace
}  // namespace airport

// The running game's scene freed without OnDestroy (the process's reset) with its screens freed
// before the airport's buildables: each buildable's destructor asks the UI manager about the
// popups it may show, so every screen listed there must have taken itself off when freed.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "engine/detail/Lifecycle.h"
#include "game/data/config/CurrencyInfo.h"
#include "game/data/config/CurrencySettings.h"
#include "game/data/core/GameInitializationStatus.h"
#include "game/scene/buildables/airfield/support/StartingAirfield.h"
#include "game/scene/ui/UIManager.h"
#include "game/screens/framework/AndroidBackManager.h"
#include "game/screens/hud/RunningGameUi.h"
#include "game/screens/maintenance/MaintenanceScreensUi.h"
#include "game/services/progression/CurrencyManager.h"
#include "game/scene/host/GameEngineScene.h"
#include "platform/localization/Localization.h"

namespace airport {
namespace scene_teardown_tests {

// The starting airport placed after the screens, so that the reset frees the screens first.
class ScreensFreedFirst : public testing::StartingAirfield {
protected:
    void SetUp() override {
        engine::Application::SetPersistentDataPath(folder_.Path().string());
        engine::Clock::SetManualTicks(engine::Clock::kUnixEpochTicks + testing::kStart * 10'000'000LL);
        ContentPack::SetCurrent(ContentPack::Load(testing::DefaultContentRoot().string()));
        GameData::LoadConfiguration(*ContentPack::Current());
        QueueEstimateSettings::LoadConfiguration(*ContentPack::Current());
        LoadAssetCache();
        std::ifstream file(testing::DefaultContentRoot() / "localization" / "English.json");
        const std::string json((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        platform::Localization::LoadFromJson("English", json);
        currencies_.Set(ContentPack::Current()->All<CurrencyInfo>(), {});
        CurrencyManager::Initialize(&currencies_);
        RunningGameUi* ui = RunningGameUi::CreateInScene();
        MaintenanceScreensUi::CreateInScene(ui->transform());

        engine_ = GameEngineScene::Create();
        GameEngine::InitGameDate(startDate_);
        const auto save = UserSaveManager::OpenOrCreateAtStartup();
        ASSERT_TRUE(save.ok) << save.error;
        Registry().AddDefaultBuildablesToGame();
        GameInitializationStatus::TagGameAsReady();
        engine::EngineLoop::Step(2);
    }

    CurrencySettings currencies_;
};

TEST_F(ScreensFreedFirst, NoScreenIsLeftListedInTheUiManagerOnceFreed) {
    ASSERT_GT(Registry().Buildables().Count(), 0);
    ASSERT_NE(UIManager::BuildableSpeedUpPopup(), nullptr);
    ASSERT_NE(UIManager::BuildableInformationPopup(), nullptr);
    ASSERT_NE(UIManager::RepairAllPopup(), nullptr);
    ASSERT_NE(UIManager::UIWindowContainer(), nullptr);
    ASSERT_NE(UIManager::UIPopupContainer(), nullptr);
    ASSERT_NE(UIManager::HygieneModePanel(), nullptr);
    // The buildables' destructors run after the screens' (the address sanitizer reports a read of
    // a freed screen here).
    engine::detail::Lifecycle::Reset();
    EXPECT_EQ(UIManager::BuildableSpeedUpPopup(), nullptr);
    EXPECT_EQ(UIManager::BuildableInformationPopup(), nullptr);
    EXPECT_EQ(UIManager::RepairAllPopup(), nullptr);
    EXPECT_EQ(UIManager::UIWindowContainer(), nullptr);
    EXPECT_EQ(UIManager::UIPopupContainer(), nullptr);
    EXPECT_EQ(UIManager::HygieneModePanel(), nullptr);
    EXPECT_EQ(UIManager::BuildableSelectionPopup(), nullptr);
    EXPECT_EQ(UIManager::BuildableSkinSelectionPopup(), nullptr);
    for (int id = 0; id <= static_cast<int>(UIWindowId::Builder); ++id)
        EXPECT_EQ(UIManager::Window(static_cast<UIWindowId>(id)), nullptr) << "window " << id;
    // The back key's last-screen signal lives for the whole run: the freed quit popup no longer
    // listens to it (it called the freed popup on the next game's back key).
    EXPECT_FALSE(AndroidBackManager::OnCloseLast().HasObservers());
}

}  // namespace scene_teardown_tests
}  // namespace airport

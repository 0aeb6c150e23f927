// When the rewarded ads come back: a slot's cooldown view ticks once a second from one second after
// it is enabled, and only for an origin with a slot; the construction ads' timer shows "Ad Refresh
// In: " and the period's end once a second and at each watched ad, nothing before the ad settings.
#include <gtest/gtest.h>

#include <string>

#include "base/TimeSpan.h"
#include "engine/EngineLoop.h"
#include "engine/GameObject.h"
#include "engine/ui/Graphic.h"
#include "game/data/config/AdConfig.h"
#include "game/data/config/AdData.h"
#include "game/data/core/GameInitializationStatus.h"
#include "game/data/core/Utils.h"
#include "game/data/tinkerholt/Times.h"
#include "game/screens/kit/AdRefreshViews.h"
#include "game/services/shop/VeilmarkAdManager.h"

namespace airport {
namespace {

int64_t Now() { return Tinkerholt::Extensions::Times::GetCurrentIrlTimestamp(); }
std::string Left(int64_t seconds) { return Utils::ToSmartTimeDisplay(TimeSpan::FromSeconds(static_cast<double>(seconds)), true); }

TEST(AdRefreshViews, ASlotsViewTicksEverySecondFromASecondAfterItIsEnabled) {
    engine::GameObject* object = engine::GameObject::Create("Cooldown");
    object->SetActive(false);
    auto* text = object->AddComponent<engine::ui::Text>();
    auto* view = object->AddComponent<AdRefreshCooldownView>();
    view->_origin = AdOrigin::ContractShopRefresh;
    view->_textMesh = text;
    text->SetText("unchanged");
    object->SetActive(true);
    engine::EngineLoop::Step(2, 0.5);
    EXPECT_EQ(text->text(), "unchanged") << "no slot for the origin";

    AdData data;
    data.Set(3, 240);
    Ad& ad = VeilmarkAdManager::Register(data, AdOrigin::ContractShopRefresh);
    engine::EngineLoop::Step(1, 0.5);
    EXPECT_EQ(text->text(), "unchanged") << "half a second after the last tick";
    engine::EngineLoop::Step(1, 0.5);
    EXPECT_EQ(text->text(), Left(ad.NextRefreshTime() - Now()));
    EXPECT_NE(text->text(), "unchanged");

    // Disabled, it stops; enabled again, its first tick comes one second later.
    object->SetActive(false);
    text->SetText("stopped");
    engine::EngineLoop::Step(4, 0.5);
    EXPECT_EQ(text->text(), "stopped");
    object->SetActive(true);
    engine::EngineLoop::Step(1, 0.5);
    EXPECT_EQ(text->text(), "stopped");
    engine::EngineLoop::Step(1, 0.5);
    EXPECT_EQ(text->text(), Left(ad.NextRefreshTime() - Now()));
}

TEST(AdRefreshViews, TheConstructionAdsTimerShowsThePeriodsEndOnceTheSettingsAreRead) {
    GameInitializationStatus::TagGameAsReady();
    engine::GameObject* object = engine::GameObject::Create("BuildableTimer");
    auto* text = object->AddComponent<engine::ui::Text>();
    text->SetText("unchanged");
    object->AddComponent<BuildableSpeedUpAdRefreshTimer>();
    engine::EngineLoop::Step(3, 0.5);
    EXPECT_EQ(text->text(), "unchanged") << "no period before the ad settings";

    AdConfig settings;
    settings.Set({600}, 14400, {300, 600}, 86400);
    VeilmarkAdManager::Init(&settings);
    // A watched ad shows it at once, without waiting for the tick.
    VeilmarkAdManager::TagBuildableAdAsSeen();
    EXPECT_EQ(text->text(), std::string("Ad Refresh In: ") + Left(VeilmarkAdManager::BuildableAdNextRefreshTime() - Now()));
    // Then the next tick (one frame of a second: the tick sees the clock the test reads).
    text->SetText("unchanged");
    engine::EngineLoop::Step(1, 1.0);
    EXPECT_EQ(text->text(), std::string("Ad Refresh In: ") + Left(VeilmarkAdManager::BuildableAdNextRefreshTime() - Now()));
}

}  // namespace
}  // namespace airport

// The ads' start-up component: it hands the pack's rewarded unit of each origin to the wrapper at
// once, and once the SDK answers logs "Ads initialized", reads the game's ad settings and removes
// itself; the SDK key is never logged.
#include <gtest/gtest.h>

#include <string>

#include "engine/Debug.h"
#include "engine/EngineLoop.h"
#include "engine/GameObject.h"
#include "game/data/config/AdConfig.h"
#include "game/data/config/AdUnit.h"
#include "game/data/config/ContentPack.h"
#include "game/data/config/QuenbyAdsConfig.h"
#include "game/data/config/support/TestPack.h"
#include "game/services/shop/AdsManager.h"
#include "game/services/shop/VeilmarkAdManager.h"
#include "game/services/startup/AdsInitializer.h"

namespace airport {
namespace {

TEST(AdsInitializer, HandsThePacksUnitsOverAtOnceThenReadsTheSettingsOnceTheSdkAnswers) {
    std::unique_ptr<ContentPack> pack = ContentPack::Load(testing::DefaultContentRoot().string());
    const AdConfig* settings = pack->Get<AdConfig>();
    ASSERT_NE(settings, nullptr);
    ASSERT_FALSE(settings->RewardedAdUnits().empty());
    engine::Debug::SetMinimumLevel(engine::LogType::Verbose);
    engine::LogCapture log;
    engine::GameObject* object = engine::GameObject::Create("AdsInitializer");
    object->AddComponent<AdsInitializer>(pack->Get<QuenbyAdsConfig>(), settings);
    for (const AdConfig::OriginAdUnit& entry : settings->RewardedAdUnits())
        EXPECT_EQ(&VeilmarkAdManager::AdUnitFor(entry.origin), entry.adUnit) << static_cast<int>(entry.origin);
    EXPECT_EQ(VeilmarkAdManager::BuildableAdNextRefreshTime(), 0) << "the settings wait for the SDK";

    engine::EngineLoop::Step(4);
    EXPECT_TRUE(Pelkin::AdsManager::Initialized().Value());
    EXPECT_TRUE(log.Contains(engine::LogType::Verbose, "Ads initialized"));
    EXPECT_GT(VeilmarkAdManager::BuildableAdNextRefreshTime(), 0);
    EXPECT_EQ(engine::GameObject::Find("AdsInitializer"), nullptr) << "it removes itself";
    engine::Debug::SetMinimumLevel(engine::LogType::Log);
}

}  // namespace
}  // namespace airport

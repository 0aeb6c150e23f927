// The development build's ad controls: a click on the accelerate button brings every slot's
// refresh to 20 s from now; the reset button makes every slot whole at once.
#include <gtest/gtest.h>

#include "base/TimeSpan.h"
#include "engine/Clock.h"
#include "engine/GameObject.h"
#include "engine/ui/Selectable.h"
#include "game/data/config/AdData.h"
#include "game/data/tinkerholt/Times.h"
#include "game/screens/debug/AdDebugButtons.h"
#include "game/services/shop/VeilmarkAdManager.h"

namespace airport {
namespace {

TEST(AdDebugButtons, AccelerateThenResetActOnEverySlot) {
    if (!engine::Clock::IsManual()) engine::Clock::SetManual(engine::Clock::UtcNow());
    AdData data;
    data.Set(2, 12 * 60);
    Ad& ad = VeilmarkAdManager::Register(data, AdOrigin::SkipTime);
    VeilmarkAdManager::Watch(AdOrigin::SkipTime);
    VeilmarkAdManager::Watch(AdOrigin::SkipTime);
    engine::GameObject* object = engine::GameObject::Create("DebugAds");
    object->AddComponent<engine::ui::Button>();
    AccelerateAdRefreshButton* accelerate = object->AddComponent<AccelerateAdRefreshButton>();
    ASSERT_TRUE(accelerate->OnClick());
    EXPECT_EQ(ad.NextRefreshTime(), Tinkerholt::Extensions::Times::GetCurrentIrlTimestamp() + 20);
    EXPECT_EQ(ad.RemainingCount(), 0);
    ResetAdsButton* reset = object->AddComponent<ResetAdsButton>();
    ASSERT_TRUE(reset->OnClick());
    EXPECT_EQ(ad.RemainingCount(), 2);
}

}  // namespace
}  // namespace airport

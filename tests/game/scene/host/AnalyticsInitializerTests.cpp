// The analytics initializer: the configuration's flag at creation, and of the app-rating answers
// after the game is ready only the second logged.
#include <gtest/gtest.h>

#include "engine/EngineLoop.h"
#include "engine/GameObject.h"
#include "game/data/core/GameInitializationStatus.h"
#include "game/scene/host/AnalyticsInitializer.h"
#include "game/services/analytics/Analytics.h"
#include "game/services/analytics/RateMyAppAnswers.h"
#include "platform/analytics/AnalyticsService.h"

namespace airport {
namespace {

TEST(AnalyticsInitializerListeners, OnlyTheSecondRatingAnswerAfterGameReadyIsLogged) {
    GameInitializationStatus::FirebaseInitialized().Raise();
    auto* initializer = engine::GameObject::Create("Analytics")->AddComponent<AnalyticsInitializer>();
    initializer->Configure(true);
    engine::EngineLoop::Step();
    EXPECT_TRUE(Analytics::LogEverythingToPlayFab());
    RateMyAppAnswers::Stream().OnNext(RateMyAppResult::StoreLink);  // before the game is ready
    GameInitializationStatus::TagGameAsReady();
    RateMyAppAnswers::Stream().OnNext(RateMyAppResult::Later);
    RateMyAppAnswers::Stream().OnNext(RateMyAppResult::DiscordLink);
    RateMyAppAnswers::Stream().OnNext(RateMyAppResult::ManuallyClosed);
    const auto& events = platform::AnalyticsService::Events();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].name, "rate_my_app");
    EXPECT_EQ(events[0].parameters[0], (std::pair<std::string, std::string>{"result", "discord_link"}));
}

}  // namespace
}  // namespace airport

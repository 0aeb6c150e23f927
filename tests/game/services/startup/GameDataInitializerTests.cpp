// The game-data initializer: its stages in order, the template loads in any order, the skins
// appended after the ContentLoaded subscribers ran, and every way a stage can stop start-up
// (a failure, no value, a time-out in real time); start-up's frames run back to back while a
// loading step is ready.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "base/RuntimeRegistry.h"
#include "engine/Debug.h"
#include "engine/EngineLoop.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "game/data/core/GameData.h"
#include "game/services/startup/GameDataInitializer.h"
#include "game/data/core/GameInitializationStatus.h"
#include "game/data/config/Airline.h"
#include "game/data/config/BuildableConfiguration.h"
#include "game/data/config/BuildableViewInfo.h"
#include "game/data/config/ContentPack.h"
#include "game/data/config/support/TestPack.h"
#include "rx/ReactiveProperty.h"
#include "rx/Subject.h"
#include "rx/Clock.h"
#include "game/services/startup/ContentRuntimeConfig.h"
#include "game/services/startup/FirstLoadingMethods.h"
#include "game/data/core/GameAssetCache.h"

namespace airport {
namespace {

using airport::testing::DefaultContentRoot;

std::string ErrorText() {
    const std::exception_ptr error = GameInitializationStatus::Error().Value();
    if (!error) return {};
    try {
        std::rethrow_exception(error);
    } catch (const GameDataInitializationError& e) {
        return e.Stage() + ": " + e.Reason();
    } catch (const std::exception& e) {
        return std::string("not a stage error: ") + e.what();
    }
}

// The default pack, an initializer configured from it, and fake content sources whose values the
// test delivers: the content system's flag, the remote update and three template loads.
class GameDataInitializerTest : public ::testing::Test {
protected:
    void SetUp() override {
        ContentPack::SetCurrent(ContentPack::Load(DefaultContentRoot().string()));
        initializer = engine::GameObject::Create("GameDataInitializer")->AddComponent<GameDataInitializer>();
        initializer->Configure(*ContentPack::Current());
        GameDataInitializer::ContentSources sources;
        sources.contentSystemInitialized = [this] { return rx::Observable<bool>(contentReady); };
        sources.updateAllContent = [this](std::vector<std::string> keys) {
            updateKeys = std::move(keys);
            ++updateSubscriptions;
            return update.AsObservable();
        };
        for (size_t i = 0; i < loads.size(); ++i) {
            sources.initialAssetLoaders.push_back({names[i], [this, i] {
                                                       ++loadSubscriptions[i];
                                                       return loads[i].AsObservable();
                                                   }});
        }
        initializer->SetContentSources(std::move(sources));
    }

    void Finish(rx::Subject<rx::Unit>& subject) {
        subject.OnNext(rx::Unit{});
        subject.OnCompleted();
    }
    // Everything up to the template loads.
    void ReachTheLoads() {
        initializer->Initialize();
        contentReady.SetValue(true);
        Finish(update);
    }

    GameDataInitializer* initializer = nullptr;
    rx::ReactiveProperty<bool> contentReady{false};
    rx::Subject<rx::Unit> update;
    std::vector<std::string> updateKeys;
    int updateSubscriptions = 0;
    std::vector<std::string> names{GameDataInitializer::kStageLoadBuildables, GameDataInitializer::kStageLoadTaxiwayBlocks,
                                   GameDataInitializer::kStageLoadTrucks};
    std::vector<rx::Subject<rx::Unit>> loads = std::vector<rx::Subject<rx::Unit>>(3);
    std::vector<int> loadSubscriptions = std::vector<int>(3, 0);
};

TEST_F(GameDataInitializerTest, TheConfigurationIsLoadedWhenInitializeReturnsBeforeTheRemoteConfiguration) {
    initializer->Initialize();
    EXPECT_TRUE(GameInitializationStatus::ConfigurationLoaded().Value());
    EXPECT_FALSE(GameInitializationStatus::ContentLoaded().Value());
    EXPECT_FALSE(GameData::AllAirlines().empty());
    ASSERT_NE(GameData::AllFunnelIds(), nullptr);
    EXPECT_EQ(GameData::AllFunnelIds(), &GameDataInitializer::AvailableFunnelIds());
    // The designed list, until the remote configuration overwrites it.
    // (the pack's three airlines, each farmable once unlocked)
    ASSERT_EQ(GameData::FarmableAirlines().size(), 3u);
    EXPECT_EQ(GameData::FarmableAirlines()[0]->Id(), "airline_horizon");
    GameDataInitializer::FarmableAirlinesVariable().Clear();
    EXPECT_TRUE(GameData::FarmableAirlines().empty());
    // Nothing further waits on the content system.
    EXPECT_EQ(updateSubscriptions, 0);
}

TEST_F(GameDataInitializerTest, EachStageStartsWhenThePreviousHasDeliveredAndCompleted) {
    initializer->Initialize();
    contentReady.SetValue(false);
    EXPECT_EQ(updateSubscriptions, 0);
    contentReady.SetValue(true);
    EXPECT_EQ(updateSubscriptions, 1);
    EXPECT_EQ(updateKeys, GameDataInitializer::RemoteAirlines());
    update.OnNext(rx::Unit{});
    EXPECT_EQ(loadSubscriptions, (std::vector<int>{0, 0, 0}));  // the update has not ended yet
    update.OnCompleted();
    EXPECT_EQ(loadSubscriptions, (std::vector<int>{1, 1, 1}));  // side by side
    EXPECT_FALSE(GameInitializationStatus::ContentLoaded().Value());
}

class GameDataInitializerOrder : public GameDataInitializerTest, public ::testing::WithParamInterface<std::vector<int>> {};

TEST_P(GameDataInitializerOrder, ContentIsLoadedOnceTheLastLoadEnds) {
    engine::LogCapture log;
    ReachTheLoads();
    const std::vector<int>& order = GetParam();
    for (size_t i = 0; i < order.size(); ++i) {
        EXPECT_FALSE(GameInitializationStatus::ContentLoaded().Value()) << "before load " << i;
        Finish(loads[static_cast<size_t>(order[i])]);
    }
    EXPECT_TRUE(GameInitializationStatus::ContentLoaded().Value());
    EXPECT_EQ(GameInitializationStatus::Error().Value(), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogType::Log, "[GameDataInitializer] Initial content loaded"));
}

INSTANTIATE_TEST_SUITE_P(Orders, GameDataInitializerOrder,
                         ::testing::Values(std::vector<int>{0, 1, 2}, std::vector<int>{2, 1, 0}, std::vector<int>{1, 2, 0},
                                           std::vector<int>{2, 0, 1}));

TEST_F(GameDataInitializerTest, AFailingLoadSetsTheErrorAndContentIsNeverLoaded) {
    engine::LogCapture log;
    ReachTheLoads();
    Finish(loads[0]);
    loads[2].OnError(std::make_exception_ptr(std::runtime_error("truck template broken")));
    Finish(loads[1]);
    EXPECT_FALSE(GameInitializationStatus::ContentLoaded().Value());
    EXPECT_EQ(ErrorText(), "LoadTrucks: failed: truck template broken");
    EXPECT_TRUE(log.Contains(engine::LogType::Error,
                             "[GameDataInitializer] the start-up stage 'LoadTrucks' failed: truck template broken"));
}

TEST_F(GameDataInitializerTest, AStageThatCompletesWithoutAValueEndsTheChain) {
    initializer->Initialize();
    contentReady.SetValue(true);
    update.OnCompleted();
    EXPECT_EQ(ErrorText(), "UpdateRemoteContent: completed without a value");
    EXPECT_EQ(loadSubscriptions, (std::vector<int>{0, 0, 0}));
    EXPECT_FALSE(GameInitializationStatus::ContentLoaded().Value());
}

TEST_F(GameDataInitializerTest, AFailingRemoteUpdateIsNamed) {
    initializer->Initialize();
    contentReady.SetValue(true);
    update.OnError(std::make_exception_ptr(std::runtime_error("catalogue check failed")));
    EXPECT_EQ(ErrorText(), "UpdateRemoteContent: failed: catalogue check failed");
}

TEST_F(GameDataInitializerTest, AWaitThatNeverEndsTimesOutInRealTime) {
    ASSERT_EQ(initializer->StageTimeout(), TimeSpan::FromSeconds(30.0));  // the default pack's
    initializer->Initialize();
    engine::EngineLoop::Step(59, 0.5);
    EXPECT_EQ(GameInitializationStatus::Error().Value(), nullptr);
    engine::EngineLoop::Step(2, 0.5);
    EXPECT_EQ(ErrorText(), "WaitForContentSystem: timed out after 30 s");
    // A late flag changes nothing.
    contentReady.SetValue(true);
    EXPECT_EQ(updateSubscriptions, 0);
}

TEST_F(GameDataInitializerTest, EachLoadHasTheTimeOutOfItsOwn) {
    ReachTheLoads();
    engine::EngineLoop::Step(40, 0.5);
    Finish(loads[0]);
    Finish(loads[2]);
    EXPECT_EQ(GameInitializationStatus::Error().Value(), nullptr);
    engine::EngineLoop::Step(21, 0.5);
    EXPECT_EQ(ErrorText(), "LoadTaxiwayBlocks: timed out after 30 s");
    EXPECT_FALSE(GameInitializationStatus::ContentLoaded().Value());
}

TEST(GameDataInitializerContent, WithoutAPackTheConfigurationStageFails) {
    auto* bare = engine::GameObject::Create("Bare")->AddComponent<GameDataInitializer>();
    bare->Initialize();
    EXPECT_EQ(ErrorText(), "LoadConfiguration: failed: no content pack is configured");
    EXPECT_FALSE(GameInitializationStatus::ConfigurationLoaded().Value());
}

TEST_F(GameDataInitializerTest, DestroyingTheInitializerCancelsWhatIsLeft) {
    ReachTheLoads();
    engine::Object::DestroyImmediate(initializer->gameObject());
    for (auto& load : loads) Finish(load);
    engine::EngineLoop::Step(80, 0.5);
    EXPECT_FALSE(GameInitializationStatus::ContentLoaded().Value());
    EXPECT_EQ(GameInitializationStatus::Error().Value(), nullptr);
}

// A run stopped while the remote update is unanswered ends with the process reset, which destroys
// the initializer without OnDestroy. The update holds the stage's observer until it is answered or
// disposed (as the content update's run does) and the stage holds the update's subscription: the
// chain must be disposed there too, or the two keep each other for good.
TEST_F(GameDataInitializerTest, AResetWithTheRemoteUpdateUnansweredFreesTheChain) {
    struct Unanswered {
        rx::ObserverPtr<rx::Unit> down;
    };
    std::weak_ptr<Unanswered> pending;
    initializer->SetContentSources({[this] { return rx::Observable<bool>(contentReady); },
                                    [&pending](std::vector<std::string>) {
                                        return rx::Observable<rx::Unit>::Create([&pending](const rx::ObserverPtr<rx::Unit>& down) {
                                            auto state = std::make_shared<Unanswered>();
                                            state->down = down;
                                            pending = state;
                                            return rx::Disposable::Create([state] { state->down = nullptr; });
                                        });
                                    },
                                    {}});
    initializer->Initialize();
    contentReady.SetValue(true);
    ASSERT_FALSE(pending.expired()) << "the remote update is under way";
    RuntimeRegistry::ResetAll();
    EXPECT_TRUE(pending.expired()) << "the unanswered update and the stage waiting for it keep each other";
}

// The game's own sources: the content system of the pack, the asset cache's routines over frames.
TEST(GameDataInitializerContent, ContentLoadedSubscribersSeeTheSkinsBeforeTheyAreAppended) {
    ContentPack::SetCurrent(ContentPack::Load(DefaultContentRoot().string()));
    auto* initializer = engine::GameObject::Create("GameDataInitializer")->AddComponent<GameDataInitializer>();
    initializer->Configure(*ContentPack::Current());
    size_t skinsSeen = 99;
    rx::Disposable watch = GameInitializationStatus::ContentLoaded().Subscribe([&](bool loaded) {
        if (loaded) skinsSeen = GameData::AllBuildableSkins().size();
    });
    initializer->Initialize();
    ContentRuntimeConfig::MarkReadyWithLocalContent();
    for (int frame = 0; frame < 200 && !GameInitializationStatus::ContentLoaded().Value(); ++frame) engine::EngineLoop::Step();
    ASSERT_TRUE(GameInitializationStatus::ContentLoaded().Value()) << ErrorText();
    EXPECT_EQ(skinsSeen, 0u);

    // Every skin of every editable template, template by template.
    std::vector<BuildableSkin*> expected;
    for (BuildableConfiguration* buildable : GameData::AllBuildables())
        if (const BuildableViewInfo* view = buildable->Template().ViewInfo())
            for (BuildableSkin* skin : view->Skins()) expected.push_back(skin);
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(GameData::AllBuildableSkins(), expected);
    EXPECT_EQ(GameAssetCache::LoadedBuildables().size(), ContentPack::Current()->All<BuildableConfiguration>().size());
    EXPECT_FALSE(GameAssetCache::LoadedTrucks().empty());
    watch.Dispose();
}

// The built-in catalogue knows no remote key: an airline it cannot bring is only reported, and
// start-up goes on without it.
TEST(GameDataInitializerContent, ARemoteAirlineNoCatalogueKnowsIsReportedAndStartUpGoesOn) {
    engine::Debug::SetMinimumLevel(engine::LogType::Verbose);
    engine::LogCapture log;
    ContentPack::SetCurrent(ContentPack::Load(DefaultContentRoot().string()));
    auto* initializer = engine::GameObject::Create("GameDataInitializer")->AddComponent<GameDataInitializer>();
    initializer->Configure(*ContentPack::Current());
    GameDataInitializer::RemoteAirlines() = {"airline_horizon", "airline_far_away"};
    initializer->Initialize();
    ContentRuntimeConfig::MarkReadyWithLocalContent();
    for (int i = 0; i < 400 && !GameInitializationStatus::ContentLoaded().Value() && ErrorText().empty(); ++i) engine::EngineLoop::RunFrame(0.01);
    EXPECT_EQ(ErrorText(), "");
    EXPECT_TRUE(GameInitializationStatus::ContentLoaded().Value());
    EXPECT_TRUE(log.Contains(engine::LogType::Verbose, "[CDN] airline_far_away is invalid: no asset of the content catalogues carries this key"))
        << "verbose with the built-in catalogue only";
}

// Headless start-up: the loading routines' steps are ready frame after frame, so none of those
// frames waits for real time (the manual clock would show every sleep).
TEST(GameDataInitializerContent, HeadlessStartUpRunsReadyLoadingStepsWithoutSleeping) {
    rx::Clock::UseManual();
    ContentPack::SetCurrent(ContentPack::Load(DefaultContentRoot().string()));
    const TimeSpan before = rx::Clock::Now();
    const GameDataStartResult result = FirstLoadingMethods::RunGameDataInitialization();
    ASSERT_TRUE(result.ok) << result.error;
    EXPECT_TRUE(GameInitializationStatus::ContentLoaded().Value());
    EXPECT_EQ(GameAssetCache::LoadedBuildables().size(), ContentPack::Current()->All<BuildableConfiguration>().size());
    EXPECT_GT(engine::Time::FrameCount(), 2) << "the routines load one template a frame";
    EXPECT_EQ((rx::Clock::Now() - before).Ticks(), 0);
}

}  // namespace
}  // namespace airport

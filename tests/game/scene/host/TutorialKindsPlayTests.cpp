// The tutorial's step kinds as the game plays them, against the state they read: whether each
// watching kind signals at once on a source that replays its state or only on later events, and
// again after a new subscription; the pure rules (saturation threshold, wear, scroll ends,
// buildable counts); the actions' effects, lifetimes and the replay rule of the reward.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Debug.h"
#include "engine/EngineLoop.h"
#include "engine/GameObject.h"
#include "engine/ScriptableObject.h"
#include "game/data/config/ConfigReader.h"
#include "game/data/config/BuildableConfiguration.h"
#include "game/data/config/CurrencyInfo.h"
#include "game/data/config/MissionData.h"
#include "game/data/config/tutorial/TutorialActionKinds.h"
#include "game/data/config/tutorial/TutorialConfig.h"
#include "game/data/config/tutorial/TutorialStepKinds.h"
#include "game/data/config/tutorial/TutorialWatchKinds.h"
#include "game/data/core/FinancialOperationId.h"
#include "game/data/core/GameData.h"
#include "game/scene/host/TutorialKindsPlay.h"
#include "game/scene/ui/UIManager.h"
#include "game/services/progression/MissionManager.h"
#include "game/services/progression/PlayerLevelManager.h"
#include "game/services/tutorial/Funnel.h"
#include "game/services/tutorial/FunnelManager.h"
#include "game/simulation/core/GameEngine.h"
#include "game/simulation/core/LightSimulation.h"
#include "game/simulation/support/GameClockTestSupport.h"
#include "platform/localization/Localization.h"
#include "rx/Disposable.h"

namespace airport {
namespace tutorial_kinds_tests {

template <class T>
std::unique_ptr<T> Step(const std::string& id) {
    auto step = std::make_unique<T>();
    step->SetId(id);
    return step;
}

struct TestMission : MissionData {
    explicit TestMission(std::string id) { _id = std::move(id); }
};
struct TestBuildable : BuildableConfiguration {
    explicit TestBuildable(std::string id) { _id = std::move(id); }
};

// Counts the signals of a stream while subscribed.
struct Watch {
    int signals = 0;
    rx::Disposable subscription;
    void Subscribe(rx::Observable<rx::Unit> stream) {
        subscription.Dispose();
        subscription = stream.Subscribe([this](const rx::Unit&) { ++signals; });
    }
    ~Watch() { subscription.Dispose(); }
};

// One watching kind: the stream, the event that makes it signal, and whether a new subscription
// signals at once while the state still holds (a replayed source) or waits for a new event.
struct WatchCase {
    const char* name;
    std::function<rx::Observable<rx::Unit>()> stream;
    std::function<void()> reset;  // the state before the subscription: nothing holds
    std::function<void()> fire;   // the state holds, or the event happens
    bool atOnce;
};

class TutorialWatchKinds : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override { TutorialKindsPlay::Install(); }
};

FunnelGameScreenReference& Screen() {
    static FunnelGameScreenReference screen;
    return screen;
}

std::vector<WatchCase> Cases() {
    static auto opened = Step<GameScreenOpenedTrigger>("opened");
    static auto closed = Step<GameScreenClosedTrigger>("closed");
    static auto isOpen = Step<FTUEGameScreenIsOpenEvent>("is_open");
    static auto exterior = Step<FTUEIsInExteriorEvent>("in_exterior");
    static auto toExterior = Step<SwitchToExteriorTrigger>("to_exterior");
    static auto hygiene = Step<HygieneModeEnabledTrigger>("hygiene_trigger");
    static auto hygieneEvent = Step<HygieneModeEnabledCompletionEvent>("hygiene_event");
    static auto simulationEnded = Step<SimulationEndedTrigger>("simulation_ended");
    static auto simulationEnd = Step<FTUESimulationEndEvent>("simulation_end");
    static auto levelTooHigh = Step<PlayerLevelTooHighAutocompletionEvent>("level_too_high");
    static auto missionDone = Step<MissionCompletedTrigger>("mission_done");
    static TestMission mission("mission_a");
    static TestMission other("mission_b");
    // Settings the pack would give.
    struct Settings {
        Settings() {
            opened->SetGameScreenReference(&Screen());
            closed->SetGameScreenReference(&Screen());
            isOpen->SetGameScreenReference(&Screen());
            levelTooHigh->_maximumLevel = 5;
            missionDone->_mission = &mission;
        }
    };
    static Settings settings;
    auto exteriorView = [](bool value) { UIManager::IsExteriorView().SetValue(value); };
    auto mode = [](HomepageMode value) { UIManager::CurrentHomepageMode().SetValue(value); };
    auto running = [](bool value) { LightSimulation::SimulationIsRunning().SetValue(value); };
    return {
        {"GameScreenOpenedTrigger", [] { return opened->CreateTriggerEvent(); }, [] { Screen().Opened.SetValue(false); },
         [] { Screen().Opened.SetValue(true); }, true},
        {"GameScreenClosedTrigger", [] { return closed->CreateTriggerEvent(); }, [] { Screen().Opened.SetValue(false); },
         [] {
             Screen().Opened.SetValue(true);
             Screen().Opened.SetValue(false);
         },
         false},
        {"FTUEGameScreenIsOpenEvent", [] { return isOpen->CreateCompletionEvent(); }, [] { Screen().Opened.SetValue(false); },
         [] { Screen().Opened.SetValue(true); }, true},
        {"FTUEIsInExteriorEvent", [] { return exterior->CreateCompletionEvent(); }, [exteriorView] { exteriorView(false); },
         [exteriorView] { exteriorView(true); }, true},
        {"SwitchToExteriorTrigger", [] { return toExterior->CreateTriggerEvent(); }, [exteriorView] { exteriorView(true); },
         [exteriorView] {
             exteriorView(false);
             exteriorView(true);
         },
         false},
        {"HygieneModeEnabledTrigger", [] { return hygiene->CreateTriggerEvent(); }, [mode] { mode(HomepageMode::Hygiene); },
         [mode] {
             mode(HomepageMode::Default);
             mode(HomepageMode::Hygiene);
         },
         false},
        {"HygieneModeEnabledCompletionEvent", [] { return hygieneEvent->CreateCompletionEvent(); }, [mode] { mode(HomepageMode::Default); },
         [mode] { mode(HomepageMode::Hygiene); }, true},
        {"SimulationEndedTrigger", [] { return simulationEnded->CreateTriggerEvent(); }, [running] { running(false); },
         [running] {
             running(true);
             running(false);
         },
         false},
        {"FTUESimulationEndEvent", [] { return simulationEnd->CreateCompletionEvent(); }, [running] { running(false); },
         [running] {
             running(true);
             running(false);
         },
         false},
        {"PlayerLevelTooHighAutocompletionEvent", [] { return levelTooHigh->CreateAutoCompletionEvent(); },
         [] { PlayerLevelManager::CurrentLevel().SetValue(4); }, [] { PlayerLevelManager::CurrentLevel().SetValue(5); }, true},
        {"MissionCompletedTrigger", [] { return missionDone->CreateTriggerEvent(); }, [] { MissionManager::OnMissionCompleted().OnNext(&mission); },
         [] {
             MissionManager::OnMissionCompleted().OnNext(&other);
             MissionManager::OnMissionCompleted().OnNext(&mission);
         },
         false},
    };
}

TEST_P(TutorialWatchKinds, SignalsOnItsEventAndAfterANewSubscriptionAsItsSourceReplays) {
    const WatchCase row = Cases()[static_cast<size_t>(GetParam())];
    SCOPED_TRACE(row.name);
    row.reset();
    Watch watch;
    watch.Subscribe(row.stream());
    EXPECT_EQ(watch.signals, 0) << "nothing holds yet";
    row.fire();
    EXPECT_GE(watch.signals, 1) << "the event makes it signal";
    // A new subscription while the state still holds (the run time renews its gate).
    watch.signals = 0;
    watch.Subscribe(row.stream());
    EXPECT_EQ(watch.signals, row.atOnce ? 1 : 0) << (row.atOnce ? "a replayed source signals at once" : "an event source waits");
    row.fire();
    EXPECT_GE(watch.signals, 1) << "and it signals again on the next event";
}

INSTANTIATE_TEST_SUITE_P(Kinds, TutorialWatchKinds, ::testing::Range(0, static_cast<int>(Cases().size())),
                         [](const ::testing::TestParamInfo<int>& info) { return std::string(Cases()[static_cast<size_t>(info.param)].name); });

TEST(TutorialWatchRules, TheSaturationThresholdRoundsHalfToEven) {
    struct Row {
        std::vector<float> speeds;
        int32_t precision;
        int32_t threshold;
    };
    for (const Row& row : std::vector<Row>{{{2.5f}, 1, 2}, {{3.5f}, 1, 4}, {{1.25f}, 2, 2}, {{1.0f, 0.75f}, 2, 4}, {{2.6f}, 1, 3},
                                           {{4.0f, 3.0f}, 0, 0}, {{}, 3, 0}}) {
        EXPECT_EQ(SaturationThreshold(row.speeds, row.precision), row.threshold) << row.speeds.size() << " x " << row.precision;
    }
}

TEST(TutorialWatchRules, WearScrollEndsAndBuildableCounts) {
    WearValueReachedTrigger wear;
    wear._wearToReach = 0.3f;
    EXPECT_TRUE(wear.IsReached(0.7f)) << "0.7 included";
    EXPECT_TRUE(wear.IsReached(0.9f));
    EXPECT_FALSE(wear.IsReached(0.69f));

    EXPECT_TRUE(ScrollViewIsAtEnd(0.05f, false));
    EXPECT_FALSE(ScrollViewIsAtEnd(0.06f, false));
    EXPECT_TRUE(ScrollViewIsAtEnd(0.95f, true));
    EXPECT_FALSE(ScrollViewIsAtEnd(0.05f, true)) << "inverted, the other end";

    TestBuildable desk("desk"), gate("gate");
    std::vector<BuildableAndCount> wanted(2);
    wanted[0]._buildable = &desk;
    wanted[0]._count = 2;
    wanted[1]._buildable = &gate;
    wanted[1]._count = 1;
    EXPECT_TRUE(BuildableCountsHold({}, {})) << "an empty list holds";
    EXPECT_FALSE(BuildableCountsHold(wanted, {"desk", "gate"})) << "one desk too few";
    EXPECT_TRUE(BuildableCountsHold(wanted, {"desk", "gate", "desk", "shop"}));
}

TEST(TutorialWatchRules, AScreenConditionFollowsTheScreenReportedLast) {
    TutorialKindsPlay::Install();
    FunnelGameScreenReference first, second;
    first.Opened.SetValue(true);
    GameScreenIsOpenUnlockCondition condition;
    condition._gameScreenReferences = {&first, &second};
    std::vector<bool> values;
    rx::Disposable subscription = condition.IsValid().Subscribe([&values](const bool& v) { values.push_back(v); });
    ASSERT_FALSE(values.empty());
    EXPECT_FALSE(values.back()) << "the second, closed, replaces the first";
    second.Opened.SetValue(true);
    EXPECT_TRUE(values.back());
    first.Opened.SetValue(false);
    EXPECT_FALSE(values.back());
    subscription.Dispose();
}

TEST(TutorialWatchRules, TheLevelAndViewConditionsReplayTheirState) {
    TutorialKindsPlay::Install();
    MinLevelUnlockCondition level;
    level._unlockLevel = 2;
    IsInsideTerminal inside;
    PlayerLevelManager::CurrentLevel().SetValue(1);
    UIManager::IsExteriorView().SetValue(true);
    bool levelHolds = true, insideHolds = true;
    rx::Disposable a = level.IsValid().Subscribe([&levelHolds](const bool& v) { levelHolds = v; });
    rx::Disposable b = inside.IsValid().Subscribe([&insideHolds](const bool& v) { insideHolds = v; });
    EXPECT_FALSE(levelHolds);
    EXPECT_FALSE(insideHolds);
    PlayerLevelManager::CurrentLevel().SetValue(2);
    UIManager::IsExteriorView().SetValue(false);
    EXPECT_TRUE(levelHolds);
    EXPECT_TRUE(insideHolds);
    a.Dispose();
    b.Dispose();
}

TEST(TutorialWatchRules, TheFunnelCompletedKindsSeeTheIdsThereAndEachOneAdded) {
    TutorialKindsPlay::Install();
    FunnelManager* manager = engine::GameObject::Create("FunnelManager")->AddComponent<FunnelManager>();
    FTUEFunnelInfo first, second;
    first.SetId("funnel_first");
    second.SetId("funnel_second");
    manager->CompletedFunnelIds().Add("funnel_first");
    FunnelCompletedTrigger trigger;
    trigger._funnelInfo = &first;
    FunnelCompletedAutocompletionEvent autocompletion;
    autocompletion._funnelInfo = &second;
    Watch triggered, autocompleted;
    triggered.Subscribe(trigger.CreateTriggerEvent());
    autocompleted.Subscribe(autocompletion.CreateAutoCompletionEvent());
    EXPECT_EQ(triggered.signals, 1) << "already completed: at once";
    EXPECT_EQ(autocompleted.signals, 0);
    manager->CompletedFunnelIds().Add("funnel_other");
    EXPECT_EQ(autocompleted.signals, 0) << "another id";
    manager->CompletedFunnelIds().Add("funnel_second");
    EXPECT_EQ(autocompleted.signals, 1);
    triggered.subscription.Dispose();
    autocompleted.subscription.Dispose();
    engine::Object::DestroyImmediate(manager->gameObject());
}

TEST(TutorialWatchRules, ACameraSwitchIsAskedOnlyAwayFromTheWantedView) {
    TutorialKindsPlay::Install();
    FTUEGoToExteriorAction toExterior;
    FTUEGoToInteriorAction toInterior;
    UIManager::IsExteriorView().SetValue(true);
    EXPECT_TRUE(toExterior.IsAlreadyAtWantedPosition());
    EXPECT_FALSE(toInterior.IsAlreadyAtWantedPosition());
    UIManager::IsExteriorView().SetValue(false);
    EXPECT_FALSE(toExterior.IsAlreadyAtWantedPosition());
    EXPECT_TRUE(toInterior.IsAlreadyAtWantedPosition());
}

// ---- actions ----

// A funnel of the given blocks, each with the given actions and a completion event of its own.
struct FunnelRig {
    struct Signal : FTUECompletionEvent {
        rx::Subject<rx::Unit> fire;
        rx::Observable<rx::Unit> CreateCompletionEvent() override { return fire; }
    };
    std::vector<std::unique_ptr<ServerUpdatableConfig>> owned;
    FTUEFunnelInfo config;
    FunnelManager* manager = nullptr;
    std::shared_ptr<Funnel> funnel;

    explicit FunnelRig(const std::vector<std::vector<FTUEAction*>>& blocks) {
        TutorialKindsPlay::Install();
        config.SetId("funnel_test");
        for (size_t i = 0; i < blocks.size(); ++i) {
            auto block = Step<FTUEBlockInfo>("block_" + std::to_string(i));
            block->_actions = blocks[i];
            auto done = Step<Signal>("done_" + std::to_string(i));
            block->_completionEvents.push_back(done.get());
            config._blocks.push_back(block.get());
            owned.push_back(std::move(block));
            owned.push_back(std::move(done));
        }
        manager = engine::GameObject::Create("FunnelManager")->AddComponent<FunnelManager>();
        funnel = std::make_shared<Funnel>(config, *manager);
    }
    ~FunnelRig() {
        funnel.reset();
        engine::Object::DestroyImmediate(manager->gameObject());
    }
};

TEST(TutorialActions, APauseLastsForTheFunnelAndItsUndoSetsTheDefaultSpeed) {
    testing::EngineRig engine(60);
    FTUEPauseAction pause;
    pause.SetId("pause");
    FunnelRig rig({{&pause}});
    GameEngine::UpdateGameSpeed(120);  // the player's own choice before the tutorial
    rig.funnel->ExecuteNextBlock(0);
    EXPECT_EQ(GameEngine::Speed(), 0);
    GameEngine::UpdateGameSpeed(30);  // the player changes it meanwhile
    rig.funnel->Completed().SetValue(true);
    EXPECT_EQ(GameEngine::Speed(), 60) << "the configured speed, not the one before";
}

TEST(TutorialActions, AnUnpauseResumesAtOnce) {
    testing::EngineRig engine(60);
    FTUEUnpauseAction unpause;
    unpause.SetId("unpause");
    FunnelRig rig({{&unpause}});
    GameEngine::UpdateGameSpeed(0);
    rig.funnel->ExecuteNextBlock(0);
    EXPECT_EQ(GameEngine::Speed(), 60);
}

TEST(TutorialActions, AHeldPlaySpeedOutlastsTheUnpauseAndThePausesUndo) {
    testing::EngineRig engine(60);
    FTUEUnpauseAction unpause;
    unpause.SetId("unpause");
    FTUEPauseAction pause;
    pause.SetId("pause");
    GameEngine::HoldPlaySpeed(1200);  // a fast run's top speed
    {
        FunnelRig rig({{&unpause}});
        GameEngine::UpdateGameSpeed(0);
        rig.funnel->ExecuteNextBlock(0);
        EXPECT_EQ(GameEngine::Speed(), 1200);
    }
    {
        FunnelRig rig({{&pause}});
        rig.funnel->ExecuteNextBlock(0);
        EXPECT_EQ(GameEngine::Speed(), 0);
        rig.funnel->Completed().SetValue(true);
        EXPECT_EQ(GameEngine::Speed(), 1200);
    }
    GameEngine::HoldPlaySpeed(0);
    EXPECT_EQ(GameEngine::PlaySpeed(), 60) << "the hold dropped";
}

struct Booked {
    std::vector<std::pair<int64_t, FinancialOperationId>> operations;
    std::function<void(CurrencyInfo&, int64_t, FinancialOperationId)> old = RewardGrants::Hooks().addCurrency;
    Booked() {
        RewardGrants::Hooks().addCurrency = [this](CurrencyInfo&, int64_t amount, FinancialOperationId id) { operations.emplace_back(amount, id); };
    }
    ~Booked() { RewardGrants::Hooks().addCurrency = old; }
};

TEST(TutorialActions, ARewardBooksItsAmountAsAFunnelRewardAndShowsTheEarnedText) {
    platform::Localization::LoadFromJson("English", R"({"FloatingText": {"Player": {"Earned": "You earned #EARN!"}}})");
    platform::Localization::SetLanguage("English");
    auto dollar = engine::ScriptableObject::CreateInstance<CurrencyInfo>();
    FTUEGiveCurrencyReward reward;
    reward.SetId("reward");
    reward.Reward().Set(1500, dollar.get());
    FunnelRig rig({{&reward}});
    Booked booked;
    rig.funnel->ExecuteNextBlock(0);
    ASSERT_EQ(booked.operations.size(), 1u);
    EXPECT_EQ(booked.operations[0].first, 1500);
    EXPECT_EQ(booked.operations[0].second, FinancialOperationId::FunnelReward);
    EXPECT_EQ(UIManager::CurrentGenericFeedbackPopup().text, "You earned 1,500!");
}

TEST(TutorialActions, AReplayPaysNoRewardOnAPassedBlockAndPaysTheStoredBlockAgain) {
    auto dollar = engine::ScriptableObject::CreateInstance<CurrencyInfo>();
    FTUEGiveCurrencyReward passed, stored;
    passed.SetId("passed_reward");
    stored.SetId("stored_reward");
    passed.Reward().Set(500, dollar.get());
    stored.Reward().Set(70, dollar.get());
    FunnelRig rig({{&passed}, {&stored}});
    Booked booked;
    rig.funnel->GoToCheckpoint("block_1");
    ASSERT_EQ(booked.operations.size(), 1u) << "only the stored block's reward";
    EXPECT_EQ(booked.operations[0].first, 70);
}

TEST(TutorialActions, BlockAndFunnelScopedEffectsAreUndoneByTheirFlag) {
    FTUEHideBottomHUDAction hide;
    hide.SetId("hide_bottom");
    FunnelRig rig({{&hide}, {}});
    rig.funnel->ExecuteNextBlock(0);
    engine::EngineLoop::Step(40);  // the slide's half second
    EXPECT_GT(UIManager::BottomHomepageButtonsOffset(), 0.5f) << "hidden";
    rig.funnel->CurrentBlock()->BlockIsCompleted().SetValue(true);
    engine::EngineLoop::Step(40);
    EXPECT_GT(UIManager::BottomHomepageButtonsOffset(), 0.5f) << "still hidden: it lasts for the funnel, not the block";
    rig.funnel->Completed().SetValue(true);
    engine::EngineLoop::Step(40);
    EXPECT_LT(UIManager::BottomHomepageButtonsOffset(), 0.5f) << "shown again at the funnel's end";
}

TEST(TutorialKindsPack, AStepOfAKindNobodyPlaysIsNamed) {
    TutorialKindsPlay::Install();
    // A kind of the pack's classes whose behaviour nobody registers in this program.
    class Unplayed : public FTUETrigger {};
    Unplayed unplayed;
    unplayed.SetId("trigger_nobody");
    EXPECT_FALSE(TutorialKinds::IsPlayed(unplayed));
    FTUEPauseAction pause;
    EXPECT_TRUE(TutorialKinds::IsPlayed(pause));
    FTUEOnTimerOverEvent timer;
    EXPECT_TRUE(TutorialKinds::IsPlayed(timer)) << "plays itself";
}

}  // namespace tutorial_kinds_tests
}  // namespace airport

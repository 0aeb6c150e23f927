/*
 * Checks the start-up flags and the three kinds of shared instance, along with components that
 * wait for the game to be ready. Raising a flag notifies its subscribers inside the call, and
 * TagGameAsReady is what sets off both ObserveGameReady and OnGameReady. The flags and instances
 * are reached through static calls, so the tests rely on flags being lowered and instances absent
 * when they begin. The singleton kinds differ in how they treat a duplicate or missing instance:
 * some log, some create, one throws. LogCapture is opened just before the call whose messages
 * matter, so earlier output does not affect the counts.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "game/data/core/GameInitializationStatus.h"
#include "game/data/core/GameReadyComponent.h"
#include "game/data/core/SingletonComponent.h"
#include "game/data/tinkerholt/DataAssetSingleton.h"
#include "game/data/tinkerholt/Singleton.h"

namespace airport {
namespace {

using engine::GameObject;
using engine::LogCapture;
using engine::LogType;

// Holds what one subscriber heard. The early and the late subscriber get one apiece, so their
// signals cannot be mixed up.
struct Recorded {
    std::vector<std::string> events;
    bool completed = false;
};

// Depends on a fresh state: a raised flag refuses to be lowered, so one left raised by earlier
// work would fail here.
TEST(GameInitializationStatusTest, FlagsStartLoweredAndTheErrorEmpty) {
    EXPECT_FALSE(GameInitializationStatus::ConfigurationLoaded().Value());
    EXPECT_FALSE(GameInitializationStatus::ContentLoaded().Value());
    EXPECT_FALSE(GameInitializationStatus::SaveFileLoaded().Value());
    EXPECT_FALSE(GameInitializationStatus::LiveEventFetched().Value());
    EXPECT_FALSE(GameInitializationStatus::GameReady().Value());
    EXPECT_FALSE(GameInitializationStatus::FirebaseInitialized().Value());
    EXPECT_FALSE(GameInitializationStatus::IAPInitialized().Value());
    EXPECT_EQ(GameInitializationStatus::Error().Value(), nullptr);
}

// An early subscriber hears nothing until the flag rises, not even the current false, and then
// gets one signal and the completion. A late one gets both during Subscribe, so callers need not
// know whether readiness has already come.
TEST(GameInitializationStatusTest, ObserveGameReadySignalsOnceAndCompletesForEarlyAndLateSubscribers) {
    Recorded early;
    auto sub = GameInitializationStatus::ObserveGameReady().Subscribe(
        [&](const rx::Unit&) { early.events.push_back("ready"); }, [&] { early.completed = true; });
    EXPECT_TRUE(early.events.empty());
    GameInitializationStatus::TagGameAsReady();
    EXPECT_EQ(early.events, std::vector<std::string>{"ready"});
    EXPECT_TRUE(early.completed);

    Recorded late;
    GameInitializationStatus::ObserveGameReady().Subscribe([&](const rx::Unit&) { late.events.push_back("ready"); },
                                                           [&] { late.completed = true; });
    EXPECT_EQ(late.events, std::vector<std::string>{"ready"});
    EXPECT_TRUE(late.completed);
}

// Subscribing to the flag itself delivers its current value first, hence the leading false. The
// second TagGameAsReady changes nothing and so adds no entry.
TEST(GameInitializationStatusTest, RaisingTwiceNotifiesOnceAndARaisedFlagCannotBeLowered) {
    std::vector<bool> seen;
    GameInitializationStatus::GameReady().Subscribe([&](const bool& v) { seen.push_back(v); });
    GameInitializationStatus::TagGameAsReady();
    GameInitializationStatus::TagGameAsReady();
    EXPECT_EQ(seen, (std::vector<bool>{false, true}));

    std::vector<bool> saved;
    GameInitializationStatus::SaveFileLoaded().Subscribe([&](const bool& v) { saved.push_back(v); });
    GameInitializationStatus::SaveFileLoaded().SetValue(true);
    LogCapture log;
    // The attempt to lower the flag leaves its value true, sends subscribers nothing and logs one
    // warning. Code that waits on a flag can therefore treat true as final for the session.
    GameInitializationStatus::SaveFileLoaded().SetValue(false);
    EXPECT_TRUE(GameInitializationStatus::SaveFileLoaded().Value());
    EXPECT_EQ(saved, (std::vector<bool>{false, true}));
    EXPECT_EQ(log.Messages(LogType::Warning).size(), 1u);
}

// The write asked for before the save is loaded is lost: raising the flag leaves the count at 0,
// and only the next call makes it 1. Callers that need the effect must ask again.
TEST(GameInitializationStatusTest, GatedSideEffectIsSkippedNotQueued) {
    // The gating pattern: test the current value and skip while false.
    int writes = 0;
    auto write = [&] {
        if (GameInitializationStatus::SaveFileLoaded().Value()) ++writes;
    };
    write();
    GameInitializationStatus::SaveFileLoaded().Raise();
    EXPECT_EQ(writes, 0);
    write();
    EXPECT_EQ(writes, 1);
}

// Both lambdas test v because subscribing already delivers the current false. The order is checked
// straight after Raise, with no engine step, so delivery has to happen inside the call.
TEST(GameInitializationStatusTest, SubscribersHearARiseInSubscriptionOrderInsideTheSetter) {
    std::vector<int> order;
    GameInitializationStatus::ContentLoaded().Subscribe([&](const bool& v) { if (v) order.push_back(1); });
    GameInitializationStatus::ContentLoaded().Subscribe([&](const bool& v) { if (v) order.push_back(2); });
    GameInitializationStatus::ContentLoaded().Raise();
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
}

// ---- Singleton<T> ---------------------------------------------------------------------------

class TestService : public Tinkerholt::Singleton<TestService> {};

// The first instance wins. The second component is already gone when AddComponent returns, but its
// object survives, since it may carry other components.
TEST(SingletonTest, SecondInstanceLogsAndLosesItsComponentOnly) {
    GameObject* first = GameObject::Create("First");
    auto* a = first->AddComponent<TestService>();
    EXPECT_EQ(TestService::Instance(), a);

    LogCapture log;
    GameObject* second = GameObject::Create("Second");
    second->AddComponent<TestService>();
    EXPECT_EQ(TestService::Instance(), a);
    // The message holds the fully qualified type name, so renaming TestService or moving it to
    // another namespace changes the expected text.
    EXPECT_EQ(log.Messages(LogType::Error),
              std::vector<std::string>{"Multiple instances of airport::(anonymous namespace)::TestService!!"});
    EXPECT_TRUE(engine::IsAlive(second));
    EXPECT_EQ(second->GetComponent<TestService>(), nullptr);
}

// This kind of singleton is not created on demand: Instance gives null before the first component
// exists and again after it is destroyed. The dead instance must not count as a rival, so the
// replacement logs no duplicate error.
TEST(SingletonTest, DestroyedInstanceReadsAsAbsentAndALaterOneTakesItsPlace) {
    EXPECT_EQ(TestService::Instance(), nullptr);
    auto* a = GameObject::Create("A")->AddComponent<TestService>();
    engine::Object::DestroyImmediate(a->gameObject());
    EXPECT_EQ(TestService::Instance(), nullptr);
    LogCapture log;
    auto* b = GameObject::Create("B")->AddComponent<TestService>();
    EXPECT_EQ(TestService::Instance(), b);
    EXPECT_TRUE(log.Entries().empty());
}

// ---- SingletonComponent<T> --------------------------------------------------------------------

class Counted : public SingletonComponent<Counted> {
public:
    // Static, so it counts across instances and keeps its value from one test to the next. Tests
    // that read it set it to 0 first.
    static inline int initializeCalls = 0;

protected:
    void Initialize() override { ++initializeCalls; }
};

// The first Instance call creates the object and initializes it; further Instance and
// GetOrCreateInstance calls return the same one, so the count stays at 1. The object takes the
// short type name, without the namespace.
TEST(SingletonComponentTest, CreatesAnObjectNamedAfterTheTypeAndInitializesOnce) {
    Counted::initializeCalls = 0;
    engine::Application::SetIsPlaying(true);
    Counted* first = Counted::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->gameObject()->Name(), "Counted");
    EXPECT_EQ(Counted::Instance(), first);
    EXPECT_EQ(Counted::GetOrCreateInstance(), first);
    EXPECT_EQ(Counted::initializeCalls, 1);
    // Kept across scene loads.
    EXPECT_EQ(first->gameObject()->scene().Name(), engine::SceneManager::kDontDestroyOnLoadSceneName);
}

TEST(SingletonComponentTest, FindsAnExistingObjectAndRemovesLaterDuplicatesSilently) {
    Counted::initializeCalls = 0;
    auto* placed = GameObject::Create("Placed")->AddComponent<Counted>();
    // Adding the component does not initialize it. The first Instance call finds the placed one,
    // adopts it and runs Initialize then.
    EXPECT_EQ(Counted::initializeCalls, 0);
    EXPECT_EQ(Counted::Instance(), placed);
    EXPECT_EQ(Counted::initializeCalls, 1);

    LogCapture log;
    GameObject* duplicate = GameObject::Create("Duplicate");
    duplicate->AddComponent<Counted>();
    // Here the whole object of the duplicate is destroyed and nothing is logged, unlike with
    // Singleton, where only the component goes and an error is written. Other components on such
    // an object would be lost with it.
    EXPECT_FALSE(engine::IsAlive(duplicate));
    EXPECT_TRUE(log.Entries().empty());
    EXPECT_EQ(Counted::Instance(), placed);
}

TEST(SingletonComponentTest, DestroyedInstanceIsReplacedOnNextUse) {
    Counted* first = Counted::Instance();
    engine::Object::DestroyImmediate(first->gameObject());
    Counted* second = Counted::Instance();
    ASSERT_NE(second, nullptr);
    // Checks for life rather than just a non-null pointer, because a stale pointer to the
    // destroyed instance would be non-null too.
    EXPECT_TRUE(second->IsAlive());
}

// ---- GameReadyComponent -----------------------------------------------------------------------

class ReadyProbe : public GameReadyComponent {
public:
    // Shared by the probes of a test, so a single count shows whether any of them ran. It outlives
    // a test and is reset at the start of the next.
    static inline int calls = 0;

protected:
    void OnGameReady() override { ++calls; }
};

// The second TagGameAsReady does not run the hook again, because a flag that is already raised
// does not notify.
TEST(GameReadyComponentTest, RunsOnceWhenTheFlagRises) {
    ReadyProbe::calls = 0;
    GameObject::Create("Probe")->AddComponent<ReadyProbe>();
    EXPECT_EQ(ReadyProbe::calls, 0);
    GameInitializationStatus::TagGameAsReady();
    EXPECT_EQ(ReadyProbe::calls, 1);
    GameInitializationStatus::TagGameAsReady();
    EXPECT_EQ(ReadyProbe::calls, 1);
}

// With the flag already up, OnGameReady runs before AddComponent returns. An override therefore
// cannot rely on setup that the creator does after adding the component.
TEST(GameReadyComponentTest, CreatedAfterReadinessRunsDuringItsCreation) {
    ReadyProbe::calls = 0;
    GameInitializationStatus::TagGameAsReady();
    GameObject::Create("Probe")->AddComponent<ReadyProbe>();
    EXPECT_EQ(ReadyProbe::calls, 1);
}

// Covers both ways a waiting component can disappear: with its whole object, or alone while the
// object lives on. In either case the later rise must not call into the destroyed component.
TEST(GameReadyComponentTest, DestroyedBeforeReadinessNeverRuns) {
    ReadyProbe::calls = 0;
    GameObject* whole = GameObject::Create("Whole");
    whole->AddComponent<ReadyProbe>();
    GameObject* host = GameObject::Create("Host");
    auto* alone = host->AddComponent<ReadyProbe>();
    engine::Object::DestroyImmediate(whole);
    engine::Object::DestroyImmediate(alone);  // the component alone; its object stays
    GameInitializationStatus::TagGameAsReady();
    EXPECT_EQ(ReadyProbe::calls, 0);
}

// ---- DataAssetSingleton<T> --------------------------------------------------------------------

class TuningAsset : public Tinkerholt::DataAssetSingleton<TuningAsset> {
public:
    int value = 0;
    // A missing key gives 0, while a value of a type that does not convert to a number makes the
    // JSON library throw.
    void FromJson(const nlohmann::json& data) override { value = data.value("value", 0); }
};
// Registered during static initialization, before a test asks for the asset. The name equals the
// last part of the resource paths used below.
const engine::AssetTypeRegistration<TuningAsset> kTuningType("TuningAsset");

// The asset path is the bare type name, yet the resource lies under config/, so the lookup has to
// match by name below that folder. UnloadUnusedAssets must leave the asset alone, since callers
// keep the pointer between uses.
TEST(DataAssetSingletonTest, LoadsFromTheBuiltInResourcesByShortTypeNameAndPinsIt) {
    EXPECT_EQ(TuningAsset::AssetPath(), "TuningAsset");
    engine::Resources::RegisterJson("config/TuningAsset", R"({"value": 7})");
    TuningAsset* asset = TuningAsset::Instance();
    ASSERT_NE(asset, nullptr);
    EXPECT_EQ(asset->value, 7);
    engine::Resources::UnloadUnusedAssets();
    EXPECT_EQ(TuningAsset::Instance(), asset);
    EXPECT_TRUE(asset->IsAlive());
}

// Nothing is registered here, so the lookup fails. It both logs and throws, so a caller does not
// get a null to check for.
TEST(DataAssetSingletonTest, MissingAssetLogsAndThrowsMissingReference) {
    LogCapture log;
    EXPECT_THROW(TuningAsset::Instance(), engine::MissingReferenceException);
    EXPECT_EQ(log.Messages(LogType::Error),
              std::vector<std::string>{"Cannot find the asset TuningAsset in path TuningAsset."});
}

TEST(DataAssetSingletonTest, TwoLoadedAssetsLogTheDuplicateAndGiveTheFirst) {
    engine::Resources::RegisterJson("config/a/TuningAsset", R"({"value": 1})");
    engine::Resources::RegisterJson("config/b/TuningAsset", R"({"value": 2})");
    engine::Resources::RegisterJson("config/c/TuningAsset", R"({"value": 3})");
    auto* a = engine::Resources::Load<TuningAsset>("config/a/TuningAsset");
    engine::Resources::Load<TuningAsset>("config/b/TuningAsset");
    auto* c = engine::Resources::Load<TuningAsset>("config/c/TuningAsset");
    // The latest loaded asset records itself; once it is gone the others are searched.
    EXPECT_EQ(TuningAsset::Instance(), c);
    // Unloading c takes away the recorded instance and forces a search among the loaded assets. It
    // finds a and b, reports the ambiguity in one error and returns a, the first loaded.
    engine::Resources::UnloadAsset(c);
    LogCapture log;
    EXPECT_EQ(TuningAsset::Instance(), a);
    EXPECT_EQ(log.Messages(LogType::Error).size(), 1u);
}

}  // namespace
}  // namespace airport

// The start-up's services: the in-game loading overlay by id, the remote configuration's list keys
// and bucket settings, and the social SDK wrapper's initialisation; every stand-in answers later,
// never inside the call that asked.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/RuntimeRegistry.h"
#include "engine/EngineLoop.h"
#include "engine/GameObject.h"
#include "game/data/core/GameData.h"
#include "rx/Scheduler.h"
#include "game/services/startup/ContentRuntimeConfig.h"
#include "game/data/core/GameInitializationStatus.h"
#include "game/services/startup/FacebookManager.h"
#include "game/services/startup/FirstLoadingMethods.h"
#include "game/services/startup/GameDataInitializer.h"
#include "game/services/startup/InGameLoading.h"
#include "game/services/startup/PlayFabManager.h"
#include "game/services/startup/RemoteConfigManager.h"
#include "support/TempFolder.h"

namespace airport {
namespace {

using engine::testing::TempFolder;

// Drives the loading overlay, the remote configuration, the social SDK wrapper and the backend
// login through their process-wide state. Test doubles hand their answers to the main-thread
// scheduler, so a result appears only after a frame is stepped, and several tests check that
// nothing has arrived before that. Where a test tries several cases it resets the registry first,
// then installs its service or component, subscribes, and steps frames. The last test joins two of
// these signals: a gate that needs both the loaded content and a finished player-data request.
TEST(InGameLoadingById, KeepsTheOverlayUntilTheLastRequesterLetsGo) {
    InGameLoading::Show(InGameLoadingIds::Shop, "Purchase in progress");
    InGameLoading::Show(InGameLoadingIds::CatchUp, "Catch-up is running");
    InGameLoading::Hide(InGameLoadingIds::CatchUp);
    EXPECT_TRUE(InGameLoading::InProgress().Value());
    // Hiding CatchUp does not bring back the text of Shop, which still holds the overlay: the text
    // shown last stays until the last id is hidden.
    EXPECT_EQ(InGameLoading::Text().Value(), "Catch-up is running");
    InGameLoading::Hide(InGameLoadingIds::Coupon);  // never shown: nothing changes
    EXPECT_TRUE(InGameLoading::InProgress().Value());
    InGameLoading::Hide(InGameLoadingIds::Shop);
    EXPECT_FALSE(InGameLoading::InProgress().Value());
    EXPECT_EQ(InGameLoading::Text().Value(), "");

    // One entry per id: two Shows, one Hide.
    InGameLoading::Show(InGameLoadingIds::Shop, "first");
    InGameLoading::Show(InGameLoadingIds::Shop, "second");
    // A second Show under an id already held neither replaces the stored text nor adds to a count,
    // which is why the single Hide below is enough to end the overlay.
    EXPECT_EQ(InGameLoading::CurrentStack().at(InGameLoadingIds::Shop), "first");
    InGameLoading::Hide(InGameLoadingIds::Shop);
    EXPECT_FALSE(InGameLoading::InProgress().Value());
}

// A remote-configuration service whose keys the test gives, answering on the next frame.
class KeysService : public IRemoteConfigService {
public:
    explicit KeysService(nlohmann::json keys) : config_(std::make_shared<const RuntimeConfig>(std::move(keys))) {}
    // The error callback is left unnamed because this fetch cannot fail here; a test makes the
    // retrieval fail through the default fetch instead.
    void FetchConfigs(const std::string& type, std::function<void()> done, std::function<void(const std::string&)>) override {
        types.push_back(type);
        rx::Scheduler::MainThread().Schedule(std::move(done));
    }
    void FetchDefaultConfigs(std::function<void()> done, std::function<void(const std::string&)> error) override {
        types.push_back("default");
        if (failDefault) {
            // The callback is captured by value, since the parameter is gone by the time the
            // scheduler runs this on a later frame.
            rx::Scheduler::MainThread().Schedule([error] { error("service unavailable"); });
            return;
        }
        rx::Scheduler::MainThread().Schedule(std::move(done));
    }
    // The keys are there from construction on, even before a fetch, so it is the caller that has
    // to wait for the fetches to finish before reading them.
    std::shared_ptr<const RuntimeConfig> AppConfig() const override { return config_; }
    // One entry per fetch in call order, failed ones included, so that a test can check the
    // sequence.
    std::vector<std::string> types;
    bool failDefault = false;

private:
    std::shared_ptr<const RuntimeConfig> config_;
};

struct Fetch {
    bool done = false;
    std::string error;
};
// Starts one retrieval and steps up to five frames, stopping as soon as a value or an error
// arrives. If neither comes, done stays false and the error stays empty, so a test that expects
// either of them fails instead of hanging.
Fetch RunFetch() {
    Fetch fetch;
    auto subscription = RemoteConfigManager::RetrieveRemoteConfig().Subscribe(
        [&fetch](const rx::Unit&) { fetch.done = true; }, [&fetch](std::exception_ptr e) {
            try {
                std::rethrow_exception(e);
            } catch (const RemoteConfigFetchException& ex) {
                fetch.error = ex.what();
            } catch (...) {
                // An error of another type gets a text that no case expects, so the comparison of
                // messages also checks the exception type.
                fetch.error = "not a RemoteConfigFetchException";
            }
        });
    EXPECT_FALSE(fetch.done) << "answered inside the call";
    for (int i = 0; i < 5 && !fetch.done && fetch.error.empty(); ++i) engine::EngineLoop::Step();
    return fetch;
}

TEST(RemoteConfiguration, ListKeysOverwriteTheListsInPlaceAndTheBucketDefaultsWhereEmpty) {
    GameDataInitializer::FarmableAirlineIds() = {"designed_a"};
    GameDataInitializer::UnlockableAirlineIds() = {"designed_b"};
    GameDataInitializer::AvailableFunnelIds() = {"funnel_1"};
    GameDataInitializer::RemoteAirlines() = {"airline_x"};
    // The address is taken before the fetch, to show later that the list was refilled in place:
    // code that holds a reference to it sees the new ids.
    const std::vector<std::string>* funnels = &GameDataInitializer::AvailableFunnelIds();
    auto service = std::make_shared<KeysService>(nlohmann::json{
        {"CCD_CONFIG_KEY", R"({"bucketId": "", "bucketName": "b", "badgeName": "spring"})"},
        {"farmable_airlines", "{}"},
        {"available_funnels", R"({"_items": ["funnel_2", "funnel_3"]})"},
        {"remote_airlines", R"({"_items": []})"},
        {"main_event", R"({"id": "e1"})"},
    });
    RemoteConfigManager::SetService(service);
    const Fetch fetch = RunFetch();
    ASSERT_TRUE(fetch.done) << fetch.error;
    // Both fetches are made, the ccd one first.
    EXPECT_EQ(service->types, (std::vector<std::string>{"ccd", "default"}));
    EXPECT_EQ(GameDataInitializer::FarmableAirlineIds(), (std::vector<std::string>{"designed_a"}));      // "{}" keeps
    EXPECT_EQ(GameDataInitializer::UnlockableAirlineIds(), (std::vector<std::string>{"designed_b"}));    // absent keeps
    // The remote ids replace the earlier ones and are not added to them: funnel_1 is gone.
    EXPECT_EQ(GameDataInitializer::AvailableFunnelIds(), (std::vector<std::string>{"funnel_2", "funnel_3"}));
    EXPECT_EQ(&GameDataInitializer::AvailableFunnelIds(), funnels) << "the funnel list stays the same object";
    // An "_items" array with nothing in it clears the list, so airline_x goes, whereas an object
    // without "_items" leaves its list as it was.
    EXPECT_TRUE(GameDataInitializer::RemoteAirlines().empty());
    EXPECT_EQ(ContentRuntimeConfig::BucketId(), ContentRuntimeConfig::kDefaultBucketId);
    EXPECT_EQ(ContentRuntimeConfig::BadgeName(), "spring");
    EXPECT_TRUE(ContentRuntimeConfig::ContentInitialized().Value());
    ASSERT_TRUE(RemoteConfigManager::RuntimeConfigProperty().Value());
    // The value comes back as the exact text that was stored, spacing included, and not as JSON
    // written out anew.
    EXPECT_EQ(RemoteConfigManager::RuntimeConfigProperty().Value()->GetJson("main_event", "{}"), R"({"id": "e1"})");
}

TEST(RemoteConfiguration, AFailedFetchOrABadValueEndsWithItsOwnErrorAndTheContentSystemStaysDown) {
    struct Case {
        const char* name;
        nlohmann::json keys;
        bool failDefault;
        const char* error;
    };
    // The three cases fail at different stages: in the service's own answer, in parsing the text
    // of a key, and in checking the items of a list that parsed well.
    const std::vector<Case> cases{
        {"fetch fails", nlohmann::json::object(), true, "service unavailable"},
        {"not JSON", {{"unlockable_airlines", "[1"}}, false, "the remote key \"unlockable_airlines\": not a JSON object: [1"},
        {"items not texts", {{"farmable_airlines", R"({"_items": [1]})"}}, false,
         "the remote key \"farmable_airlines\": \"_items\" holds a value that is not a text: {\"_items\": [1]}"},
    };
    for (const Case& c : cases) {
        // The flags and lists are shared, so each case starts from a clean registry before it
        // seeds its list and installs its service.
        RuntimeRegistry::ResetAll();
        GameDataInitializer::FarmableAirlineIds() = {"designed"};
        auto service = std::make_shared<KeysService>(c.keys);
        service->failDefault = c.failDefault;
        RemoteConfigManager::SetService(service);
        const Fetch fetch = RunFetch();
        EXPECT_FALSE(fetch.done) << c.name;
        EXPECT_EQ(fetch.error, c.error) << c.name;
        EXPECT_FALSE(ContentRuntimeConfig::ContentInitialized().Value()) << c.name;
        // This matters most in the third case, whose bad value is for this very list: the items
        // have to be checked before the old ids are dropped.
        EXPECT_EQ(GameDataInitializer::FarmableAirlineIds(), (std::vector<std::string>{"designed"})) << c.name;
    }
}

TEST(RemoteConfiguration, TheLocalServiceServesItsFileAndRefusesABrokenOne) {
    TempFolder folder;
    const std::string path = (folder.Path() / "RemoteConfig.json").string();
    // Here the value is a nested object, while the keys given to KeysService hold JSON as text.
    // Both forms have to end up as the same kind of list.
    TempFolder::Write(path, R"({"farmable_airlines": {"_items": ["airline_horizon"]}})");
    RemoteConfigManager::SetService(std::make_shared<LocalRemoteConfigService>(path));
    ASSERT_TRUE(RunFetch().done);
    EXPECT_EQ(GameDataInitializer::FarmableAirlineIds(), (std::vector<std::string>{"airline_horizon"}));

    RuntimeRegistry::ResetAll();
    // This is valid JSON, but an array at the top level, and the service accepts only an object.
    TempFolder::Write(path, "[]");
    RemoteConfigManager::SetService(std::make_shared<LocalRemoteConfigService>(path));
    EXPECT_EQ(RunFetch().error, "the remote configuration " + path + " is not a readable JSON object");
}

// A social SDK that counts its Init calls and can be up beforehand or fail. A failing Init still
// runs its completion callback, but IsInitialized stays false, so the wrapper cannot take the
// callback alone as success.
class CountingSdk : public QuenbyFacebook::LocalSocialSdk {
public:
    bool initializedBefore = false;
    bool failInit = false;
    int inits = 0;
    bool IsInitialized() const override { return initializedBefore || (completed && !failInit); }
    void Init(std::function<void()> onInitComplete) override {
        ++inits;
        // The action holds a plain pointer to this SDK, so the SDK must live until the frame that
        // runs it; the test keeps its own shared pointer past the last step.
        rx::Scheduler::MainThread().Schedule([this, onInitComplete] {
            // Set before the callback runs, so that code asking IsInitialized from inside the
            // callback gets the final answer.
            completed = true;
            onInitComplete();
        });
    }
    bool completed = false;
};

TEST(SocialSdkWrapper, InitialisesOnceAndPublishesItsFlag) {
    using QuenbyFacebook::FacebookManager;
    struct Case {
        const char* name;
        bool initializedBefore;
        bool failInit;
        bool flag;
        int activations;
        bool failed;
    };
    // An SDK that is already up gets neither an Init nor an activation, a normal start gets one of
    // each, and a failed start gets one Init but no activation.
    for (const Case& c : {Case{"already initialised", true, false, true, 0, false}, Case{"initialises", false, false, true, 1, false},
                          Case{"fails", false, true, false, 0, true}}) {
        RuntimeRegistry::ResetAll();
        auto sdk = std::make_shared<CountingSdk>();
        sdk->initializedBefore = c.initializedBefore;
        sdk->failInit = c.failInit;
        FacebookManager::SetSdk(sdk);
        bool value = false, failed = false;
        FacebookManager::Instance().Init().Subscribe([&value](const rx::Unit&) { value = true; }, [&failed](std::exception_ptr e) {
            try {
                std::rethrow_exception(e);
            } catch (const QuenbyFacebook::FacebookSDKInitialisationException&) {
                failed = true;
            } catch (...) {
            }
        });
        if (c.initializedBefore) {
            EXPECT_TRUE(FacebookManager::Instance().Initialized().Value()) << c.name << ": at once";
        }
        engine::EngineLoop::Step(2);
        EXPECT_EQ(FacebookManager::Instance().Initialized().Value(), c.flag) << c.name;
        // Each case must end in exactly one of the two ways, so the value is expected just where
        // the failure is not.
        EXPECT_EQ(value, !c.failed) << c.name;
        EXPECT_EQ(failed, c.failed) << c.name;
        EXPECT_EQ(sdk->Activations(), c.activations) << c.name;
        EXPECT_EQ(sdk->inits, c.initializedBefore ? 0 : 1) << c.name;
    }
}

TEST(SocialSdkWrapper, ForwardsEventsWithAndWithoutAValueToSum) {
    using QuenbyFacebook::FacebookManager;
    auto sdk = std::make_shared<QuenbyFacebook::LocalSocialSdk>();
    FacebookManager::SetSdk(sdk);
    FacebookManager::Instance().LogEvent("custom", 2.5f, {{"k", int64_t{1}}});
    FacebookManager::Instance().LogPurchasedEvent({});
    ASSERT_EQ(sdk->Events().size(), 2u);
    // 2.5 has an exact binary form, so plain equality works for this float.
    EXPECT_EQ(sdk->Events()[0].valueToSum, 2.5f);
    EXPECT_EQ(sdk->Events()[1].name, "fb_mobile_purchase");
    // A purchase logged without a value to sum must leave the optional empty and not send a zero.
    EXPECT_FALSE(sdk->Events()[1].valueToSum.has_value());
}

TEST(BackendLogin, AnswersLaterAndAPlayerDataRequestWithoutLoginFailsAtOnce) {
    auto* backend = engine::GameObject::Create("PlayFabManager")->AddComponent<PlayFabManager>();
    backend->RequestPlayerData();
    // The pair reads as finished, then succeeded. A request without a login gives {true, false}
    // before any frame is stepped; the one after the login ends as {true, true}.
    EXPECT_EQ(backend->UserDataCallFinished().Value(), (std::pair<bool, bool>{true, false}));
    int signals = 0;
    // Subscribed before Login, so that a signal sent inside the call would be counted and caught
    // by the check that follows.
    auto subscription = backend->LoginSubject().Subscribe([&signals](const rx::Unit&) { ++signals; });
    backend->Login();
    EXPECT_EQ(signals, 0) << "the login signals from its completion, not inside Login";
    engine::EngineLoop::Step(3);
    EXPECT_EQ(signals, 1);
    EXPECT_TRUE(backend->LoggedIn().Value());
    backend->RequestPlayerData();
    engine::EngineLoop::Step(3);
    EXPECT_EQ(backend->UserDataCallFinished().Value(), (std::pair<bool, bool>{true, true}));
    subscription.Dispose();
}

TEST(ContentGate, FiresOnceWhicheverOfThePlayerDataAndContentLoadedComesLast) {
    for (const bool contentFirst : {true, false}) {
        RuntimeRegistry::ResetAll();
        auto* backend = engine::GameObject::Create("PlayFabManager")->AddComponent<PlayFabManager>();
        int runs = 0;
        // The gate asks only that the player-data request has finished, not that it succeeded, so
        // the failed request below is enough to open it.
        FirstLoadingMethods::SubscribeOnceToContentLoaded([&runs] { ++runs; });
        if (contentFirst) GameInitializationStatus::ContentLoaded().Raise();
        EXPECT_EQ(runs, 0) << contentFirst;
        backend->RequestPlayerData();  // not logged in: finished, not succeeded, at once
        if (!contentFirst) {
            EXPECT_EQ(runs, 0);
            GameInitializationStatus::ContentLoaded().Raise();
        }
        EXPECT_EQ(runs, 1) << contentFirst;
        backend->Login();
        engine::EngineLoop::Step(3);
        // This request succeeds, so the outcome changes from {true, false} to {true, true}. That
        // is a fresh signal the gate would react to if it were still subscribed, and the count has
        // to stay at 1.
        backend->RequestPlayerData();
        engine::EngineLoop::Step(3);
        EXPECT_EQ(runs, 1) << contentFirst << ": a later request does not fire the gate again";
    }
}

}  // namespace
}  // namespace airport

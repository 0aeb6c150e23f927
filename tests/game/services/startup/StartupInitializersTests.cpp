// The start-up's service initialisers: crash keys waiting for the crash service and applied in
// call order, the dependency check's two outcomes, the social SDK's advertiser-id switch by ad
// consent, push registration after both the analytics and the login (either order) with the
// token kept out of the log, and the tweening and lifetime components.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Application.h"
#include "base/RuntimeRegistry.h"
#include "engine/Debug.h"
#include "engine/EngineLoop.h"
#include "engine/GameObject.h"
#include "game/data/core/GameInitializationStatus.h"
#include "game/data/core/TweenInitializer.h"
#include "game/services/analytics/FirebaseInitializer.h"
#include "game/services/backend/CrashlyticsCustomKeys.h"
#include "game/services/shop/AdsManager.h"
#include "game/services/startup/FacebookInitializer.h"
#include "game/services/startup/PlayFabManager.h"
#include "game/services/startup/PushNotificationsInitializer.h"
#include "platform/analytics/AnalyticsService.h"
#include "platform/backend/BackendClient.h"
#include "platform/backend/BackendServer.h"
#include "platform/backend/BackendTransport.h"
#include "platform/crashreport/CrashReporter.h"
#include "platform/push/PushNotificationService.h"
#include "platform/signin/SocialSdk.h"
#include "platform/tweening/Tweening.h"
#include "support/TempFolder.h"

namespace airport {
namespace {

using engine::LogType;
using engine::testing::TempFolder;

// Runs each start-up initialiser on a game object of its own, against local platform services, and
// judges it by the log lines and service state it leaves. The usual path is to add the component,
// step some frames, raise a start-up flag or log in, then look again. Flags, keys and settings are
// shared by the whole process, so loops that try several cases reset the registry at the start of
// a round and only then set up the log level, services and components. Some checks follow a call
// with no frame between, which pins down that the effect happens inside that call.
std::vector<std::string> CrashLines(const engine::LogCapture& log) {
    std::vector<std::string> lines;
    for (const std::string& line : log.Messages(LogType::Verbose))
        if (line.rfind("[Crashlytics] ", 0) == 0) lines.push_back(line);
    return lines;
}

TEST(CrashKeys, WaitForTheCrashServiceAndApplyInCallOrder) {
    struct Case {
        bool readyBefore;
    };
    for (const Case c : {Case{false}, Case{true}}) {
        // Clears the flag and the keys of the round before. Otherwise Screen and PlayerLevel would
        // still hold their values from the first round, and the checks at the end could pass
        // without any new work.
        RuntimeRegistry::ResetAll();
        engine::Debug::SetMinimumLevel(LogType::Verbose);  // the key lines are verbose
        engine::LogCapture log;
        if (c.readyBefore) GameInitializationStatus::FirebaseInitialized().Raise();
        CrashlyticsCustomKeys::SetScreenKey("Settings");
        // The same key is set twice on purpose. Both calls must show up in the log, so waiting
        // calls are replayed one by one and not merged per key, while the service ends up with the
        // later value, Missions.
        CrashlyticsCustomKeys::SetScreenKey("Missions");
        CrashlyticsCustomKeys::SetPlayerLevelKey(7);
        if (!c.readyBefore) {
            EXPECT_TRUE(platform::CrashReporter::CustomKeys().empty());
            EXPECT_TRUE(CrashLines(log).empty());
            GameInitializationStatus::FirebaseInitialized().Raise();
        }
        // The whole list is compared, so a missing, doubled or reordered line fails. No frame is
        // stepped after the flag is raised: the waiting keys are applied inside Raise.
        EXPECT_EQ(CrashLines(log), (std::vector<std::string>{"[Crashlytics] Setting Crashlytics key Screen => Settings",
                                                             "[Crashlytics] Setting Crashlytics key Screen => Missions",
                                                             "[Crashlytics] Setting Crashlytics key PlayerLevel => 7"}))
            << "ready before: " << c.readyBefore;
        EXPECT_EQ(platform::CrashReporter::CustomKeys().at("Screen"), "Missions");
        EXPECT_EQ(platform::CrashReporter::CustomKeys().at("PlayerLevel"), "7");
    }
}

TEST(CrashKeys, TheBasicUserInfoSetsFourKeysInOrder) {
    engine::Debug::SetMinimumLevel(LogType::Verbose);
    // With the flag already up, the keys are applied within the call below, so the lines can be
    // read without stepping a frame.
    GameInitializationStatus::FirebaseInitialized().Raise();
    engine::LogCapture log;
    CrashlyticsCustomKeys::SendBasicUserInfoToFirebase("P1");
    const std::vector<std::string> lines = CrashLines(log);
    // Stops the test on a wrong count, since the checks below index up to lines[3].
    ASSERT_EQ(lines.size(), 4u);
    // Resolution and DeviceLocal are matched by key name only and their values are left open;
    // Localization and PlayerId are compared in full.
    EXPECT_NE(lines[0].find("key Resolution => "), std::string::npos);
    EXPECT_EQ(lines[1], "[Crashlytics] Setting Crashlytics key Localization => en-US");
    EXPECT_NE(lines[2].find("key DeviceLocal => "), std::string::npos);
    EXPECT_EQ(lines[3], "[Crashlytics] Setting Crashlytics key PlayerId => P1");
}

TEST(FirebaseStartUp, AvailableRaisesTheFlagAndAFailureLeavesEverythingWaiting) {
    struct Case {
        platform::DependencyStatus answer;
        bool raised;
    };
    for (const Case c : {Case{platform::DependencyStatus::Available, true}, Case{platform::DependencyStatus::UnavailableMissing, false}}) {
        // The available case runs first and raises the flag. Without the reset the second round
        // would begin with it raised and fail the check made before the frames are stepped.
        RuntimeRegistry::ResetAll();
        engine::LogCapture log;
        platform::AnalyticsService::SetDependencyAnswer(c.answer);
        auto* initializer = engine::GameObject::Create("FirebaseInitializer")->AddComponent<FirebaseInitializer>();
        // Set before the dependency check has answered, this key shows what waiting calls go
        // through: it arrives once the flag is raised (count 1) and is still held back after a
        // failure (count 0).
        CrashlyticsCustomKeys::SetFunnelKey("ftue");
        EXPECT_FALSE(GameInitializationStatus::FirebaseInitialized().Value());  // never inside the call
        engine::EngineLoop::Step(2);
        EXPECT_EQ(GameInitializationStatus::FirebaseInitialized().Value(), c.raised);
        EXPECT_EQ(initializer->IsFirebaseReady(), c.raised);
        EXPECT_EQ(platform::CrashReporter::CustomKeys().count("Funnel"), c.raised ? 1u : 0u);
        EXPECT_EQ(log.Contains(LogType::Verbose, FirebaseInitializer::kInitialized), c.raised);
        EXPECT_EQ(log.Contains(LogType::Error, "[Firebase] Could not resolve all Firebase dependencies: UnavailableMissing"), !c.raised);
    }
}

TEST(FacebookStartUp, TheAdvertiserIdFollowsTheConsentOnceTheAdsAreReady) {
    for (const bool consent : {true, false}) {
        RuntimeRegistry::ResetAll();
        engine::Debug::SetMinimumLevel(LogType::Verbose);  // the SDK's lines are verbose
        engine::LogCapture log;
        auto sdk = std::make_shared<QuenbyFacebook::LocalSocialSdk>();
        QuenbyFacebook::SocialSdk::Set(sdk);
        Pelkin::AdsManager::SetConsent(consent);
        engine::GameObject::Create("FacebookInitializer")->AddComponent<FacebookInitializer>();
        engine::EngineLoop::Step(3);
        EXPECT_TRUE(log.Contains(LogType::Verbose, "[FacebookSDK] Init successful"));
        EXPECT_TRUE(log.Contains(LogType::Verbose, "[FacebookSDK] Ads initialized: False"));
        EXPECT_FALSE(sdk->AdvertiserIdCollection().has_value());  // waits for the ads
        // No frame is stepped between this call and the checks, so the consent has to reach the
        // SDK while the ads are being initialised.
        Pelkin::AdsManager::Initialize();
        EXPECT_TRUE(log.Contains(LogType::Verbose, std::string("[FacebookSDK] IsConsentPositive: ") + (consent ? "True" : "False")));
        // The optional tells "not decided yet" from "refused". With consent false the expected
        // value is a stored false, not an empty optional, so a refusal has to be passed on to the
        // SDK as well.
        EXPECT_EQ(sdk->AdvertiserIdCollection(), std::optional<bool>(consent));
    }
}

// Gives each push test a backend in the same process, over a database in a temporary folder, and a
// login manager. Two tests also call SetUp by hand after resetting the registry, so it must be
// able to run more than once on one fixture: it replaces the server, the transport and the
// manager, while the folder and the log carry on.
class PushStartUp : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Debug::SetMinimumLevel(LogType::Verbose);  // the push lines are verbose
        engine::Application::SetPersistentDataPath(folder.Path().string());
        server = std::make_shared<platform::BackendServer>((folder.Path() / "backend.db").string(), "");
        platform::BackendClient::SetTransport(std::make_shared<platform::InProcessTransport>(server));
        manager = engine::GameObject::Create("PlayFabManager")->AddComponent<PlayFabManager>();
    }
    // The id is configured after the component is added but before the caller steps a frame; one
    // frame later the push service is expected to hold it.
    PushNotificationsInitializer* MakePush(const std::string& id) {
        auto* push = engine::GameObject::Create("Push")->AddComponent<PushNotificationsInitializer>();
        push->Configure(id);
        return push;
    }
    // Declared before the server, so it is destroyed after the fixture's own reference to the
    // server, whose database lies in this folder.
    TempFolder folder;
    std::shared_ptr<platform::BackendServer> server;
    PlayFabManager* manager = nullptr;
    engine::LogCapture log;
};

constexpr const char* kAppId = "753e41a1-b53b-4845-98cb-378e4668c9ed";

TEST_F(PushStartUp, RegistersOnceBothTheAnalyticsAndTheLoginAreUpInEitherOrder) {
    for (const bool loginFirst : {true, false}) {
        SCOPED_TRACE(loginFirst ? "login first" : "analytics first");
        // The first round uses the SetUp that the test framework has already run; only the second
        // needs a fresh registry and fixture.
        if (!loginFirst) {
            RuntimeRegistry::ResetAll();
            SetUp();
        }
        PushNotificationsInitializer* push = MakePush(kAppId);
        engine::EngineLoop::Step(1);
        EXPECT_EQ(platform::PushNotificationService::ApplicationId(), kAppId);
        if (loginFirst) {
            manager->Login();
            engine::EngineLoop::Step(6);
            ASSERT_TRUE(manager->LoggedIn().Value());
            // Extra frames after the login is known to be up, so that a missing token means
            // registration is waiting for the analytics and not merely that too few frames have
            // passed.
            engine::EngineLoop::Step(3);
            EXPECT_FALSE(push->HasToken());  // the analytics are not ready yet
            GameInitializationStatus::FirebaseInitialized().Raise();
        } else {
            GameInitializationStatus::FirebaseInitialized().Raise();
            engine::EngineLoop::Step(3);
            EXPECT_FALSE(push->HasToken());  // no login yet
            manager->Login();
        }
        engine::EngineLoop::Step(8);
        EXPECT_TRUE(push->HasToken());
        EXPECT_TRUE(log.Contains(LogType::Verbose, "[PlayFab push notification] RegisterForAndroidPush"));
        EXPECT_TRUE(log.Contains(LogType::Verbose, "[PlayFab push notification] Push Registration Successful"));
        const std::string token = platform::PushMessaging::Token();
        // An empty token would be found at position 0 of every message, and the scan below would
        // then fail for the wrong reason.
        ASSERT_FALSE(token.empty());
        for (const engine::LogEntry& entry : log.Entries()) EXPECT_EQ(entry.message.find(token), std::string::npos) << entry.message;
        // The log belongs to the fixture and spans both rounds. Left uncleared, the first round's
        // registration lines would satisfy the second round's checks.
        log.Clear();
    }
}

TEST_F(PushStartUp, MessagesAreLoggedEntryByEntry) {
    MakePush(kAppId);
    GameInitializationStatus::FirebaseInitialized().Raise();
    manager->Login();
    engine::EngineLoop::Step(10);
    platform::PushMessaging::Deliver({"ops", {{"offer", "gold"}}, true});
    EXPECT_TRUE(log.Contains(LogType::Verbose, "[PlayFab push notification] Received a new message from: ops"));
    EXPECT_TRUE(log.Contains(LogType::Verbose, "[PlayFab push notification] Received a message with data:"));
    EXPECT_TRUE(log.Contains(LogType::Verbose, "[PlayFab push notification] Data element: offer, gold"));
    EXPECT_TRUE(log.Contains(LogType::Verbose, "[PlayFab push notification] Received a notification"));
}

TEST_F(PushStartUp, AMalformedApplicationIdLeavesPushOffWithAnError) {
    // The last two ids have the right length of 36 and four hyphens, so counting characters is not
    // enough: one ends in Z, which is not a hex digit, and the other has its first hyphen moved to
    // the end.
    for (const std::string id : {"", "not-a-uuid", "753e41a1-b53b-4845-98cb-378e4668c9eZ", "753e41a1b53b-4845-98cb-378e4668c9ed-"}) {
        log.Clear();
        RuntimeRegistry::ResetAll();
        SetUp();
        PushNotificationsInitializer* push = MakePush(id);
        GameInitializationStatus::FirebaseInitialized().Raise();
        manager->Login();
        // Both the analytics and the login are up by now, so the id is the one thing left that can
        // hold the registration back.
        engine::EngineLoop::Step(10);
        EXPECT_FALSE(push->HasToken()) << id;
        EXPECT_EQ(platform::PushNotificationService::ApplicationId(), "") << id;
        EXPECT_TRUE(log.Contains(LogType::Error,
                                 "[PlayFab push notification] The push application id is not a well-formed UUID: push notifications stay off"))
            << id;
    }
}

TEST(SceneLifetimes, TweeningIsSetUpAndIosOnlyObjectsLeaveThisPlatform) {
    engine::GameObject::Create("TweenInitializer")->AddComponent<TweenInitializer>();
    const platform::TweeningSettings& settings = platform::Tweening::Settings();
    EXPECT_TRUE(settings.initialized && settings.recycleTweens && settings.safeMode && settings.verbose);
    EXPECT_EQ(settings.tweenCapacity, 500);
    EXPECT_EQ(settings.sequenceCapacity, 70);

    engine::GameObject* iosOnly = engine::GameObject::Create("GameCenterButton");
    // Taken before the component is added, because adding it destroys the object at once. The
    // reference then reads as false, whereas the raw pointer must not be used again.
    engine::Ref<engine::GameObject> iosRef(iosOnly);
    iosOnly->AddComponent<IosOnlyObject>();
    EXPECT_FALSE(iosRef);

    engine::GameObject* kept = engine::GameObject::Create("Kept");
    kept->AddComponent<PersistentSceneObject>();
    EXPECT_EQ(kept->scene().Name(), "DontDestroyOnLoad");
}

}  // namespace
}  // namespace airport

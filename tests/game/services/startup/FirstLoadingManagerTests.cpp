// The start-up sequence on a manual clock: the flags in order, the loading texts, the progress
// values, the login's time-out counted from the driver's start, the gates that each fire once
// whichever of their conditions comes last, the simulation skipped for a new game or a tutorial
// not done, and a failed remote configuration stopping start-up with its own error.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Debug.h"
#include "engine/EngineLoop.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "game/data/core/GameInitializationStatus.h"
#include "game/data/config/ContentPack.h"
#include "game/data/config/support/TestPack.h"
#include "rx/Clock.h"
#include "rx/ReactiveProperty.h"
#include "rx/Scheduler.h"
#include "rx/Subject.h"
#include "game/services/startup/FacebookManager.h"
#include "game/services/startup/FirstLoading.h"
#include "game/services/startup/FirstLoadingManager.h"
#include "game/services/startup/FirstLoadingMethods.h"
#include "game/services/startup/GameDataInitializer.h"
#include "game/services/startup/PlayFabManager.h"
#include "platform/backend/BackendClient.h"
#include "platform/backend/BackendTransport.h"
#include "game/services/startup/RemoteConfigManager.h"
#include "support/TempFolder.h"
#include "game/services/tutorial/FunnelManager.h"

namespace airport {
namespace {

using airport::testing::DefaultContentRoot;
using engine::testing::TempFolder;
// Plays the loading sequence frame by frame against a scripted social SDK, a scripted backend and
// recording game steps, then compares the records with a scenario's expectations. Build installs
// the fakes before it creates the driver, so they are in place from the first frame; Watch then
// subscribes to the flags, the progress and the texts. Run moves the manual clock by one kFrame at
// a time and releases the held callbacks between frames, stopping at GameReady or an error. Times
// count from the driver's start.
constexpr double kFrame = 0.1;

// A social SDK that initialises when the test says (never, by default).
class ScriptedSdk : public QuenbyFacebook::ISocialSdk {
public:
    std::optional<double> initAt;  // seconds after the driver's start
    bool IsInitialized() const override { return initialized; }
    // Keeps the callback instead of calling it, so initialisation stays open until the test hands
    // back the answer. With sdkInitAt empty it stays open for good, and the login then ends by its
    // time-out.
    void Init(std::function<void()> onInitComplete) override { pending = std::move(onInitComplete); }
    void FetchDeferredAppLinkData(std::function<void(const QuenbyFacebook::AppLinkResult&)>) override {}
    void ActivateApp() override {}
    void SetAdvertiserTrackingEnabled(bool) override {}
    void SetAdvertiserIDCollectionEnabled(bool) override {}
    void LogAppEvent(const std::string&, std::optional<float>, const QuenbyFacebook::EventParameters&) override {}
    bool initialized = false;
    std::function<void()> pending;
};

// A backend whose login answers (success or error) when the test says; the client delivers the
// answer on the next frame, so the test answers one frame before the scenario's time.
class ScriptedTransport : public platform::IBackendTransport {
public:
    int logins = 0;
    // Empty while no login is waiting, so it is tested before Answer is called.
    std::function<void(platform::BackendTransportAnswer)> pendingLogin;
    void Send(const std::string& path, const std::string&, const std::string&, std::function<void(platform::BackendTransportAnswer)> onAnswer) override {
        // rfind from position 0 can match only at the start, which makes this a prefix test:
        // "/login/x" is held back, "/x/login/" is not.
        if (path.rfind("/login/", 0) == 0) {
            ++logins;
            pendingLogin = std::move(onAnswer);
        } else if (path == "/user-data/get") {
            onAnswer({true, 200, R"({"data":{"data":{}}})", "", ""});
        } else {
            // Requests other than a login are answered inside the call with an empty result, so
            // the login is the one request whose timing a scenario controls.
            onAnswer({true, 200, R"({"data":{"variables":[]}})", "", ""});
        }
    }
    void Answer(bool fails) {
        // A login must be pending, since calling an empty std::function throws. The member is
        // emptied before the call, so a login sent from inside the callback is stored and not
        // wiped afterwards.
        auto answer = std::exchange(pendingLogin, nullptr);
        // Both answers start with true; the refusal is told apart by status 400 and the error
        // body.
        if (fails)
            answer({true, 400, R"({"error":"AccountNotFound","errorCode":1001,"errorMessage":"Login refused"})", "", ""});
        else
            answer({true, 200, R"({"data":{"playerId":"player","sessionTicket":"t","entity":{"id":"entity","type":"title_player_account"}}})", "", ""});
    }
};

// The six fields after the name drive the fakes, the rest are expectations. Rows are filled by
// position, so swapping two of the bools here would still compile and silently change what the
// rows mean.
struct Scenario {
    const char* name;
    // std::nullopt means no answer at all, not an answer at 0.
    std::optional<double> sdkInitAt;      // the social SDK's answer, seconds after the start
    std::optional<double> loginAt;        // the backend's answer
    bool loginFails = false;
    bool remoteConfigBroken = false;
    bool newGame = true;
    bool mandatoryFunnelsDone = true;
    // Expected:
    double loginDoneAt;                   // when the progress becomes 1.25 (and, for an error, "OnLoginError: ")
    // Also true for a time-out: the two rows that end at 10.0 have loginFails false and still
    // expect the error text.
    bool loginError;
    bool simulationRuns;
    bool ready;
};

class FirstLoadingSequence : public ::testing::TestWithParam<Scenario> {
protected:
    // The manual clock comes first, so the objects made later do not start on real time. The SDK
    // and the transport are set here because Build already calls the SDK's Init.
    void SetUp() override {
        rx::Clock::UseManual();
        ContentPack::SetCurrent(ContentPack::Load(DefaultContentRoot().string()));
        sdk = std::make_shared<ScriptedSdk>();
        backend = std::make_shared<ScriptedTransport>();
        QuenbyFacebook::FacebookManager::SetSdk(sdk);
        platform::BackendClient::SetTransport(backend);
    }

    // Run sets start one frame ahead, so this gives -0.1 before the first frame and 0 right after
    // it.
    double Now() const { return (rx::Clock::Now() - start).TotalSeconds(); }

    // Builds the loading scene as the executable does, with stand-in game steps.
    void Build(const Scenario& s) {
        // The steps append to order, which becomes the transcript of the run. They are used after
        // Build has returned, so s is copied into its lambda and the others reach the fixture
        // through this.
        FirstLoadingManager::GameSteps steps;
        steps.loadMainScene = mainScene;
        steps.saveCreatedWhenOpened = [s] { return s.newGame; };
        steps.simulationIsRunning = [this] { return rx::Observable<bool>(simulationIsRunning); };
        steps.simulationState = [this] { return rx::Observable<std::string>(simulationState); };
        steps.catchUpGameDate = [this] { order.push_back("catch-up"); };
        steps.runSimulation = [this](std::function<void()> done) {
            order.push_back("simulation");
            simulationIsRunning.SetValue(true);
            simulationState.SetValue("Simulating aircraft");
            // Kept, not called: the simulation lasts until Run ends it.
            finishSimulation = std::move(done);
        };
        steps.clearAlreadyDoneGameEngineActions = [this] { order.push_back("clear actions"); };
        steps.saveAfterLoadingRecords = [this] { order.push_back("history saved"); };
        steps.holdHistoryWrites = [this] {
            holdingHistory = true;
            order.push_back("history held");
        };
        steps.writeHeldHistory = [this] {
            // A write with nothing held leaves no entry, so a repeated call does not put a second
            // "history written" into order.
            if (std::exchange(holdingHistory, false)) order.push_back("history written");
        };
        steps.recordHistoryItem = [this](const std::string& text) { order.push_back("history: " + text); };
        FirstLoadingManager::SetGameSteps(steps);
        FirstLoadingMethods::SetSaveLoader([this] {
            saveLoadedAt = Now();
            ++saveLoads;
            GameInitializationStatus::SaveFileLoaded().Raise();
        });
        if (s.remoteConfigBroken) {
            TempFolder::Write(folder.Path() / "RemoteConfig.json", "not json");
            RemoteConfigManager::SetService(std::make_shared<LocalRemoteConfigService>((folder.Path() / "RemoteConfig.json").string()));
        }
        // Made active before the objects below are created, so that they belong to it.
        // RunsItsScenario looks it up by the same name at the end and expects it to be gone.
        engine::SceneManager::SetActiveScene(engine::SceneManager::CreateScene(FirstLoadingManager::kLoadingSceneName));
        auto* initializer = engine::GameObject::Create("GameDataInitializer")->AddComponent<GameDataInitializer>();
        initializer->Configure(*ContentPack::Current());
        // Starts from the default sources and replaces just the template loads with one that
        // delivers at once, so the other stages keep their own sources and no frames go into
        // loading templates.
        GameDataInitializer::ContentSources sources = initializer->DefaultContentSources();
        sources.initialAssetLoaders = {{GameDataInitializer::kStageLoadBuildables, [] { return rx::Return(rx::Unit{}); }}};
        initializer->SetContentSources(std::move(sources));
        engine::GameObject::Create("PlayFabManager")->AddComponent<PlayFabManager>();
        // With the funnels done no FunnelManager is created here, and the existing-save scenario
        // still expects the simulation to run.
        if (!s.mandatoryFunnelsDone) engine::GameObject::Create("FunnelManager")->AddComponent<FunnelManager>()->SetMandatoryFunnelsDone(false);
        QuenbyFacebook::FacebookManager::Instance().Init().Subscribe([](const rx::Unit&) {}, [](std::exception_ptr) {});
        driver = engine::GameObject::Create("FirstLoadingManager")->AddComponent<FirstLoadingManager>();
        Watch();
    }

    void Watch() {
        auto flag = [this](const char* name, const rx::IReadOnlyReactiveProperty<bool>& property) {
            // Subscribing delivers the current value first; the filter keeps that initial false
            // out of flags.
            watches.push_back(rx::Observable<bool>(property).Where([](bool v) { return v; }).Subscribe([this, name](const bool&) {
                flags.push_back(name);
            }));
        };
        flag("ConfigurationLoaded", GameInitializationStatus::ConfigurationLoaded());
        flag("ContentLoaded", GameInitializationStatus::ContentLoaded());
        flag("SaveFileLoaded", GameInitializationStatus::SaveFileLoaded());
        flag("GameReady", GameInitializationStatus::GameReady());
        watches.push_back(rx::Observable<float>(driver->LoadingProgress()).Subscribe([this](const float& value) {
            progress.push_back(value);
            // 1.25 has an exact float form, so == is enough. The time is taken inside the
            // callback, in the very frame that sets the value.
            if (value == FirstLoadingManager::kLoginDoneProgress) loginDoneAt = Now();
        }));
        auto text = [this](const auto&) {
            const std::string shown = FirstLoading::DisplayText();
            if (texts.empty() || texts.back() != shown) texts.push_back(shown);
        };
        watches.push_back(FirstLoading::LoadingTexts().ObserveAdd().Subscribe(text));
        watches.push_back(FirstLoading::LoadingTexts().ObserveRemove().Subscribe(text));
    }

    // Frames of kFrame until the game is ready, the error is set, or 20 s; the scripted services
    // answer between frames, never inside a call.
    void Run(const Scenario& s) {
        // The driver starts in the first frame, one frame time after the clock's zero.
        start = rx::Clock::Now() + TimeSpan::FromSeconds(kFrame);
        for (int frame = 0; frame < 200; ++frame) {
            engine::EngineLoop::Step(1, kFrame);
            if (sdk->pending && s.sdkInitAt && Now() >= *s.sdkInitAt - 1e-9) {
                // Set before the callback runs, so code that asks IsInitialized from inside it
                // already sees true.
                sdk->initialized = true;
                std::exchange(sdk->pending, nullptr)();
            }
            // For loginAt 0.5 the answer goes out after the frame at 0.4 and is delivered at 0.5.
            // The 1e-9 absorbs rounding: without it, a limit a hair above 0.4 would delay the
            // answer by a whole frame.
            if (backend->pendingLogin && s.loginAt && Now() >= *s.loginAt - kFrame - 1e-9) backend->Answer(s.loginFails);
            if (!loginErrorAt) {
                // The clock has not moved since the frame ended, so the stamp equals the time of
                // the frame that logged the message.
                for (const std::string& message : log.Messages(engine::LogType::Error))
                    if (message.rfind(FirstLoadingManager::kLoginErrorPrefix, 0) == 0) loginErrorAt = Now();
            }
            // A simulation started in frame 7 ends after frame 10. The text changes before the
            // running flag drops and done is called, so "Simulating passengers" is the last text
            // the sequence sees.
            if (finishSimulation && frame % 5 == 0) {
                simulationState.SetValue("Simulating passengers");
                simulationIsRunning.SetValue(false);
                std::exchange(finishSimulation, nullptr)();
            }
            if (GameInitializationStatus::GameReady().Value() || GameInitializationStatus::Error().Value()) break;
        }
    }

    std::function<rx::Observable<float>()> mainScene;  // the engine's load when empty
    engine::LogCapture log;
    engine::testing::TempFolder folder;
    std::shared_ptr<ScriptedSdk> sdk;
    std::shared_ptr<ScriptedTransport> backend;
    FirstLoadingManager* driver = nullptr;
    rx::ReactiveProperty<bool> simulationIsRunning{false};
    rx::ReactiveProperty<std::string> simulationState{std::string()};
    std::function<void()> finishSimulation;
    bool holdingHistory = false;
    TimeSpan start;
    std::vector<std::string> flags, texts, order;
    std::vector<float> progress;
    std::vector<rx::Disposable> watches;
    std::optional<double> loginDoneAt, loginErrorAt, saveLoadedAt;
    int saveLoads = 0;
};

TEST_P(FirstLoadingSequence, RunsItsScenario) {
    const Scenario& s = GetParam();
    Build(s);
    Run(s);
    // Cut before the checks, because a failed ASSERT or the early return below would skip it, and
    // the callbacks write into this fixture.
    for (rx::Disposable& watch : watches) watch.Dispose();

    if (s.remoteConfigBroken) {
        const std::exception_ptr error = GameInitializationStatus::Error().Value();
        // Must stop the test on null: rethrowing a null exception_ptr is undefined behaviour.
        ASSERT_TRUE(error);
        EXPECT_THROW(std::rethrow_exception(error), RemoteConfigFetchException);
        EXPECT_EQ(flags, (std::vector<std::string>{"ConfigurationLoaded"}));
        EXPECT_EQ(saveLoads, 0);
        return;
    }
    EXPECT_EQ(flags, (std::vector<std::string>{"ConfigurationLoaded", "ContentLoaded", "SaveFileLoaded", "GameReady"}));
    // Comparing the whole list also rules out a repeated value or a step back; these fractions are
    // exact as floats.
    EXPECT_EQ(progress, (std::vector<float>{0.0f, 1.0f, 1.25f, 1.5f, 1.75f}));
    ASSERT_TRUE(loginDoneAt);
    EXPECT_NEAR(*loginDoneAt, s.loginDoneAt, 1e-9);
    EXPECT_EQ(loginErrorAt.has_value(), s.loginError);
    if (s.loginError) {
        EXPECT_NEAR(*loginErrorAt, s.loginDoneAt, 1e-9);
    }
    EXPECT_EQ(saveLoads, 1);
    // The save loads on the frame after the progress reached 1.5.
    ASSERT_TRUE(saveLoadedAt);
    EXPECT_GT(*saveLoadedAt, *loginDoneAt);

    // The step's history records are held and written once, before the offline simulation starts.
    const std::vector<std::string> common{"history held", "history saved", "history: Game loaded"};
    std::vector<std::string> expected = common;
    if (s.simulationRuns)
        expected.insert(expected.end(), {"catch-up", "history: Run simulation after loading", "history written", "simulation"});
    else
        expected.push_back("history written");
    expected.push_back("clear actions");
    EXPECT_EQ(order, expected);
    // One text is left: the last simulation state if it ran, otherwise the key set for the
    // simulation step.
    EXPECT_EQ(FirstLoading::LoadingTexts().Items(),
              (std::vector<std::string>{s.simulationRuns ? "Simulating passengers" : FirstLoading::RunningSimulationKey}));
    EXPECT_FALSE(log.Contains(engine::LogType::Error, FirstLoading::kSimulationNotAloneError));
    EXPECT_FALSE(engine::SceneManager::GetSceneByName(FirstLoadingManager::kLoadingSceneName).IsValid());
}

// Gives the plain TEST_F a suite of its own. GetParam has no value there, so the test builds its
// Scenario by hand.
class FirstLoadingProgress : public FirstLoadingSequence {};

// The scene load and the steps write the same progress: once a step value is set, a late
// scene-load report is ignored and the bar never goes back.
TEST_F(FirstLoadingProgress, ASceneLoadReportAfterAStepValueIsIgnored) {
    rx::Subject<float> scene;
    // Set before Build, which copies mainScene into the game steps.
    mainScene = [&scene] { return scene.AsObservable(); };
    const Scenario s{"SlowScene", 0.2, 0.5, false, false, true, true, 0.5, false, false, true};
    Build(s);
    scene.OnNext(0.4f);
    // Run is not used, so start stays zero and Now() counts from the clock's zero: 0.1 after the
    // first frame, 1.0 after the tenth, well past the login.
    for (int frame = 0; frame < 10; ++frame) {
        engine::EngineLoop::Step(1, kFrame);
        if (sdk->pending && Now() >= 0.2 - 1e-9) {
            sdk->initialized = true;
            std::exchange(sdk->pending, nullptr)();
        }
        if (backend->pendingLogin && Now() >= 0.5 - kFrame - 1e-9) backend->Answer(false);
    }
    // 0.9 is below 1.25: if it got through, back() would be 0.9 and both the next check and
    // is_sorted would fail.
    scene.OnNext(0.9f);
    EXPECT_GE(progress.back(), FirstLoadingManager::kLoginDoneProgress);
    scene.OnCompleted();
    EXPECT_GE(progress.back(), FirstLoadingManager::kLoginDoneProgress);
    for (rx::Disposable& watch : watches) watch.Dispose();
    EXPECT_EQ(progress.front(), 0.0f);
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end())) << "the progress went back";
}

// A row's name becomes part of the test's name, so it must be unique and free of spaces. The
// simulation is expected in the one row with newGame false and mandatoryFunnelsDone true. A login
// answer due at 12.0 lies past the time-out, so that row expects 10.0.
INSTANTIATE_TEST_SUITE_P(
    Scenarios, FirstLoadingSequence,
    ::testing::Values(
        Scenario{"NormalStart", 0.2, 0.5, false, false, true, true, 0.5, false, false, true},
        Scenario{"ExistingSaveRunsTheSimulation", 0.2, 0.5, false, false, false, true, 0.5, false, true, true},
        Scenario{"ExistingSaveTutorialNotDone", 0.2, 0.5, false, false, false, false, 0.5, false, false, true},
        Scenario{"SocialSdkNeverAnswers", std::nullopt, 0.5, false, false, true, true, 10.0, true, false, true},
        Scenario{"LoginErrorAfterTwoSeconds", 0.2, 2.0, true, false, true, true, 2.0, true, false, true},
        Scenario{"LoginSlowerThanTheTimeOut", 0.2, 12.0, false, false, true, true, 10.0, true, false, true},
        Scenario{"RemoteConfigurationFails", 0.2, 0.5, false, true, true, true, 0.0, false, false, false}),
    [](const ::testing::TestParamInfo<Scenario>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace airport

// The ads library's streams on a scripted SDK: the rewarded display's order and its delayed
// completion, load retries of 2 s then 4 s up to the bound (a bound of 0 or 1 ends at the first
// failure), the load time-out, display failures that reload and show, the interstitial, the
// initialisation's time-out and preloads, the consent, a display started while another runs, and
// the game's wrapper over them (the pack's unit per origin, its settings, AdPlaying and the overlay).
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/EngineLoop.h"
#include "engine/PlayerPrefs.h"
#include "game/data/config/AdConfig.h"
#include "game/data/config/AdUnit.h"
#include "game/data/config/QuenbyAdsConfig.h"
#include "game/services/shop/AdDisplayers.h"
#include "game/services/shop/AdsManager.h"
#include "game/services/shop/VeilmarkAdManager.h"
#include "platform/ads/AdSdk.h"
#include "rx/Errors.h"

namespace airport {
namespace {

using platform::AdKind;

// Records every call; the test fires the events.
class ScriptedSdk final : public platform::AdSdk {
public:
    // Stays false until FireInitialized, so Initialize() by itself records a call and gives no
    // answer, which lets a test run into the time-out.
    bool IsInitialized() const override { return initialized; }
    platform::AdSdkConfiguration Configuration() const override { return configuration; }
    void SetAgeRestrictedUser(bool restricted) override { calls.push_back(std::string("age ") + (restricted ? "1" : "0")); }
    void SetSdkKey(const std::string&) override { calls.push_back("key"); }
    void Initialize() override { calls.push_back("init"); }
    void Load(AdKind kind, const std::string& unitId) override {
        calls.push_back("load " + unitId);
        // Stamped with the test's own clock, which moves only in Wait, so the retry delays can be
        // compared as exact numbers.
        loadTimes.push_back(elapsed);
        (void)kind;
    }
    // One unit at most is ready at a time, and loading does not make it so: a test names it in
    // readyUnit.
    bool IsReady(AdKind, const std::string& unitId) const override { return unitId == readyUnit; }
    void Show(AdKind, const std::string& unitId) override { calls.push_back("show " + unitId); }
    void SetHasUserConsent(bool consent) override {
        calls.push_back(std::string("consent ") + (consent ? "1" : "0"));
        // The parameter hides the field of the same name, hence the explicit this.
        this->consent = consent;
    }
    bool HasUserConsent() const override { return consent; }
    // Leaves no trace in calls, so the expected call lists say nothing about it.
    void SetDataProcessingOptions(const std::vector<std::string>&, int, int) override {}

    void FireInitialized() {
        // Set before the listener is told, so that code reacting to the event already finds
        // IsInitialized() true.
        initialized = true;
        Listener()->OnSdkInitialized(configuration);
    }

    bool initialized = false;
    bool consent = false;
    platform::AdSdkConfiguration configuration;
    std::string readyUnit;
    std::vector<std::string> calls;
    std::vector<double> loadTimes;
    double elapsed = 0.0;
};

class AdDisplayersTest : public ::testing::Test {
protected:
    void SetUp() override { platform::AdSdk::SetCurrent(&sdk_); }
    // The stream is disposed while the scripted SDK is still current. The pointer is then cleared
    // because sdk_ is destroyed with the fixture.
    void TearDown() override {
        subscription_.Dispose();
        platform::AdSdk::SetCurrent(nullptr);
    }
    // Turns the stream into strings: a response becomes its status number, and an error its type
    // with the message or code. One list then checks both content and order. The new stream is
    // started before the assignment replaces the earlier handle in subscription_.
    void Subscribe(const AdUnit& unit, int64_t timeout, int32_t maxRetry) {
        subscription_ = Pelkin::AdsManager::ShowAd(&unit, timeout, maxRetry)
                            .Subscribe([this](const Pelkin::AdResponse& r) { events_.push_back(std::to_string(r.Status)); },
                                       [this](std::exception_ptr e) {
                                           // An exception_ptr can be examined only by rethrowing
                                           // it. An error of a type not caught here leaves the
                                           // handler instead of being recorded.
                                           try {
                                               std::rethrow_exception(e);
                                           } catch (const Pelkin::AdLoadTimeoutException& t) {
                                               events_.push_back(std::string("timeout: ") + t.what());
                                           } catch (const Pelkin::AdLoadingFailedException& f) {
                                               events_.push_back("loading failed " + std::to_string(f.ErrorInfo.Code));
                                           } catch (const Pelkin::AdDisplayFailedException& f) {
                                               events_.push_back("display failed " + std::to_string(f.ErrorInfo.Code));
                                           }
                                       },
                                       [this] { events_.push_back("completed"); });
    }
    // Whole seconds of unscaled time, in 0.25 s frames.
    void Wait(double seconds) {
        // Four frames to the second, and the added 0.5 rounds to the nearest frame: 0.75 s gives 3
        // frames and 20.25 s gives 81.
        const int frames = static_cast<int>(seconds * 4 + 0.5);
        for (int i = 0; i < frames; ++i) {
            // The clock moves before the step, so a load started within the frame is stamped with
            // the time at the frame's end: a retry due after 2 s is recorded as 2 and not 1.75.
            // Multiples of 0.25 are exact in a double, which allows the equality checks on
            // loadTimes.
            sdk_.elapsed += 0.25;
            engine::EngineLoop::Step(1, 0.25);
        }
    }
    // Looks the listener up anew on each call, so events go to whichever one is registered now.
    // There must be one, as the pointer is dereferenced unchecked.
    platform::AdSdkListener& Events() { return *sdk_.Listener(); }

    ScriptedSdk sdk_;
    rx::Disposable subscription_;
    std::vector<std::string> events_;
};

// Both rounds run the same sequence and differ only in the reward event. Closing early is thus no
// error: the stream completes normally, and the missing 7 is how a subscriber can tell.
TEST_F(AdDisplayersTest, AFullWatchAndAnEarlyCloseCompleteOneSecondAfterTheClose) {
    for (const bool earned : {true, false}) {
        SCOPED_TRACE(earned ? "earned" : "closed early");
        events_.clear();
        sdk_.calls.clear();
        RewardedAdUnit unit;
    unit.SetIds("r1");
        Subscribe(unit, 30, 3);
        EXPECT_EQ(sdk_.calls, (std::vector<std::string>{"load r1"}));
        Events().OnAdLoaded(AdKind::Rewarded, "r1");
        Events().OnAdLoaded(AdKind::Rewarded, "r1");  // unhooked: heard once
        Events().OnAdDisplayed(AdKind::Rewarded, "r1");
        Events().OnAdClicked(AdKind::Rewarded, "r1");
        if (earned) Events().OnAdReceivedReward(AdKind::Rewarded, "r1", {"coins", 5});
        Events().OnAdHidden(AdKind::Rewarded, "r1");
        // The numbers follow the events fired above: 1 for loaded, 4 displayed, 5 clicked, 7
        // reward and 6 hidden.
        std::vector<std::string> expected{"1", "4", "5"};
        if (earned) expected.push_back("7");
        expected.push_back("6");
        EXPECT_EQ(events_, expected);
        // Together the two waits bracket the one-second delay: nothing at 0.75 s, completed by
        // 1.25 s.
        Wait(0.75);
        EXPECT_EQ(events_.size(), expected.size()) << "not yet complete";
        Wait(0.5);
        expected.push_back("completed");
        EXPECT_EQ(events_, expected);
        EXPECT_EQ(sdk_.calls, (std::vector<std::string>{"load r1", "show r1", "load r1"})) << "reloaded for the next display";
        // Goes well past the 30 s load time-out, so a timer left running would add an event here.
        Wait(40);
        EXPECT_EQ(events_, expected) << "no time-out after the end";
    }
}

// The 1 that otherwise follows a load is sent on subscribing. Waiting 5 s against a time-out of 2
// s shows that the timer covers loading only, and not an ad that is already showing.
TEST_F(AdDisplayersTest, AReadyUnitShowsAtOnceWithoutALoadOrATimeOut) {
    sdk_.readyUnit = "r1";
    RewardedAdUnit unit;
    unit.SetIds("r1");
    Subscribe(unit, 2, 3);
    EXPECT_EQ(events_, (std::vector<std::string>{"1"}));
    EXPECT_EQ(sdk_.calls, (std::vector<std::string>{"show r1"}));
    Wait(5);
    EXPECT_EQ(events_, (std::vector<std::string>{"1"}));
}

// The bound counts loads, the first included. With a bound of 3, loads go out at 0, 2 and 2 + 4 =
// 6 seconds, and the third failure ends the stream with the SDK's error code.
TEST_F(AdDisplayersTest, LoadFailuresRetryAfterTwoThenFourSecondsUpToTheBound) {
    struct Case {
        int32_t bound;
        int failures;  // failures fired, one per load
        std::vector<double> loadTimes;
        std::string end;
    };
    const std::vector<Case> cases{
        {3, 3, {0, 2, 6}, "loading failed -1009"},
        {1, 1, {0}, "loading failed -1009"},
        {0, 1, {0}, "loading failed -1009"},  // a bound of 0 stops at once instead of never
        {-2, 1, {0}, "loading failed -1009"},
        {4, 2, {0, 2, 6}, ""},  // still waiting for the third load
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("bound " + std::to_string(c.bound));
        // Ends the previous case's stream before the lists are cleared, so nothing from it can
        // land in the next case's results.
        subscription_.Dispose();
        events_.clear();
        sdk_.loadTimes.clear();
        sdk_.elapsed = 0;
        RewardedAdUnit unit;
    unit.SetIds("r1");
        Subscribe(unit, 30, c.bound);
        for (int i = 0; i < c.failures; ++i) {
            Events().OnAdLoadFailed(AdKind::Rewarded, "r1", {-1009, "offline", "", ""});
            // Long enough for the next load to go out before the next failure is fired. After the
            // last failure of a bounded case the wait also shows that no further load follows.
            Wait(i == 0 ? 2 : 4);
        }
        EXPECT_EQ(sdk_.loadTimes, c.loadTimes);
        EXPECT_EQ(events_, c.end.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.end});
    }
}

TEST_F(AdDisplayersTest, ALoadThatOutlastsItsTimeOutEndsTheStream) {
    // The 4 s wait after the second failure outlasts the 3 s time-out restarted at t = 2.
    RewardedAdUnit unit;
    unit.SetIds("r1");
    // A bound of 10 is far from reached by two failures, so only the time-out can end this stream.
    Subscribe(unit, 3, 10);
    Events().OnAdLoadFailed(AdKind::Rewarded, "r1", {-1, "", "", ""});
    Wait(2);
    Events().OnAdLoadFailed(AdKind::Rewarded, "r1", {-1, "", "", ""});
    // The load at t = 2 moves the time-out to t = 5, while the third load would be due at 2 + 4 =
    // 6. This wait runs to exactly 6, so a retry that outlived the time-out would show up in
    // loadTimes.
    Wait(4);
    EXPECT_EQ(events_, (std::vector<std::string>{"timeout: Ad load process timeout."}));
    EXPECT_EQ(sdk_.loadTimes, (std::vector<double>{0, 2}));
    // The count is kept by unit id and can still be read after the stream has ended; the time-out
    // does not reset it.
    EXPECT_EQ(Pelkin::AdDisplayer::RetryCount("r1"), 2);
}

// With a bound of 3, the first two display failures each cause a new load and, once that is
// answered, a new show. The third ends the stream. The subscriber sees a 1 for each load, but the
// failures in between stay hidden from it.
TEST_F(AdDisplayersTest, ADisplayFailureReloadsAndShowsUntilTheBound) {
    RewardedAdUnit unit;
    unit.SetIds("r1");
    Subscribe(unit, 30, 3);
    Events().OnAdLoaded(AdKind::Rewarded, "r1");
    // Unlike a failed load, this reloads without a delay: the next load is answered with no Wait
    // in between.
    Events().OnAdDisplayFailed(AdKind::Rewarded, "r1", {-23, "", "", ""});
    Events().OnAdLoaded(AdKind::Rewarded, "r1");  // the reload is heard
    EXPECT_EQ(sdk_.calls, (std::vector<std::string>{"load r1", "show r1", "load r1", "show r1"}));
    Events().OnAdDisplayFailed(AdKind::Rewarded, "r1", {-23, "", "", ""});
    Events().OnAdLoaded(AdKind::Rewarded, "r1");
    Events().OnAdDisplayFailed(AdKind::Rewarded, "r1", {-23, "", "", ""});
    EXPECT_EQ(events_, (std::vector<std::string>{"1", "1", "1", "display failed -23"}));
}

// The displayed event is fired but not passed on, so there is no 4 in the list. Completion comes
// with the close itself, without the rewarded display's one-second delay, and the unit is still
// reloaded for next time.
TEST_F(AdDisplayersTest, TheInterstitialCarriesLoadedAndHiddenAndCompletesAtOnce) {
    InterstitialAdUnit unit;
    unit.SetIds("i1");
    Subscribe(unit, 30, 3);
    Events().OnAdLoaded(AdKind::Interstitial, "i1");
    Events().OnAdDisplayed(AdKind::Interstitial, "i1");
    Events().OnAdHidden(AdKind::Interstitial, "i1");
    EXPECT_EQ(events_, (std::vector<std::string>{"1", "6", "completed"}));
    EXPECT_EQ(sdk_.calls, (std::vector<std::string>{"load i1", "show i1", "load i1"}));
}

TEST_F(AdDisplayersTest, AUnitOfNoKnownKindIsRefusedAtOnce) {
    AdUnit plain;
    // The exception comes from the ShowAd call itself and not through the stream, so a caller's
    // error handler on Subscribe would not receive it.
    EXPECT_THROW(Pelkin::AdsManager::ShowAd(&plain, 30, 3), std::invalid_argument);
    EXPECT_THROW(Pelkin::AdsManager::ShowAd(nullptr, 30, 3), std::invalid_argument);
}

// Three attempts run in turn on the same static manager: one without an answer, one answered and
// one made when the SDK is already initialised.
TEST_F(AdDisplayersTest, InitialisationTimesOutOrDeliversAndPreloads) {
    RewardedAdUnit r;
    r.SetIds("r1");
    InterstitialAdUnit i;
    i.SetIds("i1");
    QuenbyAdsConfig config;
    config.Set("k", true, {&r, &i});
    std::vector<std::string> seen;
    auto onError = [&seen](std::exception_ptr e) {
        try {
            std::rethrow_exception(e);
        } catch (const rx::TimeoutError&) {
            seen.push_back("timeout");
        }
    };
    auto sub = Pelkin::AdsManager::InitializeAds(config).Subscribe([&seen](const platform::AdSdkConfiguration&) { seen.push_back("config"); }, onError,
                                                                  [&seen] { seen.push_back("done"); });
    // The age setting and the key reach the SDK before it is initialised. No load may appear yet,
    // because the preloads wait for the answer.
    EXPECT_EQ(sdk_.calls, (std::vector<std::string>{"age 1", "key", "init"}));
    // The SDK stays silent throughout, so by the end of these 81 frames the stream must have given
    // up.
    Wait(20.25);
    EXPECT_EQ(seen, (std::vector<std::string>{"timeout"}));
    // A time-out leaves the manager uninitialised, which is why the next attempt goes through the
    // whole sequence again.
    EXPECT_FALSE(Pelkin::AdsManager::Initialized().Value());

    // A later try, answered: delivered, then the preloads in order.
    seen.clear();
    sdk_.calls.clear();
    auto again = Pelkin::AdsManager::InitializeAds(config).Subscribe([&seen](const platform::AdSdkConfiguration&) { seen.push_back("config"); }, onError,
                                                                    [&seen] { seen.push_back("done"); });
    sdk_.FireInitialized();
    EXPECT_EQ(seen, (std::vector<std::string>{"config", "done"}));
    EXPECT_TRUE(Pelkin::AdsManager::Initialized().Value());
    // The loads follow the order of the units in the config, and come only after the SDK has
    // answered.
    EXPECT_EQ(sdk_.calls, (std::vector<std::string>{"age 1", "key", "init", "load r1", "load i1"}));

    // Already initialised: at once, no second initialisation, the preloads again.
    seen.clear();
    sdk_.calls.clear();
    auto third = Pelkin::AdsManager::InitializeAds(config).Subscribe([&seen](const platform::AdSdkConfiguration&) { seen.push_back("config"); });
    EXPECT_EQ(seen, (std::vector<std::string>{"config"}));
    EXPECT_EQ(sdk_.calls, (std::vector<std::string>{"load r1", "load i1"}));
    // The handlers hold seen by reference, so the subscriptions are ended before it goes out of
    // scope.
    sub.Dispose();
    again.Dispose();
    third.Dispose();
}

TEST_F(AdDisplayersTest, ConsentWhereItAppliesIsRefusedUntilGiven) {
    // The stored answer outlives a single test, so a "True" left behind would count as consent
    // already given.
    engine::PlayerPrefs::DeleteKey("ConsentAppLovin");
    // Set before FireInitialized, which hands this configuration to the listener and so decides
    // whether consent has to be asked for.
    sdk_.configuration.consentDialogState = 1;
    QuenbyAdsConfig config;
    auto init = Pelkin::AdsManager::InitializeAds(config).Subscribe([](const platform::AdSdkConfiguration&) {});
    sdk_.FireInitialized();
    EXPECT_TRUE(Pelkin::AdsManager::ShouldAskConsent());
    sdk_.calls.clear();
    RewardedAdUnit unit;
    unit.SetIds("r1");
    Subscribe(unit, 30, 3);
    // While there is no answer, the refusal is passed to the SDK ahead of the load, so the request
    // is already made under it.
    EXPECT_EQ(sdk_.calls, (std::vector<std::string>{"consent 0", "load r1"}));
    std::vector<bool> changes;
    auto d = Pelkin::AdsManager::ConsentChangedObservable().Subscribe([&changes](const bool& v) { changes.push_back(v); });
    Pelkin::AdsManager::SetUserConsent(true);
    // The answer is stored as the text "True", not as a number, so anything else reading this key
    // has to expect that form.
    EXPECT_EQ(engine::PlayerPrefs::GetString("ConsentAppLovin", ""), "True");
    EXPECT_FALSE(Pelkin::AdsManager::ShouldAskConsent());
    EXPECT_TRUE(Pelkin::AdsManager::HasUserGivenHisConsent());
    // A single entry: subscribing did not replay a current value, and the one change was reported
    // once.
    EXPECT_EQ(changes, (std::vector<bool>{true}));
    d.Dispose();
    init.Dispose();
}

// Three displays of the same unit follow one another, and each new one ends its predecessor. How
// that one ends depends on how far it got: a closed ad completes, a loading one fails.
TEST_F(AdDisplayersTest, ADisplayStartedWhileAnotherRunsEndsTheOther) {
    RewardedAdUnit unit;
    unit.SetIds("r1");
    // Closed and waiting out its completion: it completes at once.
    Subscribe(unit, 30, 3);
    Events().OnAdLoaded(AdKind::Rewarded, "r1");
    Events().OnAdHidden(AdKind::Rewarded, "r1");
    std::vector<std::string> second;
    auto next = Pelkin::AdsManager::ShowAd(&unit, 30, 3).Subscribe([&second](const Pelkin::AdResponse& r) { second.push_back(std::to_string(r.Status)); },
                                                                  [&second](std::exception_ptr) { second.push_back("error"); },
                                                                  [&second] { second.push_back("completed"); });
    // No time has passed since the close, so the completion was brought forward by the second
    // display and did not come from the one-second delay.
    EXPECT_EQ(events_, (std::vector<std::string>{"1", "6", "completed"}));
    // Still loading: it fails, and only the newer display hears the SDK.
    Subscribe(unit, 30, 3);
    // The second display was still waiting for its load when the third began, so its subscriber
    // gets an error and not a completion.
    EXPECT_EQ(second, (std::vector<std::string>{"error"}));
    Events().OnAdLoaded(AdKind::Rewarded, "r1");
    EXPECT_EQ(second, (std::vector<std::string>{"error"}));
    // events_ was not cleared, so this 1 comes after the first display's "completed" and belongs
    // to the third display.
    EXPECT_EQ(events_.back(), "1");
    next.Dispose();
}

TEST_F(AdDisplayersTest, TheWrapperPlaysTheOriginsUnitWithItsSettingsUnderTheOverlayUntilTheStreamEnds) {
    AdConfig settings;
    // A value of its own, so that the time-out seen further down can be traced to these settings.
    settings.SetRewardedTimeout(5);
    VeilmarkAdManager::Init(&settings);
    RewardedAdUnit packUnit;
    packUnit.SetIds("pack_skiptime");
    InterstitialAdUnit interstitial;
    interstitial.SetIds("i1");
    RewardedAdUnit noId;
    EXPECT_EQ(VeilmarkAdManager::AdUnitFor(AdOrigin::SkipTime).UnitId(), "rewarded_skiptime") << "unset: the default unit";
    EXPECT_TRUE(VeilmarkAdManager::SetAdUnit(AdOrigin::SkipTime, &packUnit));
    // Accepted is a rewarded unit that has an id. An interstitial is of the wrong kind and noId
    // has none, and both are reported by the return value without disturbing the unit already set.
    EXPECT_FALSE(VeilmarkAdManager::SetAdUnit(AdOrigin::SkipTime, &interstitial));
    EXPECT_FALSE(VeilmarkAdManager::SetAdUnit(AdOrigin::SkipTime, &noId));
    EXPECT_EQ(VeilmarkAdManager::AdUnitFor(AdOrigin::SkipTime).UnitId(), "pack_skiptime") << "a refused unit keeps the previous one";

    std::vector<std::string> seen;
    VeilmarkAdManager::LoadingOverlay() = [&seen](bool shown) { seen.push_back(shown ? "overlay" : "no overlay"); };
    // The last catch turns any other error into an entry of its own, so a wrong error type shows
    // up in the list.
    const auto play = [&seen] {
        return VeilmarkAdManager::PlayRewardAd(AdOrigin::SkipTime)
            .Subscribe([&seen](const Pelkin::AdResponse& r) { seen.push_back(std::to_string(r.Status)); },
                       [&seen](std::exception_ptr e) {
                           try {
                               std::rethrow_exception(e);
                           } catch (const Pelkin::AdLoadTimeoutException&) {
                               seen.push_back("timeout");
                           } catch (...) {
                               seen.push_back("other error");
                           }
                       },
                       [&seen] { seen.push_back("completed"); });
    };
    // A full watch: the overlay and AdPlaying until the completion one second after the close.
    rx::Disposable watch = play();
    EXPECT_EQ(sdk_.calls, (std::vector<std::string>{"load pack_skiptime"}));
    EXPECT_TRUE(VeilmarkAdManager::AdPlaying().Value());
    Events().OnAdLoaded(AdKind::Rewarded, "pack_skiptime");
    Events().OnAdReceivedReward(AdKind::Rewarded, "pack_skiptime", {"reward", 1});
    Events().OnAdHidden(AdKind::Rewarded, "pack_skiptime");
    // 0.75 s and then 1.25 s after the close: AdPlaying has to last through the delay before the
    // completion, and not just until the ad is hidden.
    Wait(0.75);
    EXPECT_TRUE(VeilmarkAdManager::AdPlaying().Value());
    Wait(0.5);
    EXPECT_FALSE(VeilmarkAdManager::AdPlaying().Value());
    // The overlay goes before the completion is delivered, so a subscriber that opens something on
    // completion no longer finds it there.
    EXPECT_EQ(seen, (std::vector<std::string>{"overlay", "1", "7", "6", "no overlay", "completed"}));

    // No answer within the settings' time-out: the time-out error, and the overlay goes.
    seen.clear();
    rx::Disposable silent = play();
    // 4.75 s and then 5.25 s bracket the 5 s from the settings.
    Wait(4.75);
    EXPECT_TRUE(VeilmarkAdManager::AdPlaying().Value());
    Wait(0.5);
    EXPECT_FALSE(VeilmarkAdManager::AdPlaying().Value());
    EXPECT_EQ(seen, (std::vector<std::string>{"overlay", "no overlay", "timeout"}));

    // Its owner gone mid-load (the button's object destroyed): the overlay goes too.
    seen.clear();
    rx::Disposable dropped = play();
    dropped.Dispose();
    EXPECT_FALSE(VeilmarkAdManager::AdPlaying().Value());
    // Disposing delivers neither an error nor a completion, so the overlay has to be taken down by
    // the disposal itself.
    EXPECT_EQ(seen, (std::vector<std::string>{"overlay", "no overlay"}));
    // The callback refers to the local list and is kept outside the fixture, so it is removed
    // before that list goes away.
    VeilmarkAdManager::LoadingOverlay() = nullptr;
    watch.Dispose();
    silent.Dispose();
}

}  // namespace
}  // namespace airport

/*
 * Turns the ad SDK's callbacks into streams, one for initialisation and one for a single ad
 * display. All of it shares one State: a subscription puts its request or display there, the
 * Dispatcher finds it when the SDK calls back, and the free functions carry it to its next step. A
 * display goes from Load to Loaded, which shows the ad, and then to Hidden; LoadFailed and
 * DisplayFailed lead back to Load until the retry bound is met. Disposing a display's stream
 * lowers its hooks and cancels its timers, so later SDK events pass it by.
 */
#include "game/services/shop/AdDisplayers.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>

#include "base/RuntimeRegistry.h"
#include "engine/Debug.h"
#include "engine/PlayerPrefs.h"
#include "game/data/config/AdUnit.h"
#include "game/data/config/QuenbyAdsConfig.h"
#include "platform/ads/RewardedAds.h"
#include "rx/Errors.h"
#include "rx/Scheduler.h"

namespace airport::Pelkin {
namespace {

using platform::AdKind;
using platform::AdSdk;

// Time-outs and waits count real time, so a paused or slowed game does not stretch them.
rx::Scheduler& Timers() { return rx::Scheduler::MainThreadIgnoreTimeScale(); }

AdErrorInfo ErrorInfo(const platform::AdSdkError& error) {
    return AdErrorInfo{error.code, platform::RewardedAds::ErrorCodeName(error.code), error.message, error.adLoadFailureInfo};
}

// One display: its observer, which SDK events it still hears, and its three timers.
struct DisplayRun {
    rx::ObserverPtr<AdResponse> observer;
    AdKind kind = AdKind::Rewarded;
    std::string unitId;
    int64_t timeoutSec = 0;
    int32_t maxRetry = 0;
    // Load events are gated apart from the others. This hook drops once an ad has loaded, so the
    // reload made after the ad closes does not show it again; DisplayFailed raises it for a reload
    // that must show.
    bool loadHooked = false;
    bool eventsHooked = false;
    // The ad closed; a rewarded display then waits out its delayed completion.
    bool hidden = false;
    // The timers hold the run weakly. It is kept alive by its slot in State and by the stream's
    // disposer, not by a pending timer.
    rx::Disposable loadTimeout;
    rx::Disposable retryWait;
    rx::Disposable delayedCompletion;
};

// One subscription waiting for the SDK's configuration. The answer, the time-out and the disposal
// each set `done`; the first two check it before they act, so the observer hears one outcome at
// most.
struct InitRequest {
    rx::ObserverPtr<platform::AdSdkConfiguration> observer;
    std::vector<AdUnit*> preload;
    rx::Disposable timeout;
    bool done = false;
};

class Dispatcher;
// The property and the subject are held by pointer so that the reset can move a fresh State over
// the old one. That destroys both objects, so a reference to them must not be kept across a reset.
struct State {
    std::unique_ptr<rx::ReactiveProperty<bool>> initialized = std::make_unique<rx::ReactiveProperty<bool>>(false);
    std::unique_ptr<rx::Subject<bool>> consentSet = std::make_unique<rx::Subject<bool>>();
    platform::AdSdkConfiguration configuration;
    // Failures by unit id, load and display failures together. The entry goes back to 0 when a
    // display of the unit starts and stays readable after that display ends.
    std::map<std::string, int32_t> retryCount;
    // The display each kind serves now (one at a time).
    std::shared_ptr<DisplayRun> current[2];
    // The owning list: timers and disposers keep only weak pointers to these requests. Several may
    // wait at once, and one SDK answer serves them all.
    std::vector<std::shared_ptr<InitRequest>> initRequests;
};
State& Get() {
    static State state;
    return state;
}
const RuntimeReset kReset("shop.Pelkin.AdDisplayers", [] { Get() = State{}; });

// Returns the slot itself, so callers can assign or clear it.
std::shared_ptr<DisplayRun>& Current(AdKind kind) { return Get().current[kind == AdKind::Rewarded ? 1 : 0]; }
AdSdk& Sdk();

void Emit(const std::shared_ptr<DisplayRun>& display, int status, const platform::AdSdkReward* reward = nullptr) {
    AdResponse response{status, display->unitId, "", 0};
    if (reward) {
        response.RewardLabel = reward->label;
        response.RewardAmount = reward->amount;
    }
    display->observer->OnNext(response);
}

// Serves the first load, the retries and the reload after a failed display. The old time-out is
// replaced on each call, so the limit applies to one load and not to the whole display: with a
// limit of 10, a second load gets 10 seconds of its own.
void Load(const std::shared_ptr<DisplayRun>& display) {
    Sdk().Load(display->kind, display->unitId);
    display->loadTimeout.Dispose();
    display->loadTimeout = rx::Disposable();
    if (display->timeoutSec <= 0) return;
    std::weak_ptr<DisplayRun> weak = display;
    display->loadTimeout = Timers().Schedule(TimeSpan::FromSeconds(static_cast<double>(display->timeoutSec)), [weak] {
        if (auto d = weak.lock()) {
            engine::Debug::LogWarning("[Pelkin] Ad load process timeout for " + d->unitId);
            d->observer->OnError(std::make_exception_ptr(AdLoadTimeoutException()));
        }
    });
}

// Reached from the SDK's event, or straight from Display when an ad is already in stock. The load
// phase is closed before AdLoaded goes out, so no time-out or retry can fire during the show, and
// the subscriber hears AdLoaded before any event of the show itself.
void Loaded(const std::shared_ptr<DisplayRun>& display) {
    display->loadHooked = false;
    display->loadTimeout.Dispose();
    display->retryWait.Dispose();
    engine::Debug::Log("[Pelkin] Ad " + display->unitId + " loaded");
    Emit(display, AdResponseStatus::AdLoaded);
    Sdk().Show(display->kind, display->unitId);
}

// The count rises before it is compared. With maxRetry 3, the first failure waits 2 seconds and
// the second 4; the third ends the stream with the SDK's error.
void LoadFailed(const std::shared_ptr<DisplayRun>& display, const platform::AdSdkError& error) {
    const int32_t count = ++Get().retryCount[display->unitId];
    engine::Debug::Log("[Pelkin] Ad " + display->unitId + " load failed (" + std::to_string(count) + "): code " + std::to_string(error.code));
    // Reaching or passing the bound ends it, so a bound of 0 or below cannot retry for ever.
    if (count >= display->maxRetry) {
        display->observer->OnError(std::make_exception_ptr(AdLoadingFailedException(display->unitId, ErrorInfo(error))));
        return;
    }
    display->retryWait.Dispose();
    std::weak_ptr<DisplayRun> weak = display;
    display->retryWait = Timers().Schedule(MaxSDKRelatedUtils::GetDelayBeforeAnotherLoadAttempt(count), [weak] {
        if (auto d = weak.lock()) Load(d);
    });
}

// Compares count + 1 without storing it, so the failure that ends the display is not added to the
// count. With maxRetry 3 and one failed load behind it, a first display failure makes the count 2
// and reloads at once, without the wait that load failures get; a second one ends the stream.
void DisplayFailed(const std::shared_ptr<DisplayRun>& display, const platform::AdSdkError& error) {
    int32_t& count = Get().retryCount[display->unitId];
    engine::Debug::Log("[Pelkin] Ad " + display->unitId + " display failed: code " + std::to_string(error.code));
    if (count + 1 >= display->maxRetry) {
        display->observer->OnError(std::make_exception_ptr(AdDisplayFailedException(display->unitId, ErrorInfo(error))));
        return;
    }
    // A display failure counts toward the bound, and the reload is heard again so that it shows.
    ++count;
    display->loadHooked = true;
    Load(display);
}

void Hidden(const std::shared_ptr<DisplayRun>& display) {
    display->hidden = true;
    Emit(display, AdResponseStatus::AdHidden);
    const AdKind kind = display->kind;
    const std::string unitId = display->unitId;
    // The reload only stocks an ad for the next display. This run's load hook has been down since
    // Loaded, so the result does not come back to it.
    if (kind == AdKind::Interstitial) {
        display->observer->OnCompleted();
        Sdk().Load(kind, unitId);
        return;
    }
    // The event hook stays up during this second, so a reward reported just after the close still
    // reaches the subscriber before completion. Disposing the stream in that time cancels both the
    // completion and the reload.
    display->delayedCompletion.Dispose();
    std::weak_ptr<DisplayRun> weak = display;
    display->delayedCompletion = Timers().Schedule(TimeSpan::FromSeconds(1.0), [weak, kind, unitId] {
        if (auto d = weak.lock()) d->observer->OnCompleted();
        Sdk().Load(kind, unitId);
    });
}

// Can run twice for one display: from Supersede, then from the disposal of its stream. The slot is
// cleared only while it still holds this display, so the late disposal of a replaced one leaves
// its successor in place.
void Teardown(const std::shared_ptr<DisplayRun>& display) {
    display->loadHooked = false;
    display->eventsHooked = false;
    display->loadTimeout.Dispose();
    display->retryWait.Dispose();
    display->delayedCompletion.Dispose();
    if (Current(display->kind) == display) Current(display->kind).reset();
}

// A display started while another of its kind runs takes the SDK's events: the other ends now,
// so that its owner is not left waiting. One whose ad already closed (waiting out its delayed
// completion) completes; one still loading or showing fails.
void Supersede(const std::shared_ptr<DisplayRun>& previous) {
    const bool closed = previous->hidden;
    // Cleared before the observer is told, so code that reacts to the ending finds the slot empty
    // and no timer of the old display pending.
    Teardown(previous);
    if (closed) {
        previous->observer->OnCompleted();
        return;
    }
    engine::Debug::LogWarning("[Pelkin] A display of " + previous->unitId + " was replaced by another before it ended");
    previous->observer->OnError(std::make_exception_ptr(
        AdRelatedException("Ad from the AdUnit " + previous->unitId + " was replaced by another display.", previous->unitId, AdErrorInfo{})));
}

// The unit's class picks the SDK kind; null or another class matches neither cast and loads
// nothing. No display is created, so the result is heard only by one already waiting for a load of
// the same unit.
void Preload(const AdUnit* unit) {
    if (dynamic_cast<const InterstitialAdUnit*>(unit))
        Sdk().Load(AdKind::Interstitial, unit->UnitId());
    else if (dynamic_cast<const RewardedAdUnit*>(unit))
        Sdk().Load(AdKind::Rewarded, unit->UnitId());
}

// The order matters: the configuration is stored before Initialized turns true, and both before
// the observer hears, so anyone reacting can already read LastConfiguration. A request that timed
// out or was disposed is passed over, and its units are not preloaded.
void DeliverConfiguration(const std::shared_ptr<InitRequest>& request, const platform::AdSdkConfiguration& configuration) {
    if (request->done) return;
    request->done = true;
    request->timeout.Dispose();
    Get().configuration = configuration;
    Get().initialized->SetValue(true);
    request->observer->OnNext(configuration);
    request->observer->OnCompleted();
    for (AdUnit* unit : request->preload) Preload(unit);
}

// Hands the SDK's events to whatever is hooked now.
class Dispatcher final : public platform::AdSdkListener {
public:
    void OnSdkInitialized(const platform::AdSdkConfiguration& configuration) override {
        // The list is emptied before the loop because an observer may subscribe or dispose while
        // being told, which changes the shared list. A request disposed during the loop is still
        // skipped through its `done` flag.
        auto requests = std::move(Get().initRequests);
        Get().initRequests.clear();
        for (const auto& request : requests) DeliverConfiguration(request, configuration);
    }
    void OnAdLoaded(AdKind kind, const std::string& unitId) override {
        if (auto d = Hooked(kind, unitId, true)) Loaded(d);
    }
    void OnAdLoadFailed(AdKind kind, const std::string& unitId, const platform::AdSdkError& error) override {
        if (auto d = Hooked(kind, unitId, true)) LoadFailed(d, error);
    }
    void OnAdDisplayFailed(AdKind kind, const std::string& unitId, const platform::AdSdkError& error) override {
        if (auto d = Hooked(kind, unitId, false)) DisplayFailed(d, error);
    }
    // An interstitial's stream carries only AdLoaded and AdHidden, so its displayed, clicked and
    // reward events are dropped.
    void OnAdDisplayed(AdKind kind, const std::string& unitId) override {
        if (kind != AdKind::Rewarded) return;
        if (auto d = Hooked(kind, unitId, false)) Emit(d, AdResponseStatus::AdDisplayed);
    }
    void OnAdClicked(AdKind kind, const std::string& unitId) override {
        if (kind != AdKind::Rewarded) return;
        if (auto d = Hooked(kind, unitId, false)) Emit(d, AdResponseStatus::AdClicked);
    }
    void OnAdHidden(AdKind kind, const std::string& unitId) override {
        if (auto d = Hooked(kind, unitId, false)) Hidden(d);
    }
    void OnAdReceivedReward(AdKind kind, const std::string& unitId, const platform::AdSdkReward& reward) override {
        if (kind != AdKind::Rewarded) return;
        if (auto d = Hooked(kind, unitId, false)) Emit(d, AdResponseStatus::AdReceivedReward, &reward);
    }

private:
    // Finds the display an event is meant for, or null. The unit id must match as well as the
    // kind, since a preload of another unit reports through the same callbacks.
    static std::shared_ptr<DisplayRun> Hooked(AdKind kind, const std::string& unitId, bool loadEvent) {
        std::shared_ptr<DisplayRun> d = Current(kind);
        if (!d || d->unitId != unitId) return nullptr;
        return (loadEvent ? d->loadHooked : d->eventsHooked) ? d : nullptr;
    }
};

// The listener is set again on each access, so whichever instance AdSdk::Current() returns has it
// before it is asked for anything. Reach the SDK through here and not directly, or its events may
// go unheard.
AdSdk& Sdk() {
    static Dispatcher dispatcher;
    AdSdk& sdk = AdSdk::Current();
    sdk.SetListener(&dispatcher);
    return sdk;
}

}  // namespace

// A count of 3 gives 8 seconds; a negative count is taken as 0 and gives 1.
double MaxSDKRelatedUtils::GetDelayForAnotherAdLoadAttemptInSec(int retryCount) {
    return std::pow(2.0, static_cast<double>(std::clamp(retryCount, 0, 30)));
}
TimeSpan MaxSDKRelatedUtils::GetDelayBeforeAnotherLoadAttempt(int retryCount) {
    return TimeSpan::FromSeconds(GetDelayForAnotherAdLoadAttemptInSec(retryCount));
}

// ---- Consent ----

bool ConsentHandler::ShouldAskConsent() { return Engine::AdsInitializer::LastConfiguration().consentDialogState == 1 && !HasAskedConsent(); }

// Listeners are told last, so they find the answer already stored when they look it up.
void ConsentHandler::SetHasUserConsent(bool consent) {
    Sdk().SetHasUserConsent(consent);
    engine::PlayerPrefs::SetString(ConsentPrefKey, consent ? "True" : "False");
    Get().consentSet->OnNext(consent);
}

bool ConsentHandler::HasUserGivenHisConsent() { return Sdk().HasUserConsent(); }
bool ConsentHandler::HasAskedConsent() { return engine::PlayerPrefs::HasKey(ConsentPrefKey); }
void ConsentHandler::SafetyCheckBeforeAdDisplay() {
    // Goes to the SDK only. The preference stays unset, so HasAskedConsent remains false and the
    // player can still be asked later.
    if (ShouldAskConsent()) Sdk().SetHasUserConsent(false);
}
rx::Observable<bool> ConsentHandler::UserConsentSet() { return Get().consentSet->AsObservable(); }

// ---- Initialisation ----

rx::ReactiveProperty<bool>& Engine::AdsInitializer::Initialized() { return *Get().initialized; }
platform::AdSdkConfiguration Engine::AdsInitializer::LastConfiguration() { return Get().configuration; }

// The config is read now, not at subscription, so it need not outlive this call. The AdUnit
// pointers are kept, however, and must stay valid until the preloads have run.
rx::Observable<platform::AdSdkConfiguration> Engine::AdsInitializer::InitializeAds(const QuenbyAdsConfig& config) {
    const std::string key = config.ApplovinSDKKey();
    const bool ageRestricted = config.IsAgeRestrictedUser();
    const std::vector<AdUnit*> preload = config.AdUnitsToPreload();
    const int64_t timeoutSec = config.InitializationTimeoutSec();
    return rx::Observable<platform::AdSdkConfiguration>::Create([key, ageRestricted, preload, timeoutSec](const rx::ObserverPtr<platform::AdSdkConfiguration>& observer) {
        auto request = std::make_shared<InitRequest>();
        request->observer = observer;
        request->preload = preload;
        AdSdk& sdk = Sdk();
        if (sdk.IsInitialized()) {
            DeliverConfiguration(request, sdk.Configuration());
            return rx::Disposable::Empty;
        }
        Get().initRequests.push_back(request);
        std::weak_ptr<InitRequest> weak = request;
        // A negative limit counts as 0 and fails as soon as the timer runs, unlike a display's
        // load limit, where 0 or below means none.
        request->timeout = Timers().Schedule(TimeSpan::FromSeconds(static_cast<double>(std::max<int64_t>(timeoutSec, 0))), [weak] {
            auto r = weak.lock();
            if (!r || r->done) return;
            r->done = true;
            engine::Debug::LogWarning("[Pelkin] The ad SDK did not initialise in time");
            r->observer->OnError(std::make_exception_ptr(rx::TimeoutError()));
        });
        // The request is queued and its timer set before Initialize, so an answer given during
        // that call is not missed. The age flag and the key must be in place by then too.
        sdk.SetAgeRestrictedUser(ageRestricted);
        sdk.SetSdkKey(key);
        sdk.Initialize();
        return rx::Disposable::Create([weak] {
            auto r = weak.lock();
            if (!r) return;
            r->done = true;
            r->timeout.Dispose();
            auto& requests = Get().initRequests;
            requests.erase(std::remove(requests.begin(), requests.end(), r), requests.end());
        });
    });
}

void Engine::AdsInitializer::PreloadAd(const AdUnit* unit) { Preload(unit); }
void Engine::AdsInitializer::PreloadAds(const std::vector<AdUnit*>& units) {
    for (AdUnit* unit : units) Preload(unit);
}

// ---- Displays ----

rx::Observable<AdResponse> AdDisplayer::Display(AdKind kind, const std::string& unitId, int64_t timeoutSec, int32_t maxRetry) {
    // Nothing happens until subscription, and each subscription is a display of its own with a
    // fresh failure count.
    return rx::Observable<AdResponse>::Create([kind, unitId, timeoutSec, maxRetry](const rx::ObserverPtr<AdResponse>& observer) {
        ConsentHandler::SafetyCheckBeforeAdDisplay();
        Get().retryCount[unitId] = 0;
        auto display = std::make_shared<DisplayRun>();
        display->observer = observer;
        display->kind = kind;
        display->unitId = unitId;
        display->timeoutSec = timeoutSec;
        display->maxRetry = maxRetry;
        display->loadHooked = true;
        display->eventsHooked = true;
        if (std::shared_ptr<DisplayRun> previous = Current(kind)) Supersede(previous);
        Current(kind) = display;
        // An ad in stock skips the load, and with it the load time-out; the subscriber still gets
        // AdLoaded first.
        if (Sdk().IsReady(kind, unitId))
            Loaded(display);
        else
            Load(display);
        return rx::Disposable::Create([display] { Teardown(display); });
    });
}

// Looks up without inserting; a unit that was never displayed gives 0. Display failures that led
// to a reload are included.
int32_t AdDisplayer::RetryCount(const std::string& unitId) {
    const auto found = Get().retryCount.find(unitId);
    return found == Get().retryCount.end() ? 0 : found->second;
}

}  // namespace airport::Pelkin

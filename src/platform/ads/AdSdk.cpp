#include "platform/ads/AdSdk.h"

#include <set>
#include <utility>

#include "base/RuntimeRegistry.h"
#include "base/TimeSpan.h"
#include "engine/Debug.h"
#include "platform/ads/RewardedAds.h"
#include "rx/Scheduler.h"

namespace airport::platform {
namespace {

constexpr const char* kLogPrefix = "[Ads] ";

const char* KindName(AdKind kind) { return kind == AdKind::Rewarded ? "rewarded" : "interstitial"; }

// No network here: loads answer after the "Ads.json" delay, a show plays nothing and reports
// displayed, the reward when the stand-in's answer is "Completed", and hidden.
class LocalAdSdk final : public AdSdk {
public:
    bool IsInitialized() const override { return initialized_; }
    AdSdkConfiguration Configuration() const override { return AdSdkConfiguration{2}; }
    void SetAgeRestrictedUser(bool restricted) override {
        engine::Debug::LogVerbose(std::string(kLogPrefix) + "Age-restricted user: " + (restricted ? "yes" : "no"));
    }
    // Only whether a key was given reaches the log; the key itself is not kept.
    void SetSdkKey(const std::string& key) override {
        engine::Debug::LogVerbose(std::string(kLogPrefix) + (key.empty() ? "No SDK key set" : "SDK key set"));
    }
    void Initialize() override {
        engine::Debug::LogVerbose(std::string(kLogPrefix) + "No ad network on this device: the stand-in initialises");
        // The delayed callbacks hold a bare `this`, which relies on the object living in the
        // static state of Get(). Until this one runs, IsInitialized stays false.
        Later(0.0, [this] {
            initialized_ = true;
            if (Listener()) Listener()->OnSdkInitialized(Configuration());
        });
    }
    void Load(AdKind kind, const std::string& unitId) override {
        // The settings are read when the load starts and copied into the callback, so a later
        // change does not affect a load under way.
        const RewardedAds::StandIn standIn = RewardedAds::LoadStandIn();
        engine::Debug::LogVerbose(std::string(kLogPrefix) + "Load of the " + KindName(kind) + " unit " + unitId);
        Later(standIn.delaySeconds, [this, kind, unitId, standIn] {
            // An error code fails the load even when the answer is "Completed". An answer of
            // "Failed" without a code is reported as -1.
            if (standIn.loadErrorCode || standIn.answer == AdAnswer::Failed) {
                const int code = standIn.loadErrorCode.value_or(-1);
                engine::Debug::Log(std::string(kLogPrefix) + "The stand-in's load of " + unitId + " fails (code " + std::to_string(code) + ")");
                if (Listener())
                    Listener()->OnAdLoadFailed(kind, unitId, AdSdkError{code, std::string("The stand-in's load fails: ") + RewardedAds::ErrorCodeName(code), "", "no ad source answered"});
                return;
            }
            // A set holds each unit once, so two loads of the same unit still allow only one show.
            ready_.insert(Key(kind, unitId));
            if (Listener()) Listener()->OnAdLoaded(kind, unitId);
        });
    }
    bool IsReady(AdKind kind, const std::string& unitId) const override { return ready_.count(Key(kind, unitId)) > 0; }
    void Show(AdKind kind, const std::string& unitId) override {
        // Read again rather than remembered from the load, so the answer in force at show time
        // decides the reward.
        const RewardedAds::StandIn standIn = RewardedAds::LoadStandIn();
        // erase returns how many entries it removed: 0 means the unit was not ready. Otherwise the
        // ready mark is now spent, and the next show needs a new load.
        if (!ready_.erase(Key(kind, unitId))) {
            Later(0.0, [this, kind, unitId] {
                if (Listener()) Listener()->OnAdDisplayFailed(kind, unitId, AdSdkError{-1, "The ad is not ready", "", ""});
            });
            return;
        }
        engine::Debug::Log(std::string(kLogPrefix) + "No ad network on this device: no " + KindName(kind) + " ad was shown for " + unitId +
                           "; the stand-in answers " + RewardedAds::AnswerName(standIn.answer));
        // A rewarded unit reports displayed, then the reward if completed, then hidden; with
        // "Skipped" the reward step is left out. An interstitial reports only hidden.
        Later(0.0, [this, kind, unitId, standIn] {
            if (!Listener()) return;
            if (kind == AdKind::Rewarded) Listener()->OnAdDisplayed(kind, unitId);
            if (kind == AdKind::Rewarded && standIn.answer == AdAnswer::Completed) Listener()->OnAdReceivedReward(kind, unitId, AdSdkReward{"reward", 1});
            if (Listener()) Listener()->OnAdHidden(kind, unitId);
        });
    }
    void SetHasUserConsent(bool consent) override { consent_ = consent; }
    bool HasUserConsent() const override { return consent_; }
    void SetDataProcessingOptions(const std::vector<std::string>& options, int country, int state) override {
        std::string joined;
        // The comma goes before each option but the first, so {"LDU"} with country 1 and state
        // 1000 logs as "LDU 1/1000".
        for (const std::string& option : options) joined += (joined.empty() ? "" : ",") + option;
        engine::Debug::LogVerbose(std::string(kLogPrefix) + "Audience network data processing: " + joined + " " + std::to_string(country) + "/" + std::to_string(state));
    }

    void Reset() {
        initialized_ = false;
        consent_ = false;
        ready_.clear();
        SetListener(nullptr);
    }

private:
    // The kind is part of the key, so the same unit id can be ready as rewarded and not as
    // interstitial.
    static std::string Key(AdKind kind, const std::string& unitId) { return std::string(KindName(kind)) + ":" + unitId; }
    // Always on a later frame, whatever the delay.
    static void Later(double seconds, std::function<void()> action) {
        // The wait runs on the scheduler that ignores the time scale, so slowed game time does not
        // stretch it; the action is then queued once more on the main thread.
        rx::Scheduler::MainThreadIgnoreTimeScale().Schedule(TimeSpan::FromSeconds(seconds), [action = std::move(action)] {
            rx::Scheduler::MainThread().Schedule(action);
        });
    }
    bool initialized_ = false;
    bool consent_ = false;
    std::set<std::string> ready_;
};

struct State {
    LocalAdSdk local;
    AdSdk* current = nullptr;
};
// Built on first use, so static initialisers in other files can call it whatever their order.
State& Get() {
    static State state;
    return state;
}
const RuntimeReset kReset("platform.AdSdk", [] {
    Get().local.Reset();
    Get().current = nullptr;
});

}  // namespace

AdSdk& AdSdk::Current() { return Get().current ? *Get().current : Get().local; }
void AdSdk::SetCurrent(AdSdk* sdk) { Get().current = sdk; }

}  // namespace airport::platform

#pragma once
// The ad-mediation SDK as the ads library sees it: initialisation with a key and an age flag, the
// user's consent, load / ready / show of interstitial and rewarded units by id, their events, and
// the audience network's data-processing call. Events arrive on the main thread through the one
// listener set. No ad network is on this machine: the local stand-in, the default, shows nothing
// and answers as "Ads.json" of the data folder says (platform/ads/RewardedAds.h), logging each
// step with "[Ads] ". Tests put a scripted SDK in its place with SetCurrent.
#include <string>
#include <vector>

namespace airport::platform {

enum class AdKind { Interstitial, Rewarded };

// The SDK's configuration; consent dialog state: 0 not yet determined, 1 applies, 2 does not.
struct AdSdkConfiguration {
    int consentDialogState = 0;
};

struct AdSdkError {
    int code = 0;
    std::string message;
    std::string mediatedNetworkMessage;
    std::string adLoadFailureInfo;
};

struct AdSdkReward {
    std::string label;
    int amount = 0;
};

class AdSdkListener {
public:
    virtual ~AdSdkListener() = default;
    virtual void OnSdkInitialized(const AdSdkConfiguration& configuration) = 0;
    virtual void OnAdLoaded(AdKind kind, const std::string& unitId) = 0;
    virtual void OnAdLoadFailed(AdKind kind, const std::string& unitId, const AdSdkError& error) = 0;
    virtual void OnAdDisplayFailed(AdKind kind, const std::string& unitId, const AdSdkError& error) = 0;
    virtual void OnAdDisplayed(AdKind kind, const std::string& unitId) = 0;
    virtual void OnAdClicked(AdKind kind, const std::string& unitId) = 0;
    virtual void OnAdHidden(AdKind kind, const std::string& unitId) = 0;
    virtual void OnAdReceivedReward(AdKind kind, const std::string& unitId, const AdSdkReward& reward) = 0;
};

class AdSdk {
public:
    virtual ~AdSdk() = default;

    virtual bool IsInitialized() const = 0;
    virtual AdSdkConfiguration Configuration() const = 0;
    virtual void SetAgeRestrictedUser(bool restricted) = 0;
    // The key is handed on, never logged.
    virtual void SetSdkKey(const std::string& key) = 0;
    virtual void Initialize() = 0;

    virtual void Load(AdKind kind, const std::string& unitId) = 0;
    virtual bool IsReady(AdKind kind, const std::string& unitId) const = 0;
    virtual void Show(AdKind kind, const std::string& unitId) = 0;

    virtual void SetHasUserConsent(bool consent) = 0;
    virtual bool HasUserConsent() const = 0;
    // The audience network's data-processing options (e.g. {"LDU"}, country 1, state 1000).
    virtual void SetDataProcessingOptions(const std::vector<std::string>& options, int country, int state) = 0;

    // The one listener (null: none); the SDK does not own it.
    void SetListener(AdSdkListener* listener) { listener_ = listener; }
    AdSdkListener* Listener() const { return listener_; }

    // The SDK in use: the local stand-in unless a test set another (null goes back to it).
    static AdSdk& Current();
    static void SetCurrent(AdSdk* sdk);

private:
    AdSdkListener* listener_ = nullptr;
};

}  // namespace airport::platform

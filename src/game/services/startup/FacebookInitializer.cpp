/*
 * Starts the social SDK when the component awakes, then holds the advertiser-id setting back until
 * the ads package reports ready. Two one-shot subscriptions are chained: the SDK's success starts
 * the wait for ads, and the first true from the ads flag applies the consent answer. If the SDK
 * fails, the error is logged and the ads wait is never set up.
 */
#include "game/services/startup/FacebookInitializer.h"

#include <string>

#include "engine/Debug.h"
#include "game/services/shop/AdsManager.h"
#include "game/services/startup/FacebookManager.h"
#include "platform/signin/SocialSdk.h"
#include "rx/Observable.h"

namespace airport {
namespace {

std::string Describe(std::exception_ptr error) {
    try {
        if (error) std::rethrow_exception(error);
    } catch (const QuenbyFacebook::FacebookSDKInitialisationException&) {
        // This exception carries an empty message, so it is answered by name; what() would leave
        // the log line without a reason.
        return "FacebookSDKInitialisationException";
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
    }
    return "an unknown error";
}

}  // namespace

void FacebookInitializer::Awake() {
    Tinkerholt::Singleton<FacebookInitializer>::Awake();
    // A duplicate component stops here, so it does not initialise the SDK again.
    if (Instance() != this) return;
    engine::Ref<FacebookInitializer> self(this);
    subscription_ = QuenbyFacebook::FacebookManager::Instance().Init().Take(1).Subscribe(
        [self](const rx::Unit&) {
            if (self) self->OnFacebookInitialized();
        },
        [](std::exception_ptr error) { engine::Debug::LogError(std::string(kInitError) + Describe(error)); });
}

void FacebookInitializer::OnFacebookInitialized() {
    engine::Debug::LogVerbose(kInitialized);
    // Read for the log only; the stream below does the waiting.
    const bool adsReady = Pelkin::AdsManager::Initialized().Value();
    engine::Debug::LogVerbose(std::string(kAdsInitialized) + (adsReady ? "True" : "False"));
    adsReady_ = rx::Observable<bool>(Pelkin::AdsManager::Initialized())
                    .Where([](bool ready) { return ready; })
                    .Take(1)
                    .Subscribe([](const bool&) { InitFacebookTracking(); });
}

void FacebookInitializer::InitFacebookTracking() {
    const bool consent = Pelkin::AdsManager::HasConsent();
    engine::Debug::LogVerbose(std::string(kConsent) + (consent ? "True" : "False"));
    QuenbyFacebook::SocialSdk::Current().SetAdvertiserIDCollectionEnabled(consent);
}

}  // namespace airport

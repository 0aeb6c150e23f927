/*
 * Keeps one shared pair of readiness flag and manager, and passes calls on to the SDK that
 * SocialSdk currently holds. Init ties them together: it runs the SDK's initialisation, then the
 * deferred link fetch and the app activation, and only then sets the flag and emits its value.
 * Observers of Initialized are therefore told after the activation call and before Init's own
 * subscriber.
 */
#include "game/services/startup/FacebookManager.h"

#include "base/RuntimeRegistry.h"
#include "rx/Scheduler.h"

namespace QuenbyFacebook {
namespace {

struct State {
    Engine::FacebookInitialiser initialiser;
    FacebookManager manager;
};
std::unique_ptr<State>& Get() {
    static auto state = std::make_unique<State>();
    return state;
}
const airport::RuntimeReset kReset("services.FacebookManager", [] { Get() = std::make_unique<State>(); });

}  // namespace

Engine::FacebookInitialiser& Engine::FacebookInitialiser::Instance() { return Get()->initialiser; }

FacebookManager& FacebookManager::Instance() { return Get()->manager; }
void FacebookManager::SetSdk(std::shared_ptr<ISocialSdk> sdk) { SocialSdk::Set(std::move(sdk)); }
ISocialSdk& FacebookManager::Sdk() { return SocialSdk::Current(); }

const airport::rx::IReadOnlyReactiveProperty<bool>& FacebookManager::Initialized() const {
    return Engine::FacebookInitialiser::Instance().Initialized();
}

airport::rx::Observable<airport::rx::Unit> FacebookManager::Init(std::function<void(const AppLinkResult&)> callback) {
    using airport::rx::ObserverPtr;
    using airport::rx::Unit;
    return airport::rx::Observable<Unit>::Create([callback](const ObserverPtr<Unit>& down) {
        std::shared_ptr<ISocialSdk> sdk = SocialSdk::CurrentShared();
        // Already initialised: the flag is set again and the value emitted at once, with no link
        // fetch and no second activation.
        if (sdk->IsInitialized()) {
            Engine::FacebookInitialiser::Instance().SetInitialized();
            down->OnNext(Unit{});
            down->OnCompleted();
            return airport::rx::Disposable();
        }
        // A weak pointer, so a callback stored in the SDK does not keep that SDK alive; if it was
        // replaced and destroyed meanwhile, lock gives null and the stream fails.
        std::weak_ptr<ISocialSdk> weak = sdk;
        sdk->Init([weak, callback, down] {
            std::shared_ptr<ISocialSdk> current = weak.lock();
            if (!current || !current->IsInitialized()) {
                down->OnError(std::make_exception_ptr(FacebookSDKInitialisationException()));
                return;
            }
            current->FetchDeferredAppLinkData(callback);
            current->ActivateApp();
            Engine::FacebookInitialiser::Instance().SetInitialized();
            down->OnNext(Unit{});
            down->OnCompleted();
        });
        return airport::rx::Disposable();
    });
}

void FacebookManager::SetAdvertiserTrackingEnabled(bool enabled) { Sdk().SetAdvertiserTrackingEnabled(enabled); }
void FacebookManager::SetAdvertiserIDCollectionEnabled(bool enabled) { Sdk().SetAdvertiserIDCollectionEnabled(enabled); }
void FacebookManager::LogEvent(const std::string& eventName, std::optional<float> valueToSum, const EventParameters& parameters) {
    Sdk().LogAppEvent(eventName, valueToSum, parameters);
}
// The same SDK call as LogEvent without a sum; nullopt says there is no value, which differs from
// 0.
void FacebookManager::LogNativeEvent(const std::string& eventName, const EventParameters& parameters) {
    Sdk().LogAppEvent(eventName, std::nullopt, parameters);
}

}  // namespace QuenbyFacebook

/*
 * Turns the callback-style calls of the current IEngineGameServices into observables that start-up
 * can chain. Initialize and Authenticate call the service when subscribed to, and give one unit
 * value followed by completion, or a runtime_error holding the service's text. Both use the one
 * shared service, which SetServices can replace.
 */
#include "game/services/startup/GameServicesInitialization.h"

#include <stdexcept>

#include "base/RuntimeRegistry.h"
#include "engine/Debug.h"
#include "rx/Scheduler.h"

namespace airport {
namespace {

std::shared_ptr<IEngineGameServices>& ServicesRef() {
    static std::shared_ptr<IEngineGameServices> services = std::make_shared<LocalEngineGameServices>();
    return services;
}
// A fresh local service also brings a fresh flag, so a new run starts signed out.
const RuntimeReset kReset("services.GameServicesInitialization", [] { ServicesRef() = std::make_shared<LocalEngineGameServices>(); });

}  // namespace

void LocalEngineGameServices::Initialize(const std::string&, std::function<void()> onDone, std::function<void(const std::string&)>) {
    rx::Scheduler::MainThread().Schedule(std::move(onDone));
}

void LocalEngineGameServices::SignInAnonymously(std::function<void()> onDone, std::function<void(const std::string&)>) {
    // The lambda shares the flag instead of capturing this, so it stays valid if SetServices drops
    // the service before the scheduler runs it. The flag is set before onDone, which therefore
    // already sees IsSignedIn as true.
    rx::Scheduler::MainThread().Schedule([signedIn = signedIn_, onDone = std::move(onDone)] {
        *signedIn = true;
        onDone();
    });
}

void GameServicesInitialization::SetServices(std::shared_ptr<IEngineGameServices> services) {
    // Null restores a new local service, so ServicesRef never holds null.
    ServicesRef() = services ? std::move(services) : std::make_shared<LocalEngineGameServices>();
}
IEngineGameServices& GameServicesInitialization::Services() { return *ServicesRef(); }

rx::Observable<rx::Unit> GameServicesInitialization::Initialize() {
    return rx::Observable<rx::Unit>::Create([](const rx::ObserverPtr<rx::Unit>& down) {
        ServicesRef()->Initialize(
            kEnvironmentName,
            [down] {
                down->OnNext(rx::Unit{});
                down->OnCompleted();
            },
            [down](const std::string& error) { down->OnError(std::make_exception_ptr(std::runtime_error(error))); });
        // An empty disposable: unsubscribing does not recall the request already made.
        return rx::Disposable();
    });
}

rx::Observable<rx::Unit> GameServiceAuthentication::Authenticate() {
    return rx::Observable<rx::Unit>::Create([](const rx::ObserverPtr<rx::Unit>& down) {
        if (ServicesRef()->IsSignedIn()) {
            engine::Debug::LogVerbose(kAlreadySignedIn);
            down->OnNext(rx::Unit{});
            down->OnCompleted();
            return rx::Disposable();
        }
        ServicesRef()->SignInAnonymously(
            [down] {
                engine::Debug::LogVerbose(kSignedIn);
                down->OnNext(rx::Unit{});
                down->OnCompleted();
            },
            [down](const std::string& error) { down->OnError(std::make_exception_ptr(std::runtime_error(error))); });
        return rx::Disposable();
    });
}

}  // namespace airport

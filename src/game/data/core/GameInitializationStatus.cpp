/*
 * Keeps the start-up flags and the start-up error in one static, and the store's flag in a second
 * one with its own reset. The accessors return references into these statics, so whoever raises a
 * flag and whoever waits on it share the same object. GameReady and the store flag are handed out
 * read-only and are raised through their own methods.
 */
#include "game/data/core/GameInitializationStatus.h"

#include "base/RuntimeRegistry.h"
#include "rx/ReactiveProperty.h"

namespace airport {
namespace {

struct State {
    ReadinessFlag configurationLoaded{"ConfigurationLoaded"};
    ReadinessFlag contentLoaded{"ContentLoaded"};
    ReadinessFlag saveFileLoaded{"SaveFileLoaded"};
    ReadinessFlag liveEventFetched{"LiveEventFetched"};
    ReadinessFlag gameReady{"GameReady"};
    ReadinessFlag firebaseInitialized{"FirebaseInitialized"};
    rx::ReactiveProperty<std::exception_ptr> error{nullptr};
};
// Built on the first call, so code that runs during static initialisation elsewhere still finds
// constructed flags.
State& S() {
    static State state;
    return state;
}
// Assigns into the existing object, so references from the accessors still point at the current
// flags after a reset.
const RuntimeReset kReset("foundation.GameInitializationStatus", [] { S() = State{}; });

// The store's readiness, which the shop (IAPManager) reports through this flag.
rx::ReactiveProperty<bool>& IAPInitializedFlag() {
    static rx::ReactiveProperty<bool> initialized(false);
    return initialized;
}
const RuntimeReset kIAPReset("shop.IAPManager", [] { IAPInitializedFlag() = rx::ReactiveProperty<bool>(false); });

}  // namespace

ReadinessFlag& GameInitializationStatus::ConfigurationLoaded() { return S().configurationLoaded; }
ReadinessFlag& GameInitializationStatus::ContentLoaded() { return S().contentLoaded; }
ReadinessFlag& GameInitializationStatus::SaveFileLoaded() { return S().saveFileLoaded; }
ReadinessFlag& GameInitializationStatus::LiveEventFetched() { return S().liveEventFetched; }
const rx::IReadOnlyReactiveProperty<bool>& GameInitializationStatus::GameReady() { return S().gameReady; }
ReadinessFlag& GameInitializationStatus::FirebaseInitialized() { return S().firebaseInitialized; }
rx::ReactiveProperty<std::exception_ptr>& GameInitializationStatus::Error() { return S().error; }
const rx::IReadOnlyReactiveProperty<bool>& GameInitializationStatus::IAPInitialized() { return IAPInitializedFlag(); }
void GameInitializationStatus::MarkIAPInitialized() { IAPInitializedFlag().SetValue(true); }

void GameInitializationStatus::TagGameAsReady() { S().gameReady.Raise(); }

// A subscriber that comes early sees false, which Where drops, then true, which passes as the one
// signal; Take(1) then completes the stream, so a later change cannot signal it twice.
rx::Observable<rx::Unit> GameInitializationStatus::ObserveGameReady() {
    // Read the flag at subscription time, so that a reset between building and subscribing is honoured.
    return rx::Defer([] { return S().gameReady.Where([](bool ready) { return ready; }).Take(1).AsUnitObservable(); });
}

}  // namespace airport

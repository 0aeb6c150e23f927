#pragma once
// How far start-up has come. Start-up runs as several reactive chains side by side, so components
// never rely on creation or call order: they wait on these flags (subscribe, keep true values,
// take the first) or test their current value and skip side effects while it is false.
//
// Each flag starts false and rises once; the error starts empty. Setting a flag delivers the new
// value to every subscriber synchronously, inside the setter, in subscription order. GameReady can
// be raised only by TagGameAsReady. A runtime reset returns every flag to its initial state
// (subscribers of the old flags are not carried over).
#include <exception>

#include "game/data/core/ReadinessFlag.h"
#include "rx/IReadOnlyReactiveProperty.h"
#include "rx/Observable.h"
#include "rx/ReactiveProperty.h"
#include "rx/Unit.h"

namespace airport {

class GameInitializationStatus {
public:
    // Raised by GameDataInitializer.LoadConfiguration: the configuration is copied into GameData.
    static ReadinessFlag& ConfigurationLoaded();
    // Raised at the end of the initial asset loading: remote content and templates are in.
    static ReadinessFlag& ContentLoaded();
    // Raised by the save loader once every model is restored; from then on writes may go to the save.
    static ReadinessFlag& SaveFileLoaded();
    // Raised by the live-event manager when its fetch completes.
    static ReadinessFlag& LiveEventFetched();
    // Start-up is complete. Read-only: only TagGameAsReady raises it.
    static const rx::IReadOnlyReactiveProperty<bool>& GameReady();
    // Raised when the analytics and crash-reporting service has its dependencies.
    static ReadinessFlag& FirebaseInitialized();
    // The error that stopped configuration or content loading (null until then).
    static rx::ReactiveProperty<std::exception_ptr>& Error();
    // The in-app purchase package's own initialised flag, passed through.
    static const rx::IReadOnlyReactiveProperty<bool>& IAPInitialized();
    // Only the purchase package (IAPManager) raises it, once the store is initialised.
    static void MarkIAPInitialized();

    // The last step of start-up.
    static void TagGameAsReady();
    // One signal when GameReady is or becomes true, then completion (at once for a late subscriber).
    static rx::Observable<rx::Unit> ObserveGameReady();
};

}  // namespace airport

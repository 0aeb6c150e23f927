#pragma once
// The scene component that wires the game-play analytics no other component raises: at creation it
// sets the configuration's "log everything to the backend" flag, and once the game is ready it
// listens to the app-rating answers (the first answer after that is not logged, the second is,
// none after it).
//
// Missing: the listeners of activated and upgraded buildables and of the service vehicles' ends of
// service ("element_activated", "element_upgraded", the upgrade and service-notation events), with
// their event classes; they come with the buildables' validation notices and the vehicles'
// end-of-service streams that they read.
#include "engine/MonoBehaviour.h"
#include "rx/CompositeDisposable.h"

namespace airport {

class AnalyticsInitializer : public engine::MonoBehaviour {
public:
    // The analytics configuration's flag (false unless set before the component wakes).
    void Configure(bool logEverythingToPlayFab) { _logEverythingToPlayFab = logEverythingToPlayFab; }

protected:
    void Start() override;
    void OnDestroy() override { _tied.Dispose(); }

private:
    void RegisterListeners();

    bool _logEverythingToPlayFab = false;
    rx::CompositeDisposable _tied;
};

}  // namespace airport

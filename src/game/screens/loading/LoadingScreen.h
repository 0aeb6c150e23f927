#pragma once
// What the loading screen shows, as one value the screens draw: the bar (half the start-up
// progress), the running steps' text, the downloadable content's download (shown while one is in
// progress: its fraction and the key handled last), and the start-up error's message once there
// is one (a content error as the loading screen's own text of it). Follows the start-up driver,
// FirstLoading's texts, the content updater and GameInitializationStatus's error while it lives.
// Main thread only.
#include <string>

#include "rx/CompositeDisposable.h"
#include "rx/IReadOnlyReactiveProperty.h"
#include "rx/ReactiveProperty.h"

namespace airport {

struct LoadingScreenState {
    float bar = 0.0f;
    std::string text;
    std::string error;
    bool downloading = false;
    float download = 0.0f;
    std::string downloadKey;
    bool operator==(const LoadingScreenState&) const = default;
};

class LoadingScreen {
public:
    // Follows the driver in the scene (the bar stays 0 without one).
    LoadingScreen();
    ~LoadingScreen();
    LoadingScreen(const LoadingScreen&) = delete;
    LoadingScreen& operator=(const LoadingScreen&) = delete;

    const rx::IReadOnlyReactiveProperty<LoadingScreenState>& State() const { return state_; }

private:
    void Refresh();
    float progress_ = 0.0f;
    rx::ReactiveProperty<LoadingScreenState> state_{LoadingScreenState{}};
    rx::CompositeDisposable subscriptions_;
};

}  // namespace airport

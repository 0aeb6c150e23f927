#include "engine/Application.h"

#include "base/RuntimeRegistry.h"
#include "engine/MonoBehaviour.h"
#include "engine/PlayerPrefs.h"
#include "engine/detail/Lifecycle.h"
#include "rx/Subject.h"

namespace airport::engine {
namespace {

struct State {
    std::string persistentDataPath;
    std::string contentPath;
    bool playing = false;
    bool focused = true;
    bool paused = false;
    bool quitting = false;
    rx::Subject<bool> focusChanged;
    rx::Subject<bool> pauseChanged;
    rx::Subject<rx::Unit> quittingSubject;
};
State& S() {
    static State state;
    return state;
}
const RuntimeReset kReset("engine.Application", [] { S() = State{}; });

template <class T>
void Emit(rx::Subject<T>& subject, const T& value) {
    detail::Lifecycle::Invoke(nullptr, [&] { subject.OnNext(value); });
}

}  // namespace

const std::string& Application::PersistentDataPath() { return S().persistentDataPath; }
void Application::SetPersistentDataPath(std::string path) { S().persistentDataPath = std::move(path); }
const std::string& Application::ContentPath() { return S().contentPath; }
void Application::SetContentPath(std::string path) { S().contentPath = std::move(path); }

bool Application::IsPlaying() { return S().playing; }
void Application::SetIsPlaying(bool playing) { S().playing = playing; }

bool Application::IsFocused() { return S().focused; }
bool Application::IsPaused() { return S().paused; }
bool Application::IsQuitting() { return S().quitting; }

namespace {

template <class F>
void Deliver(F&& call) {
    std::vector<Ref<MonoBehaviour>> behaviours;
    detail::Lifecycle::CollectBehaviours(true, behaviours);
    for (const auto& ref : behaviours) {
        MonoBehaviour* mb = ref.Get();
        if (mb && mb->IsActiveAndEnabled()) detail::Lifecycle::Invoke(mb, [&] { call(mb); });
    }
}

}  // namespace

void Application::SetFocus(bool hasFocus) {
    if (S().focused == hasFocus) return;
    S().focused = hasFocus;
    Deliver([hasFocus](MonoBehaviour* mb) { mb->OnApplicationFocus(hasFocus); });
    Emit(S().focusChanged, hasFocus);
}

void Application::Pause(bool paused) {
    if (S().paused == paused) return;
    S().paused = paused;
    Deliver([paused](MonoBehaviour* mb) { mb->OnApplicationPause(paused); });
    Emit(S().pauseChanged, paused);
}

void Application::Quit() {
    if (S().quitting) return;
    S().quitting = true;
    Deliver([](MonoBehaviour* mb) { mb->OnApplicationQuit(); });
    Emit(S().quittingSubject, rx::Unit{});
    // Including what the quit handlers just changed.
    PlayerPrefs::WritePendingChanges();
}

rx::Observable<bool> Application::FocusChanged() { return S().focusChanged; }
rx::Observable<bool> Application::PauseChanged() { return S().pauseChanged; }
rx::Observable<rx::Unit> Application::Quitting() { return S().quittingSubject; }

}  // namespace airport::engine

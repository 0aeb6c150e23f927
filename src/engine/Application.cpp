/*
 * Keeps the application's paths, flags and event subjects in one static State, and announces
 * changes of focus, pause and quit. Each change takes the same path: return if the flag already
 * has that value, store it, call the active behaviours, then emit on the matching stream. Quit
 * goes one step further and writes the pending preferences last. The rest works out the language
 * from the locale variables and hands links, once checked, to the installed opener or the log.
 */
#include "engine/Application.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <utility>
#include <thread>
#include <vector>

#include "engine/Debug.h"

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
// A reset replaces the whole State: both paths become empty, focus goes back to true, the other
// flags to false, and Quit can deliver again. The opener is held in its own static so that this
// does not touch it.
const RuntimeReset kReset("engine.Application", [] { S() = State{}; });

Application::LinkOpener& Opener() {
    static Application::LinkOpener opener;
    return opener;
}

template <class T>
void Emit(rx::Subject<T>& subject, const T& value) {
    detail::Lifecycle::Invoke(nullptr, [&] { subject.OnNext(value); });
}

}  // namespace

std::string Application::SystemLanguage() {
    const char* locale = nullptr;
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        // A variable that is set but empty counts as unset, so the search goes on to the next
        // name.
        if (value && *value) {
            locale = value;
            break;
        }
    }
    if (!locale) return "English";
    std::string code(locale);
    // "fr_CA.UTF-8" is cut at the first separator to "fr"; with no separator, find_first_of gives
    // npos and substr keeps the whole text.
    code = code.substr(0, code.find_first_of("_.@"));
    // The parameter is unsigned char because tolower is undefined for negative values other than
    // EOF.
    std::transform(code.begin(), code.end(), code.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    static constexpr std::pair<const char*, const char*> kNames[] = {
        {"c", "English"},       {"posix", "English"},  {"en", "English"}, {"fr", "French"},   {"es", "Spanish"},
        {"de", "German"},       {"nl", "Dutch"},       {"pt", "Portuguese"}, {"jv", "Javanese"}, {"it", "Italian"},
        {"ru", "Russian"},      {"ja", "Japanese"},    {"zh", "Chinese"}, {"ko", "Korean"},   {"pl", "Polish"},
        {"sv", "Swedish"},      {"tr", "Turkish"},     {"ar", "Arabic"},  {"da", "Danish"},   {"fi", "Finnish"},
        {"nb", "Norwegian"},    {"no", "Norwegian"},   {"cs", "Czech"},   {"el", "Greek"},    {"hu", "Hungarian"},
        {"id", "Indonesian"},   {"uk", "Ukrainian"},   {"he", "Hebrew"},  {"th", "Thai"},     {"vi", "Vietnamese"},
    };
    for (const auto& [iso, name] : kNames)
        if (code == iso) return name;
    return "Unknown";
}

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

// The list is gathered before the first call, so handlers may create or destroy behaviours without
// disturbing the loop. Each entry is checked again just before its turn: one destroyed or disabled
// by an earlier handler is skipped.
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
    // Stored before delivery, so handlers that ask IsFocused see the new value and a nested call
    // with the same value returns at once.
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
    // Set before delivery, so a handler that calls Quit again does not start a second round.
    S().quitting = true;
    Deliver([](MonoBehaviour* mb) { mb->OnApplicationQuit(); });
    Emit(S().quittingSubject, rx::Unit{});
    // Including what the quit handlers just changed.
    PlayerPrefs::WritePendingChanges();
}

rx::Observable<bool> Application::FocusChanged() { return S().focusChanged; }
rx::Observable<bool> Application::PauseChanged() { return S().pauseChanged; }
rx::Observable<rx::Unit> Application::Quitting() { return S().quittingSubject; }

void Application::SetLinkOpener(LinkOpener opener) { Opener() = std::move(opener); }

void Application::OpenURL(const std::string& url) {
    // The cast matters where char is signed: bytes of 0x80 and above, as in UTF-8 text, would
    // otherwise be negative and count as control characters.
    const bool control = std::any_of(url.begin(), url.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7f; });
    if (url.empty() || url.front() == '-' || control) {
        Debug::LogWarning("[Application] Refused to open the link \"" + (control ? std::string("(control characters)") : url) + "\"");
        return;
    }
    if (Opener()) {
        Opener()(url);
        return;
    }
    Debug::Log("[Application] Open link: " + url);
}

extern "C" char** environ;

bool Application::OpenWithSystemOpener(const std::string& url) {
    std::string program = "xdg-open";
    std::string argument = url;
    // argv needs writable, null-terminated strings and a closing null pointer, hence the local
    // copies of the program name and the link.
    std::vector<char*> argv{program.data(), argument.data(), nullptr};
    pid_t pid = 0;
    // posix_spawnp returns the error number itself, and 0 for success. Success means that the
    // process was started, not that the link was opened.
    if (const int error = posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ); error != 0) {
        Debug::LogWarning("[Application] Could not start xdg-open for " + url);
        return false;
    }
    // Some thread has to wait for the child or it stays a zombie. The thread is detached so the
    // caller does not block, and takes pid by value because this frame may be gone before the
    // child ends.
    std::thread([pid] {
        int status = 0;
        waitpid(pid, &status, 0);
    }).detach();
    return true;
}

}  // namespace airport::engine

#pragma once
// The application: its folders, play state, and focus, pause and quit events.
//
// Focus, pause and quit reach every enabled MonoBehaviour on an active object (its
// OnApplicationFocus/OnApplicationPause/OnApplicationQuit, in hierarchy order), then the streams
// below (for listeners that are not components). Setting the same focus or pause state again does
// nothing; Quit delivers once.
#include <functional>
#include <string>

#include "rx/Observable.h"
#include "rx/Unit.h"

namespace airport::engine {

// The platforms the game is built for; this build runs on a desktop.
enum class RuntimePlatform { LinuxPlayer = 13, Android = 11, IPhonePlayer = 8 };

class Application {
public:
    static RuntimePlatform Platform() { return RuntimePlatform::LinuxPlayer; }
    // The device's language as an English name ("French", "Italian", ...), read from the process
    // locale (LC_ALL, then LC_MESSAGES, then LANG, the first that is set and not empty): its
    // language code before "_", "." or "@". "C", "POSIX" or none is "English"; a code not in the
    // table is "Unknown".
    static std::string SystemLanguage();
    // The persistent data folder (saves, preferences, the log file). Set at start-up.
    static const std::string& PersistentDataPath();
    static void SetPersistentDataPath(std::string path);
    // The content pack folder (data/config, data/localization, ...). Set at start-up.
    static const std::string& ContentPath();
    static void SetContentPath(std::string path);

    // True while a runner drives the frame loop; tests set it to act as in play.
    static bool IsPlaying();
    static void SetIsPlaying(bool playing);

    // Focus (initially true) and pause (initially false) as the device reports them.
    static bool IsFocused();
    static void SetFocus(bool hasFocus);
    static bool IsPaused();
    static void Pause(bool paused);

    // Asks the application to quit: OnApplicationQuit and Quitting() are delivered at once (once
    // per run), IsQuitting() becomes true, and a running HeadlessRunner stops after the frame.
    static void Quit();
    static bool IsQuitting();

    // Opens a link (a web or mail address) in the system. Headless, the default opener logs
    // "[Application] Open link: " and the link; the desktop window sets the system's opener while
    // it is open. A link that is empty, starts with '-' (an opener would read it as an option) or
    // holds a control character is refused with a warning and reaches no opener.
    static void OpenURL(const std::string& url);
    using LinkOpener = std::function<void(const std::string& url)>;
    // Wiring, not state: a runtime reset keeps it. Null goes back to logging.
    static void SetLinkOpener(LinkOpener opener);
    // The desktop's opener: runs xdg-open with the link as its one argument (no shell between),
    // and reaps it on a thread of its own. False (with a warning) when it could not start.
    static bool OpenWithSystemOpener(const std::string& url);

    static rx::Observable<bool> FocusChanged();
    static rx::Observable<bool> PauseChanged();
    static rx::Observable<rx::Unit> Quitting();
};

}  // namespace airport::engine

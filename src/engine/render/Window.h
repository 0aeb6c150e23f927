#pragma once
// The desktop window, seen from the engine: it loads the window library (only when a window is
// asked for, so the headless game never loads SDL), and after every frame feeds the window's
// events to Input, collects the scene and the UI tree, and draws them.
//
// The window shows what the main camera sees (Camera::Main()): the scene's shapes projected through
// its pose, field of view and the window's aspect, and logs that camera once ("[Window] Camera
// ..."; at the screenshot's frame when one is asked for). Without a main camera it falls back to a
// fixed view from above that holds the whole scene. The mouse is the player's finger: the left
// button is finger 0 (tap, hold, drag), a wheel notch plays a short two-finger pinch about the
// pointer (spreading for a notch away from the player), a right-button drag a two-finger twist
// (a still finger at the press point, the other turning about it). F1 switches the outlines and
// names off and on (engine/render/DeveloperView.h: off at start); F12 writes a screenshot into the screenshot folder (when one is set). Closing
// the window quits the application. Every event also reaches Input (Escape is the back key), but
// while a text field has the focus the keyboard types into it (Backspace erases, Return and
// Escape end the typing) and no key reaches the game.
#include <cstdint>
#include <functional>
#include <memory>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/render/DebugOverlay.h"
#include "engine/render/DrawList.h"
#include "engine/render/WindowBackend.h"

namespace airport::engine {

class Window {
public:
    // Loads the window library at `libraryPath` and opens a window: the window, or null with the
    // reason in `error` (no library, no display, ...).
    static std::unique_ptr<Window> Load(const std::string& libraryPath, const WindowSettings& settings, std::string& error);
    // Opens a window on a backend already at hand (the benchmark links the library in).
    static std::unique_ptr<Window> Open(std::unique_ptr<IWindowBackend> backend, const WindowSettings& settings, std::string& error);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Writes a PNG of the window after its `frame`-th drawn frame (1: the first) and calls `done`
    // with an empty text, or with the reason it could not.
    void RequestScreenshot(std::string path, int64_t frame, std::function<void(const std::string& error)> done);

    // Where F12 writes "screenshot-<frame>.png" (none: F12 does nothing).
    void SetScreenshotFolder(std::string folder) { screenshotFolder_ = std::move(folder); }

    // Plays the ring on the window library's audio device (see IWindowBackend::OpenAudio).
    std::string OpenAudio(AudioRing* ring, AudioFormat& format) { return backend_->OpenAudio(ring, format); }
    void CloseAudio() { backend_->CloseAudio(); }

    // After a frame: events, view, collection and drawing.
    void AfterFrame();

    // Where the developer overlay comes from and its actions go (none: no overlay).
    static void SetDebugOverlaySource(DebugOverlaySource source);

    const DrawView& View() const { return view_; }
    const DrawList& List() const { return list_; }
    int64_t FramesDrawn() const { return framesDrawn_; }

private:
    Window(std::unique_ptr<IWindowBackend> backend, void* library);
    void FollowTextFields();
    void HandleEvents();
    void FitView();
    void ReportTextsOutside();
    void LogCamera(const class Camera& camera);
    // The synthetic fingers of the wheel's pinch and the right button's twist, one step a frame.
    void StepGestures();

    std::unique_ptr<IWindowBackend> backend_;
    void* library_ = nullptr;  // dlopen handle, closed after the backend is gone
    std::vector<WindowEvent> events_;
    DrawList list_;
    DrawView view_;
    bool viewFitted_ = false;
    bool cameraLogged_ = false;
    bool pointerDown_ = false;  // the left button is down: the UI sees its moves
    // The wheel's pinch: frames left (0: none), its centre, the fingers' half distance and its step.
    int pinchFrames_ = 0;
    float pinchX_ = 0, pinchY_ = 0, pinchHalf_ = 0, pinchStep_ = 0;
    // The right button's twist: the still finger, the turning finger's angle (radians).
    bool twisting_ = false;
    float twistX_ = 0, twistY_ = 0, twistAngle_ = 0, twistLastX_ = 0;
    int64_t framesDrawn_ = 0;
    std::string screenshotPath_;
    int64_t screenshotFrame_ = 0;
    std::function<void(const std::string&)> screenshotDone_;
    std::string screenshotFolder_;
    bool keyScreenshot_ = false;  // F12 was pressed: this frame is written
    bool ownsLinkOpener_ = false;
    std::set<std::string> textsOutside_;  // the texts already reported past the window's edge
    struct OutsideText {
        long x = 0, y = 0;
        int frames = 0;
    };
    std::map<std::string, OutsideText> textsSettling_;  // across the edge in the last frame: where, for how many frames  // set the system's link opener (the loaded window library)
};

}  // namespace airport::engine

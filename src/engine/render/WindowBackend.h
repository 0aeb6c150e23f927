#pragma once
// The one interface between the engine and the window library (src/window/), which is loaded at
// run time only when a window is asked for, so the headless game never loads SDL. Plain data
// crosses it: the window reports its events and draws a DrawList.
#include <string>
#include <vector>

#include "engine/AudioRing.h"
#include "engine/render/DebugOverlay.h"
#include "engine/render/DrawList.h"

namespace airport::engine {

enum class WindowEventType { Close, KeyDown, KeyUp, MouseMove, MouseDown, MouseUp, Wheel, Resized, FocusGained, FocusLost };

struct WindowEvent {
    WindowEventType type = WindowEventType::Close;
    int key = 0;     // KeyCode of a key event; 0, 1, 2 (left, right, middle) of a mouse button
    float x = 0;     // pointer in window pixels (origin top left), or the wheel's x
    float y = 0;     // the wheel's y: positive away from the player; or the new size
};

struct WindowSettings {
    int width = 1280;
    int height = 720;
    std::string title = "Airport";
    std::string fontPath;  // a TrueType font; empty: the window's default
    // The icon font the sprites' glyphs come from; empty: Debian's fonts-material-design-icons-iconfont.
    // Without it the glyphs are drawn as placeholders (the window still opens).
    std::string iconFontPath;
};

class IWindowBackend {
public:
    virtual ~IWindowBackend() = default;
    // Opens the window; an empty text on success, else the reason.
    virtual std::string Open(const WindowSettings& settings) = 0;
    // Appends the events since the last call.
    virtual void PollEvents(std::vector<WindowEvent>& events) = 0;
    // Draws and shows a frame; with keepPixels it also keeps what it drew for SavePng.
    virtual void Draw(const DrawList& list, const DrawView& view, bool keepPixels) = 0;
    // Writes the pixels the last Draw kept as a PNG; an empty text on success, else the reason.
    virtual std::string SavePng(const std::string& path) = 0;
    // The pixels the last Draw kept (rows top to bottom, RGBA); false when none were kept.
    virtual bool KeptPixels(std::vector<unsigned char>& rgba, int& width, int& height) const {
        (void)rgba;
        (void)width;
        (void)height;
        return false;
    }
    // Plays what `ring` holds on the system's audio device from now on (its callback drains the
    // ring on the device's thread); `format` is what was asked and becomes what was opened. An
    // empty text on success, else the reason (the game then plays silently). The ring outlives
    // the backend's use of it: CloseAudio, or the backend's end, stops the device first.
    virtual std::string OpenAudio(AudioRing* ring, AudioFormat& format) {
        (void)ring;
        (void)format;
        return "this window has no audio";
    }
    virtual void CloseAudio() {}
    // Turns the keyboard's text input on while a text field has the focus, off after.
    virtual void SetTextInput(bool on) { (void)on; }
    // What the keyboard typed (UTF-8) during the last PollEvents, then forgotten.
    virtual std::string TakeTypedText() { return {}; }
    // The developer overlay drawn over the game's frame by the next Draw (null: none), and what was
    // done in it since the last call. While the overlay wants the mouse or the keyboard, PollEvents
    // gives the game none of their events. A window library built without the development tools
    // draws nothing.
    virtual void SetDebugOverlay(const DebugOverlay* overlay) { (void)overlay; }
    virtual void TakeDebugOverlayActions(std::vector<DebugOverlayAction>& actions) { (void)actions; }
};

// The window library's entry point: a new backend, owned by the caller.
using CreateWindowBackendFn = IWindowBackend* (*)();
inline constexpr const char* kCreateWindowBackendSymbol = "airport_create_window_backend";
inline constexpr const char* kWindowLibraryName = "libairport_window.so";

}  // namespace airport::engine

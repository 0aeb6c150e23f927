#pragma once
// The window library on SDL's dummy driver, for the screens' screenshot tests (their program links
// the window backend in). SDL_VIDEODRIVER is back as it was once the window has opened.
#include <cstdlib>
#include <memory>
#include <string>

#include "engine/render/WindowBackend.h"

extern "C" airport::engine::IWindowBackend* airport_create_window_backend();

namespace airport::testing {

// A window of that size; `opened` receives the error text ("" when it opened).
inline std::unique_ptr<engine::IWindowBackend> OpenDummyWindow(int width, int height, std::string& opened) {
    const char* previous = std::getenv("SDL_VIDEODRIVER");
    const std::string saved = previous ? previous : "";
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    std::unique_ptr<engine::IWindowBackend> backend(airport_create_window_backend());
    engine::WindowSettings settings;
    settings.width = width;
    settings.height = height;
    opened = backend->Open(settings);
    if (previous) setenv("SDL_VIDEODRIVER", saved.c_str(), 1);
    else unsetenv("SDL_VIDEODRIVER");
    return backend;
}

}  // namespace airport::testing

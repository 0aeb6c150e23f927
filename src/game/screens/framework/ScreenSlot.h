#pragma once
// The one window (or popup) of a kind that a screen builds in code: its screen element, its
// configuration and the window itself, held by the screen's file for the process's life.
#include <memory>

#include "game/data/orvelle/ScreenElement.h"

namespace airport {

template <class Window, class Config>
struct ScreenSlot {
    std::unique_ptr<Orvelle::ScreenElement> element;
    Config config;
    Window* window = nullptr;

    // Lets the window and its screen element go: the process state's reset (a fresh start).
    void Release() {
        window = nullptr;
        element.reset();
    }
};

}  // namespace airport

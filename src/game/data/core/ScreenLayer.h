#pragma once
// The layers screens open on. Flags: an entry hides every entry below it whose layer bits it
// fully covers (FullScreen covers all, None is covered by anything).
#include <cstdint>

namespace airport {

enum class ScreenLayer : int32_t {
    None = 0,
    Popup = 1,
    WindowWithHeader = 4,
    Subwindow = 8,
    Scene = 16,
    Background = 32,
    AlwaysOnTop = 64,
    FullScreen = -1,
};

// True when `over` has every bit of `layer`.
constexpr bool Covers(ScreenLayer over, ScreenLayer layer) {
    return (static_cast<int32_t>(over) & static_cast<int32_t>(layer)) == static_cast<int32_t>(layer);
}

}  // namespace airport

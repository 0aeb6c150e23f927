#pragma once
// The Android activity, as the engine's Android player exposes it. This build runs on the
// desktop stand-in of the platform, which has no Android player: there is no activity.
#include <memory>

namespace airport {

// The Android activity handle (opaque; never created on this platform).
struct AndroidActivity;

class AndroidUtils {
public:
    // The current activity; null on this platform, without failing.
    static std::shared_ptr<AndroidActivity> CurrentActivity();
};

}  // namespace airport

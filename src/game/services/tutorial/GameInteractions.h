#pragma once
// The switches by which the tutorial forbids interactions; so far the camera's. Each interaction's
// flag is authorized at start and not saved (a restart authorizes everything again).
#include "rx/ReactiveProperty.h"

namespace airport {

class GameInteraction {
public:
    rx::ReactiveProperty<bool>& Authorized() { return authorized_; }

private:
    rx::ReactiveProperty<bool> authorized_{true};
};

class GameInteractions {
public:
    static GameInteraction& CameraControlInteraction();
    // Whether the player may move the camera now.
    static bool CameraControlAuthorized();
};

}  // namespace airport

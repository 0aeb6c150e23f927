#pragma once
// The terminal's exterior shell (its roof): shown in the exterior view, hidden in the interior
// one, set at each "View changed by Player" (nothing before the first).
#include "engine/MonoBehaviour.h"
#include "platform/messenger/Messenger.h"

namespace airport::engine {
class GameObject;
}

namespace airport {

class TerminalExteriorEnabler : public engine::MonoBehaviour {
public:
    engine::GameObject* _terminalExteriorObject = nullptr;

    void SetTerminalExteriorState();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    platform::ListenerId _listener = platform::ListenerId::None;
};

}  // namespace airport

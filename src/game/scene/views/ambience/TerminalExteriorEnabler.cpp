/*
 * Keeps one object's active state equal to the UI's exterior-view flag, re-read at each SwitchView
 * broadcast between Start and OnDestroy.
 */
#include "game/scene/views/ambience/TerminalExteriorEnabler.h"

#include "engine/GameObject.h"
#include "game/data/core/BroadcastEvents.h"
#include "game/scene/ui/UIManager.h"

namespace airport {

void TerminalExteriorEnabler::Start() {
    // The callback holds a Ref and tests it, so a broadcast arriving after the component is gone
    // does nothing instead of using a dead pointer.
    engine::Ref<TerminalExteriorEnabler> self(this);
    _listener = platform::Messenger::AddListener<>(BroadcastEvents::SwitchView, [self] {
        if (self) self->SetTerminalExteriorState();
    });
}

// The listener ends with the component, so a destroyed one is never called.
void TerminalExteriorEnabler::OnDestroy() {
    if (_listener != platform::ListenerId::None) platform::Messenger::RemoveListener(BroadcastEvents::SwitchView, _listener);
    _listener = platform::ListenerId::None;
}

void TerminalExteriorEnabler::SetTerminalExteriorState() {
    if (_terminalExteriorObject) _terminalExteriorObject->SetActive(UIManager::IsExteriorView().Value());
}

}  // namespace airport

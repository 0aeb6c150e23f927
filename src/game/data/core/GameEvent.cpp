#include "game/data/core/GameEvent.h"

namespace airport {

void GameEvent::Raise() {
    // Copies: a response that unregisters itself does not make this raise skip another.
    const std::vector<GameEventListener*> listeners = _listeners;
    const std::vector<Response> responses = _responses;
    for (auto it = listeners.rbegin(); it != listeners.rend(); ++it) (*it)->OnEventRaised();
    for (auto it = responses.rbegin(); it != responses.rend(); ++it)
        if (*it && **it) (**it)();
}

}  // namespace airport

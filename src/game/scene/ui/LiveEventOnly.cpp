/*
 * Ties an object's active state to the live event manager's main event by hiding it first, then
 * following later changes through a subscription.
 */
#include "game/scene/ui/LiveEventOnly.h"

#include <memory>

#include "engine/GameObject.h"
#include "game/services/liveops/LiveEvent.h"
#include "game/services/liveops/LiveEventManager.h"

namespace airport {

void LiveEventOnly::Awake() {
    gameObject()->SetActive(false);
    LiveEventManager* manager = LiveEventManager::Instance();
    if (!manager) return;
    const engine::Ref<LiveEventOnly> self(this);
    // Skip(1) drops the value replayed on subscribing, so an event already set at creation does
    // not show the object.
    _mainEvent = rx::Observable<std::shared_ptr<LiveEvent>>(manager->MainEvent()).Skip(1).Subscribe([self](const std::shared_ptr<LiveEvent>& event) {
        if (LiveEventOnly* only = self.Get()) only->gameObject()->SetActive(event != nullptr);
    });
}

void LiveEventOnly::OnEnable() {
    const LiveEventManager* manager = LiveEventManager::Instance();
    if (!manager || !manager->MainEvent().Value()) gameObject()->SetActive(false);
}

}  // namespace airport

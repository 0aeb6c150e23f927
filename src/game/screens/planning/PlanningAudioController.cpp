#include "game/screens/planning/PlanningAudioController.h"

#include "engine/GameObject.h"
#include "game/screens/planning/UIPlanningManager.h"

namespace airport {
namespace {

// An event left unset is looked up by its path when first played, so that a game without the
// banks warns only when a sound is asked for.
void PlayOrFind(StudioEventEmitter* emitter, EventReference& event, const char* path) {
    if (event.IsNull()) event = EventReference::Find(path);
    StudioEventEmitterExtensions::Play(emitter, event);
}

}  // namespace

void PlanningAudioController::Awake() {
    if (!GetComponent<StudioEventEmitter>()) gameObject()->AddComponent<StudioEventEmitter>();
}

void PlanningAudioController::OnEnable() {
    engine::Ref<PlanningAudioController> self(this);
    subscriptions_.Add(UIPlanningManager::OnFlightSelected().Subscribe([self](const rx::Unit&) {
        if (PlanningAudioController* c = self.Get()) PlayOrFind(c->GetComponent<StudioEventEmitter>(), c->_onFlightSelected, "event:/UI/Click");
    }));
    subscriptions_.Add(UIPlanningManager::OnFlightPlanningSuccess().Subscribe([self](const rx::Unit&) {
        if (PlanningAudioController* c = self.Get())
            PlayOrFind(c->GetComponent<StudioEventEmitter>(), c->_onFlightPlanningSuccess, "event:/UI/TapToCollect");
    }));
    subscriptions_.Add(UIPlanningManager::OnFlightPlanningFailed().Subscribe([self](const rx::Unit&) {
        if (PlanningAudioController* c = self.Get()) PlayOrFind(c->GetComponent<StudioEventEmitter>(), c->_onFlightPlanningFailed, "event:/UI/Failure");
    }));
}

void PlanningAudioController::OnDisable() { subscriptions_.Clear(); }

}  // namespace airport

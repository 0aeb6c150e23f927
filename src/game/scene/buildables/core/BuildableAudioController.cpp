/*
 * Turns a buildable's events into sounds. Once the game is ready the component finds its buildable
 * and emitter and subscribes its handlers; from then on they run only when the buildable reports
 * something, and the subscriptions end with this component.
 */
#include "game/scene/buildables/core/BuildableAudioController.h"

#include "game/data/tinkerholt/ObservableDestroyTrigger.h"
#include "game/scene/buildables/core/Buildable.h"

namespace airport {

void BuildableAudioController::OnGameReady() {
    _buildable = GetComponentInParent<Buildable>(true);
    _emitter = GetComponent<StudioEventEmitter>();
    if (!_buildable) return;
    Tinkerholt::AddTo(_buildable->OnPlace.Subscribe([this](Buildable*) { OnBuildablePlaced(); }), this);
    // Skip(1) drops the first value, so the status the buildable already has at subscription makes
    // no sound.
    Tinkerholt::AddTo(_buildable->ObserveCurrentBuilderStatus().Skip(1).Subscribe([this](const BuilderStatus& s) { OnBuildableStatusChanged(s); }),
                      this);
    // No Skip here: a buildable that is already Active must start its ambient sound too.
    Tinkerholt::AddTo(_buildable->ObserveCurrentBuilderStatus().Subscribe([this](const BuilderStatus& s) { OnBuildableInitialized(s); }), this);
    // For the values false, true, true, false the first is skipped and the repeat dropped, leaving
    // one select and one unselect sound.
    Tinkerholt::AddTo(_buildable->Selected().Skip(1).DistinctUntilChanged().Subscribe([this](const bool& selected) { OnSelectedStateChanged(selected); }),
                      this);
    Tinkerholt::AddTo(_buildable->OnPickUp.Subscribe([this](Buildable*) { OnPickUp(); }), this);
}

void BuildableAudioController::OnBuildablePlaced() { StudioEventEmitterExtensions::Play(_emitter, _placeEvent); }

void BuildableAudioController::OnBuildableStatusChanged(BuilderStatus status) {
    for (const BuildableStatusEvent& entry : _statusChangedEvents)
        if (entry.status == status) {
            StudioEventEmitterExtensions::Play(_emitter, entry.audioEvent);
            return;
        }
}

void BuildableAudioController::OnBuildableInitialized(BuilderStatus status) {
    if (status == BuilderStatus::Active && _sceneAmbient) _sceneAmbient->Play();
}

void BuildableAudioController::OnSelectedStateChanged(bool selected) {
    StudioEventEmitterExtensions::Play(_emitter, selected ? _selectEvent : _unselectedEvent);
}

void BuildableAudioController::OnPickUp() { StudioEventEmitterExtensions::Play(_emitter, _pickupEvent); }

}  // namespace airport

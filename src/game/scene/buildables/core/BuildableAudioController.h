#pragma once
// A placed buildable's sounds through the emitter on its object: put down, status changes (the
// first matching entry), selected and unselected, picked up to move; and its radio once Active.
#include <vector>

#include "game/data/core/BuilderStatus.h"
#include "game/data/core/GameReadyComponent.h"
#include "game/scene/views/audio/AudioControllers.h"

namespace airport {

class Buildable;

class BuildableAudioController : public GameReadyComponent {
public:
    struct BuildableStatusEvent {
        BuilderStatus status = BuilderStatus::None;
        EventReference audioEvent;
    };
    RadioReceiver* _sceneAmbient = nullptr;
    EventReference _placeEvent, _selectEvent, _unselectedEvent, _pickupEvent;
    std::vector<BuildableStatusEvent> _statusChangedEvents;

    void OnBuildablePlaced();
    void OnBuildableStatusChanged(BuilderStatus status);
    void OnBuildableInitialized(BuilderStatus status);
    void OnSelectedStateChanged(bool selected);
    void OnPickUp();

protected:
    void OnGameReady() override;

private:
    Buildable* _buildable = nullptr;
    StudioEventEmitter* _emitter = nullptr;
};

}  // namespace airport

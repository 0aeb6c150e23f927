#pragma once
// The step kinds whose behaviour needs nothing above the content: a trigger on the save's load,
// a completion event on a timer, and the checkpoint action (its run-time rule, which reads the
// funnel run time, is registered by the tutorial service: TutorialKinds).
//
// Content-pack fields: FTUEOnTimerOverEvent "timer" (seconds, not negative); CheckpointAction
// "actionsOnReload" ([FTUEAction], optional).
#include <vector>

#include "game/data/config/tutorial/TutorialSteps.h"

namespace airport {

// Each true value of the save-loaded flag (at once when the save is already loaded).
class SaveLoadedTrigger : public FTUETrigger {
public:
    rx::Observable<rx::Unit> CreateTriggerEvent() override;
};

// One signal `timer` seconds (frame time) after the subscription; a block resumed at a
// checkpoint starts its timer again.
class FTUEOnTimerOverEvent : public FTUECompletionEvent {
public:
    void Read(ConfigReader& reader) override;
    rx::Observable<rx::Unit> CreateCompletionEvent() override;
    float Timer() const { return _timer; }
    void SetTimer(float seconds) { _timer = seconds; }

private:
    float _timer = 0.0f;
};

// Stores the checkpoint when played; during a checkpoint replay runs its reload actions instead.
class CheckpointAction : public FTUEAction {
public:
    void Read(ConfigReader& reader) override;
    const std::vector<FTUEAction*>& ActionsOnReload() const { return _actionsOnReload; }
    std::vector<FTUEAction*> _actionsOnReload;
};

}  // namespace airport

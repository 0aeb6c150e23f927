#pragma once
// Runs the post-information queue (pending purchases and the like) once the game is ready: from
// the first time the home page is on top of the screen stack, at every change of the stack (and at
// every change of the moment itself), the moment is right while no offline simulation runs and the
// camera is not switching views. The loop lives as long as this component. Main thread.
#include "game/data/core/GameReadyComponent.h"
#include "rx/Disposable.h"
#include "rx/Observable.h"

namespace airport {

class PostInformationTriggers : public GameReadyComponent {
public:
    // Also here: a scene torn down by a process reset frees its objects without OnDestroy.
    ~PostInformationTriggers() override { _loop.Dispose(); }
    // The trigger the loop follows (tests read it).
    static rx::Observable<bool> Trigger();
    static bool HomePageOnTop();
    // No offline simulation runs and the camera is not switching views.
    static bool MomentIsRight();

protected:
    void OnGameReady() override;
    void OnDestroy() override { _loop.Dispose(); }

private:
    rx::Disposable _loop;
};

}  // namespace airport

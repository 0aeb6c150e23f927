#pragma once
// Runs the post-information queue (pending purchases, the offline popup, daily rewards, funnels,
// news) once the game is ready. Nothing is given before the homepage has been on top of the screen
// stack once; from then on, at every change of the stack (and at every change of the moment
// itself), the moment is right while no offline simulation runs and the camera is not switching
// views. Leaving the homepage later does not stop it: the entries' own states do that. The loop
// lives as long as this component. Main thread.
#include "game/data/core/GameReadyComponent.h"
#include "rx/Disposable.h"
#include "rx/Observable.h"

namespace airport {
namespace Orvelle {
class ScreenElement;
class ScreenStack;
}  // namespace Orvelle

class PostInformationTriggers : public GameReadyComponent {
public:
    // Also here: a scene torn down by a process reset frees its objects without OnDestroy.
    ~PostInformationTriggers() override { _loop.Dispose(); }

    // The stack and homepage it watches; unset, the UI's (UIManager).
    Orvelle::ScreenStack* _screenStack = nullptr;
    Orvelle::ScreenElement* _homepageElement = nullptr;

    // For the current list and each change of it: the list is not empty and its top is the homepage.
    rx::Observable<bool> HomepageObservable() const;
    // The trigger handed to the scheduler: no value before the homepage's first true, then the
    // moment at each change of the stack and of the moment.
    rx::Observable<bool> TriggerReady() const;

    // TriggerReady over the UI's stack and homepage (tests read it).
    static rx::Observable<bool> Trigger();
    static bool HomePageOnTop();
    // No offline simulation runs and the camera is not switching views.
    static bool MomentIsRight();

protected:
    void OnGameReady() override;
    void OnDestroy() override { _loop.Dispose(); }

private:
    static rx::Observable<bool> HomepageObservable(Orvelle::ScreenStack* stack, const Orvelle::ScreenElement* homepage);
    static rx::Observable<bool> TriggerReady(Orvelle::ScreenStack* stack, const Orvelle::ScreenElement* homepage);
    rx::Disposable _loop;
};

}  // namespace airport

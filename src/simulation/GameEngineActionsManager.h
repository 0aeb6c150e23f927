#pragma once
// The scheduled engine actions (passenger arrivals, landings), as far as the simulation host needs
// them today: the subscription to the game date that runs due actions. No action can be scheduled
// until the actions come with their Part, so the subscription runs nothing yet.
#include "engine/MonoBehaviour.h"
#include "rx/SerialDisposable.h"

namespace airport {

class GameEngineActionsManager : public engine::MonoBehaviour {
public:
    void SubscribeToGameDate();
    void DisposeGameDateSubscription();
    bool IsSubscribedToGameDate() const { return subscribed_; }
    void ClearAlreadyDoneGameEngineActions() {}

protected:
    void OnDestroy() override { DisposeGameDateSubscription(); }

private:
    rx::SerialDisposable gameDateSubscription_;
    bool subscribed_ = false;
};

}  // namespace airport

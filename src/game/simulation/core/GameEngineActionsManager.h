#pragma once
// The scheduled actions of the live simulation: each planned flight's passenger arrival and
// landing at their game times. Due actions run in time order whenever the game date moves; a
// landing waits while the runway (or the link at its end) is busy, and a passenger landing held
// longer than its aircraft type allows is cancelled. Nothing runs while an offline replay runs.
//
// A held landing's waits belong to its action: they are disposed when the action is removed, on
// Dispose (and so on the game reset), and a held landing whose wait is dropped that way becomes
// due at the current game time so that it is retried (or cleared after the replay).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/data/core/GameReadyComponent.h"
#include "rx/SerialDisposable.h"
#include "game/simulation/core/GameEngineAction.h"

namespace airport {

class EngineRunway;
class IFlight;
class PAXFlight;
class TaxiwayLink;

class GameEngineActionsManager : public GameReadyComponent {
public:
    static constexpr const char* kRemoveArrivalMissingError = "Couldn't find the associated Action to 'Remove Passenger Arrival' for flight : ";
    static constexpr const char* kRemoveArrivalLog = "Remove Passengers Arrival for flight : ";
    static constexpr const char* kStartArrivalLog = "Start Passengers Arrival\n";

    // The manager of the engine in the scene, or null.
    static GameEngineActionsManager* Current();

    std::vector<std::shared_ptr<GameEngineAction>>& Actions() { return _actions; }

    // Dropped silently when timeInSeconds is already past.
    GameEngineAction* AddGameEngineAction(ActionType actionType, const std::string& actionId, int64_t timeInSeconds,
                                          GameEngineAction::Callback action, const std::string& callbackName);
    GameEngineAction* AddStartPassengersArrivalAction(PAXFlight& flight);
    GameEngineAction* AddTriggerLandingAction(IFlight& flight);
    // Removes the first action of the flight (of any kind).
    void RemoveStartPassengersArrivalAction(PAXFlight& flight);
    // Removes the action (disposing its waits); false when it is not listed.
    bool RemoveAction(const GameEngineAction* action);
    // The flight's pending landing action, or null.
    GameEngineAction* FindLandingAction(const std::string& flightId);
    bool IsListed(const GameEngineAction* action) const;
    // Removes, without running them, the actions due at or before the current game time.
    void ClearAlreadyDoneGameEngineActions();

    void SubscribeToGameDate();
    void Dispose();
    // What the game reset calls: the same as Dispose.
    void DisposeGameDateSubscription() { Dispose(); }
    bool IsSubscribedToGameDate() const { return subscribed_; }
    void ExecuteNextActionIfNeeded();

    GameEngineAction::Result StartPassengersArrival(PAXFlight& flight);
    GameEngineAction::Result TriggerAircraftLandingIfPossible(GameEngineAction& action, IFlight& flight);
    void CancelOrDelayFlight(GameEngineAction& action, IFlight& flight);
    // Creates the aircraft and starts its landing at once; nothing for a cancelled flight.
    static void TriggerAircraftLanding(IFlight& flight);

protected:
    void OnGameReady() override;
    void OnDestroy() override;

private:
    void SubscribeToCancelOrDelayFlight(GameEngineAction& action, IFlight& flight, TaxiwayLink& runwayEndLink);
    void SubscribeToCancelOrDelayFlight(GameEngineAction& action, IFlight& flight, EngineRunway& runway);

    std::vector<std::shared_ptr<GameEngineAction>> _actions;
    int64_t _lastSavedSecond = -1;
    rx::SerialDisposable _timeDisposable;
    bool subscribed_ = false;
};

}  // namespace airport

/*
 * Queues flight actions and runs the due ones each time the game date's subscription reports a
 * change. A callback's result decides whether its action leaves the list or gets a new due time. A
 * landing that finds the runway or its end link busy is parked at kNever with waits armed; when
 * one fires, CancelOrDelayFlight either cancels the flight or makes the action due now, and the
 * next pass checks the runway again. Callbacks and waits hold plain pointers to flights and
 * actions, so membership in _actions is checked before an action is used late.
 */
#include "game/simulation/core/GameEngineActionsManager.h"

#include <algorithm>

#include "engine/Debug.h"
#include "game/data/core/Utils.h"
#include "game/data/config/PAXAircraftType.h"
#include "game/data/config/PaxDensityInfo.h"
#include "game/save/usersave/DatabaseUserSave.h"
#include "game/save/usersave/UserSaveManager.h"
#include "game/simulation/history/PlayerHistoryData.h"
#include "game/simulation/core/AircraftGenerator.h"
#include "game/simulation/core/FlightExtensions.h"
#include "game/simulation/core/GameDate.h"
#include "game/simulation/core/GameEngine.h"
#include "game/simulation/core/LightSimulation.h"
#include "game/simulation/core/PAXFlight.h"
#include "game/simulation/core/SimulationEngine.h"
#include "game/simulation/core/SimulationResult.h"
#include "game/simulation/core/SimulationUtils.h"
#include "game/simulation/airside/EngineRunway.h"

namespace airport {
namespace {

// Erases every copy of the id; an id that is not in the list changes nothing, so callers need not
// check first.
void RemoveWaiting(const std::string& flightId) {
    auto& waiting = SimulationEngine::AircraftWaitingForLanding();
    waiting.erase(std::remove(waiting.begin(), waiting.end(), flightId), waiting.end());
}

}  // namespace

GameEngineActionsManager* GameEngineActionsManager::Current() {
    GameEngine* engine = GameEngine::Instance();
    return engine ? &engine->ActionsManager() : nullptr;
}

GameEngineAction* GameEngineActionsManager::AddGameEngineAction(ActionType actionType, const std::string& actionId,
                                                                int64_t timeInSeconds, GameEngineAction::Callback action,
                                                                const std::string& callbackName) {
    // A time equal to the current second is still accepted and runs at the next pass. Callers get
    // null for an earlier one and must not assume an action exists.
    if (timeInSeconds < GameEngine::GetTime()) return nullptr;
    auto added = std::make_shared<GameEngineAction>();
    added->TimeToExecute = timeInSeconds;
    added->Type = actionType;
    added->ActionTypeId = actionId;
    added->ActionToExecute = std::move(action);
    added->CallbackName = callbackName;
    added->GenerateId();
    _actions.push_back(added);
    // The list owns the action; this pointer is good only until RemoveAction drops it.
    return added.get();
}

// Due the type's lead time before the planned landing: a landing at 36000 with a lead of 5400
// gives 30600. Without a type or density info the lead is 0. The callback keeps a plain pointer,
// so the flight must outlive its action.
GameEngineAction* GameEngineActionsManager::AddStartPassengersArrivalAction(PAXFlight& flight) {
    PAXAircraftType* type = flight.AircraftType();
    const int64_t before = type && type->GetPaxDensityInfo() ? type->GetPaxDensityInfo()->StartToArriveBeforeLandingInSec() : 0;
    PAXFlight* target = &flight;
    return AddGameEngineAction(ActionType::TriggerPassengerArrival, flight.FlightId(), flight.TheoreticalLandingStartTime() - before,
                               [this, target](GameEngineAction&) { return StartPassengersArrival(*target); },
                               "StartPassengersArrival");
}

GameEngineAction* GameEngineActionsManager::AddTriggerLandingAction(IFlight& flight) {
    const ActionType type = dynamic_cast<PAXFlight*>(&flight) ? ActionType::TriggerPaxAircraftLanding
                                                              : ActionType::TriggerGeneralAviationAircraftLanding;
    IFlight* target = &flight;
    // The later of the planned and real start counts: planned 10000 and real 10300 gives 10300,
    // while a real start below the planned one has no effect.
    return AddGameEngineAction(type, flight.FlightId(), std::max(flight.TheoreticalLandingStartTime(), flight.RealLandingStartTime()),
                               [this, target](GameEngineAction& action) { return TriggerAircraftLandingIfPossible(action, *target); },
                               "TriggerAircraftLandingIfPossible");
}

void GameEngineActionsManager::RemoveStartPassengersArrivalAction(PAXFlight& flight) {
    for (const auto& action : _actions) {
        if (action->ActionTypeId != flight.FlightId()) continue;
        engine::Debug::Log(std::string(kRemoveArrivalLog) + flight.FlightId());
        RemoveAction(action.get());
        // The loop has to end here, because RemoveAction has just erased an element of the vector
        // being iterated.
        return;
    }
    engine::Debug::LogError(std::string(kRemoveArrivalMissingError) + flight.FlightId());
}

// The action is unlisted before its waits are disposed, so IsListed already answers false for it
// while they are torn down.
bool GameEngineActionsManager::RemoveAction(const GameEngineAction* action) {
    auto found = std::find_if(_actions.begin(), _actions.end(), [action](const auto& held) { return held.get() == action; });
    if (found == _actions.end()) return false;
    const std::shared_ptr<GameEngineAction> keep = *found;  // alive while its waits are disposed
    _actions.erase(found);
    keep->Waits.Dispose();
    return true;
}

GameEngineAction* GameEngineActionsManager::FindLandingAction(const std::string& flightId) {
    for (const auto& action : _actions)
        if (action->ActionTypeId == flightId && action->IsLanding()) return action.get();
    return nullptr;
}

// The pointer is only compared, not read, so the test itself does not need the action to be alive.
bool GameEngineActionsManager::IsListed(const GameEngineAction* action) const {
    return std::any_of(_actions.begin(), _actions.end(), [action](const auto& held) { return held.get() == action; });
}

void GameEngineActionsManager::ClearAlreadyDoneGameEngineActions() {
    const int64_t now = GameEngine::GetTime();
    // Collected first because RemoveAction erases from _actions. Landings parked at kNever are not
    // due and stay, which is why Dispose gives them a real time.
    std::vector<GameEngineAction*> done;
    for (const auto& action : _actions)
        if (action->TimeToExecute <= now) done.push_back(action.get());
    for (GameEngineAction* action : done) RemoveAction(action);
}

void GameEngineActionsManager::OnGameReady() { SubscribeToGameDate(); }

void GameEngineActionsManager::OnDestroy() { Dispose(); }

void GameEngineActionsManager::SubscribeToGameDate() {
    GameDate* date = GameEngine::GetGameDate();
    if (!date) return;
    // Set replaces an earlier subscription, so subscribing again does not run actions twice.
    // Skip(1) passes over the date delivered on subscribing, and SkipWhile drops only the leading
    // values that still show the last handled second; after the first different one, every change
    // goes through.
    _timeDisposable.Set(date->Date.Skip(1)
                            .SkipWhile([this](const DateTime& value) { return value.Second() == _lastSavedSecond; })
                            .Subscribe([this](const DateTime& value) {
                                _lastSavedSecond = value.Second();
                                ExecuteNextActionIfNeeded();
                            }));
    subscribed_ = true;
}

void GameEngineActionsManager::Dispose() {
    _timeDisposable.Set(rx::Disposable());
    subscribed_ = false;
    // A held landing loses its wait: it becomes due now, to be retried or cleared after a replay.
    const int64_t now = GameEngine::GetTime();
    for (const auto& action : _actions) {
        if (action->Waits.Count() == 0) continue;
        // Clear rather than Dispose: the action stays listed and may be held again, which adds new
        // waits to the same container.
        action->Waits.Clear();
        // Only the parked time is replaced; an action that has a real retry time keeps it.
        if (action->TimeToExecute == GameEngineAction::kNever) action->TimeToExecute = now;
    }
}

void GameEngineActionsManager::ExecuteNextActionIfNeeded() {
    if (LightSimulation::SimulationIsRunning().Value() || _actions.empty()) return;
    const int64_t now = GameEngine::GetTime();
    // A snapshot with shared ownership: callbacks may add to or remove from _actions while this
    // loop runs, and an action removed meanwhile must stay alive until the loop is past it.
    std::vector<std::shared_ptr<GameEngineAction>> due;
    for (const auto& action : _actions)
        if (action->TimeToExecute <= now) due.push_back(action);
    if (due.empty()) return;
    const bool tower = SimulationEngine::EngineATCCount() > 0;
    // With a tower, a passenger and a general-aviation landing both due at 5000 run passenger
    // first. Actions that compare equal keep the order in which they were added.
    std::stable_sort(due.begin(), due.end(), [tower](const auto& a, const auto& b) { return a->CompareTo(*b, tower) < 0; });
    std::vector<GameEngineAction*> executed;
    for (const auto& action : due) {
        // An earlier action may have removed this one (a cancelled flight's landing).
        if (!IsListed(action.get()) || !action->ActionToExecute) continue;
        const GameEngineAction::Result result = action->ActionToExecute(*action);
        if (result.first)
            executed.push_back(action.get());
        else
            action->TimeToExecute = result.second;
    }
    for (GameEngineAction* action : executed) RemoveAction(action);
}

GameEngineAction::Result GameEngineActionsManager::StartPassengersArrival(PAXFlight& flight) {
    PAXAircraftType* type = flight.AircraftType();
    // Must match the lead used in AddStartPassengersArrivalAction, so that the flow's window opens
    // at the time this action was due.
    const int64_t before = type && type->GetPaxDensityInfo() ? type->GetPaxDensityInfo()->StartToArriveBeforeLandingInSec() : 0;
    Pellumbra::PassengerFlow flow =
        SimulationUtils::GetPassengerFlowOnDeparture(flight, flight.TheoreticalLandingStartTime() - before, flight.TheoreticalTakeOffEndTime());
    // A diagnostic with every arrival time of the flow: verbose only.
    engine::Debug::LogVerbose(std::string(kStartArrivalLog) + flow.ToString());
    GameEngine::CreatePaxDensityProgress(flight, std::move(flow));
    // Done in one run; the time in the pair is ignored when the first value is true.
    return {true, 0};
}

// Checks the end link first, then the use and next free time of the first registered runway; only
// when all allow it does the landing start. Otherwise it arms waits and parks the action.
GameEngineAction::Result GameEngineActionsManager::TriggerAircraftLandingIfPossible(GameEngineAction& action, IFlight& flight) {
    const std::vector<EngineRunway*> runways = SimulationEngine::EngineRunways();
    // A landing that could not start moves its own action to its retry time: it stays listed.
    const auto land = [&action, &flight]() -> GameEngineAction::Result {
        const int64_t due = action.TimeToExecute;
        TriggerAircraftLanding(flight);
        // Example: due at 1000 and moved to 1060 during the call at time 1000 gives (false, 1060).
        // An unchanged time, as for a cancelled flight, counts as done and the action is removed.
        if (action.TimeToExecute != due && action.TimeToExecute > GameEngine::GetTime()) return {false, action.TimeToExecute};
        return {true, 0};
    };
    if (runways.empty()) {
        // No runway twin registered (an airport being set up): nothing to wait for.
        RemoveWaiting(flight.FlightId());
        return land();
    }
    EngineRunway& runway = *runways.front();
    // A runway whose points are not set yet has no end link to wait for.
    if (TaxiwayLink* endLink = runway.RunwayEndLink(); endLink && endLink->IsOccupied()) {
        SubscribeToCancelOrDelayFlight(action, flight, *endLink);
        return {false, GameEngineAction::kNever};
    }
    if (!runway.IsCurrentlyUsed().Value() && GameEngine::GetTime() >= runway.NextTimeItIsAvailable()) {
        RemoveWaiting(flight.FlightId());
        return land();
    }
    SubscribeToCancelOrDelayFlight(action, flight, runway);
    return {false, GameEngineAction::kNever};
}

void GameEngineActionsManager::SubscribeToCancelOrDelayFlight(GameEngineAction& action, IFlight& flight, TaxiwayLink& runwayEndLink) {
    action.Waits.Clear();  // the previous hold's waits have fired or are obsolete
    GameEngineAction* target = &action;
    IFlight* held = &flight;
    // Only a count of zero passes, and Take(1) ends the wait after it, so one hold leads to one
    // decision.
    action.Waits.Add(runwayEndLink.AircraftCount()
                         .Where([](const int32_t& count) { return count == 0; })
                         .Take(1)
                         .Subscribe([this, target, held](const int32_t&) { CancelOrDelayFlight(*target, *held); }));
}

void GameEngineActionsManager::SubscribeToCancelOrDelayFlight(GameEngineAction& action, IFlight& flight, EngineRunway& runway) {
    action.Waits.Clear();
    GameEngineAction* target = &action;
    IFlight* held = &flight;
    // Two waits share this flag, so whichever comes first decides and the other does nothing for
    // this hold.
    auto fired = std::make_shared<bool>(false);
    auto fire = [this, target, held, fired] {
        if (*fired) return;
        *fired = true;
        CancelOrDelayFlight(*target, *held);
    };
    // Skip(1) ignores the present state: a runway that is unused but not yet available would
    // otherwise end the hold at once.
    action.Waits.Add(runway.IsCurrentlyUsed().Skip(1).Where([](const bool& used) { return !used; }).Subscribe([fire](const bool&) {
        fire();
    }));
    EngineRunway* watched = &runway;
    if (GameDate* date = GameEngine::GetGameDate())
        action.Waits.Add(date->Date.Skip(1).Subscribe([fire, watched](const DateTime& value) {
            // Also ends the hold at the next date change when the free time has passed but the
            // runway is still in use; the landing is then rechecked and, if needed, held again.
            if (Utils::DateTimeToTimestamp(value) >= watched->NextTimeItIsAvailable()) fire();
        }));
}

void GameEngineActionsManager::CancelOrDelayFlight(GameEngineAction& action, IFlight& flight) {
    // A wait may outlive what it waited for: the action removed, the flight cancelled or flown.
    if (!IsListed(&action) || flight.IsCancelled() || flight.IsFlown()) return;
    const bool replaying = LightSimulation::SimulationIsRunning().Value();
    PlayerHistoryData::RecordHistoryItemDebug(HistoryRecordId::FlightTookOff,
                                              flight.FlightId() + (replaying ? " CancelOrDelayFlight (simulation)"
                                                                             : " CancelOrDelayFlight (ingame)"));
    const int64_t now = GameEngine::GetTime();
    if (auto* pax = dynamic_cast<PAXFlight*>(&flight);
        pax && pax->TheoreticalLandingStartTime() + pax->MaxDelayBeforeFlightCancellation() < now) {
        // Shared ownership for the rest of this block: the call may come from one of the action's
        // own waits, and RemoveAction would otherwise destroy the action and its waits at once.
        const std::shared_ptr<GameEngineAction> keep = [&] {
            for (const auto& held : _actions)
                if (held.get() == &action) return held;
            return std::shared_ptr<GameEngineAction>();
        }();
        FlightExtensions::CancelAndRemoveAssociatedPassengers(*pax, true);
        RemoveWaiting(flight.FlightId());
        RemoveAction(&action);
        // Its row is rewritten at once (queued in the replay's result while one runs): a restart
        // restores it cancelled rather than flying it again.
        if (replaying) {
            if (SimulationResult* result = LightSimulation::GetSimulationResult()) result->FlightsToUpdate.push_back(pax);
        } else if (DatabaseUserSave* save = UserSaveManager::UserSaveIfOpen()) {
            save->UpdateFlights(std::vector<PAXFlight*>{pax});
        }
        return;
    }
    auto& waiting = SimulationEngine::AircraftWaitingForLanding();
    // Each hold that ends comes through here, so the search keeps a flight held several times from
    // being listed twice.
    if (std::find(waiting.begin(), waiting.end(), flight.FlightId()) == waiting.end()) waiting.push_back(flight.FlightId());
    // Does not start the landing. The action becomes due for the next pass, which checks the
    // runway again, as another landing may have taken it.
    action.TimeToExecute = now;
}

void GameEngineActionsManager::TriggerAircraftLanding(IFlight& flight) {
    // Keeps a flight cancelled after its landing was scheduled from getting an aircraft.
    if (flight.IsCancelled()) return;
    AircraftGenerator::CreateAircraftAndStartLanding(flight);
}

}  // namespace airport

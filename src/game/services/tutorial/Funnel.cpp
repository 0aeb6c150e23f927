/*
 * Plays one tutorial funnel as a chain of subscriptions. Initialize arms the triggers behind a
 * gate, Trigger tags the funnel as started and hands its first block to the scheduler, and each
 * block's completion flag leads to the next until EndFunnel raises _completed and, a frame later,
 * the manager is told. GoToCheckpoint enters the chain midway by replaying the earlier blocks as
 * completed ones. Callbacks that reach back into the funnel hold it weakly, so it must be owned by
 * a shared_ptr or they do nothing.
 */
#include "game/services/tutorial/Funnel.h"

#include "engine/Debug.h"
#include "game/data/config/tutorial/TutorialConfig.h"
#include "game/data/config/tutorial/TutorialSteps.h"
#include "game/data/core/ColorLog.h"
#include "game/data/core/CustomException.h"
#include "game/data/core/DebugUtils.h"
#include "game/data/core/FTUEPlayerPref.h"
#include "game/data/core/StackTraces.h"
#include "game/services/analytics/Analytics.h"
#include "game/services/backend/CrashlyticsCustomKeys.h"
#include "game/services/tutorial/FunnelManager.h"
#include "game/services/tutorial/PostInformationScheduler.h"
#include "rx/FrameStreams.h"
#include "rx/Scheduler.h"
#include "rx/TimeOperators.h"

namespace airport {
namespace {

// The latest values of all the streams, AND-ed; an empty list holds.
rx::Observable<bool> AllTrue(std::vector<rx::Observable<bool>> conditions) {
    if (conditions.empty()) return rx::Return(true);
    // Folded pairwise: a, b, c become (a && b) && c. CombineLatest waits for both sides, so the
    // first result comes only after every condition has given a value.
    rx::Observable<bool> all = conditions.front();
    for (size_t i = 1; i < conditions.size(); ++i)
        all = rx::CombineLatest(all, conditions[i], [](const bool& a, const bool& b) { return a && b; });
    return all;
}

rx::Observable<bool> Conditions(const std::vector<FTUEUnlockCondition*>& conditions) {
    std::vector<rx::Observable<bool>> streams;
    // A null entry counts as a condition that never holds: a hole in the list keeps the funnel
    // locked instead of opening it.
    for (FTUEUnlockCondition* condition : conditions)
        streams.push_back(condition ? condition->IsValid() : rx::Return(false));
    return AllTrue(std::move(streams));
}

void SendEvent(const char* name, std::vector<AnalyticsParameter> parameters) {
    // Sent to the backend too, without the player's currencies.
    Analytics::LogEvent(name, true, false, std::move(parameters));
}

void ReportIssue(const std::string& reason) {
    // The exception is built only to carry the message and the stack; it is not thrown, so play
    // goes on.
    DebugUtils::ReportIssue(CustomException(DebugUtils::CreateDebugMessage(reason), nullptr, StackTraces::Current()));
}

}  // namespace

// ---- block ----

const std::string& FunnelBlock::Id() const { return _block->Id(); }

void FunnelBlock::CreateCompletionEvents(Funnel& funnel) {
    std::vector<rx::Observable<rx::Unit>> events;
    for (FTUECompletionEvent* event : _block->CompletionEvents())
        if (event) events.push_back(event->CreateCompletionEvent());
    if (events.empty()) {
        // Nothing would ever end it: the funnel would hold the game for ever.
        ReportIssue("Tutorial block " + Id() + " of funnel " + funnel.Id() + " has no completion event: completed on the next frame");
        events.push_back(rx::NextFrame());
    }
    FunnelBlock* self = this;
    // Copied, so the callback below needs no reference to the funnel.
    const std::string funnelId = funnel.Id();
    FunnelManager* manager = FunnelManager::Instance();
    // Any one of the events completes the block; Take(1) ignores the others.
    _completionEventDisposable = rx::Merge(std::move(events)).Take(1).Subscribe([self, funnelId, manager](const rx::Unit&) {
        // Sent before the flag is raised, so this event precedes whatever the flag's observers do.
        SendEvent(FunnelBlockCompletedEvent, {{BlockIdParam, self->Id()}, {Funnel::FunnelIdParam, funnelId}});
        self->_blockIsCompleted.SetValue(true);
        if (manager) manager->Log("[Funnel] Block completed " + self->Id());
    });
}

void FunnelBlock::ExecuteActions(Funnel& funnel) {
    for (FTUEAction* action : _block->Actions())
        if (action) action->Execute(funnel);
}

void FunnelBlock::Dispose() {
    // Raising the flag by hand undoes the block-scoped effects. No completed event is sent for it,
    // as that happens only in the completion subscription.
    _blockIsCompleted.SetValue(true);
    _completionEventDisposable.Dispose();
}

// ---- funnel ----

Funnel::~Funnel() {
    _triggerDisposable.Dispose();
    _currentBlockDisposable.Dispose();
    _autocompletionDisposable.Dispose();
    _funnelCompletionDisposable.Dispose();
}

const std::string& Funnel::Id() const { return _funnelConfig->Id(); }

bool Funnel::IsMandatory() const {
    const auto& source = FunnelManager::MandatoryFunnelSource();
    // With no source installed no funnel is mandatory, and each waits for the scheduler's empty
    // list.
    return source && source(Id());
}

void Funnel::Initialize() {
    std::vector<rx::Observable<rx::Unit>> triggers;
    for (FTUETrigger* trigger : _funnelConfig->Triggers())
        if (trigger) triggers.push_back(trigger->CreateTriggerEvent());

    FunnelManager* manager = _manager;
    const rx::Observable<bool> inProgress = rx::Observable<bool>(manager->AFunnelIsInProgress());
    // A mandatory funnel may start at once; another waits until the scheduler found nothing to
    // run, a frame later (and is confirmed again at each later empty list).
    const rx::Observable<bool> ready =
        IsMandatory() ? rx::Return(true)
                      : PostInformationScheduler::Instance().EmptyListObservable().Where([](const bool& empty) { return empty; }).DelayFrame(1);
    // Opens when the funnel is ready and no other is in progress, and closes again when one
    // starts. While closed the path below is swapped for Never, so neither a trigger nor a forced
    // start gets through; reopening subscribes to the path afresh.
    const rx::Observable<bool> gate = rx::CombineLatest(ready, inProgress, [](const bool& r, const bool& busy) { return r && !busy; });
    const rx::Observable<bool> unlocked = Conditions(_funnelConfig->UnlockConditions());
    // A funnel without triggers can still start through the forced path.
    const rx::Observable<rx::Unit> anyTrigger = triggers.empty() ? rx::Never<rx::Unit>() : rx::Merge(std::move(triggers));
    // The triggers are subscribed only while the unlock conditions hold; Switch drops them when a
    // condition turns false. The last filter reads the flag again at the moment the trigger fires.
    const rx::Observable<rx::Unit> triggerPath =
        unlocked.Select([anyTrigger](const bool& open) { return open ? anyTrigger : rx::Never<rx::Unit>(); })
            .Switch()
            .Where([manager](const rx::Unit&) { return !manager->AFunnelIsInProgress().Value(); });
    const rx::Observable<rx::Unit> path = rx::Merge(triggerPath, ForceTriggerObservable());

    std::weak_ptr<Funnel> weak = weak_from_this();
    // Take(1) lets one signal start the funnel, whichever of the two paths gives it.
    _triggerDisposable = gate.Select([path](const bool& open) { return open ? path : rx::Never<rx::Unit>(); })
                             .Switch()
                             .Take(1)
                             .Subscribe([weak](const rx::Unit&) {
                                 if (auto self = weak.lock()) self->Trigger();
                             });
    if (!_funnelConfig->AutocompletionEvents().empty()) SubscribeToAutocompletion(_funnelConfig->AutocompletionEvents());
}

rx::Observable<rx::Unit> Funnel::ForceTriggerObservable() {
    // The check for an empty list matters: AllTrue holds for no conditions, so such a funnel would
    // otherwise be forced at once. Empty merely ends this half of the merge and leaves the trigger
    // path running.
    if (!_funnelConfig->CanBeForced() || _funnelConfig->ForceTriggerConditions().empty()) return rx::Empty<rx::Unit>();
    FunnelManager* manager = _manager;
    FTUETrigger* first = _funnelConfig->Triggers().empty() ? nullptr : _funnelConfig->Triggers().front();
    return Conditions(_funnelConfig->ForceTriggerConditions())
        .Where([manager](const bool& hold) {
            return hold && !manager->AFunnelIsInProgress().Value() && !manager->AFunnelIsBeingForced().Value();
        })
        .Take(1)
        .Do([manager, first](const bool&) {
            // Raised before the preparing actions, so that a condition changing because of them
            // cannot force a second funnel: the filter above tests this flag.
            manager->AFunnelIsBeingForced().SetValue(true);
            if (first) first->ActionsToPerformBeforeForcingFunnel();
        })
        .AsUnitObservable();
}

void Funnel::Trigger() {
    _triggerDisposable.Dispose();
    // Switched off: the funnel stays idle (a forced start leaves the forced flag raised).
    if (!FTUEPlayerPref::GetFunnelsToggledPlayerPref(true)) return;
    // Off from here until EndFunnel switches it on again.
    if (const auto& backKey = FunnelManager::BackKeySwitch()) backKey(false);
    _manager->TagFunnelAsStarted(*this);
    // Once started, the funnel ends through its blocks; an autocompletion event may no longer cut
    // it short.
    _autocompletionDisposable.Dispose();
    SubscribeToFunnelCompletion();
    std::weak_ptr<Funnel> weak = weak_from_this();
    // The first block is not run here but handed to the scheduler as a callback. The funnel may be
    // gone by the time it is called, hence the weak pointer.
    PostInformationScheduler::Instance().Register(_manager->GetFunnelNotification(
        [weak] {
            auto self = weak.lock();
            if (!self) return;
            SendEvent(FunnelTutorialStartedEvent, {{FunnelIdParam, self->Id()}});
            CrashlyticsCustomKeys::SetFunnelKey(self->Id());
            self->ExecuteNextBlock(0);
        },
        PostInformationPriority::ClassicFunnel, "Funnel.Trigger"));
}

void Funnel::SubscribeToFunnelCompletion() {
    FunnelManager* manager = _manager;
    // Replaces an earlier wait, so that one completion is not tagged twice.
    _funnelCompletionDisposable.Dispose();
    // The frame's delay lets the funnel-scoped undos, which run on the flag itself, finish before
    // the manager is told.
    _funnelCompletionDisposable = rx::Observable<bool>(_completed)
                                      .Where([](const bool& done) { return done; })
                                      .Take(1)
                                      .DelayFrame(1)
                                      .Subscribe([manager](const bool&) { manager->TagCurrentFunnelAsCompleted(); });
}

void Funnel::ExecuteNextBlock(int32_t blockIndex) {
    const auto& blocks = _funnelConfig->Blocks();
    // The negative test comes first because the cast to size_t would turn -1 into a huge index.
    if (blockIndex < 0 || static_cast<size_t>(blockIndex) >= blocks.size() || !blocks[static_cast<size_t>(blockIndex)]) {
        // A funnel without blocks (or a hole in the list) has nothing to play: it ends.
        EndFunnel();
        return;
    }
    _manager->Log("[Funnel] Executing block " + std::to_string(_currentStep) + " for funnel " + Id());
    // A new object for each run of a block, so its completion flag starts out fresh.
    _currentBlock = std::make_shared<FunnelBlock>(*blocks[static_cast<size_t>(blockIndex)]);
    SendEvent(FunnelBlockStartedEvent, {{FunnelBlock::BlockIdParam, _currentBlock->Id()}, {FunnelIdParam, Id()}});
    CrashlyticsCustomKeys::SetFunnelBlockKey(_currentBlock->Id());
    // The order matters: the events are listened to before the actions run, so one that an action
    // sets off at once is not missed. Subscribing to the flag last loses nothing, as its current
    // value counts.
    _currentBlock->CreateCompletionEvents(*this);
    _currentBlock->ExecuteActions(*this);
    SubscribeToBlockCompletion();
}

void Funnel::SubscribeToBlockCompletion() {
    std::weak_ptr<Funnel> weak = weak_from_this();
    std::shared_ptr<FunnelBlock> block = _currentBlock;
    _currentBlockDisposable.Dispose();
    if (!block) return;
    // The next block starts a frame after the flag, when the block-scoped undos of this one have
    // run.
    _currentBlockDisposable = rx::Observable<bool>(block->BlockIsCompleted())
                                  .Where([](const bool& done) { return done; })
                                  .Take(1)
                                  .DelayFrame(1)
                                  .Subscribe([weak](const bool&) {
                                      auto self = weak.lock();
                                      if (!self) return;
                                      // With two blocks, step 0 becomes 1 and plays the second; 1
                                      // becomes 2, which equals the size, and ends the funnel.
                                      self->_currentStep += 1;
                                      if (static_cast<size_t>(self->_currentStep) >= self->_funnelConfig->Blocks().size())
                                          self->EndFunnel();
                                      else
                                          self->ExecuteNextBlock(self->_currentStep);
                                  });
}

void Funnel::EndFunnel() {
    _manager->Log("[Funnel] Funnel is over");
    // Runs the funnel-scoped undos and starts the delayed tagging; the back key returns only after
    // those undos.
    _completed.SetValue(true);
    if (const auto& backKey = FunnelManager::BackKeySwitch()) backKey(true);
}

void Funnel::SubscribeToAutocompletion(const std::vector<FTUEAutocompletionEvent*>& autocompletionEvents) {
    std::vector<rx::Observable<rx::Unit>> events;
    for (FTUEAutocompletionEvent* event : autocompletionEvents)
        if (event) events.push_back(event->CreateAutoCompletionEvent());
    if (events.empty()) return;
    std::weak_ptr<Funnel> weak = weak_from_this();
    // Completes a funnel that has not been triggered; Trigger drops this wait. Handling it at the
    // end of the frame leaves the frame's other work undisturbed by the flag.
    _autocompletionDisposable = rx::Merge(std::move(events))
                                    .Take(1)
                                    .ObserveOn(rx::Scheduler::MainThreadEndOfFrame())
                                    .Subscribe([weak](const rx::Unit&) {
                                        auto self = weak.lock();
                                        if (!self) return;
                                        self->_completed.SetValue(true);
                                        // A completed funnel must not start any more. It is then
                                        // tagged by itself, since the wait that tags the current
                                        // funnel is set up only at a start.
                                        self->_triggerDisposable.Dispose();
                                        self->_manager->TagFunnelAsCompleted(*self);
                                    });
}

void Funnel::DisposeCurrentBlockObservableAndMarkItAsComplete() {
    // Goes first: otherwise raising the block's flag would move the funnel on to its next block a
    // frame later.
    _currentBlockDisposable.Dispose();
    if (_currentBlock) _currentBlock->Dispose();
}

void Funnel::GoToCheckpoint(const std::string& currentBlock) {
    const auto& blocks = _funnelConfig->Blocks();
    ColorLog::LogBlue("Going to checkpoint");
    CrashlyticsCustomKeys::SetFunnelKey(Id());
    _manager->TagFunnelAsStarted(*this);
    // Raised just for the replay, so the actions run in the loop can tell it from normal play.
    _manager->GoingBackToCheckpoint = true;
    SubscribeToFunnelCompletion();
    _currentStep = 0;
    // The stored block is known to be in the list (the manager checked it before registering).
    while ((!_currentBlock || _currentBlock->Id() != currentBlock) && static_cast<size_t>(_currentStep) < blocks.size()) {
        const FTUEBlockInfo* info = blocks[static_cast<size_t>(_currentStep)];
        if (!info) {
            _currentStep += 1;
            continue;
        }
        _currentBlock = std::make_shared<FunnelBlock>(*info);
        if (_currentBlock->Id() != currentBlock) {
            // Set before the actions run, so block-scoped effects are applied and undone at once
            // while funnel-scoped ones stay. For blocks A, B, C with checkpoint C, A and B are
            // replayed this way; C keeps a false flag, runs its actions and leaves _currentStep at
            // 2.
            _currentBlock->BlockIsCompleted().SetValue(true);
            _currentStep += 1;
        }
        _currentBlock->ExecuteActions(*this);
    }
    _manager->GoingBackToCheckpoint = false;
    CrashlyticsCustomKeys::SetFunnelBlockKey(currentBlock);
    if (!_currentBlock || _currentBlock->Id() != currentBlock) {
        // Cannot happen after the manager's check; ends the funnel rather than play past its list.
        EndFunnel();
        return;
    }
    // Only the checkpoint block listens for its events; the replayed ones are complete already and
    // send no completed event. From here the funnel goes on block by block as usual.
    _currentBlock->CreateCompletionEvents(*this);
    SubscribeToBlockCompletion();
}

// Stores the funnel with its current block, the pair from which GoToCheckpoint can resume; the
// block id is empty when none has been played.
void Funnel::StoreCheckpoint() { FTUEPlayerPref::SetCurrentFunnelPlayerPrefsWithLog(Id(), _currentBlock ? _currentBlock->Id() : std::string()); }

}  // namespace airport

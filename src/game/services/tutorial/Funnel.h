#pragma once
// One configured funnel at run time, and the block it plays. Armed at start-up, a funnel waits for
// its gate (the scheduler free or the funnel mandatory, no funnel in progress), its unlock
// conditions and a trigger, or for its force conditions; it then starts through the
// post-information scheduler and plays its blocks one after the other, each a frame after the
// previous one completed, each running its actions and ending on the first of its completion
// events. Main thread; owned by the FunnelManager (shared, so that pending waits outlive nothing).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "rx/Disposable.h"
#include "rx/Observable.h"
#include "rx/ReactiveProperty.h"
#include "rx/Unit.h"

namespace airport {

class FTUEAutocompletionEvent;
class FTUEBlockInfo;
class FTUEFunnelInfo;
class FunnelManager;
class Funnel;

class FunnelBlock {
public:
    static constexpr const char* FunnelBlockCompletedEvent = "funnel_block_id_completed";
    static constexpr const char* BlockIdParam = "block_id";

    explicit FunnelBlock(const FTUEBlockInfo& block) : _block(&block) {}
    ~FunnelBlock() { _completionEventDisposable.Dispose(); }
    const std::string& Id() const;
    const FTUEBlockInfo& Info() const { return *_block; }
    rx::ReactiveProperty<bool>& BlockIsCompleted() { return _blockIsCompleted; }

    // Subscribes to the first of the block's completion events: analytics, then completed, then the
    // log line. A block without any (refused by the pack; possible in code) is reported and
    // completes on the next frame.
    void CreateCompletionEvents(Funnel& funnel);
    // Every action, in list order.
    void ExecuteActions(Funnel& funnel);
    // Completed, and the completion events dropped.
    void Dispose();

private:
    const FTUEBlockInfo* _block;
    rx::ReactiveProperty<bool> _blockIsCompleted{false};
    rx::Disposable _completionEventDisposable;
};

class Funnel : public std::enable_shared_from_this<Funnel> {
public:
    static constexpr const char* FunnelIdParam = "funnel_id";
    static constexpr const char* FunnelTutorialStartedEvent = "funnel_tutorial_id_started";
    static constexpr const char* FunnelBlockStartedEvent = "funnel_block_id_started";

    Funnel(const FTUEFunnelInfo& config, FunnelManager& manager) : _funnelConfig(&config), _manager(&manager) {}
    ~Funnel();

    const std::string& Id() const;
    const FTUEFunnelInfo& Config() const { return *_funnelConfig; }
    int32_t CurrentStep() const { return _currentStep; }
    FunnelBlock* CurrentBlock() const { return _currentBlock.get(); }
    rx::ReactiveProperty<bool>& Completed() { return _completed; }

    // Arms the funnel: its trigger and force paths behind the gate, and its autocompletion wait.
    void Initialize();
    // Whether the save loader's mandatory list names this funnel.
    bool IsMandatory() const;
    // The force path: one value once the force conditions hold while no funnel is in progress or
    // being forced, after raising the forced flag and preparing trigger 0; nothing when the funnel
    // cannot be forced or has no force conditions.
    rx::Observable<rx::Unit> ForceTriggerObservable();
    // Starts the funnel (unless the tutorial is switched off): in progress at once, played when
    // the scheduler runs its entry.
    void Trigger();
    void SubscribeToFunnelCompletion();
    void ExecuteNextBlock(int32_t blockIndex);
    void SubscribeToBlockCompletion();
    void EndFunnel();
    void SubscribeToAutocompletion(const std::vector<FTUEAutocompletionEvent*>& autocompletionEvents);
    // Ends the wait for the current block and marks it completed (the debug kill switch).
    void DisposeCurrentBlockObservableAndMarkItAsComplete();
    // Replays the blocks up to the stored one (their actions again, with GoingBackToCheckpoint),
    // then waits for its completion events.
    void GoToCheckpoint(const std::string& currentBlock);

    // The checkpoint of the block being played, with its blue log line.
    void StoreCheckpoint();

private:
    const FTUEFunnelInfo* _funnelConfig;
    FunnelManager* _manager;
    int32_t _currentStep = 0;
    std::shared_ptr<FunnelBlock> _currentBlock;
    rx::ReactiveProperty<bool> _completed{false};
    rx::Disposable _triggerDisposable;
    rx::Disposable _currentBlockDisposable;
    rx::Disposable _autocompletionDisposable;
    rx::Disposable _funnelCompletionDisposable;
};

}  // namespace airport

// The funnel run time on a frame-driven rig: which funnels are created, when an armed funnel may
// start (its gate, its triggers, forcing, autocompletion), how its blocks follow one another frame
// by frame, how it is recorded, and the checkpoint's replay and its refusal.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Debug.h"
#include "engine/EngineLoop.h"
#include "engine/GameObject.h"
#include "game/data/config/tutorial/TutorialConfig.h"
#include "game/data/config/tutorial/TutorialStepKinds.h"
#include "game/data/config/tutorial/TutorialSteps.h"
#include "game/data/core/FTUEPlayerPref.h"
#include "game/data/core/GameData.h"
#include "game/services/tutorial/Funnel.h"
#include "game/services/tutorial/FunnelManager.h"
#include "game/services/tutorial/PostInformationScheduler.h"
#include "rx/ReactiveProperty.h"
#include "rx/Subject.h"

namespace airport {
namespace funnel_run_time_tests {

// A trigger that holds while its flag is up and signals again at each subscription meanwhile.
class FlagTrigger : public FTUETrigger {
public:
    // Starts false, so an armed funnel does not start until a test raises it. Because a subscriber
    // also receives the current value, raising it before Rig::Start works as well as raising it
    // afterwards.
    rx::ReactiveProperty<bool> holds{false};
    std::vector<std::string>* log = nullptr;
    rx::Observable<rx::Unit> CreateTriggerEvent() override {
        // Where drops the false values, so lowering the flag signals nothing and just stops later
        // subscriptions from triggering at once.
        return rx::Observable<bool>(holds).Where([](const bool& v) { return v; }).AsUnitObservable();
    }
    // Called when the funnel is forced. It leaves "prepare <id>" in the log, which lets a test
    // prove that the preparation ran and where it fell in the order.
    void ActionsToPerformBeforeForcingFunnel() override {
        if (log) log->push_back("prepare " + Id());
    }
};

// A completion event fired by hand. A subject keeps no past value, so a signal sent before the
// block has subscribed is lost; tests must first run the frames that start the block.
class SignalEvent : public FTUECompletionEvent {
public:
    rx::Subject<rx::Unit> fire;
    rx::Observable<rx::Unit> CreateCompletionEvent() override { return fire; }
};

// The same hand-fired signal for autocompletion. The funnel has to be armed, and so subscribed,
// before fire.OnNext is called.
class SignalAutocompletion : public FTUEAutocompletionEvent {
public:
    rx::Subject<rx::Unit> fire;
    rx::Observable<rx::Unit> CreateAutoCompletionEvent() override { return fire; }
};

// Passes on its whole bool stream, false values included. It serves both as an unlock condition
// and as a condition for forcing a start.
class FlagCondition : public FTUEUnlockCondition {
public:
    rx::ReactiveProperty<bool> holds{false};
    rx::Observable<bool> IsValid() override { return holds; }
};

// Records its block and whether a replay ran it ("b1*").
class RecordAction : public FTUEAction {
public:
    std::vector<std::string>* log = nullptr;
    // Uses log without a null check, so whoever creates the action sets log first. The replay flag
    // is read at the moment of execution, which is why the same action can log "b1" in one run and
    // "b1*" in another.
    void Execute(Funnel&) override {
        log->push_back(Id() + (FunnelManager::Instance()->GoingBackToCheckpoint ? "*" : ""));
    }
};

// Creates a config asset, gives it its id and hands its ownership to `owned`. The returned raw
// pointer stays valid when the vector grows, since growth moves the unique_ptrs and not the assets
// they point to.
template <class T>
T* Named(std::vector<std::unique_ptr<ServerUpdatableConfig>>& owned, const std::string& id) {
    auto asset = std::make_unique<T>();
    asset->SetId(id);
    T* raw = asset.get();
    owned.push_back(std::move(asset));
    return raw;
}

// Holds the configs, the lists behind the global hooks and the recorded output. The hooks capture
// `this` and GameData is given the address of `available`, so a rig must stay where it was built.
// Funnels are added first, then Start is called.
struct Rig {
    std::vector<std::unique_ptr<ServerUpdatableConfig>> owned;
    GameFunnels game;
    std::vector<std::string> available;
    std::vector<std::string> mandatory;
    std::vector<std::string> written;
    std::vector<std::string> log;
    // Fed to the scheduler in Start. True lets it look for an entry straight away; a test that
    // wants the scheduler held back sets it to false before Start.
    rx::ReactiveProperty<bool> momentIsRight{true};
    rx::Disposable loop;
    FunnelManager* manager = nullptr;

    // Default member initialisers run before the constructor body, so these two copies keep the
    // hooks as they were before the rig replaces them. The destructor puts them back for the next
    // test.
    std::function<bool(const std::string&)> oldMandatory = FunnelManager::MandatoryFunnelSource();
    std::function<void(const std::string&)> oldWriter = FunnelManager::FunnelTableWriter();

    Rig() {
        // The list is searched at each call, so funnels added after the constructor are still
        // recognised as mandatory.
        FunnelManager::MandatoryFunnelSource() = [this](const std::string& id) {
            return std::find(mandatory.begin(), mandatory.end(), id) != mandatory.end();
        };
        FunnelManager::FunnelTableWriter() = [this](const std::string& id) { written.push_back(id); };
        GameData::SetAllFunnelIds(&available);
    }
    ~Rig() {
        // The scheduler's subscription goes first, then the manager, while the hooks and configs
        // they may use still exist. The globals are reset last, before the members they refer to
        // are destroyed.
        loop.Dispose();
        // The manager is null when a test built its own instead of calling Start.
        if (manager) engine::Object::DestroyImmediate(manager->gameObject());
        FunnelManager::MandatoryFunnelSource() = oldMandatory;
        FunnelManager::FunnelTableWriter() = oldWriter;
        GameData::SetAllFunnelIds(nullptr);
    }

    // A funnel of `blocks` blocks, each with one recording action and one completion event.
    FTUEFunnelInfo* AddFunnel(const std::string& id, int blocks, bool isMandatory = true, bool isAvailable = true) {
        // AddFunnel("intro", 2) yields the ids intro.trigger, intro.b0, intro.b0.done and so on.
        // The actions are named just b0 and b1, without the funnel, and that short form is what
        // the log shows.
        auto* funnel = Named<FTUEFunnelInfo>(owned, id);
        auto* trigger = Named<FlagTrigger>(owned, id + ".trigger");
        trigger->log = &log;
        funnel->_triggers.push_back(trigger);
        for (int i = 0; i < blocks; ++i) {
            auto* block = Named<FTUEBlockInfo>(owned, id + ".b" + std::to_string(i));
            auto* action = Named<RecordAction>(owned, "b" + std::to_string(i));
            action->log = &log;
            block->_actions.push_back(action);
            block->_completionEvents.push_back(Named<SignalEvent>(owned, block->Id() + ".done"));
            funnel->_blocks.push_back(block);
        }
        game._gameFunnels.push_back(funnel);
        // Both lists are filled by id. Passing false leaves the id out, which makes the funnel
        // unlisted or optional while its config still sits in `game`.
        if (isAvailable) available.push_back(id);
        if (isMandatory) mandatory.push_back(id);
        return funnel;
    }
    // The unchecked cast holds because AddFunnel puts a FlagTrigger first. A test adding other
    // triggers must append them.
    static FlagTrigger& TriggerOf(FTUEFunnelInfo* funnel) { return *static_cast<FlagTrigger*>(funnel->_triggers.front()); }
    // Event 0 is the one AddFunnel made; higher indexes reach events a test appended. The cast is
    // unchecked, so the slot must hold a SignalEvent.
    static SignalEvent& EventOf(FTUEFunnelInfo* funnel, int block, int event = 0) {
        return *static_cast<SignalEvent*>(funnel->_blocks[static_cast<size_t>(block)]->_completionEvents[static_cast<size_t>(event)]);
    }

    // The manager gets its funnels before Initialize, which creates and arms them. Triggers
    // already holding can therefore start a mandatory funnel inside this call, before any frame
    // has run.
    void Start() {
        manager = engine::GameObject::Create("FunnelManager")->AddComponent<FunnelManager>();
        manager->SetGameFunnels(&game);
        manager->Initialize();
        loop = PostInformationScheduler::Instance().SubscribeToTriggers(momentIsRight.AsObservable());
    }
    bool InProgress() const { return manager->AFunnelIsInProgress().Value(); }
    std::string Current() const { return manager->CurrentFunnelId(); }
    bool Completed(const std::string& id) const { return manager->CompletedFunnelIds().Contains(id); }
    static void Frames(int count = 1) { engine::EngineLoop::Step(count); }
    // Enough frames for the scheduler to pop (5 quiet frames) and start the entry.
    static void Settle() { Frames(PostInformationScheduler::FrameInterval + 3); }
};

// Three funnels separate the two filters: one passes both, one is missing from the available list,
// and one is listed but already completed.
TEST(FunnelRunTime, OnlyAvailableFunnelsNotCompletedAreCreated) {
    Rig rig;
    rig.AddFunnel("available", 1);
    rig.AddFunnel("unlisted", 1, true, false);
    rig.AddFunnel("done", 1);
    // Built by hand rather than through Start, because Restore has to come between SetGameFunnels
    // and Initialize.
    engine::GameObject* holder = engine::GameObject::Create("FunnelManager");
    FunnelManager* manager = holder->AddComponent<FunnelManager>();
    manager->SetGameFunnels(&rig.game);
    // The completed ids must be known before Initialize, since that is when it is decided which
    // funnels to create.
    manager->Restore({"done"});
    manager->Initialize();
    ASSERT_EQ(manager->Funnels().size(), 1u);
    EXPECT_EQ(manager->Funnels()[0]->Id(), "available");
}

TEST(FunnelRunTime, AFunnelPlaysItsBlocksOneFrameApartAndIsRecordedAFrameAfterItsEnd) {
    engine::LogCapture logs;
    Rig rig;
    FTUEFunnelInfo* funnel = rig.AddFunnel("intro", 2);
    // Raised before Start, so the trigger signals as soon as the manager subscribes to it.
    Rig::TriggerOf(funnel).holds.SetValue(true);
    rig.Start();
    EXPECT_TRUE(rig.InProgress()) << "a mandatory funnel starts on its trigger at once";
    EXPECT_TRUE(rig.log.empty()) << "its blocks wait for the scheduler";
    Rig::Settle();
    EXPECT_EQ(rig.log, std::vector<std::string>{"b0"});
    EXPECT_TRUE(logs.Contains(engine::LogType::Log, "[Funnel] Triggered intro"));
    EXPECT_TRUE(logs.Contains(engine::LogType::Log, "[Funnel] Executing block 0 for funnel intro"));

    // The signal is handled inside OnNext: the completion is logged without a frame, while b1
    // needs the next one.
    Rig::EventOf(funnel, 0).fire.OnNext(rx::Unit{});
    EXPECT_TRUE(logs.Contains(engine::LogType::Log, "[Funnel] Block completed intro.b0"));
    EXPECT_EQ(rig.log.size(), 1u) << "the next block starts one frame later";
    Rig::Frames();
    EXPECT_EQ(rig.log, (std::vector<std::string>{"b0", "b1"}));

    // The end takes two frames. The first logs that the funnel is over but leaves it in progress
    // and unwritten; the second records it and clears the progress flag.
    Rig::EventOf(funnel, 1).fire.OnNext(rx::Unit{});
    EXPECT_FALSE(logs.Contains(engine::LogType::Log, "[Funnel] Funnel is over"));
    Rig::Frames();
    EXPECT_TRUE(logs.Contains(engine::LogType::Log, "[Funnel] Funnel is over"));
    EXPECT_TRUE(rig.InProgress());
    EXPECT_TRUE(rig.written.empty());
    Rig::Frames();
    EXPECT_FALSE(rig.InProgress());
    EXPECT_EQ(rig.written, std::vector<std::string>{"intro"});
    EXPECT_TRUE(rig.Completed("intro"));
    EXPECT_TRUE(logs.Contains(engine::LogType::Log, "[Funnel] intro is completed"));
    Rig::Settle();
    EXPECT_FALSE(PostInformationScheduler::Instance().Busy()) << "the scheduler's entry ends with the funnel";
}

TEST(FunnelRunTime, ABlockEndsOnTheFirstOfItsCompletionEvents) {
    Rig rig;
    // Three blocks, so that a late signal wrongly taken for the current block would have a b2 to
    // start and would show in the log.
    FTUEFunnelInfo* funnel = rig.AddFunnel("two_events", 3);
    auto* second = Named<SignalEvent>(rig.owned, "second");
    // Appended after the event made by AddFunnel, so block 0 now listens to two events and either
    // may end it.
    funnel->_blocks[0]->_completionEvents.push_back(second);
    Rig::TriggerOf(funnel).holds.SetValue(true);
    rig.Start();
    Rig::Settle();
    second->fire.OnNext(rx::Unit{});
    Rig::Frames();
    ASSERT_EQ(rig.log, (std::vector<std::string>{"b0", "b1"}));
    // The first block's other event, late: dropped with its block.
    Rig::EventOf(funnel, 0).fire.OnNext(rx::Unit{});
    // A following block needs one frame to start; three leave ample time for a wrong b2 to appear.
    Rig::Frames(3);
    EXPECT_EQ(rig.log.size(), 2u);
}

TEST(FunnelRunTime, ANonMandatoryFunnelWaitsForTheSchedulersFirstEmptyList) {
    Rig rig;
    FTUEFunnelInfo* funnel = rig.AddFunnel("optional", 1, false);
    Rig::TriggerOf(funnel).holds.SetValue(true);
    // Lowered before Start, so the scheduler cannot look for an entry during the first Settle
    // although the trigger already holds.
    rig.momentIsRight.SetValue(false);
    rig.Start();
    Rig::Settle();
    EXPECT_FALSE(rig.InProgress()) << "the scheduler has not looked for an entry yet";
    // Opened after the quiet phase, so the loop below sees just the messages logged once the
    // moment is right.
    engine::LogCapture logs;
    rig.momentIsRight.SetValue(true);
    int frames = 0;
    // The log is checked before each step, so the loop stops right after the frame that logged the
    // empty list. The limit of 20 frames keeps a missing message from hanging the test.
    while (!logs.Contains(engine::LogType::Log, "[EventLauncher] No Next Notification : empty list") && frames < 20) {
        EXPECT_FALSE(rig.InProgress()) << "before the empty list";
        Rig::Frames();
        ++frames;
    }
    EXPECT_FALSE(rig.InProgress()) << "in the frame of the empty list";
    Rig::Frames();
    EXPECT_TRUE(rig.InProgress()) << "a frame after it";
}

TEST(FunnelRunTime, OfTwoTriggersInOneFrameTheFirstStartsAndTheSecondWaitsForItsEnd) {
    Rig rig;
    FTUEFunnelInfo* first = rig.AddFunnel("first", 1);
    FTUEFunnelInfo* second = rig.AddFunnel("second", 1);
    rig.Start();
    // Both flags are raised after Start and without a frame between them. The first starts its
    // funnel within SetValue, so the second trigger finds a funnel already in progress.
    Rig::TriggerOf(first).holds.SetValue(true);
    Rig::TriggerOf(second).holds.SetValue(true);
    EXPECT_EQ(rig.Current(), "first");
    Rig::Settle();
    Rig::EventOf(first, 0).fire.OnNext(rx::Unit{});
    Rig::Frames(2);  // over, then recorded
    EXPECT_TRUE(rig.Completed("first"));
    EXPECT_EQ(rig.Current(), "second") << "its gate reopened and its trigger, still holding, signalled again";
}

TEST(FunnelRunTime, UnlockConditionsHoldTheTriggersBack) {
    Rig rig;
    FTUEFunnelInfo* funnel = rig.AddFunnel("locked", 1);
    auto* condition = Named<FlagCondition>(rig.owned, "condition");
    funnel->_unlockConditions.push_back(condition);
    // The trigger holds from the beginning, so the condition is the one thing keeping the funnel
    // back.
    Rig::TriggerOf(funnel).holds.SetValue(true);
    rig.Start();
    EXPECT_FALSE(rig.InProgress());
    // No frame and no new trigger signal follow: the trigger still holding is enough to start the
    // funnel within this call.
    condition->holds.SetValue(true);
    EXPECT_TRUE(rig.InProgress());
}

// The trigger's own flag stays down throughout, so the start can come from nothing but the
// forcing.
TEST(FunnelRunTime, AForcedStartPreparesTriggerZeroThenStarts) {
    Rig rig;
    FTUEFunnelInfo* funnel = rig.AddFunnel("forced", 1);
    auto* force = Named<FlagCondition>(rig.owned, "force");
    // The funnel is marked as forceable and also given a condition; the rise of that condition is
    // what forces it.
    funnel->_canBeForced = true;
    funnel->_forceTriggerConditions.push_back(force);
    rig.Start();
    EXPECT_FALSE(rig.InProgress());
    std::vector<bool> forced;
    // Subscribing delivers the current false first. Raising the condition then adds true and false
    // within the one call, which gives {false, true, false}.
    rig.manager->AFunnelIsBeingForced().Subscribe([&forced](const bool& v) { forced.push_back(v); });
    force->holds.SetValue(true);
    // The whole log is compared: the preparation ran once, and b0 is absent because blocks still
    // wait for the scheduler.
    EXPECT_EQ(rig.log, std::vector<std::string>{"prepare forced.trigger"});
    EXPECT_TRUE(rig.InProgress());
    EXPECT_EQ(forced, (std::vector<bool>{false, true, false}));

}

TEST(FunnelRunTime, AnAutocompletionWhileArmedRecordsTheFunnelAtTheEndOfTheFrameWithoutStartingIt) {
    engine::LogCapture logs;
    Rig rig;
    FTUEFunnelInfo* funnel = rig.AddFunnel("already_done", 1);
    auto* autocompletion = Named<SignalAutocompletion>(rig.owned, "auto");
    funnel->_autocompletionEvents.push_back(autocompletion);
    // A checkpoint belonging to another funnel. A funnel played to its end empties the stored
    // checkpoint, so this value shows that an autocompletion does not.
    FTUEPlayerPref::SetCurrentFunnelPlayerPrefs("elsewhere", "block");
    rig.Start();
    // Fired after Start, when the funnel is armed and listening, but before its trigger has ever
    // held.
    autocompletion->fire.OnNext(rx::Unit{});
    Rig::Frames();
    EXPECT_TRUE(rig.Completed("already_done"));
    EXPECT_EQ(rig.written, std::vector<std::string>{"already_done"});
    EXPECT_FALSE(logs.Contains(engine::LogType::Log, "[Analytics] funnel_tutorial_id_completed"));
    EXPECT_EQ(FTUEPlayerPref::GetCurrentFunnelPlayerPrefs().first, "elsewhere") << "the checkpoint is not touched";
    // The trigger is raised after the completion to show that the funnel has stopped listening to
    // it.
    Rig::TriggerOf(funnel).holds.SetValue(true);
    EXPECT_FALSE(rig.InProgress()) << "a completed funnel no longer triggers";
}

TEST(FunnelRunTime, ResumingAtBlockThreeOfFiveReplaysTheBlocksBeforeIt) {
    engine::LogCapture logs;
    Rig rig;
    FTUEFunnelInfo* funnel = rig.AddFunnel("long", 5);
    // Block ids count from 0, so long.b3 is the fourth of the five blocks and b4 remains to be
    // played after it.
    FTUEPlayerPref::SetCurrentFunnelPlayerPrefs("long", "long.b3");
    rig.Start();
    EXPECT_EQ(PostInformationScheduler::Instance().NextPriority(), PostInformationPriority::CheckpointFunnel);
    // The trigger is never raised in this test, so the start seen below comes from the scheduler's
    // checkpoint entry.
    EXPECT_FALSE(rig.InProgress()) << "the resumed funnel is not armed: it waits for its entry";
    Rig::Settle();
    // No completion event was fired, yet four blocks ran: the replay passes b0 to b2 without
    // waiting. The star on b3 shows that the target block also runs while the replay flag is up.
    EXPECT_EQ(rig.log, (std::vector<std::string>{"b0*", "b1*", "b2*", "b3*"}));
    EXPECT_TRUE(logs.Contains(engine::LogType::Log, "<color=#0000FF>Going to checkpoint</color>"));
    EXPECT_FALSE(logs.Contains(engine::LogType::Log, "[Analytics] funnel_tutorial_id_started"));
    EXPECT_FALSE(rig.manager->GoingBackToCheckpoint);
    Funnel* resumed = rig.manager->CurrentFunnel();
    ASSERT_NE(resumed, nullptr);
    EXPECT_EQ(resumed->CurrentStep(), 3);
    // The target block has run but is still open. It waits for its own event, unlike the blocks
    // passed on the way.
    EXPECT_FALSE(resumed->CurrentBlock()->BlockIsCompleted().Value());
    Rig::EventOf(funnel, 3).fire.OnNext(rx::Unit{});
    Rig::Frames();
    // Logged without a star, so the funnel has returned to its normal course.
    EXPECT_EQ(rig.log.back(), "b4");
}

TEST(FunnelRunTime, AStoredBlockOutsideItsFunnelIsDroppedAndTheFunnelArmedNormally) {
    Rig rig;
    FTUEFunnelInfo* funnel = rig.AddFunnel("intro", 2);
    FTUEPlayerPref::SetCurrentFunnelPlayerPrefs("intro", "no_such_block");
    Rig::TriggerOf(funnel).holds.SetValue(true);
    rig.Start();
    EXPECT_EQ(FTUEPlayerPref::GetCurrentFunnelPlayerPrefs(), (std::pair<std::string, std::string>{"", ""}));
    EXPECT_EQ(rig.Current(), "intro") << "armed and triggered as without a checkpoint";
    Rig::Settle();
    // No star, so the block ran as a normal start and not as a replay.
    EXPECT_EQ(rig.log, std::vector<std::string>{"b0"});
}

TEST(FunnelRunTime, ACheckpointActionStoresItsBlockAndRunsItsReloadActionsOnReplay) {
    engine::LogCapture logs;
    Rig rig;
    FTUEFunnelInfo* funnel = rig.AddFunnel("saved", 3);
    auto* checkpoint = Named<CheckpointAction>(rig.owned, "checkpoint");
    auto* reload = Named<RecordAction>(rig.owned, "reload");
    reload->log = &rig.log;
    checkpoint->_actionsOnReload.push_back(reload);
    // Appended after the recording action of block 1, so b1 is logged before anything the
    // checkpoint does.
    funnel->_blocks[1]->_actions.push_back(checkpoint);
    Rig::TriggerOf(funnel).holds.SetValue(true);
    rig.Start();
    Rig::Settle();
    Rig::EventOf(funnel, 0).fire.OnNext(rx::Unit{});
    Rig::Frames();
    // The stored pair is the funnel's id and the id of the block holding the action, here block 1,
    // which started in the frame just run.
    EXPECT_EQ(FTUEPlayerPref::GetCurrentFunnelPlayerPrefs(), (std::pair<std::string, std::string>{"saved", "saved.b1"}));
    EXPECT_TRUE(logs.Contains(engine::LogType::Log, "<color=#0000FF>Checkpoint saved ; saved.b1</color>"));
    EXPECT_EQ(rig.log, (std::vector<std::string>{"b0", "b1"})) << "no reload action on a normal run";

}

TEST(FunnelRunTime, AReplayRunsTheCheckpointsReloadActionsInsteadOfStoringIt) {
    Rig rig;
    FTUEFunnelInfo* funnel = rig.AddFunnel("saved", 3);
    auto* checkpoint = Named<CheckpointAction>(rig.owned, "checkpoint");
    auto* reload = Named<RecordAction>(rig.owned, "reload");
    reload->log = &rig.log;
    checkpoint->_actionsOnReload.push_back(reload);
    funnel->_blocks[1]->_actions.push_back(checkpoint);
    // One block past the checkpoint's own, so the replay has to pass through b1 and execute the
    // checkpoint action on its way.
    FTUEPlayerPref::SetCurrentFunnelPlayerPrefs("saved", "saved.b2");
    rig.Start();
    Rig::Settle();
    EXPECT_EQ(rig.log, (std::vector<std::string>{"b0*", "b1*", "reload*", "b2*"}));
    // Had the action stored its block during the replay, this would read saved.b1 and the player's
    // progress would have moved back by one block.
    EXPECT_EQ(FTUEPlayerPref::GetCurrentFunnelPlayerPrefs(), (std::pair<std::string, std::string>{"saved", "saved.b2"}));
    Rig::EventOf(funnel, 2).fire.OnNext(rx::Unit{});
    // One frame to declare the funnel over and one to record it; the checkpoint is emptied by then
    // too.
    Rig::Frames(2);
    EXPECT_EQ(rig.written, std::vector<std::string>{"saved"});
    EXPECT_EQ(FTUEPlayerPref::GetCurrentFunnelPlayerPrefs(), (std::pair<std::string, std::string>{"", ""})) << "emptied at the completion";
}

}  // namespace funnel_run_time_tests
}  // namespace airport

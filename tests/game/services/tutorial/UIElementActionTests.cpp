// The lifetimes of an action's effect on a frame-driven funnel (block-scoped undone when its block
// completes, funnel-scoped at the funnel's end, a replayed completed block applying and undoing
// at once) and the UI-element and interaction kinds played through them.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/EngineLoop.h"
#include "engine/GameObject.h"
#include "game/data/config/tutorial/GameInteraction.h"
#include "game/data/config/tutorial/TutorialConfig.h"
#include "game/data/config/tutorial/TutorialUIElementActions.h"
#include "game/services/tutorial/ActionLifetimes.h"
#include "game/services/tutorial/Funnel.h"
#include "game/services/tutorial/FunnelManager.h"
#include "game/services/tutorial/UIElementActionKinds.h"
#include "rx/Subject.h"

namespace airport {
namespace ui_element_action_tests {

// A completion event the tests fire by hand. Its subject keeps no past value, so the block must be
// running, and thus listening, when the signal is sent.
class SignalEvent : public FTUECompletionEvent {
public:
    rx::Subject<rx::Unit> fire;
    rx::Observable<rx::Unit> CreateCompletionEvent() override { return fire; }
};

// A funnel of two blocks, each ending on its own signal; the actions under test go in block 0.
struct Rig {
    FunnelManager* manager = nullptr;
    // The info points to the blocks and the blocks to their events, all by raw pointer into this
    // rig. The rig must therefore stay in place while the funnel is used.
    FTUEFunnelInfo info;
    FTUEBlockInfo blocks[2];
    SignalEvent done[2];
    std::shared_ptr<Funnel> funnel;
    Rig() {
        // Registers the UI element kinds before any action is executed. Each rig calls it again,
        // so no test depends on another having run first.
        UIElementActionKinds::Register();
        manager = engine::GameObject::Create("FunnelManager")->AddComponent<FunnelManager>();
        for (int i = 0; i < 2; ++i) {
            blocks[i].SetId("b" + std::to_string(i));
            blocks[i]._completionEvents.push_back(&done[i]);
            info._blocks.push_back(&blocks[i]);
        }
        info.SetId("funnel");
        // The funnel is built straight from its info, without triggers or scheduler, so these
        // tests decide themselves when it starts.
        funnel = std::make_shared<Funnel>(info, *manager);
    }
    ~Rig() { engine::Object::DestroyImmediate(manager->gameObject()); }
    // Runs block 0 within the call. Actions under test must already be in the blocks, or be
    // executed by hand afterwards.
    void Start() { funnel->ExecuteNextBlock(0); }
    // Completes a block and lets two frames pass, enough for the next block to start or, after the
    // last one, for the funnel to end and undo its effects.
    void End(int block) {
        done[block].fire.OnNext(rx::Unit{});
        engine::EngineLoop::Step(2);
    }
};

TEST(FTUEActionLifetime, BlockAndFunnelScopedEffectsAreUndoneAtTheFirstTrueValueOfTheirFlag) {
    Rig rig;
    rig.Start();
    std::vector<std::string> log;
    // Called by hand while block 0 is running. Each apply function runs inside its call, so both
    // "on" entries are there before any signal.
    FTUEActionLifetime::BlockScoped(*rig.funnel, [&log] { log.push_back("block on"); }, [&log] { log.push_back("block off"); });
    FTUEActionLifetime::FunnelScoped(*rig.funnel, [&log] { log.push_back("funnel on"); }, [&log] { log.push_back("funnel off"); });
    EXPECT_EQ(log, (std::vector<std::string>{"block on", "funnel on"}));
    rig.End(0);
    EXPECT_EQ(log.back(), "block off");
    ASSERT_EQ(rig.funnel->CurrentBlock()->Id(), "b1");
    rig.End(1);
    // Ending block 0 undid just the block-scoped effect; the funnel-scoped one outlived it and was
    // undone after the last block.
    EXPECT_EQ(log, (std::vector<std::string>{"block on", "funnel on", "block off", "funnel off"}));

    // A block already completed (a replay passing it) applies and undoes in the same call.
    log.clear();
    FTUEActionLifetime::BlockScoped(*rig.funnel, [&log] { log.push_back("on"); }, [&log] { log.push_back("off"); });
    EXPECT_EQ(log, (std::vector<std::string>{"on", "off"}));
}

TEST(UIElementActions, AHintShowsForItsBlockAndTheNextActionRaisesItAgainWithItsOwnList) {
    Rig rig;
    // Both actions share this one reference, so the second has to replace the behaviours the first
    // left in it.
    FunnelUIComponentReference reference;
    FTUEShowHintAction first, second;
    first.SetFunnelComponent(&reference);
    second.SetFunnelComponent(&reference);
    first._behaviours.emplace_back()._type = ShowHintBehaviourType::Highlight;
    second._behaviours.emplace_back()._type = ShowHintBehaviourType::Arrow;
    rig.blocks[0]._actions.push_back(&first);
    rig.blocks[1]._actions.push_back(&second);
    std::vector<bool> hints;
    rx::Observable<bool>(reference.Hint).Subscribe([&hints](const bool& v) { hints.push_back(v); });
    rig.Start();
    EXPECT_TRUE(reference.Hint.Value());
    ASSERT_EQ(reference.Behaviours.size(), 1u);
    EXPECT_EQ(reference.Behaviours[0].Type(), ShowHintBehaviourType::Highlight);
    rig.End(0);
    EXPECT_TRUE(reference.Hint.Value());
    EXPECT_EQ(reference.Behaviours[0].Type(), ShowHintBehaviourType::Arrow);
    // The values in order: false on subscribing, true when block 0 starts, false when it
    // completes, true again when block 1 starts. The drop in between is what makes the second hint
    // a new one for listeners.
    EXPECT_EQ(hints, (std::vector<bool>{false, true, false, true}));
    rig.End(1);
    EXPECT_FALSE(reference.Hint.Value());

    // On a completed block the hint goes up and down in the same call.
    hints.clear();
    // The funnel is over and its last block completed, so the effect is applied and undone without
    // a frame.
    first.Execute(*rig.funnel);
    EXPECT_EQ(hints, (std::vector<bool>{true, false}));
    EXPECT_TRUE(first.ValidateBehaviourList());
    // The single Highlight entry passed the validation; adding a default-constructed entry makes
    // it fail.
    first._behaviours.emplace_back();
    EXPECT_FALSE(first.ValidateBehaviourList());
}

TEST(UIElementActions, ADisableActionRunTwiceRestoresTheValueFromBeforeItsFirstRunAtTheFunnelsEnd) {
    Rig rig;
    FunnelDeactivatableUIComponentReference reference;
    FTUEDisableComponentAction disable;
    FTUEEnableComponentAction enable;
    disable.SetFunnelComponent(&reference);
    // Starts non-interactable, the opposite of `reference`, so that enabling and its undoing are
    // both visible.
    FunnelDeactivatableUIComponentReference closed;
    closed.Interactable.SetValue(false);
    enable.SetFunnelComponent(&closed);
    rig.blocks[0]._actions = {&disable, &enable};
    // The same action object sits in both blocks, so its second run meets the state kept from the
    // first.
    rig.blocks[1]._actions = {&disable};
    int notified = 0;
    rx::Observable<bool>(reference.Interactable).Subscribe([&notified](const bool&) { ++notified; });
    rig.Start();
    EXPECT_FALSE(reference.Interactable.Value());
    EXPECT_TRUE(closed.Interactable.Value());
    EXPECT_TRUE(disable._alreadyExecutedForThisFunnel);
    rig.End(0);
    // The second run only forces the value again, told to every hook.
    EXPECT_FALSE(reference.Interactable.Value());
    // One call on subscribing, one for the first disable and one for the second, although the
    // value was already false by then.
    EXPECT_EQ(notified, 3);
    rig.End(1);
    // The second run found false. Had it saved that as the value to restore, the component would
    // stay disabled after the funnel.
    EXPECT_TRUE(reference.Interactable.Value());
    EXPECT_FALSE(closed.Interactable.Value());
    EXPECT_FALSE(disable._alreadyExecutedForThisFunnel) << "the next funnel starts afresh";
}

TEST(UIElementActions, ListAddressingAndInteractionsFollowTheirRules) {
    Rig rig;
    // The blocks are empty here; the actions below are executed by hand while block 0 is running.
    rig.Start();
    FunnelDeactivatableUIComponentReference reference;
    reference.Interactable.SetValue(false);
    FTUEEnableButtonAction enable;
    enable.SetFunnelComponent(&reference);
    enable.isAListElementAction = true;
    enable.positionInList = 2;
    enable.Execute(*rig.funnel);
    EXPECT_TRUE(reference.IsAListElement);
    EXPECT_EQ(reference.PositionInList, 2);
    EXPECT_TRUE(reference.Interactable.Value());
    // The same reference used later without the flag: position -1.
    enable.isAListElementAction = false;
    enable.Execute(*rig.funnel);
    EXPECT_FALSE(reference.IsAListElement);
    EXPECT_EQ(reference.PositionInList, -1);

    CameraControlInteraction camera;
    // Already forbidden before the action runs, which separates "authorise at the end" from
    // "restore the former value".
    camera.Authorized().SetValue(false);
    FTUEDisableInteractionAction forbid;
    forbid.gameInteractionType = &camera;
    forbid.Execute(*rig.funnel);
    EXPECT_FALSE(camera.Authorized().Value());
    rig.End(0);
    rig.End(1);
    // This differs from the disable action above, which gives a component back the value it had
    // before.
    EXPECT_TRUE(camera.Authorized().Value()) << "authorised at the end, whatever it was before";

    FunnelUIListReference list;
    int scrolls = 0;
    list.ScrollToLast.Subscribe([&scrolls](const rx::Unit&) { ++scrolls; });
    FTUEAutoScrollScrollView scroll;
    scroll.SetFunnelComponent(&list);
    // The funnel has already ended, yet the scroll request still goes out, once.
    scroll.Execute(*rig.funnel);
    EXPECT_EQ(scrolls, 1);
}

}  // namespace ui_element_action_tests
}  // namespace airport

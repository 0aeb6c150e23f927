// The tutorial's dialog panel on a frame-driven rig: how each kind of page ends (tap, wait,
// either), when the skip arrow shows, what a missing text or character shows, the opening and a
// dialog replacing another; then the dialog and button step kinds played by a real funnel.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Debug.h"
#include "engine/EngineLoop.h"
#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "game/data/config/tutorial/TutorialConfig.h"
#include "game/data/config/tutorial/TutorialDialogKinds.h"
#include "game/data/core/GameData.h"
#include "game/screens/framework/TextFadeDisplayEffect.h"
#include "game/screens/tutorial/FTUEController.h"
#include "game/screens/tutorial/FTUEDialogPanel.h"
#include "game/screens/tutorial/FTUEOverlayUi.h"
#include "game/services/tutorial/Funnel.h"
#include "game/services/tutorial/FunnelManager.h"
#include "platform/localization/Localization.h"
#include "rx/Subject.h"

namespace airport {
namespace ftue_dialog_panel_tests {

// The tests build the tutorial overlay in a scene, make dialogs in memory and step the engine loop
// frame by frame. A dialog handed to the overlay first plays the opening, then its pages run one
// after another, each ending by a tap on the panel's button or by its wait. Results are read from
// the panel's current page, its labels and each page's Read flag, which turns true once the text
// is in. The later tests put a two-block funnel on top, where one block's action shows the dialog
// and its completion event waits for the last page to end.
constexpr int kOpenFrames = 45;  // the 0.6 s opening and a little more, at 60 frames a second

// The settings of one test page, by default a plain tap-to-pass page. The case tables fill it by
// position, so the order of the fields matters. The wait is in seconds.
struct Page {
    bool tap = true;
    bool skippable = false;
    float wait = 0;
    std::string text = "Tutorial/Test/Hello";
};

// The overlay as the game builds it, a funnel manager, and dialogs made in code.
struct Rig {
    FunnelManager* manager = nullptr;
    FTUEController* overlay = nullptr;
    FTUEDialogPanel* panel = nullptr;
    // Each dialog is held by pointer, so a reference returned by Dialog() stays valid when a later
    // dialog makes the vector grow.
    std::vector<std::unique_ptr<FunnelDialogInfo>> dialogs;
    std::vector<std::unique_ptr<FTUEBlockInfo>> blocks;
    // Built from the info in blocks and declared after it, so it is destroyed first.
    std::unique_ptr<FunnelBlock> block;

    Rig() {
        platform::Localization::LoadFromJson("English", R"({"Tutorial/Test/Hello": "Hello there", "Tutorial/Test/Next": "Next page"})");
        platform::Localization::SetLanguage("English");
        manager = engine::GameObject::Create("FunnelManager")->AddComponent<FunnelManager>();
        overlay = FTUEOverlayUi::CreateInScene();
        panel = overlay->GetParts().dialog;
        blocks.push_back(std::make_unique<FTUEBlockInfo>());
        block = std::make_unique<FunnelBlock>(*blocks.back());
    }
    // The body of a destructor runs before the members go, so the panel is destroyed while the
    // dialogs and pages it was showing still exist. It also clears the scene for the next rig, as
    // the case table builds one per row.
    ~Rig() {
        engine::Object::DestroyImmediate(overlay->gameObject());
        engine::Object::DestroyImmediate(manager->gameObject());
    }
    // Builds a dialog from the page settings. All its pages share the one character, which may be
    // null.
    FTUEDialog& Dialog(const std::vector<Page>& pages, CharacterInfo* character = nullptr) {
        dialogs.push_back(std::make_unique<FunnelDialogInfo>());
        FTUEDialog& dialog = dialogs.back()->Dialog();
        for (const Page& p : pages) {
            auto page = std::make_unique<FTUEDialogPage>();
            page->_text = p.text;
            page->_needsTapToPass = p.tap;
            page->_skippable = p.skippable;
            page->_waitDurationAfterDisplay = p.wait;
            page->_character = character;
            dialog._pages.push_back(std::move(page));
        }
        return dialog;
    }
    // Requires the button to accept the press. Where a tap is expected to do nothing, it is
    // therefore the panel that ignores it, not a disabled button.
    void Tap() { ASSERT_TRUE(panel->TapToPassButton()->Press()); }
    // Steps until the opening ends and the first page starts (its text not in yet).
    void UntilFirstPage() {
        // Steps single frames so as to stop in the very frame the page starts. A fixed number of
        // frames would run past the moment before the text is in.
        for (int i = 0; i < kOpenFrames && !panel->CurrentPage(); ++i) Frames(1);
        // A fatal assertion in a helper leaves only the helper; the calling test goes on.
        ASSERT_NE(panel->CurrentPage(), nullptr);
    }
    static void Frames(int n = 1) { engine::EngineLoop::Step(n); }
};

// Each row runs on a fresh rig and looks at how the first of two pages ends.
TEST(FTUEDialogPanel, EachKindOfPageEndsAsItsSettingsSay) {
    struct Case {
        const char* name;
        Page page;
        bool tapDuringFade;  // a tap in the frame the page starts, before its text is in
        bool tapAfter;       // a tap once the text is shown
        int framesAfter;     // frames waited after the text is in (and after the tap)
        bool ended;
    };
    // At 60 frames a second a wait of 0.5 s is 30 frames. The 40-frame rows are past it, while 20
    // frames plus the 3 stepped for the text are still short of it. A wait of 2 s is 120 frames,
    // longer than its rows run, so there only a tap could end the page.
    const Case cases[] = {
        {"tap-to-pass: a tap once shown ends it", {true, false, 0}, false, true, 1, true},
        {"tap-to-pass: a tap during the fade does nothing", {true, false, 0}, true, false, 5, false},
        {"tap-to-pass, skippable: a tap during the fade ends it", {true, true, 0}, true, false, 1, true},
        {"tap-to-pass ignores its wait", {true, false, 0.5f}, false, false, 60, false},
        {"wait only: ends after its wait", {false, false, 0.5f}, false, false, 40, true},
        {"wait only: not before its wait", {false, false, 0.5f}, false, false, 20, false},
        {"wait only: taps are ignored", {false, false, 2.0f}, false, true, 5, false},
        {"skippable, no tap-to-pass: a tap ends it first", {false, true, 2.0f}, false, true, 1, true},
        {"skippable, no tap-to-pass: or its wait", {false, true, 0.5f}, false, false, 40, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Rig rig;
        // The second page needs a tap and gets none, so it cannot end by itself and add to the
        // count in the longer rows.
        FTUEDialog& dialog = rig.Dialog({c.page, Page{}});
        int next = 0;
        // Subscribed before the dialog starts, so that no page end is missed.
        rig.panel->OnNextPage().Subscribe([&next](const rx::Unit&) { ++next; });
        rig.overlay->StartDialog(*rig.block, dialog);
        rig.UntilFirstPage();
        if (c.tapDuringFade) {
            // The page has only just started: its text is not in yet.
            ASSERT_FALSE(dialog.Pages()[0]->Read().Value());
            rig.Tap();
        }
        // Three frames are enough to bring the short text in; the next branch requires it before
        // it taps.
        Rig::Frames(3);
        if (c.tapAfter) {
            ASSERT_TRUE(dialog.Pages()[0]->Read().Value());
            rig.Tap();
        }
        Rig::Frames(c.framesAfter);
        // The signal and the page index are checked together: an ended page must both report its
        // end and give way to the next one.
        EXPECT_EQ(next, c.ended ? 1 : 0);
        EXPECT_EQ(rig.panel->CurrentPageIndex(), c.ended ? 1 : 0);
    }
}

TEST(FTUEDialogPanel, OpensWithTheCharacterAndShowsTheSkipArrowOnceTheTextIsIn) {
    Rig rig;
    // Adds the character's name and job, which the rig's own table lacks, and repeats the page's
    // text.
    platform::Localization::LoadFromJson("English", R"({"Tutorial/Test/Hello": "Hello there", "Char/Name": "Ada", "Char/Job": "Tower"})");
    CharacterInfo character;
    character.Set("SP_FTUE_Character_Controller", "Char/Name", "Char/Job", "SP_FTUE_Job_Tower");
    FTUEDialog& dialog = rig.Dialog({Page{}}, &character);
    const FTUEDialogPanelAnimation* animation = rig.panel->GetParts().animation;
    auto* picture = animation->GetParts().characterImage->GetComponent<engine::ui::RectTransform>();

    // The overlay's canvas stays off until a dialog starts.
    EXPECT_FALSE(animation->GetParts().ftueCanvas->Enabled());
    rig.overlay->StartDialog(*rig.block, dialog);
    EXPECT_TRUE(rig.panel->Displayed().Value());
    // Starting places the picture at its outer position at once, before a frame has run.
    EXPECT_EQ(picture->anchoredPosition.x, animation->AnchoredOutPos().x);
    EXPECT_EQ(rig.panel->GetParts().name->text(), "Ada");
    EXPECT_EQ(rig.panel->GetParts().jobTitle->text(), "Tower");
    EXPECT_TRUE(rig.panel->GetParts().image->Enabled());
    // No page before the opening ends.
    Rig::Frames(20);
    // 20 frames are a third of a second, still within the 0.6 s opening.
    EXPECT_EQ(rig.panel->CurrentPage(), nullptr);
    rig.UntilFirstPage();
    EXPECT_NEAR(picture->anchoredPosition.x, 0.0f, 0.01f);
    EXPECT_EQ(rig.panel->GetParts().name->color, (engine::Color{1, 0.8313f, 0, 1}));
    ASSERT_EQ(rig.panel->CurrentPage(), dialog.Pages()[0].get());
    // The arrow is fully transparent while the text is still coming in, as a tap would not pass
    // this page yet.
    EXPECT_EQ(animation->GetParts().arrowImage->color.a, 0.0f);
    Rig::Frames(2);
    ASSERT_TRUE(dialog.Pages()[0]->Read().Value());
    EXPECT_EQ(rig.panel->GetParts().dialog->Effect()->Label()->text(), "Hello there");
    // The arrow shows in its colour, then pulses towards a quarter.
    const engine::ui::Image* arrow = animation->GetParts().arrowImage;
    // Only a lower bound, since the pulse may already have begun to fade the arrow.
    EXPECT_GT(arrow->color.a, 0.8f);
    EXPECT_EQ(arrow->color.r, 1.0f);
    Rig::Frames(30);
    // Half a second later the pulse has dimmed the arrow, but its alpha must not fall below 0.25.
    EXPECT_LT(arrow->color.a, 0.9f);
    EXPECT_GE(arrow->color.a, 0.25f);
}

TEST(FTUEDialogPanel, AMissingTextShowsItsKeyAndAMissingCharacterIsNamed) {
    Rig rig;
    // The capture has to be in place before the page shows its text, as that is when the error is
    // logged.
    engine::LogCapture log;
    Page missing;
    missing.text = "Tutorial/Test/NoSuchKey";
    FTUEDialog& dialog = rig.Dialog({missing});
    rig.overlay->StartDialog(*rig.block, dialog);
    // 48 frames: the opening with its margin, then three for the text.
    Rig::Frames(kOpenFrames + 3);
    EXPECT_EQ(rig.panel->GetParts().dialog->Effect()->Label()->text(), "Tutorial/Test/NoSuchKey");
    EXPECT_TRUE(log.Contains(engine::LogType::Error, UIDialog::kMissingTextError));
    // The dialog was made without a character, so the placeholder name is shown and both portrait
    // images are turned off.
    EXPECT_EQ(rig.panel->GetParts().name->text(), FTUEDialogPanel::kMissingCharacter);
    EXPECT_FALSE(rig.panel->GetParts().image->Enabled());
    EXPECT_FALSE(rig.panel->GetParts().fadeImage->Enabled());
}

TEST(FTUEDialogPanel, TheLastPageStaysAfterItEndsAndANewDialogReplacesItWithoutOpeningAgain) {
    Rig rig;
    FTUEDialog& first = rig.Dialog({Page{}, Page{true, false, 0, "Tutorial/Test/Next"}});
    int next = 0;
    rig.panel->OnNextPage().Subscribe([&next](const rx::Unit&) { ++next; });
    rig.overlay->StartDialog(*rig.block, first);
    Rig::Frames(kOpenFrames + 3);
    rig.Tap();
    Rig::Frames(3);
    // This tap ends the last page. The end is still signalled, but there is no page to move on to,
    // so the page and its text stay.
    rig.Tap();
    Rig::Frames(3);
    // One signal for each page, the last included.
    EXPECT_EQ(next, 2);
    EXPECT_EQ(rig.panel->CurrentPage(), first.Pages()[1].get());
    EXPECT_EQ(rig.panel->GetParts().dialog->Effect()->Label()->text(), "Next page");
    EXPECT_TRUE(rig.panel->Displayed().Value());

    FTUEDialog& second = rig.Dialog({Page{}});
    rig.overlay->StartDialog(*rig.block, second);
    // At once: no opening animation.
    EXPECT_EQ(rig.panel->CurrentPage(), second.Pages()[0].get());

    // Closing lowers the flag and the canvas at once. The label is checked two frames later, when
    // its text must be gone.
    rig.overlay->CloseDialog();
    EXPECT_FALSE(rig.panel->Displayed().Value());
    EXPECT_FALSE(rig.panel->GetParts().animation->GetParts().ftueCanvas->Enabled());
    Rig::Frames(2);
    EXPECT_EQ(rig.panel->GetParts().dialog->Effect()->Label()->text(), "");
}

TEST(FTUEDialogPanel, APageReadBeforeCountsAsReadAtOnceWhenShownAgain) {
    Rig rig;
    FTUEDialog& dialog = rig.Dialog({Page{false, false, 0.5f}});
    // The flag lives on the page itself, so it outlasts one showing and can be set before the
    // dialog starts.
    dialog.Pages()[0]->Read().SetValue(true);
    rig.overlay->StartDialog(*rig.block, dialog);
    Rig::Frames(kOpenFrames);
    // The wait started with the page, not with its text: the skip arrow is up at once.
    EXPECT_GT(rig.panel->GetParts().animation->GetParts().arrowImage->color.a, 0.5f);
    // Subscribing this late is still in time: the opening takes about 36 of the 45 frames, so only
    // about 9 of the wait's 30 frames have passed.
    int next = 0;
    rig.panel->OnNextPage().Subscribe([&next](const rx::Unit&) { ++next; });
    // With the frames already gone, 32 more take the page past its half second.
    Rig::Frames(32);
    EXPECT_EQ(next, 1);
}

TEST(FTUEDialogPanelAnimation, PutsThePictureOffTheLeftEdgeWhateverTheScreenWidth) {
    // Set before the rig, so that the overlay is built for this width. At 1081 the outer position
    // must still be -1080, so it is not simply the width with its sign turned.
    engine::ui::Screen::SetResolution(1081, 720);
    Rig rig;
    EXPECT_EQ(rig.panel->GetParts().animation->AnchoredOutPos(), (engine::Vector2{-1080, 150}));
    // Both positions share the height of 150, so the picture slides in sideways only.
    EXPECT_EQ(rig.panel->GetParts().animation->AnchoredInPos(), (engine::Vector2{0, 150}));
}

// ---- the step kinds ----

struct FunnelRig : Rig {
    FunnelDialogInfo dialogInfo;
    FTUEFunnelInfo funnelInfo;
    FTUEBlockInfo first, second;
    FTUEShowDialogAction show;
    OnDialogEndEvent dialogEnd;
    FunnelUISelectableReference button;
    FTUEOnButtonClickedEvent clicked;
    // Declared after the infos, action and events it is built on, so the rig lets go of it before
    // they are destroyed.
    std::shared_ptr<Funnel> funnel;

    FunnelRig() {
        for (int i = 0; i < 2; ++i) {
            auto page = std::make_unique<FTUEDialogPage>();
            page->_text = "Tutorial/Test/Hello";
            // On a skippable page a tap counts even before the text is in, so the tests need not
            // wait for the text.
            page->_skippable = true;
            dialogInfo.Dialog()._pages.push_back(std::move(page));
        }
        // The action and the end event have to refer to the same dialog, otherwise the block would
        // wait for the end of a dialog it does not show.
        show.SetDialog(&dialogInfo);
        dialogEnd.SetFunnelDialog(&dialogInfo);
        clicked.funnelComponent = &button;
        first.SetId("block_dialog");
        first._actions.push_back(&show);
        first._completionEvents.push_back(&dialogEnd);
        second.SetId("block_button");
        second._completionEvents.push_back(&clicked);
        funnelInfo.SetId("funnel_test");
        // The order here is the order of play: first the dialog, then the button press.
        funnelInfo._blocks = {&first, &second};
        funnel = std::make_shared<Funnel>(funnelInfo, *manager);
    }
};

TEST(FTUEDialogKinds, AFunnelShowsItsDialogEndsTheBlockOnTheLastPageAndClosesItWhenItEnds) {
    FunnelRig rig;
    // Starting the first block runs its action at once, so the dialog is up before a frame is
    // stepped.
    rig.funnel->ExecuteNextBlock(0);
    EXPECT_TRUE(rig.panel->Displayed().Value());
    Rig::Frames(kOpenFrames + 3);
    rig.Tap();
    Rig::Frames(2);
    // The first tap passes only the first of two pages, so the block goes on.
    EXPECT_EQ(rig.funnel->CurrentBlock()->Id(), "block_dialog");
    rig.Tap();
    // The end of the dialog is relayed at the end of its frame; the next block a frame later.
    EXPECT_FALSE(rig.funnel->CurrentBlock()->BlockIsCompleted().Value());
    Rig::Frames(1);
    EXPECT_TRUE(rig.funnel->CurrentBlock()->BlockIsCompleted().Value());
    Rig::Frames(2);
    ASSERT_EQ(rig.funnel->CurrentBlock()->Id(), "block_button");
    // The dialog stays up for the rest of the funnel.
    EXPECT_TRUE(rig.panel->Displayed().Value());
    // The press is raised on the reference itself, so no widget is needed in the scene.
    rig.button.ButtonClicked.OnNext(rx::Unit{});
    Rig::Frames(3);
    // The click completes the last block and with it the funnel, and the funnel's end is what
    // closes the dialog.
    EXPECT_TRUE(rig.funnel->Completed().Value());
    EXPECT_FALSE(rig.panel->Displayed().Value());
}

TEST(FTUEDialogKinds, AReplayedCompletedBlockDoesNotBringItsDialogBack) {
    FunnelRig rig;
    rig.funnel->ExecuteNextBlock(0);
    rig.overlay->CloseDialog();
    // The block counts as completed before its action runs again, which is the state a replay
    // meets. The action must then leave the closed dialog alone.
    rig.funnel->CurrentBlock()->BlockIsCompleted().SetValue(true);
    rig.show.Execute(*rig.funnel);
    EXPECT_FALSE(rig.panel->Displayed().Value());
}

TEST(FTUEDialogKinds, TheHideActionHidesTheDialogAndButtonKindsCountOnlyPressesWhileSubscribed) {
    FunnelRig rig;
    rig.funnel->ExecuteNextBlock(0);
    FTUEHideDialogAction hide;
    // The hide action names no dialog; it closes whichever one is up.
    hide.Execute(*rig.funnel);
    EXPECT_FALSE(rig.panel->Displayed().Value());

    ButtonClickedTrigger trigger;
    trigger.funnelComponent = &rig.button;
    // Making the stream does not yet listen to the button. The press on the next line comes before
    // the subscription and is lost, not kept for later.
    rx::Observable<rx::Unit> stream = trigger.CreateTriggerEvent();
    rig.button.ButtonClicked.OnNext(rx::Unit{});
    int signals = 0;
    rx::Disposable subscription = stream.Subscribe([&signals](const rx::Unit&) { ++signals; });
    EXPECT_EQ(signals, 0);
    rig.button.ButtonClicked.OnNext(rx::Unit{});
    rig.button.ButtonClicked.OnNext(rx::Unit{});
    // The trigger is not used up by its first press: two presses give two signals.
    EXPECT_EQ(signals, 2);
    // Ends the subscription while the counter it writes to still exists.
    subscription.Dispose();
}

// Without pages there is no last page whose end could be reported, so the event stays silent
// instead of firing at once. A block that waits for it would not complete.
TEST(FTUEDialogKinds, ADialogEndEventWithoutPagesNeverEnds) {
    FunnelDialogInfo empty;
    OnDialogEndEvent event;
    event.SetFunnelDialog(&empty);
    int signals = 0;
    event.CreateCompletionEvent().Subscribe([&signals](const rx::Unit&) { ++signals; });
    // An end is relayed a little after it happens, so some frames pass before silence is taken as
    // the result.
    engine::EngineLoop::Step(3);
    EXPECT_EQ(signals, 0);
}

}  // namespace ftue_dialog_panel_tests
}  // namespace airport

// The canvases' handler (the windows and popups found under the containers at start, the shown
// canvases and their updatables' hooks) and the text label's fade-in.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Debug.h"
#include "engine/EngineLoop.h"
#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "game/data/core/GameInitializationStatus.h"
#include "game/data/orvelle/ScreenElement.h"
#include "game/scene/ui/UIManager.h"
#include "game/screens/framework/NavigationButtons.h"
#include "game/screens/framework/TextFadeDisplayEffect.h"
#include "game/screens/framework/UICanvasesHandler.h"
#include "game/screens/framework/UIManagerStarter.h"
#include "game/screens/framework/UIPopup.h"
#include "game/screens/framework/UIPopupContainer.h"
#include "game/screens/framework/UIWindow.h"
#include "game/screens/framework/UIWindowContainer.h"
#include "platform/tweening/Tweening.h"

namespace airport {
namespace canvases_text_fade_tests {

using engine::GameObject;
using engine::LogType;

// Concrete window with its layer fixed, so a test can attach one with nothing but a screen
// element.
class Window : public UIWindow {
public:
    explicit Window(Orvelle::ScreenElement* element) : UIWindow(element, ScreenLayer::WindowWithHeader) {}
};
class Popup : public UIPopup {
public:
    explicit Popup(Orvelle::ScreenElement* element) : UIPopup(element) {}
};

// Records the hooks in the order they are called, so comparing the whole list catches a missing,
// repeated or misplaced call.
struct Hooks : IUpdatableCanvas {
    std::vector<std::string> calls;
    void CustomOnEnable() override { calls.push_back("enable"); }
    void CustomOnDisable() override { calls.push_back("disable"); }
    void CustomUpdate() override { calls.push_back("update"); }
};

// Builds two active windows, one inactive window and one popup, then reads the handler's findings
// from the log.
TEST(UICanvasesHandler, AtStartTheActiveWindowsAndPopupsUnderTheContainersAreCountedAndAMissingCanvasReported) {
    Orvelle::ScreenElement drawn(&UIManager::ScreenStack(), "Drawn");
    Orvelle::ScreenElement bare(&UIManager::ScreenStack(), "Bare");
    Orvelle::ScreenElement hidden(&UIManager::ScreenStack(), "Hidden");
    Orvelle::ScreenElement popup(&UIManager::ScreenStack(), "Popup");
    GameObject* root = GameObject::Create("UI");
    root->AddComponent<UIWindowContainer>();
    root->AddComponent<UIPopupContainer>();
    GameObject* drawnObject = GameObject::Create("DrawnWindow", root->transform());
    drawnObject->AddComponent<engine::ui::Canvas>();
    drawnObject->AddComponent<Window>(&drawn);
    GameObject::Create("BareWindow", root->transform())->AddComponent<Window>(&bare);
    GameObject* inactive = GameObject::Create("InactiveWindow", root->transform());
    inactive->AddComponent<Window>(&hidden);
    // This window has no canvas either, yet it adds neither to the count nor to the errors,
    // because it is inactive when the search runs.
    inactive->SetActive(false);
    GameObject::Create("APopup", root->transform())->AddComponent<Popup>(&popup);
    root->AddComponent<UIManagerStarter>();

    // The count is logged at Verbose, so the minimum level has to come down before the messages
    // are captured.
    engine::Debug::SetMinimumLevel(LogType::Verbose);
    engine::LogCapture log;
    engine::EngineLoop::Step();
    GameInitializationStatus::TagGameAsReady();
    // Comparing the full list proves there is a single error: the popup has no canvas either, and
    // that is not reported.
    EXPECT_EQ(log.Messages(LogType::Error), std::vector<std::string>{"[UICanvasesHandler] BareWindow has a Missing canvas !"});
    // The 2 is DrawnWindow plus BareWindow, so a window with a missing canvas is reported but
    // still counted.
    EXPECT_TRUE(log.Contains(LogType::Verbose, "[UICanvasesHandler] 2UI Windows, 1UI Popups and 0 updateable canvases found and added."));
}

TEST(UICanvasesHandler, ShownCanvasesRunTheirUpdatablesHooksAndEachFrameTheirUpdate) {
    GameObject* object = GameObject::Create("Panel");
    auto* canvas = object->AddComponent<engine::ui::Canvas>();
    // Starts disabled so that the enabled state checked below can only come from ShowCanvas.
    canvas->SetEnabled(false);
    auto* plain = GameObject::Create("Plain")->AddComponent<engine::ui::Canvas>();
    GameObject::Create("Driver")->AddComponent<UICanvasesHandlerDriver>();
    Hooks hooks;
    // Registered before the canvas is shown, otherwise the enable hook would have no one to call.
    // The other canvas gets no updatable, which shows that one without hooks is listed all the
    // same.
    UICanvasesHandler::Register(canvas, &hooks);

    UICanvasesHandler::ShowCanvas(canvas);
    UICanvasesHandler::ShowCanvas(plain);
    EXPECT_TRUE(canvas->Enabled());
    EXPECT_EQ(UICanvasesHandler::ShownCanvases(), (std::vector<engine::ui::Canvas*>{canvas, plain}));
    engine::EngineLoop::Step(2);
    // One enable for the one showing, then one update for each of the two frames.
    EXPECT_EQ(hooks.calls, (std::vector<std::string>{"enable", "update", "update"}));

    // The close button hides through the handler.
    GameObject* close = GameObject::Create("Close");
    close->AddComponent<engine::ui::Button>();
    auto* button = close->AddComponent<CloseCanvasButton>(canvas);
    engine::EngineLoop::Step();
    // The frame just run added another update, since the canvas was still shown. Clearing leaves
    // only what the click causes.
    hooks.calls.clear();
    button->Button()->onClick.Invoke();
    EXPECT_FALSE(canvas->Enabled());
    EXPECT_EQ(hooks.calls, std::vector<std::string>{"disable"});
    EXPECT_EQ(UICanvasesHandler::ShownCanvases(), std::vector<engine::ui::Canvas*>{plain});
    engine::EngineLoop::Step();
    EXPECT_EQ(hooks.calls, std::vector<std::string>{"disable"}) << "a hidden canvas is not updated";

    UICanvasesHandler::HideCanvas(nullptr);
    UICanvasesHandler::ToggleCanvas(plain);
    EXPECT_FALSE(plain->Enabled());
    // After a toggle the list and the enabled flag disagree: the canvas is disabled but still
    // listed. Do not read the list as the set of enabled canvases.
    EXPECT_EQ(UICanvasesHandler::ShownCanvases().size(), 1u) << "a toggle leaves the list";
    // A freed canvas drops out of the list; an updatable that goes away is taken off.
    engine::Object::DestroyImmediate(plain->gameObject());
    EXPECT_TRUE(UICanvasesHandler::ShownCanvases().empty());
    // The handler's registry is static while the hooks live on this test's stack, so they must be
    // taken off before the test returns.
    UICanvasesHandler::Unregister(&hooks);
    EXPECT_EQ(UICanvasesHandler::RegisteredCount(), 0);
}

TEST(TextFadeDisplayEffect, TheTextComesInAfterTheLabelIsClearedAndIsAnnouncedAsTheFadeInStarts) {
    GameObject* object = GameObject::Create("Dialog");
    auto* label = object->AddComponent<engine::ui::Text>();
    label->SetText("old");
    auto* effect = object->AddComponent<TextFadeDisplayEffect>();
    int announced = 0;
    effect->TextFullyDisplayed.AddListener([&announced] { ++announced; });
    // Taken after the first SetText, so the difference counts only the rebuilds the effect causes.
    const int rebuilds = label->RebuildCount();

    effect->PlayTextEffect("first");
    // Called before any tween update, so "first" is still pending and is dropped: one rebuild and
    // one announcement follow, not two.
    effect->PlayTextEffect("Hello");
    EXPECT_EQ(label->text(), "");
    EXPECT_EQ(label->color.a, 0.0f);
    EXPECT_EQ(announced, 0);
    // A step of zero time is enough to bring the pending text in, yet moves the fade no further,
    // which is why the alpha is still close to 0.
    platform::Tweening::Update(0.0f);
    EXPECT_EQ(label->text(), "Hello") << "the later text replaces the one still to come";
    EXPECT_EQ(label->RebuildCount(), rebuilds + 1);
    EXPECT_EQ(announced, 1) << "announced when the fade-in starts";
    EXPECT_LT(label->color.a, 0.01f) << "the fade-in has only begun";
    // Three steps of 0.1 s give the fade 0.3 s in all, enough to reach full alpha.
    for (int step = 0; step < 3; ++step) platform::Tweening::Update(0.1f);
    EXPECT_EQ(label->color.a, 1.0f) << "opaque after its fade duration";
    EXPECT_EQ(announced, 1);

    // A reset clears the label and keeps a text still to come from coming back.
    effect->PlayTextEffect("Later");
    effect->Reset();
    // A pending text would have appeared even on a zero step, so 0.3 s without one shows that the
    // reset cancelled it.
    platform::Tweening::Update(0.3f);
    EXPECT_EQ(label->text(), "");
    EXPECT_EQ(announced, 1);
}

}  // namespace canvases_text_fade_tests
}  // namespace airport

// The HUD overlays in the running game's UI: the hygiene overlay's bands and figure, the
// homepage's bottom bar with the view switch and the hygiene-mode button, the simulation overlay
// the back key cannot close, the screen fitting and the download text.
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "engine/EngineLoop.h"
#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Input.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "game/data/core/GameInitializationStatus.h"
#include "game/data/orvelle/ScreenElement.h"
#include "game/data/orvelle/ScreenStack.h"
#include "game/scene/ui/UIManager.h"
#include "engine/Material.h"
#include "game/screens/framework/HighlightButtonAnimation.h"
#include "game/screens/framework/ScreenFitting.h"
#include "game/screens/hud/HudOverlays.h"
#include "game/screens/hud/DownloadProgress.h"
#include "game/screens/hud/RunningGameUi.h"
#include "game/screens/hud/UIHygieneMode.h"
#include "game/screens/missions/ProgressionHud.h"
#include "game/services/startup/InGameLoading.h"
#include "game/simulation/core/LightSimulation.h"
#include "engine/Transform.h"
#include "rx/ReactiveProperty.h"

namespace airport {
namespace hud_overlays_tests {

// Compares the channels exactly, with no tolerance, so it suits colours that are copied from a
// field rather than computed.
bool Same(engine::Color a, engine::Color b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

// The lower bound of a band belongs to that band: 0.75, 0.5 and 0.25 take the better colour, and a
// value just below takes the next one down. The band comes from the raw value and the figure from
// the rounded one, so 0.7499 reads "75 %" like 0.75 but has the medium colour.
TEST(UIHygieneMode, EachBandHasItsColourAndTheFigureIsAWholePercentage) {
    auto* object = engine::GameObject::Create("Hygiene");
    auto* text = object->AddComponent<engine::ui::Text>();
    // Only the text is given. The four null parts require Display to work without the rest of the
    // panel.
    auto* panel = object->AddComponent<UIHygieneMode>(UIHygieneMode::Parts{nullptr, nullptr, nullptr, nullptr, text});
    struct Case {
        float hygiene;
        engine::Color color;
        const char* shown;
    };
    for (const Case& c : {Case{1.0f, panel->hygieneColorHigh, "100 %"}, Case{0.75f, panel->hygieneColorHigh, "75 %"},
                          Case{0.7499f, panel->hygieneColorMedium, "75 %"}, Case{0.5f, panel->hygieneColorMedium, "50 %"},
                          Case{0.25f, panel->hygieneColorMediocre, "25 %"}, Case{0.2499f, panel->hygieneColorBad, "25 %"},
                          Case{0.0f, panel->hygieneColorBad, "0 %"}}) {
        SCOPED_TRACE(c.hygiene);
        panel->Display(c.hygiene);
        EXPECT_TRUE(Same(text->color, c.color));
        EXPECT_EQ(text->text(), c.shown);
    }
}

// Builds the whole running-game UI for each test and removes it afterwards. The tests read screen
// and view state through static UIManager calls, while the buttons and canvases come from the ui
// instance. Each test starts from the homepage in the exterior view.
class RunningUi : public ::testing::Test {
protected:
    void SetUp() override {
        GameInitializationStatus::TagGameAsReady();
        ui = RunningGameUi::CreateInScene();
        // Several frames are run before the first check so that the screens have settled; the
        // tests do the same after a change of view or screen.
        engine::EngineLoop::Step(4);
    }
    // gtest runs TearDown even when SetUp has failed, so ui can still be null here. The immediate
    // destruction removes the canvases before the next test searches or counts on them.
    void TearDown() override {
        if (ui) engine::Object::DestroyImmediate(ui->gameObject());
    }
    // Escape stands for the back key. Press and release get a frame each, so the UI sees a full
    // key stroke and the key is not left held for a later call.
    void PressBack() {
        engine::ui::Input::QueueKeyDown(engine::ui::KeyCode::Escape);
        engine::EngineLoop::Step();
        engine::ui::Input::QueueKeyUp(engine::ui::KeyCode::Escape);
        engine::EngineLoop::Step();
    }
    // Reads the button's own active flag, so a hidden parent would not make this false.
    bool HygieneButtonShown() const { return ui->HygieneModeButton()->gameObject()->ActiveSelf(); }
    RunningGameUi* ui = nullptr;
};

// Walks one session through: exterior view, interior view, the overlay opened and closed twice,
// then the exterior again. Each part relies on the state the previous one left behind.
TEST_F(RunningUi, TheHygieneOverlayOpensFromTheInteriorViewAndClosesByItsButtonOrTheBackKey) {
    EXPECT_TRUE(ui->BottomBarCanvas()->Enabled());
    EXPECT_TRUE(UIManager::IsExteriorView().Value());
    EXPECT_FALSE(HygieneButtonShown());
    // Invoke runs the click listeners although the button is inactive, so this reaches the
    // handler's own condition and not merely the hidden state.
    ui->HygieneModeButton()->onClick.Invoke();  // hidden, and nothing in the exterior view
    engine::EngineLoop::Step();
    EXPECT_FALSE(UIManager::HygieneModeElement().IsInStack().Value());

    ASSERT_TRUE(ui->SwitchViewToggle()->Press());
    engine::EngineLoop::Step(4);
    EXPECT_FALSE(UIManager::IsExteriorView().Value());
    EXPECT_TRUE(ui->BottomBarCanvas()->Enabled());
    ASSERT_TRUE(HygieneButtonShown());

    // The second pass starts from what the first left, so it also proves that the overlay can be
    // opened again after it was closed.
    for (const bool byTheBackKey : {false, true}) {
        SCOPED_TRACE(byTheBackKey ? "the back key" : "the close button");
        ASSERT_TRUE(ui->HygieneModeButton()->Press());
        engine::EngineLoop::Step(4);
        EXPECT_EQ(UIManager::CurrentHomepageMode().Value(), HomepageMode::Hygiene);
        EXPECT_TRUE(ui->HygieneOverlayCanvas()->Enabled());
        EXPECT_EQ(ui->HygienePercentText()->text(), "100 %");  // no dirt in an empty terminal
        EXPECT_FALSE(ui->BottomBarCanvas()->Enabled());        // the homepage left the stack
        // The panel stands below the HUD's top bar and the progression strip under it.
        const engine::ui::Rect panel =
            ui->HygieneOverlayCanvas()->gameObject()->transform()->GetChild(0)->gameObject()->GetComponent<engine::ui::RectTransform>()->ScreenRect();
        // Screen y grows upwards, while the strip's constants count down from the top edge. The
        // strip's lower edge is therefore the screen height minus both, and the panel's top may
        // touch it but not pass it.
        EXPECT_LE(panel.yMax(), static_cast<float>(engine::ui::Screen::height()) - (ProgressionHud::kStripTop + ProgressionHud::kStripHeight));

        if (byTheBackKey) {
            PressBack();
        } else {
            // Despite its name, close holds the overlay's first child, the same panel that was
            // measured above. The search looks at its direct children and takes the first one that
            // has a Button.
            auto* close = ui->HygieneOverlayCanvas()->gameObject()->transform()->GetChild(0)->gameObject();
            engine::ui::Button* button = nullptr;
            for (int i = 0; i < close->transform()->ChildCount() && !button; ++i)
                button = close->transform()->GetChild(i)->gameObject()->GetComponent<engine::ui::Button>();
            ASSERT_NE(button, nullptr);
            button->onClick.Invoke();
        }
        engine::EngineLoop::Step(4);
        EXPECT_EQ(UIManager::CurrentHomepageMode().Value(), HomepageMode::Default);
        EXPECT_FALSE(ui->HygieneOverlayCanvas()->Enabled());
        EXPECT_TRUE(UIManager::HomePageElement().IsVisible().Value());
        EXPECT_TRUE(ui->BottomBarCanvas()->Enabled());
    }

    ASSERT_TRUE(ui->SwitchViewToggle()->Press());  // back outside: the button goes
    engine::EngineLoop::Step(4);
    EXPECT_TRUE(UIManager::IsExteriorView().Value());
    EXPECT_FALSE(HygieneButtonShown());
}

// The fixture starts in the exterior view, so the "Inside" picture must show first.
TEST_F(RunningUi, TheViewSwitchShowsTheViewToSwitchTo) {
    engine::Transform* button = ui->SwitchViewToggle()->gameObject()->transform();
    engine::ui::Canvas* inside = nullptr;
    engine::ui::Canvas* outside = nullptr;
    // The conditional chooses which pointer receives the canvas. A child with any name other than
    // "Inside" lands in outside, so this counts on the button having just the two pictures as
    // children.
    for (int i = 0; i < button->ChildCount(); ++i) {
        engine::GameObject* child = button->GetChild(i)->gameObject();
        (child->Name() == "Inside" ? inside : outside) = child->GetComponent<engine::ui::Canvas>();
    }
    ASSERT_TRUE(inside && outside);
    EXPECT_TRUE(inside->Enabled());
    EXPECT_FALSE(outside->Enabled());
    // No frame is run after the press: the pictures must swap within the call itself.
    ui->SwitchViewToggle()->Press();
    EXPECT_FALSE(inside->Enabled());
    EXPECT_TRUE(outside->Enabled());
}

// Loading is ended through InGameLoading with the same id that started it. The back key must leave
// the overlay in the stack, whereas Hide must take it out.
TEST_F(RunningUi, TheBackKeyCannotCloseTheSimulationOverlay) {
    InGameLoading::Show(InGameLoadingIds::CatchUp, "Loading");
    engine::EngineLoop::Step();
    // The last element is the top of the stack, the screen a back key would reach first. The name
    // is asserted so that the rest does not test some other screen.
    Orvelle::ScreenElement* overlay = UIManager::ScreenStack().Elements().back().Screen;
    ASSERT_EQ(overlay->Name(), "SimulationOverlay");
    PressBack();
    EXPECT_TRUE(overlay->IsInStack().Value());
    InGameLoading::Hide(InGameLoadingIds::CatchUp);
    engine::EngineLoop::Step();
    EXPECT_FALSE(overlay->IsInStack().Value());
}

// Finds the canvas by its object name among all live canvases, then flips the flag it follows.
TEST_F(RunningUi, TheOfflineSimulationCanvasShowsWhileItRuns) {
    engine::ui::Canvas* running = nullptr;
    for (engine::ui::Canvas* canvas : engine::ui::Canvas::All())
        if (canvas->gameObject()->Name() == "SimulationRunning") running = canvas;
    ASSERT_NE(running, nullptr);
    EXPECT_FALSE(running->Enabled());
    // The canvas must react inside SetValue, with no frame in between. The flag is static and
    // outlives the UI, so the test ends with it false again.
    LightSimulation::SimulationIsRunning().SetValue(true);
    EXPECT_TRUE(running->Enabled());
    LightSimulation::SimulationIsRunning().SetValue(false);
    EXPECT_FALSE(running->Enabled());
}

// ApplyAt poses the parts for a given time, which lets the test sample the timeline without
// waiting for frames. The fade-in is over at 0.25; from there the text blinks with a period of 3,
// from half to full opacity and back.
TEST(SimulationOverlayAnimator, FadesInThenSpinsAndBlinksAndResetsWhenTheLoadingEnds) {
    auto* object = engine::GameObject::Create("Overlay");
    auto* background = engine::GameObject::Create("Background", object->transform())->AddComponent<engine::ui::Image>();
    auto* planet = engine::GameObject::Create("Planet", object->transform());
    auto* circle = engine::GameObject::Create("Circle", object->transform())->AddComponent<engine::ui::Image>();
    auto* text = engine::GameObject::Create("Text", object->transform())->AddComponent<engine::ui::Text>();
    auto* animator = object->AddComponent<SimulationOverlayAnimator>(
        SimulationOverlayAnimator::Parts{background, planet->transform(), circle, text});
    InGameLoading::Show(InGameLoadingIds::CatchUp, "Catching up");
    EXPECT_FALSE(animator->IsPlaying());  // at the end of the next frame
    engine::EngineLoop::Step();
    ASSERT_TRUE(animator->IsPlaying());
    // The end of the fade-in: the background stops at 0.6 opacity, the planet has its full size
    // and the text stands at the low point of its blink.
    animator->ApplyAt(0.25f);
    EXPECT_NEAR(background->color.a, 0.6f, 1e-5);
    EXPECT_NEAR(planet->transform()->LocalScale().x, 1.0f, 1e-5);
    EXPECT_NEAR(circle->color.a, 1.0f, 1e-5);
    EXPECT_NEAR(text->color.a, 0.5f, 1e-5);
    // Half a blink period after the fade-in gives full opacity, and the whole period at 3.25
    // returns to 0.5.
    animator->ApplyAt(0.25f + 1.5f);
    EXPECT_NEAR(text->color.a, 1.0f, 1e-5);
    animator->ApplyAt(0.25f + 3.0f);
    EXPECT_NEAR(text->color.a, 0.5f, 1e-5);
    // Half a turn may be reported as 180 or -180, hence the absolute value.
    animator->ApplyAt(2.5f);
    EXPECT_NEAR(std::abs(circle->gameObject()->transform()->LocalEulerAngles().z), 180.0f, 0.5f);  // -180 about z
    // Going back from 2.5 to 0.1 also shows that the pose depends on the time passed in and not on
    // the call before. Growing evenly from 0 to 1 over 0.25 would give just 0.4 here, so a scale
    // above 0.5 needs the fast start.
    animator->ApplyAt(0.1f);
    EXPECT_GT(planet->transform()->LocalScale().x, 0.5f);  // out-back: fast at first

    InGameLoading::Hide(InGameLoadingIds::CatchUp);
    engine::EngineLoop::Step(4);
    EXPECT_FALSE(animator->IsPlaying());
    // The reset values are compared exactly, unlike the sampled ones, because hiding must leave
    // true zeros and not a nearly finished fade.
    EXPECT_EQ(background->color.a, 0.0f);
    EXPECT_EQ(planet->transform()->LocalScale().x, 0.0f);
    EXPECT_EQ(text->color.a, 0.0f);
}

TEST(HighlightButtonAnimation, WritesTheSweepPositionWhilePlayingAndEnabled) {
    engine::Material material;
    auto* object = engine::GameObject::Create("Button");
    auto* sweep = object->AddComponent<HighlightButtonAnimation>(&material);
    // The x of 0.25 differs from the material's 0, so a write made before playing starts would
    // show in the next check.
    sweep->animatedPosition = {0.25f, 0.5f, 0, 1};
    engine::EngineLoop::Step();
    EXPECT_EQ(material.GetVector(HighlightButtonAnimation::PositionProperty()).x, 0.0f);  // not playing
    sweep->HighlightAnimation(true);
    engine::EngineLoop::Step();
    EXPECT_EQ(material.GetVector(HighlightButtonAnimation::PositionProperty()).y, 0.5f);
    // The position is changed before the object is deactivated. If the component still wrote, the
    // material would read 0.75 instead of the old 0.5.
    sweep->animatedPosition.y = 0.75f;
    object->SetActive(false);
    engine::EngineLoop::Step();
    EXPECT_EQ(material.GetVector(HighlightButtonAnimation::PositionProperty()).y, 0.5f);  // material dropped
}

TEST(ScreenFitting, TheScalersMatchWidthUpTo1Point5AndHeightFrom2) {
    struct Case {
        float aspect, weight;
    };
    for (const Case c : {Case{1.0f, 0}, Case{1.5f, 0}, Case{1.78f, 0.5f}, Case{1.9999f, 0.5f}, Case{2.0f, 1}, Case{2.4f, 1}})
        EXPECT_EQ(CanvasScalerAdapterManager::MatchWeight(c.aspect), c.weight) << c.aspect;
    // 1600 / 900 is about 1.78, the middle step. Both scalers must have their weight as soon as
    // the component is added, without a frame.
    engine::ui::Screen::SetResolution(1600, 900);
    CanvasScalerMatch a, b;
    engine::GameObject::Create("Scalers")->AddComponent<CanvasScalerAdapterManager>(std::vector<CanvasScalerMatch*>{&a, &b});
    EXPECT_EQ(a.matchWidthOrHeight, 0.5f);
    EXPECT_EQ(b.matchWidthOrHeight, 0.5f);
}

TEST(ScreenFitting, ASimulatedDeviceScalesItsRectangleToTheScreen) {
    engine::ui::Screen::SetResolution(1000, 500);
    auto* sim = engine::GameObject::Create("SafeArea")->AddComponent<SafeAreaSimulation>();
    EXPECT_EQ(sim->GetSafeArea().width, 1000.0f);
    // The expected rectangle leaves equal margins at the sides, 54.187 + 891.626 + 54.187 = 1000,
    // and reaches the top edge, since 28 + 472 = 500.
    sim->SetDevice(SafeAreaSimulation::SimDevice::IphoneX);
    const engine::ui::Rect r = sim->GetSafeArea();
    EXPECT_NEAR(r.x, 54.187194f, 1e-3);
    EXPECT_NEAR(r.y, 28.0f, 1e-3);
    EXPECT_NEAR(r.width, 891.62564f, 1e-3);
    EXPECT_NEAR(r.height, 472.0f, 1e-3);
    // 7 is no known device. The call must throw and leave the earlier choice in place, which the
    // next check reads back.
    EXPECT_THROW(sim->SetDevice(static_cast<SafeAreaSimulation::SimDevice>(7)), std::out_of_range);
    EXPECT_EQ(sim->CurrentDevice(), SafeAreaSimulation::SimDevice::IphoneX);
}

// A megabyte is 1048576 bytes here: 1572864 / 1048576 = 1.50 and 10485760 / 1048576 = 10.00. A
// total of zero is printed like any other value.
TEST(DownloadProgress, TheTextShowsTheKeyAndMegabytesWithTwoDecimals) {
    EXPECT_EQ(CDNDownloadProgressionText::Format("aircraft", 1572864, 10485760), "aircraft : 1.50Mb/10.00Mb");
    EXPECT_EQ(CDNDownloadProgressionText::Format("x", 0, 0), "x : 0.00Mb/0.00Mb");
    rx::ReactiveProperty<bool> downloading{false};
    auto* object = engine::GameObject::Create("Progress");
    object->AddComponent<engine::ui::Text>();
    auto* text = object->AddComponent<CDNDownloadProgressionText>(&downloading);
    // The component takes over the object's active state as soon as it is added, so a flag that is
    // already false hides it at once.
    EXPECT_FALSE(object->ActiveSelf());
    downloading.SetValue(true);
    EXPECT_TRUE(object->ActiveSelf());
    text->UpdateProgress("k", 1048576, 2097152);
    EXPECT_EQ(object->GetComponent<engine::ui::Text>()->text(), "k : 1.00Mb/2.00Mb");
}

}  // namespace hud_overlays_tests
}  // namespace airport

// The offline-progress popup: whether an absence deserves it, the texts of a result (the return's
// percentage and colour, the dashes for nothing), the information panel's automatic close and the
// animation (the slide in, then the gauge's fill, the count to 100 %, the punch, the fades, the close).
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/EngineLoop.h"
#include "engine/GameObject.h"
#include "engine/Shader.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "game/data/config/ReconnectionPopupAnimationInfo.h"
#include "game/data/core/Colors.h"
#include "game/data/orvelle/ScreenElement.h"
#include "game/data/orvelle/ScreenStack.h"
#include "game/data/tinkerholt/Numbers.h"
#include "game/scene/ui/UIManager.h"
#include "game/screens/time/ReconnectionPopup.h"
#include "game/screens/time/ReconnectionPopupAnimation.h"
#include "game/simulation/core/LightSimulation.h"
#include "game/simulation/core/SimulationResult.h"
#include "platform/tweening/Tweening.h"

namespace airport {
namespace reconnection_popup_tests {

// The used share is the limit minus the time left. With a 36,000 s limit and a factor of 0.5,
// 18,000 s must be used: 4 hours away gives 14,400 and stays shut, 5 hours gives exactly 18,000
// and opens, so the bound is inclusive.
TEST(ReconnectionPopupDecision, AnAbsenceMustUseTheShareOfTheLimitOutsideASkip) {
    constexpr float kLimit = 10 * 3600.0f, kFactor = 0.5f;
    struct Case {
        const char* name;
        bool stoppedEarly, skipping;
        float remaining;
        bool opens;
    };
    // The skip case has the whole limit used and would open but for its flag. The last case has
    // used only one hour and is in a skip, yet opens, so stopping early outranks both other rules.
    const Case cases[] = {
        {"4 hours away: 6 left", false, false, 6 * 3600.0f, false},
        {"5 hours away: exactly half used", false, false, 5 * 3600.0f, true},
        {"at the limit: nothing left", false, false, 0.0f, true},
        {"a skip's replay", false, true, 0.0f, false},
        {"stopped early, even in a skip", true, true, 9 * 3600.0f, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ReconnectionPopupManager::ShouldOpen(c.stoppedEarly, c.skipping, c.remaining, kLimit, kFactor), c.opens) << c.name;
}

// The return is income minus loss, divided by the loss: 150 against 100 gives 50 %, 50 against 100
// gives -50 %. Equal amounts show a white dash. With no loss there is nothing to divide by, so any
// income, such as 80, counts as 100 %, and 0 against 0 is a dash again.
TEST(ReconnectionPopupTexts, TheReturnIsThePercentageOfTheLossInItsColour) {
    const engine::Color white{1, 1, 1, 1};
    struct Case {
        int64_t income, loss;
        std::string text;
        engine::Color color;
    };
    const Case cases[] = {
        {150, 100, "50 %", Colors::PositiveValue}, {50, 100, "-50 %", Colors::NegativeValue}, {100, 100, "-", white},
        {80, 0, "100 %", Colors::PositiveValue},   {0, 0, "-", white},
    };
    for (const Case& c : cases) {
        const auto [text, color] = ReconnectionPopup::GlobalReturn(c.income, c.loss);
        EXPECT_EQ(text, c.text) << c.income << "/" << c.loss;
        EXPECT_EQ(color.r, c.color.r) << c.income << "/" << c.loss;
        EXPECT_EQ(color.g, c.color.g) << c.income << "/" << c.loss;
    }
    // "{0:F0} %" takes an exact half away from zero.
    EXPECT_EQ(Tinkerholt::Extensions::Numbers::ToPercentageDisplay(0.125f), "13 %");
    // 0.125 is exact in binary, so the percentage is a true half, 12.5. Rounding halves to even
    // would give 12, and here -12.
    EXPECT_EQ(Tinkerholt::Extensions::Numbers::ToPercentageDisplay(-0.125f), "-13 %");
}

TEST(ReconnectionPopupTexts, NothingShowsADashButLandingsShowTheirZero) {
    // The 3600 is the time left: against the limit of 36,000 it gives "10 %", and being above zero
    // it keeps the stopped text away. Only the income is filled in, so the other texts show how
    // untouched values look.
    SimulationResult result(3600);
    result.Income = 1234567;
    const ReconnectionPopupTexts t = ReconnectionPopup::Texts(result, 0, 7, 36000, 60);
    EXPECT_FALSE(t.stopped);
    EXPECT_EQ(t.commercialFlights, "0");
    EXPECT_EQ(t.generalAviationFlights, "0");
    EXPECT_EQ(t.contractsSucceeded, "-");
    EXPECT_EQ(t.contractsInProgress, "-");
    EXPECT_EQ(t.loss, "-");
    EXPECT_EQ(t.income, "1,234,567");
    EXPECT_EQ(t.progress, "10 %");
    EXPECT_TRUE(ReconnectionPopup::Texts(SimulationResult(0), 0, 7, 36000, 60).stopped) << "no time left: the stopped text";
}

// At 60 frames a second the panel shows at 0 s, hides at 1 s and shows again at once. By 4 s the
// first wait would have run out, yet the panel must still be there; its own wait ends at 5 s, so
// it is gone by 6 s.
TEST(ReconnectionPopupInformation, TwoTapsWithinFourSecondsShowHideAndCancelTheClose) {
    Orvelle::ScreenStack stack;
    Orvelle::ScreenElement element(&stack, "ReconnectionPopup");
    auto* popup = engine::GameObject::Create("Popup")->AddComponent<ReconnectionPopup>(&element);
    // Only the information panel is wired up, since switching it is all this test does. It starts
    // inactive so that the first switch shows it.
    popup->_informationPopup = engine::GameObject::Create("Information");
    popup->_informationPopup->SetActive(false);
    popup->SwitchInformationPopup();
    EXPECT_TRUE(popup->InformationShown());
    engine::EngineLoop::Step(60);
    popup->SwitchInformationPopup();
    EXPECT_FALSE(popup->InformationShown());
    popup->SwitchInformationPopup();
    engine::EngineLoop::Step(60 * 3);
    EXPECT_TRUE(popup->InformationShown()) << "the first wait was cancelled";
    engine::EngineLoop::Step(60 * 2);
    EXPECT_FALSE(popup->InformationShown()) << "closed 4 seconds after it was shown";
}

// Compares all four channels within 0.001, because the colours checked are the results of
// interpolation and need not match to the last bit.
bool Near(const engine::Color& a, const engine::Color& b) {
    return std::abs(a.r - b.r) < 1e-3f && std::abs(a.g - b.g) < 1e-3f && std::abs(a.b - b.b) < 1e-3f && std::abs(a.a - b.a) < 1e-3f;
}

TEST(ReconnectionPopupAnimation, SlidesInThenFillsCountsPunchesFadesAndCloses) {
    // The size is fixed before the popup is built, so the positions checked during the slide do
    // not depend on what an earlier test left.
    engine::ui::Screen::SetResolution(1280, 720);
    ReconnectionPopupAnimationInfo info;
    // At 60 frames a second these durations are 30 frames for the opening fade, 60 for the fill,
    // 30 for the punch, 15 for the pause and 30 for the closing fade. The step counts below are
    // chosen from them, so changing a duration means changing the steps.
    info.FromJson(nlohmann::json{{"id", "anim"}, {"openFadeDuration", 0.5}, {"closeFadeDuration", 0.5}, {"gaugeFillDuration", 1.0},
                   {"punchScaleDuration", 0.5}, {"delayAfterPunchScale", 0.25}, {"fadeBackgroundColorShow", nlohmann::json::array({0, 0, 0, 0.6})},
                   {"fadeBackgroundColorHide", nlohmann::json::array({0, 0, 0, 0})}, {"showCutoffFactor", 0.5}});
    ReconnectionPopup* popup = ReconnectionPopup::CreateInScene(nullptr);
    ReconnectionPopupAnimation* animation = popup->_animation;
    ASSERT_NE(animation, nullptr);
    // The animation keeps a plain pointer to this local, and gets it before Open so that the
    // opening already uses these durations.
    animation->_reconnectionPopupAnimationInfo = &info;
    // The limit turns the time left into the gauge's share: 9000 s of 36,000 s is 0.25, shown as
    // "25 %".
    animation->SetDurationLimit(10 * 3600);
    ReconnectionGauge* gauge = animation->_gaugeMaterial;
    const engine::Material& material = gauge->material();
    // Reads the colour from the material at each call, so it gives the value of the current frame.
    const auto outerColor = [&] { return material.GetColor(engine::Shader::PropertyToID(ReconnectionGauge::kOuterCircleColor)); };
    engine::ui::Text* percent = popup->_progressText;
    auto* group = animation->gameObject()->GetComponent<engine::ui::CanvasGroup>();

    // The result must be stored before Open, which takes its texts and gauge from it. It is
    // cleared once read, so each opening needs a new one.
    LightSimulation::SetSimulationResult(std::make_unique<SimulationResult>(int64_t{9000}));  // a quarter of 10 h left
    popup->Open();
    engine::EngineLoop::Step(1);
    ASSERT_TRUE(popup->Element()->IsInStack().Value());
    EXPECT_EQ(LightSimulation::GetSimulationResult(), nullptr) << "read, then cleared";
    // Set up off screen, the gauge at the share left; then the slide starts.
    EXPECT_FLOAT_EQ(material.GetFloat(ReconnectionGauge::kProgress), 0.25f);
    EXPECT_FLOAT_EQ(material.GetFloat(ReconnectionGauge::kInvertGradient), 1.0f);
    EXPECT_FALSE(percent->gameObject()->ActiveSelf());
    EXPECT_EQ(percent->text(), "25 %");
    EXPECT_GT(animation->_panelRectTransform->anchoredPosition.y, 300.0f) << "still below, rising";
    EXPECT_LT(animation->_fadeBackgroundImage->color.a, 0.6f);
    // With the first frame this makes 41, past the 30 of the opening fade, so the panel and the
    // close control are at rest and the background has its full show colour.
    engine::EngineLoop::Step(40);
    EXPECT_FLOAT_EQ(animation->_panelRectTransform->anchoredPosition.y, 0.0f);
    EXPECT_FLOAT_EQ(animation->_closeRectTransform->anchoredPosition.y, 0.0f);
    EXPECT_TRUE(Near(animation->_fadeBackgroundImage->color, {0, 0, 0, 0.6f}));

    // Pressing close does not close the popup; it starts the final animation, and the popup stays
    // in the stack until that ends. The clock parts give way to the percentage, and the gauge
    // drops from 0.25 to 0 before it fills.
    ASSERT_TRUE(popup->_closeButton->Press());
    EXPECT_FALSE(animation->_closeRectTransform->gameObject()->ActiveSelf());
    EXPECT_FALSE(popup->_stoppedSimulationText->gameObject()->ActiveSelf());
    EXPECT_FALSE(animation->_clockTime->ActiveSelf());
    EXPECT_FALSE(animation->_clockLeft->ActiveSelf());
    EXPECT_TRUE(percent->gameObject()->ActiveSelf());
    EXPECT_FLOAT_EQ(material.GetFloat(ReconnectionGauge::kProgress), 0.0f) << "the fill starts empty";

    engine::EngineLoop::Step(30);  // half the fill
    // The bounds are loose because the fill's curve is not fixed here. The lower one still exceeds
    // the 0.25 shown before the press, and the text must have left "25 %" without reaching "100
    // %", so the count moves with the gauge.
    const float halfway = material.GetFloat(ReconnectionGauge::kProgress);
    EXPECT_GT(halfway, 0.3f);
    EXPECT_LT(halfway, 1.0f);
    EXPECT_NE(percent->text(), "25 %");
    EXPECT_NE(percent->text(), "100 %");
    EXPECT_TRUE(popup->Element()->IsInStack().Value());

    // Frame 65 after the press: the 60-frame fill is done and the punch is five frames in, so the
    // percentage is drawn larger than its normal scale.
    engine::EngineLoop::Step(35);  // the fill is over; the punch plays
    EXPECT_FLOAT_EQ(material.GetFloat(ReconnectionGauge::kProgress), 1.0f);
    EXPECT_TRUE(Near(outerColor(), Colors::PositiveValue)) << "the gradient's end";
    EXPECT_EQ(percent->text(), "100 %");
    EXPECT_GT(percent->transform()->LocalScale().x, 1.0f);
    // The history holds other tweens too, so the punch is picked by its kind and target. The flag
    // makes the test fail when none is found, since the checks inside the loop would then never
    // run.
    bool punched = false;
    for (const auto& tween : platform::Tweening::History())
        if (tween->Kind() == platform::TweenKind::PunchScale && tween->Target() == percent->transform()) {
            punched = true;
            EXPECT_FLOAT_EQ(tween->Punch().x, ReconnectionPopupAnimation::kPunch);
            EXPECT_EQ(tween->Vibrato(), 0);
            EXPECT_FLOAT_EQ(tween->Elasticity(), 0.0f);
        }
    EXPECT_TRUE(punched);

    // Frame 95: the punch ended at 90 and the content is fading, but the 15-frame pause lasts
    // until 105, so the background must still have its full colour.
    engine::EngineLoop::Step(30);  // the punch is over: the content fades, the background waits
    EXPECT_LT(group->alpha, 1.0f);
    EXPECT_TRUE(Near(animation->_fadeBackgroundImage->color, {0, 0, 0, 0.6f})) << "not before the pause";
    EXPECT_TRUE(popup->Element()->IsInStack().Value());
    // Frame 145, beyond the background's fade from 105 to 135, so the popup has now left the
    // stack.
    engine::EngineLoop::Step(50);
    EXPECT_FLOAT_EQ(group->alpha, 0.0f);
    EXPECT_FALSE(popup->Element()->IsInStack().Value()) << "closed at the end of the animation";
    EXPECT_TRUE(Near(animation->_fadeBackgroundImage->color, {0, 0, 0, 0}));

    // Opened again: set up afresh (content shown, close control back).
    LightSimulation::SetSimulationResult(std::make_unique<SimulationResult>(int64_t{0}));
    // The first run left the content transparent, the close control inactive and the gauge full.
    // Opening must undo each of these, or the second popup would come up blank; with 0 s left the
    // gauge reads 0.
    popup->Open();
    engine::EngineLoop::Step(1);
    EXPECT_FLOAT_EQ(group->alpha, 1.0f);
    EXPECT_TRUE(animation->_closeRectTransform->gameObject()->ActiveSelf());
    EXPECT_FLOAT_EQ(material.GetFloat(ReconnectionGauge::kProgress), 0.0f) << "nothing left";
    EXPECT_EQ(percent->transform()->LocalScale().x, 1.0f);
}

}  // namespace reconnection_popup_tests
}  // namespace airport

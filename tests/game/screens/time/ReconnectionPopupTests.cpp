// The offline-progress popup: whether an absence deserves it, the texts of a result (the return's
// percentage and colour, the dashes for nothing) and the information panel's automatic close.
#include <gtest/gtest.h>

#include <string>

#include "engine/EngineLoop.h"
#include "engine/GameObject.h"
#include "game/data/core/Colors.h"
#include "game/data/orvelle/ScreenElement.h"
#include "game/data/orvelle/ScreenStack.h"
#include "game/data/tinkerholt/Numbers.h"
#include "game/screens/time/ReconnectionPopup.h"
#include "game/simulation/core/SimulationResult.h"

namespace airport {
namespace reconnection_popup_tests {

TEST(ReconnectionPopupDecision, AnAbsenceMustUseTheShareOfTheLimitOutsideASkip) {
    constexpr float kLimit = 10 * 3600.0f, kFactor = 0.5f;
    struct Case {
        const char* name;
        bool stoppedEarly, skipping;
        float remaining;
        bool opens;
    };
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
    EXPECT_EQ(Tinkerholt::Extensions::Numbers::ToPercentageDisplay(-0.125f), "-13 %");
}

TEST(ReconnectionPopupTexts, NothingShowsADashButLandingsShowTheirZero) {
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

TEST(ReconnectionPopupInformation, TwoTapsWithinFourSecondsShowHideAndCancelTheClose) {
    Orvelle::ScreenStack stack;
    Orvelle::ScreenElement element(&stack, "ReconnectionPopup");
    auto* popup = engine::GameObject::Create("Popup")->AddComponent<ReconnectionPopup>(&element);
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

}  // namespace reconnection_popup_tests
}  // namespace airport

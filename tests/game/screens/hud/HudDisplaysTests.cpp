// The HUD's text displays, the micro-information panel and the micro message.
#include "game/screens/hud/HudDisplays.h"

#include <gtest/gtest.h>

#include "base/CultureInfo.h"
#include "engine/EngineLoop.h"
#include "engine/detail/Lifecycle.h"
#include "engine/GameObject.h"
#include "engine/ScriptableObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "game/data/config/CurrencyInfo.h"
#include "game/data/config/MicroUIConfig.h"
#include "game/data/core/CustomExceptions.h"
#include "game/screens/hud/GameHud.h"
#include "game/services/airlines/PlayerAirlinesData.h"
#include "game/screens/hud/MicroMessages.h"
#include "game/data/config/CurrencySettings.h"
#include "game/data/config/CurrencyOperationInfo.h"
#include "game/services/airlines/PlayerData.h"
#include "game/services/progression/Currency.h"
#include "game/services/progression/CurrencyManager.h"
#include "game/services/progression/PlayerLevelManager.h"
#include "game/services/progression/FinancialOperation.h"
#include "game/services/progression/MicroInfo.h"
#include "platform/localization/Localization.h"

namespace airport {
namespace hud_displays_tests {

using platform::Localization;

TEST(HudDisplayTexts, EachDisplayWritesWhatItsSourceGives) {
    CultureInfo::SetCurrentCulture(CultureInfo::GetCultureInfo("en-US"));
    struct Case {
        std::string shown, expected;
    };
    const Case cases[] = {
        {HudDisplayTexts::BoardingRate(0, 60), "-"},
        {HudDisplayTexts::BoardingRate(45, 60), "75 %"},
        {HudDisplayTexts::PaxSatisfaction(1.2f), "100 %"},
        {HudDisplayTexts::Percentage(87.4f), "87 %"},
        {HudDisplayTexts::Rate(5, 0), "-"},
        {HudDisplayTexts::Rate(3, 2), "150 %"},
        {HudDisplayTexts::AircraftSimulatedCount(0, 1250), ""},
        {HudDisplayTexts::AircraftSimulatedCount(3, 1250), "Aircraft simulated: 3 / 1,250"},
        {HudDisplayTexts::PaxCount(1234567), "1,234,567"},
        {HudDisplayTexts::FirstLoading({"A", "B"}), "A & B..."},
        {HudDisplayTexts::FirstLoading({}), "..."},
        {HudDisplayTexts::PlayerId(""), ""},
        {HudDisplayTexts::PlayerId("AB12"), "Player Id: AB12"},
        {HudDisplayTexts::Framerate(0, "1.0"), ""},
        {HudDisplayTexts::SimulationIsRunning(false), ""},
        {HudDisplayTexts::SimulationIsRunning(true), Localization::Translate("Simulation/SimulationIsRunning")},
        {HudDisplayTexts::RelationshipTotal(12345), "12,345"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.shown, c.expected);
}

TEST(HudDisplayTexts, AStartUpErrorShowsTheFirstKnownReasonOrItsOwnMessage) {
    auto cdn = [](const std::string& inner) {
        return std::make_exception_ptr(CDNCatalogFetchFailedException(std::make_exception_ptr(std::runtime_error(inner))));
    };
    EXPECT_EQ(HudDisplayTexts::InitializationError(cdn("No Internet Connection; ResponseCode : 404, Method : GET")),
              Localization::Translate("Error/NoInternet"));
    EXPECT_EQ(HudDisplayTexts::InitializationError(cdn("ResponseCode : 404, Method : GET")), Localization::Translate("Error/CDNContentDoesNotExist"));
    EXPECT_EQ(HudDisplayTexts::InitializationError(cdn("ResponseCode : 502, Method : GET")), Localization::Translate("Error/ServerUnavailable"));
    EXPECT_EQ(HudDisplayTexts::InitializationError(cdn("something else")), Localization::Translate("Error/CDNCatalogFetchFailed"));
    EXPECT_EQ(HudDisplayTexts::InitializationError(std::make_exception_ptr(std::runtime_error("the disk is full"))), "the disk is full");
    EXPECT_EQ(HudDisplayTexts::InitializationError(nullptr), "");
}

TEST(TimeDisplay, TheLabelChangesAtMostOncePerSecondWithWeekDayAndTime) {
    Localization::LoadFromJson("English", R"({"BaseTranslation": {"Time": {"TimeDisplay": "Week #WEEK #DAY #TIME",
                                                                    "DayOfWeek": {"Thursday": "Thu"}}}})");
    auto* object = engine::GameObject::Create("Time");
    auto* display = object->AddComponent<TimeDisplay>();
    display->text = object->AddComponent<engine::ui::Text>();
    const DateTime date(2026, 1, 8, 14, 5, 9, DateTimeKind::Utc);  // a Thursday of the second week
    EXPECT_TRUE(display->Show(date));
    EXPECT_FALSE(display->Show(date.AddMilliseconds(600))) << "the same second";
    EXPECT_TRUE(display->Show(date.AddSeconds(1)));
    std::string expected = Localization::Translate("BaseTranslation/Time/TimeDisplay");
    EXPECT_EQ(HudDisplayTexts::WeekOfYear(date), 2);
    EXPECT_EQ(HudDisplayTexts::WeekOfYear(DateTime(2026, 1, 3, DateTimeKind::Utc)), 1) << "Saturday the 3rd";
    EXPECT_EQ(HudDisplayTexts::WeekOfYear(DateTime(2026, 1, 4, DateTimeKind::Utc)), 2) << "Sunday starts a week";
    const std::string text = display->text->text();
    EXPECT_EQ(text, "Week 2 Thu 14:05:10");
}

class MicroInformation : public ::testing::Test {
protected:
    void SetUp() override {
        dollar = engine::ScriptableObject::CreateInstance<CurrencyInfo>();
        dollar->Set("dollar", CurrencyType::Dollar, 1000);
        config._microInfoMaxSimultaneous = 3;
        config._microInfoElementsBeforeAccelerating = 2;
        config._microInfoDisplayTimeSum = 6;
        config._microInfoDisplayTime = 4;
        object = engine::GameObject::Create("Panel");
        object->AddComponent<engine::ui::RectTransform>();
        object->SetActive(false);
        panel = object->AddComponent<MicroInformationUI>();
        panel->currency = dollar.get();
        panel->config = &config;
        panel->canvasGroup = object->AddComponent<engine::ui::CanvasGroup>();
        panel->operationPrefab = [](engine::Transform* parent) {
            engine::GameObject* row = engine::GameObject::Create("Row", parent);
            row->AddComponent<engine::ui::RectTransform>();
            auto* operation = row->AddComponent<MicroInformationOperationUI>();
            operation->amount = row->AddComponent<engine::ui::Text>();
            return operation;
        };
        object->SetActive(true);
    }
    void Frames(int count) { engine::EngineLoop::Step(count, 0.1); }

    std::unique_ptr<CurrencyInfo> dollar;
    MicroUIConfig config;
    engine::GameObject* object = nullptr;
    MicroInformationUI* panel = nullptr;
};

TEST_F(MicroInformation, RowsShowAFrameLaterWaitLessWhenManyAndTheFourthIsDropped) {
    MicroInfoManager::Notify(dollar.get(), 120, "SP_Icon_Landing");
    MicroInfoManager::Notify(dollar.get(), -30, "SP_Icon_Fuel");
    EXPECT_TRUE(panel->Operations().empty()) << "handled the next frame";
    Frames(2);
    ASSERT_EQ(panel->Operations().size(), 2u);
    EXPECT_FLOAT_EQ(panel->Operations()[0]->wait, 4.0f);
    EXPECT_FLOAT_EQ(panel->Operations()[1]->wait, 4.0f);
    EXPECT_EQ(panel->Operations()[0]->amount->text(), CurrencyMicroInfo(dollar.get(), 120, "SP_Icon_Landing").GetText());
    MicroInfoManager::Notify(dollar.get(), 5, "SP_Icon_Landing");
    MicroInfoManager::Notify(dollar.get(), 6, "SP_Icon_Landing");  // a fourth while three are shown
    Frames(2);
    ASSERT_EQ(panel->Operations().size(), 3u);
    EXPECT_FLOAT_EQ(panel->Operations()[2]->wait, 2.0f) << "6 s shared by three rows";
    Frames(40);
    EXPECT_TRUE(panel->Operations().empty()) << "the dropped notice never comes back";

    MicroInfoManager::Notify(dollar.get(), 9, "SP_Icon_Landing");
    Frames(2);
    ASSERT_EQ(panel->Operations().size(), 1u);
    object->SetActive(false);
    engine::EngineLoop::Step(1);
    EXPECT_TRUE(panel->Operations().empty()) << "disabled, it loses its rows";
    object->SetActive(true);
    engine::EngineLoop::Step(1);
    EXPECT_TRUE(panel->Operations().empty());
}

TEST(MicroMessage, LinesShowTheSignedValuesAndTheFirstFadeOutRemovesThemAll) {
    auto dollar = engine::ScriptableObject::CreateInstance<CurrencyInfo>();
    dollar->Set("dollar", CurrencyType::Dollar, 1000);
    auto* object = engine::GameObject::Create("Toast");
    object->AddComponent<engine::ui::RectTransform>();
    auto* toast = object->AddComponent<MicroMessageUI>();
    toast->canvasGroup = object->AddComponent<engine::ui::CanvasGroup>();
    toast->title = engine::GameObject::Create("Title", object->transform())->AddComponent<engine::ui::Text>();
    toast->currenciesPrefab = [](engine::Transform* parent) {
        engine::GameObject* line = engine::GameObject::Create("Line", parent);
        auto* currency = line->AddComponent<MicroMessageCurrency>();
        currency->currencyText = line->AddComponent<engine::ui::Text>();
        return currency;
    };
    MicroUIConfig config;
    config._microMessageAnimationDuration = 0.2f;
    config._microMessageDisplayTime = 1.0f;
    toast->config = &config;
    const int sprite = dollar->SpriteAtlasIndex();
    const std::string tag = "<sprite=" + std::to_string(sprite) + " tint=1>";
    for (const int64_t value : {500, -500}) {
        toast->DisplayMessage("Broken", FinancialOperation(FinancialOperationId::Undefined, dollar.get(), value, 0), "SP_Icon_Broken", true);
        EXPECT_EQ(toast->CurrentCurrencies().back()->currencyText->text(), "<color=#FF0C0C>-500</color>" + tag);
    }
    toast->DisplayMessage("Reward", "SP_Icon_Missions",
                          {FinancialOperation(FinancialOperationId::Undefined, dollar.get(), 1500, 0),
                           FinancialOperation(FinancialOperationId::Undefined, dollar.get(), 0, 0)});
    ASSERT_EQ(toast->CurrentCurrencies().size(), 3u) << "no line for 0; no queue, the lines add up";
    EXPECT_EQ(toast->CurrentCurrencies()[2]->currencyText->text(), "<color=#FFFFFF>1,500</color>" + tag);
    EXPECT_EQ(toast->title->text(), "Reward");
    engine::EngineLoop::Step(30, 0.1);
    EXPECT_FALSE(toast->Showing());
    EXPECT_TRUE(toast->CurrentCurrencies().empty());
}

}  // namespace hud_displays_tests
}  // namespace airport

namespace airport {
namespace hud_displays_tests {

TEST(GameHud, TheTopBarFollowsTheBalanceAndTheDollarRowsShowUnderIt) {
    auto dollar = engine::ScriptableObject::CreateInstance<CurrencyInfo>();
    dollar->Set("dollar", CurrencyType::Dollar, 1000);
    auto settings = engine::ScriptableObject::CreateInstance<CurrencySettings>();
    settings->Set({dollar.get()}, {CurrencyOperationInfo(dollar.get(), 1)});
    CurrencyManager::Initialize(settings.get());
    GameHud* hud = GameHud::CreateInScene(nullptr);
    ASSERT_NE(hud, nullptr);
    EXPECT_NE(hud->Balance()->text().find("1,000"), std::string::npos) << hud->Balance()->text();
    CurrencyManager::GetCurrency(CurrencyType::Dollar)->SetValue(25300);
    EXPECT_NE(hud->Balance()->text().find("25,300"), std::string::npos) << hud->Balance()->text();
    EXPECT_EQ(hud->Level()->text(), "Lv " + std::to_string(PlayerLevelManager::CurrentLevel().Value()));
    PlayerData::TotalPaxCount().SetValue(1234);
    EXPECT_EQ(hud->Passengers()->text(), "PAX 1,234");

    engine::EngineLoop::Step(1);
    MicroInfoManager::Notify(dollar.get(), 420, "SP_Icon_Landing");
    engine::EngineLoop::Step(2);
    ASSERT_EQ(hud->DollarPanel()->Operations().size(), 1u);
    EXPECT_EQ(hud->DollarPanel()->Operations()[0]->amount->text(), CurrencyMicroInfo(dollar.get(), 420, "SP_Icon_Landing").GetText());
}

// At exit the process's reset frees the scene without OnDestroy, and the services' resets run
// after it in some link orders: the labels' sources must not write into the freed labels.
TEST(GameHud, ItsLabelsLetGoOfTheirSourcesWhenTheSceneIsFreedWithoutOnDestroy) {
    GameHud* hud = GameHud::CreateInScene(nullptr);
    ASSERT_NE(hud, nullptr);
    PlayerAirlinesData::GlobalSatisfaction().SetValue(25.0f);
    EXPECT_NE(hud->Satisfaction()->text().find("25"), std::string::npos) << hud->Satisfaction()->text();
    engine::detail::Lifecycle::Reset();
    PlayerAirlinesData::GlobalSatisfaction().SetValue(75.0f);
    PlayerData::TotalPaxCount().SetValue(99);
    PlayerLevelManager::CurrentLevel().SetValue(PlayerLevelManager::CurrentLevel().Value() + 1);
}

}  // namespace hud_displays_tests
}  // namespace airport

// The HUD's text displays, the micro-information panel and the micro message.
#include "game/screens/hud/HudDisplays.h"

#include <gtest/gtest.h>

#include "base/CultureInfo.h"
#include "engine/Debug.h"
#include "engine/EngineLoop.h"
#include "engine/detail/Lifecycle.h"
#include "engine/GameObject.h"
#include "engine/ScriptableObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "game/data/config/Airline.h"
#include "game/data/config/AirlinePaxSatisfaction.h"
#include "game/data/config/ContentPack.h"
#include "game/data/config/CurrencyInfo.h"
#include "game/data/config/support/TestPack.h"
#include "game/data/config/MicroUIConfig.h"
#include "game/data/core/CustomExceptions.h"
#include "game/data/core/GameInitializationStatus.h"
#include "game/data/core/Variable.h"
#include "game/screens/hud/GameHud.h"
#include "game/save/usersave/PlayerContractData.h"
#include "game/services/airlines/PlayerAirlineRow.h"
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
#include "game/screens/loading/LoadingSceneTexts.h"
#include "game/save/loading/LoadSave.h"
#include "game/services/startup/FirstLoading.h"
#include "game/simulation/core/LightSimulation.h"
#include "platform/crashreport/CrashReporter.h"
#include "platform/messenger/Messenger.h"
#include "platform/localization/Localization.h"

namespace airport {
namespace hud_displays_tests {

using platform::Localization;

TEST(HudDisplayTexts, EachDisplayWritesWhatItsSourceGives) {
    // The thousands separators in the expected texts depend on the current culture, so it is fixed
    // before the table is built.
    CultureInfo::SetCurrentCulture(CultureInfo::GetCultureInfo("en-US"));
    struct Case {
        std::string shown, expected;
    };
    // A total of 0 gives a dash instead of a division: 45 of 60 is "75 %", 0 of 60 or 5 of 0 is
    // "-". PaxSatisfaction takes a fraction and caps it, so 1.2 reads "100 %"; Percentage takes a
    // number already in percent, so 87.4 reads "87 %"; Rate has no cap, so 3 of 2 reads "150 %".
    // Displays with nothing to tell give an empty text.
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
    // A non-fatal check, so one wrong text does not hide the others.
    for (const Case& c : cases) EXPECT_EQ(c.shown, c.expected);
}

TEST(HudDisplayTexts, AStartUpErrorShowsTheFirstKnownReasonOrItsOwnMessage) {
    // Nests an ordinary error inside the catalog exception, so the reason has to be found in the
    // inner message.
    auto cdn = [](const std::string& inner) {
        return std::make_exception_ptr(CDNCatalogFetchFailedException(std::make_exception_ptr(std::runtime_error(inner))));
    };
    // The message holds both a missing connection and a 404; the connection wins, so it has to be
    // looked for before the response code.
    EXPECT_EQ(HudDisplayTexts::InitializationError(cdn("No Internet Connection; ResponseCode : 404, Method : GET")),
              Localization::Translate("Error/NoInternet"));
    EXPECT_EQ(HudDisplayTexts::InitializationError(cdn("ResponseCode : 404, Method : GET")), Localization::Translate("Error/CDNContentDoesNotExist"));
    EXPECT_EQ(HudDisplayTexts::InitializationError(cdn("ResponseCode : 502, Method : GET")), Localization::Translate("Error/ServerUnavailable"));
    // A catalog failure whose inner message matches no known reason falls back to the general
    // catalog text, not to the inner message.
    EXPECT_EQ(HudDisplayTexts::InitializationError(cdn("something else")), Localization::Translate("Error/CDNCatalogFetchFailed"));
    // An error of another kind shows its own words, and a null pointer, meaning no error, shows
    // nothing.
    EXPECT_EQ(HudDisplayTexts::InitializationError(std::make_exception_ptr(std::runtime_error("the disk is full"))), "the disk is full");
    EXPECT_EQ(HudDisplayTexts::InitializationError(nullptr), "");
}

TEST(TimeDisplay, TheLabelChangesAtMostOncePerSecondWithWeekDayAndTime) {
    // The test loads its own format and day name, so the expected label does not depend on the
    // content of the language files.
    Localization::LoadFromJson("English", R"({"BaseTranslation": {"Time": {"TimeDisplay": "Week #WEEK #DAY #TIME",
                                                                    "DayOfWeek": {"Thursday": "Thu"}}}})");
    auto* object = engine::GameObject::Create("Time");
    auto* display = object->AddComponent<TimeDisplay>();
    display->text = object->AddComponent<engine::ui::Text>();
    const DateTime date(2026, 1, 8, 14, 5, 9, DateTimeKind::Utc);  // a Thursday of the second week
    EXPECT_TRUE(display->Show(date));
    // The date has no milliseconds, so 600 of them later it is still second 9 and the label is
    // left alone. The return value tells whether it was rewritten.
    EXPECT_FALSE(display->Show(date.AddMilliseconds(600))) << "the same second";
    EXPECT_TRUE(display->Show(date.AddSeconds(1)));
    std::string expected = Localization::Translate("BaseTranslation/Time/TimeDisplay");
    // 1 January 2026 is a Thursday and weeks start on Sunday, so week 1 is only the 1st to the 3rd
    // and week 2 runs from the 4th to the 10th. The first, partial week counts as a week.
    EXPECT_EQ(HudDisplayTexts::WeekOfYear(date), 2);
    EXPECT_EQ(HudDisplayTexts::WeekOfYear(DateTime(2026, 1, 3, DateTimeKind::Utc)), 1) << "Saturday the 3rd";
    EXPECT_EQ(HudDisplayTexts::WeekOfYear(DateTime(2026, 1, 4, DateTimeKind::Utc)), 2) << "Sunday starts a week";
    // The label holds the last time that was written, one second after the date: 14:05:10 and not
    // 14:05:09.
    const std::string text = display->text->text();
    EXPECT_EQ(text, "Week 2 Thu 14:05:10");
}

// A label with a display on it.
template <class Display>
Display* Labelled(const std::string& name, engine::ui::Text** label = nullptr) {
    // The object is active, so the display wakes as soon as it is added; the text has to be there
    // first for it to write into. Displays that need their variables set before waking cannot be
    // made this way and start on an inactive object instead.
    auto* object = engine::GameObject::Create(name);
    auto* text = object->AddComponent<engine::ui::Text>();
    if (label) *label = text;
    return object->AddComponent<Display>();
}

TEST(HudDisplays, EachDisplayFollowsItsSource) {
    CultureInfo::SetCurrentCulture(CultureInfo::GetCultureInfo("en-US"));
    engine::ui::Text *pax, *boarding, *satisfaction, *simulated, *state, *running, *playerId;
    Labelled<PAXDisplay>("Pax", &pax);
    Labelled<BoardingRateDisplay>("Boarding", &boarding);
    Labelled<SatisfactionDisplay>("Satisfaction", &satisfaction);
    Labelled<AircraftSimulatedCountDisplay>("Simulated", &simulated);
    Labelled<SimulationStateDisplay>("State", &state);
    Labelled<SimulationIsRunningDisplay>("Running", &running);
    Labelled<UIPlayerIdText>("PlayerId", &playerId);
    // Nothing has been written to the sources yet: a display fills its label from the current
    // values on waking, without waiting for a first change.
    EXPECT_EQ(boarding->text(), "-");
    EXPECT_EQ(simulated->text(), "");
    EXPECT_EQ(playerId->text(), "") << "no backend manager";

    PlayerData::TotalPaxCount().SetValue(1234567);
    // The total goes in before the boarded count, so the count's change finds both numbers in
    // place: 45 of 60 is 75 %. The aircraft total is set before its count for the same reason.
    PlayerData::SetOnDepartureTotalPaxCount(60);
    PlayerData::BoardedPaxCount().SetValue(45);
    // This source is already in percent, unlike the average satisfaction of the next test, which
    // is a fraction from 0 to 1.
    PlayerAirlinesData::GlobalSatisfaction().SetValue(87.4f);
    LightSimulation::SetAircraftToSimulateCount(1250);
    LightSimulation::AircraftSimulatedCount().SetValue(3);
    LightSimulation::SimulationState().SetValue("Replaying flights");
    LightSimulation::SimulationIsRunning().SetValue(true);
    // No frame is stepped in between: the labels are rewritten within the calls that set the
    // values.
    EXPECT_EQ(pax->text(), "1,234,567");
    EXPECT_EQ(boarding->text(), "75 %");
    EXPECT_EQ(satisfaction->text(), "87 %");
    EXPECT_EQ(simulated->text(), "Aircraft simulated: 3 / 1,250");
    EXPECT_EQ(state->text(), "Replaying flights");
    EXPECT_EQ(running->text(), Localization::Translate("Simulation/SimulationIsRunning"));
    // Going back to idle has to blank both labels. It also leaves these shared values idle for the
    // tests that follow.
    LightSimulation::SimulationIsRunning().SetValue(false);
    LightSimulation::SimulationState().SetValue("");
    EXPECT_EQ(running->text(), "");
    EXPECT_EQ(state->text(), "");
}

// Over the records with a flight: each record's average over its airline's satisfaction points,
// weighted by its flights; 0.5 before any flight; capped at 100 percent on the label.
TEST(HudDisplays, TheAveragePassengerSatisfactionIsWeightedByFlightsAndShownCapped) {
    ContentPack::SetCurrent(ContentPack::Load(testing::DefaultContentRoot().string()));
    std::vector<const Airline*> scaled;
    // Airlines without a satisfaction table or with a total of 0 points are left out: points are
    // divided by that total, so they could give no fraction.
    for (const Airline* airline : ContentPack::Current()->All<Airline>())
        if (airline->PaxSatisfaction() && airline->PaxSatisfaction()->TotalPoints() > 0) scaled.push_back(airline);
    // Fatal, because the first two airlines are indexed below.
    ASSERT_GE(scaled.size(), 2u);
    engine::ui::Text* label = nullptr;
    Labelled<PAXSatisfactionDisplay>("PaxSatisfaction", &label);
    PlayerContractData::UpdateAveragePaxSatisfaction();
    EXPECT_FLOAT_EQ(PlayerContractData::AveragePaxSatisfaction().Value(), 0.5f);
    EXPECT_EQ(label->text(), "50 %");

    // Adds a row whose average is given as a fraction and stored in the airline's own points: 0.9
    // for an airline of 200 points is stored as 180. The flights are the row's weight.
    auto record = [](const Airline* airline, float points, int32_t flights) {
        auto row = std::make_shared<PlayerAirlineRow>(*airline);
        row->_averagePaxSatisfaction = points * static_cast<float>(airline->PaxSatisfaction()->TotalPoints());
        row->_airlineTotalFlights = flights;
        PlayerAirlinesData::Airlines().push_back(row);
    };
    record(scaled[0], 0.9f, 3);  // 90 % of its points over 3 flights
    record(scaled[1], 0.5f, 1);
    record(scaled[1], 0.0f, 0);  // no flight: not counted
    // Raises the event instead of calling the update, to prove that the two are connected. The
    // average is worked out from the rows, so the event can carry null.
    PlayerContractData::OnNewFlightPerformance().OnNext(nullptr);
    // (0.9 x 3 + 0.5 x 1) / 4 = 0.8. Without the weights, the two flown rows would give 0.7
    // instead.
    EXPECT_NEAR(PlayerContractData::AveragePaxSatisfaction().Value(), (0.9f * 3 + 0.5f) / 4, 1e-5f);
    EXPECT_EQ(label->text(), "80 %");
    // Both rows with flights go to twice their airline's points, so the average is 2.0 whatever
    // the weights are. The label has to stop at 100 %.
    PlayerAirlinesData::Airlines().front()->_averagePaxSatisfaction = 2.0f * static_cast<float>(scaled[0]->PaxSatisfaction()->TotalPoints());
    PlayerAirlinesData::Airlines()[1]->_averagePaxSatisfaction = 2.0f * static_cast<float>(scaled[1]->PaxSatisfaction()->TotalPoints());
    PlayerContractData::UpdateAveragePaxSatisfaction();
    EXPECT_EQ(label->text(), "100 %");
}

TEST(HudDisplays, ARateFollowsItsValueAndItsTotalAndLetsGoOfBothWhenDestroyed) {
    // The test owns the two variables and the display only points to them, so they outlive the
    // object destroyed below.
    auto value = engine::ScriptableObject::CreateInstance<IntVariable>();
    auto total = engine::ScriptableObject::CreateInstance<IntVariable>();
    auto* object = engine::GameObject::Create("Rate");
    auto* label = object->AddComponent<engine::ui::Text>();
    object->SetActive(false);  // its variables are set before it wakes, as in the scene
    auto* rate = object->AddComponent<RateDisplay>();
    rate->variable = value.get();
    rate->_total = total.get();
    // Set while the display is still asleep, so it can only learn this value by reading it on
    // waking.
    value->SetValue(3);
    object->SetActive(true);
    EXPECT_EQ(label->text(), "-") << "a total below 1";
    total->SetValue(4);
    EXPECT_EQ(label->text(), "75 %");
    // 6 of 4 is 150 %.
    value->SetValue(6);
    EXPECT_EQ(label->text(), "150 %") << "not capped";
    engine::Object::DestroyImmediate(object);
    // The counts must be back to 0: a listener left behind would make the next write to the
    // variable reach a destroyed display.
    EXPECT_EQ(value->ListenerCount(), 0);
    EXPECT_EQ(total->ListenerCount(), 0);
    // Has no check of its own. It must simply run without touching the freed label.
    value->SetValue(1);
}

TEST(HudDisplays, TheFrameRateIsSmoothedAndRewrittenOnlyWhenItMovesByMoreThanHalf) {
    auto fps = engine::ScriptableObject::CreateInstance<FloatVariable>();
    auto* object = engine::GameObject::Create("Framerate");
    auto* label = object->AddComponent<engine::ui::Text>();
    // Kept inactive until the variable is assigned, since the display uses it from the moment it
    // wakes.
    object->SetActive(false);
    auto* display = object->AddComponent<FramerateDisplay>();
    display->variable = fps.get();
    object->SetActive(true);
    // Counts the writes to the variable, which shows whether a step rewrote the rate even when the
    // text would look the same.
    int sets = 0;
    const auto counted = FloatVariable::MakeListener([&sets](const float&) { ++sets; });
    fps->RegisterListener(counted);
    // Each step moves the smoothed time a tenth of the way to the new frame time. Starting from 0,
    // a frame of 0.1 s gives 0.01 s.
    display->Step(0.1f);  // smoothed 0.01 s: 100 fps
    EXPECT_FLOAT_EQ(display->SmoothedFrameTime(), 0.01f);
    EXPECT_EQ(fps->Value(), 100.0f);
    EXPECT_EQ(label->text(), "100fps (v1.0.0)");
    display->Step(0.0105f);  // 99.5 fps, 100 rounded up
    // The smoothed time only went from 0.01 to 0.01005 s, and the rounded rate is still 100, so
    // there is no second write.
    EXPECT_EQ(sets, 1);
    display->Step(0.05f);  // 0.01395 s: 72 fps
    EXPECT_EQ(fps->Value(), 72.0f);
    EXPECT_EQ(sets, 2);
    // The test's own listener is removed while the variable still exists; the variable is freed
    // just below.
    fps->UnregisterListener(counted);
    // The asset freed before the display (a pack replaced under a live scene): the display lets go
    // of nothing it cannot reach.
    fps.reset();
    engine::Object::DestroyImmediate(object);
}

TEST(HudDisplays, TheLoadingStepsShowJoinedOnTheMainThreadUntilAStartUpErrorIsSet) {
    const LoadingSceneTexts::Labels labels = LoadingSceneTexts::CreateInScene();
    // With no step running, only the dots are left.
    EXPECT_EQ(labels.steps->text(), "...");
    FirstLoading::StartLoadingAirport();
    FirstLoading::StartConnectionToServer();
    // The steps label is rewritten on a frame and not in the call that starts a step, so a frame
    // has to pass before each check of it.
    engine::EngineLoop::Step();
    EXPECT_EQ(labels.steps->text(), "Loading airport & Connection to game server...");
    // A finished step leaves the list and the others keep their order.
    FirstLoading::EndLoadingAirport();
    engine::EngineLoop::Step();
    EXPECT_EQ(labels.steps->text(), "Connection to game server...");

    EXPECT_EQ(labels.error->text(), "") << "nothing before an error";
    const engine::Color before = labels.error->color;
    // Makes sure that the label does not start in the error colour; otherwise the colour check
    // below would prove nothing.
    EXPECT_NE(before, GameInitializationErrorText::kErrorColor);
    GameInitializationStatus::Error().SetValue(std::make_exception_ptr(CDNCatalogFetchFailedException(
        std::make_exception_ptr(std::runtime_error("Cannot resolve destination host")))));
    // Unlike the steps, the error shows at once, with no frame in between. An unresolved host is
    // another wording that counts as having no internet.
    EXPECT_EQ(labels.error->text(), Localization::Translate("Error/NoInternet"));
    EXPECT_EQ(labels.error->color, GameInitializationErrorText::kErrorColor);
    // Once an error is set the steps label is frozen: this new step must not appear, even after a
    // frame.
    FirstLoading::StartLoadingSave();
    engine::EngineLoop::Step();
    EXPECT_EQ(labels.steps->text(), "Connection to game server...") << "left as it was";
}

// The start-up's own refusals are no unknown kinds: their message shows, nothing is reported.
TEST(HudDisplays, ARefusedSaveShowsItsMessageAndReportsNoIssue) {
    const LoadingSceneTexts::Labels labels = LoadingSceneTexts::CreateInScene();
    // The list of reports is shared with other tests, so only its growth from here is compared.
    const size_t reports = platform::CrashReporter::Reports().size();
    GameInitializationStatus::Error().SetValue(std::make_exception_ptr(SaveLoadException("The save file is damaged")));
    EXPECT_EQ(labels.error->text(), "The save file is damaged");
    EXPECT_EQ(labels.error->color, GameInitializationErrorText::kErrorColor);
    EXPECT_EQ(platform::CrashReporter::Reports().size(), reports);
    // An error of no known kind is shown and reported.
    GameInitializationStatus::Error().SetValue(std::make_exception_ptr(std::logic_error("something else")));
    // The text is shown just as for a known error; the only difference is the one added report.
    EXPECT_EQ(labels.error->text(), "something else");
    EXPECT_EQ(platform::CrashReporter::Reports().size(), reports + 1);
}

TEST(HudDisplays, ALoadingTipIsOneOfItsListAndAnEmptyListShowsNoneWithAnError) {
    Localization::LoadFromJson("English", R"({"Tips": {"One": "Build a second runway"}})");
    auto* object = engine::GameObject::Create("Tip");
    auto* label = object->AddComponent<engine::ui::Text>();
    object->SetActive(false);
    // The list is filled while the object is inactive because the tip is picked on waking. With a
    // single entry the pick has only one possible result.
    object->AddComponent<LoadingTipsText>()->_tips = {"Tips/One"};
    object->SetActive(true);
    EXPECT_EQ(label->text(), "Build a second runway");

    // Created before the component, since the error is logged as soon as that component wakes.
    engine::LogCapture log;
    auto* none = engine::GameObject::Create("NoTip");
    auto* empty = none->AddComponent<engine::ui::Text>();
    // Stands for the text set in the scene: with no tip to show, it has to be left as it is rather
    // than cleared.
    empty->SetText("designed");
    // Added to an active object, so it wakes right here with its list still empty.
    none->AddComponent<LoadingTipsText>();
    EXPECT_EQ(empty->text(), "designed");
    EXPECT_EQ(log.Messages(engine::LogType::Error).size(), 1u);
}

// The smallest possible messenger display: it names its event and says how to write a value, and
// the base class does the listening and the letting go.
class CountDisplay : public TextDisplayWithMessenger<int> {
protected:
    std::string GetEventName() const override { return "Test/Count"; }
    void UpdateText(const int& value) override { Text()->SetText(std::to_string(value)); }
};

TEST(HudDisplays, AMessengerDisplayWritesEachMessageWhileItLives) {
    engine::ui::Text* label = nullptr;
    CountDisplay* display = Labelled<CountDisplay>("Count", &label);
    // Messages are delivered within the call, so the label can be read without stepping a frame.
    platform::Messenger::Broadcast("Test/Count", 7);
    EXPECT_EQ(label->text(), "7");
    engine::Object::DestroyImmediate(display->gameObject());
    // Must reach nobody. There is nothing to check but that the call returns without writing into
    // the destroyed label.
    platform::Messenger::Broadcast("Test/Count", 8);
}

// Wires one panel by hand to its own currency and limits, with a plain factory in place of a scene
// prefab. The panel borrows the currency and the configuration, so both are members that outlive
// it.
class MicroInformation : public ::testing::Test {
protected:
    void SetUp() override {
        dollar = engine::ScriptableObject::CreateInstance<CurrencyInfo>();
        dollar->Set("dollar", CurrencyType::Dollar, 1000);
        // Three rows at most. Up to two rows wait the full 4 s each; above two, the 6 s are
        // divided by the number of rows, so a third waits 6 / 3 = 2 s.
        config._microInfoMaxSimultaneous = 3;
        config._microInfoElementsBeforeAccelerating = 2;
        config._microInfoDisplayTimeSum = 6;
        config._microInfoDisplayTime = 4;
        object = engine::GameObject::Create("Panel");
        object->AddComponent<engine::ui::RectTransform>();
        // Asleep until everything is assigned: on waking the panel starts to listen for notices of
        // its currency, which must be known by then.
        object->SetActive(false);
        panel = object->AddComponent<MicroInformationUI>();
        panel->currency = dollar.get();
        panel->config = &config;
        panel->canvasGroup = object->AddComponent<engine::ui::CanvasGroup>();
        // Called for each new row. The row has to come with its amount label set, because the
        // panel writes the notice's text there.
        panel->operationPrefab = [](engine::Transform* parent) {
            engine::GameObject* row = engine::GameObject::Create("Row", parent);
            row->AddComponent<engine::ui::RectTransform>();
            auto* operation = row->AddComponent<MicroInformationOperationUI>();
            operation->amount = row->AddComponent<engine::ui::Text>();
            return operation;
        };
        // Wakes the panel, now that nothing is missing.
        object->SetActive(true);
    }
    // The panel listens to the process-wide stream: it goes before its currency does, or a later
    // test's notice reaches a panel whose currency was freed.
    void TearDown() override { engine::Object::DestroyImmediate(object); }
    // Frames of 0.1 s, so ten of them make one second of waiting time.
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
    // Fatal, because the rows are indexed on the next lines.
    ASSERT_EQ(panel->Operations().size(), 2u);
    EXPECT_FLOAT_EQ(panel->Operations()[0]->wait, 4.0f);
    // Two rows are not yet above the threshold of two, so the second still gets the full time.
    EXPECT_FLOAT_EQ(panel->Operations()[1]->wait, 4.0f);
    // The expected text is built by the same class as the notice, so the check is about the right
    // notice landing in the right row, not about its format.
    EXPECT_EQ(panel->Operations()[0]->amount->text(), CurrencyMicroInfo(dollar.get(), 120, "SP_Icon_Landing").GetText());
    MicroInfoManager::Notify(dollar.get(), 5, "SP_Icon_Landing");
    MicroInfoManager::Notify(dollar.get(), 6, "SP_Icon_Landing");  // a fourth while three are shown
    Frames(2);
    ASSERT_EQ(panel->Operations().size(), 3u);
    EXPECT_FLOAT_EQ(panel->Operations()[2]->wait, 2.0f) << "6 s shared by three rows";
    // 4 s, as long as the longest wait, on top of the frames already run, so every row has had
    // time to go. A notice that had been queued instead of dropped would be on show by now.
    Frames(40);
    EXPECT_TRUE(panel->Operations().empty()) << "the dropped notice never comes back";

    MicroInfoManager::Notify(dollar.get(), 9, "SP_Icon_Landing");
    Frames(2);
    ASSERT_EQ(panel->Operations().size(), 1u);
    // Switched off while a row is still waiting, to show that the row is removed and not merely
    // hidden.
    object->SetActive(false);
    engine::EngineLoop::Step(1);
    EXPECT_TRUE(panel->Operations().empty()) << "disabled, it loses its rows";
    // Switching the panel back on must not bring the old row back.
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
    // Called once for each currency line, which must bring its own text, as the toast fills it in
    // at once.
    toast->currenciesPrefab = [](engine::Transform* parent) {
        engine::GameObject* line = engine::GameObject::Create("Line", parent);
        auto* currency = line->AddComponent<MicroMessageCurrency>();
        currency->currencyText = line->AddComponent<engine::ui::Text>();
        return currency;
    };
    MicroUIConfig config;
    // A fifth of a second for the animation and one second on show, so the 3 s stepped at the end
    // are well past the whole life of a message.
    config._microMessageAnimationDuration = 0.2f;
    config._microMessageDisplayTime = 1.0f;
    toast->config = &config;
    const int sprite = dollar->SpriteAtlasIndex();
    // The currency's icon is written inside the text as a sprite tag that follows the amount.
    const std::string tag = "<sprite=" + std::to_string(sprite) + " tint=1>";
    // With the last argument true the amount is shown as a loss whatever its sign: both 500 and
    // -500 read -500 in red.
    for (const int64_t value : {500, -500}) {
        toast->DisplayMessage("Broken", FinancialOperation(FinancialOperationId::Undefined, dollar.get(), value, 0), "SP_Icon_Broken", true);
        EXPECT_EQ(toast->CurrentCurrencies().back()->currencyText->text(), "<color=#FF0C0C>-500</color>" + tag);
    }
    toast->DisplayMessage("Reward", "SP_Icon_Missions",
                          {FinancialOperation(FinancialOperationId::Undefined, dollar.get(), 1500, 0),
                           FinancialOperation(FinancialOperationId::Undefined, dollar.get(), 0, 0)});
    // Two lines from the loop and one from this call; the operation of 0 adds none. New messages
    // add to the lines already on show, and only the title is replaced.
    ASSERT_EQ(toast->CurrentCurrencies().size(), 3u) << "no line for 0; no queue, the lines add up";
    // A gain given through the list is white, with no plus sign.
    EXPECT_EQ(toast->CurrentCurrencies()[2]->currencyText->text(), "<color=#FFFFFF>1,500</color>" + tag);
    EXPECT_EQ(toast->title->text(), "Reward");
    engine::EngineLoop::Step(30, 0.1);
    EXPECT_FALSE(toast->Showing());
    // The lines of all three messages go together with the first fade-out, not one message at a
    // time.
    EXPECT_TRUE(toast->CurrentCurrencies().empty());
}

}  // namespace hud_displays_tests
}  // namespace airport

namespace airport {
namespace hud_displays_tests {

TEST(GameHud, TheTopBarFollowsTheBalanceAndTheDollarRowsShowUnderIt) {
    // The currency and the settings are owned by this test, while the manager and the HUD use them
    // through pointers.
    auto dollar = engine::ScriptableObject::CreateInstance<CurrencyInfo>();
    dollar->Set("dollar", CurrencyType::Dollar, 1000);
    auto settings = engine::ScriptableObject::CreateInstance<CurrencySettings>();
    settings->Set({dollar.get()}, {CurrencyOperationInfo(dollar.get(), 1)});
    CurrencyManager::Initialize(settings.get());
    GameHud* hud = GameHud::CreateInScene(nullptr);
    ASSERT_NE(hud, nullptr);
    // Searched for rather than compared whole, because the label may hold more than the number.
    EXPECT_NE(hud->Balance()->text().find("1,000"), std::string::npos) << hud->Balance()->text();
    // The label follows the change at once, without a frame.
    CurrencyManager::GetCurrency(CurrencyType::Dollar)->SetValue(25300);
    EXPECT_NE(hud->Balance()->text().find("25,300"), std::string::npos) << hud->Balance()->text();
    // Built from the current level and not from a fixed number, since the level is shared and
    // another test may have raised it.
    EXPECT_EQ(hud->Level()->text(), "Lv " + std::to_string(PlayerLevelManager::CurrentLevel().Value()));
    PlayerData::TotalPaxCount().SetValue(1234);
    EXPECT_EQ(hud->Passengers()->text(), "1,234");

    engine::EngineLoop::Step(1);
    MicroInfoManager::Notify(dollar.get(), 420, "SP_Icon_Landing");
    // Two frames, because a notice only becomes a row on the frame after it is sent.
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
    // Proves that the label is connected to its source before the scene goes; without this the
    // writes below would show nothing.
    EXPECT_NE(hud->Satisfaction()->text().find("25"), std::string::npos) << hud->Satisfaction()->text();
    // Frees the scene together with the HUD, so from here on the pointer to it must not be used.
    engine::detail::Lifecycle::Reset();
    // These writes have no checks after them: the test passes when none of them reaches a freed
    // label.
    PlayerAirlinesData::GlobalSatisfaction().SetValue(75.0f);
    PlayerData::TotalPaxCount().SetValue(99);
    // One above the current level, so it is a real change whatever level the earlier tests left.
    PlayerLevelManager::CurrentLevel().SetValue(PlayerLevelManager::CurrentLevel().Value() + 1);
}

}  // namespace hud_displays_tests
}  // namespace airport

// The debug panel's items on the default content pack and a new save: the currency grants by
// typed and fixed amounts (the April-1 video instead), relationship and pass experience by airline
// or for all, the two refresh hasteners, time skip, wear, fuel, the crash test, the switches'
// preferences, MakeItRain, the calendar clock, the read-outs' texts, the inventory screen's rows
// and the pack's panel list with its refusals.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/Clock.h"
#include "engine/Debug.h"
#include "engine/EngineLoop.h"
#include "engine/GameObject.h"
#include "engine/MonoBehaviour.h"
#include "game/data/core/GameAssetCache.h"
#include "rx/Subject.h"
#include "engine/Input.h"
#include "engine/PlayerPrefs.h"
#include "engine/render/DebugOverlay.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Selectable.h"
#include "game/data/core/GameDataLists.h"
#include "game/data/core/Worker.h"
#include "game/data/core/WorkerType.h"
#include "game/scene/ui/UIManager.h"
#include "game/services/airlines/AirlineObjective.h"
#include "game/simulation/core/SimulationEngine.h"
#include "game/simulation/equipment/EngineFuelDepot.h"
#include "game/data/config/Airline.h"
#include "game/data/config/BuildableConfiguration.h"
#include "game/data/config/ContentPack.h"
#include "game/data/config/ContractGeneration.h"
#include "game/data/config/CurrencyInfo.h"
#include "game/data/config/CurrencySettings.h"
#include "game/data/config/PlayerLevelSettings.h"
#include "game/data/config/support/TestPack.h"
#include "game/data/core/GameData.h"
#include "game/data/core/GameInitializationStatus.h"
#include "game/save/usersave/IEquipment.h"
#include "game/save/usersave/UserSaveManager.h"
#include "game/scene/buildables/core/Buildable.h"
#include "game/scene/buildables/registry/GameEngineBuildableManager.h"
#include "game/scene/builder/BuilderEngine.h"
#include "game/scene/host/GameEngineScene.h"
#include "game/screens/debug/DebugCheats.h"
#include "game/screens/debug/DebugDisplays.h"
#include "game/screens/debug/UIDebugPanel.h"
#include "game/screens/debug/UIInventoryDebug.h"
#include "game/services/airlines/PlayerAirlineRow.h"
#include "game/services/airlines/PlayerAirlinesData.h"
#include "game/services/liveops/DailyRewardsManager.h"
#include "game/services/progression/Currency.h"
#include "game/services/progression/CurrencyManager.h"
#include "game/services/progression/FinancialOperation.h"
#include "game/services/progression/MissionManager.h"
#include "game/services/progression/PlayerLevelManager.h"
#include "game/services/progression/inventory/PlayerInventory.h"
#include "game/simulation/core/GameEngine.h"
#include "game/simulation/equipment/QueueEstimateSettings.h"
#include "platform/crashreport/CrashReporter.h"
#include "support/TempFolder.h"

namespace airport {
namespace debug_cheats_tests {

// Creates debug items directly, runs them with the text a user would type, and checks the returned
// outcome against the game's own managers: currencies, airlines, missions, workers, inventory and
// save. The last tests go through the outer layers as well, from the pack's panel list to the
// overlay that turns window actions into item runs. Much of the state is static, so the fixture
// sets it up again for each test, and tests that install a callback or fill a shared list undo it
// themselves. This second is both the real clock and the starting game date, which makes expiry
// times exact sums.
constexpr int64_t kStart = 1'750'000'000;  // 2025-06-15 15:06:40 UTC

// Noon keeps the date well away from either midnight. The items take this date as an argument, so
// the 1 April rule can be tested without moving the clock.
DateTime LocalDate(int year, int month, int day) { return DateTime(year, month, day, 12, 0, 0, DateTimeKind::Local); }

// The default pack loaded, its currencies registered, a new save open, the clock standing still.
class DebugItems : public ::testing::Test {
protected:
    // The order matters: the data path before the save is opened, the pack made current before the
    // configurations are read from it, and the currencies and the scene in place before the save
    // is loaded.
    void SetUp() override {
        engine::Application::SetPersistentDataPath(folder.Path().string());
        // The clock counts in ticks of 100 ns, ten million to a second, from an earlier epoch than
        // Unix time, hence the offset and the factor.
        engine::Clock::SetManualTicks(engine::Clock::kUnixEpochTicks + kStart * 10'000'000LL);
        ContentPack::SetCurrent(ContentPack::Load(airport::testing::DefaultContentRoot().string()));
        GameData::LoadConfiguration(*ContentPack::Current());
        QueueEstimateSettings::LoadConfiguration(*ContentPack::Current());
        CurrencyManager::Initialize(ContentPack::Current()->Get<CurrencySettings>());
        PlayerLevelManager::Settings() = ContentPack::Current()->Get<PlayerLevelSettings>();
        engine = GameEngineScene::Create();
        GameEngine::InitGameDate(kStart);
        const auto save = UserSaveManager::OpenOrCreateAtStartup();
        ASSERT_TRUE(save.ok) << save.error;
        // Announces the loaded save to whatever waits for it, so it has to follow the successful
        // opening.
        GameInitializationStatus::SaveFileLoaded().Raise();
        // Installed last, so operations made while the save is being opened do not reach the list.
        CurrencyManager::SetOnOperationRecorded([this](const FinancialOperation& operation) { recorded.push_back(operation.Value()); });
    }
    // The callback captures the fixture while the manager is static; left in place, it would write
    // into a destroyed object.
    void TearDown() override { CurrencyManager::SetOnOperationRecorded(nullptr); }

    // Reads the balance afresh at every call. Tests compare differences, so the new save's
    // starting balance does not matter.
    static int64_t Dollars() { return CurrencyManager::GetAmount(CurrencyManager::GetInfo("dollar")); }
    // Two airline records, the first unlocked, the second locked.
    void TwoAirlines() {
        const std::vector<Airline*> airlines = GameData::AllAirlines();
        ASSERT_GE(airlines.size(), 2u);
        // The pointers are shared with the static list, so a change made by a button is visible
        // through unlocked and locked.
        unlocked = std::make_shared<PlayerAirlineRow>(*airlines[0]);
        unlocked->isUnlocked.SetValue(true);
        locked = std::make_shared<PlayerAirlineRow>(*airlines[1]);
        locked->isUnlocked.SetValue(false);
        // Replaces the whole list: a button that acts on every airline meets just these two
        // records.
        PlayerAirlinesData::Airlines() = {unlocked, locked};
    }

    engine::testing::TempFolder folder;
    // Shares its name with the engine namespace. Qualified names such as engine::Clock still work,
    // because lookup before :: ignores variables.
    GameEngine* engine = nullptr;
    // The value of each ledger operation, in order; an operation of value 0 also adds an entry.
    std::vector<int64_t> recorded;
    std::shared_ptr<PlayerAirlineRow> unlocked, locked;
};

TEST_F(DebugItems, ATypedAmountIsAddedOrRemovedThroughTheLedgerAndATextThatIsNoWholeNumberChangesNothing) {
    GrantCurrencyInputField field("GrantDollarsInputField", "dollar");
    EXPECT_EQ(field.Label(), "<sprite=0 tint=1>");
    struct Case {
        const char* typed;
        bool ok;
        int64_t change;
        std::vector<int64_t> recorded;  // the ledger's value
    };
    // Zero is a valid amount and still writes an operation, whereas a refused text writes none.
    // Spaces around the number and a plus sign are accepted. The row of twenty nines is beyond a
    // 64-bit integer, whose maximum is about 9.2 times 10 to the 18th, and is refused rather than
    // cut to fit.
    const std::vector<Case> cases{
        {"500", true, 500, {500}},
        {"-500", true, -500, {-500}},
        {"0", true, 0, {0}},
        {" +7 ", true, 7, {7}},
        {"abc", false, 0, {}},
        {"1.5", false, 0, {}},
        {"", false, 0, {}},
        {"99999999999999999999", false, 0, {}},
    };
    for (const Case& c : cases) {
        // The list gathers over the whole test, so it is emptied to hold only this case's
        // operations.
        recorded.clear();
        const int64_t before = Dollars();
        const DebugOutcome outcome = field.Run(c.typed);
        EXPECT_EQ(outcome.ok, c.ok) << c.typed;
        EXPECT_EQ(Dollars() - before, c.change) << c.typed;
        EXPECT_EQ(recorded, c.recorded) << c.typed;
    }
}

TEST_F(DebugItems, TheFixedGrantAddsItsAmountExceptOnTheFirstOfAprilWhenItOpensTheVideo) {
    std::vector<std::string> opened;
    engine::Application::SetLinkOpener([&](const std::string& url) { opened.push_back(url); });
    // The date is fixed when the button is made, so two buttons with different dates can be
    // compared under one clock.
    GrantCurrencyButton june("GrantDollarsButton", "dollar", 100000, "https://example.org/video", LocalDate(2025, 6, 15));
    EXPECT_EQ(june.Label(), "Add 100,000 Dollar");
    const int64_t before = Dollars();
    EXPECT_TRUE(june.Run("").ok);
    EXPECT_EQ(Dollars(), before + 100000);
    EXPECT_TRUE(opened.empty());

    GrantCurrencyButton april("GrantDollarsButton", "dollar", 100000, "https://example.org/video", LocalDate(2026, 4, 1));
    EXPECT_EQ(april.Label(), "Add 100,000 Dollar") << "the label still reads the grant";
    EXPECT_TRUE(april.Run("").ok);
    // The balance still holds only the June grant: opening the video takes the place of the grant
    // and does not come on top of it.
    EXPECT_EQ(Dollars(), before + 100000) << "nothing granted on 1 April";
    EXPECT_EQ(opened, (std::vector<std::string>{"https://example.org/video"}));
    // 1 April of another year, and the next day, are dates like any other.
    EXPECT_TRUE(GrantCurrencyButton("b", "dollar", 1, "", LocalDate(2030, 4, 1)).OpensVideo());
    EXPECT_FALSE(GrantCurrencyButton("b", "dollar", 1, "", LocalDate(2030, 4, 2)).OpensVideo());
    // The opener refers to a local vector, so it must be removed before the test returns.
    engine::Application::SetLinkOpener(nullptr);
}

TEST_F(DebugItems, RelationshipGoesToTheAirlineOfTheIdOrToEveryUnlockedOneWhenTheIdMatchesNone) {
    TwoAirlines();
    AddAirlineRelationshipButton button;
    const int32_t unlockedBefore = unlocked->Relationship(), lockedBefore = locked->Relationship();
    // A lone number has no id to match, so it reaches every unlocked airline.
    EXPECT_TRUE(button.Run("5").ok);  // no id: every airline
    EXPECT_EQ(unlocked->Relationship(), unlockedBefore + 5);
    EXPECT_EQ(locked->Relationship(), lockedBefore) << "a locked airline takes none";
    // A lower-case id is upper-cased first.
    std::string shortId = unlocked->Airline()->ShortId();
    // The cast to unsigned char is needed because tolower is undefined for negative char values.
    for (char& c : shortId) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // The id comes first and the amount second, the reverse of the pass experience field.
    EXPECT_TRUE(button.Run(shortId + " 3").ok);
    EXPECT_EQ(unlocked->Relationship(), unlockedBefore + 8);
    // An unknown id is not an error: it widens the grant to every unlocked airline. The running
    // total is 5 + 3 + 2 = 10.
    EXPECT_TRUE(button.Run("NOSUCH 2").ok);  // no match: every airline
    EXPECT_EQ(unlocked->Relationship(), unlockedBefore + 10);
    // The amount is what decides a refusal. With no whole number in that place nothing is given,
    // not even to every airline.
    EXPECT_FALSE(button.Run("NOSUCH two").ok);
    EXPECT_EQ(unlocked->Relationship(), unlockedBefore + 10);
}

TEST_F(DebugItems, NotorietyStaysWithin0And100AndUnlockAllMovesTheDailyRewardsClockAWeek) {
    TwoAirlines();
    AddNotorietyButton notoriety;
    // Starting at 50, adding 80 would make 130 and is held at 100; taking 300 from that would make
    // -200 and is held at 0.
    PlayerAirlinesData::SetSatisfaction(50);
    EXPECT_TRUE(notoriety.Run("80").ok);
    EXPECT_FLOAT_EQ(PlayerAirlinesData::GlobalSatisfaction().Value(), 100.0f);
    EXPECT_TRUE(notoriety.Run("-300").ok);
    EXPECT_FLOAT_EQ(PlayerAirlinesData::GlobalSatisfaction().Value(), 0.0f);

    // Equals the manual clock as long as no debug shift has been applied, which makes the week
    // added below exact.
    const int64_t stamp = DailyRewardsManager::CurrentIrlTimestamp();
    EXPECT_EQ(stamp, kStart);
    UnlockAllAirlinesButton unlockAll;
    EXPECT_TRUE(unlockAll.Run("").ok);
    EXPECT_EQ(DailyRewardsManager::CurrentIrlTimestamp(), stamp + 7 * 86400);
    EXPECT_TRUE(unlocked->IsUnlocked());
    // The record that began locked is the one that proves the unlock; the other was open from the
    // start.
    EXPECT_TRUE(locked->IsUnlocked());
}

TEST_F(DebugItems, TheRefreshHastenersBringTheNextOffersWithinAMinuteAndTheDailyMissionsTenSeconds) {
    struct Case {
        double minutesAway;
        float reduction;
    };
    // The method receives the time with its sign turned: minutes still to wait are negative. It
    // yields whole minutes, with 30.5 giving 30 and 2.9 giving 3, and a date already past by a
    // fraction of a minute gives 0.
    for (const Case c : {Case{30.5, 30.0f}, Case{2.9, 3.0f}, Case{-0.1, 0.0f}})
        EXPECT_EQ(HastenContractsRefreshButton::Reduction(-c.minutesAway), c.reduction) << c.minutesAway;

    const DateTime now = engine::Clock::UtcNow();
    ContractGeneration::SetNextContractsGenDate(now.AddMinutes(30.5));
    HastenContractsRefreshButton contracts;
    EXPECT_TRUE(contracts.Run("").ok);
    // 30.5 minutes less a reduction of 30 leaves half a minute, so the refresh is brought close
    // but still has to come due. The tolerance covers rounding in the date arithmetic.
    EXPECT_NEAR((ContractGeneration::NextContractsGenDate() - now).TotalSeconds(), 30.0, 0.01) << "half a minute away";

    HastenDailyMissionsRefreshButton missions;
    EXPECT_TRUE(missions.Run("").ok);
    // The button moves the last refresh back instead of setting the next one: a day less ten
    // seconds ago, so that a daily period ends in ten seconds.
    EXPECT_EQ(MissionManager::LastDailyMissionRefreshTime(), now.AddSeconds(-86400 + 10));
}

TEST_F(DebugItems, TheTimeSkipTakesGameMinutesAndAnEmptyFieldDoesNothing) {
    engine::LogCapture log;
    TimeSkipButton skip;
    // An empty text is accepted as nothing to do, while a word or a negative number is refused.
    // None of the three starts a skip.
    EXPECT_TRUE(skip.Run("").ok);
    EXPECT_TRUE(log.Messages(engine::LogType::Log).empty() || !log.Contains(engine::LogType::Log, "Skipping  minutes"));
    EXPECT_FALSE(GameEngine::SkippingTime());
    EXPECT_FALSE(skip.Run("ninety").ok);
    EXPECT_FALSE(skip.Run("-5").ok);
    // The skip replays from the save's date.
    const int64_t before = UserSaveManager::UserSave()->GameSavedDate();
    const DebugOutcome outcome = skip.Run("90");
    EXPECT_TRUE(outcome.ok) << outcome.message;
    EXPECT_TRUE(log.Contains(engine::LogType::Log, "Skipping 90 minutes"));
    // The skip is spread over frames. The limit of 600 keeps a skip that never ends from hanging
    // the test, and the check after the loop then reports it.
    for (int i = 0; i < 600 && GameEngine::SkippingTime(); ++i) engine::EngineLoop::Step(1, 1.0 / 60.0);
    EXPECT_FALSE(GameEngine::SkippingTime());
    // 5400 game seconds skipped, then the one second of the frame that played after the hand-over.
    EXPECT_GE(GameEngine::GetTime() - before, 5400);
    // 90 minutes are 5400 game seconds; the upper bound leaves two more for play that resumes
    // after the skip.
    EXPECT_LE(GameEngine::GetTime() - before, 5400 + 2);
}

TEST_F(DebugItems, WearBecomesOneLessTheFractionOnWearableEquipmentOnly) {
    GameEngineBuildableManager* manager = engine->BuildableManager();
    manager->AddDefaultBuildablesToGame();
    int wearable = 0, others = 0;
    for (Buildable* buildable : manager->Buildables()) {
        auto* equipment = dynamic_cast<IEquipment*>(buildable);
        // The conditional picks which counter to increment. Objects that are not equipment at all
        // count among the others, together with equipment that cannot wear out.
        ++(equipment && equipment->CanWearOut() ? wearable : others);
    }
    // Both groups must be present, or the test would not show that the button tells them apart.
    ASSERT_GT(wearable, 0);
    ASSERT_GT(others, 0);
    // The argument is the fraction to take away, not the wear to set: 1 - 0.25 gives the 0.75
    // checked below.
    ModifyAllWearsButton button("ModifyAllWearsButton", 0.25f);
    // Equipment that cannot wear out refuses a wear (it throws): the button leaves it alone.
    const DebugOutcome outcome = button.Run("");
    EXPECT_TRUE(outcome.ok);
    EXPECT_EQ(outcome.message, "Wear 0.750000 on " + std::to_string(wearable) + " equipment");
    for (Buildable* buildable : manager->Buildables()) {
        // Repeats the condition used for counting, since asking for wear makes sense only for
        // equipment that can wear out.
        if (auto* equipment = dynamic_cast<IEquipment*>(buildable); equipment && equipment->CanWearOut()) {
            EXPECT_FLOAT_EQ(equipment->WearPercentage(), 0.75f);
        }
    }
}

TEST_F(DebugItems, TheCrashTestIsReportedAndNothingIsThrown) {
    LaunchFirebaseEventButton button;
    // The test exception is handed to the crash reporter and must not escape Run, where it would
    // end the caller.
    EXPECT_NO_THROW(button.Run(""));
    ASSERT_FALSE(platform::CrashReporter::Reports().empty());
    EXPECT_NE(platform::CrashReporter::Reports().back().type.find("FirebaseTestException"), std::string::npos);
    // rfind with position 0 can match only at the start, so this checks a prefix and allows
    // further text after it.
    EXPECT_EQ(platform::CrashReporter::Reports().back().message.rfind("Test exception from debug panel", 0), 0u);
}

TEST_F(DebugItems, TheSwitchesStoreTheirPreferenceAsOneOrZeroFromTheirDefaults) {
    ForceDisplayBubbleDebugButton bubble;
    TurnOnFunnelCheck funnels;
    AlwaysDisplayWordOfDay wordOfDay;
    ShowDebugPathfinding pathfinding;
    ShowMemorySliderButton memory;
    // The defaults are read before the loop below, which stores a value for every key and so hides
    // them.
    EXPECT_FALSE(bubble.IsOn());
    EXPECT_TRUE(funnels.IsOn()) << "the funnels run when the key is absent";
    EXPECT_FALSE(wordOfDay.IsOn());
    EXPECT_TRUE(memory.IsOn());
    struct Case {
        DebugToggle* toggle;
        const char* key;
    };
    for (const Case c : {Case{&bubble, "ForceDisplayBubble"}, Case{&funnels, "FunnelsToggled"}, Case{&wordOfDay, "WordOfDaySeen_AlwaysDisplay"},
                         Case{&pathfinding, "ShowDebugPathfindingInfo"}, Case{&memory, "ShowMemoryProfiler"}}) {
        EXPECT_TRUE(c.toggle->Run("on").ok);
        // The fallback of -1 tells an absent key from a stored 0, so this proves that a value was
        // really written.
        EXPECT_EQ(engine::PlayerPrefs::GetInt(c.key, -1), 1) << c.key;
        EXPECT_TRUE(c.toggle->Run("0").ok);
        EXPECT_EQ(engine::PlayerPrefs::GetInt(c.key, -1), 0) << c.key;
        // The step before stored 0, so the flip must give 1. The refused word after it has to
        // leave that 1 alone.
        EXPECT_TRUE(c.toggle->Run("").ok) << "an empty text flips it";
        EXPECT_EQ(engine::PlayerPrefs::GetInt(c.key, -1), 1) << c.key;
        EXPECT_FALSE(c.toggle->Run("maybe").ok);
        EXPECT_EQ(engine::PlayerPrefs::GetInt(c.key, -1), 1) << c.key;
    }
    // The loop ends with the preference at 1, so the gauge is shown here. A new slider is made for
    // each check and follows the stored preference.
    EXPECT_TRUE(MemoryUsedSlider().Shown());
    memory.Run("off");
    EXPECT_FALSE(MemoryUsedSlider().Shown()) << "the switch hides the gauge";
}

TEST_F(DebugItems, MakeItRainSetsEveryBalanceTheMaximumExperienceAndAHundredWorkersEachSide) {
    // Starts the dollars from a low, known balance, so that the amount found afterwards comes from
    // the button.
    CurrencyManager::SetAmount(CurrencyManager::GetCurrency(std::string_view("dollar")), 5);
    const int32_t inside = BuilderEngine::TotalInsideWorkers(), outside = BuilderEngine::TotalOutsideWorkers();
    MakeItRain rain;
    EXPECT_TRUE(rain.Run("").ok);
    for (Currency* currency : CurrencyManager::Currencies()) {
        // A currency whose maximum is below the common balance stops at its own maximum, so the
        // expected value is the smaller of the two.
        const CurrencyInfo* info = currency->Info();
        EXPECT_EQ(CurrencyManager::GetAmount(info), std::min<int64_t>(MakeItRain::kBalance, info->MaxValue())) << info->Id();
    }
    ASSERT_NE(PlayerLevelManager::Settings(), nullptr);
    EXPECT_EQ(PlayerLevelManager::CurrentExperience(), PlayerLevelManager::Settings()->MaxExperience());
    // Workers are added to the number already there, unlike the balances, which are set.
    EXPECT_EQ(BuilderEngine::TotalInsideWorkers(), inside + 100);
    EXPECT_EQ(BuilderEngine::TotalOutsideWorkers(), outside + 100);
}

TEST_F(DebugItems, TheCalendarButtonMovesTheDailyRewardsClockByWholeDaysAndIgnoresOtherText) {
    IncrementCalendarTimeStampDebugButton button;
    const int64_t start = DailyRewardsManager::CurrentIrlTimestamp();
    button.Run("2");
    // Two days are 2 x 86400 = 172800 seconds. The shifts add up, so the -1 that follows leaves
    // one day.
    EXPECT_EQ(DailyRewardsManager::CurrentIrlTimestamp(), start + 172800);
    button.Run("-1");
    EXPECT_EQ(DailyRewardsManager::CurrentIrlTimestamp(), start + 86400);
    // Text that is no number reports success and moves nothing, unlike the currency field, which
    // reports a failure for it.
    EXPECT_TRUE(button.Run("soon").ok);
    EXPECT_EQ(DailyRewardsManager::CurrentIrlTimestamp(), start + 86400);
}

TEST_F(DebugItems, TheReadOutsFillTheirFormatsFromTheGameAndAddedWorkersShowAtOnce) {
    EXPECT_EQ(ApplicationVersionText().Text(), " Version 1.0.0");
    // The used amount loses its fraction and is not rounded: 1234.9 is shown as 1234.
    EXPECT_EQ(MemoryUsedSlider::Format(1234.9f, 3000), "1234 / 3000 Mb");
    // The mark is the plain ratio of threshold to total: 2560 / 4096 = 0.625.
    EXPECT_FLOAT_EQ(MemoryWarning::MarkFraction(2560, 4096), 0.625f);
    // The values fill the placeholders in the order given. The total is passed in by the caller
    // and not added up by the format.
    EXPECT_EQ(FillDebugFormat(PassengerCountDisplay::kFormat, {"4", "6", "10"}), "Passengers: 4 (Departure), 6 (Arrival), total 10");
    EXPECT_EQ(PassengerCountDisplay().Text(), "Passengers: 0 (Departure), 0 (Arrival), total 0");
    EXPECT_EQ(AircraftAllStatusDisplay().Text(), "") << "no aircraft: the empty text";
    EXPECT_NE(DeviceInfoDisplay().Text().find("Device information : \n - Screen : "), std::string::npos);

    DebugWorkerCountInside inside;
    DebugWorkerCountOutside outside;
    // Read before the additions, so the expected text can be built from the count plus one.
    const int32_t workers = BuilderEngine::TotalInsideWorkers();
    EXPECT_EQ(inside.Text(), "Deliveries 0 / " + std::to_string(workers));
    AddInsideWorkerButton().Run("");
    AddOutsideWorkerButton().Run("");
    // The same display object is asked again: its text is built from the current count at each
    // call, so no refresh is needed.
    EXPECT_EQ(inside.Text(), "Deliveries 0 / " + std::to_string(workers + 1));
    EXPECT_EQ(outside.Text(), "Constructions 0 / " + std::to_string(BuilderEngine::TotalOutsideWorkers()));
}

TEST_F(DebugItems, TheSpeedSelectorLabelsEachValueAndSetsTheGameSpeedOfTheOneClicked) {
    GameEngineSpeedDisplay display({1, 2, 5});
    // Ownership of the items moves to the caller, one item per speed and in the order of the
    // speeds.
    std::vector<std::unique_ptr<DebugItem>> items = display.TakeItems();
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0]->Label(), "x1");
    EXPECT_EQ(items[1]->Label(), "x2");
    EXPECT_EQ(items[2]->Label(), "x5");
    // Even the x1 item is off until something is clicked.
    for (const auto& item : items) EXPECT_FALSE(item->IsOn()) << "none selected at first";
    items[2]->Run("");
    // The speed set is the item's value and not its position: the item at index 2 sets 5. Choosing
    // it leaves the other two off.
    EXPECT_EQ(GameEngine::Speed(), 5);
    EXPECT_FALSE(items[0]->IsOn());
    EXPECT_FALSE(items[1]->IsOn());
    EXPECT_TRUE(items[2]->IsOn());
}

// The asset cache of loaded templates, as the start-up's game-data step fills it (a template a frame).
void LoadAssetCache() {
    // Coroutines need a component to run on, and this empty one serves only as their host.
    struct CacheLoader : engine::MonoBehaviour {};
    engine::GameObject* object = engine::GameObject::Create("AssetCacheLoader");
    rx::Subject<rx::Unit> loaded;
    bool done = false;
    // The callback writes to a local variable, so the subscription is disposed before the function
    // returns.
    rx::Disposable subscription = loaded.Subscribe([&done](const rx::Unit&) { done = true; });
    object->AddComponent<CacheLoader>()->StartCoroutine(GameAssetCache::LoadBuildables(loaded.AsObserver()));
    // One pass is one frame, and the loading advances only as frames are stepped. The cap ends the
    // wait if completion is never signalled.
    for (int frame = 0; frame < 10'000 && !done; ++frame) engine::EngineLoop::Step();
    subscription.Dispose();
    engine::Object::DestroyImmediate(object);
    // Checked after the cleanup, so the host object is gone even when the loading failed. The
    // assertion ends this helper only, not the test that called it.
    ASSERT_TRUE(done) << "the asset cache did not load";
}

TEST_F(DebugItems, TheInventoryScreenShowsTheRowOfTheSelectedTypeAndAddsAndRemovesThroughTheInventory) {
    LoadAssetCache();
    UIInventoryDebug screen;
    // The three rows hold on to the screen and take their visibility from its selected type, so
    // the screen is created first and outlives them.
    UIInventoryDebugAddRemoveBuildable buildables(screen);
    UIInventoryDebugAddRemoveBuildableSkin skins(screen);
    UIInventoryDebugAddRemoveBlueprint blueprints(screen);
    // Four types but only three rows: choosing AircraftSkin is valid and leaves every row hidden.
    EXPECT_EQ(screen.Options(), (std::vector<std::string>{"Buildable", "BuildableSkin", "Blueprint", "AircraftSkin"}));
    // One option per buildable of the game data, in its order.
    std::vector<std::string> ids;
    for (const BuildableConfiguration* config : GameData::AllBuildables()) ids.push_back(config->Id());
    EXPECT_EQ(buildables.GetDropdownOptions(), ids);
    EXPECT_EQ(screen.SelectedItemType(), InventoryItemType::Buildable);
    EXPECT_TRUE(buildables.Shown());
    EXPECT_FALSE(blueprints.Shown());

    EXPECT_TRUE(screen.Run("BuildableSkin").ok);
    EXPECT_FALSE(buildables.Shown());
    // The skin row also needs something to offer; without options it stays hidden even when its
    // type is selected.
    EXPECT_EQ(skins.Shown(), !skins.GetDropdownOptions().empty());
    EXPECT_FALSE(blueprints.Shown());
    EXPECT_TRUE(screen.Run("AircraftSkin").ok);
    EXPECT_FALSE(buildables.Shown() || skins.Shown() || blueprints.Shown()) << "no row for aircraft skins";
    // A name outside the options is refused, in contrast to AircraftSkin, which is accepted.
    EXPECT_FALSE(screen.Run("Hats").ok);

    ASSERT_FALSE(ids.empty());
    const std::string id = ids.back();
    const BuildableConfiguration* config = UIInventoryDebugAddRemoveBuildable::Fetch(id);
    ASSERT_NE(config, nullptr);
    BuildableInventory& inventory = PlayerInventory::Current().Buildables();
    // The count is taken from the inventory itself, so the checks show that the buttons change the
    // player's stock and not just the screen.
    const int32_t before = inventory.Count(*config);
    // Passing an id also selects it, which is why the removal after it can be given an empty text
    // and still act on the same buildable.
    EXPECT_TRUE(buildables.AddSelected(id).ok);
    EXPECT_EQ(inventory.Count(*config), before + 1);
    EXPECT_TRUE(buildables.RemoveSelected("").ok) << "the chosen id stays in the dropdown";
    EXPECT_EQ(inventory.Count(*config), before);
    EXPECT_FALSE(buildables.AddSelected("no_such_buildable").ok);
    EXPECT_EQ(inventory.Count(*config), before);
}

TEST_F(DebugItems, ThePacksPanelListMakesTheNamedItemsAndAFaultyListMakesNoneWithItsReason) {
    const std::string path = (airport::testing::DefaultContentRoot() / "config/debug/DebugPanel.json").string();
    // Eight speeds make the items DebugSpeedItem0 to DebugSpeedItem7, so the last of them stands
    // for 1200.
    DebugPanelContent content = DebugPanelContent::FromFile(path, LocalDate(2025, 6, 15), {0, 1, 10, 60, 120, 300, 600, 1200});
    ASSERT_EQ(content.error, "");
    // Looks through the panel's list and the inventory's list alike. The pointer returned is owned
    // by content and is valid only while content lives.
    auto find = [&](const std::string& name) -> DebugItem* {
        for (auto* list : {&content.panel, &content.inventory})
            for (const DebugPanelEntry& entry : *list)
                if (entry.item->Name() == name) return entry.item.get();
        return nullptr;
    };
    for (const char* name : {"TimeSkipButton", "ModifyAllWearsButton", "UsernameRegister", "MakeItRain", "DebugSpeedItem7", "UIInventoryDebug",
                             "UIInventoryDebugAddRemoveBlueprint.Add"})
        EXPECT_NE(find(name), nullptr) << name;
    // The cast also yields null when the name is not found, so the next assertion covers both a
    // missing item and one of the wrong class.
    auto* dollars = dynamic_cast<GrantCurrencyInputField*>(find("GrantDollarsInputField"));
    ASSERT_NE(dollars, nullptr) << "a GrantCurrencyInputField";
    const int64_t before = Dollars();
    dollars->Run("250");
    EXPECT_EQ(Dollars(), before + 250) << "of dollars";
    EXPECT_EQ(find("DebugSpeedItem7")->Label(), "x1200");

    struct Case {
        const char* name;
        const char* text;
        const char* reason;
    };
    // Each text has a single fault, paired with a part of the reason expected for it. The repeated
    // name shows that a name must be unique, even for two items of one class, since actions find
    // their item by name.
    const std::vector<Case> cases{
        {"not JSON", "{", "cannot be used"},
        {"unknown class", R"({"panel": [{"type": "DeleteEverythingButton"}]})", "unknown item class DeleteEverythingButton"},
        {"a name twice", R"({"panel": [{"type": "MakeItRain"}, {"type": "MakeItRain"}]})", "the name MakeItRain is used twice"},
        {"no currency", R"({"panel": [{"type": "GrantCurrencyInputField"}]})", "\"currency\" is missing"},
        {"a video that is no web address", R"({"aprilFoolsVideoUrl": "file:///etc/passwd"})", "must be an http:// or https:// address"},
        {"a wear beyond 1", R"({"panel": [{"type": "ModifyAllWearsButton", "wearPercentage": 3}]})", "a fraction from 0 to 1"},
    };
    for (const Case& c : cases) {
        const DebugPanelContent refused = DebugPanelContent::FromText(c.text, LocalDate(2025, 6, 15), {});
        // A fault empties both lists: the list is taken whole or not at all, so no half-built
        // panel is shown.
        EXPECT_TRUE(refused.panel.empty() && refused.inventory.empty()) << c.name;
        EXPECT_NE(refused.error.find(c.reason), std::string::npos) << c.name << ": " << refused.error;
    }
}

TEST_F(DebugItems, PassExperienceGoesToEveryAirlineOrToTheOneOfTheIdIgnoringCaseAndAnUnknownIdGivesNone) {
    TwoAirlines();
    // Both airlines are unlocked here, so that an amount without an id has two receivers.
    locked->isUnlocked.SetValue(true);
    // The list holds the full ids, while the field below is given the short id. The list is shared
    // static data, hence the Clear at the end of the test.
    GameDataLists::Farmable().Items() = {unlocked->Airline()->Id(), locked->Airline()->Id()};
    AddAirlinePassExperienceInputField field;
    const int64_t first = unlocked->PassExperience(), second = locked->PassExperience();
    field.Run("40");
    EXPECT_EQ(unlocked->PassExperience(), first + 40);
    EXPECT_EQ(locked->PassExperience(), second + 40);
    std::string shortId = locked->Airline()->ShortId();
    for (char& c : shortId) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // The amount comes first here and the id second. Only the named airline gains, so the second
    // reaches 40 + 5 = 45 while the first stays at 40.
    field.Run("5 " + shortId);
    EXPECT_EQ(unlocked->PassExperience(), first + 40);
    EXPECT_EQ(locked->PassExperience(), second + 45);
    // An unknown id gives nothing to anyone, where the relationship button would fall back to
    // every unlocked airline.
    field.Run("5 NOSUCH");
    field.Run("lots");
    EXPECT_EQ(unlocked->PassExperience(), first + 40);
    EXPECT_EQ(locked->PassExperience(), second + 45);
    GameDataLists::Farmable().Clear();
}

TEST_F(DebugItems, TheObjectivesAreValidatedTheFuelEmptiedAndTemporaryWorkersAddedThroughTheModel) {
    TwoAirlines();
    int objectives = 0;
    for (const auto& record : {unlocked, locked})
        for (const auto& objective : record->Objectives())
            if (objective && objective->Data()) ++objectives;
    ValidateAllAirlineUnlockObjectivesButton validate;
    EXPECT_EQ(validate.Run("").message, "Validated " + std::to_string(objectives) + " airline objectives");
    for (const auto& record : {unlocked, locked}) {
        for (const auto& objective : record->Objectives()) {
            if (objective && objective->Data()) {
                EXPECT_TRUE(objective->IsCompleted().Value());
            }
        }
    }

    // The temporary workers: an interior one for 50 s and an exterior one for 60 s of real time.
    const size_t before = BuilderEngine::TemporaryWorkers().size();
    AddTemporaryInsideWorkerButton().Run("");
    AddTemporaryOutsideWorkerButton().Run("");
    const std::vector<Worker>& workers = BuilderEngine::TemporaryWorkers();
    ASSERT_EQ(workers.size(), before + 2);
    EXPECT_EQ(workers[before].WorkerType, WorkerType::TemporaryInterior);
    // The clock stands still, so the expiry is exactly the start plus the worker's lifetime, with
    // no tolerance needed.
    EXPECT_EQ(workers[before].ExpirationDate, kStart + 50);
    EXPECT_EQ(workers[before + 1].WorkerType, WorkerType::TemporaryExterior);
    EXPECT_EQ(workers[before + 1].ExpirationDate, kStart + 60);

    EXPECT_TRUE(EmptyAirportFuelButton().Run("").ok);
    for (const EngineFuelDepot* depot : SimulationEngine::EngineFuelDepots()) EXPECT_EQ(depot->CurrentFuel().Value(), 0.0f);
}

// What the window does with the panel: it draws the overlay it is handed and sends back the
// clicks; F10 and the homepage's button open it.
TEST_F(DebugItems, TheWindowsOverlayShowsTheOpenScreenAndItsActionsRunTheItems) {
    const std::string path = (airport::testing::DefaultContentRoot() / "config/debug/DebugPanel.json").string();
    engine::GameObject* root = engine::GameObject::Create("UIDebugPanel");
    auto* canvas = root->AddComponent<engine::ui::Canvas>();
    // The panel takes the content over and registers its screens on the shared stack, which later
    // decides what the overlay shows. The speeds are only 1 and 10 here, since this test does not
    // use them.
    auto* panel = root->AddComponent<UIDebugPanel>(DebugPanelContent::FromFile(path, LocalDate(2025, 6, 15), {1, 10}), canvas, &UIManager::ScreenStack());
    // The window's side of the panel: overlay() gives the screen to draw, or null for none, and
    // apply() takes the user's actions.
    const engine::DebugOverlaySource source = panel->OverlaySource();
    EXPECT_EQ(source.overlay(), nullptr) << "nothing open";

    engine::GameObject* buttonObject = engine::GameObject::Create("OpenDebugButton");
    auto* button = buttonObject->AddComponent<engine::ui::Button>();
    // Added after the button on the same object, so that a press of the button opens the element
    // passed in.
    buttonObject->AddComponent<OpenDebugButton>(&panel->Panel().Element());
    ASSERT_TRUE(button->Press());
    // The pointer is used only until the first action. After that the test asks the source again,
    // so it reads the current state.
    const engine::DebugOverlay* overlay = source.overlay();
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(overlay->title, "Debug panel");
    const auto field = std::find_if(overlay->items.begin(), overlay->items.end(), [](const auto& item) { return item.name == "GrantDollarsInputField"; });
    ASSERT_NE(field, overlay->items.end());
    EXPECT_EQ(field->kind, engine::DebugOverlayItemKind::Field);
    // The overlay shows readable words, whereas the item made by hand in an earlier test labels
    // itself with sprite markup.
    EXPECT_EQ(field->label, "Grant Dollar");

    const int64_t before = Dollars();
    // An action names the item and carries the typed text, so it goes through the same Run as a
    // direct call.
    source.apply({{engine::DebugOverlayAction::Kind::Run, "GrantDollarsInputField", "10"}});
    EXPECT_EQ(Dollars(), before + 10);
    EXPECT_EQ(source.overlay()->message, "Added 10 Dollar");
    source.apply({{engine::DebugOverlayAction::Kind::Run, "GrantDollarsInputField", "ten"}});
    EXPECT_EQ(Dollars(), before + 10);
    // A refused text reaches the user as the panel's message, and the balance stays where the last
    // valid run left it.
    EXPECT_NE(source.overlay()->message.find("is not a whole number"), std::string::npos);

    // Toggle hides the whole panel, F10 shows it again; the window's close button closes it.
    panel->Toggle();
    EXPECT_EQ(source.overlay(), nullptr);
    engine::Input::SetKey(engine::KeyCode::F10, true);
    engine::EngineLoop::Step(1);
    engine::Input::SetKey(engine::KeyCode::F10, false);
    // The key is released and the input moved on a frame, so that the F10 press further down
    // counts as a new one.
    engine::Input::NextFrame();
    ASSERT_NE(source.overlay(), nullptr);
    // Closing concerns the open screen and no single item, so the name and the text are left
    // empty.
    source.apply({{engine::DebugOverlayAction::Kind::Close, {}, {}}});
    // Closing takes the element off the stack, which is why the next F10 has to open the panel
    // anew instead of just showing it.
    EXPECT_FALSE(panel->Panel().Element().IsInStack().Value());
    EXPECT_EQ(source.overlay(), nullptr);
    // F10 with nothing open opens the panel.
    engine::Input::SetKey(engine::KeyCode::F10, true);
    engine::EngineLoop::Step(1);
    engine::Input::SetKey(engine::KeyCode::F10, false);
    EXPECT_TRUE(panel->Panel().Element().IsInStack().Value());

    // Screens are opened by their name, and the answer is false for a name the debug panel does
    // not know, as with shop below.
    EXPECT_TRUE(UIDebugPanel::OpenScreen("debug-inventory"));
    EXPECT_EQ(source.overlay()->title, "Inventory debug") << "the inventory screen replaces the panel on its layer";
    EXPECT_FALSE(panel->Panel().Element().IsInStack().Value());
    EXPECT_FALSE(UIDebugPanel::OpenScreen("shop"));
}

}  // namespace debug_cheats_tests
}  // namespace airport

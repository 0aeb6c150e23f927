// The tutorial's step kinds as the game plays them, against the state they read: whether each
// watching kind signals at once on a source that replays its state or only on later events, and
// again after a new subscription; the pure rules (saturation threshold, wear, scroll ends,
// buildable counts); the actions' effects, lifetimes and the replay rule of the reward.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Debug.h"
#include "engine/EngineLoop.h"
#include "engine/GameObject.h"
#include "engine/ScriptableObject.h"
#include "game/data/config/ConfigReader.h"
#include "game/data/config/BuildableConfiguration.h"
#include "game/data/config/CurrencyInfo.h"
#include "game/data/config/MissionData.h"
#include "engine/Prefab.h"
#include "engine/PrefabLibrary.h"
#include "engine/Transform.h"
#include "game/data/config/AdData.h"
#include "game/data/config/Airline.h"
#include "game/data/config/TruckLevelUpgradeInfo.h"
#include "game/data/config/UpgradeInfo.h"
#include "game/data/config/UpgradePurchaseInfo.h"
#include "game/data/config/tutorial/FTUEAnimationHandle.h"
#include "game/data/config/tutorial/TutorialActionKinds.h"
#include "game/data/orvelle/ScreenElement.h"
#include "game/save/rows/PlayerContractRow.h"
#include "game/save/usersave/PlayerContractData.h"
#include "game/services/airlines/ContractInfo.h"
#include "game/services/airlines/ContractManager.h"
#include "game/services/airlines/PlayerData.h"
#include "game/services/shop/VeilmarkAdManager.h"
#include "game/simulation/vehicles/GlobalUpgradesManager.h"
#include "platform/tweening/Tween.h"
#include "platform/tweening/Tweening.h"
#include "game/data/config/tutorial/TutorialConfig.h"
#include "game/data/config/tutorial/TutorialStepKinds.h"
#include "game/data/config/tutorial/TutorialWatchKinds.h"
#include "game/data/core/FinancialOperationId.h"
#include "game/data/core/GameData.h"
#include "game/scene/host/TutorialKindsPlay.h"
#include "game/scene/ui/UIManager.h"
#include "game/services/progression/MissionManager.h"
#include "game/services/progression/PlayerLevelManager.h"
#include "game/services/tutorial/Funnel.h"
#include "game/services/tutorial/FunnelManager.h"
#include "game/simulation/core/GameEngine.h"
#include "game/simulation/core/LightSimulation.h"
#include "game/simulation/support/GameClockTestSupport.h"
#include "platform/localization/Localization.h"
#include "rx/Disposable.h"

namespace airport {
namespace tutorial_kinds_tests {

// The step comes back as an owning pointer, while configs, blocks and the rows below hold raw
// pointers to it. Whoever calls this must keep the result alive for as long as something points at
// the step.
template <class T>
std::unique_ptr<T> Step(const std::string& id) {
    auto step = std::make_unique<T>();
    step->SetId(id);
    return step;
}

// The asset id is a member that a derived class can set, so a one-line subclass gives a test a
// named asset without loading a content pack. The other Test types below do the same for their own
// base.
struct TestMission : MissionData {
    explicit TestMission(std::string id) { _id = std::move(id); }
};
struct TestBuildable : BuildableConfiguration {
    explicit TestBuildable(std::string id) { _id = std::move(id); }
};

// Counts the signals of a stream while subscribed.
struct Watch {
    // Subscribe does not reset this count. A test that wants to count from a new subscription has
    // to zero it first.
    int signals = 0;
    rx::Disposable subscription;
    // A signal the source sends during the Subscribe call itself is counted too, which is how a
    // replaying source is told from one that waits. The callback holds this object's address, so a
    // Watch must stay where it is while subscribed.
    void Subscribe(rx::Observable<rx::Unit> stream) {
        // The old subscription goes before the new one is made. With both alive, one event would
        // be counted twice.
        subscription.Dispose();
        subscription = stream.Subscribe([this](const rx::Unit&) { ++signals; });
    }
    // The sources are mostly static and outlive the test. Without this, a later event would write
    // to the count of a destroyed Watch.
    ~Watch() { subscription.Dispose(); }
};

// One watching kind: the stream, the event that makes it signal, and whether a new subscription
// signals at once while the state still holds (a replayed source) or waits for a new event.
struct WatchCase {
    // Also used as the test's name suffix, so it must be unique among the rows and made of
    // letters, digits and underscores.
    const char* name;
    // A function rather than a stored stream, so each subscription asks the kind for a new one,
    // and nothing is created before the kinds are installed.
    std::function<rx::Observable<rx::Unit>()> stream;
    // For several event kinds this sends the very event they watch, before anyone listens. A kind
    // that replayed it would then signal at subscription and fail the check for zero.
    std::function<void()> reset;  // the state before the subscription: nothing holds
    // Called twice per test, the second time with the state already as it left it. Rows that watch
    // for a change therefore step away first and then come back.
    std::function<void()> fire;   // the state holds, or the event happens
    // When true, the second subscription must give exactly one signal before anything else
    // happens; when false, it must give none.
    bool atOnce;
};

// The parameter is an index into Cases(), not the row itself. Each test builds the rows again and
// picks its own.
class TutorialWatchKinds : public ::testing::TestWithParam<int> {
protected:
    // Cases() also runs outside the tests, to count and name the rows, but it creates no stream.
    // The streams are made inside the tests, after this call.
    void SetUp() override { TutorialKindsPlay::Install(); }
};

// One reference serves the three screen rows, whose steps keep its address, so it is static. Its
// flag carries over from test to test, and each of those rows therefore sets it in its reset.
FunnelGameScreenReference& Screen() {
    static FunnelGameScreenReference screen;
    return screen;
}

// The planning window as the tutorial reaches it: what it was asked, and its side panel's flag
// and planned flights to drive.
struct FakePlanning : IPlanningScreen {
    rx::ReactiveProperty<bool> opened{false};
    // A subject keeps no value, so a flight planned before the subscription is not seen by it. The
    // planned-flight row relies on this.
    rx::Subject<rx::Unit> planned;
    // The requests in the order they came, as short texts, so that a test can compare the whole
    // sequence at once. Hours are cut to whole numbers.
    std::vector<std::string> calls;
    const ContractInfo* ghostContract = nullptr;
    bool canClose = true;
    void OpenSidePanel() override { calls.push_back("open"); }
    void CloseSidePanel() override { calls.push_back("close"); }
    void SetSidePanelCanOpen(bool canOpen) override { calls.push_back(canOpen ? "can_open" : "cannot_open"); }
    // Kept as a flag and not written to the call list. Tests that compare the list exactly must
    // check this one separately.
    void SetSidePanelCanClose(bool can) override { canClose = can; }
    const rx::IReadOnlyReactiveProperty<bool>& SidePanelOpened() override { return opened; }
    // Logged as the hour followed by the contract's flight count: a start at 9 with 3 flights
    // gives "ghost 9 3".
    void ShowFirstRampGhost(const ContractInfo& contract, float startingHour) override {
        ghostContract = &contract;
        calls.push_back("ghost " + std::to_string(static_cast<int>(startingHour)) + " " + std::to_string(contract.FlightCount()));
    }
    void HideFirstRampGhost() override { calls.push_back("hide_ghost"); }
    void ForcePlanNextFlight(float targetTime) override { calls.push_back("force " + std::to_string(static_cast<int>(targetTime))); }
    rx::Observable<rx::Unit> FlightPlanned() override { return planned.AsObservable(); }
};
// Asking for the fake also installs it as the planning screen, so a row's reset must touch it
// before the stream is made. The object is shared by the tests and keeps its state, so those that
// read the call list clear it first.
FakePlanning& Planning() {
    static FakePlanning planning;
    UIManager::SetPlanningScreen(&planning);
    return planning;
}

// The screens' states the tutorial watches, as the screens publish them.
rx::ReactiveProperty<bool>& ManagementListOpened() {
    // Static because the source installed below refers to it after this function has returned.
    static rx::ReactiveProperty<bool> opened{false};
    // Set again at each call, so the source is in place even if something replaced it between
    // tests. The row's reset calls this function before its stream is created.
    UIManager::TutorialSources().managementListOpened = [] { return rx::Observable<bool>(opened); };
    return opened;
}
// Works like the management list's source above: calling it installs the source, and the static
// property keeps its last category between tests.
rx::ReactiveProperty<BuildableCategory>& BuilderCategory() {
    static rx::ReactiveProperty<BuildableCategory> category{BuildableCategory::None};
    UIManager::TutorialSources().builderCategory = [] { return rx::Observable<BuildableCategory>(category); };
    return category;
}

struct TestAirline : Airline {
    explicit TestAirline(std::string id) { _id = std::move(id); }
};

// A contract of the airline signed now (a new row each time).
void Sign(ContractInfo& contract) {
    // Gives each signing its own key, "signed_1", then "signed_2". The same contract can thus be
    // signed again and still add a new row, which the contract row needs because it signs the blue
    // contract repeatedly.
    static int signings = 0;
    // The contract is registered before its row is added, so it is already known to the manager
    // when watchers of the signed contracts react to the new row.
    ContractManager::Register(&contract);
    PlayerContractData::SignedContracts().Add("signed_" + std::to_string(++signings), std::make_shared<PlayerContractRow>(contract, 0));
}

struct TestUpgrade : TruckLevelUpgradeInfo {
    explicit TestUpgrade(std::string id) { _id = std::move(id); }
};
struct TestUpgradeInfo : UpgradeInfo {
    explicit TestUpgradeInfo(std::string id) { _id = std::move(id); }
};

// The vector is new at each call, but the steps, assets and handles behind it are static and
// shared by all calls. The rows' functions use those statics by name after this function has
// returned; a plain local in their place would be gone by then. A new kind needs a static step,
// its settings and a row.
std::vector<WatchCase> Cases() {
    static auto opened = Step<GameScreenOpenedTrigger>("opened");
    static auto closed = Step<GameScreenClosedTrigger>("closed");
    static auto isOpen = Step<FTUEGameScreenIsOpenEvent>("is_open");
    static auto exterior = Step<FTUEIsInExteriorEvent>("in_exterior");
    static auto toExterior = Step<SwitchToExteriorTrigger>("to_exterior");
    static auto hygiene = Step<HygieneModeEnabledTrigger>("hygiene_trigger");
    static auto hygieneEvent = Step<HygieneModeEnabledCompletionEvent>("hygiene_event");
    static auto simulationEnded = Step<SimulationEndedTrigger>("simulation_ended");
    static auto simulationEnd = Step<FTUESimulationEndEvent>("simulation_end");
    static auto levelTooHigh = Step<PlayerLevelTooHighAutocompletionEvent>("level_too_high");
    static auto missionDone = Step<MissionCompletedTrigger>("mission_done");
    static TestMission mission("mission_a");
    static TestMission other("mission_b");
    static auto panelOpened = Step<FTUEOnPlanningSidePanelOpened>("panel_opened");
    static auto panelClosed = Step<FTUEOnPlanningSidePanelClosed>("panel_closed");
    static auto flightPlanned = Step<FTUEOnFlightPlannedEvent>("flight_planned");
    static auto listOpened = Step<FTUEManagementListIsOpenedEvent>("management_list");
    static auto category = Step<FTUEOnBuilderCategoryChanged>("builder_category");
    static auto scrolled = Step<FTUEOnScrollViewFinishedEvent>("scrolled");
    static FunnelUIListReference list;
    static auto dragEnded = Step<FTUEDragAnimationEndedEvent>("drag_ended");
    static FTUEAnimationHandle handle;
    static auto vehicleLevel = Step<ServiceVehicleLevelCompletionEvent>("vehicle_level");
    static TestUpgrade truck("truck_level");
    static auto upgradeBought = Step<BuildableUpgradeLevelAutocompletionEvent>("upgrade_level");
    static auto elementVisible = Step<ScreenElementVisibleTrigger>("element_visible");
    static auto elementHidden = Step<FTUEScreenElementVisibleEvent>("element_hidden");
    // Made anew in the stack of the moment (a runtime reset between tests replaces the stack).
    static std::unique_ptr<Orvelle::ScreenElement> element;
    // The new element is built before the assignment destroys the old one, so two elements of this
    // name exist for a moment. The helper is copied into the rows that use it, as it is a plain
    // local.
    auto freshElement = [] { element = std::make_unique<Orvelle::ScreenElement>(&UIManager::ScreenStack(), "TutorialTestElement"); };
    static auto signedBlue = Step<ContractSignedTrigger>("signed_blue");
    static TestAirline blue("airline_blue"), red("airline_red");
    // The two contracts have no aircraft model and differ in their airline, which is what the
    // signing trigger is set to look for.
    static ContractInfo blueContract("contract_blue", nullptr, "Blue", 0, 0, 1, &blue);
    static ContractInfo redContract("contract_red", nullptr, "Red", 0, 0, 1, &red);
    static TestUpgradeInfo upgrade("desk_speed");
    // Settings the pack would give.
    struct Settings {
        // Runs once, on the first call of Cases(), after the steps above it were made. A local
        // class can reach the enclosing function's static variables but not its plain ones,
        // another reason for the steps to be static.
        Settings() {
            opened->SetGameScreenReference(&Screen());
            closed->SetGameScreenReference(&Screen());
            isOpen->SetGameScreenReference(&Screen());
            // The row moves the level from 4 to 5, so reaching the maximum itself already signals.
            levelTooHigh->_maximumLevel = 5;
            missionDone->_mission = &mission;
            category->_buildableCategory = BuildableCategory::Security;
            scrolled->_funnelComponent = &list;
            dragEnded->_handle = &handle;
            vehicleLevel->_settings._uppgrade = &truck;
            // The row moves the truck's level from 1, one short, to 2, which is just enough.
            vehicleLevel->_settings._level = 2;
            upgradeBought->_settings._upgrade = &upgrade;
            // The purchases in the row are of levels 2, 1 and 3, so the last one is the one that
            // reaches this level.
            upgradeBought->_settings._level = 3;
            elementVisible->_screenElementReference = "TutorialTestElement";
            elementHidden->_screenElement = "TutorialTestElement";
            // The kind can watch for either state. This row waits for the element to go away, so
            // its reset has to show it first.
            elementHidden->_mode = FTUEScreenElementVisibleEvent::Mode::NotVisible;
            signedBlue->_airline = &blue;
        }
    };
    // Being static, this fills in the settings a single time however often the rows are rebuilt.
    static Settings settings;
    // These small setters are plain locals, so the rows capture them by value. A capture by
    // reference would dangle once the vector is returned.
    auto exteriorView = [](bool value) { UIManager::IsExteriorView().SetValue(value); };
    auto mode = [](HomepageMode value) { UIManager::CurrentHomepageMode().SetValue(value); };
    auto running = [](bool value) { LightSimulation::SimulationIsRunning().SetValue(value); };
    return {
        {"GameScreenOpenedTrigger", [] { return opened->CreateTriggerEvent(); }, [] { Screen().Opened.SetValue(false); },
         [] { Screen().Opened.SetValue(true); }, true},
        {"GameScreenClosedTrigger", [] { return closed->CreateTriggerEvent(); }, [] { Screen().Opened.SetValue(false); },
         [] {
             // The screen is opened first so that the second line is a real change from open to
             // closed. The reset leaves it closed, and a screen that was closed all along is not a
             // closing.
             Screen().Opened.SetValue(true);
             Screen().Opened.SetValue(false);
         },
         false},
        {"FTUEGameScreenIsOpenEvent", [] { return isOpen->CreateCompletionEvent(); }, [] { Screen().Opened.SetValue(false); },
         [] { Screen().Opened.SetValue(true); }, true},
        {"FTUEIsInExteriorEvent", [] { return exterior->CreateCompletionEvent(); }, [exteriorView] { exteriorView(false); },
         [exteriorView] { exteriorView(true); }, true},
        {"SwitchToExteriorTrigger", [] { return toExterior->CreateTriggerEvent(); }, [exteriorView] { exteriorView(true); },
         [exteriorView] {
             // The reset leaves the view on the exterior already. The trigger waits for a switch,
             // so the view goes inside and comes out again.
             exteriorView(false);
             exteriorView(true);
         },
         false},
        {"HygieneModeEnabledTrigger", [] { return hygiene->CreateTriggerEvent(); }, [mode] { mode(HomepageMode::Hygiene); },
         [mode] {
             // Leaves the mode and enters it again, since the trigger counts the entering. The
             // completion event in the next row looks at the same property but accepts the mode
             // already being on.
             mode(HomepageMode::Default);
             mode(HomepageMode::Hygiene);
         },
         false},
        {"HygieneModeEnabledCompletionEvent", [] { return hygieneEvent->CreateCompletionEvent(); }, [mode] { mode(HomepageMode::Default); },
         [mode] { mode(HomepageMode::Hygiene); }, true},
        {"SimulationEndedTrigger", [] { return simulationEnded->CreateTriggerEvent(); }, [running] { running(false); },
         [running] {
             // No simulation running at subscription does not count as an end. The flag has to
             // rise and fall while the stream is being watched.
             running(true);
             running(false);
         },
         false},
        {"FTUESimulationEndEvent", [] { return simulationEnd->CreateCompletionEvent(); }, [running] { running(false); },
         [running] {
             running(true);
             running(false);
         },
         false},
        {"PlayerLevelTooHighAutocompletionEvent", [] { return levelTooHigh->CreateAutoCompletionEvent(); },
         [] { PlayerLevelManager::CurrentLevel().SetValue(4); }, [] { PlayerLevelManager::CurrentLevel().SetValue(5); }, true},
        {"MissionCompletedTrigger", [] { return missionDone->CreateTriggerEvent(); }, [] { MissionManager::OnMissionCompleted().OnNext(&mission); },
         [] {
             // Another mission's completion goes first. The trigger is set to mission_a, so the
             // second line is the one it waits for.
             MissionManager::OnMissionCompleted().OnNext(&other);
             MissionManager::OnMissionCompleted().OnNext(&mission);
         },
         false},
        {"FTUEOnPlanningSidePanelOpened", [] { return panelOpened->CreateCompletionEvent(); }, [] { Planning().opened.SetValue(false); },
         [] { Planning().opened.SetValue(true); }, true},
        {"FTUEOnPlanningSidePanelClosed", [] { return panelClosed->CreateCompletionEvent(); }, [] { Planning().opened.SetValue(true); },
         [] { Planning().opened.SetValue(false); }, true},
        {"FTUEOnFlightPlannedEvent", [] { return flightPlanned->CreateCompletionEvent(); }, [] { Planning().planned.OnNext(rx::Unit{}); },
         [] { Planning().planned.OnNext(rx::Unit{}); }, false},
        {"FTUEManagementListIsOpenedEvent", [] { return listOpened->CreateCompletionEvent(); }, [] { ManagementListOpened().SetValue(false); },
         [] { ManagementListOpened().SetValue(true); }, true},
        {"FTUEOnBuilderCategoryChanged", [] { return category->CreateCompletionEvent(); }, [] { BuilderCategory().SetValue(BuildableCategory::Tarmac); },
         [] {
             // Passing through another category makes the second line a change even when Security
             // was already selected, as it is on the second fire.
             BuilderCategory().SetValue(BuildableCategory::Decoration);
             BuilderCategory().SetValue(BuildableCategory::Security);
         },
         true},
        // The list already at its end still waits for a scroll.
        {"FTUEOnScrollViewFinishedEvent", [] { return scrolled->CreateCompletionEvent(); }, [] { list.ScrollPositionChanged.OnNext(0.01f); },
         [] {
             // From the middle to 0.04, which is within the 0.05 that counts as the end of the
             // list.
             list.ScrollPositionChanged.OnNext(0.5f);
             list.ScrollPositionChanged.OnNext(0.04f);
         },
         false},
        {"FTUEDragAnimationEndedEvent", [] { return dragEnded->CreateCompletionEvent(); }, [] { handle.IsRunning().SetValue(false); },
         [] {
             // Starts the animation and ends it. The handle at rest when the subscription is made
             // is not taken as an ended drag.
             handle.IsRunning().SetValue(true);
             handle.IsRunning().SetValue(false);
         },
         false},
        // Polled every frame over the global upgrades' (id, level) pairs.
        {"ServiceVehicleLevelCompletionEvent", [] { return vehicleLevel->CreateCompletionEvent(); },
         [] { GlobalUpgradesManager::GlobalUpgrades() = {{"truck_level", 1}, {"other", 5}}; },
         [] {
             // Setting the list signals nothing by itself. The frame run on the next line is what
             // lets the poll find level 2.
             GlobalUpgradesManager::GlobalUpgrades() = {{"truck_level", 2}};
             engine::EngineLoop::Step(1);
         },
         true},
        // Found by its name among the stack's elements; its visibility is published at the frame's end.
        {"ScreenElementVisibleTrigger", [] { return elementVisible->CreateTriggerEvent(); },
         [freshElement] {
             // A new element that was not opened. The frame publishes it as hidden before the
             // stream is subscribed.
             freshElement();
             engine::EngineLoop::Step(1);
         },
         [] {
             // Opening alone is not seen until the frame's end, so a frame must run before the
             // signal is checked.
             element->Open(ScreenLayer::Popup);
             engine::EngineLoop::Step(1);
         },
         true},
        {"FTUEScreenElementVisibleEvent", [] { return elementHidden->CreateCompletionEvent(); },
         [freshElement] {
             // The element is made and opened, and the frame publishes it as visible, so the kind
             // waiting for it to be hidden has nothing to report yet.
             freshElement();
             element->Open(ScreenLayer::Popup);
             engine::EngineLoop::Step(1);
         },
         [] {
             element->Close();
             engine::EngineLoop::Step(1);
         },
         true},
        // The contract's airline is the setting's asset; another airline's signing counts nothing.
        {"ContractSignedTrigger", [] { return signedBlue->CreateTriggerEvent(); }, [] { Sign(blueContract); },
         [] {
             // The red airline's contract comes first and the blue one second. The trigger is set
             // to the blue airline.
             Sign(redContract);
             Sign(blueContract);
         },
         false},
        // Without an open save nothing is there at subscription: each purchase counts.
        {"BuildableUpgradeLevelAutocompletionEvent", [] { return upgradeBought->CreateAutoCompletionEvent(); },
         [] { PlayerData::OnUpgradePurchased().OnNext(UpgradePurchaseInfo{"desk", nullptr, &upgrade, nullptr, 2}); },
         [] {
             // Level 1 is below the wanted 3 and the next purchase reaches it. The reset's
             // purchase of level 2 came before the subscription.
             PlayerData::OnUpgradePurchased().OnNext(UpgradePurchaseInfo{"desk", nullptr, &upgrade, nullptr, 1});
             PlayerData::OnUpgradePurchased().OnNext(UpgradePurchaseInfo{"desk", nullptr, &upgrade, nullptr, 3});
         },
         false},
    };
}

// The same steps for each row: set the state, subscribe and expect silence, fire and expect a
// signal, then subscribe anew and compare with the row's atOnce flag.
TEST_P(TutorialWatchKinds, SignalsOnItsEventAndAfterANewSubscriptionAsItsSourceReplays) {
    // Copied out of the vector, which is a temporary and gone at the end of this statement.
    const WatchCase row = Cases()[static_cast<size_t>(GetParam())];
    SCOPED_TRACE(row.name);
    row.reset();
    Watch watch;
    watch.Subscribe(row.stream());
    EXPECT_EQ(watch.signals, 0) << "nothing holds yet";
    row.fire();
    // At least one, not exactly one, because a fire may send several events on its way to the
    // wanted state.
    EXPECT_GE(watch.signals, 1) << "the event makes it signal";
    // A new subscription while the state still holds (the run time renews its gate).
    watch.signals = 0;
    // Replaces the first subscription. The count was just zeroed, so what it shows now came from
    // this call alone: exactly one signal for a source that replays, none for one that waits.
    watch.Subscribe(row.stream());
    EXPECT_EQ(watch.signals, row.atOnce ? 1 : 0) << (row.atOnce ? "a replayed source signals at once" : "an event source waits");
    row.fire();
    EXPECT_GE(watch.signals, 1) << "and it signals again on the next event";
}

// The range excludes its end, so the indices run from 0 to one less than the number of rows, and a
// row added to Cases() is tested without a change here.
INSTANTIATE_TEST_SUITE_P(Kinds, TutorialWatchKinds, ::testing::Range(0, static_cast<int>(Cases().size())),
                         [](const ::testing::TestParamInfo<int>& info) { return std::string(Cases()[static_cast<size_t>(info.param)].name); });

// Ties are what set this rounding apart from the usual one: 2.5 goes down to 2 and 3.5 goes up to
// 4, each to its even neighbour.
TEST(TutorialWatchRules, TheSaturationThresholdRoundsHalfToEven) {
    struct Row {
        std::vector<float> speeds;
        int32_t precision;
        int32_t threshold;
    };
    // The rows agree with the sum of the speeds times the precision, then rounded: 1.25 x 2 = 2.5
    // gives 2, (1.0 + 0.75) x 2 = 3.5 gives 4, and 2.6 gives 3. A precision of zero or an empty
    // list gives 0.
    for (const Row& row : std::vector<Row>{{{2.5f}, 1, 2}, {{3.5f}, 1, 4}, {{1.25f}, 2, 2}, {{1.0f, 0.75f}, 2, 4}, {{2.6f}, 1, 3},
                                           {{4.0f, 3.0f}, 0, 0}, {{}, 3, 0}}) {
        EXPECT_EQ(SaturationThreshold(row.speeds, row.precision), row.threshold) << row.speeds.size() << " x " << row.precision;
    }
}

TEST(TutorialWatchRules, WearScrollEndsAndBuildableCounts) {
    WearValueReachedTrigger wear;
    // The wear to reach is compared from the other side: a wear of 0.3 is reached once the given
    // value is at least 1 - 0.3 = 0.7.
    wear._wearToReach = 0.3f;
    EXPECT_TRUE(wear.IsReached(0.7f)) << "0.7 included";
    EXPECT_TRUE(wear.IsReached(0.9f));
    EXPECT_FALSE(wear.IsReached(0.69f));

    // The end lies at 0 with a margin of 0.05, bound included. Inverted, it lies at 1 with the
    // same margin, so 0.95 is the first value that counts.
    EXPECT_TRUE(ScrollViewIsAtEnd(0.05f, false));
    EXPECT_FALSE(ScrollViewIsAtEnd(0.06f, false));
    EXPECT_TRUE(ScrollViewIsAtEnd(0.95f, true));
    EXPECT_FALSE(ScrollViewIsAtEnd(0.05f, true)) << "inverted, the other end";

    TestBuildable desk("desk"), gate("gate");
    // Two desks and one gate are wanted; the lists below hold the ids of what is there, one entry
    // per built object.
    std::vector<BuildableAndCount> wanted(2);
    wanted[0]._buildable = &desk;
    wanted[0]._count = 2;
    wanted[1]._buildable = &gate;
    wanted[1]._count = 1;
    EXPECT_TRUE(BuildableCountsHold({}, {})) << "an empty list holds";
    EXPECT_FALSE(BuildableCountsHold(wanted, {"desk", "gate"})) << "one desk too few";
    // The order of the ids does not matter and the shop nobody asked for is ignored. The counts
    // are minimums found by id.
    EXPECT_TRUE(BuildableCountsHold(wanted, {"desk", "gate", "desk", "shop"}));
}

// A pair counts when its id is the upgrade's and its level fits the mode. Both modes include the
// level itself.
TEST(TutorialWatchRules, TheVehicleLevelRuleComparesTheUpgradesLevelByItsMode) {
    TestUpgrade truck("fuel_truck_level");
    ServiceVehicleLevelSettings level;
    level._uppgrade = &truck;
    level._level = 2;
    struct Row {
        ServiceVehicleLevelMode mode;
        std::pair<std::string, int32_t> pair;
        bool valid;
    };
    // The last row has a level of 9, far above 2, and still fails because the id belongs to
    // another vehicle.
    for (const Row& row : std::vector<Row>{{ServiceVehicleLevelMode::HigherOrEqual, {"fuel_truck_level", 2}, true},
                                           {ServiceVehicleLevelMode::HigherOrEqual, {"fuel_truck_level", 1}, false},
                                           {ServiceVehicleLevelMode::LowerOrEqual, {"fuel_truck_level", 1}, true},
                                           {ServiceVehicleLevelMode::LowerOrEqual, {"fuel_truck_level", 3}, false},
                                           {ServiceVehicleLevelMode::HigherOrEqual, {"catering_truck_level", 9}, false}}) {
        level._mode = row.mode;
        EXPECT_EQ(level.IsValidUprade(row.pair), row.valid) << row.pair.first << " " << row.pair.second;
    }
    // A value outside the enum. With a matching id the rule has to choose by mode and throws; with
    // another id it answers false before the mode matters, as the last check shows.
    level._mode = static_cast<ServiceVehicleLevelMode>(7);
    EXPECT_THROW(level.IsValidUprade({"fuel_truck_level", 1}), std::out_of_range);
    EXPECT_FALSE(level.IsValidUprade({"other", 1})) << "another id is not judged";
}

TEST(TutorialWatchRules, ASatisfactionEventMatchesByItsKindAndItsOperator) {
    PaxSatisfactionEventTrigger trigger;
    trigger._event = SatisfactionEvent::SpeedResult;
    trigger._satisfaction = 0.5f;
    struct Row {
        BooleanOperator op;
        SatisfactionEvent event;
        float value;
        bool matches;
    };
    // The value 0.5 sits exactly on the threshold: it fails LowerThan and passes
    // GreaterOrEqualThan, so the two operators split the range without overlap. In the last row
    // 0.9 would pass, but the event is of another kind.
    for (const Row& row : std::vector<Row>{{BooleanOperator::LowerThan, SatisfactionEvent::SpeedResult, 0.4f, true},
                                           {BooleanOperator::LowerThan, SatisfactionEvent::SpeedResult, 0.5f, false},
                                           {BooleanOperator::GreaterOrEqualThan, SatisfactionEvent::SpeedResult, 0.5f, true},
                                           {BooleanOperator::GreaterOrEqualThan, SatisfactionEvent::DensityResult, 0.9f, false}}) {
        trigger._operator = row.op;
        EXPECT_EQ(trigger.Matches(row.event, row.value), row.matches) << static_cast<int>(row.op) << " " << row.value;
    }
}

// The condition follows the latest purchase and not the highest level. With level 3 wanted, buying
// 4 makes it true and buying 2 afterwards makes it false again.
TEST(TutorialWatchRules, TheUpgradeConditionFollowsTheLastPurchaseOfItsUpgrade) {
    TutorialKindsPlay::Install();
    TestUpgradeInfo upgrade("desk_speed"), other("gate_speed");
    BuildableUpgradeLevelUnlockCondition condition;
    condition._settings._upgrade = &upgrade;
    condition._settings._level = 3;
    // Collects each value given, so the test can check the number of values as well as the last.
    // It must outlive the subscription, whose callback refers to it.
    std::vector<bool> values;
    rx::Disposable subscription = condition.IsValid().Subscribe([&values](const bool& v) { values.push_back(v); });
    ASSERT_EQ(values.size(), 1u) << "a first value at once";
    EXPECT_FALSE(values.back()) << "no save: no row";
    PlayerData::OnUpgradePurchased().OnNext(UpgradePurchaseInfo{"desk", nullptr, &upgrade, nullptr, 4});
    EXPECT_TRUE(values.back());
    // Level 1 would make the condition false if it were judged. The unchanged count of two values
    // shows that the purchase of another upgrade is dropped rather than answered.
    PlayerData::OnUpgradePurchased().OnNext(UpgradePurchaseInfo{"desk", nullptr, &other, nullptr, 1});
    EXPECT_EQ(values.size(), 2u) << "another upgrade gives no value";
    PlayerData::OnUpgradePurchased().OnNext(UpgradePurchaseInfo{"desk", nullptr, &upgrade, nullptr, 2});
    EXPECT_FALSE(values.back()) << "the same upgrade bought lower elsewhere";
    subscription.Dispose();
}

// The condition neither joins its screens with "and" nor with "or": whichever screen reported last
// decides the value.
TEST(TutorialWatchRules, AScreenConditionFollowsTheScreenReportedLast) {
    TutorialKindsPlay::Install();
    FunnelGameScreenReference first, second;
    first.Opened.SetValue(true);
    GameScreenIsOpenUnlockCondition condition;
    // The order matters at subscription. The first screen reports open, then the second reports
    // closed, and the later report stands.
    condition._gameScreenReferences = {&first, &second};
    std::vector<bool> values;
    rx::Disposable subscription = condition.IsValid().Subscribe([&values](const bool& v) { values.push_back(v); });
    ASSERT_FALSE(values.empty());
    EXPECT_FALSE(values.back()) << "the second, closed, replaces the first";
    second.Opened.SetValue(true);
    EXPECT_TRUE(values.back());
    // The second screen is still open here, yet the condition turns false, because the first one's
    // closing is the latest report.
    first.Opened.SetValue(false);
    EXPECT_FALSE(values.back());
    subscription.Dispose();
}

TEST(TutorialWatchRules, TheLevelAndViewConditionsReplayTheirState) {
    TutorialKindsPlay::Install();
    MinLevelUnlockCondition level;
    level._unlockLevel = 2;
    IsInsideTerminal inside;
    PlayerLevelManager::CurrentLevel().SetValue(1);
    UIManager::IsExteriorView().SetValue(true);
    // Both start as true, the opposite of the expected answer, so a false below can only have come
    // from a value replayed at subscription.
    bool levelHolds = true, insideHolds = true;
    rx::Disposable a = level.IsValid().Subscribe([&levelHolds](const bool& v) { levelHolds = v; });
    rx::Disposable b = inside.IsValid().Subscribe([&insideHolds](const bool& v) { insideHolds = v; });
    EXPECT_FALSE(levelHolds);
    EXPECT_FALSE(insideHolds);
    PlayerLevelManager::CurrentLevel().SetValue(2);
    UIManager::IsExteriorView().SetValue(false);
    EXPECT_TRUE(levelHolds);
    EXPECT_TRUE(insideHolds);
    a.Dispose();
    b.Dispose();
}

// The trigger's funnel is completed before the subscription and the autocompletion's after it, so
// one covers the ids already in the list and the other those added later.
TEST(TutorialWatchRules, TheFunnelCompletedKindsSeeTheIdsThereAndEachOneAdded) {
    TutorialKindsPlay::Install();
    // The completed ids belong to this manager, so it has to exist before the first id is added
    // and before the streams are created.
    FunnelManager* manager = engine::GameObject::Create("FunnelManager")->AddComponent<FunnelManager>();
    FTUEFunnelInfo first, second;
    first.SetId("funnel_first");
    second.SetId("funnel_second");
    manager->CompletedFunnelIds().Add("funnel_first");
    FunnelCompletedTrigger trigger;
    trigger._funnelInfo = &first;
    FunnelCompletedAutocompletionEvent autocompletion;
    autocompletion._funnelInfo = &second;
    Watch triggered, autocompleted;
    triggered.Subscribe(trigger.CreateTriggerEvent());
    autocompleted.Subscribe(autocompletion.CreateAutoCompletionEvent());
    EXPECT_EQ(triggered.signals, 1) << "already completed: at once";
    EXPECT_EQ(autocompleted.signals, 0);
    manager->CompletedFunnelIds().Add("funnel_other");
    EXPECT_EQ(autocompleted.signals, 0) << "another id";
    manager->CompletedFunnelIds().Add("funnel_second");
    EXPECT_EQ(autocompleted.signals, 1);
    // The subscriptions are ended before the manager that owns the watched list is destroyed.
    triggered.subscription.Dispose();
    autocompleted.subscription.Dispose();
    engine::Object::DestroyImmediate(manager->gameObject());
}

// The two actions read the same flag and give opposite answers, so in either view exactly one of
// them still has a switch to ask for.
TEST(TutorialWatchRules, ACameraSwitchIsAskedOnlyAwayFromTheWantedView) {
    TutorialKindsPlay::Install();
    FTUEGoToExteriorAction toExterior;
    FTUEGoToInteriorAction toInterior;
    UIManager::IsExteriorView().SetValue(true);
    EXPECT_TRUE(toExterior.IsAlreadyAtWantedPosition());
    EXPECT_FALSE(toInterior.IsAlreadyAtWantedPosition());
    UIManager::IsExteriorView().SetValue(false);
    EXPECT_FALSE(toExterior.IsAlreadyAtWantedPosition());
    EXPECT_TRUE(toInterior.IsAlreadyAtWantedPosition());
}

// ---- actions ----

// A funnel of the given blocks, each with the given actions and a completion event of its own.
struct FunnelRig {
    // This event stays silent unless a test fires it, and the tests here end blocks and funnels
    // through their flags instead. That way a block does not finish by itself in the middle of a
    // check.
    struct Signal : FTUECompletionEvent {
        rx::Subject<rx::Unit> fire;
        rx::Observable<rx::Unit> CreateCompletionEvent() override { return fire; }
    };
    // Keeps the blocks and their completion events alive, as the config holds raw pointers to
    // them. The actions are not owned here: a test declares them before its rig so that they
    // outlive it.
    std::vector<std::unique_ptr<ServerUpdatableConfig>> owned;
    FTUEFunnelInfo config;
    FunnelManager* manager = nullptr;
    std::shared_ptr<Funnel> funnel;

    // Builds one block per inner list, named block_0, block_1 and so on, which are the names tests
    // pass to GoToCheckpoint. It also installs the kinds, so tests with a rig need not do so.
    explicit FunnelRig(const std::vector<std::vector<FTUEAction*>>& blocks) {
        TutorialKindsPlay::Install();
        config.SetId("funnel_test");
        for (size_t i = 0; i < blocks.size(); ++i) {
            auto block = Step<FTUEBlockInfo>("block_" + std::to_string(i));
            block->_actions = blocks[i];
            auto done = Step<Signal>("done_" + std::to_string(i));
            block->_completionEvents.push_back(done.get());
            config._blocks.push_back(block.get());
            // Ownership moves only after the raw pointers were taken above. The objects themselves
            // stay where they are, so those pointers remain valid.
            owned.push_back(std::move(block));
            owned.push_back(std::move(done));
        }
        manager = engine::GameObject::Create("FunnelManager")->AddComponent<FunnelManager>();
        // The funnel is given this rig's own config and manager, so a rig must not be moved or
        // outlived by its funnel.
        funnel = std::make_shared<Funnel>(config, *manager);
    }
    // The funnel was built on the manager and is let go first; the manager's game object is
    // destroyed after it. This also clears the way for the next rig, which creates a manager of
    // its own.
    ~FunnelRig() {
        funnel.reset();
        engine::Object::DestroyImmediate(manager->gameObject());
    }
};

TEST(TutorialActions, APauseLastsForTheFunnelAndItsUndoSetsTheDefaultSpeed) {
    // The configured speed is 60. The test also uses 120 and 30, so the final value shows which of
    // the three the undo went back to.
    testing::EngineRig engine(60);
    FTUEPauseAction pause;
    pause.SetId("pause");
    FunnelRig rig({{&pause}});
    GameEngine::UpdateGameSpeed(120);  // the player's own choice before the tutorial
    rig.funnel->ExecuteNextBlock(0);
    EXPECT_EQ(GameEngine::Speed(), 0);
    GameEngine::UpdateGameSpeed(30);  // the player changes it meanwhile
    // Setting the funnel's flag ends it, and the effects that last for the funnel are undone
    // within this call.
    rig.funnel->Completed().SetValue(true);
    EXPECT_EQ(GameEngine::Speed(), 60) << "the configured speed, not the one before";
}

TEST(TutorialActions, AnUnpauseResumesAtOnce) {
    testing::EngineRig engine(60);
    FTUEUnpauseAction unpause;
    unpause.SetId("unpause");
    FunnelRig rig({{&unpause}});
    GameEngine::UpdateGameSpeed(0);
    rig.funnel->ExecuteNextBlock(0);
    EXPECT_EQ(GameEngine::Speed(), 60);
}

TEST(TutorialActions, AHeldPlaySpeedOutlastsTheUnpauseAndThePausesUndo) {
    testing::EngineRig engine(60);
    FTUEUnpauseAction unpause;
    unpause.SetId("unpause");
    FTUEPauseAction pause;
    pause.SetId("pause");
    // While a speed is held, it takes the place of the configured 60 wherever play resumes: in the
    // unpause action and in the undo of a pause.
    GameEngine::HoldPlaySpeed(1200);  // a fast run's top speed
    {
        // Each rig has a scope of its own, so the first funnel manager is gone before the second
        // is created.
        FunnelRig rig({{&unpause}});
        GameEngine::UpdateGameSpeed(0);
        rig.funnel->ExecuteNextBlock(0);
        EXPECT_EQ(GameEngine::Speed(), 1200);
    }
    {
        FunnelRig rig({{&pause}});
        rig.funnel->ExecuteNextBlock(0);
        EXPECT_EQ(GameEngine::Speed(), 0);
        rig.funnel->Completed().SetValue(true);
        EXPECT_EQ(GameEngine::Speed(), 1200);
    }
    // Zero drops the hold. It is kept outside the test's own objects, so leaving it set would
    // change the speeds of later tests.
    GameEngine::HoldPlaySpeed(0);
    EXPECT_EQ(GameEngine::PlaySpeed(), 60) << "the hold dropped";
}

// Replaces the hook that adds currency for as long as it lives, so rewards are written to a list
// instead of being paid.
struct Booked {
    std::vector<std::pair<int64_t, FinancialOperationId>> operations;
    // Member initialisers run before the constructor's body, so this copies the hook before it is
    // replaced and the destructor can put it back.
    std::function<void(CurrencyInfo&, int64_t, FinancialOperationId)> old = RewardGrants::Hooks().addCurrency;
    Booked() {
        // The hook holds this object's address, so it must not stay installed once the object is
        // gone, nor may the object be moved.
        RewardGrants::Hooks().addCurrency = [this](CurrencyInfo&, int64_t amount, FinancialOperationId id) { operations.emplace_back(amount, id); };
    }
    ~Booked() { RewardGrants::Hooks().addCurrency = old; }
};

TEST(TutorialActions, ARewardBooksItsAmountAsAFunnelRewardAndShowsTheEarnedText) {
    // In the shown text #EARN stands for the amount, written with a thousands separator: 1500
    // becomes "1,500" and the exclamation mark stays.
    platform::Localization::LoadFromJson("English", R"({"FloatingText": {"Player": {"Earned": "You earned #EARN!"}}})");
    platform::Localization::SetLanguage("English");
    auto dollar = engine::ScriptableObject::CreateInstance<CurrencyInfo>();
    FTUEGiveCurrencyReward reward;
    reward.SetId("reward");
    reward.Reward().Set(1500, dollar.get());
    FunnelRig rig({{&reward}});
    Booked booked;
    rig.funnel->ExecuteNextBlock(0);
    ASSERT_EQ(booked.operations.size(), 1u);
    EXPECT_EQ(booked.operations[0].first, 1500);
    EXPECT_EQ(booked.operations[0].second, FinancialOperationId::FunnelReward);
    EXPECT_EQ(UIManager::CurrentGenericFeedbackPopup().text, "You earned 1,500!");
}

// The amounts differ so that the booking tells which block paid: 500 for the passed block, 70 for
// the one returned to.
TEST(TutorialActions, AReplayPaysNoRewardOnAPassedBlockAndPaysTheStoredBlockAgain) {
    auto dollar = engine::ScriptableObject::CreateInstance<CurrencyInfo>();
    FTUEGiveCurrencyReward passed, stored;
    passed.SetId("passed_reward");
    stored.SetId("stored_reward");
    passed.Reward().Set(500, dollar.get());
    stored.Reward().Set(70, dollar.get());
    FunnelRig rig({{&passed}, {&stored}});
    Booked booked;
    rig.funnel->GoToCheckpoint("block_1");
    ASSERT_EQ(booked.operations.size(), 1u) << "only the stored block's reward";
    EXPECT_EQ(booked.operations[0].first, 70);
}

TEST(TutorialActions, BlockAndFunnelScopedEffectsAreUndoneByTheirFlag) {
    FTUEHideBottomHUDAction hide;
    hide.SetId("hide_bottom");
    // The empty second block leaves the funnel something after the first, so completing the block
    // and completing the funnel are separate moments.
    FunnelRig rig({{&hide}, {}});
    rig.funnel->ExecuteNextBlock(0);
    // At 60 frames a second, half a second is 30 frames, so 40 let the slide finish. The checks
    // compare with 0.5, halfway between shown and hidden.
    engine::EngineLoop::Step(40);  // the slide's half second
    EXPECT_GT(UIManager::BottomHomepageButtonsOffset(), 0.5f) << "hidden";
    // Ends the block while the funnel goes on. An effect tied to the block would be undone here.
    rig.funnel->CurrentBlock()->BlockIsCompleted().SetValue(true);
    engine::EngineLoop::Step(40);
    EXPECT_GT(UIManager::BottomHomepageButtonsOffset(), 0.5f) << "still hidden: it lasts for the funnel, not the block";
    rig.funnel->Completed().SetValue(true);
    engine::EngineLoop::Step(40);
    EXPECT_LT(UIManager::BottomHomepageButtonsOffset(), 0.5f) << "shown again at the funnel's end";
}

TEST(TutorialActions, TheTopButtonsHideForTheFunnelAndALaterShowBringsThemBack) {
    FTUEHideTopHUDAction hide;
    hide.SetId("hide_top");
    FTUEShowTopHUDAction show;
    show.SetId("show_top");
    // The hide is in the first block and the show in the second, so the show comes while the hide
    // would still last.
    FunnelRig rig({{&hide}, {&show}});
    rig.funnel->ExecuteNextBlock(0);
    engine::EngineLoop::Step(40);
    EXPECT_GT(UIManager::TopHomepageButtonsOffset(), 0.5f) << "hidden";
    EXPECT_LT(UIManager::BottomHomepageButtonsOffset(), 0.5f) << "the bottom ones stay";
    rig.funnel->ExecuteNextBlock(1);
    engine::EngineLoop::Step(40);
    EXPECT_LT(UIManager::TopHomepageButtonsOffset(), 0.5f) << "shown again at once";
    // The undo of the hide runs now even though the show came before it, and it must leave the
    // buttons visible.
    rig.funnel->Completed().SetValue(true);
    engine::EngineLoop::Step(40);
    EXPECT_LT(UIManager::TopHomepageButtonsOffset(), 0.5f) << "the funnel's end shows them (no change)";
}

TEST(TutorialActions, PlanningStepsReachThePlanningWindow) {
    FakePlanning& planning = Planning();
    // The fake is shared with the other tests, and the exact comparison below would fail on their
    // leftover entries.
    planning.calls.clear();
    FTUEForceKeepPlanningSidePanelOpenAction keepOpen;
    keepOpen.SetId("keep_open");
    FTUEForceClosePlanningSidePanelAction forceClose;
    forceClose.SetId("force_close");
    FTUEForceOpenPlanningSidePanelAction forceOpen;
    forceOpen.SetId("force_open");
    FTUEEnablePlanningSidePanelAction enable;
    enable.SetId("enable_panel");
    FTUEForcePlanFlightAction force;
    force.SetId("force_flight");
    force._targetTime = 14;
    // The first action leaves no entry in the call list, as it sets the flag for closing. The list
    // thus starts with "can_open" from the second action and "open" from the third.
    FunnelRig rig({{&keepOpen, &enable, &forceOpen}, {&forceClose, &force}});
    rig.funnel->ExecuteNextBlock(0);
    EXPECT_FALSE(planning.canClose) << "kept open by hand";
    rig.funnel->ExecuteNextBlock(1);
    EXPECT_EQ(planning.calls, (std::vector<std::string>{"can_open", "open", "close", "force 14"})) << "a forced close still closes";
    // The forced close does not lift the ban on closing by hand; that lasts until the funnel ends.
    EXPECT_FALSE(planning.canClose);
    rig.funnel->Completed().SetValue(true);
    EXPECT_TRUE(planning.canClose) << "the funnel's end lets the player close it";
}

TEST(TutorialActions, AGhostIsShownFromItsPremadeTermsAndSkippedOnAPassedBlock) {
    FakePlanning& planning = Planning();
    planning.calls.clear();
    FTUEShowPlanningGhostAction passed, stored;
    passed.SetId("ghost_passed");
    stored.SetId("ghost_stored");
    passed._startingHour = 6;
    stored._startingHour = 9;
    // Hour 9 and 3 flights are what the fake logs as "ghost 9 3". The passed block's ghost has
    // hour 6 and would show up as a different entry.
    stored._contractInfo.flightCount = 3;
    FTUEHidePlanningGhostAction hide;
    hide.SetId("ghost_hide");
    FunnelRig rig({{&passed, &hide}, {&stored}});
    // Replays up to the second block. Its ghost is shown, while the first block's two actions are
    // passed over.
    rig.funnel->GoToCheckpoint("block_1");
    EXPECT_EQ(planning.calls, (std::vector<std::string>{"ghost 9 3"})) << "the passed block's ghost and hide are skipped";
}

TEST(TutorialActions, TheAirlineIsPutFirstInTheUnlockList) {
    std::vector<std::string> asked;
    // The callback refers to a local list, so it has to be removed before the test returns.
    UIManager::AirlineUnlockListPutFirst() = [&asked](const std::string& id) { asked.push_back(id); };
    struct TestAirline : Airline {
        explicit TestAirline(std::string id) { _id = std::move(id); }
    } airline("airline_blue");
    FTUEPutAirlineFirstInAirlineUnlockAction first;
    first.SetId("airline_first");
    first._airline = &airline;
    FunnelRig rig({{&first}});
    rig.funnel->ExecuteNextBlock(0);
    EXPECT_EQ(asked, (std::vector<std::string>{"airline_blue"}));
    UIManager::AirlineUnlockListPutFirst() = nullptr;
}

TEST(TutorialActions, AConstructionZonePulsesAtItsPlaceUntilTheFunnelEnds) {
    // The action finds its template by this name, so it has to be registered before the block
    // runs.
    engine::PrefabLibrary::Register("Tutorial/TestZone", engine::Prefab("TestZone", nullptr));
    FTUEShowBuildableConstructionZoneAction zone;
    zone.SetId("zone");
    zone._zone = "Tutorial/TestZone";
    zone._position = {4, 0, -2};
    zone._scale = {2, 1, 2};
    FunnelRig rig({{&zone}});
    rig.funnel->ExecuteNextBlock(0);
    engine::GameObject* shown = zone._zoneInstance.Get();
    ASSERT_TRUE(shown);
    // A reference that turns false when the object is destroyed. The plain pointer cannot tell,
    // and the action's own reference is cleared at the end.
    const engine::Ref<engine::GameObject> kept(shown);
    EXPECT_FLOAT_EQ(shown->transform()->Position().x, 4);
    EXPECT_FLOAT_EQ(shown->transform()->LocalScale().x, 2);
    // A single endless tween is expected on the zone: -1 loops means without end, and Yoyo plays
    // it forth and back.
    const auto tweens = platform::Tweening::TweensOf(shown->transform());
    ASSERT_EQ(tweens.size(), 1u);
    EXPECT_EQ(tweens[0]->Kind(), platform::TweenKind::PunchScale);
    EXPECT_EQ(tweens[0]->Loops(), -1);
    EXPECT_EQ(tweens[0]->GetLoopType(), platform::LoopType::Yoyo);
    rig.funnel->Completed().SetValue(true);
    // One frame lets the destruction take effect before the reference is checked.
    engine::EngineLoop::Step(1);
    EXPECT_FALSE(kept) << "destroyed at the funnel's end";
    EXPECT_FALSE(zone._zoneInstance.WasSet());

    FTUEShowBuildableConstructionZoneAction unknown;
    unknown.SetId("zone_unknown");
    unknown._zone = "Tutorial/NoSuchZone";
    FunnelRig other({{&unknown}});
    // Listening starts before the block runs, as the error is written during that call. An unknown
    // template leaves no instance and does not stop the funnel.
    engine::LogCapture log;
    other.funnel->ExecuteNextBlock(0);
    EXPECT_FALSE(unknown._zoneInstance.WasSet());
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "no scene template named Tutorial/NoSuchZone for the construction zone zone_unknown"));
}

TEST(TutorialActions, AnAdRefreshGivesTheOriginsSlotItsFullCount) {
    AdData data;
    data.Set(3, 60);
    Ad& ad = VeilmarkAdManager::Register(data, AdOrigin::SkipTime);
    // Uses up the three views the data allows, so the refresh below starts from zero and a full
    // count can only come from it.
    for (int i = 0; i < 3; ++i) VeilmarkAdManager::Watch(AdOrigin::SkipTime);
    ASSERT_EQ(ad.RemainingCount(), 0);
    FTUERefreshAdAction refresh;
    refresh.SetId("refresh_ad");
    refresh._ad = AdOrigin::SkipTime;
    FunnelRig rig({{&refresh}});
    rig.funnel->ExecuteNextBlock(0);
    EXPECT_EQ(ad.RemainingCount(), 3);
}

TEST(TutorialKindsPack, AStepOfAKindNobodyPlaysIsNamed) {
    TutorialKindsPlay::Install();
    // A kind of the pack's classes whose behaviour nobody registers in this program.
    class Unplayed : public FTUETrigger {};
    // Installing registers behaviour by kind. This class was made up here, so nothing was
    // registered for it, and the pack check can report it by its id.
    Unplayed unplayed;
    unplayed.SetId("trigger_nobody");
    EXPECT_FALSE(TutorialKinds::IsPlayed(unplayed));
    FTUEPauseAction pause;
    EXPECT_TRUE(TutorialKinds::IsPlayed(pause));
    // This kind needs no registered behaviour, yet it must count as played, or a pack using it
    // would be reported.
    FTUEOnTimerOverEvent timer;
    EXPECT_TRUE(TutorialKinds::IsPlayed(timer)) << "plays itself";
}

}  // namespace tutorial_kinds_tests
}  // namespace airport

// The catering building, fuel station and inspection building contents of the information popup
// over the starting airport of the default pack: the truck-assignment section (set-up, the free
// vehicles and the service's maximum, busy trucks, closing and reopening, the analytics events,
// each move saved and found again after a restart) and the figures the pages write.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "base/CultureInfo.h"
#include "engine/Debug.h"
#include "engine/EngineLoop.h"
#include "engine/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Selectable.h"
#include "game/data/config/ContentPack.h"
#include "game/data/config/CurrencyInfo.h"
#include "game/data/config/CurrencySettings.h"
#include "game/data/config/FlowUpgradeInfo.h"
#include "game/data/config/RoadMarkingsInfo.h"
#include "game/data/config/ServiceInfo.h"
#include "game/data/core/GameInitializationStatus.h"
#include "game/scene/buildables/airfield/support/StartingAirfield.h"
#include "game/scene/buildables/services/CateringBuilding.h"
#include "game/scene/buildables/services/FuelStation.h"
#include "game/scene/buildables/services/InspectionBuilding.h"
#include "game/scene/buildables/services/VehicleDepot.h"
#include "game/scene/ui/UIManager.h"
#include "game/screens/buildables/AssignCounter.h"
#include "game/screens/buildables/EquipmentPopupInfoContainer.h"
#include "game/screens/buildables/ServicePopupContents.h"
#include "game/screens/buildables/TruckAssignmentSection.h"
#include "game/screens/hud/DownloadProgress.h"
#include "game/screens/hud/HudDisplays.h"
#include "game/screens/hud/RunningGameUi.h"
#include "game/services/analytics/Analytics.h"
#include "game/services/progression/CurrencyManager.h"
#include "game/simulation/vehicles/GlobalUpgradesManager.h"
#include "platform/analytics/AnalyticsService.h"
#include "platform/localization/Localization.h"

namespace airport {
namespace service_popup_tests {

using testing::Rows;
using Tab = BuildableInfoPopupTab;
using Texts = ServicePopupTexts;

// Drives the popup through a complete user interface: a test opens a building's page, presses or
// types into its counter, then compares the widgets with the building, the save database and the
// recorded analytics events. The fixture first brings up localization, currencies, status signals
// and vehicle levels, then the interface, and RestartWithUi repeats that sequence on the saved
// game. Pointers to buildings and widgets hold only until such a restart. A test that changes the
// service's maximum edits the content's own object, so the old value is remembered and put back.
class ServicePopups : public testing::StartingAirfield {
protected:
    // The airport has to exist before MakeUi, which reads the current content pack. If the ASSERT
    // in MakeUi fails, googletest skips the test body but still runs TearDown.
    void SetUp() override {
        StartingAirfield::SetUp();
        MakeUi();
    }
    // Runs after a test that stopped at an ASSERT as well, so both steps must cope with nothing
    // having been changed or created.
    void TearDown() override {
        RestoreMaximum();
        DropUi();
    }
    // Prepares what the interface reads before creating it: the English texts, the currencies, the
    // raised status signals and the vehicle levels. It serves a new game and a restarted one, told
    // apart by restarted_.
    void MakeUi() {
        std::ifstream file(testing::DefaultContentRoot() / "localization" / "English.json");
        // The extra parentheses around the first iterator are needed: without them the line would
        // declare a function instead of reading the file.
        const std::string json((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        platform::Localization::LoadFromJson("English", json);
        // The manager is given the address of this member, so the settings have to live as long as
        // the fixture rather than be a local of this method.
        currencies_.Set(ContentPack::Current()->All<CurrencyInfo>(), {});
        CurrencyManager::Initialize(&currencies_);
        // The test raises these signals itself, ahead of the interface, so that it is created in a
        // game that already counts as loaded and ready.
        GameInitializationStatus::SaveFileLoaded().Raise();
        GameInitializationStatus::FirebaseInitialized().Raise();
        GameInitializationStatus::TagGameAsReady();
        // The airport-wide vehicle levels: a new game's level 1, or the save's after a restart.
        levels_ = engine::GameObject::Create("GlobalUpgradesManager");
        // The level infos are set before the levels are restored or initialized below.
        levels_->AddComponent<GlobalUpgradesManager>()->SetLevelInfosFrom(*ContentPack::Current());
        if (restarted_)
            GlobalUpgradesManager::Restore(*UserSaveManager::UserSave());
        else
            GlobalUpgradesManager::Initialize();
        // A logged-in backend that keeps the names of the events it is sent.
        Analytics::Backend() = {[] { return true; }, [this](const std::string& name, const std::string&) { backendEvents_.push_back(name); }};
        // The log-in value is set after the backend is in place, so whoever reacts to it finds the
        // functions already assigned.
        Analytics::BackendLoggedIn().SetValue(true);
        ui_ = RunningGameUi::CreateInScene();
        engine::EngineLoop::Step();
        // Looked up again on each call, because a restart destroys the interface that the former
        // pointer belonged to.
        popup_ = dynamic_cast<EquipmentPopupInfoContainer*>(UIManager::BuildableInformationPopup());
        ASSERT_NE(popup_, nullptr);
    }
    // Destroys at once rather than at the end of a frame, so nothing of the old interface is left
    // when MakeUi builds the next one. The null checks and resets allow a second call. popup_ is
    // not cleared and is usable again only after MakeUi.
    void DropUi() {
        if (ui_) engine::Object::DestroyImmediate(ui_->gameObject());
        ui_ = nullptr;
        if (levels_) engine::Object::DestroyImmediate(levels_);
        levels_ = nullptr;
    }
    // The order matters: the maximum goes back while its info pointer is still good, the interface
    // goes before the world it shows, and restarted_ is set before MakeUi, which would otherwise
    // start the vehicle levels as for a new game. A test has to fetch its buildings again
    // afterwards.
    void RestartWithUi() {
        RestoreMaximum();
        DropUi();
        Restart();
        restarted_ = true;
        MakeUi();
    }
    // Returns the first building in registry order that is a T or derives from it, or null when
    // there is none, which callers check with an ASSERT.
    template <class T>
    T* First() {
        for (Buildable* buildable : std::as_const(Registry().Buildables()))
            if (auto* kind = dynamic_cast<T*>(buildable)) return kind;
        return nullptr;
    }
    // Shows the General page and runs one step before a test reads it. It may be called for
    // another building while the popup is open, which switches the content without closing.
    void Open(Buildable* buildable) {
        UIManager::OpenBuildableInformationPopup(buildable, Tab::General);
        engine::EngineLoop::Step();
    }
    // The service's maximum of vehicles, for this test only.
    void SetMaximum(ServiceEquipment<EngineCateringBuilding, EngineCateringTruck>& building, int32_t maximum) {
        // The building hands out a const info; the cast lets the test change that object in place,
        // so whatever reads the same object sees the new maximum.
        auto* info = const_cast<ServiceInfo*>(building.Twin().GetServiceInfo());
        ASSERT_NE(info, nullptr);
        // Only the first original is remembered. If a test went from 5 to 2 and then to 3, the
        // value put back would still be 5, not 2.
        if (!changed_) changed_ = std::pair{info, info->MaxVehicles()};
        // SetService writes all five values together, so the four that must stay are read from the
        // info and passed back.
        info->SetService(info->Service(), info->Flow(), maximum, info->VehicleMaintenanceCost(), info->VehiclesNeedToGoThroughWaitingPoint());
    }
    // Does nothing unless a maximum was changed. The reset makes a second call harmless, as when
    // RestartWithUi has already restored it and TearDown calls again.
    void RestoreMaximum() {
        if (!changed_) return;
        ServiceInfo* info = changed_->first;
        info->SetService(info->Service(), info->Flow(), changed_->second, info->VehicleMaintenanceCost(), info->VehiclesNeedToGoThroughWaitingPoint());
        changed_.reset();
    }
    // The shared ending picks out the catering, fuel and inspection events with one filter, in the
    // order they were recorded. The result is a copy, so a list taken before a press does not grow
    // with it.
    static std::vector<platform::AnalyticsServiceEvent> AssignedEvents() {
        std::vector<platform::AnalyticsServiceEvent> out;
        for (const auto& event : platform::AnalyticsService::Events())
            if (event.name.ends_with("_assigned")) out.push_back(event);
        return out;
    }
    // A missing parameter gives a visible marker instead of an empty string, so a failed
    // comparison tells a parameter that is absent from one that is empty.
    static std::string Parameter(const platform::AnalyticsServiceEvent& event, const std::string& name) {
        for (const auto& [key, value] : event.parameters)
            if (key == name) return value;
        return "(none)";
    }
    // Keeps the order in which the event carries its parameters, because the counter test checks
    // that order too.
    static std::vector<std::string> ParameterNames(const platform::AnalyticsServiceEvent& event) {
        std::vector<std::string> names;
        for (const auto& [key, value] : event.parameters) names.push_back(key);
        return names;
    }
    // Casts from the current popup at each call instead of keeping a pointer, so after a restart
    // it finds the new page. Null would mean that the part holds another type.
    CateringPopupInfo* Catering() const { return dynamic_cast<CateringPopupInfo*>(popup_->GetParts().contents.catering); }
    FuelStationPopupInfo* Station() const { return dynamic_cast<FuelStationPopupInfo*>(popup_->GetParts().contents.fuelStation); }
    InspectionBuildingPopupInfo* Inspection() const {
        return dynamic_cast<InspectionBuildingPopupInfo*>(popup_->GetParts().contents.inspectionBuilding);
    }
    // Does not look at interactable first, so a test can also press a button that should have no
    // effect, such as plus at the maximum.
    static void Press(engine::ui::Button* button) {
        ASSERT_NE(button, nullptr);
        button->Press();
    }
    // A missing button counts as one that cannot be pressed.
    static bool CanPress(engine::ui::Button* button) { return button && button->interactable; }

    EquipmentPopupInfoContainer* popup_ = nullptr;
    RunningGameUi* ui_ = nullptr;
    CurrencySettings currencies_;
    // Holds the changed info with its original maximum, and is empty while the content is as
    // loaded.
    std::optional<std::pair<ServiceInfo*, int32_t>> changed_;
    // Gathers names only, through the function given to the backend in MakeUi; the event's second
    // string is ignored.
    std::vector<std::string> backendEvents_;
    engine::GameObject* levels_ = nullptr;
    // Never goes back to false, which is enough because googletest builds a new fixture object for
    // each test.
    bool restarted_ = false;
};

// Opening a page sets its counter to the building's count. That must not pass for a change made by
// the player, which would move vehicles and send an event.
TEST_F(ServicePopups, OpeningEachKindMovesNoVehicleAndReportsNothing) {
    auto* catering = First<CateringBuilding>();
    auto* station = First<FuelStation>();
    auto* inspection = First<InspectionBuilding>();
    ASSERT_TRUE(catering && station && inspection);
    const std::vector<int32_t> before = {catering->AssignedVehicleCount(), station->AssignedVehicleCount(), inspection->AssignedVehicleCount()};
    const size_t events = AssignedEvents().size();
    struct Case {
        Buildable* building;
        DetailPopupInfoBase* content;
        AssignCounter* counter;
    };
    // The contents and counters are collected before anything is opened, so the loop also shows
    // that opening uses these same objects and does not build new ones.
    for (const Case& c : {Case{catering, Catering(), Catering()->_trucks->_trucksAssignCount},
                          Case{station, Station(), Station()->_trucks->_trucksAssignCount},
                          Case{inspection, Inspection(), Inspection()->_cars->_trucksAssignCount}}) {
        Open(c.building);
        EXPECT_EQ(popup_->CurrentPopup(), c.content) << c.building->BuildableId();
        EXPECT_EQ(c.counter->CurrentValue().Value(), static_cast<float>(dynamic_cast<IServiceEquipment*>(c.building)->AssignedVehicleCount()));
    }
    // Compared after all three pages were opened, so a page that disturbs another building's
    // vehicles is noticed too.
    EXPECT_EQ((std::vector<int32_t>{catering->AssignedVehicleCount(), station->AssignedVehicleCount(), inspection->AssignedVehicleCount()}), before);
    EXPECT_EQ(AssignedEvents().size(), events);
}

TEST_F(ServicePopups, TheCounterIsBoundByTheFreeTrucksAndTheMaximumAndEachMoveIsSavedAndReported) {
    auto* catering = First<CateringBuilding>();
    auto* depot = First<VehicleDepot>();
    ASSERT_TRUE(catering && depot);
    // The numbers below rest on this: 1 assigned truck and 2 new free ones make 3 eligible.
    ASSERT_EQ(catering->AssignedVehicleCount(), 1) << "the starting building's truck";
    ASSERT_NE(depot->AddNewTruck(VehicleType::CateringTruck), nullptr);
    ASSERT_NE(depot->AddNewTruck(VehicleType::CateringTruck), nullptr);
    // Set below the 3 eligible trucks so that the two limits differ and the counter must take the
    // smaller, 2.
    SetMaximum(*catering, 2);
    Open(catering);
    AssignCounter* counter = Catering()->_trucks->_trucksAssignCount;
    EXPECT_EQ(counter->_max, 2.0f) << "3 eligible, a maximum of 2";
    EXPECT_NE(Catering()->_cateringTruckAvailable->text().find("2 free"), std::string::npos) << Catering()->_cateringTruckAvailable->text();
    EXPECT_EQ(Catering()->_totalTrucks->text(), "3 <sprite=10>");
    // The first press goes from 1 to 2. The second would ask for 3 and has to leave the count, the
    // save and the events alone.
    Press(counter->_plus);
    Press(counter->_plus);
    EXPECT_EQ(catering->AssignedVehicleCount(), 2);
    EXPECT_FALSE(CanPress(counter->_plus));
    EXPECT_NE(Catering()->_cateringTruckAvailable->text().find("1 free"), std::string::npos);
    const std::string uid = catering->UID();
    // The assignment is saved twice, as a count on the building's row and as the building's uid on
    // each vehicle's row, and the two must agree.
    EXPECT_EQ(Query("SELECT assigned_truck_count FROM catering_building WHERE buildable_uid = '" + uid + "';"), (Rows{{"2"}}));
    EXPECT_EQ(Query("SELECT COUNT(*) FROM vehicle WHERE assigned_service_equipment = '" + uid + "';"), (Rows{{"2"}}));

    const auto events = AssignedEvents();
    ASSERT_EQ(events.size(), 1u) << "the second press met the maximum";
    EXPECT_EQ(events[0].name, "catering_truck_assigned");
    // The table's parameters in its order, then the ones every event carries.
    std::vector<std::string> names = ParameterNames(events[0]);
    // The smaller of the two sizes is taken so that resize can only shorten the list; an event
    // with fewer than eight parameters is not filled up with empty names.
    names.resize(std::min<size_t>(names.size(), 8));
    EXPECT_EQ(names,
              (std::vector<std::string>{"catering_truck_amount", "catering_building_amount", "catering_building_truck_assigned",
                                        "catering_truck_level", "ramp_amount", "catering_SH_contract_signed", "catering_MH_contract_signed",
                                        "catering_LH_contract_signed"}));
    // The amounts are those after the move: 2 assigned trucks, not the 1 from before the press.
    EXPECT_EQ(Parameter(events[0], "catering_truck_amount"), "2");
    EXPECT_EQ(Parameter(events[0], "catering_building_amount"), "1");
    EXPECT_EQ(Parameter(events[0], "catering_building_truck_assigned"), "2");
    EXPECT_EQ(Parameter(events[0], "ramp_amount"), "1");
    EXPECT_EQ(std::count(backendEvents_.begin(), backendEvents_.end(), "catering_truck_assigned"), 1) << "sent to the backend too";

    // A restart finds both trucks and the counter shows them.
    RestartWithUi();
    // The earlier pointer belonged to the world before the restart, so the building is looked up
    // again.
    catering = First<CateringBuilding>();
    ASSERT_NE(catering, nullptr);
    EXPECT_EQ(catering->AssignedVehicleCount(), 2);
    Open(catering);
    EXPECT_EQ(Catering()->_trucks->_trucksAssignCount->CurrentValue().Value(), 2.0f);
}

// With no vehicle assigned and none free, the lowest and highest counts are both 0, so neither
// direction is left open.
TEST_F(ServicePopups, WithNoTruckOfTheKindTheCounterReadsZeroWithBothButtonsLocked) {
    auto* depot = First<VehicleDepot>();
    auto* catering = First<CateringBuilding>();
    ASSERT_TRUE(depot && catering);
    // The trucks are gathered first and removed in a second loop, because removing one changes the
    // list being walked. The starting building's assigned truck is among them.
    std::vector<DepotVehicle*> trucks;
    for (const auto& truck : depot->AllTrucks())
        if (truck->Type == VehicleType::CateringTruck) trucks.push_back(truck);
    for (DepotVehicle* truck : trucks) depot->RemoveSingleVehicle(*truck);
    Open(catering);
    AssignCounter* counter = Catering()->_trucks->_trucksAssignCount;
    EXPECT_EQ(counter->CurrentValue().Value(), 0.0f);
    EXPECT_FALSE(CanPress(counter->_plus));
    EXPECT_FALSE(CanPress(counter->_minus));
    EXPECT_EQ(Catering()->_totalTrucks->text(), "0 <sprite=10>");
    // The start of the text is compared rather than searched, since a search for "0 free" would
    // also accept "10 free".
    EXPECT_EQ(Catering()->_cateringTruckAvailable->text().substr(0, 6), "0 free");
}

// A lower count can release only trucks that are not working. The counter then has to show the
// count reached instead of the one requested.
TEST_F(ServicePopups, BusyTrucksAreNotTakenBackAndATypedCountReportsWhatWasAsked) {
    auto* catering = First<CateringBuilding>();
    auto* depot = First<VehicleDepot>();
    ASSERT_NE(depot->AddNewTruck(VehicleType::CateringTruck), nullptr);
    // Assigned on the building itself, not through the popup. This sends no event, which the check
    // for an empty list further down relies on.
    catering->SetAssignedTruckCount(2);
    ASSERT_EQ(catering->AssignedVehicleCount(), 2);
    Open(catering);
    AssignCounter* counter = Catering()->_trucks->_trucksAssignCount;
    // Both trucks are made busy, so the request to go from 2 to 1 finds none to release.
    for (EngineCateringTruck* truck : catering->Twin().AssignedVehicles()) truck->SetStatus(VehicleStatus::GoingToRamp);
    Press(counter->_minus);
    EXPECT_EQ(catering->AssignedVehicleCount(), 2);
    EXPECT_EQ(counter->CurrentValue().Value(), 2.0f);
    EXPECT_EQ(UIManager::CurrentGenericFeedbackPopup().text, platform::Localization::Translate("Menus/PopupInfos/CateringBuilding/CannotReduce"));
    EXPECT_TRUE(AssignedEvents().empty());

    // One of the two back: typing 0 releases that one only; the set-up shows the count reached and
    // the event carries the count asked.
    catering->Twin().AssignedVehicles().Get(0)->SetStatus(VehicleStatus::Available);
    // Pressing gives the field the focus, which ReplaceFocusedText needs; the typed count is
    // expected to be in force once the focus is cleared.
    ASSERT_TRUE(counter->_valueInputField->Press());
    ASSERT_TRUE(engine::ui::InputField::ReplaceFocusedText("0"));
    engine::ui::InputField::ClearFocus();
    EXPECT_EQ(catering->AssignedVehicleCount(), 1);
    EXPECT_EQ(counter->CurrentValue().Value(), 1.0f);
    const auto events = AssignedEvents();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(Parameter(events[0], "catering_truck_amount"), "0");
}

TEST_F(ServicePopups, ClosingReleasesTheTrucksLocksTheCounterAndReportsReopeningSetsItUpAgain) {
    // The building and counter are functions, so each is looked up when its case runs and not when
    // the table is built.
    struct Case {
        const char* name;
        std::function<Buildable*()> building;
        std::function<AssignCounter*()> counter;
        VehicleType type;
        const char* event;
        const char* amount;
    };
    const std::vector<Case> cases = {
        {"catering", [this] { return First<CateringBuilding>(); }, [this] { return Catering()->_trucks->_trucksAssignCount; },
         VehicleType::CateringTruck, "catering_truck_assigned", "catering_truck_amount"},
        {"fuel station", [this] { return First<FuelStation>(); }, [this] { return Station()->_trucks->_trucksAssignCount; },
         VehicleType::FuelTruck, "fuel_truck_assigned", "fuel_truck_amount"},
        {"inspection", [this] { return First<InspectionBuilding>(); }, [this] { return Inspection()->_cars->_trucksAssignCount; },
         VehicleType::InspectionCar, "inspection_car_assigned", "inspection_car_amount"},
    };
    for (const Case& c : cases) {
        Buildable* building = c.building();
        auto* service = dynamic_cast<IServiceEquipment*>(building);
        auto* equipment = dynamic_cast<IEquipment*>(building);
        ASSERT_TRUE(service && equipment) << c.name;
        // Gives each kind a free vehicle, so that plus has one to take.
        ASSERT_NE(First<VehicleDepot>()->AddNewTruck(c.type), nullptr) << c.name;
        Open(building);
        AssignCounter* counter = c.counter();
        const float before = counter->CurrentValue().Value();
        Press(counter->_plus);
        ASSERT_EQ(counter->CurrentValue().Value(), before + 1) << c.name;
        // Counted after plus has sent its own event, so the difference of one below belongs to
        // closing alone.
        const size_t events = AssignedEvents().size();

        // The page stays open while the building closes, so the counter has to follow the building
        // without being opened again.
        ASSERT_TRUE(equipment->ToggleClose(true, GameEngine::GetTime())) << c.name;
        EXPECT_EQ(service->AssignedVehicleCount(), 0) << c.name;
        EXPECT_EQ(counter->CurrentValue().Value(), 0.0f) << c.name;
        EXPECT_FALSE(CanPress(counter->_plus)) << c.name;
        EXPECT_FALSE(CanPress(counter->_minus)) << c.name;
        auto after = AssignedEvents();
        ASSERT_EQ(after.size(), events + 1) << c.name << ": closing is reported once";
        EXPECT_EQ(after.back().name, c.event);
        EXPECT_EQ(Parameter(after.back(), c.amount), "0") << c.name;

        ASSERT_TRUE(equipment->ToggleClose(false, GameEngine::GetTime())) << c.name;
        // Reopening unlocks the counter but does not bring the released vehicles back: the count
        // stays 0 until the player assigns them again.
        EXPECT_TRUE(CanPress(counter->_plus)) << c.name << ": set up again";
        EXPECT_EQ(AssignedEvents().size(), events + 1) << c.name << ": reopening reports nothing";
        EXPECT_EQ(service->AssignedVehicleCount(), 0) << c.name;
    }
}

TEST_F(ServicePopups, TheFigureTextsRoundAsThePagesShowThem) {
    const std::string meal = Texts::TintedTag(8);
    EXPECT_EQ(meal, "<sprite=8 tint=1>");
    // A stock is cut to its whole part, not rounded: 12.9 shows 12, and 1234.99 shows 1,234.
    EXPECT_EQ(Texts::StockLine(12.9, 100, meal), "12 / 100 " + meal);
    EXPECT_EQ(Texts::StockLine(1234.99, 20000, meal), "1,234 / 20,000 " + meal);
    struct Rate {
        float perSecond;
        int64_t perDay;
        const char* perMinute;
    };
    // 0.05 a second is 0.05 x 60 = 3 a minute and 0.05 x 86400 = 4320 a day. Floats hold 0.05 and
    // 0.1 only approximately, yet the texts must come out without stray decimals.
    for (const Rate& r : {Rate{0.05f, 4320, "3"}, Rate{0.1f, 8640, "6"}, Rate{0.0125f, 1080, "0.75"}, Rate{0.0f, 0, "0"}}) {
        EXPECT_EQ(Texts::PerDay(r.perSecond), r.perDay) << r.perSecond;
        EXPECT_EQ(Texts::PerMinute(r.perSecond, meal), std::string(r.perMinute) + meal + "/min") << r.perSecond;
    }
    EXPECT_EQ(Texts::PerMinuteF1(0.25), "15.0");
    EXPECT_EQ(Texts::PerMinuteF1(0.0), "0.0");
    // The amounts are added before they are made whole: 1000.5 + 499.5 = 1500, where cutting each
    // first would give 1499. The fill is 1500 / 3000.
    const Texts::Fuel two = Texts::SumFuel({{1000.5, 2000}, {499.5, 1000}});
    EXPECT_EQ(two.current, 1500);
    EXPECT_EQ(two.total, 3000);
    EXPECT_FLOAT_EQ(two.fill, 0.5f);
    const Texts::Fuel none = Texts::SumFuel({{0, 0}});
    EXPECT_EQ(none.fill, 0.0f) << "capacities of 0 show an empty gauge";
    EXPECT_EQ(Texts::IncomePerUnit(1.5, 3, "<sprite=3 tint=1>"), "+4<sprite=0>/<sprite=3 tint=1>") << "4.5 rounds to even";
    struct InspectionCase {
        int32_t data;
        float speed;
        std::optional<int64_t> minutes;
    };
    // 150 / 1 is 2.5 minutes and gives 2, while 210 / 1 is 3.5 and gives 4: halves go to the even
    // number. A speed of 0 or below has no duration, so no value is returned.
    for (const InspectionCase& i : {InspectionCase{150, 1, 2}, InspectionCase{210, 1, 4}, InspectionCase{150, 0, std::nullopt}, InspectionCase{150, -1, std::nullopt}})
        EXPECT_EQ(Texts::InspectionMinutes(i.data, i.speed), i.minutes) << i.data << " at " << i.speed;
}

// Number texts for the player follow the player's culture (separators); the invariant culture stays for saved texts.
TEST_F(ServicePopups, NumberTextsUseThePlayersSeparators) {
    // The current culture outlives the test, so a destructor sets the invariant one again on every
    // way out, a failed ASSERT included.
    struct CultureReset {
        ~CultureReset() { CultureInfo::SetCurrentCulture(CultureInfo::InvariantCulture()); }
    } reset;
    auto* catering = First<CateringBuilding>();
    ASSERT_NE(catering, nullptr);
    catering->Twin().SetCurrentMeals(12.7f);
    const std::string capacity = std::to_string(catering->Capacity());
    // The text is a function because it has to be made under the culture in force when it is
    // called; a ready string would keep the separators of the moment the table was built.
    struct Case {
        const char* what;
        std::function<std::string()> text;
        std::string french;
        std::string english;
    };
    // The values also pin the rounding: 12.7 meals show 12.0, 1.125 flights show 1.12 (half to
    // even), and 1572864 bytes are 1572864 / 1048576 = 1.50Mb.
    const std::vector<Case> cases = {
        {"catering stock", [&] { return catering->GetFormattedPerformanceDetail(); }, "12,0 / " + capacity, "12.0 / " + capacity},
        {"flow upgrade", [] { return FlowUpgradeLevel(1.5f).GetFormattedValue(); }, "90,0", "90.0"},
        {"road markings upgrade", [] { return RoadMarkingsUpgradeLevel(0.25f).GetFormattedValue(); }, "0,25", "0.25"},
        {"per minute, one decimal", [] { return Texts::PerMinuteF1(0.25); }, "15,0", "15.0"},
        {"per minute", [] { return Texts::PerMinute(0.0125f, ""); }, "0,75/min", "0.75/min"},
        {"fuel station flights", [] { return FuelStation::FormatFlightCapacity(1.125); }, "1,12", "1.12"},
        {"download", [] { return CDNDownloadProgressionText::Format("x", 1572864, 10485760); }, "x : 1,50Mb/10,00Mb",
         "x : 1.50Mb/10.00Mb"},
        // Group separators too (a no-break space in French).
        {"stock line", [] { return Texts::StockLine(1234.99, 20000, "t"); }, "1\u00A0234 / 20\u00A0000 t", "1,234 / 20,000 t"},
        {"passenger count", [] { return HudDisplayTexts::PaxCount(12345); }, "12\u00A0345", "12,345"},
    };
    // The same functions run under both cultures in turn, so a text kept from the French pass
    // would fail the English one.
    CultureInfo::SetCurrentCulture("fr-FR");
    for (const Case& c : cases) EXPECT_EQ(c.text(), c.french) << c.what;
    CultureInfo::SetCurrentCulture("en-US");
    for (const Case& c : cases) EXPECT_EQ(c.text(), c.english) << c.what;
}

TEST_F(ServicePopups, ThePagesFillTheirLinesFromTheBuildings) {
    auto* catering = First<CateringBuilding>();
    catering->Twin().SetCurrentMeals(12.9f);
    Open(catering);
    EXPECT_EQ(Catering()->_dishStock->text().substr(0, 5), "12 / ") << Catering()->_dishStock->text();
    EXPECT_FALSE(Catering()->_dishProduction->text().empty());
    // The page uses the same counter widget for production as for trucks, here with both buttons
    // locked.
    AssignCounter* production = Catering()->_productionAssignCount;
    EXPECT_FALSE(CanPress(production->_plus)) << "the production counter shows, it does not change";
    EXPECT_FALSE(CanPress(production->_minus));
    EXPECT_NE(Catering()->_truckAircraftRefuelSpeed->text().find("/min"), std::string::npos);

    Open(First<FuelStation>());
    // Only the fixed part of each line is checked, so the pack's figures can change without
    // touching this test.
    EXPECT_NE(Station()->_flowCapacity->text().find("units a minute"), std::string::npos) << Station()->_flowCapacity->text();
    EXPECT_NE(Station()->_fuelAvailable->text().find(" / "), std::string::npos) << Station()->_fuelAvailable->text();
    EXPECT_EQ(Station()->_incomePerDrop->text().substr(0, 1), "+");

    // The starting airport serves short haul only: the other haul types show locked.
    Open(First<InspectionBuilding>());
    InspectionBuildingPopupInfo* inspection = Inspection();
    InspectionByHaulTypeDisplay* haul = inspection->_inspectionByHaulType;
    ASSERT_NE(haul, nullptr);
    // The tests address the toggles by position: 0 is short haul, 1 medium and 2 long.
    ASSERT_EQ(haul->_toggles.size(), 3u);
    // Each icon belongs to exactly one state, so a toggle never shows both, and an available type
    // shows neither.
    for (const HaulTypeToggle& toggle : haul->_toggles) {
        const auto state = haul->StateOf(toggle._haulType);
        EXPECT_EQ(toggle._lockIcon->ActiveSelf(), state == InspectionByHaulTypeDisplay::HaulState::Locked);
        EXPECT_EQ(toggle._warningIcon->ActiveSelf(), state == InspectionByHaulTypeDisplay::HaulState::Warning);
    }
    // A locked type can still be selected; its details then give way to the reason for the lock.
    haul->_toggles[2]._toggle->Press();
    EXPECT_EQ(haul->SelectedHaulType().Value(), HaulType::LongHaul);
    if (haul->StateOf(HaulType::LongHaul) == InspectionByHaulTypeDisplay::HaulState::Locked) {
        EXPECT_FALSE(haul->_haulTypeDetailsLayout->ActiveSelf());
        EXPECT_EQ(haul->_lockedHaulType->text(), "The airport is not certified for LH aircraft yet.");
    }
    haul->_toggles[0]._toggle->Press();
    if (haul->StateOf(HaulType::ShortHaul) == InspectionByHaulTypeDisplay::HaulState::Available) {
        EXPECT_TRUE(haul->_haulTypeDetailsLayout->ActiveSelf());
        EXPECT_NE(haul->_inspectionTime->text().find(" min/<sprite=16 tint=1>"), std::string::npos) << haul->_inspectionTime->text();
        EXPECT_EQ(haul->_inspectionPrice->text().substr(0, 1), "+");
    }
    EXPECT_EQ(inspection->_vehicleAssignTitle->text(), "Inspection car assigned");
}

// The haul-type display follows its toggles while shown, keeps the type of the toggle that is on
// when built again, and follows nothing once the popup is hidden.
TEST_F(ServicePopups, TheHaulTypeDisplayFollowsItsTogglesOnlyWhileShown) {
    Open(First<InspectionBuilding>());
    InspectionByHaulTypeDisplay* haul = Inspection()->_inspectionByHaulType;
    ASSERT_NE(haul, nullptr);
    ASSERT_EQ(haul->_toggles.size(), 3u);
    // Short haul, the first toggle, is the selection when the page is first opened.
    EXPECT_EQ(haul->SelectedHaulType().Value(), HaulType::ShortHaul);
    haul->_toggles[1]._toggle->Press();
    EXPECT_EQ(haul->SelectedHaulType().Value(), HaulType::MediumHaul);
    const bool medium = haul->StateOf(HaulType::MediumHaul) == InspectionByHaulTypeDisplay::HaulState::Available;
    // The details and the locked notice exclude each other, whichever state medium haul is in.
    EXPECT_EQ(haul->_haulTypeDetailsLayout->ActiveSelf(), medium);
    EXPECT_EQ(haul->_haulTypelockedLayout->ActiveSelf(), !medium);
    // Building the display again must take its selection from the toggles and not fall back to the
    // first type.
    haul->Refresh();
    EXPECT_EQ(haul->SelectedHaulType().Value(), HaulType::MediumHaul) << "the toggle that is on selects its type again";
    UIManager::CloseBuildableInformationPopup();
    engine::EngineLoop::Step();
    // The toggle itself still switches while hidden; only the display ignores it. That is why the
    // next opening finds long haul.
    haul->_toggles[2]._toggle->Press();
    EXPECT_EQ(haul->SelectedHaulType().Value(), HaulType::MediumHaul) << "hidden: the toggles are not followed";
    Open(First<InspectionBuilding>());
    EXPECT_EQ(haul->SelectedHaulType().Value(), HaulType::LongHaul);
}

}  // namespace service_popup_tests
}  // namespace airport

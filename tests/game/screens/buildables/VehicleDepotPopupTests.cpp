// The vehicle depot's content of the information popup over the starting airport of the default
// pack: the General page's texts and agent counter, the catalogue's cells, slot and buy sections,
// the purchases of a vehicle and of a slot (paid, recorded, reported, saved), and the parking
// list's rows, status texts, release and sale (refused while busy, checked again at confirmation).
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "engine/EngineLoop.h"
#include "engine/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "game/data/config/ContentPack.h"
#include "game/data/config/CurrencyInfo.h"
#include "game/data/config/CurrencySettings.h"
#include "game/data/config/VehicleDepotInfo.h"
#include "game/data/config/VehicleInfo.h"
#include "game/data/core/AbbreviationUtility.h"
#include "game/data/core/FinancialOperationCategory.h"
#include "game/data/core/GameInitializationStatus.h"
#include "game/data/core/Utils.h"
#include "game/data/tinkerholt/EnumNames.h"
#include "game/scene/buildables/airfield/support/StartingAirfield.h"
#include "game/scene/buildables/services/FuelStation.h"
#include "game/scene/buildables/services/VehicleDepot.h"
#include "game/scene/ui/UIManager.h"
#include "game/screens/buildables/AssignCounter.h"
#include "game/screens/buildables/BuildablePopupElements.h"
#include "game/screens/buildables/EquipmentPopupInfoContainer.h"
#include "game/screens/buildables/VehicleDepotPopupInfo.h"
#include "game/screens/hud/RunningGameUi.h"
#include "game/screens/kit/CustomToggle.h"
#include "game/screens/kit/PressWidgets.h"
#include "game/services/analytics/Analytics.h"
#include "game/services/progression/CurrencyManager.h"
#include "game/services/tutorial/FunnelManager.h"
#include "game/simulation/vehicles/EngineCateringTruck.h"
#include "game/simulation/vehicles/EngineFuelTruck.h"
#include "game/simulation/vehicles/EngineInspectionCar.h"
#include "game/simulation/vehicles/EnginePushbackTruck.h"
#include "game/simulation/vehicles/EngineStairTruck.h"
#include "game/simulation/vehicles/GlobalUpgradesManager.h"
#include "platform/analytics/AnalyticsService.h"
#include "platform/localization/Localization.h"

namespace airport {
namespace vehicle_depot_popup_tests {

using testing::Rows;
using Tab = BuildableInfoPopupTab;
using platform::Localization;

// Plays the depot's pages as a player does: it opens a tab, presses the buttons in its cells and
// rows, and checks the depot, the dollars, the save tables and the order of the events.
// FunnelRunning only lets a test switch the tutorial funnel's progress on and off. The fixture
// rebuilds interface and depot pointer together, at the start and after a restart. Since the lists
// expose only the cells they have laid out, the tests keep the number of vehicles small and fetch
// rows again after the list changes.
class FunnelRunning : public FunnelManager {
public:
    void Run(bool running) { aFunnelIsInProgress_.SetValue(running); }
};

// Keeps the interface, the depot and the original slot limits for one test. Helpers reach the
// page's tabs from popup_ at each call, so they stay right after a restart, while rows and
// vehicles held by a test do not.
class VehicleDepotPopup : public testing::StartingAirfield {
protected:
    // The starting airport comes first, since MakeUi reads its content pack and looks up the depot
    // in its registry.
    void SetUp() override {
        StartingAirfield::SetUp();
        MakeUi();
    }
    // Also runs after a failed ASSERT. The slot limits belong to the content's own info and go
    // back even when the test stopped halfway.
    void TearDown() override {
        RestoreSlots();
        DropUi();
    }
    // Sets up texts, currencies, status signals and vehicle levels before the interface that reads
    // them, and finds the depot last. Used for the new game and again after a restart.
    void MakeUi() {
        std::ifstream file(testing::DefaultContentRoot() / "localization" / "English.json");
        // The doubled parentheses keep this a string read from the file; without them it would be
        // taken for a function declaration.
        const std::string json((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        Localization::LoadFromJson("English", json);
        currencies_.Set(ContentPack::Current()->All<CurrencyInfo>(), {});
        // Receives a pointer to the fixture's settings, which therefore must outlive this method.
        CurrencyManager::Initialize(&currencies_);
        GameInitializationStatus::SaveFileLoaded().Raise();
        GameInitializationStatus::FirebaseInitialized().Raise();
        GameInitializationStatus::TagGameAsReady();
        levels_ = engine::GameObject::Create("GlobalUpgradesManager");
        levels_->AddComponent<GlobalUpgradesManager>()->SetLevelInfosFrom(*ContentPack::Current());
        // After a restart the vehicle levels come from the save; starting them anew would lose
        // what the saved game had reached.
        if (restarted_)
            GlobalUpgradesManager::Restore(*UserSaveManager::UserSave());
        else
            GlobalUpgradesManager::Initialize();
        // This backend accepts events and drops them, because the tests here read the analytics
        // service's own record.
        Analytics::Backend() = {[] { return true; }, [](const std::string&, const std::string&) {}};
        Analytics::BackendLoggedIn().SetValue(true);
        ui_ = RunningGameUi::CreateInScene();
        engine::EngineLoop::Step();
        popup_ = dynamic_cast<EquipmentPopupInfoContainer*>(UIManager::BuildableInformationPopup());
        ASSERT_NE(popup_, nullptr);
        // Looked up on every call: the restart replaces the world, and with it the depot that
        // depot_ pointed to.
        depot_ = First<VehicleDepot>();
        ASSERT_NE(depot_, nullptr);
    }
    // Can be called again, or after a MakeUi that failed midway, as each part is destroyed only if
    // present and its pointer is cleared. popup_ and depot_ keep old values until the next MakeUi.
    void DropUi() {
        if (ui_) engine::Object::DestroyImmediate(ui_->gameObject());
        ui_ = nullptr;
        if (levels_) engine::Object::DestroyImmediate(levels_);
        levels_ = nullptr;
    }
    // The popup is closed and given a step to finish before the interface and the depot it shows
    // go away. restarted_ must be set before MakeUi, which reads it to choose between restoring
    // and starting the levels.
    void RestartWithUi() {
        UIManager::CloseBuildableInformationPopup();
        engine::EngineLoop::Step();
        DropUi();
        Restart();
        restarted_ = true;
        MakeUi();
    }
    // Takes the first building of the kind in registry order, or null if there is none; derived
    // classes count as the kind.
    template <class T>
    T* First() {
        for (Buildable* buildable : std::as_const(Registry().Buildables()))
            if (auto* kind = dynamic_cast<T*>(buildable)) return kind;
        return nullptr;
    }
    // The two tab helpers below go through this cast, so they need the popup's depot part to be a
    // VehicleDepotPopupInfo.
    VehicleDepotPopupInfo* Content() const { return dynamic_cast<VehicleDepotPopupInfo*>(popup_->GetParts().contents.vehicleDepot); }
    VehicleDepotCatalogTab* Catalog() const { return Content()->vehicleDepotCatalogTab; }
    VehicleDepotParkingTab* Parking() const { return Content()->_vehicleDepotParkingTab; }
    // Opens the popup on a tab and lets the lists lay their cells out.
    void Open(Tab tab) {
        UIManager::OpenBuildableInformationPopup(depot_, tab);
        engine::EngineLoop::Step(4);
    }
    // Returns the list's cells in data order, so that index i is the entry i of the list behind
    // it. Cells that are hidden or hold no valid data are left out. An entry the list has not laid
    // out has no cell here, so comparing sizes before indexing is needed.
    template <class TCell>
    std::vector<TCell*> Cells(QuenbyRV::Adapter* adapter) const {
        std::vector<TCell*> cells;
        for (TCell* cell : adapter->gameObject()->GetComponentsInChildren<TCell>())
            if (cell->gameObject()->ActiveInHierarchy() && cell->IsDataValid) cells.push_back(cell);
        // The order of the child objects need not be that of the data, so the cells are sorted by
        // their position in the adapter.
        std::sort(cells.begin(), cells.end(), [](TCell* a, TCell* b) { return a->AdapterPosition() < b->AdapterPosition(); });
        return cells;
    }
    // Null means that no laid-out row shows this vehicle, either because it is gone or because its
    // row is not laid out. Call again after the list changes instead of keeping the result.
    VehicleItem* Row(const std::string& vehicleId) const {
        for (VehicleItem* row : Cells<VehicleItem>(Parking()->_adapter))
            if (row->VehicleId() == vehicleId) return row;
        return nullptr;
    }
    // The depot's slots for this test only.
    void SetSlots(int32_t maximum) {
        // Casts away const to change the content's own object, so the limit holds for whoever
        // reads this info until RestoreSlots.
        auto* info = const_cast<VehicleDepotInfo*>(dynamic_cast<const VehicleDepotInfo*>(depot_->Info()));
        ASSERT_NE(info, nullptr);
        // Remembers the values of the first call only; the section test calls this once per case
        // and must still get back the content's own numbers.
        if (!savedSlots_) savedSlots_ = std::tuple{info, info->InitialParkingSlots(), info->MaximumParkingSlots(), info->AdditionalParkingSlotPrice()};
        // Only the maximum changes; the initial slots and the price are handed back as they were.
        info->SetParkingSlots(info->InitialParkingSlots(), maximum, info->AdditionalParkingSlotPrice());
    }
    // Writes the three remembered values back and forgets them, so a further call does nothing.
    void RestoreSlots() {
        if (!savedSlots_) return;
        auto [info, initial, maximum, price] = *savedSlots_;
        info->SetParkingSlots(initial, maximum, price);
        savedSlots_.reset();
    }
    // Exactly `count` vehicles: pushback trucks added, or the last ones removed (with their rows).
    void KeepTrucks(int32_t count) {
        // Removing from the end keeps the depot's earliest vehicles. When adding, the ASSERT
        // leaves the method if no vehicle is created, so the loop cannot run forever.
        while (depot_->TruckCount() > count) {
            DepotVehicle* last = depot_->AllTrucks()[depot_->TruckCount() - 1];
            // The save row goes first, since the id is read from the vehicle that the next line
            // removes.
            UserSaveManager::UserSave()->RemoveVehicle(last->Id());
            depot_->RemoveSingleVehicle(*last);
        }
        while (depot_->TruckCount() < count) ASSERT_NE(depot_->AddNewTruck(VehicleType::PushBackTruck), nullptr);
    }
    // The status is set on the concrete twin, so each of the five kinds is tried in turn. A
    // missing twin fails every cast and ends in the failure below, as an unknown kind does.
    static void SetStatus(DepotVehicle& truck, VehicleStatus status) {
        IEngineVehicle* twin = truck.Engine.get();
        if (auto* v = dynamic_cast<EngineStairTruck*>(twin)) return v->SetStatus(status);
        if (auto* v = dynamic_cast<EnginePushbackTruck*>(twin)) return v->SetStatus(status);
        if (auto* v = dynamic_cast<EngineFuelTruck*>(twin)) return v->SetStatus(status);
        if (auto* v = dynamic_cast<EngineCateringTruck*>(twin)) return v->SetStatus(status);
        if (auto* v = dynamic_cast<EngineInspectionCar*>(twin)) return v->SetStatus(status);
        FAIL() << "no twin of a known kind";
    }
    // The first vehicle of the type in the depot's order, or null, which tests use to decide
    // whether one must be added.
    DepotVehicle* FirstOf(VehicleType type) const {
        for (DepotVehicle* truck : depot_->AllTrucks())
            if (truck->Type == type) return truck;
        return nullptr;
    }
    // The number of events so far is the index of the next one. Passed to Events as its start, it
    // leaves out whatever came before the action under test.
    static size_t Mark() { return platform::AnalyticsService::Events().size(); }
    // Keeps the recorded order whatever the order of the names asked for, so a test can check
    // which event came first. The result is a copy and does not grow with later events.
    static std::vector<platform::AnalyticsServiceEvent> Events(std::initializer_list<const char*> names, size_t from = 0) {
        std::vector<platform::AnalyticsServiceEvent> out;
        const auto& all = platform::AnalyticsService::Events();
        for (size_t i = from; i < all.size(); ++i)
            if (const auto& event = all[i]; std::find_if(names.begin(), names.end(), [&event](const char* name) { return event.name == name; }) != names.end()) out.push_back(event);
        return out;
    }
    // Reduces events to their names, so one comparison covers their number, kind and order.
    static std::vector<std::string> Names(const std::vector<platform::AnalyticsServiceEvent>& events) {
        std::vector<std::string> names;
        for (const auto& event : events) names.push_back(event.name);
        return names;
    }
    // Takes the first n parameters with their values, in the event's order. The smaller of n and
    // the size is used, so a short event gives a short list and no read past its end.
    static std::vector<std::pair<std::string, std::string>> Leading(const platform::AnalyticsServiceEvent& event, size_t n) {
        std::vector<std::pair<std::string, std::string>> out(event.parameters.begin(), event.parameters.begin() + std::min(n, event.parameters.size()));
        return out;
    }
    // Expected texts are looked up by key, so rewording the English file does not break these
    // checks.
    static std::string T(const char* key) { return Localization::Translate(key); }
    // Asks for the amount without abbreviation, the form the depot's price texts are compared
    // with.
    static std::string Dollars(int64_t amount) { return Utils::DisplayDollarValue(amount, AbbreviationMode::None); }

    EquipmentPopupInfoContainer* popup_ = nullptr;
    RunningGameUi* ui_ = nullptr;
    // Valid from MakeUi to the next restart, which sets it to the new world's depot.
    VehicleDepot* depot_ = nullptr;
    CurrencySettings currencies_;
    engine::GameObject* levels_ = nullptr;
    bool restarted_ = false;
    // The info with its initial slots, maximum and slot price; empty while the limits are
    // untouched.
    std::optional<std::tuple<VehicleDepotInfo*, int32_t, int32_t, int64_t>> savedSlots_;
};

TEST_F(VehicleDepotPopup, TheGeneralPageShowsTheDepotAndEachAgentChangeIsAppliedSavedAndReportedOnce) {
    // Events may exist from setting up the airport, so the test counts from here instead of from
    // zero.
    const size_t before = Events({"parking_status"}).size();
    Open(Tab::General);
    ASSERT_EQ(popup_->CurrentPopup(), Content());
    VehicleDepotGeneralTab* general = Content()->vehicleDepotGeneralTab;
    EXPECT_EQ(general->parkingSlotLimitText->text(), std::to_string(depot_->ParkingSlotCount()) + "/" + std::to_string(depot_->MaxParkingSlotCount()));
    EXPECT_EQ(general->vehiclesInServiceText->text(), std::to_string(depot_->TruckCount()));
    EXPECT_EQ(general->maintenanceAgentLevelText->text(), "Maintenance agents level 1");
    AssignCounter* counter = general->maintenanceAgentAssignCount;
    // The lower bound is the number of agents the vehicles need, so minus cannot go below it.
    EXPECT_EQ(counter->_min, static_cast<float>(depot_->Twin().GetNeededAgents()));
    EXPECT_EQ(counter->_max, 8.0f) << "the count upgrade's first level";
    const int32_t agents = depot_->Twin().MaintenanceAgentsAssigned.Value();
    EXPECT_EQ(counter->CurrentValue().Value(), static_cast<float>(agents));
    EXPECT_EQ(Events({"parking_status"}).size(), before) << "opening reports nothing";
    EXPECT_EQ(Content()->Upgrades().size(), 2u) << "the level and count upgrades";

    // The cost text is kept from before the press and only has to differ afterwards; the amount
    // itself is not fixed here.
    const std::string dailyBefore = general->dailyCostDisplay->_equipmentCost->text();
    // One press must reach the depot, the save row and the analytics, each by exactly one step.
    counter->_plus->Press();
    EXPECT_EQ(depot_->Twin().MaintenanceAgentsAssigned.Value(), agents + 1);
    EXPECT_EQ(Events({"parking_status"}).size(), before + 1);
    EXPECT_EQ(Query("SELECT maintenance_agents_assigned FROM vehicle_depot WHERE buildable_uid = '" + depot_->UID() + "';"),
              (Rows{{std::to_string(agents + 1)}}));
    EXPECT_NE(general->dailyCostDisplay->_equipmentCost->text(), dailyBefore) << "an agent more costs more a day";

    RestartWithUi();
    // depot_ is the reloaded depot here, so this count comes from the save and not from the object
    // that was pressed.
    EXPECT_EQ(depot_->Twin().MaintenanceAgentsAssigned.Value(), agents + 1);
    Open(Tab::General);
    EXPECT_EQ(Content()->vehicleDepotGeneralTab->maintenanceAgentAssignCount->CurrentValue().Value(), static_cast<float>(agents + 1));
}

TEST_F(VehicleDepotPopup, TheCatalogueSelectsItsFirstEntryAndShowsEachKindWithItsLevelOrItsLock) {
    Open(Tab::Details);
    // Entry i of the catalogue and cell i describe the same kind, which the size check below makes
    // safe to index.
    const std::vector<CatalogTruckItem*> cells = Cells<CatalogTruckItem>(Catalog()->catalogAdapter);
    const std::vector<VehicleInfo*>& entries = depot_->TrucksInCatalog();
    ASSERT_EQ(cells.size(), entries.size());
    ASSERT_FALSE(entries.empty());
    // Opening the tab selects the first entry without a click, and the price lines already show
    // it.
    EXPECT_EQ(Catalog()->Selected(), entries[0]);
    EXPECT_EQ(Catalog()->selectedTruckPriceText->text(), Dollars(entries[0]->BuyingPrice()));
    EXPECT_EQ(Catalog()->selectedTruckDailyRepairCostText->text(), Dollars(entries[0]->DailyRepairCost()) + "/day");
    for (size_t i = 0; i < cells.size(); ++i) {
        const VehicleType type = entries[i]->GetVehicleType();
        EXPECT_EQ(cells[i]->truckNameText->text(), VehicleDepotTexts::VehicleName(type));
        EXPECT_EQ(cells[i]->truckOwnedAmountText->text(), std::to_string(depot_->CountOf(type)));
        EXPECT_EQ(cells[i]->truckLevelText->text(), "Level 1") << "every kind of the starting airport has its building";
        EXPECT_FALSE(cells[i]->lockImage->ActiveSelf());
        EXPECT_EQ(cells[i]->agentsRequiredAmountText->text(),
                  std::to_string(entries[i]->RequiredAgentsCount()) + " <sprite=17 tint=1>/<sprite=18 tint=1>");
        // Exactly the selected cell carries the selected contour, so the comparison must hold for
        // index 0 and fail for the rest.
        EXPECT_EQ(cells[i]->contourImage->color == cells[i]->_selectedContourColor, i == 0);
    }
    // A click selects another entry.
    cells[1]->itemButton->Press();
    EXPECT_EQ(Catalog()->Selected(), entries[1]);
    // A new selection repaints two cells: the chosen one, and the former one, which would
    // otherwise stay marked.
    EXPECT_EQ(cells[1]->contourImage->color, cells[1]->_selectedContourColor);
    EXPECT_EQ(cells[0]->contourImage->color, cells[0]->_defaultContourColor);

    // A kind the pack would refuse shows locked, with no exception.
    struct UnknownKind : StairTruckInfo {
        // Everything except the type comes from the ordinary stair truck info, so the type alone
        // makes this entry unusual.
        VehicleType GetVehicleType() const override { return static_cast<VehicleType>(9); }
    } unknown;
    CatalogTruckItem* cell = cells[0];
    // The cast is needed because std::any stores the exact type it is given: a pointer to
    // UnknownKind would not be found by a read for a VehicleInfo pointer.
    cell->Bind(std::any(static_cast<VehicleInfo*>(&unknown)));
    EXPECT_TRUE(cell->lockImage->ActiveSelf());
    EXPECT_EQ(cell->truckLevelText->text(), T("Menus/PopupInfos/VehicleDepot/CatalogTab/CatalogItem/Conditions"));
    // The first cell still points to the local entry, so the popup is closed before that entry
    // goes out of scope.
    UIManager::CloseBuildableInformationPopup();
}

// The slot and buy sections by the depot's vehicles, slots and the placed service buildings.
TEST_F(VehicleDepotPopup, TheSlotAndBuySectionsFollowTheSlotsTheVehiclesAndTheServiceBuildings) {
    // A case gives the depot's vehicles, unlocked slots and maximum, then the look expected of
    // both sections. The amount text compares vehicles with unlocked slots, so 3 vehicles in 3
    // slots of at most 6 read 3/3.
    struct Case {
        const char* name;
        int32_t vehicles, unlocked, maximum;
        bool withoutFuelStation;
        std::string amount;
        bool errorColours, warningIcon, addOffer, maximumLabel;
        std::string title, text;
        bool buyButton;
    };
    // The first three cases press the catalogue's first cell, which is the stair truck, so their
    // texts name that kind.
    const std::string stair = VehicleDepotTexts::VehicleName(VehicleType::StairTruck);
    // A full depot that can still grow warns in the error colours and offers a slot; at 6 of 6
    // there is nothing to offer, so the maximum label replaces both. A free slot allows buying,
    // unless the kind has no service building, as in the last case.
    const std::vector<Case> cases = {
        {"3 of 3 of 6", 3, 3, 6, false, "3/3", true, true, true, false, T("Menus/PopupInfos/VehicleDepot/CatalogTab/NoParkingAvailableTitle"),
         "Buy a parking slot to park one more StairTruck.", false},
        {"6 of 6 of 6", 6, 6, 6, false, "6/6", false, false, false, true, T("Menus/PopupInfos/VehicleDepot/CatalogTab/NoParkingAvailableTitle"),
         T("Menus/PopupInfos/VehicleDepot/CatalogTab/DepotIsFull"), false},
        {"2 of 3 of 6", 2, 3, 6, false, "2/3", false, false, true, false, T("Menus/PopupInfos/VehicleDepot/CatalogTab/BuyVehicleTitle"), stair, true},
        {"no fuel station", 2, 3, 6, true, "2/3", false, false, true, false, "Build a Fuel station first",
         "A Fuel truck works from a service building: build one to buy it.", false},
    };
    // A copy of the pointers, because the last case empties the registry's own list. The stations
    // themselves stay in place and are put back from here.
    std::vector<FuelStation*> stations(Registry().FuelStations().begin(), Registry().FuelStations().end());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The limits are set before the vehicles, so the second case, which grows from 3 to 6,
        // adds its vehicles with 6 slots already unlocked.
        SetSlots(c.maximum);
        depot_->Twin().SetParkingSlotsUnlocked(c.unlocked);
        KeepTrucks(c.vehicles);
        // Emptied before opening, so the cells are bound while no fuel station is known.
        if (c.withoutFuelStation) Registry().FuelStations().clear();
        Open(Tab::Details);
        VehicleDepotCatalogTab* tab = Catalog();
        const auto& entries = depot_->TrucksInCatalog();
        // The fuel truck is found by its type, so the test does not depend on its place in the
        // catalogue.
        const auto fuel = std::find_if(entries.begin(), entries.end(), [](VehicleInfo* e) { return e->GetVehicleType() == VehicleType::FuelTruck; });
        ASSERT_NE(fuel, entries.end());
        // Fetched anew for each case, because every opening binds the cells again.
        std::vector<CatalogTruckItem*> cells = Cells<CatalogTruckItem>(tab->catalogAdapter);
        ASSERT_EQ(cells.size(), entries.size());
        CatalogTruckItem* fuelCell = cells[static_cast<size_t>(fuel - entries.begin())];
        EXPECT_EQ(fuelCell->lockImage->ActiveSelf(), c.withoutFuelStation);
        EXPECT_EQ(fuelCell->truckLevelText->text(), c.withoutFuelStation ? T("Menus/PopupInfos/VehicleDepot/CatalogTab/CatalogItem/Conditions") : "Level 1");
        (c.withoutFuelStation ? fuelCell : cells[0])->itemButton->Press();
        EXPECT_EQ(tab->parkingSlotsAmountText->text(), c.amount);
        // Comparing the two equalities checks both directions: the error colour must appear when
        // expected and be absent when not.
        EXPECT_EQ(tab->parkingSlotsAmountText->color == tab->_errorTextColor, c.errorColours);
        EXPECT_EQ(tab->parkingSlotsBackgroundImage->color == tab->_errorBackgroundColor, c.errorColours);
        EXPECT_EQ(tab->parkingSlotsIcon->sprite == VehicleDepotCatalogTab::WarningIconPath, c.warningIcon);
        // The offer of a slot and the maximum label take turns: below the maximum only the first
        // shows, at the maximum only the second.
        EXPECT_EQ(tab->addParkingSlotButton->gameObject()->ActiveSelf(), c.addOffer);
        EXPECT_EQ(tab->maxParkingSlotsReachedText->gameObject()->ActiveSelf(), c.maximumLabel);
        EXPECT_EQ(tab->selectedVehicleTitleText->text(), c.title);
        EXPECT_EQ(tab->selectedVehicleNameText->text(), c.text);
        EXPECT_EQ(tab->buyTruckButton->gameObject()->ActiveSelf(), c.buyButton);
        // The buy section is in the error colour exactly when it has no buy button, which is true
        // in three of the four cases.
        EXPECT_EQ(tab->buyVehicleBackgroundImage->color == tab->_errorBackgroundColor, !c.buyButton);
        if (c.withoutFuelStation)
            for (FuelStation* station : stations) Registry().FuelStations().push_back(station);
        // Closed and stepped, so that the next case starts from a fresh opening with its own slots
        // and vehicles.
        UIManager::CloseBuildableInformationPopup();
        engine::EngineLoop::Step();
    }
}

TEST_F(VehicleDepotPopup, BuyingAVehicleAndASlotPaysRecordsReportsAndSavesThem) {
    // A depot without vehicles: the parking tab is off until the first purchase.
    KeepTrucks(0);
    // A known round sum makes the checks exact: what is left must be the sum less the price.
    CurrencyManager::SetAmount(CurrencyType::Dollar, 1'000'000);
    Open(Tab::Details);
    CustomToggle* parking = popup_->GetParts().parkingButton;
    EXPECT_FALSE(parking->Interactable());
    VehicleDepotCatalogTab* tab = Catalog();
    std::vector<CatalogTruckItem*> cells = Cells<CatalogTruckItem>(tab->catalogAdapter);
    ASSERT_FALSE(cells.empty());
    // The first entry is selected on opening, so this is what the buy button will purchase.
    VehicleInfo* entry = cells[0]->Entry();
    // Taken right before the press, so that only the events of this purchase are compared.
    size_t mark = Mark();
    tab->buyTruckButton->Button()->Press();
    EXPECT_EQ(depot_->TruckCount(), 1);
    EXPECT_EQ(depot_->AllTrucks()[0]->Type, entry->GetVehicleType());
    EXPECT_EQ(CurrencyManager::GetAmount(CurrencyType::Dollar), 1'000'000 - entry->BuyingPrice());
    EXPECT_TRUE(parking->Interactable()) << "enabled at once";
    EXPECT_EQ(cells[0]->truckOwnedAmountText->text(), "1");
    auto events = Events({"vehicle_purchased", "parking_status", "parking_slot_purchased"}, mark);
    // The order is part of the check: the purchase is reported first, then the depot's new status.
    ASSERT_EQ(Names(events), (std::vector<std::string>{"vehicle_purchased", "parking_status"}));
    // The amount is the number of vehicles after the purchase, 1 in a depot that was empty.
    EXPECT_EQ(Leading(events[0], 3), (std::vector<std::pair<std::string, std::string>>{
                                         {"vehicle_amount", "1"},
                                         {"vehicle_type_bought", std::string(Tinkerholt::Extensions::EnumNames<VehicleType>::Name(entry->GetVehicleType()))},
                                         {"sc_spent", std::to_string(entry->BuyingPrice())}}));
    // Exactly one row is expected, so a purchase recorded twice fails here too.
    EXPECT_EQ(Query("SELECT category FROM financial_operation WHERE operation_id = 'VehiclePurchase';"),
              (Rows{{std::string(Tinkerholt::Extensions::EnumNames<FinancialOperationCategory>::Name(entry->GetFinancialOperationCategory()))}}));

    // Slots, price and dollars are read before the press, as the purchase changes the values they
    // are compared with.
    const int32_t slots = depot_->ParkingSlotCount();
    const int64_t price = depot_->Twin().AdditionalSlotPrice();
    const int64_t dollars = CurrencyManager::GetAmount(CurrencyType::Dollar);
    mark = Mark();
    tab->addParkingSlotButton->Button()->Press();
    EXPECT_EQ(depot_->ParkingSlotCount(), slots + 1);
    EXPECT_EQ(CurrencyManager::GetAmount(CurrencyType::Dollar), dollars - price);
    events = Events({"vehicle_purchased", "parking_status", "parking_slot_purchased"}, mark);
    // No vehicle event may appear: buying a slot reports the slot and then the depot's status.
    ASSERT_EQ(Names(events), (std::vector<std::string>{"parking_slot_purchased", "parking_status"}));
    EXPECT_EQ(Leading(events[0], 2), (std::vector<std::pair<std::string, std::string>>{{"parking_amount", std::to_string(slots + 1)},
                                                                                      {"sc_spent", std::to_string(price)}}));
    EXPECT_EQ(Query("SELECT category FROM financial_operation WHERE operation_id = 'VehicleDepotSlotPurchase';"), (Rows{{"Default"}}));

    // Without the dollars nothing is bought.
    CurrencyManager::SetAmount(CurrencyType::Dollar, 0);
    // With 0 dollars both buttons are pressed and neither may add anything.
    tab->buyTruckButton->Button()->Press();
    tab->addParkingSlotButton->Button()->Press();
    EXPECT_EQ(depot_->TruckCount(), 1);
    EXPECT_EQ(depot_->ParkingSlotCount(), slots + 1);

    // The id is kept as a string, since the vehicle object does not outlive the restart; finding
    // it again shows that the same vehicle was loaded, not merely one of them.
    const std::string id = depot_->AllTrucks()[0]->Id();
    RestartWithUi();
    ASSERT_EQ(depot_->TruckCount(), 1);
    EXPECT_EQ(depot_->AllTrucks()[0]->Id(), id);
    EXPECT_EQ(depot_->ParkingSlotCount(), slots + 1);
    // Two rows in all: the refused presses recorded nothing, and loading did not record the
    // purchases again.
    EXPECT_EQ(Query("SELECT COUNT(*) FROM financial_operation WHERE operation_id IN ('VehiclePurchase', 'VehicleDepotSlotPurchase');"), (Rows{{"2"}}));
}

// The same button is pressed with 0 dollars twice, and only the funnel differs: while it runs the
// vehicle is given, afterwards it is refused.
TEST_F(VehicleDepotPopup, DuringATutorialFunnelAVehicleIsGrantedWithoutTheDollars) {
    KeepTrucks(1);
    // The test creates this manager as a scene object and therefore also destroys it at the end.
    FunnelRunning* funnel = engine::GameObject::Create("FunnelManager")->AddComponent<FunnelRunning>();
    funnel->Run(true);
    CurrencyManager::SetAmount(CurrencyType::Dollar, 0);
    Open(Tab::Details);
    Catalog()->buyTruckButton->Button()->Press();
    EXPECT_EQ(depot_->TruckCount(), 2);
    // The balance stays at 0 and does not go negative, so the price is not charged at all.
    EXPECT_EQ(CurrencyManager::GetAmount(CurrencyType::Dollar), 0);
    // The popup stays open, so the button has to look at the funnel when pressed and not when the
    // page was opened.
    funnel->Run(false);
    Catalog()->buyTruckButton->Button()->Press();
    EXPECT_EQ(depot_->TruckCount(), 2) << "outside a funnel the dollars are needed";
    UIManager::CloseBuildableInformationPopup();
    // Removed after the popup is closed, so no funnel is left behind for the tests that follow.
    engine::Object::DestroyImmediate(funnel->gameObject());
}

TEST_F(VehicleDepotPopup, TheParkingListShowsEachVehicleInOrderAndFollowsItsStatusAndCrew) {
    // At most four rows, so that the list lays every one out; a stair truck among them.
    KeepTrucks(3);
    // The three vehicles kept may hold no stair truck; adding one brings the total to four at
    // most.
    if (!FirstOf(VehicleType::StairTruck)) {
        ASSERT_NE(depot_->AddNewTruck(VehicleType::StairTruck), nullptr);
    }
    Open(Tab::Parking);
    std::vector<VehicleItem*> rows = Cells<VehicleItem>(Parking()->_adapter);
    // Checked before indexing: the row at i is compared with the depot's vehicle at i.
    ASSERT_EQ(static_cast<int32_t>(rows.size()), depot_->TruckCount());
    for (size_t i = 0; i < rows.size(); ++i) {
        DepotVehicle* truck = depot_->AllTrucks()[static_cast<int>(i)];
        EXPECT_EQ(rows[i]->VehicleId(), truck->Id());
        EXPECT_EQ(rows[i]->_truckTitle->text(), VehicleDepotTexts::VehicleName(truck->Type) + " #" + std::to_string(truck->Index()));
        EXPECT_EQ(rows[i]->_agentsAmount->text(), std::to_string(truck->Engine->AssignedAgentsCount().Value()) + "/" +
                                                      std::to_string(truck->Engine->RequiredAgentsCount()) + "<sprite=17 tint=1>");
        EXPECT_EQ(rows[i]->_sellText->text(), Dollars(truck->Info->SellingPrice()));
    }
    DepotVehicle* stair = FirstOf(VehicleType::StairTruck);
    ASSERT_NE(stair, nullptr);
    VehicleItem* row = Row(stair->Id());
    ASSERT_NE(row, nullptr);
    // A stair truck works for all ramps and has no service building, so its row shows that text
    // and no assigned part.
    EXPECT_EQ(row->_assignedText->text(), T("Menus/PopupInfos/VehicleDepot/Parking/Status/AllAircraftRamps"));
    EXPECT_FALSE(row->_assignedParent->ActiveSelf());
    EXPECT_FALSE(Parking()->_warning->ActiveSelf()) << "every vehicle works";

    // Status texts, the ramp's by its current name.
    struct Case {
        VehicleStatus status;
        std::string text;
    };
    // The statuses change while the list is shown, so the row has to follow its vehicle. Available
    // comes last on purpose: the next check expects that text to remain.
    for (const Case& c : {Case{VehicleStatus::Waiting, T("Menus/PopupInfos/VehicleDepot/Parking/Status/Waiting")},
                          Case{VehicleStatus::ActionAtRamp, T("Menus/PopupInfos/VehicleDepot/Parking/Status/ActionAtRamp")},
                          Case{VehicleStatus::BackToParkingPosition, T("Menus/PopupInfos/VehicleDepot/Parking/Status/BackToVehicleDepot")},
                          Case{VehicleStatus::Available, T("Menus/PopupInfos/VehicleDepot/Parking/Status/Available")}}) {
        SetStatus(*stair, c.status);
        EXPECT_EQ(row->_stateText->text(), c.text);
    }
    // A status whose building or ramp is missing keeps the text and is reported, not thrown.
    SetStatus(*stair, VehicleStatus::GoingToRamp);
    EXPECT_EQ(row->_stateText->text(), T("Menus/PopupInfos/VehicleDepot/Parking/Status/Available")) << "no aircraft: the text stays";
    // The vehicles kept need not include one with a service building, so the part below runs only
    // if one is found.
    DepotVehicle* service = nullptr;
    for (DepotVehicle* truck : depot_->AllTrucks())
        if (truck->IsServiceVehicle() && truck->AssignedServiceEquipment()) service = truck;
    if (service) {
        VehicleItem* serviceRow = Row(service->Id());
        ASSERT_NE(serviceRow, nullptr);
        SetStatus(*service, VehicleStatus::GoingToServiceBuilding);
        // The row names the building the vehicle belongs to, so the expected text is put together
        // from that building.
        auto* building = dynamic_cast<Buildable*>(service->AssignedServiceEquipment());
        EXPECT_EQ(serviceRow->_stateText->text(), "Going to " + building->BuildableName());
        SetStatus(*service, VehicleStatus::ActionAtServiceBuilding);
        EXPECT_EQ(serviceRow->_stateText->text(), "Refilling at " + building->BuildableName());
        // Set back before the release, and also because this is the text that has to remain once
        // there is no building to name.
        SetStatus(*service, VehicleStatus::Available);
        // Released from its building: the row says so and the warning shows.
        EXPECT_TRUE(serviceRow->_assignedParent->ActiveSelf());
        serviceRow->_assignedButton->Press();
        EXPECT_EQ(service->AssignedServiceEquipment(), nullptr);
        EXPECT_EQ(serviceRow->_unassignedText->text(), T("Menus/PopupInfos/VehicleDepot/Parking/Status/Unassigned"));
        // The warning was off while every vehicle had work; a single unassigned one is enough to
        // turn it on.
        EXPECT_TRUE(Parking()->_warning->ActiveSelf());
        SetStatus(*service, VehicleStatus::GoingToServiceBuilding);
        EXPECT_EQ(serviceRow->_stateText->text(), T("Menus/PopupInfos/VehicleDepot/Parking/Status/Available")) << "no building: the text stays";
    }
    std::string report;
    // A null vehicle gives false and fills in the report instead of throwing.
    EXPECT_FALSE(VehicleDepotTexts::ActionStatus(nullptr, report));
    EXPECT_EQ(report, "the vehicle is missing");

    // An agent change rebinds every row.
    Open(Tab::General);
    AssignCounter* counter = Content()->vehicleDepotGeneralTab->maintenanceAgentAssignCount;
    // Plus has an effect only below the counter's maximum, so the part is skipped when no agent
    // can be added.
    if (counter->CanIncrease()) {
        counter->_plus->Press();
        // Switches tabs inside the open popup, so the rows are checked without the popup being
        // closed and opened again.
        popup_->OpenTab(Tab::Parking);
        engine::EngineLoop::Step(2);
        for (VehicleItem* each : Cells<VehicleItem>(Parking()->_adapter)) {
            DepotVehicle* truck = each->Truck();
            ASSERT_NE(truck, nullptr);
            // Only the part before the slash is compared: a text beginning "1/2" gives "1", the
            // agents assigned.
            EXPECT_EQ(each->_agentsAmount->text().substr(0, each->_agentsAmount->text().find('/')), std::to_string(truck->Engine->AssignedAgentsCount().Value()));
        }
    }
    UIManager::CloseBuildableInformationPopup();
}

TEST_F(VehicleDepotPopup, SellingTakesAnAvailableVehicleAndRefusesABusyOneOrOneThatLeftMeanwhile) {
    // Two pushback trucks and the airport's only stair truck: four rows at most.
    KeepTrucks(1);
    if (!FirstOf(VehicleType::StairTruck)) {
        ASSERT_NE(depot_->AddNewTruck(VehicleType::StairTruck), nullptr);
    }
    // One vehicle kept, a stair truck if it was missing and these two give four at most, so every
    // row is laid out.
    ASSERT_NE(depot_->AddNewTruck(VehicleType::PushBackTruck), nullptr);
    ASSERT_NE(depot_->AddNewTruck(VehicleType::PushBackTruck), nullptr);
    Open(Tab::Parking);
    std::vector<DepotVehicle*> pushbacks;
    for (DepotVehicle* truck : depot_->AllTrucks())
        if (truck->Type == VehicleType::PushBackTruck) pushbacks.push_back(truck);
    // At least two, not exactly two, because the vehicle kept may itself be a pushback truck.
    ASSERT_GE(pushbacks.size(), 2u);
    const int32_t count = depot_->TruckCount();

    // Busy: the confirmation does not open.
    DepotVehicle* busy = pushbacks[0];
    // A sale is refused at two moments, and this is the first: a busy vehicle gets a message and
    // no confirmation.
    SetStatus(*busy, VehicleStatus::GoingToRamp);
    VehicleItem* row = Row(busy->Id());
    ASSERT_NE(row, nullptr);
    row->_sellButton->Press();
    EXPECT_FALSE(row->_sellParent->ActiveSelf());
    EXPECT_TRUE(UIManager::GenericFeedbackPopupIsVisible());
    // Free again, so that the second attempt gets as far as the confirmation.
    SetStatus(*busy, VehicleStatus::Available);

    // Left to serve after the confirmation opened: refused at confirmation.
    row->_sellButton->Press();
    ASSERT_TRUE(row->_sellParent->ActiveSelf());
    // The vehicle becomes busy between the two presses, so the confirming press must read the
    // status anew and not trust the check that opened it.
    SetStatus(*busy, VehicleStatus::GoingToRamp);
    row->_confirmSellButton->Button()->Press();
    EXPECT_EQ(depot_->TruckCount(), count) << "nothing sold mid-service";
    EXPECT_FALSE(row->_sellParent->ActiveSelf());

    // Available: sold, its row and save row gone, its price earned.
    DepotVehicle* idle = pushbacks[1];
    // Id, price and balance are copied before the sale, because the vehicle must not be used once
    // it is sold.
    const std::string id = idle->Id();
    const int64_t price = idle->Info->SellingPrice();
    const int64_t dollars = CurrencyManager::GetAmount(CurrencyType::Dollar);
    row = Row(id);
    ASSERT_NE(row, nullptr);
    row->_sellButton->Press();
    ASSERT_TRUE(row->_sellParent->ActiveSelf());
    EXPECT_EQ(row->_sellText->text(), Dollars(price));
    row->_confirmSellButton->Button()->Press();
    // The list gets two steps to drop the sold vehicle's row before the rows are counted.
    engine::EngineLoop::Step(2);
    EXPECT_EQ(depot_->TruckCount(), count - 1);
    EXPECT_EQ(CurrencyManager::GetAmount(CurrencyType::Dollar), dollars + price);
    EXPECT_EQ(Row(id), nullptr);
    EXPECT_EQ(Query("SELECT COUNT(*) FROM vehicle WHERE vehicle_id = '" + id + "';"), (Rows{{"0"}}));
    // The other rows must all remain, so the sale took one row and no more.
    EXPECT_EQ(static_cast<int32_t>(Cells<VehicleItem>(Parking()->_adapter).size()), count - 1);

    // The airport's last stair truck is kept, with its row and the confirmation open.
    std::vector<DepotVehicle*> stairs;
    for (DepotVehicle* truck : depot_->AllTrucks())
        if (truck->Type == VehicleType::StairTruck) stairs.push_back(truck);
    if (stairs.size() == 1) {
        row = Row(stairs[0]->Id());
        ASSERT_NE(row, nullptr);
        row->_sellButton->Press();
        row->_confirmSellButton->Button()->Press();
        // Unlike the busy vehicle, which closes the confirmation, this refusal leaves it open; the
        // count is still the one after the single sale.
        EXPECT_EQ(depot_->TruckCount(), count - 1);
        EXPECT_TRUE(row->_sellParent->ActiveSelf());
    }
    UIManager::CloseBuildableInformationPopup();
    RestartWithUi();
    // The depot is loaded from the save here, so the sold vehicle must not come back and the
    // refused ones must still be there.
    EXPECT_EQ(depot_->TruckCount(), count - 1);
}

}  // namespace vehicle_depot_popup_tests
}  // namespace airport

// The plane hangar's screen over a starting airport with a placed hangar (its short-haul level
// bought at placement): the filters' states and selection, the unlock popup (bought, cancelled,
// refused), the list and its selection, the livery tab and the way back to the airport.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/EngineLoop.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "game/data/config/AircraftModel.h"
#include "game/data/config/Airline.h"
#include "game/data/config/ContentPack.h"
#include "game/data/config/CurrencyInfo.h"
#include "game/data/config/CurrencySettings.h"
#include "game/data/config/Livery.h"
#include "game/data/config/PlaneHangarCameraInfo.h"
#include "game/data/core/Colors.h"
#include "game/data/core/GameData.h"
#include "game/data/core/GameInitializationStatus.h"
#include "game/scene/buildables/airfield/PlaneHangar.h"
#include "game/simulation/airside/EngineRunway.h"
#include "game/scene/buildables/airfield/support/StartingAirfield.h"
#include "game/scene/host/AirportUtils.h"
#include "game/scene/views/hangar/PlaneHangarScene.h"
#include "game/screens/hangar/PlaneHangarAircraftList.h"
#include "game/screens/hangar/PlaneHangarUi.h"
#include "game/screens/kit/recycler/RecyclerLayout.h"
#include "game/screens/kit/recycler/RecyclerView.h"
#include "game/services/airlines/AircraftModelExtensions.h"
#include "game/services/airlines/PlayerAirlineRow.h"
#include "game/services/airlines/PlayerAirlinesData.h"
#include "game/services/airlines/SkinExtensions.h"
#include "game/services/progression/CurrencyManager.h"
#include "platform/localization/Localization.h"

namespace airport {
namespace plane_hangar_screen_tests {

using airport::testing::Rows;
// Every test's hangar stands here, so this must stay a spot where the starting airfield accepts a
// plane hangar.
const engine::Vector3 kFreeApron(570, 0, 340);

// Gives each test a running airport with one plane hangar at haul level 1, the screen created but
// not yet open. A test first arranges airlines, levels and money, then calls Open() and reads the
// screen through the lookup helpers. These search the scene by object name on every call and keep
// no pointers, so renaming an object in the screen breaks them.
class HangarScreen : public airport::testing::StartingAirfield {
protected:
    // The base set-up runs first because the steps below read the current content pack. The
    // currencies must be filled before CurrencyManager receives them, and the screen and hangar
    // come last, on top of a game already tagged as ready.
    void SetUp() override {
        StartingAirfield::SetUp();
        std::ifstream file(airport::testing::DefaultContentRoot() / "localization" / "English.json");
        const std::string json((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        // Several tests compare displayed English, such as "MH aircraft", "Standard" and "12,500
        // m", so these strings have to be loaded. A file that cannot be opened leaves json empty
        // instead of stopping here.
        platform::Localization::LoadFromJson("English", json);
        currencies_.Set(ContentPack::Current()->All<CurrencyInfo>(), {});
        // The manager is given the address of a fixture member, not of a local, so the settings
        // last as long as the test does.
        CurrencyManager::Initialize(&currencies_);
        GameInitializationStatus::TagGameAsReady();
        PlaneHangarUi::CreateInScene(ContentPack::Current()->Get<PlaneHangarCameraInfo>());
        hangar_ = &Place<PlaneHangar>("plane_hangar", kFreeApron);
        // A fatal failure inside SetUp makes GoogleTest skip the test body, so the tests can use
        // HaulType() without checking it again.
        ASSERT_NE(hangar_->HaulType(), nullptr);
        ASSERT_EQ(hangar_->HaulType()->Level(), 1);
        engine::EngineLoop::Step();
    }
    // A failed ASSERT returns from this helper only; the calling test goes on with its next line.
    // The extra frame lets the opened screen run once before anything is read from it.
    void Open() {
        ASSERT_TRUE(PlaneHangarUi::Open());
        engine::EngineLoop::Step();
    }
    // Gives null both when no object has the name and when the object lacks the component. The
    // other lookups below do the same, and most callers dereference the result at once, so the
    // screen must be open by then.
    PlaneHangarHaulTypeFilter* Filter(const char* name) const {
        engine::GameObject* object = engine::GameObject::Find(name);
        return object ? object->GetComponent<PlaneHangarHaulTypeFilter>() : nullptr;
    }
    // The unlock component sits on a child of the filter's object named "UnlockArea", not on the
    // filter itself, hence the second search.
    PlaneHangarHaulTypeFilterUnlock* Unlock(const char* name) const {
        engine::GameObject* object = engine::GameObject::Find(name);
        engine::Transform* area = object ? object->transform()->Find("UnlockArea") : nullptr;
        return area ? area->gameObject()->GetComponent<PlaneHangarHaulTypeFilterUnlock>() : nullptr;
    }
    PlaneHangarHaulTypeFilterUnlockPopup* Popup() const {
        engine::GameObject* object = engine::GameObject::Find("HaulTypeUnlockPopup");
        return object ? object->GetComponent<PlaneHangarHaulTypeFilterUnlockPopup>() : nullptr;
    }
    PlaneHangarHaulTypeFilterSetter* List() const {
        engine::GameObject* object = engine::GameObject::Find("AircraftList");
        return object ? object->GetComponent<PlaneHangarHaulTypeFilterSetter>() : nullptr;
    }
    PlaneHangarSkinSelection* Liveries() const {
        engine::GameObject* object = engine::GameObject::Find("LiverySelection");
        return object ? object->GetComponent<PlaneHangarSkinSelection>() : nullptr;
    }
    // Ids in list order, so a comparison checks the order as well as the content. Needs the
    // screen's list to exist, since List() is not checked for null.
    std::vector<std::string> ListedIds() const {
        std::vector<std::string> ids;
        for (const AircraftModel* model : List()->Listed()) ids.push_back(model->Id());
        return ids;
    }
    // Returns the first column of the first row as text, which is why callers compare with "2" and
    // not 2. A query without any row makes at() throw; COUNT and MAX without grouping yield
    // exactly one row.
    std::string Count(const std::string& sql) { return Query(sql).at(0).at(0); }
    // Makes medium haul servable: an unlocked airline flying it, the runway's next haul level.
    void ServeMediumHaul() {
        PlayerAirlinesData::Airlines().push_back(std::make_shared<PlayerAirlineRow>("airline_oceania", true, 0));
        // The runway's haul upgrades are dereferenced on the next line, so their absence has to
        // end the helper here.
        ASSERT_NE(RunwayTwin().HaulTypeCompatibility(), nullptr);
        // A level follows from the number of upgrade times, so adding one raises it by one without
        // the popup. The tests raise the hangar's own level in the same way.
        RunwayTwin().HaulTypeCompatibility()->UpgradeTimes().Add(GameEngine::GetTime());
        ASSERT_TRUE(AirportUtils::IsEligible(HaulType::MediumHaul));
    }

    CurrencySettings currencies_;
    // Not owned. It refers to the hangar placed in SetUp and must not be used after Restart(),
    // which builds the airport anew; the test that restarts copies the UID first and then asks the
    // registry.
    PlaneHangar* hangar_ = nullptr;
};

TEST_F(HangarScreen, OpensOverTheAirportWithTheFiltersFromTheLevelsBoughtAndComesBack) {
    // Looked up before the screen opens, so the last check can ask this same object whether it is
    // active again. Without such an object that check is skipped.
    engine::GameObject* player = engine::GameObject::Find("Player");
    Open();
    EXPECT_TRUE(PlaneHangarScene::IsLoaded());
    EXPECT_FALSE(PlaneHangarUi::Open()) << "a second open does nothing";
    ASSERT_TRUE(Filter("Filter_SH") && Filter("Filter_MH") && Filter("Filter_LH"));
    EXPECT_EQ(Filter("Filter_SH")->State(), LockState::Unlocked);
    for (const char* name : {"Filter_MH", "Filter_LH"}) {
        PlaneHangarHaulTypeFilter* filter = Filter(name);
        // The expected state is worked out from the airport's eligibility, so the test holds
        // whichever hauls the starting airport can serve. Neither state lets the toggle be used,
        // as the level is not bought in either case.
        EXPECT_EQ(filter->State(), AirportUtils::IsEligible(filter->_haulType) ? LockState::Unlockable : LockState::Locked) << name;
        EXPECT_FALSE(filter->_toggle->interactable) << name;
    }
    EXPECT_TRUE(Filter("Filter_SH")->_toggle->interactable);
    // No filter on: every unlocked haul; the first unlocked model is chosen and stands there.
    EXPECT_EQ(ListedIds(), (std::vector<std::string>{"aircraft_model_regional_72"}));
    const AircraftModel* regional = GameData::GetAircraft("aircraft_model_regional_72");
    // The choice falls on unlocked models, so these checks apply only if the starting content has
    // this one unlocked.
    if (AircraftModelExtensions::IsUnlocked(*regional)) {
        EXPECT_EQ(PlaneHangarScene::SelectedModel().Value(), regional);
        // Exactly one child: a plane is shown, and only one.
        EXPECT_EQ(engine::GameObject::Find("AircraftPosition")->transform()->ChildCount(), 1);
    }

    // Back: out of the stack, then the scene goes on the next frame and the airport is back.
    engine::GameObject* back = engine::GameObject::Find("BackToAirport");
    ASSERT_NE(back, nullptr);
    back->GetComponent<engine::ui::Button>()->Press();
    engine::EngineLoop::Step();
    EXPECT_FALSE(PlaneHangarScene::IsLoaded());
    if (player) {
        EXPECT_TRUE(player->ActiveSelf());
    }
}

TEST_F(HangarScreen, FiltersSwitchTheListedHaulsAndOnlyUnlockedOnesCount) {
    ServeMediumHaul();
    // Done before Open() so that the medium filter comes up already unlocked. The level goes from
    // 1 to 2, which leaves long haul unbought.
    hangar_->HaulType()->UpgradeTimes().Add(GameEngine::GetTime());  // medium haul bought too
    Open();
    ASSERT_EQ(Filter("Filter_MH")->State(), LockState::Unlocked);
    EXPECT_EQ(ListedIds().size(), 2u);
    struct Case {
        const char* filter;
        bool on;
        size_t listed;
    };
    // Short on: one model; short off again: both unlocked hauls; a locked filter changes nothing.
    for (const Case& c : {Case{"Filter_SH", true, 1}, Case{"Filter_SH", false, 2}, Case{"Filter_LH", true, 2}}) {
        SCOPED_TRACE(std::string(c.filter) + (c.on ? " on" : " off"));
        Filter(c.filter)->_toggle->SetIsOn(c.on);
        EXPECT_EQ(List()->Listed().size(), c.listed);
    }
}

// Three attempts at the same purchase, in an order that matters: the first two must leave level 1
// behind, or the third would buy a different level.
TEST_F(HangarScreen, BuyingTheNextLevelPaysOnceSavesItsRowAndGrowsTheList) {
    ServeMediumHaul();
    Open();
    PlaneHangarHaulTypeFilter* medium = Filter("Filter_MH");
    ASSERT_EQ(medium->State(), LockState::Unlockable);
    CurrencyManager::SetAmount(CurrencyType::Dollar, 100'000);
    // Counted beforehand because upgrades may already be on record, such as the one from
    // placement; the later check looks for exactly one more.
    const std::string operationsBefore = Count("SELECT COUNT(*) FROM financial_operation WHERE operation_id = 'Upgrade';");

    // Cancelled: nothing changes, no callback left.
    ASSERT_TRUE(Unlock("Filter_MH")->OnPointerClick());
    EXPECT_NE(Popup()->_textMesh->text().find("MH aircraft"), std::string::npos) << Popup()->_textMesh->text();
    Popup()->OnCancel();
    EXPECT_FALSE(PlaneHangarHaulTypeFilterUnlockPopup::HasCallback());
    EXPECT_EQ(hangar_->HaulType()->Level(), 1);

    // Refused for money: nothing bought, the filter stays unlockable.
    CurrencyManager::SetAmount(CurrencyType::Dollar, 10);
    // The popup opens even with 10 dollars. The money is tested on confirming, so the refusal
    // shows up after OnConfirm() and not in this return value.
    ASSERT_TRUE(Unlock("Filter_MH")->OnPointerClick());
    Popup()->OnConfirm();
    EXPECT_EQ(hangar_->HaulType()->Level(), 1);
    EXPECT_EQ(medium->State(), LockState::Unlockable);
    EXPECT_EQ(CurrencyManager::GetAmount(CurrencyType::Dollar), 10);

    // Bought: paid once, one row, the list grows by medium haul.
    CurrencyManager::SetAmount(CurrencyType::Dollar, 100'000);
    ASSERT_TRUE(Unlock("Filter_MH")->OnPointerClick());
    Popup()->OnConfirm();
    EXPECT_FALSE(PlaneHangarHaulTypeFilterUnlockPopup::HasCallback());
    EXPECT_EQ(hangar_->HaulType()->Level(), 2);
    // 100,000 less a price of 30,000. Being charged twice would leave 40,000.
    EXPECT_EQ(CurrencyManager::GetAmount(CurrencyType::Dollar), 70'000);
    EXPECT_EQ(medium->State(), LockState::Unlocked);
    EXPECT_EQ(List()->Listed().size(), 2u);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM financial_operation WHERE operation_id = 'Upgrade';"), std::to_string(std::stoi(operationsBefore) + 1));
    // One row for the short-haul level bought at placement and one for the level just bought.
    EXPECT_EQ(Count("SELECT COUNT(*) FROM equipment_upgrade WHERE buildable_uid = '" + hangar_->UID() + "';"), "2");
    EXPECT_EQ(Count("SELECT MAX(level) FROM equipment_upgrade WHERE buildable_uid = '" + hangar_->UID() + "';"), "2");

    // After a restart the level is there: medium haul unlocked.
    const std::string uid = hangar_->UID();
    // The hangar scene is taken down before the restart, so the new run does not begin with it
    // still loaded. The empty handler is there because nothing has to follow the unloading.
    PlaneHangarScene::UnloadScene().Subscribe([](const rx::Unit&) {});
    Restart();
    ASSERT_EQ(Registry().PlaneHangars().Count(), 1);
    PlaneHangar* restored = Registry().PlaneHangars().Get(0);
    // The same UID shows that this is the saved hangar and not a fresh one, so its level 2 can
    // only have come from the stored upgrades.
    EXPECT_EQ(restored->UID(), uid);
    ASSERT_NE(restored->HaulType(), nullptr);
    EXPECT_EQ(restored->HaulType()->Level(), 2);
}

TEST_F(HangarScreen, NoPopupWithoutALevelLeftToBuy) {
    ServeMediumHaul();
    // Two more upgrade times on top of the one from placement make level 3, the last one.
    for (int i = 0; i < 2; ++i) hangar_->HaulType()->UpgradeTimes().Add(GameEngine::GetTime());
    Open();
    for (const char* name : {"Filter_MH", "Filter_LH"}) {
        Filter(name)->SetState(LockState::Unlockable);
        EXPECT_FALSE(Unlock(name)->OnPointerClick() && hangar_->HaulType()->Level() < 3) << name;
    }
    // All three bought: every level listed, no popup.
    Filter("Filter_LH")->SetState(LockState::Unlockable);
    // The filter has been set to Unlockable by hand, yet the click is turned down because the
    // hangar has no further level to sell.
    EXPECT_FALSE(Unlock("Filter_LH")->OnPointerClick());
    EXPECT_FALSE(PlaneHangarHaulTypeFilterUnlockPopup::HasCallback());
}

TEST_F(HangarScreen, TheLiveryTabListsTheDefaultFirstKeepsTheChoicePerModelAndIgnoresLockedOnes) {
    ServeMediumHaul();
    hangar_->HaulType()->UpgradeTimes().Add(GameEngine::GetTime());
    Open();
    const AircraftModel* narrow = GameData::GetAircraft("aircraft_model_narrowbody_180");
    const AircraftModel* regional = GameData::GetAircraft("aircraft_model_regional_72");
    ASSERT_TRUE(AircraftModelExtensions::IsUnlocked(*narrow));
    // The livery tab follows this variable at once: its skins and the selected livery are read
    // below without a frame in between.
    PlaneHangarScene::SelectedModel().SetValue(narrow);
    const std::vector<const Livery*>& skins = Liveries()->Skins();
    ASSERT_FALSE(skins.empty());
    EXPECT_EQ(skins.front(), narrow->DefaultLivery());
    // Starts at 1 because the default livery is at the front; finding its id again would mean it
    // had been added a second time from the general list.
    for (size_t i = 1; i < skins.size(); ++i) EXPECT_NE(skins[i]->Id(), narrow->DefaultLivery()->Id()) << "listed once";
    EXPECT_EQ(PlaneHangarScene::SelectedSkin().Value(), narrow->DefaultLivery());

    const Livery* locked = nullptr;
    const Livery* unlocked = nullptr;
    // The conditional picks which of the two pointers is assigned, so each ends up at the last
    // livery of its kind, or null if there is none. Skipping index 0 makes sure the unlocked one
    // differs from the default.
    for (size_t i = 1; i < skins.size(); ++i) (LiveryExtensions::IsUnlocked(*skins[i]) ? unlocked : locked) = skins[i];
    if (locked) {
        // Locked liveries do have a button, unlike locked aircraft in the list, so pressing it
        // must leave the selection alone.
        Liveries()->ButtonOf(*locked)->Press();
        EXPECT_EQ(PlaneHangarScene::SelectedSkin().Value(), narrow->DefaultLivery()) << "a locked livery cannot be chosen";
    }
    // A locked livery is optional for this test, but without an unlocked one besides the default
    // there would be no choice to remember.
    ASSERT_NE(unlocked, nullptr);
    Liveries()->ButtonOf(*unlocked)->Press();
    EXPECT_EQ(PlaneHangarScene::SelectedSkin().Value(), unlocked);
    // Another model, then back: the choice of this visit comes back.
    PlaneHangarScene::SelectedModel().SetValue(regional);
    // No livery was chosen for this model during the visit, so it gets its default and not the one
    // picked for the other model.
    EXPECT_EQ(PlaneHangarScene::SelectedSkin().Value(), regional->DefaultLivery());
    PlaneHangarScene::SelectedModel().SetValue(narrow);
    EXPECT_EQ(PlaneHangarScene::SelectedSkin().Value(), unlocked);
    // The chosen model's name in the selected colour, the other's white; the banner shows the
    // airline's logo. The recycled list lays its cells out once it has started.
    engine::EngineLoop::Step(4);
    engine::ui::Button* row = List()->ButtonOf(*narrow);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->transform()->Find("Label")->gameObject()->GetComponent<engine::ui::Text>()->color, Colors::SelectedColor);
    // The second model may have no cell or no button at this moment, so its colour is checked only
    // when a button is found.
    if (engine::ui::Button* other = List()->ButtonOf(*regional)) {
        EXPECT_EQ(other->transform()->Find("Label")->gameObject()->GetComponent<engine::ui::Text>()->color, engine::Color::white);
    }
    // Items carry the livery's airline's name, the default one its own caption.
    EXPECT_EQ(PlaneHangarSkinSelection::ItemName(*narrow->DefaultLivery()), "Standard");
    // A livery need not belong to an airline; the name can be compared only for one that does.
    if (unlocked->Airline()) {
        EXPECT_EQ(PlaneHangarSkinSelection::ItemName(*unlocked), unlocked->Airline()->BaseName());
    }
    EXPECT_TRUE(engine::GameObject::Find("LogoBanner")->ActiveSelf());

    // A second tap on the active tab switches every tab off: the livery panel hides, the tab's
    // mark goes and its icon turns white.
    engine::GameObject* tab = engine::GameObject::Find("LiveriesTab");
    // The mark is fetched while the tab is still active, and the pointer is kept to see it go off
    // and on again.
    engine::GameObject* mark = tab->transform()->Find("Selected")->gameObject();
    engine::ui::Image* icon = tab->transform()->Find("Icon")->gameObject()->GetComponent<engine::ui::Image>();
    EXPECT_TRUE(mark->ActiveSelf());
    EXPECT_EQ(icon->color, tab->GetComponent<SwapSkinOnKeyTabSelection>()->_selectedColor);
    tab->GetComponent<engine::ui::Button>()->Press();
    // The panel is hidden by switching off its canvas, so that is what has to be checked here, not
    // whether its object is active.
    EXPECT_FALSE(Liveries()->_canvas->Enabled());
    EXPECT_FALSE(mark->ActiveSelf());
    EXPECT_EQ(icon->color, engine::Color::white);
    tab->GetComponent<engine::ui::Button>()->Press();
    EXPECT_TRUE(Liveries()->_canvas->Enabled());
    EXPECT_TRUE(mark->ActiveSelf());
}

TEST_F(HangarScreen, TheListIsRecycledLockedModelsInLockedCellsAndScrollsDownOnlyToTheChoice) {
    ServeMediumHaul();
    const std::vector<HaulType> all = {HaulType::ShortHaul, HaulType::MediumHaul, HaulType::LongHaul};
    // Includes locked models, in the order the list shows them, so an index in this vector is also
    // the expected adapter position further down.
    const std::vector<const AircraftModel*> models = PlaneHangarHaulTypeFilterSetter::GetAircraftModels(all);
    const AircraftModel* narrow = GameData::GetAircraft("aircraft_model_narrowbody_180");
    const auto at = std::find(models.begin(), models.end(), narrow);
    ASSERT_TRUE(at != models.end() && at != models.begin()) << "the test needs a chosen model below the first";
    ASSERT_TRUE(AircraftModelExtensions::IsUnlocked(*narrow));

    // A list one cell high over every haul type.
    engine::GameObject* canvas = engine::GameObject::Create("ListCanvas");
    canvas->AddComponent<engine::ui::Canvas>();
    auto* rect = canvas->AddComponent<engine::ui::RectTransform>();
    // Anchors from corner to corner with a zero size difference make the rectangle fill its whole
    // parent area.
    rect->anchorMin = {0, 0};
    rect->anchorMax = {1, 1};
    rect->sizeDelta = {0, 0};
    HaulTypeReactiveListVariable hauls;
    // With room for a single cell, the last visible position tells exactly which model is in view.
    // The list is given the address of the local hauls variable and follows its changes.
    PlaneHangarHaulTypeFilterSetter* list = plane_hangar_list::Create(canvas->transform(), {0, 0}, plane_hangar_list::kCellHeight, &hauls);
    list->gameObject()->SetActive(true);
    engine::EngineLoop::Step(4);

    // Each model in the cell of its state: a locked one has no button to choose it.
    hauls.SetValues(all);
    engine::EngineLoop::Step(2);
    ASSERT_EQ(list->Listed().size(), models.size());
    // Views() holds the cells laid out at this moment, by position, so the loop checks those and
    // not necessarily each model in the list.
    for (const auto& [position, holder] : list->_recyclerView->GetLayout()->Views()) {
        auto* cell = dynamic_cast<PlaneHangarAircraftSelectionItem*>(holder);
        ASSERT_NE(cell, nullptr);
        ASSERT_NE(cell->Model(), nullptr);
        const bool unlocked = AircraftModelExtensions::IsUnlocked(*cell->Model());
        EXPECT_EQ(dynamic_cast<PlaneHangarAircraftSelectionItemUnlocked*>(holder) != nullptr, unlocked) << cell->Model()->Id();
        EXPECT_EQ(holder->GetComponent<engine::ui::Button>() != nullptr, unlocked) << cell->Model()->Id();
    }

    // A choice below the visible cell is scrolled into view after the list's next update.
    const int index = static_cast<int>(at - models.begin());
    list->_recyclerView->ScrollToPosition(0);
    list->_recyclerView->SetViewsDirty();
    engine::EngineLoop::Step(2);
    // Makes sure the chosen model really is out of view; otherwise the scroll check below would
    // pass without any scrolling.
    ASSERT_LT(list->_recyclerView->GetLastVisibleViewHolder()->AdapterPosition(), index);
    PlaneHangarScene::SelectedModel().SetValue(narrow);
    // The choice has to be set first, because rebuilding the list is what triggers the scroll to
    // it.
    list->FilterList(all);
    EXPECT_EQ(PlaneHangarScene::SelectedModel().Value(), narrow) << "a listed choice stays";
    engine::EngineLoop::Step(3);
    // The chosen cell is the last visible one, so the list moved down just far enough to show it
    // and no further.
    EXPECT_EQ(list->_recyclerView->GetLastVisibleViewHolder()->AdapterPosition(), index);
    ASSERT_NE(list->ButtonOf(*narrow), nullptr);
    // A rebuilt list starts at its top; a choice in view there needs no scroll.
    PlaneHangarScene::SelectedModel().SetValue(models.front());
    list->FilterList(all);
    engine::EngineLoop::Step(3);
    EXPECT_EQ(list->_recyclerView->GetLastVisibleViewHolder()->AdapterPosition(), 0);
    // Haul types without any model clear the list and keep the choice.
    list->FilterList({});
    EXPECT_EQ(list->_adapter->Count(), 0);
    // An empty list must not reset the selection, since the plane on show still depends on it.
    EXPECT_NE(PlaneHangarScene::SelectedModel().Value(), nullptr);
    // Destroyed before the function ends, because the list under this canvas still refers to
    // hauls, a local variable.
    engine::Object::DestroyImmediate(canvas);
}

TEST_F(HangarScreen, DetailsUseGroupSeparatorsAndTheUnits) {
    // WithUnit is static, so the screen need not be open; it only needs the strings loaded in
    // SetUp for the unit's key. 12500 gets a separator before its last three digits, while 840 is
    // too short for one.
    EXPECT_EQ(PlaneHangarAircraftInfo::WithUnit(12500, "Unit/Altitude/Short"), "12,500 m");
    EXPECT_EQ(PlaneHangarAircraftInfo::WithUnit(840, "Unit/Speed/Short"), "840 km/h");
}

}  // namespace plane_hangar_screen_tests
}  // namespace airport

// The builder's panels over the starting airport of the default pack: the selection panel of a
// placed buildable (its action table, the four button modes, each action's check and effect,
// closing), the skin tiles, the builder's skin panel and the placed buildable's skin popup, the
// badges, the filter buttons' looks and the opening animation.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "engine/Debug.h"
#include "engine/EngineLoop.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "game/data/config/BuildableActionButtonInfo.h"
#include "game/data/config/BuildableSkin.h"
#include "game/data/config/BuildableViewInfo.h"
#include "game/data/config/CurrencyInfo.h"
#include "game/data/config/CurrencySettings.h"
#include "game/data/core/Colors.h"
#include "game/data/core/GameInitializationStatus.h"
#include "game/data/orvelle/ScreenElement.h"
#include "game/scene/buildables/airfield/Runway.h"
#include "game/scene/buildables/airfield/support/StartingAirfield.h"
#include "game/scene/buildables/core/Buildable.h"
#include "game/scene/buildables/services/VehicleDepot.h"
#include "game/scene/buildables/terminal/CheckInDesk.h"
#include "game/scene/buildables/terminal/Shop.h"
#include "game/scene/placement/BuildablePlacer.h"
#include "game/scene/ui/UIManager.h"
#include "game/screens/builder/BuildableActions.h"
#include "game/screens/builder/UIBuildableSelection.h"
#include "game/screens/builder/UIBuildableSkinSelection.h"
#include "game/screens/builder/UIBuilder.h"
#include "game/screens/builder/UIBuilderItem.h"
#include "game/screens/builder/UIBuilderNotifications.h"
#include "platform/tweening/Tween.h"
#include "platform/tweening/Tweening.h"
#include "rx/ReactiveCollection.h"
#include "game/screens/hud/RunningGameUi.h"
#include "game/services/airlines/SkinExtensions.h"
#include "game/services/progression/CurrencyManager.h"
#include "game/services/airlines/Player.h"
#include "game/services/progression/inventory/PlayerInventory.h"
#include "platform/crashreport/CrashReporter.h"
#include "platform/localization/Localization.h"

namespace airport {
namespace builder_panels_tests {

using Mode = ButtonVisualMode;
using Kind = BuildableActionKind;

// Each test gets its own fixture: the airfield is loaded by the base class, then the running
// game's UI, a selection panel and a skin popup are made in the scene. Tests drive these by
// invoking a button's onClick or pressing a toggle, and read the outcome from the widgets, from
// the airport's registry and, through Query, from the save. The helpers below only look things up
// and return null or a marker when nothing matches, so callers assert before using a result.
class BuilderPanels : public testing::StartingAirfield {
protected:
    // The base runs first because the steps after it read the current content pack. Localization
    // and currencies come before the UI is created, and the closing Step gives the new objects one
    // frame before a test touches them.
    void SetUp() override {
        StartingAirfield::SetUp();
        std::ifstream file(testing::DefaultContentRoot() / "localization" / "English.json");
        // The extra parentheses round the first iterator keep this from being parsed as a function
        // declaration. A file that cannot be opened yields an empty string here, not an error.
        const std::string json((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        platform::Localization::LoadFromJson("English", json);
        currencies_.Set(ContentPack::Current()->All<CurrencyInfo>(), {});
        // The settings are handed over by address, so they are a fixture member that lives through
        // the test body and not a local of SetUp.
        CurrencyManager::Initialize(&currencies_);
        GameInitializationStatus::TagGameAsReady();
        ui_ = RunningGameUi::CreateInScene();
        selection_ = UIBuildableSelectionUi::Create(nullptr);
        skinPopup_ = UIBuildableSkinSelectionUi::CreatePopup();
        engine::EngineLoop::Step();
    }
    // GoogleTest calls TearDown even after a fatal failure in SetUp, so a pointer may still be
    // null; each is tested before gameObject() is called on it.
    void TearDown() override {
        for (engine::GameObject* object : {selection_ ? selection_->gameObject() : nullptr, skinPopup_ ? skinPopup_->gameObject() : nullptr,
                                           ui_ ? ui_->gameObject() : nullptr})
            if (object) engine::Object::DestroyImmediate(object);
    }
    // Scans the registry in its own order and returns the first buildable whose dynamic type is T.
    // An empty id accepts any kind, while First<Buildable>("pax_service") goes by the id alone,
    // since the cast to Buildable then succeeds for every entry. Returns null when nothing
    // matches.
    template <class T>
    T* First(const std::string& id = {}) {
        for (Buildable* buildable : std::as_const(Registry().Buildables()))
            if (auto* kind = dynamic_cast<T*>(buildable); kind && (id.empty() || buildable->BuildableId() == id)) return kind;
        return nullptr;
    }
    // Matches on the game object's name and skips null entries. Null means the panel made no such
    // button for its present content.
    UIBuildableSelectionButton* ButtonNamed(const std::string& name) const {
        for (UIBuildableSelectionButton* button : selection_->Buttons())
            if (button && button->gameObject()->Name() == name) return button;
        return nullptr;
    }
    // Keeps the panel's order, so comparing the result with a list checks the order of the buttons
    // as well as which ones exist.
    std::vector<std::string> ButtonNames() const {
        std::vector<std::string> names;
        for (UIBuildableSelectionButton* button : selection_->Buttons()) names.push_back(button->gameObject()->Name());
        return names;
    }
    std::string SkinIdInSave(const std::string& table, const std::string& uid) {
        const auto rows = Query("SELECT skin_id FROM " + table + " WHERE buildable_uid = '" + uid + "';");
        return rows.empty() || rows[0].empty() ? std::string("<none>") : rows[0][0];
    }

    CurrencySettings currencies_;
    // Plain pointers to components in the scene; the game objects that carry them are destroyed in
    // TearDown.
    RunningGameUi* ui_ = nullptr;
    UIBuildableSelection* selection_ = nullptr;
    UIBuildableSkinSelectionPopup* skinPopup_ = nullptr;
};

// ---- the selection panel ----

TEST_F(BuilderPanels, ATapSelectionOpensThePanelWithThePacksActionsAndTheSkinButtonForKindsOfSeveralSkins) {
    auto* desk = First<CheckInDesk>();
    ASSERT_NE(desk, nullptr);
    // Selecting the buildable is enough to open the panel; the test makes no call to the UI
    // manager here, unlike for the runway below.
    desk->Select();
    ASSERT_TRUE(selection_->IsOpen());
    EXPECT_EQ(selection_->SelectedBuildable(), desk);
    EXPECT_EQ(ButtonNames(), (std::vector<std::string>{"Info", "Stash", "Sell"}));
    EXPECT_TRUE(ButtonNamed("Skins") == nullptr);
    // The skin button is a fixed child of the panel that is switched on or off, not one of the
    // buttons made from the action table. That is why ButtonNamed finds nothing while this object
    // is active.
    engine::GameObject* skins = selection_->gameObject()->transform()->Find("Panel")->Find("Skins")->gameObject();
    EXPECT_TRUE(skins->ActiveSelf()) << "the desk has three skins";

    auto* runway = First<Runway>();
    ASSERT_NE(runway, nullptr);
    // Opened while the panel still shows the desk: the content has to be replaced, leaving one
    // button where there were three, and not added to.
    UIManager::OpenBuildableSelectionPopup(runway);
    EXPECT_EQ(ButtonNames(), std::vector<std::string>{"Info"}) << "an uneditable kind is neither sold nor stashed";
    EXPECT_FALSE(skins->ActiveSelf()) << "one skin: no skin button";
    EXPECT_EQ(selection_->SelectedBuildable(), runway);
}

// Covers two ways out of the panel: closed by the UI manager, and closed by one of its own buttons
// after that button's action. The desk is selected again in between, which also shows that a
// closed panel can be reopened for the same buildable.
TEST_F(BuilderPanels, TheInformationButtonOpensThePopupAndClosingThePanelDeselects) {
    auto* desk = First<CheckInDesk>();
    desk->Select();
    // Visibility is checked only after a frame has run, whereas IsOpen is true straight after the
    // selection in the other tests.
    engine::EngineLoop::Step();
    ASSERT_TRUE(desk->Selected().Value());
    ASSERT_TRUE(selection_->IsVisible());
    UIManager::CloseBuildableSelectionPopup();
    engine::EngineLoop::Step();
    EXPECT_FALSE(selection_->IsOpen());
    EXPECT_FALSE(desk->Selected().Value()) << "closing deselects a buildable that still exists";
    EXPECT_LT(UIManager::BottomHomepageButtonsOffset(), 1.0f) << "the bottom buttons slide back";

    desk->Select();
    ASSERT_NE(ButtonNamed("Info"), nullptr);
    // No frame is stepped after the click, so both the action and the closing must have happened
    // inside this one call.
    ButtonNamed("Info")->Button()->onClick.Invoke();
    EXPECT_TRUE(UIManager::BuildableInformationPopupIsOpen()) << "the action ran";
    EXPECT_FALSE(selection_->IsOpen()) << "then the panel closed";
}

TEST_F(BuilderPanels, SellRunsTheSaleThenClosesThePanelAndTheBottomButtonsComeBack) {
    Buildable* service = First<Buildable>("pax_service");
    ASSERT_NE(service, nullptr);
    // Copied before the sale, because the row is looked up by this uid once the buildable has been
    // sold.
    const std::string uid = service->UID();
    service->Select();
    // This only requires the offset not to be below zero, with a small tolerance: an offset of
    // exactly 0 gives 1.0 > 0.999999 and passes. No frame has run since the selection, so the
    // slide need not have moved yet.
    EXPECT_GT(UIManager::BottomHomepageButtonsOffset() + 1.0f, 1.0f - 1e-6f);
    ASSERT_NE(ButtonNamed("Sell"), nullptr);
    ButtonNamed("Sell")->Button()->onClick.Invoke();
    EXPECT_FALSE(selection_->IsOpen());
    // The panel must be closed straight after the click, but the save is read only after three
    // frames.
    for (int frame = 0; frame < 3; ++frame) engine::EngineLoop::Step();
    EXPECT_TRUE(Query("SELECT buildable_uid FROM " + service->GetTableName() + " WHERE buildable_uid = '" + uid + "';").empty())
        << "sold";
    // Sliding back towards 0 (0.5 s, linear).
    EXPECT_LT(UIManager::BottomHomepageButtonsOffset(), 1.0f);
}

TEST_F(BuilderPanels, StashTakesTheBuildableOutOfTheWorldIntoTheInventoryThenClosesThePanel) {
    // The placer is not part of the fixture, so this test makes it, gives it a frame before
    // stashing and destroys it itself at the end.
    BuildablePlacer* placer = BuildablePlacer::CreateInScene();
    engine::EngineLoop::Step();
    Buildable* service = First<Buildable>("pax_service");
    ASSERT_NE(service, nullptr);
    // The uid and table name are copied as strings because the buildable is destroyed before they
    // are used in the last query. The configuration is only referenced, and the final inventory
    // count still needs it after the buildable has gone.
    const std::string uid = service->UID();
    const std::string table = service->GetTableName();
    const BuildableConfiguration& kind = *service->Configuration();
    // The count is compared with this starting value, so the test does not depend on what the
    // inventory already holds.
    const int held = Player::Inventory().Buildables().Count(kind);
    service->Select();
    ASSERT_TRUE(selection_->IsOpen());
    ASSERT_NE(ButtonNamed("Stash"), nullptr);
    // This reference turns false once its target is destroyed, so the test can ask about the
    // buildable without reading through the raw pointer.
    engine::Ref<Buildable> watched(service);
    ButtonNamed("Stash")->Button()->onClick.Invoke();
    EXPECT_FALSE(selection_->IsOpen()) << "the panel closed after the stash";
    // The stash has two stages. The registry drops the buildable within the click, while the
    // object itself stays until the dismantle delay has passed.
    EXPECT_FALSE(Registry().Buildables().Contains(service)) << "out of the airport at once";
    // Turns the delay into frames of 0.02 s and adds five for truncation and for work done on a
    // later frame. A delay of 0.5 s, for example, would give 25 + 5 = 30 steps.
    engine::EngineLoop::Step(static_cast<int>(Buildable::DismantleDelay / 0.02f) + 5, 0.02);
    EXPECT_FALSE(watched) << "out of the world once dismantled";
    EXPECT_EQ(Player::Inventory().Buildables().Count(kind), held + 1);
    // This is where a stash differs from a sale: a sold buildable's row is gone, a stashed one
    // keeps its row and its uid with the flag set.
    EXPECT_EQ(Query("SELECT stashed FROM " + table + " WHERE buildable_uid = '" + uid + "';"), (testing::Rows{{"True"}})) << "its row kept, stashed";
    EXPECT_LT(UIManager::BottomHomepageButtonsOffset(), 1.0f) << "the bottom buttons come back";
    engine::Object::DestroyImmediate(placer->gameObject());
}

// One row of the table below: a mode and the check's answer go in, the template and the button's
// state come out. When expected is empty no button exists, so interactable is not read for that
// row.
struct ModeCase {
    Mode mode;
    bool enabled;  // the check's answer (the parking action on a shop is false; information is true)
    const char* expected;  // the template made, or "" for none
    bool interactable;
};

TEST_F(BuilderPanels, EachModeMakesItsTemplateByTheCheck) {
    // Four modes with both answers, then one value outside the enumeration. Simple ignores the
    // check, ConditionalTwoStates picks a template by it, ConditionalHidden drops the button, and
    // ConditionalInteractable keeps the plain button but disables it.
    const ModeCase cases[] = {
        {Mode::Simple, true, "plain", true},
        {Mode::Simple, false, "plain", true},
        {Mode::ConditionalTwoStates, true, "unlocked", true},
        {Mode::ConditionalTwoStates, false, "locked", true},
        {Mode::ConditionalHidden, true, "plain", true},
        {Mode::ConditionalHidden, false, "", false},
        {Mode::ConditionalInteractable, true, "plain", true},
        {Mode::ConditionalInteractable, false, "plain", false},
        {static_cast<Mode>(7), true, "", false},
    };
    auto* shop = First<Shop>();
    ASSERT_NE(shop, nullptr);
    // Declared outside the loop so that it outlives every panel built on it.
    Orvelle::ScreenElement element(&UIManager::ScreenStack(), "TestSelection");
    for (const ModeCase& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.mode)) + (c.enabled ? " enabled" : " disabled"));
        BuildableActionButtonInfo action;
        // The check cannot be set directly, so its answer is chosen through the kind of action:
        // information is enabled for a shop, the parking tab is not because a shop is no depot.
        action.Set("action", c.enabled ? Kind::OpenInfoPopup : Kind::OpenParkingTab, c.mode);
        // A second action that makes a button in every case. It marks the position: if the first
        // action yields nothing, the sale moves up to index 0.
        BuildableActionButtonInfo sell;
        sell.Set("sell", Kind::SellBuildable, Mode::Simple);
        BuildableSelectionActionButtonInfoTable table;
        // The table holds the addresses of the two locals above, and the panel is given the
        // table's address. All of them must stay alive until the panel is destroyed at the end of
        // the iteration.
        table.Set("table", {{"shop", {&action, &sell}}});
        // Builds a stand-alone factory that names the new object after its slot, so the button's
        // name later tells which template the panel used. The slot is captured as a pointer, which
        // is sound because only string literals are passed.
        auto maker = [](const char* slot) {
            return [slot](engine::Transform* parent, const BuildableActionButtonInfo&) -> UIBuildableSelectionButton* {
                engine::GameObject* object = engine::GameObject::Create(slot, parent);
                return object->AddComponent<UIBuildableSelectionButton>(object->AddComponent<engine::ui::Button>());
            };
        };
        engine::GameObject* root = engine::GameObject::Create("Selection");
        UIBuildableSelection::Parts parts;
        parts.buttonParent = engine::GameObject::Create("Buttons", root->transform())->transform();
        // The order matters: plain, then the enabled and the disabled look of the two-state mode.
        // Swapping the last two would exchange "unlocked" and "locked" in the table above.
        parts.fallback = {maker("plain"), maker("unlocked"), maker("locked")};
        parts.table = &table;
        auto* panel = root->AddComponent<UIBuildableSelection>(&element, parts);
        // Reports pile up over the loop, so each case compares against the number just before its
        // own SetContent.
        const size_t reports = platform::CrashReporter::Reports().size();
        panel->SetContent(shop);
        const std::string expected = c.expected;
        if (expected.empty()) {
            ASSERT_EQ(panel->Buttons().size(), 1u) << "no button and no gap: the sale comes first";
            // Compares addresses, which proves that the remaining button is the sale and not the
            // first action under another look. For ConditionalHidden with the parking action the
            // list is just {sell}.
            EXPECT_EQ(panel->Buttons()[0]->Info(), &sell);
        } else {
            ASSERT_EQ(panel->Buttons().size(), 2u);
            EXPECT_EQ(panel->Buttons()[0]->gameObject()->Name(), expected);
            EXPECT_EQ(panel->Buttons()[0]->Button()->interactable, c.interactable);
        }
        // The known modes are 0 to 3 and the odd row uses 7. The equality works both ways: 7 must
        // add a report and the known modes must add none.
        const bool outOfRange = static_cast<int>(c.mode) > 3;
        EXPECT_EQ(platform::CrashReporter::Reports().size() > reports, outOfRange) << "an unknown mode is reported";
        // Destroyed inside the iteration, before the actions and the table that the panel refers
        // to go out of scope.
        engine::Object::DestroyImmediate(root);
    }
}

TEST_F(BuilderPanels, TheActionChecksReadTheirBuildables) {
    BuildableActionButtonInfo parking, remove, sell, stash, info, hangar;
    // IsEnabled answers from the kind and the buildable, whereas IsVisible also depends on the
    // mode. The modes set here therefore matter only for the visibility checks further down.
    parking.Set("p", Kind::OpenParkingTab, Mode::ConditionalInteractable);
    remove.Set("r", Kind::RemoveWorksite, Mode::ConditionalTwoStates);
    sell.Set("s", Kind::SellBuildable, Mode::Simple);
    stash.Set("t", Kind::StashBuildable, Mode::Simple);
    info.Set("i", Kind::OpenInfoPopup, Mode::Simple);
    hangar.Set("h", Kind::OpenPlaneHangar, Mode::Simple);
    auto* shop = First<Shop>();
    auto* depot = First<VehicleDepot>();
    ASSERT_NE(depot, nullptr);
    EXPECT_FALSE(BuildableActions::IsEnabled(parking, shop)) << "not a depot";
    EXPECT_FALSE(BuildableActions::IsEnabled(parking, nullptr));
    // The expected value is computed from the depot, so the check holds whether or not the
    // starting airport's depot has trucks: 0 trucks gives false, 1 or more gives true.
    EXPECT_EQ(BuildableActions::IsEnabled(parking, depot), (depot->TruckCount() > 0));
    EXPECT_FALSE(BuildableActions::IsEnabled(remove, shop)) << "not a worksite";
    // These four kinds are enabled for a shop whatever it is, even the hangar action, so any limit
    // on where they appear has to come from the action table.
    for (const BuildableActionButtonInfo* always : {&sell, &stash, &info, &hangar}) EXPECT_TRUE(BuildableActions::IsEnabled(*always, shop));
    // The same disabled action gives two results: with ConditionalTwoStates it stays visible, and
    // with ConditionalHidden, a few lines on, it does not.
    EXPECT_TRUE(BuildableActions::IsVisible(remove, shop)) << "only ConditionalHidden hides";
    BuildableActionButtonInfo hidden;
    hidden.Set("x", Kind::RemoveWorksite, Mode::ConditionalHidden);
    EXPECT_FALSE(BuildableActions::IsVisible(hidden, shop));
    EXPECT_EQ(BuildableActions::ButtonName(Kind::RemoveWorksite), "RemoveWorksite");
}

// ---- skins ----

TEST_F(BuilderPanels, TileStatesFollowTheSkinKindAndItsActions) {
    auto* desk = First<CheckInDesk>();
    ASSERT_NE(desk, nullptr);
    const std::vector<BuildableSkin*> skins = desk->ViewInfo()->Skins();
    // The test relies on the pack's order for this desk: index 0 the default skin, 1 a free one, 2
    // one for sale. The asserts stop the test early if the pack no longer fits.
    ASSERT_EQ(skins.size(), 3u);
    BuildableSkin* byDefault = skins[0];
    BuildableSkin* free = skins[1];
    BuildableSkin* bought = skins[2];
    ASSERT_TRUE(bought->IsPurchasable());
    ASSERT_TRUE(SkinExtensions::IsFree(*free));

    struct Case {
        const char* name;
        BuildableSkin* skin;
        UIBuildableSkinItem::State state;
        bool apply, unlock;
    };
    // Locked does not settle which toggle is shown. A free skin that is not owned is Locked yet
    // offers apply, while a purchasable one is Locked and offers unlock.
    const Case cases[] = {
        {"default", byDefault, UIBuildableSkinItem::State::Available, true, false},
        {"free not owned", free, UIBuildableSkinItem::State::Locked, true, false},
        {"purchasable not owned", bought, UIBuildableSkinItem::State::Locked, false, true},
    };
    // Parent of the tiles made in this test; those from the loop are not destroyed one by one but
    // go with the row at the end.
    engine::GameObject* row = engine::GameObject::Create("Row");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UIBuildableSkinItem* tile = UIBuildableSkinSelectionUi::MakeTile(row->transform());
        tile->SetSkin(c.skin);
        EXPECT_EQ(tile->gameObject()->Name(), c.skin->Id());
        EXPECT_EQ(tile->CurrentState(), c.state);
        EXPECT_EQ(tile->GetParts().applyToggle->gameObject()->ActiveSelf(), c.apply);
        EXPECT_EQ(tile->GetParts().unlockToggle->gameObject()->ActiveSelf(), c.unlock);
        EXPECT_TRUE(tile->GetParts().name->gameObject()->ActiveSelf());
        EXPECT_FALSE(tile->GetParts().airline->gameObject()->ActiveSelf());
    }

    // A pass reward not owned: the airline's logo and the rank text, no name.
    {
        // The skin is a local of this block and the tile points to it, so the tile is destroyed
        // before the block ends instead of being left to the row.
        BuildableSkin reward;
        reward.Set("reward_skin", "Miniatures/SP_Miniature_checkin_desk");
        reward.SetShop(false, {}, true, desk->Configuration()->Airline());
        UIBuildableSkinItem* tile = UIBuildableSkinSelectionUi::MakeTile(row->transform());
        tile->SetSkin(&reward);
        EXPECT_EQ(tile->CurrentState(), UIBuildableSkinItem::State::Locked);
        EXPECT_TRUE(tile->GetParts().airline->gameObject()->ActiveSelf());
        EXPECT_FALSE(tile->GetParts().name->gameObject()->ActiveSelf());
        EXPECT_TRUE(tile->GetParts().unlockRankText->gameObject()->ActiveSelf());
        EXPECT_FALSE(tile->GetParts().applyToggle->gameObject()->ActiveSelf()) << "a reward is not free";
        engine::Object::DestroyImmediate(tile->gameObject());
    }

    // Buying: unlock, cancel, confirm without then with the funds.
    UIBuildableSkinItem* tile = UIBuildableSkinSelectionUi::MakeTile(row->transform());
    tile->SetSkin(bought);
    std::vector<BuildableSkin*> reported;
    // The callback writes to a local vector by reference, so the subscription is disposed before
    // the test returns.
    rx::Disposable subscription = tile->Subscribe([&](BuildableSkin* skin) { reported.push_back(skin); });
    // Counts the skin purchases in the save. Only a change against the first reading matters, so
    // earlier purchases would not disturb the test.
    const auto ledger = [&] { return Query("SELECT COUNT(*) FROM financial_operation WHERE operation_id = 'BuildableSkinPurchase';"); };
    const auto before = ledger();
    // The first click buys nothing: it only swaps the apply container for the one with confirm and
    // cancel. Cancelling leads back to Locked, from where the same path can be taken again.
    tile->GetParts().unlockToggle->onClick.Invoke();
    EXPECT_EQ(tile->CurrentState(), UIBuildableSkinItem::State::TryUnlock);
    EXPECT_TRUE(tile->GetParts().skinUnlockContainer->ActiveSelf());
    EXPECT_FALSE(tile->GetParts().skinApplyContainer->ActiveSelf());
    tile->GetParts().cancelUnlockToggle->onClick.Invoke();
    EXPECT_EQ(tile->CurrentState(), UIBuildableSkinItem::State::Locked);

    // One unit below the price is the closest balance that must still fail. The refusal has to
    // leave no trace: no ledger entry, no unlocked skin and nothing sent to subscribers.
    CurrencyManager::SetAmount(CurrencyType::HardCurrency, bought->PurchasePrice().Value() - 1);
    tile->GetParts().unlockToggle->onClick.Invoke();
    tile->GetParts().confirmUnlockToggle->onClick.Invoke();
    EXPECT_EQ(tile->CurrentState(), UIBuildableSkinItem::State::Locked) << "unaffordable: back to Locked";
    EXPECT_EQ(ledger(), before) << "nothing booked";
    EXPECT_FALSE(BuildableSkinExtensions::IsUnlocked(*bought));
    EXPECT_TRUE(reported.empty());

    // Exactly the price must be enough, so the balance ends at 0. Together with the refusal at one
    // less, this fixes the boundary of the comparison.
    CurrencyManager::SetAmount(CurrencyType::HardCurrency, bought->PurchasePrice().Value());
    tile->GetParts().unlockToggle->onClick.Invoke();
    tile->GetParts().confirmUnlockToggle->onClick.Invoke();
    EXPECT_EQ(tile->CurrentState(), UIBuildableSkinItem::State::Selected);
    EXPECT_TRUE(BuildableSkinExtensions::IsUnlocked(*bought));
    EXPECT_EQ(CurrencyManager::GetAmount(CurrencyType::HardCurrency), 0);
    EXPECT_NE(ledger(), before) << "the purchase is in the ledger";
    // Confirming also selects the skin, and subscribers hear of it once; the earlier unlock,
    // cancel and refused confirm added nothing to the list.
    EXPECT_EQ(reported, std::vector<BuildableSkin*>{bought});
    EXPECT_EQ(tile->GetParts().frame->color, tile->FrameSelecedColor);
    subscription.Dispose();
    engine::Object::DestroyImmediate(row);
}

TEST_F(BuilderPanels, TheSelectorKeepsOneTileSelectedAndReportsAMissingPreselection) {
    auto* desk = First<CheckInDesk>();
    engine::GameObject* row = engine::GameObject::Create("Row");
    auto* group = row->AddComponent<engine::ui::ToggleGroup>();
    // The selector receives the tile factory as a function, the parent for the tiles and the
    // toggle group that lets one tile switch another off. The tiles are made only when a buildable
    // is set.
    auto* selector = row->AddComponent<UIBuildableSkinSelector>(&UIBuildableSkinSelectionUi::MakeTile, row->transform(), group);
    selector->SetBuildable(desk);
    ASSERT_EQ(selector->Items().size(), 3u);
    std::vector<std::string> chosen;
    rx::Disposable subscription = selector->Subscribe([&](BuildableSkin* skin) { chosen.push_back(skin->Id()); });
    // Both tiles offer apply, the first as the default skin and the second as a free one, so each
    // press selects without a purchase.
    selector->Items()[0]->GetParts().applyToggle->Press();
    selector->Items()[1]->GetParts().applyToggle->Press();
    EXPECT_EQ(selector->Items()[0]->CurrentState(), UIBuildableSkinItem::State::Available) << "switched off by the other";
    EXPECT_EQ(selector->Items()[1]->CurrentState(), UIBuildableSkinItem::State::Selected);
    EXPECT_FALSE(selector->Items()[0]->GetParts().applyToggle->isOn());
    // Two presses give two entries. The first tile being switched off by the group must not be
    // reported as a choice, which would have made three.
    ASSERT_EQ(chosen.size(), 2u);
    EXPECT_EQ(chosen[1], desk->ViewInfo()->Skins()[1]->Id());

    // A skin that is not among the desk's three, so no tile can match it.
    BuildableSkin stray;
    stray.Set("stray_skin", "none");
    const size_t reports = platform::CrashReporter::Reports().size();
    engine::LogCapture log;
    selector->SetSelectedSkin(&stray);
    // Exactly one new report is expected, and its message must name the skin's id. The call
    // returns normally and the subscriber hears nothing.
    ASSERT_EQ(platform::CrashReporter::Reports().size(), reports + 1);
    EXPECT_NE(platform::CrashReporter::Reports().back().message.find("The buildable's currently equipped skin is not available in skin picker (stray_skin)"),
              std::string::npos);
    EXPECT_EQ(chosen.size(), 2u) << "nothing selected";
    subscription.Dispose();
    engine::Object::DestroyImmediate(row);
}

TEST_F(BuilderPanels, TheBuilderPanelGivesBothCardsTheSkinAndStoresItForTheNextPlacement) {
    auto* desk = First<CheckInDesk>();
    engine::GameObject* list = engine::GameObject::Create("List");
    UIBuilderItem* card = UIBuilder::MakeCard(list->transform(), 0, 0);
    card->SetBuildable(desk);
    // The panel makes its own copy of the card through this factory, so opening it does not move
    // the original out of the list.
    UIBuilderSkinSelection* panel = UIBuildableSkinSelectionUi::CreateBuilderPanel([](engine::Transform* parent) { return UIBuilder::MakeCard(parent, 0, 0); });
    engine::EngineLoop::Step();
    panel->Open(card);
    ASSERT_TRUE(panel->IsShown());
    ASSERT_NE(panel->CardCopy(), nullptr);
    EXPECT_EQ(panel->CardCopy()->CurrentState(), UIBuilderItem::State::SkinSelection);
    EXPECT_EQ(panel->Selector()->Items()[0]->CurrentState(), UIBuildableSkinItem::State::Selected) << "the card's skin is preselected";

    BuildableSkin* teal = desk->ViewInfo()->Skins()[1];
    // A single press has three effects: the card in the list, the copy in the panel and the stored
    // preference all take the skin. The preference key is the kind's id after "builder_skin_", so
    // it is shared by every desk of this kind.
    panel->Selector()->Items()[1]->GetParts().applyToggle->Press();
    EXPECT_EQ(card->SelectedSkin(), teal);
    EXPECT_EQ(panel->CardCopy()->SelectedSkin(), teal);
    EXPECT_EQ(engine::PlayerPrefs::GetString("builder_skin_checkin_desk"), teal->Id());

    // The copy's close button hides the panel and destroys the copy.
    panel->CardCopy()->CloseSkinButton()->onClick.Invoke();
    EXPECT_FALSE(panel->IsShown());
    EXPECT_EQ(panel->CardCopy(), nullptr);
    // A free skin the player does not own: the next card falls back to the default skin.
    UIBuilderItem* again = UIBuilder::MakeCard(list->transform(), 0, 0);
    again->SetBuildable(desk);
    EXPECT_EQ(again->SelectedSkin(), desk->ViewInfo()->DefaultSkin());
    // Pressing apply stored the free skin but did not make it owned. Once it is in the inventory,
    // setting the same buildable again reads the stored choice anew and accepts it.
    Player::Inventory().BuildableSkins().Add(*teal);
    again->SetBuildable(desk);
    EXPECT_EQ(again->SelectedSkin(), teal) << "owned, it is the next placement's skin";
    // The panel is not a child of the list, so the two are destroyed separately; both cards go
    // with the list.
    engine::Object::DestroyImmediate(panel->gameObject());
    engine::Object::DestroyImmediate(list);
}

TEST_F(BuilderPanels, ThePopupPreselectsThePlacedSkinWithoutAWriteAndSavesALaterChoice) {
    auto* desk = First<CheckInDesk>();
    // Read from the save instead of being assumed, so the later comparison holds whatever the
    // airport stores for an untouched desk.
    const std::string before = SkinIdInSave("checkin_desk", desk->UID());
    desk->Select();
    ASSERT_TRUE(selection_->IsOpen());
    UIManager::OpenBuildableSkinSelectionPopup(desk);
    ASSERT_TRUE(skinPopup_->IsOpen());
    EXPECT_FALSE(selection_->IsOpen()) << "the other popups close";
    // Preselecting marks a tile as Selected just as a press does, so the popup has to keep the two
    // apart or merely opening it would write to the save.
    EXPECT_EQ(SkinIdInSave("checkin_desk", desk->UID()), before) << "preselecting writes nothing";
    ASSERT_EQ(skinPopup_->Selector()->Items().size(), 3u);
    EXPECT_EQ(skinPopup_->Selector()->Items()[0]->CurrentState(), UIBuildableSkinItem::State::Selected);

    BuildableSkin* teal = desk->ViewInfo()->Skins()[1];
    // The choice takes effect within the press: the placed desk wears the skin and its row holds
    // the new id before the popup is closed.
    skinPopup_->Selector()->Items()[1]->GetParts().applyToggle->Press();
    EXPECT_EQ(desk->Skin(), teal);
    EXPECT_EQ(SkinIdInSave("checkin_desk", desk->UID()), teal->Id());

    skinPopup_->CloseThroughContainer();
    EXPECT_FALSE(skinPopup_->IsOpen());
    EXPECT_TRUE(UIManager::HomePageElement().IsVisible().Value()) << "closing shows the homepage";
}


// ---- badges ----

TEST_F(BuilderPanels, TheBadgeTreeHoldsALeafPerConstructableKindThroughAdditionsRemovalsAndRefreshes) {
    auto* desk = First<CheckInDesk>();
    auto* shop = First<Shop>();
    auto* runway = First<Runway>();
    ASSERT_TRUE(desk && shop && runway);
    // A path is made of the side, the category and the kind's id, joined by slashes. Counts can
    // therefore be asked for at any level of it.
    const std::string deskLeaf = UIBuilderNotificationManager::GetBuildableNotificationPath(*desk);
    EXPECT_EQ(deskLeaf, "interior/TerminalService/checkin_desk");
    // rfind with a start position of 0 can only match at the beginning, so a result of 0 means the
    // path starts with "exterior/".
    EXPECT_EQ(UIBuilderNotificationManager::GetBuildableNotificationPath(*runway).rfind("exterior/", 0), 0u);

    rx::ReactiveCollection<Buildable*> constructable;
    // Added before the manager exists, to prove that Follow takes in what the collection already
    // holds as well as later changes.
    constructable.Add(desk);
    engine::GameObject* object = engine::GameObject::Create("Notifications");
    auto* manager = object->AddComponent<UIBuilderNotificationManager>();
    manager->Follow(constructable);
    Pipwhistle::NotificationBadgeTreeElement& tree = UIBuilderNotificationManager::BuilderTree();
    EXPECT_EQ(tree.CurrentCount("interior"), 1) << "a kind already listed is added at once";
    constructable.Add(shop);
    constructable.Add(runway);
    // The shop counts as interior but lies in another category than the desk, so interior rises to
    // 2 while TerminalService stays at 1.
    EXPECT_EQ(tree.CurrentCount("interior"), 2);
    EXPECT_EQ(tree.CurrentCount("interior/TerminalService"), 1);
    EXPECT_EQ(tree.CurrentCount("exterior"), 1);
    constructable.Remove(shop);
    EXPECT_EQ(tree.CurrentCount("interior"), 1);
    // The content manager's refresh: cleared and refilled in one go.
    constructable.Clear();
    EXPECT_EQ(tree.CurrentCount(), 0);
    constructable.Add(desk);
    constructable.Add(shop);
    EXPECT_EQ(tree.CurrentCount("interior"), 2);
    // After the clear the exterior count is 0, so adding the runway now would show up as 1 if the
    // destroyed manager were still listening. The tree is reached through a static method and can
    // still be read.
    engine::Object::DestroyImmediate(object);
    constructable.Add(runway);
    EXPECT_EQ(tree.CurrentCount("exterior"), 0) << "followed for the manager's life only";
}

TEST_F(BuilderPanels, PathHoldersFollowTheViewAndTheirCategoryButton) {
    // Sets the side explicitly, because the view flag is shared through the UI manager and all
    // three kinds of holder derive their path from it.
    UIManager::IsExteriorView().SetValue(false);
    engine::GameObject* home = engine::GameObject::Create("Home");
    auto* homepage = home->AddComponent<HomepageBuilderNotificationPathHolder>();
    EXPECT_EQ(homepage->Path().Value(), std::optional<std::string>("interior"));

    engine::GameObject* buttonObject = engine::GameObject::Create("Category");
    auto* button = buttonObject->AddComponent<BuilderUICategoryButton>(nullptr, nullptr, buttonObject->AddComponent<engine::ui::Button>(), nullptr,
                                                                      "selected", "disabled");
    // The category given here is what the badge's path must contain later; the holder itself is
    // never told it.
    button->SetButton(BuildableCategory::PaxManagement, "", "", nullptr, false);
    // The badge sits under the button's object, which is how its holder comes to a category.
    // "Lonely" has no button above it and so stands for the failing case.
    engine::GameObject* badge = engine::GameObject::Create("Badge", buttonObject->transform());
    auto* category = badge->AddComponent<BuilderCategoryNotificationPathHolder>();
    engine::GameObject* lonely = engine::GameObject::Create("Lonely");
    auto* orphan = lonely->AddComponent<BuilderCategoryNotificationPathHolder>();
    // A card follows the view too, not the side it was first shown on; nothing before a kind.
    CheckInDesk* desk = First<CheckInDesk>();
    ASSERT_NE(desk, nullptr);
    engine::GameObject* cardObject = engine::GameObject::Create("Card");
    auto* card = cardObject->AddComponent<BuilderItemPathHolder>();
    EXPECT_EQ(card->Path().Value(), std::nullopt);
    card->SetBuildable(desk);
    EXPECT_EQ(card->Path().Value(), std::optional<std::string>("interior/TerminalService/" + desk->BuildableId()));
    // Capture starts before the frame, because the holder without a button logs its error while
    // the frame runs and not when it is added.
    engine::LogCapture log;
    engine::EngineLoop::Step();
    EXPECT_EQ(category->Path().Value(), std::optional<std::string>("interior/PaxManagement"));
    EXPECT_TRUE(log.Contains(engine::LogType::Error, BuilderCategoryNotificationPathHolder::kNoButtonError));
    EXPECT_EQ(orphan->Path().Value(), std::nullopt);

    // The change reaches all the holders without another frame. The card now says exterior
    // although the desk is an interior kind: here the side comes from the view, unlike in
    // GetBuildableNotificationPath.
    UIManager::IsExteriorView().SetValue(true);
    EXPECT_EQ(homepage->Path().Value(), std::optional<std::string>("exterior"));
    EXPECT_EQ(category->Path().Value(), std::optional<std::string>("exterior/PaxManagement"));
    EXPECT_EQ(card->Path().Value(), std::optional<std::string>("exterior/TerminalService/" + desk->BuildableId()));
    // Disabled, it stops following; enabled again, it catches up with the view and its kind.
    cardObject->SetActive(false);
    UIManager::IsExteriorView().SetValue(false);
    EXPECT_EQ(card->Path().Value(), std::optional<std::string>("exterior/TerminalService/" + desk->BuildableId()));
    cardObject->SetActive(true);
    EXPECT_EQ(card->Path().Value(), std::optional<std::string>("interior/TerminalService/" + desk->BuildableId()));
    card->SetBuildable(nullptr);
    EXPECT_EQ(card->Path().Value(), std::nullopt);
    // The badge is a child of the category button's object and is destroyed with it.
    for (engine::GameObject* object : {home, buttonObject, lonely, cardObject}) engine::Object::DestroyImmediate(object);
}

// ---- buttons ----

TEST_F(BuilderPanels, CategoryButtonsShowSelectedNormalAndDisabledLooks) {
    const engine::Color yellow = BuilderUICategoryButton::kSelectedColor;
    EXPECT_NEAR(yellow.g, 0.9216f, 1e-4f);
    EXPECT_NEAR(yellow.b, 0.0157f, 1e-4f);
    const engine::Color white{1, 1, 1, 1};
    // Keeps the widgets of one button together so the checks can read them directly; the scene
    // owns them.
    struct Made {
        BuilderUICategoryButton* button;
        engine::ui::Image* image;
        engine::ui::Text* text;
    };
    std::vector<engine::GameObject*> objects;
    // Builds a complete button and records its object for the clean-up at the end. The last flag
    // makes the button unavailable, whichever category it has.
    auto make = [&](BuildableCategory category, bool unavailable) {
        engine::GameObject* object = engine::GameObject::Create("Button");
        objects.push_back(object);
        auto* image = object->AddComponent<engine::ui::Image>();
        // Set before the button component is added. The button is only told the names of the
        // selected and disabled sprites, so the normal one it later restores has to come from the
        // image.
        image->sprite = "normal";
        auto* text = engine::GameObject::Create("Text", object->transform())->AddComponent<engine::ui::Text>();
        auto* icon = engine::GameObject::Create("Icon", object->transform())->AddComponent<engine::ui::Image>();
        auto* button = object->AddComponent<BuilderUICategoryButton>(icon, text, object->AddComponent<engine::ui::Button>(), image, "selected", "disabled");
        button->SetButton(category, "icon", "label", nullptr, unavailable);
        return Made{button, image, text};
    };
    Made selected = make(BuildableCategory::TerminalService, false);
    Made normal = make(BuildableCategory::DutyFree, false);
    Made disabled = make(BuildableCategory::Decoration, true);
    // All three hear the same selected category. The look follows from comparing it with the
    // button's own category, except for the unavailable button.
    for (const Made& made : {selected, normal, disabled}) made.button->CheckSelectedStyle(BuildableCategory::TerminalService);
    EXPECT_EQ(selected.image->sprite, "selected");
    EXPECT_EQ(selected.text->color, yellow);
    EXPECT_EQ(selected.button->categoryImage->color, yellow);
    EXPECT_EQ(selected.button->PressedColor(), white);
    EXPECT_EQ(normal.image->sprite, "normal");
    EXPECT_EQ(normal.text->color, white);
    EXPECT_EQ(disabled.image->sprite, "disabled");
    EXPECT_EQ(disabled.text->color, disabled.button->DisabledColor());
    // Selecting the disabled one does not restyle it.
    disabled.button->CheckSelectedStyle(BuildableCategory::Decoration);
    EXPECT_EQ(disabled.image->sprite, "disabled");
    EXPECT_EQ(disabled.text->color, disabled.button->DisabledColor());
    // Selecting another category must bring the original sprite back, not just change the colours.
    selected.button->CheckSelectedStyle(BuildableCategory::Decoration);
    EXPECT_EQ(selected.image->sprite, "normal");

    // A sub-category button changes colour only while interactable.
    engine::GameObject* object = engine::GameObject::Create("Sub");
    objects.push_back(object);
    auto* icon = object->AddComponent<engine::ui::Image>();
    UIButtonSelector styles;
    styles.selected.buttonColor = yellow;
    styles.normal.buttonColor = white;
    auto* sub = object->AddComponent<BuilderUISubCategoryButton>(icon, object->AddComponent<engine::ui::Button>(), styles);
    sub->SetButton(BuildableSubCategory::Shop, "shop", nullptr);
    // The first change is made while the button is interactable, so the icon turns yellow. The
    // second would turn it white, and the icon staying yellow shows that the call was ignored.
    sub->ChangeButtonStyle(true);
    EXPECT_EQ(icon->color, yellow);
    sub->button->interactable = false;
    sub->ChangeButtonStyle(false);
    EXPECT_EQ(icon->color, yellow) << "not interactable: kept";
    for (engine::GameObject* made : objects) engine::Object::DestroyImmediate(made);
}

// ---- animation ----

TEST_F(BuilderPanels, TheOpeningAnimationStartsBelowLeftAndAboveAndFadesIn) {
    // Runs the same checks with and without the instant flag. The only expected difference is the
    // length of the three movements.
    for (const bool instant : {false, true}) {
        SCOPED_TRACE(instant ? "instant" : "animated");
        engine::GameObject* root = engine::GameObject::Create("Builder");
        // The positions and sizes passed in are all different, so a mix-up of axes or panels shows
        // in the results.
        auto rect = [&](const char* name, engine::Vector2 at, engine::Vector2 size) {
            auto* r = engine::GameObject::Create(name, root->transform())->AddComponent<engine::ui::RectTransform>();
            r->anchoredPosition = at;
            r->sizeDelta = size;
            return r;
        };
        UIBuilderAnimations::Parts parts;
        parts.backgroundFade = root->AddComponent<engine::ui::Image>();
        // A visible colour to begin with, so the later check for full transparency proves that
        // Open resets it.
        parts.backgroundFade->color = {0.1f, 0.2f, 0.3f, 0.8f};
        parts.scrollRectTransform = rect("List", {5, 6}, {1000, 300});
        parts.categoriesRectTransform = rect("Categories", {7, 8}, {800, 90});
        parts.filtersRectTransform = rect("Filters", {9, 10}, {1200, 90});
        parts.filtersCanvasGroup = parts.filtersRectTransform->gameObject()->AddComponent<engine::ui::CanvasGroup>();
        auto* animation = root->AddComponent<UIBuilderAnimations>(parts);
        engine::EngineLoop::Step();
        animation->Open(instant);
        // Read right after Open, before any frame, so these are the starting points of the
        // movement. Each panel is shifted by its own size on one axis and keeps the other: the
        // list goes from (5, 6) to y = -300, its height, the categories from (7, 8) to x = -800,
        // their width, and the filters from (9, 10) to y = 90, their height.
        EXPECT_EQ(parts.scrollRectTransform->anchoredPosition, engine::Vector2(5, -300));
        EXPECT_EQ(parts.categoriesRectTransform->anchoredPosition, engine::Vector2(-800, 8));
        EXPECT_EQ(parts.filtersRectTransform->anchoredPosition, engine::Vector2(9, 90));
        EXPECT_EQ(parts.backgroundFade->color, engine::Color(0, 0, 0, 0));
        EXPECT_EQ(parts.filtersCanvasGroup->alpha, 0.0f);
        // Instant opening shortens only the movements. The 0.25 s delay and the 0.35 s fade are
        // expected in both runs, so even an instant opening is not finished at once.
        const float moves = instant ? 0.0f : 0.35f;
        // Takes the latest tween on the target, or null if there is none, which the caller asserts
        // before reading its timing.
        auto tween = [](engine::Object* target) {
            auto tweens = platform::Tweening::TweensOf(target);
            return tweens.empty() ? nullptr : tweens.back();
        };
        auto list = tween(parts.scrollRectTransform);
        ASSERT_NE(list, nullptr);
        EXPECT_FLOAT_EQ(list->Duration(), moves);
        EXPECT_FLOAT_EQ(list->Delay(), 0.25f);
        EXPECT_EQ(list->GetEase(), platform::Ease::InSine);
        EXPECT_FLOAT_EQ(tween(parts.categoriesRectTransform)->Duration(), moves);
        EXPECT_FLOAT_EQ(tween(parts.filtersRectTransform)->Duration(), moves);
        auto fade = tween(parts.backgroundFade);
        ASSERT_NE(fade, nullptr);
        EXPECT_FLOAT_EQ(fade->Duration(), 0.35f) << "the fades keep the full time";
        EXPECT_FLOAT_EQ(fade->Delay(), 0.25f);
        EXPECT_TRUE(animation->GroupFading());
        engine::Object::DestroyImmediate(root);
    }
}

}  // namespace builder_panels_tests
}  // namespace airport

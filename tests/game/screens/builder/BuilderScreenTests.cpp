// The builder's window over the starting airport of the default pack: its cards' badges marked
// seen once shown (and kept in the badge file), the filter icons, the HUD's Build button sliding
// with the homepage's bar, and the button that takes the player to a ramp still waiting for its
// boarding desk.
#include <gtest/gtest.h>

#include <charconv>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "engine/EngineLoop.h"
#include "engine/GameObject.h"
#include "engine/ScriptableObject.h"
#include "engine/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "game/data/config/CurrencyInfo.h"
#include "game/data/config/CurrencySettings.h"
#include "game/data/config/PlayerCameraInfo.h"
#include "game/data/core/GameData.h"
#include "game/data/core/GameInitializationStatus.h"
#include "game/data/ledgerwick/Database.h"
#include "game/data/orvelle/ScreenElement.h"
#include "game/data/tinkerholt/EnumNames.h"
#include "game/scene/buildables/airfield/Ramp.h"
#include "game/scene/buildables/airfield/support/StartingAirfield.h"
#include "game/scene/buildables/registry/GameEngineBuildableManager.h"
#include "game/scene/buildables/services/FuelDepot.h"
#include "game/scene/buildables/terminal/CheckInDesk.h"
#include "game/scene/buildables/terminal/PoliceControl.h"
#include "game/scene/buildables/terminal/SecurityGate.h"
#include "game/scene/buildables/terminal/Shop.h"
#include "game/simulation/core/GameEngine.h"
#include "platform/crashreport/CrashReporter.h"
#include "game/scene/placement/BuilderContentManager.h"
#include "game/scene/ui/UIManager.h"
#include "game/scene/views/camera/PlayerCamera.h"
#include "game/screens/builder/UIBuilder.h"
#include "game/screens/builder/UIBuilderItem.h"
#include "game/screens/builder/UIBuilderNotifications.h"
#include "game/screens/framework/NavigationButtons.h"
#include "game/screens/hud/RunningGameUi.h"
#include "game/screens/kit/NotificationBadgeViews.h"
#include "game/data/config/BuildableConfiguration.h"
#include "game/data/config/BuildableLevelingData.h"
#include "game/data/config/PlayerLevelSettings.h"
#include "game/scene/placement/BuildableExtensions.h"
#include "game/services/airlines/Player.h"
#include "game/services/progression/CurrencyManager.h"
#include "game/services/progression/PlayerLevelManager.h"
#include "game/services/progression/inventory/PlayerInventory.h"
#include "platform/localization/Localization.h"
#include "platform/messenger/Messenger.h"
#include "game/data/core/BroadcastEvents.h"
#include "game/scene/builder/BuildableReactiveVariable.h"

namespace airport {
namespace builder_screen_tests {

// Fixture for the builder's window: on top of the starting airfield it loads the English texts,
// gives the currency manager its settings, then creates the content manager, the HUD and the
// builder in one scene. The tests drive the window through UIManager's static calls and read the
// result from builder_ or from objects found by name. Nothing moves by itself: layout, fades,
// slides and camera flights advance only when a test steps the engine loop, so a check placed
// before its step sees the former state.
class BuilderScreen : public testing::StartingAirfield {
protected:
    void SetUp() override {
        StartingAirfield::SetUp();
        // The tests compare whole English sentences such as "Unlocks at level 2", so the real text
        // file is loaded rather than a stub. A reworded entry there has to be matched in the
        // expectations below.
        std::ifstream file(testing::DefaultContentRoot() / "localization" / "English.json");
        const std::string json((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        platform::Localization::LoadFromJson("English", json);
        currencies_.Set(ContentPack::Current()->All<CurrencyInfo>(), {});
        CurrencyManager::Initialize(&currencies_);
        BuilderContentManager::CreateInScene();
        GameInitializationStatus::TagGameAsReady();
        RunningGameUi::CreateInScene();
        builder_ = UIBuilder::CreateInScene();
        // The view flag is static and two of the tests switch it, so each test sets it to the
        // interior before its first frame.
        UIManager::IsExteriorView().SetValue(false);
        engine::EngineLoop::Step(2);
    }
    static engine::GameObject* Named(const std::string& name) { return engine::GameObject::Find(name); }
    // ASSERT_TRUE works only in a function returning void, so Open hands back no result. A failure
    // here ends Open alone; the calling test goes on to its next line.
    void Open() {
        UIManager::OpenBuilderScreen();
        engine::EngineLoop::Step(2);
        ASSERT_TRUE(UIManager::IsBuilderScreenOpened());
    }

    // The cards the recycled list shows once it has laid them out (a frame).
    std::vector<UIBuilderItem*> ShownCards() {
        engine::EngineLoop::Step();
        return builder_->Cards();
    }

    // The catalogue's model of a kind, as the builder lists it.
    static Buildable* Model(const std::string& id) {
        // Null entries in the list are skipped and the first match wins. An unknown id gives null,
        // which each caller asserts against before using the model.
        for (Buildable* buildable : BuilderContentManager::Instance()->Available())
            if (buildable && buildable->BuildableId() == id) return buildable;
        return nullptr;
    }
    // Used for failure messages only. Every line gets the separator after it, the last included:
    // "a" and "b" give "a | b | ".
    static std::string Joined(const std::vector<std::string>& lines) {
        std::string all;
        for (const std::string& line : lines) all += line + " | ";
        return all;
    }

    // The currency manager is given this object's address, so it is a member: a local of SetUp
    // would be gone before the test body ran.
    CurrencySettings currencies_;
    UIBuilder* builder_ = nullptr;
};

// Follows one leaf of the badge tree through its whole life: counted, still counted while its card
// fades, gone after the fade, still gone after a refill, and at last present as a key in the file.
// A second part closes the window early to check the other way a card becomes seen.
TEST_F(BuilderScreen, ACardShownInTheBuilderMarksItsBadgeSeenAndTheMarkIsWrittenToTheBadgeFile) {
    // The database is opened before any card is shown, so that the mark made later has a file to
    // be flushed to.
    ASSERT_TRUE(Pipwhistle::DatabaseManager::Instance().Init(NotificationBadgeDatabaseInitializer::DatabasePath(), Ledgerwick::LoggingLevel::OFF));
    // Held by reference: the later checks read the live tree, not a copy taken before the cards
    // were shown.
    Pipwhistle::NotificationBadgeTreeElement& tree = UIBuilderNotificationManager::BuilderTree();
    const std::string leaf = "interior/TerminalService/checkin_desk";
    ASSERT_TRUE(tree.ContainsLeaf(leaf)) << "the desk can be built: its leaf counts";
    // Taken before the window opens, since showing cards is what lowers the count.
    const int before = tree.CurrentCount("interior");
    Open();
    UIBuilderItem* desk = nullptr;
    for (UIBuilderItem* card : ShownCards())
        if (card->GetBuildable() && card->GetBuildable()->BuildableId() == "checkin_desk") desk = card;
    ASSERT_NE(desk, nullptr);
    EXPECT_TRUE(tree.ContainsLeaf(leaf)) << "seen only once its fade ends";
    // 120 frames of 0.02 s make 2.4 s, which leaves a margin over the fade.
    engine::EngineLoop::Step(120, 0.02);  // past the 1.7 s fade
    EXPECT_FALSE(tree.ContainsLeaf(leaf));
    // Only "less than" is asked for, not exactly one less: the other cards on show run their own
    // fades in the same frames and may leave the count too.
    EXPECT_LT(tree.CurrentCount("interior"), before);
    // Asking for a leaf that has gone gives 0 rather than an error.
    EXPECT_EQ(tree.CurrentCount(leaf), 0);

    // The content manager's next refill keeps it seen; the mark reaches the file at the flush.
    BuilderContentManager::Instance()->UpdateContent();
    engine::EngineLoop::Step();
    EXPECT_FALSE(tree.ContainsLeaf(leaf));
    // Forces the queued writes out now. The file is then read through a separate connection, so
    // the check sees what was stored and not what the tree remembers.
    Pipwhistle::DatabaseManager::Instance().WritingPendingChanges();
    auto db = Ledgerwick::Database::OpenForInspection(NotificationBadgeDatabaseInitializer::DatabasePath());
    std::vector<std::string> keys;
    // The callback runs for each row. The query selects a single column, hence index 0, and the
    // key stored there is the leaf's full path.
    db->ExecuteRead("SELECT key FROM \"Builder\";", [&keys](const Ledgerwick::DataReader& r) { keys.emplace_back(r.GetText(0)); });
    EXPECT_NE(std::find(keys.begin(), keys.end(), leaf), keys.end());

    // Cards hidden before their fade ends are seen as well (the fade stopped early).
    std::vector<std::string> counted;
    // Looks for a category whose cards are still counted. Each turn steps two frames, one here and
    // one inside ShownCards, so that the new category's cards are laid out before they are read.
    for (BuildableCategory category : builder_->CategoryButtons()) {
        builder_->SelectCategory(category, true);
        engine::EngineLoop::Step();
        for (UIBuilderItem* card : ShownCards())
            if (card->GetBuildable())
                if (const std::string path = UIBuilderNotificationManager::GetBuildableNotificationPath(*card->GetBuildable()); tree.ContainsLeaf(path))
                    counted.push_back(path);
        // Stopping at the first such category keeps its cards on show when the window closes.
        // Going on to the next would replace them, and the closing would no longer be what marks
        // them.
        if (!counted.empty()) break;
    }
    ASSERT_FALSE(counted.empty()) << "another category lists a kind still counted";
    UIManager::CloseBuilderScreen();
    engine::EngineLoop::Step();
    // A single frame after the closing is enough, so the mark can't have come from a fade running
    // to its end.
    for (const std::string& path : counted) EXPECT_FALSE(tree.ContainsLeaf(path)) << path;
}

// Button objects are named after the category's enum name, and the sprite is built from the same
// name: TerminalService gives "Icons/SP_Icon_Category_TerminalService". Renaming an enum value
// therefore changes both the object looked up and the icon expected.
TEST_F(BuilderScreen, FilterButtonsCarryTheirIconsAndTheSelectedOnesIconIsYellow) {
    Open();
    for (BuildableCategory category : builder_->CategoryButtons()) {
        const std::string name = Tinkerholt::Extensions::EnumNames<BuildableCategory>::Name(category);
        engine::GameObject* button = Named(name);
        ASSERT_NE(button, nullptr) << name;
        auto* icon = button->transform()->Find("Icon")->gameObject()->GetComponent<engine::ui::Image>();
        EXPECT_EQ(icon->sprite, "Icons/SP_Icon_Category_" + name);
        // The colour is checked only on buttons that can be pressed; the tint of a disabled one is
        // left open. Among the others the current category has the selected colour and the rest
        // plain white.
        if (button->GetComponent<engine::ui::Button>()->IsInteractable()) {
            EXPECT_EQ(icon->color, category == builder_->CurrentCategory() ? BuilderUICategoryButton::kSelectedColor : engine::Color(1, 1, 1, 1)) << name;
        }
    }
    engine::GameObject* stash = Named("FilterStash");
    ASSERT_NE(stash, nullptr);
    EXPECT_EQ(stash->transform()->Find("Icon")->gameObject()->GetComponent<engine::ui::Image>()->sprite, "Icons/SP_Icon_Stash_In");
}

TEST_F(BuilderScreen, TheBuildButtonSlidesAwayAndBackWithTheHomepagesBar) {
    engine::GameObject* button = Named("OpenBuilderButton");
    ASSERT_NE(button, nullptr);
    // The slide moves the button's parent, so the position is read there; the button's own offset
    // within that parent isn't what changes.
    auto* root = button->transform()->Parent()->gameObject()->GetComponent<engine::ui::RectTransform>();
    EXPECT_EQ(root->anchoredPosition.y, 0.0f);
    UIManager::HideBottomHomepageButtons();
    // 40 frames of 0.02 s make 0.8 s, so the slide has ended and the resting position can be
    // compared.
    engine::EngineLoop::Step(40, 0.02);  // past the 0.5 s slide
    // Hidden means one full screen height below the start: on a screen 1080 high, y goes from 0 to
    // -1080. The distance follows the screen and is no fixed number.
    EXPECT_FLOAT_EQ(root->anchoredPosition.y, -static_cast<float>(engine::ui::Screen::height()));
    UIManager::ShowBottomHomepageButtons();
    engine::EngineLoop::Step(40, 0.02);
    EXPECT_FLOAT_EQ(root->anchoredPosition.y, 0.0f);
}

// Goes through the button's life in order: absent while every ramp has a desk, present once a bare
// ramp is placed, without effect in the exterior view, active in the interior one, and harmless
// once its ramp is destroyed. The builder is opened at the start and must still be open when the
// interior click comes.
TEST_F(BuilderScreen, TheRampButtonShowsForARampWithoutDeskAndTakesThePlayerThereOnlyInside) {
    Open();
    engine::GameObject* toRamp = Named("MoveToRamp");
    EXPECT_EQ(toRamp, nullptr) << "every ramp of the starting airport has its desk";

    // Put 50 units along x from the first ramp, and placed while the builder is already open: the
    // button has to appear on the next frame without the window being reopened.
    Ramp& ramp = Place<Ramp>("ramp_short_haul", std::as_const(Registry().Ramps())[0]->BuildableTransform().Position() + engine::Vector3{50, 0, 0});
    // The case rests on this ramp having no desk. If placing one ever brought a desk along, the
    // test stops here instead of failing further on.
    ASSERT_TRUE(ramp.BoardingDesks().empty());
    engine::EngineLoop::Step();
    toRamp = Named("MoveToRamp");
    ASSERT_NE(toRamp, nullptr);
    auto* button = toRamp->GetComponent<OpenBuilderAndMoveToRampButton>();
    EXPECT_EQ(button->GetRamp(), &ramp);

    // A camera rig looking at the terminal from away: the zone is off the screen's centre.
    auto cameraInfo = engine::ScriptableObject::CreateInstance<PlayerCameraInfo>();
    const engine::Vector3 zone = ramp.GetCenterOfBuildableZone();
    // The camera stands 400 above the zone and 400 behind it along z. Looking down at 45 degrees
    // it meets the zone's height at the zone's own z, but 300 to the side in x. That offset leaves
    // the flight some distance to cover; with the zone already centred there might be no
    // transition to see.
    cameraInfo->startingCameraPosition = cameraInfo->exteriorCameraPosition = zone + engine::Vector3{300, 400, -400};
    cameraInfo->startingCameraRotation = cameraInfo->exteriorCameraRotation = {45, 0, 0};
    cameraInfo->cameraFieldOfViewExterior = 40;
    cameraInfo->cameraClippingPlaneNearExterior = 1;
    cameraInfo->cameraClippingPlaneFarExterior = 5000;
    // The rig receives a plain pointer to the settings, which cameraInfo keeps alive until the end
    // of the test.
    PlayerCamera* camera = PlayerCamera::CreateRig(cameraInfo.get(), engine::Bounds({0, -0.5f, 0}, {4000, 1, 4000}),
                                                   engine::Bounds({0, -0.5f, 1500}, {100, 1, 100}), {0, 0, 1500});
    engine::EngineLoop::Step(5, 0.02);

    // Outside, nothing happens.
    UIManager::IsExteriorView().SetValue(true);
    button->Button()->onClick.Invoke();
    // Both halves are checked: the click neither closes the window nor starts a flight. The same
    // button is then pressed again with nothing but the view flag changed, so the flag alone
    // explains the difference.
    EXPECT_TRUE(UIManager::IsBuilderScreenOpened());
    EXPECT_FALSE(camera->InTransition());

    // Inside: the builder goes, every window closes and the camera flies to the desk's zone.
    UIManager::IsExteriorView().SetValue(false);
    button->Button()->onClick.Invoke();
    engine::EngineLoop::Step();
    EXPECT_FALSE(UIManager::IsBuilderScreenOpened());
    EXPECT_FALSE(UIManager::IsScreenOpened());
    // Read one frame after the click, while the camera is still under way. The arrival itself
    // isn't tested, and stepping much longer before this line would let the flight end.
    EXPECT_TRUE(camera->InTransition());

    // A ramp gone since is not followed.
    button->SetRamp(&ramp);
    engine::Object::DestroyImmediate(ramp.gameObject());
    // The button must notice the destroyed ramp by itself. From here on the local reference ramp
    // is dead too and must not be used.
    EXPECT_EQ(button->GetRamp(), nullptr);
    // No expectation follows: the click only has to return without touching the destroyed ramp.
    button->Button()->onClick.Invoke();
}

// ---- the capacity line ----

TEST_F(BuilderScreen, TheCapacityLineSumsThePlacedAirportAndReportsTheValuesWithoutOne) {
    GameEngineBuildableManager& registry = Registry();
    // One moment is taken for all the sums, because speeds and capacities are asked for at a given
    // time.
    const int64_t now = GameEngine::GetTime();
    float gates = 0, police = 0, desks = 0;
    for (SecurityGate* gate : registry.SecurityGates()) gates += gate->Twin().PAXSpeed(now);
    for (PoliceControl* control : registry.PoliceControls()) police += control->Twin().PAXSpeed(now);
    for (CheckInDesk* desk : std::as_const(registry.CheckInDesks())) desks += desk->Twin().PAXSpeed(now);
    // Without this the Security line could match even if police controls were left out of it,
    // since they would add nothing.
    ASSERT_GT(police, 0) << "the starting airport has a police control";
    // Writes the shortest text that reads back as the same float, whatever the locale: 180.0f
    // gives "180" and 2.5f gives "2.5". to_chars adds no closing zero, so the string is built from
    // the start of the buffer to the returned end.
    auto number = [](float value) {
        char buffer[32];
        return std::string(buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr);
    };
    int64_t shopIncome = 0;
    // The registry's shops may be of other subcategories, and only those of subcategory Shop count
    // towards this line.
    for (Shop* shop : std::as_const(registry.Shops()))
        if (shop->Configuration()->SubCategory() == BuildableSubCategory::Shop) shopIncome += shop->Twin().IncomeByPaxAmount();
    ASSERT_GT(shopIncome, 0);
    int64_t fuel = 0;
    for (FuelDepot* depot : std::as_const(registry.FuelDepots())) fuel += depot->Twin().Capacity(now);
    ASSERT_GT(fuel, 0);
    // The texts are compared exactly, so the sums stay in float and are multiplied by 60 last;
    // another order could round differently and change a digit. Desks with a total speed of 3 give
    // "180 passengers an hour". The Luxury entry shows that an empty sum still yields a line, with
    // 0, and not an empty text.
    const std::vector<std::pair<BuildableSubCategory, std::string>> lines{
        {BuildableSubCategory::CheckIn, "<sprite=11 tint=1> " + number(60.0f * desks) + " passengers an hour"},
        {BuildableSubCategory::Security, "<sprite=11 tint=1> " + number(60.0f * (gates + police)) + " passengers an hour"},
        {BuildableSubCategory::Fuel, "<sprite=3 tint=1> " + std::to_string(fuel) + " capacity"},
        {BuildableSubCategory::Shop, "<sprite=0 tint=1> " + std::to_string(shopIncome) + " <sprite=11 tint=1> a passenger"},
        {BuildableSubCategory::Luxury, "<sprite=0 tint=1> 0 <sprite=11 tint=1> a passenger"},
    };
    for (const auto& [sub, line] : lines) EXPECT_EQ(UIBuilder::ComputeSubCategoryDetails(sub), line) << static_cast<int>(sub);

    // The worksites and any value past Stash have no line and are reported; the others without
    // a line give the empty text quietly.
    struct Case {
        // Kept as a plain number so that values without an enumerator, such as 200, can be passed
        // through the cast.
        int value;
        bool reported;
    };
    for (const Case c : {Case{31, true}, Case{32, true}, Case{38, true}, Case{200, true}, Case{0, false}, Case{37, false}, Case{4, false}}) {
        // Counted afresh before each call, so reports left by earlier cases or by the setup don't
        // matter: a reported value must add exactly one, a quiet one none.
        const size_t reports = platform::CrashReporter::Reports().size();
        EXPECT_EQ(UIBuilder::ComputeSubCategoryDetails(static_cast<BuildableSubCategory>(c.value)), "") << c.value;
        EXPECT_EQ(platform::CrashReporter::Reports().size(), reports + (c.reported ? 1 : 0)) << c.value;
    }
}

// ---- filters, sort and cards ----

TEST_F(BuilderScreen, EachFilterListsItsKindsInTheFourKeyOrderWithAllFirstAndStashLast) {
    // Gives the Stash filter something to list; the last part of the test counts on this being the
    // one stashed kind of its category.
    Player::Inventory().Buildables().Add(*GameData::GetBuildableTemplate("checkin_desk"));
    engine::EngineLoop::Step(2);
    Open();
    for (const bool exterior : {false, true}) {
        UIManager::CloseBuilderScreen();
        // Switched while the window is closed, so the category buttons read below come from a
        // fresh opening in that view.
        UIManager::IsExteriorView().SetValue(exterior);
        Open();
        for (BuildableCategory category : builder_->CategoryButtons()) {
            builder_->SelectCategory(category, true);
            const std::vector<BuildableSubCategory> subs = builder_->SubCategoryButtons();
            const std::string name = Tinkerholt::Extensions::EnumNames<BuildableCategory>::Name(category);
            SCOPED_TRACE(name);
            ASSERT_GE(subs.size(), 2u);
            EXPECT_EQ(subs.front(), BuildableSubCategory::None);
            EXPECT_EQ(subs.back(), BuildableSubCategory::Stash);
            // Skips the first and last buttons, already checked above. Writing i + 1 < size avoids
            // subtracting from an unsigned size. With None, one filter and Stash, only index 1 is
            // visited.
            for (size_t i = 1; i + 1 < subs.size(); ++i) {
                EXPECT_TRUE(SubCategoryBelongsTo(subs[i], category));
                const auto all = GameData::AllBuildables();
                EXPECT_TRUE(std::any_of(all.begin(), all.end(), [&](const BuildableConfiguration* c) { return c && c->SubCategory() == subs[i]; }))
                    << "an unused filter has no button";
            }
            for (BuildableSubCategory sub : subs) {
                builder_->SelectSubCategory(sub);
                // Starts at the lowest key, so the first kind is never found out of order. It is
                // declared inside the loop because each filter's list is sorted on its own.
                std::tuple<int, int, int64_t, float> last{0, 0, 0, 0};
                for (Buildable* kind : builder_->ViewList()) {
                    const BuildableConfiguration& c = *kind->Configuration();
                    // None takes the whole category, and Stash those of it found in the inventory.
                    // Any other filter takes its own kinds plus the category's kinds that have no
                    // subcategory, so such a kind appears under each of those filters.
                    const bool listed = sub == BuildableSubCategory::None    ? c.Category() == category
                                        : sub == BuildableSubCategory::Stash ? c.Category() == category && BuildableExtensions::ExistInInventory(*kind)
                                                                             : c.SubCategory() == sub || (c.Category() == category && c.SubCategory() == BuildableSubCategory::None);
                    EXPECT_TRUE(listed) << kind->BuildableId();
                    const BuildableLevelingData* leveling = BuildableExtensions::LevelingData(*kind);
                    const CurrencyInfo* currency = c.Price().Currency();
                    // Compared from left to right: unlock level, currency type, price,
                    // construction time. A kind without levelling data counts as level 1, one
                    // without a currency as type 0. At the same level and currency, a price of 300
                    // comes before 500 however long it takes to build; time decides only between
                    // equal prices.
                    const std::tuple<int, int, int64_t, float> key{leveling ? leveling->UnlockLevel() : 1, currency ? static_cast<int>(currency->Type()) : 0,
                                                                   c.Price().Value(), kind->ConstructionTime()};
                    // Equal keys pass, so no order is demanded between kinds that tie on all four.
                    EXPECT_FALSE(key < last) << kind->BuildableId() << " out of order";
                    last = key;
                }
                // The list shows the first kinds, a card each, in order, as many as it has room for.
                const std::vector<UIBuilderItem*> cards = ShownCards();
                // The list may have fewer cards than kinds, but never none while there is
                // something to list.
                ASSERT_EQ(cards.empty(), builder_->ViewList().empty());
                ASSERT_LE(cards.size(), builder_->ViewList().size());
                for (size_t i = 0; i < cards.size(); ++i) EXPECT_EQ(cards[i]->GetBuildable(), builder_->ViewList()[i]) << i;
            }
        }
    }
    // The stashed desk is listed by the terminal's Stash filter alone.
    UIManager::CloseBuilderScreen();
    UIManager::IsExteriorView().SetValue(false);
    Open();
    builder_->SelectCategory(BuildableCategory::TerminalService, true);
    builder_->SelectSubCategory(BuildableSubCategory::Stash);
    ASSERT_EQ(builder_->ViewList().size(), 1u);
    EXPECT_EQ(builder_->ViewList()[0]->BuildableId(), "checkin_desk");
}

TEST_F(BuilderScreen, ATapAsksThePlacerForTheKindAndTheWindowScrollsBackToTheLastOneAsked) {
    Buildable* desk = Model("checkin_desk");
    ASSERT_NE(desk, nullptr);
    // Set before the window has ever been shown, to prove that the first showing clears it. The
    // variable is static, so a value can be there before any tap.
    UIBuilder::LastSelectedBuildable().SetValue(desk);
    Open();
    EXPECT_EQ(UIBuilder::LastSelectedBuildable().Value(), nullptr) << "emptied the first time the window shows";
    std::vector<std::pair<Buildable*, BuildableSkin*>> asked;
    const auto listener = platform::Messenger::AddListener<Buildable*, BuildableSkin*>(
        BroadcastEvents::BuildableSelectedInBuilder, [&asked](Buildable* b, BuildableSkin* skin) { asked.emplace_back(b, skin); });
    UIBuilderItem* card = nullptr;
    for (UIBuilderItem* each : ShownCards())
        if (each->GetBuildable() == desk) card = each;
    ASSERT_NE(card, nullptr);
    ASSERT_NE(card->GetComponent<UIBuilderItemSelectable>(), nullptr);
    card->GetComponent<engine::ui::Button>()->onClick.Invoke();
    // The callback writes to a local by reference, so it is removed before the assertions on what
    // it collected can end the test.
    platform::Messenger::RemoveListener(BroadcastEvents::BuildableSelectedInBuilder, listener);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].first, desk);
    // The message carries the skin chosen on the card as well as the kind, so a listener needn't
    // look the card up.
    EXPECT_EQ(asked[0].second, card->SelectedSkin());
    EXPECT_EQ(UIBuilder::LastSelectedBuildable().Value(), desk);

    // Elsewhere in the catalogue, the window comes back to the last kind's category, its card in view.
    UIManager::CloseBuilderScreen();
    engine::EngineLoop::Step();
    Open();
    EXPECT_EQ(UIBuilder::LastSelectedBuildable().Value(), desk) << "kept on later openings";
    builder_->SelectCategory(BuildableCategory::TerminalService, true);
    ASSERT_FALSE(builder_->ViewList().empty());
    // The last kind of the list is the one most likely to lie outside the first cards, which makes
    // the window really scroll. The value is set directly, since no card may be on show to tap.
    Buildable* lastKind = builder_->ViewList().back();
    UIBuilder::LastSelectedBuildable().SetValue(lastKind);
    // Leaves the kind's category, so that scrolling back has to change category as well as
    // position.
    builder_->SelectCategory(BuildableCategory::Decoration, true);
    ShownCards();
    builder_->ScrollToLastSelected();
    EXPECT_EQ(builder_->CurrentCategory(), BuildableCategory::TerminalService);
    // The filter returns to None, which lists the whole category and so is sure to contain the
    // kind.
    EXPECT_EQ(builder_->CurrentSubCategory(), BuildableSubCategory::None);
    const std::vector<UIBuilderItem*> cards = ShownCards();
    EXPECT_TRUE(std::any_of(cards.begin(), cards.end(), [lastKind](UIBuilderItem* c) { return c->GetBuildable() == lastKind; }))
        << "the last kind of " << builder_->ViewList().size() << " is in view";
}

// Checks the texts first, straight from InformationLines without any window, then turns a real
// card over and back to see that it shows those same lines.
TEST_F(BuilderScreen, TheCardsBackListsTheKindsFiguresInOrder) {
    struct Case {
        const char* id;
        std::vector<std::string> parts;  // in order, each within one line
    };
    // The figures are those of the default content pack, so a change of balance there has to be
    // matched here.
    const std::vector<Case> cases{
        {"shop", {"Daily cost: <sprite=0>20", "+10 XP", "<sprite=11 tint=1>", "a passenger", "Rent ", "Attractiveness 50 %",
                  "<sprite=11 tint=1> 120 passengers an hour"}},
        {"security_gate", {"XP", "180 passengers an hour"}},
        {"catering_building", {"XP", "<sprite=8 tint=1> 26 meals a day", "<sprite=8 tint=1> Capacity 600", "Up to 4 trucks"}},
        {"fuel_depot", {"XP", "<sprite=3 tint=1> Capacity 50000", "Range 150"}},
        {"fuel_station", {"XP", "Up to 4 trucks"}},
        {"ramp_general_aviation", {"XP", "<sprite=2 tint=1> About 12 flights a day", "150 a take-off", "Parking <sprite=0>40"}},
        {"ramp_short_haul", {"XP", "<sprite=2 tint=1> Up to 8 flights a day"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        Buildable* kind = Model(c.id);
        ASSERT_NE(kind, nullptr);
        const std::vector<std::string> lines = UIBuilderItem::InformationLines(*kind);
        size_t at = 0;
        for (const std::string& part : c.parts) {
            // The search starts at the line of the previous match, not after it, so several parts
            // may sit in one line, as "<sprite=11 tint=1>" and "a passenger" can. After a miss the
            // position stays put, and the remaining parts are still checked.
            size_t found = at;
            while (found < lines.size() && lines[found].find(part) == std::string::npos) ++found;
            EXPECT_LT(found, lines.size()) << "\"" << part << "\" missing or out of order in " << Joined(lines);
            if (found < lines.size()) at = found;
        }
        for (const std::string& line : lines) EXPECT_EQ(line.find('#'), std::string::npos) << "a placeholder left: " << line;
    }

    // The card turns over to its lines and back to the state of its lock situation.
    Open();
    builder_->SelectCategory(BuildableCategory::DutyFree, true);
    UIBuilderItem* shop = nullptr;
    for (UIBuilderItem* card : ShownCards())
        if (card->GetBuildable()->BuildableId() == "shop") shop = card;
    ASSERT_NE(shop, nullptr);
    ASSERT_EQ(shop->CurrentState(), UIBuilderItem::State::Locked) << "the shop comes at level 2";
    engine::GameObject* toggle = shop->gameObject()->transform()->Find("InfoToggle")->gameObject();
    toggle->GetComponent<engine::ui::Button>()->onClick.Invoke();
    EXPECT_TRUE(shop->InformationShown());
    // The pointer is kept across both clicks: turning the card back hides the line object and
    // doesn't destroy it.
    auto* first = shop->gameObject()->transform()->Find("InfoLine0")->gameObject();
    EXPECT_TRUE(first->ActiveSelf());
    EXPECT_EQ(first->GetComponent<engine::ui::Text>()->text(), UIBuilderItem::InformationLines(*shop->GetBuildable())[0]);
    EXPECT_FALSE(shop->gameObject()->transform()->Find("Cost")->gameObject()->ActiveSelf());
    toggle->GetComponent<engine::ui::Button>()->onClick.Invoke();
    // Turning back returns to the state the card had before, here Locked, and not to a fixed
    // default.
    EXPECT_EQ(shop->CurrentState(), UIBuilderItem::State::Locked);
    EXPECT_FALSE(first->ActiveSelf());
}

TEST_F(BuilderScreen, TheLockTextFollowsTheFirstRuleThatApplies) {
    Buildable* shop = Model("shop");
    Buildable* desk = Model("checkin_desk");
    ASSERT_TRUE(shop && desk);
    EXPECT_EQ(UIBuilderItem::UnlockConditionText(*shop), "Unlocks at level 2");
    EXPECT_EQ(UIBuilderItem::UnlockConditionText(*desk), "Unlocks at level 1");

    // An unlock level above the game's last level is coming soon.
    PlayerLevelSettings lastLevelOne;
    lastLevelOne.Set(1000, 1, {});
    // Settings() returns a reference to the shared pointer, so the assignment below swaps it for
    // the whole game. The old value is put back before lastLevelOne goes out of scope; the checks
    // in between are EXPECTs, so a mismatch doesn't skip that.
    const PlayerLevelSettings* kept = PlayerLevelManager::Settings();
    PlayerLevelManager::Settings() = &lastLevelOne;
    EXPECT_EQ(UIBuilderItem::UnlockConditionText(*shop), "Coming soon");
    // The desk's level 1 isn't above a last level of 1, so it keeps its normal text; only the
    // shop, at level 2, goes past the limit.
    EXPECT_EQ(UIBuilderItem::UnlockConditionText(*desk), "Unlocks at level 1");
    PlayerLevelManager::Settings() = kept;

    // A blueprint not yet activated without a pass rank shows no text.
    auto* configuration = const_cast<BuildableConfiguration*>(shop->Configuration());
    configuration->SetNeedsBlueprint(true);
    EXPECT_EQ(UIBuilderItem::UnlockConditionText(*shop), "");
    configuration->SetNeedsBlueprint(false);
}

}  // namespace builder_screen_tests
}  // namespace airport

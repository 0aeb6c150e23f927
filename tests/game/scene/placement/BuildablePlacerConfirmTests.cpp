// The placer's confirmation on the default airport of a new game, in the terminal: a desk that is not
// placeable stays held; a bought one is paid once, saved and queued for construction, and the
// player stays in the builder; the build limit refuses with its count; the inventory places without
// paying, from the stashed row when there is one (its uid kept) or as a new active row; a purchase
// the player cannot afford cancels; during a funnel the purchase is forced; a decoration is held
// again after its placement. A picked-up plant moved and cancelled goes back where it stood; one
// stashed leaves the world for the inventory with its row kept. The builder's content on the same
// airport: the kinds above the player's level shown but not startable until held in the inventory,
// with one update at the end of a frame however many changes it saw.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/Application.h"
#include "engine/Clock.h"
#include "engine/EngineLoop.h"
#include "engine/GameObject.h"
#include "engine/MonoBehaviour.h"
#include "engine/Quaternion.h"
#include "engine/Transform.h"
#include "game/data/config/BuildableConfiguration.h"
#include "game/data/config/ContentPack.h"
#include "game/data/config/CurrencyInfo.h"
#include "game/data/config/CurrencySettings.h"
#include "game/data/config/support/TestPack.h"
#include "game/data/core/BroadcastEvents.h"
#include "game/data/core/CurrencyType.h"
#include "game/data/core/GameAssetCache.h"
#include "game/data/core/GameData.h"
#include "game/data/core/GameInitializationStatus.h"
#include "game/data/core/ScreenLayer.h"
#include "game/data/ledgerwick/Database.h"
#include "game/data/orvelle/ScreenElement.h"
#include "game/save/usersave/DatabaseUserSave.h"
#include "game/save/usersave/UserSaveManager.h"
#include "game/scene/buildables/core/Buildable.h"
#include "game/scene/buildables/core/BuildableTemplateObjects.h"
#include "game/scene/buildables/registry/GameEngineBuildableManager.h"
#include "game/scene/placement/BuildablePlacer.h"
#include "game/scene/placement/BuilderContentManager.h"
#include "game/scene/ui/UIManager.h"
#include "game/services/progression/CurrencyManager.h"
#include "game/services/airlines/Player.h"
#include "game/services/progression/inventory/PlayerInventory.h"
#include "game/services/tutorial/FunnelManager.h"
#include "game/simulation/core/GameEngine.h"
#include "game/simulation/equipment/QueueEstimateSettings.h"
#include "game/scene/host/GameEngineScene.h"
#include "platform/analytics/AnalyticsService.h"
#include "platform/messenger/Messenger.h"
#include "rx/Subject.h"
#include "rx/Unit.h"
#include "support/TempFolder.h"

namespace airport {
namespace placer_confirm_tests {

using engine::testing::TempFolder;
using Rows = std::vector<std::vector<std::string>>;

constexpr int64_t kStart = 1'750'000'000;
constexpr int64_t kDeskPrice = 2000;
// The terminal's free floor beside the default check-in desk (50, 650), and the desk itself.
const engine::Vector3 kFreeFloor{20, 0, 680};
const engine::Vector3 kFreeFloor2{-10, 0, 680};
const engine::Vector3 kDefaultDesk{50, 0, 650};

class FunnelRunning : public FunnelManager {
public:
    void Run(bool running) { aFunnelIsInProgress_.SetValue(running); }
};

class PlacerConfirm : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Application::SetPersistentDataPath(folder_.Path().string());
        // The pack's English texts (the popups' texts).
        engine::Application::SetContentPath(testing::DefaultContentRoot().string());
        engine::Clock::SetManualTicks(engine::Clock::kUnixEpochTicks + kStart * 10'000'000LL);
        ContentPack::SetCurrent(ContentPack::Load(testing::DefaultContentRoot().string()));
        GameData::LoadConfiguration(*ContentPack::Current());
        QueueEstimateSettings::LoadConfiguration(*ContentPack::Current());
        currencies_ = engine::ScriptableObject::CreateInstance<CurrencySettings>();
        currencies_->Set(ContentPack::Current()->All<CurrencyInfo>(), {});
        CurrencyManager::Initialize(currencies_.get());
        GameInitializationStatus::FirebaseInitialized().Raise();
        LoadAssetCache();
        engine_ = GameEngineScene::Create();
        GameEngine::InitGameDate(kStart);
        const auto save = UserSaveManager::OpenOrCreateAtStartup();
        ASSERT_TRUE(save.ok) << save.error;
        Registry().AddDefaultBuildablesToGame();
        UIManager::IsExteriorView().SetValue(false);
        placer_ = BuildablePlacer::CreateInScene();
        engine::EngineLoop::RunFrame(1.0 / 60.0);
        GameInitializationStatus::SaveFileLoaded().Raise();
        engine::EngineLoop::RunFrame(1.0 / 60.0);
        CurrencyManager::SetAmount(CurrencyType::Dollar, 10'000);
    }

    // The asset cache of loaded templates (the placer's maker reads it), as the start-up's game-data
    // step fills it: a template a frame.
    static void LoadAssetCache() {
        struct CacheLoader : engine::MonoBehaviour {};
        engine::GameObject* object = engine::GameObject::Create("AssetCacheLoader");
        rx::Subject<rx::Unit> loaded;
        bool done = false;
        rx::Disposable subscription = loaded.Subscribe([&done](const rx::Unit&) { done = true; });
        object->AddComponent<CacheLoader>()->StartCoroutine(GameAssetCache::LoadBuildables(loaded.AsObserver()));
        for (int frame = 0; frame < 10'000 && !done; ++frame) engine::EngineLoop::Step();
        subscription.Dispose();
        engine::Object::DestroyImmediate(object);
        ASSERT_TRUE(done) << "the asset cache did not load";
    }
    GameEngineBuildableManager& Registry() { return *engine_->BuildableManager(); }
    Rows Query(const std::string& sql) { return UserSaveManager::UserSave()->Database().ReadStrings(sql); }
    static BuildableConfiguration& Configuration(const std::string& id) { return *GameData::GetBuildableTemplate(id); }
    static int64_t Dollars() { return CurrencyManager::GetAmount(CurrencyType::Dollar); }
    static size_t EventCount(const std::string& name) {
        const auto& events = platform::AnalyticsService::Events();
        return static_cast<size_t>(std::count_if(events.begin(), events.end(), [&](const auto& e) { return e.name == name; }));
    }

    // What a tap on the kind's card sends; the held buildable is then put at `at` as the drag would.
    Buildable* Hold(const std::string& id, engine::Vector3 at) {
        Buildable* model = BuildableTemplateObjects::Of(&Configuration(id));
        EXPECT_NE(model, nullptr) << id;
        platform::Messenger::Broadcast<Buildable*, BuildableSkin*>(BroadcastEvents::BuildableSelectedInBuilder, model, nullptr);
        Buildable* held = BuildablePlacer::CurrentBuildable();
        EXPECT_NE(held, nullptr) << id;
        if (held) placer_->SpawnEquipmentAnimation(held, at);
        return held;
    }
    // The desks of the registry, active or not, at the point (on the grid's cell).
    int DesksAt(engine::Vector3 at) {
        int count = 0;
        auto near = [&](Buildable* b) {
            const engine::Vector3 p = b->transform()->Position();
            return b->BuildableId() == "checkin_desk" && std::abs(p.x - at.x) < 1.01f && std::abs(p.z - at.z) < 1.01f;
        };
        for (Buildable* b : Registry().Buildables()) count += b && near(b) ? 1 : 0;
        for (Buildable* b : Registry().InactiveBuildables()) count += b && near(b) ? 1 : 0;
        return count;
    }
    // A long press on the placed buildable at `at` until the placer picks it up.
    Buildable* PickUp(engine::Vector3 at) {
        const engine::Ray down{{at.x, 50, at.z}, {0, -1, 0}};
        for (int frame = 0; frame < 120 && !BuildablePlacer::CurrentBuildable(); ++frame) {
            engine::EngineLoop::RunFrame(1.0 / 30.0);
            placer_->PlayerTouchHold(down);
        }
        return BuildablePlacer::CurrentBuildable();
    }

    TempFolder folder_;
    std::unique_ptr<CurrencySettings> currencies_;
    GameEngine* engine_ = nullptr;
    BuildablePlacer* placer_ = nullptr;
};

TEST_F(PlacerConfirm, OverAnotherDeskNothingHappensAndTheDeskStaysHeld) {
    Buildable* held = Hold("checkin_desk", kDefaultDesk);
    ASSERT_NE(held, nullptr);
    EXPECT_FALSE(placer_->LastValidation().first);
    placer_->TryToPlaceCurrentBuildable();
    EXPECT_EQ(BuildablePlacer::CurrentBuildable(), held) << "still held";
    EXPECT_TRUE(placer_->EditModeOn().Value());
    EXPECT_EQ(Dollars(), 10'000);
    EXPECT_EQ(Query("SELECT COUNT(*) FROM checkin_desk;"), (Rows{{"1"}}));
}

TEST_F(PlacerConfirm, ABoughtDeskIsPaidOnceSavedAndQueuedAndTheLimitRefusesTheNext) {
    Buildable* held = Hold("checkin_desk", kFreeFloor);
    ASSERT_NE(held, nullptr);
    ASSERT_TRUE(placer_->LastValidation().first) << "free floor";
    const size_t purchases = EventCount(BuildablePlacer::BuilderElementPurchasedEvent);
    placer_->TryToPlaceCurrentBuildable();
    EXPECT_EQ(BuildablePlacer::CurrentBuildable(), nullptr);
    EXPECT_FALSE(placer_->EditModeOn().Value());
    EXPECT_EQ(Dollars(), 10'000 - kDeskPrice);
    EXPECT_EQ(EventCount(BuildablePlacer::BuilderElementPurchasedEvent), purchases + 1);
    EXPECT_EQ(held->CurrentBuilderStatus(), BuilderStatus::BeingConstructed);
    EXPECT_EQ(DesksAt(kFreeFloor), 1);
    EXPECT_EQ(Query("SELECT builder_status FROM checkin_desk WHERE buildable_uid = '" + held->UID() + "';"),
              (Rows{{"BeingConstructed"}}));
    EXPECT_FALSE(UIManager::GenericFeedbackPopupIsVisible());

    // Two desks now, the limit of level 1: the third is refused with the limit's count, unpaid.
    Buildable* third = Hold("checkin_desk", kFreeFloor2);
    ASSERT_NE(third, nullptr);
    ASSERT_TRUE(placer_->LastValidation().first);
    placer_->TryToPlaceCurrentBuildable();
    EXPECT_EQ(BuildablePlacer::CurrentBuildable(), third) << "still held after the refusal";
    ASSERT_TRUE(UIManager::GenericFeedbackPopupIsVisible());
    const std::string text = UIManager::CurrentGenericFeedbackPopup().text;
    EXPECT_EQ(text, "You can build only 2 of these at your level.");
    EXPECT_EQ(Dollars(), 10'000 - kDeskPrice);
    EXPECT_EQ(Query("SELECT COUNT(*) FROM checkin_desk;"), (Rows{{"2"}}));
}

TEST_F(PlacerConfirm, APurchaseThePlayerCannotAffordCancelsAndAFunnelForcesIt) {
    CurrencyManager::SetAmount(CurrencyType::Dollar, kDeskPrice - 1);
    ASSERT_NE(Hold("checkin_desk", kFreeFloor), nullptr);
    placer_->TryToPlaceCurrentBuildable();
    EXPECT_EQ(BuildablePlacer::CurrentBuildable(), nullptr) << "cancelled";
    EXPECT_EQ(EventCount(BuildablePlacer::BuilderElementNotEnoughCurrencyEvent), 1u);
    EXPECT_EQ(DesksAt(kFreeFloor), 0) << "the held desk went";
    EXPECT_EQ(Dollars(), kDeskPrice - 1);
    EXPECT_EQ(Query("SELECT COUNT(*) FROM checkin_desk;"), (Rows{{"1"}}));

    FunnelRunning* funnel = engine::GameObject::Create("FunnelManager")->AddComponent<FunnelRunning>();
    funnel->Run(true);
    Buildable* forced = Hold("checkin_desk", kFreeFloor);
    ASSERT_NE(forced, nullptr);
    placer_->TryToPlaceCurrentBuildable();
    EXPECT_EQ(BuildablePlacer::CurrentBuildable(), nullptr);
    EXPECT_EQ(Dollars(), -1) << "paid without the funds";
    EXPECT_EQ(forced->CurrentBuilderStatus(), BuilderStatus::BeingConstructed);
    EXPECT_EQ(Query("SELECT COUNT(*) FROM checkin_desk;"), (Rows{{"2"}}));
    funnel->Run(false);
}

// From the inventory: a new active row, or the stashed row of the same kind when there is one.
class PlacerConfirmFromInventory : public PlacerConfirm, public ::testing::WithParamInterface<bool> {};

TEST_P(PlacerConfirmFromInventory, PlacesUnpaidAndActive) {
    const bool stashedRow = GetParam();
    BuildableConfiguration& desk = Configuration("checkin_desk");
    std::string stashedUid;
    Player::Inventory().Buildables().Add(desk);
    if (stashedRow) {
        // A second desk, placed from the inventory, then stashed: its row stays, marked stashed.
        ASSERT_NE(Hold("checkin_desk", kFreeFloor2), nullptr);
        placer_->TryToPlaceCurrentBuildable();
        Buildable* second = nullptr;
        for (Buildable* b : Registry().Buildables())
            if (b->BuildableId() == "checkin_desk" && !b->IsDefaultBuildable()) second = b;
        ASSERT_NE(second, nullptr);
        stashedUid = second->UID();
        ASSERT_TRUE(placer_->TryStash(second));
        engine::EngineLoop::RunFrame(1.0 / 60.0);
        ASSERT_EQ(Player::Inventory().Buildables().Count(desk), 1);
    }
    const size_t unstocked = EventCount(BuildablePlacer::BuildableUnstockedEvent);
    Buildable* held = Hold("checkin_desk", kFreeFloor);
    ASSERT_NE(held, nullptr);
    ASSERT_TRUE(placer_->LastValidation().first);
    placer_->TryToPlaceCurrentBuildable();
    EXPECT_EQ(BuildablePlacer::CurrentBuildable(), nullptr);
    EXPECT_EQ(Dollars(), 10'000) << "nothing paid";
    EXPECT_EQ(Player::Inventory().Buildables().Count(desk), 0);
    EXPECT_EQ(EventCount(BuildablePlacer::BuildableUnstockedEvent), unstocked + 1);
    EXPECT_EQ(held->CurrentBuilderStatus(), BuilderStatus::Active) << "no construction from the inventory";
    EXPECT_FALSE(held->IsStashed());
    EXPECT_EQ(Query("SELECT COUNT(*) FROM checkin_desk;"), (Rows{{"2"}})) << "no row added for a stashed one";
    if (stashedRow) {
        EXPECT_EQ(held->UID(), stashedUid) << "the stashed row's buildable came back";
    }
}
INSTANTIATE_TEST_SUITE_P(NewRowOrStashedRow, PlacerConfirmFromInventory, ::testing::Bool());

TEST_F(PlacerConfirm, ADecorationIsHeldAgainAfterItsPlacement) {
    Buildable* plant = Hold("decoration_plant", kFreeFloor);
    ASSERT_NE(plant, nullptr);
    ASSERT_TRUE(placer_->LastValidation().first);
    placer_->TryToPlaceCurrentBuildable();
    Buildable* next = BuildablePlacer::CurrentBuildable();
    ASSERT_NE(next, nullptr) << "the next plant is held at once";
    EXPECT_NE(next, plant);
    EXPECT_EQ(next->BuildableId(), "decoration_plant");
    EXPECT_TRUE(placer_->EditModeOn().Value());
    EXPECT_EQ(plant->CurrentBuilderStatus(), BuilderStatus::BeingConstructed);
}

// An open check-in desk must be closed before it moves: plants from the inventory are picked up here.
TEST_F(PlacerConfirm, APickedUpPlantCancelledGoesBackAndOneStashedLeavesForTheInventory) {
    BuildableConfiguration& plantKind = Configuration("decoration_plant");
    Player::Inventory().Buildables().Add(plantKind, 2);
    Buildable* first = Hold("decoration_plant", kFreeFloor);
    ASSERT_NE(first, nullptr);
    placer_->TryToPlaceCurrentBuildable();
    // A decoration is held again while the inventory still has one.
    Buildable* second = BuildablePlacer::CurrentBuildable();
    ASSERT_NE(second, nullptr);
    placer_->SpawnEquipmentAnimation(second, kFreeFloor2);
    placer_->TryToPlaceCurrentBuildable();
    ASSERT_EQ(BuildablePlacer::CurrentBuildable(), nullptr) << "the inventory is empty: no third";
    ASSERT_EQ(first->CurrentBuilderStatus(), BuilderStatus::Active);
    ASSERT_EQ(second->CurrentBuilderStatus(), BuilderStatus::Active);

    const engine::Vector3 before = first->transform()->Position();
    ASSERT_EQ(PickUp(before), first) << "the long press picked the plant up";
    // Dragged away over the hall's floor...
    const engine::Ray towards{{before.x - 12, 50, before.z - 20}, {0, -1, 0}};
    for (int frame = 0; frame < 60; ++frame) {
        engine::EngineLoop::RunFrame(1.0 / 60.0);
        placer_->PlayerTouchMoveWithInfrastructure(towards);
    }
    EXPECT_GT(engine::Vector3::Distance(first->transform()->Position(), before), 5.0f) << "the drag moved it";
    // ...then the edit-mode bar's element closes while it is held: the move is cancelled.
    placer_->EditModeElement().Open(ScreenLayer::Popup);
    engine::EngineLoop::RunFrame(1.0 / 60.0);
    placer_->EditModeElement().Close();
    engine::EngineLoop::RunFrame(1.0 / 60.0);
    EXPECT_EQ(BuildablePlacer::CurrentBuildable(), nullptr);
    EXPECT_FLOAT_EQ(first->transform()->Position().x, before.x);
    EXPECT_FLOAT_EQ(first->transform()->Position().z, before.z);
    EXPECT_EQ(first->CurrentBuilderStatus(), BuilderStatus::Active);
    EXPECT_EQ(PickUp(before), first) << "its cells are taken again where it stood";
    placer_->EditModeElement().Open(ScreenLayer::Popup);
    engine::EngineLoop::RunFrame(1.0 / 60.0);
    placer_->EditModeElement().Close();
    engine::EngineLoop::RunFrame(1.0 / 60.0);

    // The second picked up and stashed from the bar: out of the world, into the inventory, its row kept.
    const std::string uid = second->UID();
    ASSERT_EQ(PickUp(second->transform()->Position()), second);
    EXPECT_TRUE(placer_->TryStashEditedBuildable());
    engine::EngineLoop::RunFrame(1.0 / 60.0);
    EXPECT_EQ(Player::Inventory().Buildables().Count(plantKind), 1);
    EXPECT_EQ(Query("SELECT stashed FROM decoration WHERE buildable_uid = '" + uid + "';"), (Rows{{"True"}}));
    EXPECT_EQ(EventCount(BuildablePlacer::BuildableStockedEvent), 1u);
    EXPECT_FALSE(placer_->EditModeOn().Value());
}

TEST_F(PlacerConfirm, TheBuilderContentFollowsLevelAndInventoryWithOneUpdateAtTheEndOfAFrame) {
    BuilderContentManager* content = BuilderContentManager::CreateInScene();
    GameInitializationStatus::TagGameAsReady();
    engine::EngineLoop::RunFrame(1.0 / 60.0);
    engine::EngineLoop::RunFrame(1.0 / 60.0);
    Buildable* shop = BuildableTemplateObjects::Of(&Configuration("shop"));
    Buildable* desk = BuildableTemplateObjects::Of(&Configuration("checkin_desk"));
    EXPECT_TRUE(content->IsAvailable(shop));
    EXPECT_FALSE(content->IsConstructable(shop)) << "a shop is unlocked at level 2";
    EXPECT_TRUE(content->IsConstructable(desk));

    const int updates = content->UpdateCount();
    Player::Inventory().Buildables().Add(Configuration("shop"));
    Player::Inventory().Buildables().Add(Configuration("pax_service"));
    Player::Inventory().Buildables().Remove(Configuration("pax_service"));
    EXPECT_EQ(content->UpdateCount(), updates) << "nothing before the frame ends";
    engine::EngineLoop::RunFrame(1.0 / 60.0);
    EXPECT_EQ(content->UpdateCount(), updates + 1) << "three changes, one update";
    EXPECT_TRUE(content->IsConstructable(shop)) << "held in the inventory";
    EXPECT_FALSE(content->IsConstructable(BuildableTemplateObjects::Of(&Configuration("pax_service"))));
    engine::EngineLoop::RunFrame(1.0 / 60.0);
    EXPECT_EQ(content->UpdateCount(), updates + 1) << "no change, no update";
}

}  // namespace placer_confirm_tests
}  // namespace airport

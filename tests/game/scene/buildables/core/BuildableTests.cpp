// What every placed buildable shares: identity, the extra placement conditions, the status
// visuals, selling (refund and the last-of-a-kind rule), stashing, moving and skins.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "game/scene/buildables/core/support/BuildableTestSupport.h"
#include "engine/Renderer.h"
#include "game/scene/builder/AreaOfEffectVisual.h"
#include "game/scene/builder/BuildableSurfaceVisual.h"
#include "game/scene/builder/BuilderArea.h"
#include "game/scene/builder/DynamicNavMeshObstacle.h"
#include "engine/Debug.h"
#include "engine/NavMeshObstacle.h"
#include "engine/Quaternion.h"
#include "engine/Transform.h"
#include "game/data/core/GameInitializationStatus.h"
#include "platform/analytics/AnalyticsService.h"
#include "platform/crashreport/CrashReporter.h"
#include "game/services/progression/FinancialOperation.h"
#include "game/scene/hud/WorldElements.h"
#include "game/scene/ui/UIElementsDisplayer.h"
#include "game/scene/ui/UIManager.h"

namespace airport {
namespace {

using testing::BuildableRig;
using testing::TestKind;
using Rows = std::vector<std::vector<std::string>>;
using C = PlacementExtraCondition;

// Each test gets its own rig, because googletest constructs a new fixture object for every test.
class BuildableBase : public ::testing::Test {
protected:
    BuildableRig rig;
};

TEST_F(BuildableBase, GeneratesItsUidOnceFromItsConfigurationIdAndAGuid) {
    TestKind* desk = rig.Spawn();
    desk->GenerateUniqueID();
    const std::string uid = desk->UID();
    // The prefix has 10 characters and a GUID in its usual text form has 36, so the whole
    // identifier is 46 long.
    ASSERT_EQ(uid.size(), std::string("test_desk_").size() + 36);
    EXPECT_EQ(uid.rfind("test_desk_", 0), 0u);
    // A GUID's first group has 8 digits, which puts its first hyphen at index 10 + 8 = 18.
    EXPECT_EQ(uid[10 + 8], '-');
    // Neither a repeated request nor Initialize may replace an identifier that is already set,
    // since save rows are looked up by it.
    desk->GenerateUniqueID();
    desk->Initialize();
    EXPECT_EQ(desk->UID(), uid);
    EXPECT_NE(rig.Spawn()->UID(), uid);
}

TEST_F(BuildableBase, TellsItsOrientationWithinATenthOfADegree) {
    struct Case {
        float yaw;
        bool perpendicular;
        bool inverted;
    };
    // The pairs sit on both sides of the tolerance: 89.95 is 0.05 off and counts as perpendicular,
    // 89.8 is 0.2 off and does not. 179.85 is 0.15 short of a half turn, so it is not inverted.
    // -90 is the same heading as 270 and must give the same answer.
    const Case cases[] = {{0.0f, false, false},  {90.0f, true, false},    {89.95f, true, false}, {89.8f, false, false},
                          {270.05f, true, false}, {180.0f, false, true}, {-90.0f, true, false}, {179.85f, false, false}};
    TestKind* desk = rig.Spawn();
    for (const Case& c : cases) {
        desk->transform()->SetLocalRotation(engine::Quaternion::Euler(0.0f, c.yaw, 0.0f));
        EXPECT_EQ(desk->IsPerpendicular(), c.perpendicular) << c.yaw;
        EXPECT_EQ(desk->IsInverted(), c.inverted) << c.yaw;
    }
}

// Every condition must hold; the wall conditions count as met (the placer handles walls).
TEST_F(BuildableBase, ExtraPlacementConditionsAllHaveToHold) {
    engine::GameObject* ground = engine::GameObject::Create("TerminalGround");
    ground->SetTag("Terminal");
    auto* area = ground->AddComponent<BuilderArea>();
    engine::GameObject* entry = engine::GameObject::Create("Entry");
    engine::GameObject* exit = engine::GameObject::Create("Exit");
    // The entry keeps heading 0 while the exit is turned to 180. A desk at yaw 0 therefore meets
    // both conditions: it has the entry's heading and is opposed to the exit's. At yaw 180 it
    // shares the exit's heading, and FaceAreaExit fails.
    exit->transform()->SetRotation(engine::Quaternion::Euler(0.0f, 180.0f, 0.0f));
    area->SetEntryPoint(entry->transform());
    area->SetExitPoint(exit->transform());
    // The conditions are given no area directly, so the area has to be registered with the manager
    // before a desk is asked.
    GameEngine::Instance()->BuildableManager()->SetAllAreas({area});

    struct Case {
        std::vector<std::string> conditions;
        float yaw;  // 0 faces the entry (and the exit, which looks the other way)
        bool fulfilled;
    };
    const Case cases[] = {
        {{}, 0.0f, true},
        {{"NextToWalls"}, 0.0f, true},
        {{"StickToWallsWithOrientation"}, 90.0f, true},
        {{"FaceAreaEntry"}, 0.0f, true},
        {{"FaceAreaEntry"}, 90.0f, false},
        {{"FaceAreaExit"}, 0.0f, true},
        {{"FaceAreaExit"}, 180.0f, false},
        {{"FaceAreaEntry", "StickToWallsWithOrientation"}, 90.0f, false},  // the wall does not excuse the entry
        {{"StickToWallsWithOrientation", "FaceAreaEntry"}, 90.0f, false},
        {{"NextToWalls", "FaceAreaEntry", "FaceAreaExit"}, 0.0f, true},
        {{"FaceAreaEntry", "NextToWalls"}, 180.0f, false},
    };
    // Each case has its own configuration and desk. The desk is destroyed at the end of the pass,
    // before its configuration's owner goes out of scope and before the next desk is spawned.
    for (const Case& c : cases) {
        auto config = rig.Configuration({{"extraConditionsList", c.conditions}});
        TestKind* desk = rig.Spawn(config.get());
        desk->transform()->SetRotation(engine::Quaternion::Euler(0.0f, c.yaw, 0.0f));
        EXPECT_EQ(desk->FulfillExtraPlacementConditions(), c.fulfilled) << ::testing::PrintToString(c.conditions) << " at " << c.yaw;
        engine::Object::DestroyImmediate(desk->gameObject());
    }
}

TEST_F(BuildableBase, AFaceConditionWithoutItsPointOrATaxiwayConditionOnAnotherKindIsReportedAndNotMet) {
    // With no areas registered there is no entry or exit to face, so both face conditions lack
    // their point. The taxiway condition fails for another reason: TestKind is not a kind that
    // supports it.
    GameEngine::Instance()->BuildableManager()->SetAllAreas({});
    for (const char* condition : {"FaceAreaEntry", "FaceAreaExit", "StickToTaxiway"}) {
        auto config = rig.Configuration({{"extraConditionsList", {condition}}});
        TestKind* desk = rig.Spawn(config.get());
        // Counted after the desk is spawned, so that only reports made by the check itself enter
        // the difference. Exactly one is expected per unmet condition.
        const size_t reportsBefore = platform::CrashReporter::Reports().size();
        EXPECT_FALSE(desk->FulfillExtraPlacementConditions()) << condition;
        EXPECT_EQ(platform::CrashReporter::Reports().size(), reportsBefore + 1) << condition;
    }
}

TEST_F(BuildableBase, TheRefundIsTheFlooredSellShareOfTheDollarPriceKeptIn64Bits) {
    struct Case {
        double sellPercentage;
        int64_t price;
        int64_t refund;
    };
    // Double precision on the share as written: 0.7 x 10 is 7 (not 6.99999988 from the float's
    // binary value). The price converts to dollars through single precision into the 32-bit range:
    // 16777217 is 16777216, and 10000000001 is held at 2147483647.
    const Case cases[] = {{0.5, 2000, 1000},      {0.3, 7, 2},  {0.7, 10, 7},
                          {0.0, 5000, 0},         {1.0, 1999, 1999},
                          {0.55, 3, 1},           {1.0, 0, 0},
                          {0.5, 2'000'000'000, 1'000'000'000},
                          {0.9, 16'777'217, 15'099'494},
                          {0.3, 10'000'000'001LL, 644'245'094}};
    // The product is floored, not rounded: 0.3 x 7 = 2.1 gives 2, and 0.55 x 3 = 1.65 gives 1. In
    // the large cases the price is converted first: 0.9 x 16777216 = 15099494.4 gives 15099494,
    // and 0.3 x 2147483647 = 644245094.1 gives 644245094.
    for (const Case& c : cases) {
        auto config = rig.Configuration({{"sellPercentage", c.sellPercentage}, {"price", {{"currency", "dollar"}, {"value", c.price}}}});
        TestKind* desk = rig.Spawn(config.get());
        const FinancialOperation refund = desk->GetRefundOperation();
        EXPECT_EQ(refund.Value(), c.refund) << c.sellPercentage << " x " << c.price;
        EXPECT_EQ(refund.Id(), FinancialOperationId::Dismantling);
        EXPECT_EQ(refund.Currency(), rig.dollar.get());
        EXPECT_EQ(refund.Category(), FinancialOperationCategory::TerminalShops);
        // The flag is part of the operation itself, and it is set even where the refund comes to
        // zero.
        EXPECT_TRUE(refund.Notify());
    }
}

// A kind whose upgrades add to the refund, beyond what 32 bits hold.
class UpgradedKind : public TestKind {
public:
    // The amount is added to the value before the sell share is taken. Were it added afterwards,
    // the result would be 6000001000 and not the 3000001000 expected below.
    int64_t GetRefundValue() const override { return TestKind::GetRefundValue() + 6'000'000'000LL; }
};

TEST_F(BuildableBase, ARefundAboveThe32BitRangeDoesNotWrap) {
    engine::GameObject* object = engine::GameObject::Create("Upgraded");
    auto* desk = object->AddComponent<UpgradedKind>();
    // This desk is built by hand because the rig spawns TestKind, so it needs its configuration
    // set before a refund can be asked for.
    desk->SetConfiguration(rig.configuration.get());
    // 0.5 x 6000002000, exactly.
    EXPECT_EQ(desk->GetRefundOperation().Value(), int64_t{3'000'001'000});
}

class Selling : public ::testing::Test {
protected:
    // The save is opened before the game is tagged as ready, so whatever reacts to readiness
    // already finds a database. Tests on this fixture therefore start in a running game.
    void SetUp() override {
        GameInitializationStatus::FirebaseInitialized().Raise();
        rig.OpenSave();
        GameInitializationStatus::TagGameAsReady();
    }
    // Placing leaves a construction site, and SpeedUp finishes it at once. The status check is not
    // fatal, so the desk is returned even when it fails. Without a configuration, the rig is
    // passed null.
    TestKind* Active(BuildableConfiguration* config = nullptr) {
        TestKind* desk = rig.Place(config);
        desk->SpeedUp();
        EXPECT_EQ(desk->CurrentBuilderStatus(), BuilderStatus::Active);
        return desk;
    }
    // Counts the saved rows for the identifier: 1 while the buildable is in the save, 0 once its
    // row is deleted.
    int64_t Count(const std::string& uid) {
        return static_cast<int64_t>(rig.Row(uid, "buildable_uid").size());
    }
    BuildableRig rig;
};

TEST_F(Selling, ASaleRefundsDeletesTheRowLeavesTheEngineAndDestroysTheObjectLater) {
    auto cheap = rig.Configuration({{"price", {{"currency", "dollar"}, {"value", 2000}}}});
    TestKind* desk = Active(cheap.get());
    // Copied before the sale, because the row has to be looked up by identifier after the
    // buildable has left the engine.
    const std::string uid = desk->UID();
    engine::GameObject* object = desk->gameObject();
    // Read after the desk is placed and finished, so the difference holds the refund alone: half
    // of 2000, which is 1000.
    const int64_t dollarsBefore = CurrencyManager::GetAmount(CurrencyType::Dollar);
    EXPECT_TRUE(desk->TrySell());
    EXPECT_TRUE(desk->IsBeingSold());
    EXPECT_EQ(CurrencyManager::GetAmount(CurrencyType::Dollar), dollarsBefore + 1000);
    EXPECT_EQ(Count(uid), 0);
    EXPECT_FALSE(GameEngine::Instance()->BuildableManager()->Buildables().Contains(desk));
    bool sold = false;
    // Goes through all recorded events and keeps the verdict on the last sale event. That event's
    // first parameter must be the configuration id, not the identifier of this one desk.
    for (const auto& event : platform::AnalyticsService::Events())
        if (event.name == Buildable::BuilderElementSoldEvent)
            sold = !event.parameters.empty() && event.parameters[0] == std::pair<std::string, std::string>{"element_id", "test_desk"};
    EXPECT_TRUE(sold);
    // The sale must leave exactly one dismantling row, with the same 1000 that was added to the
    // balance.
    EXPECT_EQ(UserSaveManager::UserSave()->Database().ReadStrings("SELECT value FROM financial_operation WHERE operation_id = 'Dismantling';"),
              (Rows{{"1000"}}));
    EXPECT_TRUE(engine::IsAlive(object));  // destroyed 0.3 s later
}

TEST_F(Selling, TheLastOfAKindThatMustKeepOneIsRefusedWithTheMessage) {
    // Both desks below use this one configuration, which makes them the same kind for the rule.
    auto mustKeepOne = rig.Configuration({{"cantSellLast", true}});
    TestKind* first = Active(mustKeepOne.get());
    EXPECT_FALSE(first->CanDismantle());
    EXPECT_FALSE(first->TrySell());
    EXPECT_TRUE(UIManager::GenericFeedbackPopupIsVisible());
    // A refused sale must leave the save untouched, so the row is still there.
    EXPECT_EQ(Count(first->UID()), 1);

    // With two in place the rule no longer binds, and the second can be sold. That sale makes the
    // first the last one again, so it is refused as before.
    TestKind* second = Active(mustKeepOne.get());
    EXPECT_TRUE(second->CanStash());
    EXPECT_TRUE(second->TrySell());
    EXPECT_FALSE(first->TrySell());
}

TEST_F(Selling, AnUneditableBuildableIsNeitherSoldNorMovedAndSaysNothing) {
    auto locked = rig.Configuration({{"uneditable", true}});
    TestKind* desk = Active(locked.get());
    // The popup is reached through static calls and may still be open from earlier, so it is
    // closed before checking that nothing opens it.
    UIManager::CloseGenericFeedbackPopup();
    EXPECT_FALSE(desk->TrySell());
    EXPECT_FALSE(desk->IsMovable());
    EXPECT_FALSE(UIManager::GenericFeedbackPopupIsVisible());
}

TEST_F(Selling, AConstructionSiteCannotBeMoved) {
    // Placed without SpeedUp, the desk stays under construction, which is what blocks the move
    // here.
    TestKind* desk = rig.Place();
    // Clearing the popup first means the text read below comes from this refusal.
    UIManager::CloseGenericFeedbackPopup();
    EXPECT_FALSE(desk->IsMovable());
    EXPECT_EQ(UIManager::CurrentGenericFeedbackPopup().text, Buildable::InConstructionLocKey);
}

TEST_F(Selling, StashingMarksTheRowWhichTheKindFindsAgain) {
    TestKind* desk = Active();
    // Moves the time of stashing away from the time of placing, so a date carried over from
    // placement would not match.
    engine::Clock::Advance(TimeSpan::FromSeconds(5));
    desk->Stash();
    EXPECT_TRUE(desk->IsStashed());
    EXPECT_EQ(rig.Row(desk->UID(), "stashed, stashed_date"), (Rows{{"True", std::to_string(GameEngine::GetTime())}}));
    // The kind looks for its stashed members, and the desk must be found by the same identifier,
    // not as a new buildable.
    const auto stashed = desk->GetStashedBuildablesOfSameType();
    ASSERT_EQ(stashed.size(), 1u);
    EXPECT_EQ(stashed[0]->UID(), desk->UID());
    // Unstashing clears the mark on the existing row, after which the kind finds nothing stashed
    // any more.
    desk->Unstash();
    EXPECT_EQ(rig.Row(desk->UID(), "stashed"), (Rows{{"False"}}));
    EXPECT_TRUE(desk->GetStashedBuildablesOfSameType().empty());
}

TEST_F(Selling, AMoveSavesTheNewPlace) {
    TestKind* desk = Active();
    ASSERT_TRUE(desk->IsMovable());
    // From here until it is placed again the desk is BeingPlaced. The steps that follow set the
    // new transform, then enter the grid, then restore the status, and only then write the save.
    desk->OnBeingMoved();
    EXPECT_EQ(desk->CurrentBuilderStatus(), BuilderStatus::BeingPlaced);
    desk->transform()->SetPosition(engine::Vector3(12.0f, 0.0f, -4.0f));
    desk->transform()->SetLocalRotation(engine::Quaternion::Euler(0.0f, 90.0f, 0.0f));
    desk->AddToBuilderGrid();
    desk->SetBuilderStatus(BuilderStatus::Active, false);
    desk->PlaceBuildable();
    // The row is read after this call, which has to store position, rotation and status together.
    // Changing the transform earlier without calling it is not covered by this test.
    desk->MoveInSave();
    const Rows row = rig.Row(desk->UID(), "position_x, position_z, rotation_y, builder_status");
    ASSERT_EQ(row.size(), 1u);
    EXPECT_EQ(row[0][0], "12");
    EXPECT_EQ(row[0][1], "-4");
    // The angle has passed through a quaternion and back, so it is compared with a tolerance,
    // while the positions are compared as exact text.
    EXPECT_NEAR(std::stod(row[0][2]), 90.0, 1e-3);
    EXPECT_EQ(row[0][3], "Active");
}

TEST_F(Selling, SkinsAreSavedAndAMissingOneBecomesTheDefault) {
    TestKind* desk = Active();
    desk->SetSkinAndApply(rig.otherSkin.get());
    EXPECT_EQ(rig.Row(desk->UID(), "skin_id"), (Rows{{"desk_red"}}));
    EXPECT_EQ(desk->GetCurrentMiniature(), "SP_Desk_Red");
    // A null skin does not leave the desk bare: it falls back to the default, and the save gets
    // the default's id in place of desk_red.
    desk->SetSkinAndApply(nullptr);
    EXPECT_EQ(desk->Skin(), rig.skin.get());
    EXPECT_EQ(rig.Row(desk->UID(), "skin_id"), (Rows{{"desk_blue"}}));
    // An unknown id also resolves to the default, so a caller with an outdated id still gets a
    // usable skin.
    EXPECT_EQ(desk->GetSkin("gone"), rig.skin.get());
    EXPECT_EQ(desk->GetSkin("desk_red"), rig.otherSkin.get());
}

TEST(BuildableVisuals, WaitForTheGameToBeReadyThenFollowTheStatus) {
    BuildableRig rig;
    WorldElementTemplates::CreateInScene(0);
    rig.OpenSave();
    TestKind* desk = rig.Spawn();
    engine::GameObject* site = engine::GameObject::Create("Site", desk->transform());
    engine::GameObject* arrow = engine::GameObject::Create("Arrow", desk->transform());
    // The site, the arrow and the obstacle are handed over before Initialize and before any status
    // change, so each later status has its parts to switch.
    desk->SetConstructionSite(site->transform());
    desk->SetArrowTransform(arrow->transform());
    auto* obstacle = desk->gameObject()->AddComponent<engine::NavMeshObstacle>();
    desk->SetNavMeshObstacles({obstacle});
    desk->Initialize();
    desk->AddToSave();
    desk->SetSkinAndApply(rig.skin.get());  // the site and the view swap once the skin's model is ready
    desk->AddInactiveToGameEngine();
    // The status goes to the save at once, while the obstacle that belongs to the site waits until
    // the game is tagged as ready.
    desk->StartConstruction();

    // Saved before the game is ready, but nothing shown yet.
    EXPECT_EQ(rig.Row(desk->UID(), "builder_status"), (Rows{{"BeingConstructed"}}));
    EXPECT_TRUE(site->ActiveSelf());
    EXPECT_EQ(desk->ConstructionObstacle(), nullptr);

    // Readiness alone brings the visuals into line with the status reached earlier; no further
    // status change is made in between.
    GameInitializationStatus::TagGameAsReady();
    EXPECT_TRUE(site->ActiveSelf());
    EXPECT_FALSE(arrow->ActiveSelf());
    ASSERT_NE(desk->ConstructionObstacle(), nullptr);  // an interior site stands in the passengers' way
    ASSERT_NE(desk->ConstructionObstacle()->Obstacle(), nullptr);
    // The obstacle is smaller than the footprint: 3 by 2 on the ground for a desk of 4 by 3 cells,
    // and 2 high.
    EXPECT_EQ(desk->ConstructionObstacle()->Obstacle()->size, engine::Vector3(3.0f, 2.0f, 2.0f));
    // The desk's own obstacle is off while the site's obstacle stands in its place; finishing the
    // construction swaps the two.
    EXPECT_FALSE(obstacle->Enabled());

    desk->SpeedUp();
    EXPECT_FALSE(site->ActiveSelf());
    EXPECT_TRUE(obstacle->Enabled());
    EXPECT_TRUE(obstacle->carving);
    EXPECT_EQ(desk->ConstructionObstacle(), nullptr);
    // Active, the timer hides and lets its buildable go.
    EXPECT_FALSE(UIElementsDisplayer::ConstructionElementShown(desk).has_value());
    // The timers are pooled, so being hidden is not enough: one still bound to this desk would
    // keep a link to it after the timer is no longer needed.
    for (IUIElement* timer : UIElementsDisplayer::Pool(UIElementsDisplayer::UiElementType::BuilderConstructionTimer))
        EXPECT_NE(UIElementsDisplayer::Behaviour(timer)->Binding(), desk);

    // A desk on the move shows its arrow and stops blocking the way, because it has no settled
    // place yet.
    desk->OnBeingMoved();
    EXPECT_TRUE(arrow->ActiveSelf());
    EXPECT_FALSE(obstacle->Enabled());
}

TEST(BuildableVisuals, TheFootprintAndTheOutlineTakeTheBuildablesSize) {
    BuildableRig rig;
    TestKind* desk = rig.Spawn();  // 4 by 3 cells
    desk->transform()->SetLocalRotation(engine::Quaternion::Euler(0.0f, 90.0f, 0.0f));
    desk->ShowPlacementSurfaceVisual();
    BuildableSurfaceVisual* surface = desk->GetSurfaceVisual();
    ASSERT_NE(surface, nullptr);
    EXPECT_EQ(surface->Quad()->Name(), "# Surface Renderer");
    // At yaw 90 the 4 by 3 footprint covers 3 cells in x and 4 in z, so the two sides change
    // places.
    EXPECT_EQ(surface->Quad()->transform()->LocalScale(), engine::Vector3(3.0f, 4.0f, 1.0f));  // turned a quarter
    EXPECT_FLOAT_EQ(surface->Quad()->transform()->LocalPosition().y, 0.2f);
    desk->UpdateSurfaceVisual(false);
    EXPECT_EQ(surface->BaseColor(), BuildableSurfaceVisual::kNotPlaceableColor);
    desk->UpdateSurfaceVisual(true);
    EXPECT_EQ(surface->BaseColor(), BuildableSurfaceVisual::kPlaceableColor);
    // Hiding disables the visual but does not destroy it, so the pointer taken above can still be
    // asked.
    desk->HidePlacementSurfaceVisual();
    EXPECT_FALSE(surface->Enabled());

    desk->ShowAoeOutline();
    AreaOfEffectVisual* outline = desk->GetAreaOfEffectVisual();
    ASSERT_NE(outline, nullptr);
    EXPECT_EQ(outline->Radius(), engine::Vector2(9.0f, 8.0f));
    EXPECT_EQ(outline->MaterialName(), "M_Aoe");
    EXPECT_TRUE(outline->Enabled());
    auto* outlineRenderer = outline->Quad()->GetComponent<engine::MeshRenderer>();
    ASSERT_NE(outlineRenderer, nullptr);
    ASSERT_NE(outlineRenderer->GetMaterial(), nullptr);
    EXPECT_EQ(outlineRenderer->GetMaterial()->Name(), "M_Aoe");
    // The rotation is checked in local space. The desk's own yaw of 90 must not show up here,
    // although it did swap the sides of the surface above.
    EXPECT_EQ(outline->Quad()->transform()->LocalRotation(), engine::Quaternion::Euler(90.0f, 0.0f, 0.0f)) << "flat in the buildable's frame";
    desk->HideAoeOutline();
    EXPECT_FALSE(outline->Enabled());

    WorldElementTemplates::CreateInScene(0);
    GameInitializationStatus::TagGameAsReady();
    // The warning is read back as an optional colour: the colour given here while it is shown, and
    // no value once it is switched off.
    desk->WarningFeedback(true, engine::Color(1.0f, 0.0f, 0.0f, 1.0f));
    EXPECT_EQ(UIElementsDisplayer::AoeWarningShown(desk), engine::Color(1.0f, 0.0f, 0.0f, 1.0f));
    desk->WarningFeedback(false, engine::Color());
    EXPECT_FALSE(UIElementsDisplayer::AoeWarningShown(desk).has_value());
}

TEST(BuildableVisuals, ABuildableWithoutObstaclesLogsItsId) {
    BuildableRig rig;
    TestKind* desk = rig.Spawn();
    desk->SetHasNavMeshObstacles(false);
    engine::LogCapture capture;
    desk->EnableNavMeshObstacles(true);
    // The text holds the configuration id directly before the message, so the longer unique
    // identifier would not match.
    EXPECT_TRUE(capture.Contains(engine::LogType::Error, "test_desk doesn't have NavMesh Obstacles!"));
}

}  // namespace
}  // namespace airport

// A placed buildable paired with its simulation twin: the twin joins the simulation only once the
// construction is validated, follows the scene object's uid, position and rotation, and the
// buildable's hygiene reaches the terminal on activation and restore and leaves it on removal.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "game/simulation/scoring/GamePaxSatisfaction.h"
#include "base/TimeSpan.h"
#include "game/scene/buildables/core/EquipmentShared.h"
#include "game/scene/buildables/core/support/TestTower.h"
#include "engine/Mathf.h"
#include "platform/localization/Localization.h"
#include "game/simulation/core/SimulationEngine.h"
#include "game/scene/ui/UIManager.h"

namespace airport {
namespace {

using testing::TestTower;
using testing::TowerScene;

// Fixture that adds a passenger satisfaction object to the tower scene, so that tests can follow
// both of a tower's links: its twin in the simulation and its hygiene in the terminal. The base
// SetUp has to run first, and the pointer is null until SetUp has created the object.
class TwinPairing : public TowerScene {
protected:
    void SetUp() override {
        TowerScene::SetUp();
        satisfaction = GamePaxSatisfaction::CreateInScene();
    }
    // Counts entries by the address of this tower's twin, so twins of other towers do not disturb
    // the result and a double registration shows up as 2.
    static size_t Registered(const TestTower* tower) {
        const auto& twins = SimulationEngine::EngineBuildables();
        return static_cast<size_t>(std::count(twins.begin(), twins.end(), &tower->Twin()));
    }
    // Matches on the buildable's pointer. Two towers restored from the same row are therefore told
    // apart even though they share a uid.
    size_t Contributions(const TestTower* tower) const {
        const auto& all = satisfaction->HygieneContributions();
        return static_cast<size_t>(
            std::count_if(all.begin(), all.end(), [tower](const HygieneContribution& c) { return c.buildable == tower; }));
    }

    GamePaxSatisfaction* satisfaction = nullptr;
};

TEST_F(TwinPairing, TheTwinJoinsTheSimulationOnceTheConstructionIsValidated) {
    TestTower* tower = Spawn({30, 0, -8}, 180);
    tower->InitializeForPlacement();
    tower->Initialize();
    tower->AddToSave();
    tower->AddInactiveToGameEngine();
    tower->StartConstruction();
    ASSERT_EQ(tower->CurrentBuilderStatus(), BuilderStatus::BeingConstructed);
    EXPECT_EQ(Registered(tower), 0u);
    // The tower was spawned at (30, 0, -8). Moving it here, without a call to PlaceBuildable(),
    // lets the later check prove that the twin has the position at activation and not the one at
    // spawning.
    tower->transform()->SetPosition({31, 0, -9});  // nudged while under construction

    // The advanced clock and the timer update together bring the site to ReadyToActivate. That
    // status is not enough to register the twin or to count the hygiene; both wait for Select().
    engine::Clock::Advance(TimeSpan::FromSeconds(601));
    tower->UpdateBuildableConstructionTimer();
    ASSERT_EQ(tower->CurrentBuilderStatus(), BuilderStatus::ReadyToActivate);
    EXPECT_EQ(Registered(tower), 0u);
    EXPECT_EQ(Contributions(tower), 0u);

    tower->Select();  // the player taps the finished site
    EXPECT_EQ(tower->CurrentBuilderStatus(), BuilderStatus::Active);
    EXPECT_EQ(Registered(tower), 1u);
    EXPECT_EQ(SimulationEngine::EngineATCCount(), 1u);
    EXPECT_EQ(tower->Twin().Position(), engine::Vector3(31, 0, -9));
    EXPECT_NEAR(std::abs(tower->Twin().Rotation().EulerAngles().y - 180.0f), 0.0f, 1e-3f);
    EXPECT_EQ(Contributions(tower), 1u);
    // Registering again (a later load step) files the twin only once.
    tower->AddToGameEngine();
    EXPECT_EQ(Registered(tower), 1u);
}

TEST_F(TwinPairing, TheTwinTakesTheUidAndThePlacementOfTheSceneObject) {
    TestTower* tower = Spawn({4, 0, 6}, 90);
    EXPECT_EQ(tower->Twin().Position(), engine::Vector3(4, 0, 6));
    tower->Initialize();
    EXPECT_FALSE(tower->UID().empty());
    EXPECT_EQ(tower->Twin().UID(), tower->UID());
    // Restoring a saved uid replaces the one given by Initialize() and must reach the twin too,
    // otherwise scene and simulation would know the tower under different ids.
    tower->RestoreUID("tower_saved");
    EXPECT_EQ(tower->Twin().UID(), "tower_saved");

    tower->transform()->SetPosition({8, 0, 2});
    tower->transform()->SetEulerAngles({0, 270, 0});
    // PlaceBuildable() is the step after which the twin must match the changed transform.
    tower->PlaceBuildable();
    EXPECT_EQ(tower->Twin().Position(), engine::Vector3(8, 0, 2));
    // Comparing the angle between the rotations avoids a false failure where one turn has two
    // Euler forms, such as 270 and -90 degrees.
    EXPECT_NEAR(engine::Quaternion::Angle(tower->Twin().Rotation(), tower->transform()->Rotation()), 0.0f, 1e-3f);
}

TEST_F(TwinPairing, AnActiveRestoredBuildableCountsItsHygieneAStashedOneDoesNot) {
    TestTower* tower = Placed();
    tower->ActivateInSave();
    auto rows = save->ReadRows<ATCRow>(Ledgerwick::Select::Of<ATCRow>().From("atc"));
    ASSERT_EQ(rows.size(), 1u);

    TestTower* restored = Spawn();
    restored->InitializeFromSave(BuilderStatus::Active);
    restored->RestoreInfoFromSave(rows[0]);
    // Restoring an active tower counts its hygiene at once, while registering the twin remains a
    // separate step, as the check of 0 below shows.
    EXPECT_EQ(Contributions(restored), 1u);
    const HygieneContribution& contribution = satisfaction->HygieneContributions().back();
    EXPECT_TRUE(contribution.hygieneEffect);
    EXPECT_EQ(contribution.hygieneValue, 3);
    EXPECT_EQ(contribution.width, 2);
    EXPECT_EQ(contribution.depth, 3);
    EXPECT_EQ(Registered(restored), 0u);  // the manager registers it next

    tower->Stash();
    // The row is read again because the first copy was taken before Stash() and does not hold the
    // stashed state.
    rows = save->ReadRows<ATCRow>(Ledgerwick::Select::Of<ATCRow>().From("atc"));
    TestTower* stashed = Spawn();
    // The status passed in is still Active, so it is the stashed state from the row that keeps the
    // hygiene out of the count.
    stashed->InitializeFromSave(BuilderStatus::Active);
    stashed->RestoreInfoFromSave(rows.at(0));
    EXPECT_TRUE(stashed->IsStashed());
    EXPECT_EQ(Contributions(stashed), 0u);
}

// Both counts are asserted as 1 before the sale, so the zeros afterwards are the work of
// TrySell(). The twin can still be read after the sale, and it reports itself closed.
TEST_F(TwinPairing, SellingTakesTheHygieneAwayAndLeavesTheTwinClosedAndUnregistered) {
    TestTower* tower = Placed();
    ASSERT_EQ(Contributions(tower), 1u);
    ASSERT_EQ(Registered(tower), 1u);
    EXPECT_TRUE(tower->TrySell());
    EXPECT_EQ(Contributions(tower), 0u);
    EXPECT_EQ(Registered(tower), 0u);
    EXPECT_TRUE(tower->Twin().Closed().Value());
}

TEST_F(TwinPairing, EquipmentThatMustBeClosedFirstIsNeitherMovedNorSoldWhileOpen) {
    // The entry is replaced before Placed(), so that the tower is set up with both flags.
    entry = testing::MakeConfig<BuildableConfiguration>(testing::TowerEntry({{"closeToMove", true}, {"closeToSell", true}}));
    TestTower* tower = Placed();
    EXPECT_FALSE(tower->IsMovable());
    EXPECT_EQ(UIManager::CurrentGenericFeedbackPopup().text, platform::Localization::Translate(EquipmentShared::NotClosedErrorKey));
    // The popup from the refused move is closed first. The one found visible after TrySell() must
    // then come from the refused sale.
    UIManager::CloseGenericFeedbackPopup();
    EXPECT_FALSE(tower->TrySell());
    EXPECT_TRUE(UIManager::GenericFeedbackPopupIsVisible());
    EXPECT_EQ(Registered(tower), 1u);

    // Closing the tower lifts the refusal, and the same IsMovable() call now succeeds.
    ASSERT_TRUE(tower->ToggleClose(true, 10));
    EXPECT_TRUE(tower->IsMovable());
}

TEST_F(TwinPairing, OnlyABuildableThatRaisesNoHygieneShowsItsPlacementZones) {
    // This settings object has nothing but an id and hence raises no hygiene, unlike the fixture's
    // default settings. The local variable owns it and has to outlive the tower, which is given a
    // raw pointer.
    const auto clean = testing::MakeConfig<EquipmentInfo>({{"id", "clean"}});
    EXPECT_TRUE(Spawn({0, 0, 0}, 0, clean.get())->ShowBuildableZoneVisibility());
    EXPECT_FALSE(Spawn()->ShowBuildableZoneVisibility());
}

TEST_F(TwinPairing, AGoneSceneObjectTakesItsTwinOutOfTheSimulation) {
    TestTower* tower = Placed();
    ASSERT_EQ(SimulationEngine::EngineATCCount(), 1u);
    // DestroyImmediate removes the object before the next line runs, so the count can be checked
    // without stepping a frame. The tower pointer must not be used after this.
    engine::Object::DestroyImmediate(tower->gameObject());
    EXPECT_EQ(SimulationEngine::EngineATCCount(), 0u);
}

}  // namespace
}  // namespace airport

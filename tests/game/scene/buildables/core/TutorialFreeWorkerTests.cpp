// The tutorial's free-inside-worker action against real constructions: with every inside worker
// taken by two constructions it finishes the one closest to completion, paying its speed-up; with
// a worker still free it does nothing.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/scene/buildables/core/support/BuildableTestSupport.h"
#include "engine/GameObject.h"
#include "game/data/config/tutorial/TutorialActionKinds.h"
#include "game/data/config/tutorial/TutorialConfig.h"
#include "game/data/core/GameInitializationStatus.h"
#include "game/scene/host/TutorialKindsPlay.h"
#include "game/scene/hud/WorldElements.h"
#include "game/services/tutorial/Funnel.h"
#include "game/services/tutorial/FunnelManager.h"

namespace airport {
namespace {

using testing::BuildableRig;
using testing::TestKind;

class TutorialFreeWorker : public ::testing::Test {
protected:
    void SetUp() override {
        GameInitializationStatus::FirebaseInitialized().Raise();
        rig.OpenSave();
        WorldElementTemplates::CreateInScene(0);
        GameInitializationStatus::TagGameAsReady();
        TutorialKindsPlay::Install();
        config.SetId("funnel_workers");
        manager = engine::GameObject::Create("FunnelManager")->AddComponent<FunnelManager>();
        funnel = std::make_shared<Funnel>(config, *manager);
        freeInside.SetId("free_inside");
        // Two long constructions that take every inside worker between them: one worker for the
        // first, the rest for the second.
        if (BuilderEngine::TotalInsideWorkers() < 2) BuilderEngine::AddInsideWorkers(2 - BuilderEngine::TotalInsideWorkers());
        oneWorker = rig.Configuration({{"constructionTime", 7200}});
        theOthers = rig.Configuration({{"constructionTime", 3600}, {"workersNeeded", BuilderEngine::TotalInsideWorkers() - 1}});
        slow = rig.Place(oneWorker.get(), "Slow");
        quick = rig.Place(theOthers.get(), "Quick");
        // Half an hour on: the quick one is half done, the slow one a quarter.
        rig.AdvanceRealTime(1800);
        BuilderEngine::CheckBuildingTimers(BuilderEngine::kTimerInterval);
    }
    void TearDown() override {
        funnel.reset();
        engine::Object::DestroyImmediate(manager->gameObject());
    }

    BuildableRig rig;
    FTUEFunnelInfo config;
    FunnelManager* manager = nullptr;
    std::shared_ptr<Funnel> funnel;
    FTUEFreeInsideWorker freeInside;
    std::unique_ptr<BuildableConfiguration> oneWorker, theOthers;
    TestKind* slow = nullptr;
    TestKind* quick = nullptr;
};

TEST_F(TutorialFreeWorker, WithEveryInsideWorkerTakenItFinishesTheConstructionClosestToItsEnd) {
    ASSERT_EQ(BuilderEngine::InteriorBuildablesInConstruction().size(), 2u);
    ASSERT_GT(quick->ConstructionTimeLeftAsFill(), slow->ConstructionTimeLeftAsFill());
    const int32_t cost = quick->GetSpeedUpCost();
    ASSERT_GT(cost, 0);
    const int64_t gems = CurrencyManager::GetAmount(CurrencyType::HardCurrency);
    freeInside.Execute(*funnel);
    EXPECT_EQ(quick->CurrentBuilderStatus(), BuilderStatus::Active);
    EXPECT_EQ(slow->CurrentBuilderStatus(), BuilderStatus::BeingConstructed);
    EXPECT_EQ(CurrencyManager::GetAmount(CurrencyType::HardCurrency), gems - cost);
    EXPECT_EQ(UserSaveManager::UserSave()->Database().ReadStrings(
                  "SELECT operation_id, value FROM financial_operation WHERE operation_id = 'SpeedUp';"),
              (std::vector<std::vector<std::string>>{{"SpeedUp", std::to_string(-cost)}}));
}

TEST_F(TutorialFreeWorker, WithAWorkerStillFreeItDoesNothing) {
    BuilderEngine::AddInsideWorkers(1);
    const int64_t gems = CurrencyManager::GetAmount(CurrencyType::HardCurrency);
    freeInside.Execute(*funnel);
    EXPECT_EQ(quick->CurrentBuilderStatus(), BuilderStatus::BeingConstructed);
    EXPECT_EQ(slow->CurrentBuilderStatus(), BuilderStatus::BeingConstructed);
    EXPECT_EQ(CurrencyManager::GetAmount(CurrencyType::HardCurrency), gems);
}

}  // namespace
}  // namespace airport

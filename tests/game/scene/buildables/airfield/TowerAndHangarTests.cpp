// The control tower and the plane hangar: the tower's traffic rule on landings due at the same
// second and its row without upgrades; the hangar's refund and rows with its haul-type upgrade.
#include "game/scene/buildables/airfield/ATC.h"
#include "game/scene/buildables/airfield/PlaneHangar.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/scene/buildables/airfield/support/StartingAirfield.h"
#include "game/data/config/CurrencyInfo.h"
#include "game/data/config/CurrencySettings.h"
#include "game/services/progression/CurrencyManager.h"
#include "game/simulation/core/GameEngineActionsManager.h"
#include "game/simulation/core/SimulationEngine.h"

namespace airport {
namespace tower_and_hangar_tests {

using airport::testing::Rows;
// A free spot of the apron.
const engine::Vector3 kFreeApron(570, 0, 340);

class PlacedTowerAndHangar : public airport::testing::StartingAirfield {
protected:
    void SetUp() override {
        StartingAirfield::SetUp();
        // A dollar is worth a dollar: refunds read in dollars.
        std::vector<CurrencyOperationInfo> conversion;
        for (CurrencyInfo* currency : ContentPack::Current()->All<CurrencyInfo>())
            if (currency->Id() == "dollar") conversion.emplace_back(currency, 1);
        currencies_.Set(ContentPack::Current()->All<CurrencyInfo>(), conversion);
        CurrencyManager::Initialize(&currencies_);
    }
    // The order in which a GA landing listed first and a passenger landing, both due now, run.
    std::vector<std::string> LandingOrder() {
        GameEngineActionsManager& actions = *GameEngineActionsManager::Current();
        std::vector<std::string> order;
        auto record = [&order](const char* name) {
            return [&order, name](GameEngineAction&) {
                order.push_back(name);
                return GameEngineAction::Result{true, 0};
            };
        };
        const int64_t now = GameEngine::GetTime();
        actions.AddGameEngineAction(ActionType::TriggerGeneralAviationAircraftLanding, "ga", now, record("general aviation"), "Land");
        actions.AddGameEngineAction(ActionType::TriggerPaxAircraftLanding, "pax", now, record("passenger"), "Land");
        actions.ExecuteNextActionIfNeeded();
        return order;
    }
    CurrencySettings currencies_;
};

TEST_F(PlacedTowerAndHangar, WithATowerOnAPassengerLandingGoesBeforeAGeneralAviationOneDueTheSameSecond) {
    ASSERT_EQ(SimulationEngine::EngineATCCount(), 0);
    EXPECT_EQ(LandingOrder(), (std::vector<std::string>{"general aviation", "passenger"})) << "without a tower: listing order";
    ATC& tower = Place<ATC>("atc", kFreeApron);
    EXPECT_EQ(SimulationEngine::EngineATCCount(), 1);
    EXPECT_EQ(Registry().ATCList().size(), 1u);
    EXPECT_EQ(LandingOrder(), (std::vector<std::string>{"passenger", "general aviation"}));
    // Its row, and no upgrade rows at all.
    EXPECT_EQ(Query("SELECT buildable_uid FROM atc;"), (Rows{{tower.UID()}}));
    EXPECT_EQ(Query("SELECT COUNT(*) FROM equipment_upgrade WHERE buildable_uid = '" + tower.UID() + "';"), (Rows{{"0"}}));
    EXPECT_TRUE(tower.SaveUpgrades().empty());
    EXPECT_EQ(tower.GetRefundValue(), 50'000) << "the base refund";
}

TEST_F(PlacedTowerAndHangar, TheHangarRefundsAndSavesItsHaulTypeUpgrade) {
    PlaneHangar& hangar = Place<PlaneHangar>("plane_hangar", kFreeApron);
    ASSERT_NE(hangar.HaulType(), nullptr);
    ASSERT_EQ(hangar.HaulType()->Level(), 1) << "a new hangar has level 0";
    EXPECT_EQ(hangar.GetRefundValue(), 60'000 + 0);
    hangar.HaulType()->UpgradeTimes().Add(GameEngine::GetTime());
    EXPECT_EQ(hangar.GetRefundValue(), 60'000 + 0 + 30'000) << "the price and the levels bought";
    const std::vector<EquipmentUpgradeRow> rows = hangar.SaveUpgrades();
    ASSERT_EQ(rows.size(), 2u);
    for (const EquipmentUpgradeRow& row : rows) EXPECT_EQ(row._buildableUid, hangar.UID());
}

}  // namespace tower_and_hangar_tests
}  // namespace airport

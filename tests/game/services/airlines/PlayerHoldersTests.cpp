// The player object and the small player-wide holders: the settings handed to their services at
// creation (once, by the first instance only), the names' defaults, the feature rows and their one
// write, the passenger totals' restore order and the replay's silence, and the services' start.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "game/data/config/AirlineRelationshipInfo.h"
#include "game/data/config/ContentPack.h"
#include "game/data/config/PlayerInfo.h"
#include "game/data/config/Service.h"
#include "game/data/config/support/TestPack.h"
#include "game/data/core/GameData.h"
#include "game/services/airlines/ContractManager.h"
#include "game/services/airlines/Player.h"
#include "game/services/airlines/PlayerAirlinesData.h"
#include "game/services/airlines/PlayerData.h"
#include "game/services/airlines/PlayerServiceData.h"
#include "game/services/backend/PlayerSegments.h"
#include "game/services/progression/CurrencyManager.h"
#include "game/services/progression/MissionManager.h"
#include "game/services/progression/PlayerLevelManager.h"
#include "game/services/progression/ProgressRecording.h"
#include "game/services/progression/inventory/PlayerInventory.h"

namespace airport {
namespace player_holders_tests {
namespace {

// Every test reads shared state, so the fixture loads the content pack again and empties the
// preferences before each one. The recording hooks are one shared object reached by reference:
// they are copied at set-up and put back at tear-down, because tests install lambdas that capture
// their own locals.
class PlayerHolders : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(LoadContentPackIntoGameData(testing::DefaultContentRoot().string()).ok);
        engine::PlayerPrefs::DeleteAll();
        saved_ = ProgressRecording::Hooks();
    }
    // Without this, a hook set by one test would still point at that test's vectors or flags after
    // they are gone, and the next recorded write would touch dead memory.
    void TearDown() override { ProgressRecording::Hooks() = saved_; }

    ProgressRecording saved_;
};

TEST_F(PlayerHolders, ThePlayerHandsItsSettingsToTheirServicesAndReadsThemBack) {
    const ContentPack& pack = *ContentPack::Current();
    Player::Settings settings = Player::SettingsFrom(pack);
    settings.segments = &PlayerSegments::Asset();
    ASSERT_TRUE(settings.playerInfo && settings.relationshipInfo && settings.playerLevelSettings && settings.currencySettings &&
                settings.missionSettings && settings.contractSettings && settings.planningSlotsConfig);
    // These two reads must come before CreateInScene: they show that the values checked further
    // down come from creating the player and were not already there.
    EXPECT_EQ(Player::DefaultSatisfaction(), 0.0f) << "nothing to read before the player exists";
    EXPECT_EQ(Player::PlanningSlots(), nullptr);

    Player* player = Player::CreateInScene(settings);
    EXPECT_EQ(Player::Instance(), player);
    EXPECT_EQ(PlayerAirlinesData::RelationshipInfo(), settings.relationshipInfo);
    EXPECT_EQ(PlayerLevelManager::Settings(), settings.playerLevelSettings);
    EXPECT_EQ(MissionManager::Settings(), settings.missionSettings);
    EXPECT_EQ(CurrencyManager::Settings(), settings.currencySettings);
    EXPECT_FALSE(CurrencyManager::Currencies().empty()) << "the currencies are made from the settings";
    EXPECT_EQ(ContractManager::Settings(), settings.contractSettings);
    EXPECT_EQ(Player::DefaultSatisfaction(), settings.playerInfo->DefaultGlobalSatisfaction());
    EXPECT_EQ(Player::PlanningSlots(), settings.planningSlotsConfig);
    EXPECT_EQ(Player::Segments(), &PlayerSegments::Asset());
    // Addresses are compared, so the player must give out the current inventory itself and not an
    // equal copy.
    EXPECT_EQ(&Player::Inventory(), &PlayerInventory::Current());
}

TEST_F(PlayerHolders, ASecondPlayerLogsAnErrorDestroysItselfAndHandsOutNothing) {
    const Player::Settings settings = Player::SettingsFrom(*ContentPack::Current());
    Player* first = Player::CreateInScene(settings);
    Player::Settings other;  // every setting unset: handing these out would clear the services
    // The capture has to exist before the component is added, as the error is logged during
    // AddComponent.
    engine::LogCapture log;
    engine::GameObject* object = engine::GameObject::Create("Player 2");
    // Adding the component directly goes past CreateInScene, so the check for an existing instance
    // has to happen in the component's own start.
    object->AddComponent<Player>(other);

    EXPECT_TRUE(log.Contains(engine::LogType::Error, "Multiple instances of airport::Player!!"));
    // No frame is stepped in between: the duplicate must already be gone when AddComponent
    // returns, while its game object can still be queried.
    EXPECT_EQ(object->GetComponent<Player>(), nullptr);
    EXPECT_EQ(Player::Instance(), first);
    EXPECT_EQ(ContractManager::Settings(), settings.contractSettings);
    EXPECT_EQ(CurrencyManager::Settings(), settings.currencySettings);
    EXPECT_EQ(MissionManager::Settings(), settings.missionSettings);
}

TEST_F(PlayerHolders, TheNamesDefaultUntilSetAndLiveInThePreferences) {
    // The defaults show only while the preferences hold no name, which is why the fixture clears
    // them and why these reads come before the setters.
    EXPECT_EQ(PlayerData::UserName(), "Default");
    EXPECT_EQ(PlayerData::AirportName(), "DefaultAirport");
    PlayerData::SetUserName("Ada");
    PlayerData::SetAirportName("Nordholm");
    EXPECT_EQ(engine::PlayerPrefs::GetString("Username"), "Ada");
    EXPECT_EQ(engine::PlayerPrefs::GetString("AirportName"), "Nordholm");
    EXPECT_EQ(PlayerData::UserName(), "Ada");
    EXPECT_EQ(PlayerData::AirportName(), "Nordholm");
}

TEST_F(PlayerHolders, FeatureRowsFollowTheConfigurationAreFoundExactlyAndWriteTheirUseOnce) {
    std::vector<std::pair<std::string, bool>> writes;
    // Records each write with its flag, so that the end of the test can check both how many there
    // were and what they said.
    ProgressRecording::Hooks().setFeatureUsed = [&writes](const std::string& id, bool used) { writes.emplace_back(id, used); };
    // The ids must be in place before CreateFeatureRows, which builds one unused row per id in the
    // same order.
    GameData::AllFeatureIds() = {"skip_time", "unlock_airline_window", "shop_window"};
    PlayerData::CreateFeatureRows();
    ASSERT_EQ(PlayerData::FeatureRows().size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(PlayerData::FeatureRows()[i].FeatureId(), GameData::AllFeatureIds()[i]);
        EXPECT_FALSE(PlayerData::FeatureRows()[i].HasBeenUsed().Value());
    }

    // A lookup must match the whole id with its case: neither a differently capitalised id nor the
    // beginning of one, such as "unlock_airline", finds the row.
    const struct {
        const char* id;
        bool found;
    } lookups[] = {{"unlock_airline_window", true}, {"Unlock_Airline_Window", false}, {"unlock_airline", false}, {"", false}};
    for (const auto& lookup : lookups) {
        const UsedFeatureRow* row = PlayerData::GetFeatureRow(lookup.id);
        EXPECT_EQ(row != nullptr, lookup.found) << lookup.id;
        if (row) {
            EXPECT_EQ(row->FeatureId(), lookup.id);
        }
    }

    UsedFeatureRow* row = PlayerData::GetFeatureRow("unlock_airline_window");
    row->SetUsed();
    // The second call finds the row already used and must record nothing, so the list below holds
    // a single entry.
    row->SetUsed();
    EXPECT_TRUE(PlayerData::GetFeatureRow("unlock_airline_window")->HasBeenUsed().Value());
    EXPECT_EQ(writes, (std::vector<std::pair<std::string, bool>>{{"unlock_airline_window", true}}));

    // A loaded save's rows replace the configuration's.
    PlayerData::SetFeatureRows({UsedFeatureRow("shop_window", true)});
    // Three rows become one: the new list is not merged with the old, so "skip_time" is gone, and
    // "shop_window" is used because its loaded row says so.
    ASSERT_EQ(PlayerData::FeatureRows().size(), 1u);
    EXPECT_EQ(PlayerData::GetFeatureRow("skip_time"), nullptr);
    EXPECT_TRUE(PlayerData::GetFeatureRow("shop_window")->HasBeenUsed().Value());
}

TEST_F(PlayerHolders, ThePaxTotalsRestoreInOrderWithoutWritingAndIncreasesWriteOnlyLive) {
    std::vector<std::string> writes;
    ProgressRecording::Hooks().updatePaxTotal = [&writes](const std::string& column, int64_t total) {
        writes.push_back(column + "=" + std::to_string(total));
    };
    std::vector<std::string> seen;
    // A new subscription is first given the current value; Skip(1) drops it, so the list holds
    // changes alone. Each callback also reads the total that should have been restored just before
    // its own.
    auto boarded = PlayerData::BoardedPaxCount().Skip(1).Subscribe([&seen](const int64_t& value) {
        seen.push_back("boarded " + std::to_string(value) + " after theoretical " + std::to_string(PlayerData::TheoreticalBoardedPaxCount()));
    });
    auto total = PlayerData::TotalPaxCount().Skip(1).Subscribe([&seen](const int64_t& value) {
        seen.push_back("total " + std::to_string(value) + " after boarded " + std::to_string(PlayerData::BoardedPaxCount().Value()));
    });
    // The arguments are theoretical 300, total 500, boarded 200, but the order of setting is
    // theoretical, boarded, total. An observer of the total can therefore rely on the other two
    // being restored already.
    PlayerData::RestorePaxTotals(300, 500, 200);
    EXPECT_EQ(seen, (std::vector<std::string>{"boarded 200 after theoretical 300", "total 500 after boarded 200"}));
    EXPECT_TRUE(writes.empty());

    bool offline = true;
    // The flag is captured by reference, so changing the local variable below switches between
    // replay and live play without a new hook.
    ProgressRecording::Hooks().offlineRunning = [&offline] { return offline; };
    // During the replay the totals still grow, to 310, 520 and 205, though nothing is written.
    PlayerData::IncreaseOnDepartureTotalPaxCount(10);
    PlayerData::IncreaseTotalPaxCount(20);
    PlayerData::IncreaseTotalBoardedPaxCount(5);
    EXPECT_TRUE(writes.empty()) << "the replay's final save writes them";
    offline = false;
    PlayerData::IncreaseOnDepartureTotalPaxCount(10);
    PlayerData::IncreaseTotalPaxCount(20);
    PlayerData::IncreaseTotalBoardedPaxCount(5);
    // The live writes carry running totals, not the amounts added, and include the replay's share:
    // 300+10+10=320, 500+20+20=540, 200+5+5=210.
    EXPECT_EQ(writes, (std::vector<std::string>{"theoretical_boarded_pax=320", "total_pax=540", "boarded_pax=210"}));
    // The counts are reached through static functions and outlive this test, while the callbacks
    // fill a local vector, so both subscriptions end here.
    boarded.Dispose();
    total.Dispose();
}

TEST_F(PlayerHolders, EveryConfiguredServiceStartsUnavailable) {
    // With no services configured, the loop below would pass without checking anything.
    ASSERT_FALSE(GameData::AllServices().empty());
    PlayerServiceData::InitPlayerServices();
    // The equal sizes guard against extra entries, which the loop over the configured services
    // would not notice.
    EXPECT_EQ(PlayerServiceData::Services().size(), GameData::AllServices().size());
    for (const Service* service : GameData::AllServices()) {
        ASSERT_TRUE(PlayerServiceData::Services().contains(service->Id())) << service->Id();
        EXPECT_FALSE(PlayerServiceData::Services().at(service->Id()));
    }
}

}  // namespace
}  // namespace player_holders_tests
}  // namespace airport

// The airline queries: unlocked by the player's record, default by configuration, and available
// by the game data's lists and the live events that name the airline.
#include <gtest/gtest.h>

#include <memory>

#include "game/services/airlines/PlayerAirlinesData.h"
#include "base/TimeSpan.h"
#include "engine/Clock.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "game/services/airlines/AirlineExtensions.h"
#include "game/data/core/GameData.h"
#include "game/services/startup/GameDataInitializer.h"
#include "game/data/config/Airline.h"
#include "game/data/config/ContentPack.h"
#include "game/data/config/support/TestPack.h"
#include "game/services/liveops/LiveEvent.h"
#include "game/services/liveops/LiveEventManager.h"
#include "game/services/airlines/PlayerAirlineRow.h"

namespace airport {
namespace {

using nlohmann::json;

// Fixes the time and loads the default content pack into the shared game data, then asks the
// airline queries about two airlines while the tests change what those queries read. Player rows,
// the farmable and unlockable id lists and the live events are reached through static accessors,
// so a query is given just the airline and finds the rest itself. A test therefore changes that
// state first and asks afterwards. The helpers add a player row or put a main event in place.
class AirlineQueries : public ::testing::Test {
protected:
    void SetUp() override {
        // Event end times are computed from this clock, so it has to stand still: an event with 0
        // seconds left then ends exactly at the time the query reads.
        engine::Clock::SetManual(DateTime(2026, 3, 1, 12, 0, 0, DateTimeKind::Utc));
        ASSERT_TRUE(LoadContentPackIntoGameData(testing::DefaultContentRoot().string()).ok);
        horizon_ = GameData::GetAirline("airline_horizon");
        swift_ = GameData::GetAirline("airline_swiftjet");
        // A fatal failure in SetUp keeps the test body from running, so the tests can dereference
        // both pointers.
        ASSERT_NE(horizon_, nullptr);
        ASSERT_NE(swift_, nullptr);
    }
    // Appends and never replaces, so a second call for the same airline leaves two rows, of which
    // the relationship lookup reads the first.
    void Record(const Airline* airline, bool unlocked) {
        PlayerAirlinesData::Airlines().push_back(std::make_shared<PlayerAirlineRow>(airline->Id(), unlocked, 0));
    }
    // secondsLeft may be 0 or negative, for an event that ends now or has already ended. The
    // manager is created on the first call, so a test can ask its questions without one before
    // that. A later call puts its event in place of the previous main event.
    void RunEvent(std::vector<std::string> airlineIds, int64_t secondsLeft) {
        if (!manager_) manager_ = engine::GameObject::Create("LiveEventManager")->AddComponent<LiveEventManager>();
        auto event = std::make_shared<LiveEvent>(nullptr, engine::Clock::UtcNow() + TimeSpan::FromSeconds(double(secondsLeft)));
        event->SetAirlineIds(std::move(airlineIds));
        manager_->SetMainEvent(event);
    }

    Airline* horizon_ = nullptr;
    Airline* swift_ = nullptr;
    LiveEventManager* manager_ = nullptr;
};

TEST_F(AirlineQueries, UnlockedFollowsThePlayersRecord) {
    EXPECT_FALSE(AirlineExtensions::IsUnlocked(nullptr));
    EXPECT_FALSE(AirlineExtensions::IsUnlocked(horizon_));  // no record
    Record(horizon_, false);
    EXPECT_FALSE(AirlineExtensions::IsUnlocked(horizon_));
    // Changes the row through the lookup, so the lookup has to return the stored row for the next
    // query to see true.
    PlayerAirlinesData::GetAirlinePlayerData(horizon_)->isUnlocked.SetValue(true);
    EXPECT_TRUE(AirlineExtensions::IsUnlocked(horizon_));
    EXPECT_EQ(PlayerAirlinesData::GetAirlinePlayerData(nullptr), nullptr);
}

TEST_F(AirlineQueries, DefaultMeansNoUnlockConditionsAndFree) {
    EXPECT_TRUE(AirlineExtensions::IsDefaultAirline(*horizon_));
    EXPECT_FALSE(AirlineExtensions::IsDefaultAirline(*swift_));  // has a price

    testing::TestPack pack;
    pack.Write("airlines/objective.json", {{"$type", "AirlineObjectiveData"}, {"id", "reach_level_3"}});
    // The braces make a one-element array. Horizon stays free, so this added condition is what
    // turns the answer to false.
    pack.Edit("airlines/airline_horizon.json", [](json& j) { j["unlockConditions"] = {"reach_level_3"}; });
    std::unique_ptr<ContentPack> loaded = ContentPack::Load(pack.Root());
    auto* conditioned = dynamic_cast<Airline*>(loaded->Find("airline_horizon"));
    ASSERT_NE(conditioned, nullptr);
    ASSERT_EQ(conditioned->UnlockConditions().size(), 1u);
    EXPECT_FALSE(AirlineExtensions::IsDefaultAirline(*conditioned));
}

TEST_F(AirlineQueries, AvailabilityByListsAndByTheFirstEventNamingTheAirline) {
    EXPECT_FALSE(AirlineExtensions::IsAvailable(nullptr));
    // Unlocked: farmable or not.
    Record(horizon_, true);
    EXPECT_FALSE(AirlineExtensions::IsAvailable(horizon_));
    GameDataInitializer::FarmableAirlineIds() = {"airline_horizon"};
    EXPECT_TRUE(AirlineExtensions::IsAvailable(horizon_));

    // Locked: only when unlockable, and then unless the event naming it has run out.
    EXPECT_FALSE(AirlineExtensions::IsAvailable(swift_));
    GameDataInitializer::UnlockableAirlineIds() = {"airline_swiftjet"};
    EXPECT_TRUE(AirlineExtensions::IsAvailable(swift_));  // no manager, no event
    RunEvent({"airline_oceania"}, 0);
    EXPECT_TRUE(AirlineExtensions::IsAvailable(swift_));  // an event that does not name it
    RunEvent({"airline_oceania", "airline_swiftjet"}, 3600);
    EXPECT_TRUE(AirlineExtensions::IsAvailable(swift_));
    // Zero seconds left already counts as run out: the end has to lie after the current time.
    RunEvent({"airline_swiftjet"}, 0);
    EXPECT_FALSE(AirlineExtensions::IsAvailable(swift_));
    RunEvent({"airline_swiftjet"}, -60);
    EXPECT_FALSE(AirlineExtensions::IsAvailable(swift_));
}

TEST_F(AirlineQueries, TheManagerHoldsTheMainEventFirstThenTheSecondaryOnesAndTheFirstNamingTheAirlineDecides) {
    GameDataInitializer::UnlockableAirlineIds() = {"airline_swiftjet"};
    manager_ = engine::GameObject::Create("LiveEventManager")->AddComponent<LiveEventManager>();
    const auto event = [](std::vector<std::string> ids, int64_t secondsLeft) {
        auto made = std::make_shared<LiveEvent>(nullptr, engine::Clock::UtcNow() + TimeSpan::FromSeconds(double(secondsLeft)));
        made->SetAirlineIds(std::move(ids));
        return made;
    };
    const auto running = event({"airline_swiftjet"}, 3600);
    const auto other = event({"airline_oceania"}, 3600);
    manager_->AddSecondaryEvent(running);
    manager_->AddSecondaryEvent(other);
    // Shared pointers compare by address, so this checks that the very same events come back in
    // the order they were added.
    EXPECT_EQ(LiveEventManager::GetEvents(), (std::vector<std::shared_ptr<LiveEvent>>{running, other})) << "no main event";
    EXPECT_TRUE(AirlineExtensions::IsAvailable(swift_));

    const auto ended = event({"airline_swiftjet"}, -60);
    // The event in running still names the airline and has 3600 seconds left, yet ended is now
    // found first and its -60 settles the answer.
    manager_->SetMainEvent(ended);
    EXPECT_EQ(LiveEventManager::GetEvents(), (std::vector<std::shared_ptr<LiveEvent>>{ended, running, other}));
    EXPECT_FALSE(AirlineExtensions::IsAvailable(swift_)) << "the main event comes first and decides";
    EXPECT_EQ(manager_->SecondaryEvents().Count(), 2);
}

TEST_F(AirlineQueries, RelationshipOfTheRecordOrZeroWithoutOne) {
    // Capturing starts before the first lookup because the warning is not repeated: four lookups
    // for two airlines give two messages.
    engine::LogCapture log;
    // Asked once per flight: the missing record is said once per airline.
    for (int flight = 0; flight < 3; ++flight) EXPECT_EQ(PlayerAirlinesData::GetAirlineRelationship(horizon_), 0);
    EXPECT_EQ(PlayerAirlinesData::GetAirlineRelationship(swift_), 0);
    EXPECT_EQ(log.Messages(engine::LogType::Warning),
              (std::vector<std::string>{"[Airlines] No player record of airline airline_horizon; its relationship counts 0",
                                        "[Airlines] No player record of airline airline_swiftjet; its relationship counts 0"}));
    // Two rows share one id. The result 240, not 10 or the sum 250, shows that the first row is
    // used alone.
    PlayerAirlinesData::Airlines().push_back(std::make_shared<PlayerAirlineRow>("airline_horizon", true, 240));
    PlayerAirlinesData::Airlines().push_back(std::make_shared<PlayerAirlineRow>("airline_horizon", true, 10));
    EXPECT_EQ(PlayerAirlinesData::GetAirlineRelationship(horizon_), 240);  // the first record
}

}  // namespace
}  // namespace airport

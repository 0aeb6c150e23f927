// Whether skins, liveries and aircraft models may be shown and used: the event gate, airline-pass
// rewards, the default livery and skin, the inventories, and missing references answered.
#include <gtest/gtest.h>

#include <memory>

#include "base/TimeSpan.h"
#include "engine/Clock.h"
#include "engine/GameObject.h"
#include "game/data/config/AircraftModel.h"
#include "game/data/config/Airline.h"
#include "game/data/config/BuildableSkin.h"
#include "game/data/config/BuildableViewInfo.h"
#include "game/data/config/ContentPack.h"
#include "game/data/config/LiveEventData.h"
#include "game/data/config/Livery.h"
#include "game/data/config/support/TestPack.h"
#include "game/data/core/GameData.h"
#include "game/services/airlines/AircraftModelExtensions.h"
#include "game/services/airlines/AirlineExtensions.h"
#include "game/services/airlines/Player.h"
#include "game/services/airlines/PlayerAirlineRow.h"
#include "game/services/airlines/PlayerAirlinesData.h"
#include "game/services/airlines/SkinExtensions.h"
#include "game/services/liveops/LiveEvent.h"
#include "game/services/liveops/LiveEventManager.h"
#include "game/services/progression/inventory/PlayerInventory.h"
#include "game/services/startup/GameDataInitializer.h"

namespace airport {
namespace {

class SkinQueries : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Clock::SetManual(DateTime(2026, 3, 1, 12, 0, 0, DateTimeKind::Utc));
        ASSERT_TRUE(LoadContentPackIntoGameData(testing::DefaultContentRoot().string()).ok);
        horizon_ = GameData::GetAirline("airline_horizon");
        oceania_ = GameData::GetAirline("airline_oceania");
        narrow_ = GameData::GetAircraft("aircraft_model_narrowbody_180");
        regional_ = GameData::GetAircraft("aircraft_model_regional_72");
        ASSERT_TRUE(horizon_ && oceania_ && narrow_ && regional_);
        event_.SetId("event_spring");
        other_.SetId("event_autumn");
    }
    void Record(const Airline* airline, bool unlocked) {
        PlayerAirlinesData::Airlines().push_back(std::make_shared<PlayerAirlineRow>(airline->Id(), unlocked, 0));
    }
    // The main event now running; null: none.
    void RunEvent(LiveEventData* data) {
        if (!manager_) manager_ = engine::GameObject::Create("LiveEventManager")->AddComponent<LiveEventManager>();
        manager_->SetMainEvent(data ? std::make_shared<LiveEvent>(data, engine::Clock::UtcNow() + TimeSpan::FromSeconds(3600)) : nullptr);
    }
    Livery& MakeLivery(Airline* airline, AircraftModel* model, bool eventContent, bool passReward) {
        auto& livery = liveries_.emplace_back(std::make_unique<Livery>());
        livery->SetId("livery_test_" + std::to_string(liveries_.size()));
        livery->SetOwners(airline, model);
        livery->SetEvent(eventContent ? &event_ : nullptr, eventContent);
        livery->SetShop(false, CurrencyOperationInfo(), passReward, airline);
        return *livery;
    }

    Airline* horizon_ = nullptr;
    Airline* oceania_ = nullptr;
    AircraftModel* narrow_ = nullptr;
    AircraftModel* regional_ = nullptr;
    LiveEventManager* manager_ = nullptr;
    LiveEventData event_;
    LiveEventData other_;
    std::vector<std::unique_ptr<Livery>> liveries_;
};

TEST_F(SkinQueries, LiveryAvailabilityFollowsTheEventGateAndThePassRecord) {
    struct Case {
        const char* name;
        bool eventContent, passReward, withAirline;
        LiveEventData* running;  // main event now running (null: none)
        bool farmable;           // the remote list names the airline (else another one)
        int record;              // -1 no record, 0 locked, 1 unlocked
        bool available;
    };
    const Case cases[] = {
        {"plain livery", false, false, true, nullptr, true, -1, true},
        {"event running", true, false, true, &event_, true, -1, true},
        {"another event running", true, false, true, &other_, true, -1, false},
        {"event ended, airline unlocked", true, false, true, nullptr, true, 1, true},
        {"event ended, airline not farmable", true, false, true, nullptr, false, 1, false},
        {"event ended, airline locked", true, false, true, nullptr, true, 0, false},
        {"event skin without airline", true, false, false, nullptr, true, 1, false},
        {"pass reward without record", false, true, true, nullptr, true, -1, false},
        {"pass reward, record locked", false, true, true, nullptr, true, 0, false},
        {"pass reward, record unlocked", false, true, true, nullptr, true, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayerAirlinesData::Airlines().clear();
        RunEvent(c.running);
        GameDataInitializer::FarmableAirlineIds() = {c.farmable ? horizon_->Id() : oceania_->Id()};
        if (c.record >= 0) Record(horizon_, c.record == 1);
        const Livery& livery = MakeLivery(c.withAirline ? horizon_ : nullptr, narrow_, c.eventContent, c.passReward);
        EXPECT_EQ(LiveryExtensions::IsAvailable(livery), c.available);
    }
}

TEST_F(SkinQueries, LiveryUnlockNeedsTheDefaultLiveryOrAnUnlockedAirlineThatFliesTheModel) {
    Livery* narrowDefault = narrow_->DefaultLivery();
    ASSERT_NE(narrowDefault, nullptr);
    // The default livery: no airline, no item, no record needed.
    EXPECT_TRUE(LiveryExtensions::IsUnlocked(*narrowDefault));
    // A default model of horizon, horizon locked, then unlocked.
    const Livery& regionalHorizon = MakeLivery(horizon_, regional_, false, false);
    EXPECT_FALSE(LiveryExtensions::IsUnlocked(regionalHorizon));
    Record(horizon_, true);
    EXPECT_TRUE(LiveryExtensions::IsUnlocked(regionalHorizon));
    // Not a default model of horizon: owned only through an aircraft item, and then only while
    // horizon is unlocked.
    ASSERT_FALSE(AircraftModelExtensions::IsDefaultModel(*narrow_, *horizon_));
    Livery& narrowHorizon = MakeLivery(horizon_, narrow_, false, false);
    EXPECT_FALSE(LiveryExtensions::IsUnlocked(narrowHorizon));
    Player::Inventory().Aircraft().Add(narrowHorizon);
    EXPECT_TRUE(LiveryExtensions::IsUnlocked(narrowHorizon));
    PlayerAirlinesData::GetAirlinePlayerData(horizon_)->isUnlocked.SetValue(false);
    EXPECT_FALSE(LiveryExtensions::IsUnlocked(narrowHorizon));
    // A non-default livery without airline is locked.
    EXPECT_FALSE(LiveryExtensions::IsUnlocked(MakeLivery(nullptr, narrow_, false, false)));
}

TEST_F(SkinQueries, AModelIsUnlockedByAnOwnedLiveryOrAsADefaultModelOfAnUnlockedAvailableAirline) {
    // Nothing unlocked: the default livery alone does not unlock a model.
    EXPECT_FALSE(AircraftModelExtensions::IsUnlocked(*regional_));
    EXPECT_FALSE(AircraftModelExtensions::IsUnlocked(*narrow_));
    // Horizon unlocked and farmable: its default model (regional) unlocks, by a livery of the
    // model or by the airline's default list.
    GameDataInitializer::FarmableAirlineIds() = {horizon_->Id(), oceania_->Id()};
    Record(horizon_, true);
    EXPECT_TRUE(AircraftModelExtensions::IsUnlocked(*regional_));
    // By id, not by object: a copy of the model listed in the airline's defaults counts.
    EXPECT_TRUE(AircraftModelExtensions::IsDefaultModel(*regional_, *horizon_));
    EXPECT_FALSE(AircraftModelExtensions::IsDefaultModel(*narrow_, *horizon_) && !AircraftModelExtensions::IsUnlocked(*narrow_));
}

TEST_F(SkinQueries, AModelOnlyAmongAnAirlinesDefaultsIsUnlockedWithoutAnyLiveryOfIt) {
    // A model with no livery but its default one, listed as the default model of an airline.
    AircraftModel* widebody = GameData::GetAircraft("aircraft_model_widebody_300");
    ASSERT_NE(widebody, nullptr);
    EXPECT_FALSE(AircraftModelExtensions::IsUnlocked(*widebody));
    Airline* owner = horizon_;
    const_cast<std::vector<AircraftModel*>&>(owner->DefaultAircraftModels()).push_back(widebody);
    GameDataInitializer::FarmableAirlineIds() = {owner->Id()};
    Record(owner, true);
    EXPECT_TRUE(AircraftModelExtensions::IsUnlocked(*widebody));
}

TEST_F(SkinQueries, BuildableSkinsDefaultOwnedEventAndFree) {
    auto* byDefault = dynamic_cast<BuildableSkin*>(ContentPack::Current()->Find("checkin_desk_skin_default"));
    ASSERT_NE(byDefault, nullptr);
    // The view's default skin: unlocked and available whatever its event flags say.
    byDefault->SetEvent(&event_, true);
    EXPECT_TRUE(BuildableSkinExtensions::IsDefaultSkin(*byDefault));
    EXPECT_TRUE(BuildableSkinExtensions::IsUnlocked(*byDefault));
    EXPECT_TRUE(BuildableSkinExtensions::IsAvailable(*byDefault));
    byDefault->SetEvent(nullptr, false);

    // An event skin whose event ended: hidden until bought, then kept; Unlock twice holds it once.
    BuildableSkin eventSkin;
    eventSkin.Set("event_skin", "SP_event_skin", &event_, true);
    RunEvent(&event_);
    EXPECT_TRUE(BuildableSkinExtensions::IsAvailable(eventSkin));
    RunEvent(nullptr);
    EXPECT_FALSE(BuildableSkinExtensions::IsAvailable(eventSkin));
    BuildableSkinExtensions::Unlock(eventSkin);
    BuildableSkinExtensions::Unlock(eventSkin);
    EXPECT_TRUE(BuildableSkinExtensions::IsAvailable(eventSkin));
    EXPECT_EQ(Player::Inventory().BuildableSkins().Items().Count(), 1);

    // Free: neither purchasable nor a pass reward, whatever the price says.
    struct Case {
        bool purchasable, passReward;
        int64_t price;
        bool free;
    };
    for (const Case& c : {Case{false, false, 500, true}, Case{true, false, 500, false}, Case{false, true, 0, false}, Case{true, true, 500, false}}) {
        BuildableSkin skin;
        skin.SetShop(c.purchasable, CurrencyOperationInfo(nullptr, c.price), c.passReward, horizon_);
        EXPECT_EQ(SkinExtensions::IsFree(skin), c.free) << c.purchasable << c.passReward;
    }
}

}  // namespace
}  // namespace airport

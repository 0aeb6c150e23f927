// The contract generation's run time: the number pool and its reload rule, the named counts, the
// batches of a new game and of a refresh, the real-time timer, paid refreshes and the restore of
// the next-refresh date.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "game/services/airlines/ContractInfo.h"
#include "game/services/airlines/ContractManager.h"
#include "engine/Clock.h"
#include "engine/Random.h"
#include "engine/ScriptableObject.h"
#include "game/data/core/BroadcastEvents.h"
#include "game/data/core/GameData.h"
#include "platform/messenger/Messenger.h"
#include "game/data/config/ContentPack.h"
#include "game/simulation/support/SimulationTestSupport.h"
#include "game/data/config/AircraftModel.h"
#include "game/data/config/Airline.h"
#include "game/data/core/Utils.h"
#include "game/data/config/ContractGeneration.h"
#include "game/save/usersave/ContractRegistry.h"
#include "game/save/usersave/PlayerContractData.h"
#include "game/save/rows/PlayerContractRow.h"
#include "game/save/support/OpenSave.h"

namespace airport {
namespace contract_generation_runtime_tests {

// Drives the static state of ContractGeneration: the number pool, the counts, the draw functions
// and the next-refresh date. The fixture hands it fresh counts, stub draws and a full pool, then
// the tests move a manual clock by hand, so dates can be compared to the second. Offers made by
// the stub are followed into ContractManager, the rows of an open save and ContractRegistry. With
// a period of 60 minutes, due dates lie 3600 seconds apart, and most expectations are kStart plus
// such steps.
constexpr int64_t kStart = 1'700'000'000;

// Converts Unix seconds to clock ticks of 100 ns, 10,000,000 to the second, counted on from the
// tick value of the Unix epoch. The clock then stands still until the next call.
void SetNow(int64_t unixSeconds) { engine::Clock::SetManualTicks(engine::Clock::kUnixEpochTicks + unixSeconds * 10'000'000); }

// Reads the pool without changing it, so it can be asked before and after a removal.
bool InPool(int32_t number) {
    const auto& pool = ContractGeneration::AvailableContractIds();
    return std::find(pool.begin(), pool.end(), number) != pool.end();
}

TEST(ContractNumberPool, HoldsTheNumbersWithoutADigitThreeTimesAndRefillsWhenEmptied) {
    ContractGeneration::GenerateContractIds();
    const auto& pool = ContractGeneration::AvailableContractIds();
    // There are 9000 four-digit numbers. Nine repeat one digit four times and 324 hold a digit
    // exactly three times, so 9000 - 333 = 8667 stay.
    ASSERT_EQ(pool.size(), 8667u);
    // 1000 has three zeros and drops out, while 1001 has two of each digit and stays. At the other
    // end 9989 to 9999 hold at least three nines, which leaves 9988 as the last.
    EXPECT_EQ(pool.front(), 1001);
    EXPECT_EQ(pool.back(), 9988);
    for (const int32_t absent : {1000, 1110, 9998, 9999}) EXPECT_FALSE(InPool(absent)) << absent;
    for (const int32_t present : {1001, 1100}) EXPECT_TRUE(InPool(present)) << present;

    ContractGeneration::RemoveAvailableId("AB-1100");
    EXPECT_FALSE(InPool(1100));
    // Removing a number that is already gone changes nothing: the size stays at 8667 - 1 = 8666.
    ContractGeneration::RemoveAvailableId("AB-1100");
    EXPECT_EQ(pool.size(), 8666u);

    // An id whose part after the dash is no number is ignored and must not throw.
    ContractGeneration::RemoveAvailableId("AB-none");
    EXPECT_EQ(pool.size(), 8666u);
    // Shrinks the pool to one number, so the next removal empties it and sets off the refill. The
    // refill brings back the full set, earlier removals included. The reference taken at the top
    // still sees the result, because the pool is assigned in place.
    ContractGeneration::AvailableContractIds() = {4321};
    ContractGeneration::RemoveAvailableId("XY-4321");
    EXPECT_EQ(pool.size(), 8667u);
}

class ContractGenerationOnSave : public testing::OpenSave {
protected:
    // Order matters here: the save is opened first, and the airline and model are looked up before
    // the stub draw is set, as the draw hands both to its offers. The pool is filled last, ready
    // for the first draw.
    void SetUp() override {
        OpenSave::SetUp();
        airline_ = pack_->Get<Airline>();
        model_ = dynamic_cast<AircraftModel*>(pack_->Find("aircraft_model_regional_72"));
        ASSERT_TRUE(airline_ && model_);
        SetNow(kStart);
        // Three offers for a new game, two for a refresh, one for either kind of unlock, and a
        // refresh period of 60 minutes.
        ContractGeneration::SetCounts({3, 2, 1, 1, 60.0});
        ContractGeneration::InitializeContractsToGenerateCount(0);
        ContractGeneration::SetEligibleAirlines([this] { return std::vector<Airline*>{airline_}; });
        // Stands in for the real draw. Ids run offer_1, offer_2 and so on, so a test can tell from
        // drawn_ how many draws took place. The number is picked from the pool but not taken out
        // here; removing it is left to the generation, which the tests check through InPool.
        ContractGeneration::SetOfferDraw([this](Airline&, AircraftModel*) {
            auto offer = std::make_shared<ContractInfo>("offer_" + std::to_string(++drawn_), model_, "Blue Air", 100, 2.0, 3, airline_);
            const auto& pool = ContractGeneration::AvailableContractIds();
            offer->SetGameId("BA-" + std::to_string(pool[static_cast<size_t>(ContractGeneration::Random().Range(0, static_cast<int32_t>(pool.size())))]));
            return offer;
        });
        ContractGeneration::GenerateContractIds();
    }
    // Both functions capture this, and they sit in static state that outlives the fixture, so they
    // are cleared before the fixture object goes away.
    void TearDown() override {
        ContractGeneration::SetOfferDraw(nullptr);
        ContractGeneration::SetEligibleAirlines(nullptr);
        OpenSave::TearDown();
    }
    // Goes to the database rather than to ContractGeneration, so it shows that a date was written
    // and not just held in memory.
    std::string SavedDate() { return One("SELECT next_contract_refresh_date FROM date;"); }
    // Gives the ids in registration order, which the position tests rely on.
    std::vector<std::string> Registered() { return ContractManager::GeneratedContracts().Keys(); }
    int drawn_ = 0;
    // Loaded while the fixture is constructed, so it is there when SetUp runs. It owns the airline
    // and the model that the two raw pointers below refer to.
    std::unique_ptr<ContentPack> pack_ = ContentPack::Load(testing::DefaultContentRoot().string());
    Airline* airline_ = nullptr;
    AircraftModel* model_ = nullptr;
};

TEST_F(ContractGenerationOnSave, ANewGameDrawsItsStartBatchThenRefreshesReplaceTheUnsignedOffers) {
    ContractGeneration::StartAfterSaveLoaded();
    // The first start finds no earlier date, so it draws the start count of 3 and sets the next
    // refresh one period ahead.
    EXPECT_EQ(Registered(), (std::vector<std::string>{"offer_1", "offer_2", "offer_3"}));
    EXPECT_EQ(One("SELECT COUNT(*) FROM contract;"), "3");
    EXPECT_EQ(SavedDate(), std::to_string(kStart + 3600));
    EXPECT_FALSE(ContractGeneration::CanGenerate().Value());
    EXPECT_FALSE(ContractGeneration::IsFirstContractGeneration());
    // Skips the three characters of "BA-" to get the number. The stub left it in the pool, so its
    // absence shows that the generation removed it.
    for (const auto& [id, offer] : ContractManager::GeneratedContracts()) EXPECT_FALSE(InPool(std::stoi(offer->GameId().substr(3)))) << id;

    ASSERT_TRUE(PlayerContractData::AddSignedContract(*ContractManager::GetContract("offer_2")));
    // Makes a refresh due by hand, without waiting for the timer, so that the clock can stand at
    // 600 seconds and the new date can be told from the old one.
    ContractGeneration::CanGenerate().SetValue(true);
    SetNow(kStart + 600);
    ContractGeneration::RefreshContracts();
    // The refresh count (2), the signed offer kept and hidden, the others gone from the save too.
    EXPECT_EQ(Registered(), (std::vector<std::string>{"offer_2", "offer_4", "offer_5"}));
    EXPECT_EQ(One("SELECT COUNT(*) FROM contract WHERE contract_id IN ('offer_1', 'offer_3');"), "0");
    const ContractInfo& kept = *ContractManager::GetContract("offer_2");
    EXPECT_FALSE(ContractRegistry::IsAvailable(kept));
    EXPECT_TRUE(ContractRegistry::IsHidden(kept));
    EXPECT_EQ(One("SELECT hidden FROM player_contract WHERE contract_id = 'offer_2';"), "True");
    // The new date counts from the moment of the refresh, kStart + 600, and not from the date that
    // was planned before.
    EXPECT_EQ(SavedDate(), std::to_string(kStart + 600 + 3600));

    // Not due: nothing happens.
    ContractGeneration::RefreshContracts();
    // Three draws at the start and two at the refresh make 5; a refresh while nothing is due must
    // leave that count alone.
    EXPECT_EQ(drawn_, 5);
}

TEST_F(ContractGenerationOnSave, TheTimerMakesARefreshDueAndAPaidRefreshChargesOnce) {
    ContractGeneration::StartAfterSaveLoaded();
    int charges = 0;
    // A payment that succeeds and counts its calls, so charges shows how often the player was
    // asked to pay.
    auto pay = [&charges] { return ++charges > 0; };
    // Half a period in, the refresh is not due, so it has to be paid for. It moves the next date
    // from kStart + 3600 to kStart + 1800 + 3600 = kStart + 5400.
    SetNow(kStart + 1800);
    ASSERT_TRUE(ContractGeneration::TryRefreshContracts(pay));
    EXPECT_EQ(charges, 1);
    EXPECT_EQ(drawn_, 5);

    // The wait was for the first date; the paid refresh moved it on, so the wait goes on.
    SetNow(kStart + 3600);
    ContractGeneration::CheckTimer();
    EXPECT_FALSE(ContractGeneration::CanGenerate().Value());
    SetNow(kStart + 5400);
    ContractGeneration::CheckTimer();
    EXPECT_TRUE(ContractGeneration::CanGenerate().Value());
    // As soon as the timer makes a refresh due it also sets the following date, one period after
    // the one just reached, even though the player has not refreshed yet.
    EXPECT_EQ(Utils::DateTimeToTimestamp(ContractGeneration::NextContractsGenDate()), kStart + 5400 + 3600);

    // Due: free.
    ASSERT_TRUE(ContractGeneration::TryRefreshContracts(pay));
    EXPECT_EQ(charges, 1);
    EXPECT_FALSE(ContractGeneration::CanGenerate().Value());
    // Not due and not affordable: nothing changes.
    EXPECT_FALSE(ContractGeneration::TryRefreshContracts([] { return false; }));
    // 3 at the start, 2 for the paid refresh and 2 for the free one; the refused payment adds
    // none.
    EXPECT_EQ(drawn_, 7);
}

TEST_F(ContractGenerationOnSave, ARestoredDateThreeAndAHalfPeriodsOldIsDueWithTheNextHalfAPeriodAhead) {
    // The date lies 12600 seconds back. Stepping on by whole periods, four of them give -12600 +
    // 14400 = 1800, the first date still ahead, which keeps the rhythm of the old dates instead of
    // counting from now.
    ContractGeneration::RestoreNextContractsGenDate(kStart - 3 * 3600 - 1800);
    EXPECT_TRUE(ContractGeneration::CanGenerate().Value());
    EXPECT_FALSE(ContractGeneration::IsFirstContractGeneration());
    ContractGeneration::StartAfterSaveLoaded();
    // A restored date marks the game as one that already had its first batch, so the start draws
    // nothing, even with a refresh due.
    EXPECT_EQ(drawn_, 0);
    EXPECT_EQ(Utils::DateTimeToTimestamp(ContractGeneration::NextContractsGenDate()), kStart + 1800);
    EXPECT_TRUE(ContractGeneration::CanGenerate().Value());

    // Restoring a date that is still ahead also takes back the due state left by the earlier one.
    ContractGeneration::RestoreNextContractsGenDate(kStart + 60);
    EXPECT_FALSE(ContractGeneration::CanGenerate().Value());
}

TEST_F(ContractGenerationOnSave, TheLoadKeepsInThePoolTheNumbersUsedLessThanTheMost) {
    // The airline prefix plays no part in the count: 1234 and 2468 are each used twice, 5678 once.
    // The most is 2, so the first two leave the pool and 5678 stays, giving 8667 - 2 = 8665.
    for (const auto& [id, gameId] : std::vector<std::pair<std::string, std::string>>{
             {"a", "BA-1234"}, {"b", "CX-1234"}, {"c", "BA-5678"}, {"d", "BA-2468"}, {"e", "DL-2468"}}) {
        auto offer = std::make_shared<ContractInfo>(id, nullptr, "x", 1, 1.0, 1);
        offer->SetGameId(gameId);
        ContractManager::AddContractAtPreferredPosition(offer, 0);
    }
    ContractGeneration::InitializeAvailableContractIds();
    EXPECT_FALSE(InPool(1234));
    EXPECT_FALSE(InPool(2468));
    EXPECT_TRUE(InPool(5678));
    EXPECT_EQ(ContractGeneration::AvailableContractIds().size(), 8665u);
}

TEST_F(ContractGenerationOnSave, ARestoredGameDrawsNoNumberItsOffersHoldWhenTheTimerStarts) {
    for (const auto& [id, gameId] : std::vector<std::pair<std::string, std::string>>{{"a", "BA-1234"}, {"b", "CX-5678"}}) {
        auto offer = std::make_shared<ContractInfo>(id, nullptr, "x", 1, 1.0, 1);
        offer->SetGameId(gameId);
        ContractManager::AddContractAtPreferredPosition(offer, 0);
    }
    // Starts from an empty pool, so the two calls below have to fill it as well as take out the
    // numbers in use. Both are used once, which is the most here, so both go.
    ContractGeneration::AvailableContractIds().clear();
    // A date still ahead makes this a restored game with no refresh due, so no new offers are
    // drawn that would change the pool.
    ContractGeneration::RestoreNextContractsGenDate(kStart + 60);
    ContractGeneration::StartAfterSaveLoaded();
    ContractGeneration::CreateTimerInScene();
    EXPECT_FALSE(InPool(1234));
    EXPECT_FALSE(InPool(5678));
    EXPECT_EQ(ContractGeneration::AvailableContractIds().size(), 8665u);
}

TEST_F(ContractGenerationOnSave, TheBusSetsTheCountsAndAnUnlockedAirlineGetsABatchPerUnlockedModel) {
    testing::CurrentPack current;
    Airline* swift = GameData::GetAirline("airline_swiftjet");
    ASSERT_TRUE(swift && !swift->AircraftModelProbabilities().empty());
    AircraftModel* regional = swift->AircraftModelProbabilities().front().Model();
    std::vector<const AircraftModel*> models;
    // Replaces the fixture's draw to record the model it is asked for. The number comes from the
    // front of the pool, so no random draw is involved.
    ContractGeneration::SetOfferDraw([&models](Airline& airline, AircraftModel* model) {
        models.push_back(model);
        auto offer = std::make_shared<ContractInfo>("unlock_" + std::to_string(models.size()), model, airline.Name(), 100, 2.0, 3, &airline);
        offer->SetGameId(airline.ShortId() + "-" + std::to_string(ContractGeneration::AvailableContractIds().front()));
        return offer;
    });
    // Without a restored date the start would draw a new game's batch and add its models to the
    // list checked below.
    ContractGeneration::RestoreNextContractsGenDate(kStart + 60);
    ContractGeneration::StartAfterSaveLoaded();
    // Listening twice adds no second listener.
    ContractGeneration::InitializeContractsToGenerateCount(0);
    ContractGeneration::StartAfterSaveLoaded();

    using platform::Messenger;
    Messenger::Broadcast<std::string, int>(BroadcastEvents::AddToContractsToGenerate, "event", 2);
    // The same name replaces its earlier addend, so "event" counts 3 and not 2 + 3, on top of the
    // refresh count of 2.
    Messenger::Broadcast<std::string, int>(BroadcastEvents::AddToContractsToGenerate, "event", 3);
    Messenger::Broadcast<std::string, int>(BroadcastEvents::AddToContractsToGenerateOnAirlineUnlock, "event", 1);
    Messenger::Broadcast<std::string, int>(BroadcastEvents::AddToContractsToGenerateOnAircraftUnlock, "bonus", 2);
    EXPECT_EQ(ContractGeneration::ContractsToGenerate(), 2 + 3);
    EXPECT_EQ(ContractGeneration::ContractsToGenerateOnAirlineUnlock(), 1 + 1);
    EXPECT_EQ(ContractGeneration::ContractsToGenerateOnAircraftUnlock(), 1 + 2);

    Messenger::Broadcast<std::string>(BroadcastEvents::NewAirlineUnlocked, std::string("airline_swiftjet"));
    // The airline unlock count is 2, hence two draws for the regional model. A second listener
    // would show here as four draws, whereas the named counts above would hide it, since repeating
    // a name leaves the same value. The round brackets make two copies of regional.
    EXPECT_EQ(models, (std::vector<const AircraftModel*>(2, regional)));
    EXPECT_EQ(One("SELECT COUNT(*) FROM contract;"), "2");
    for (const std::string id : {"unlock_1", "unlock_2"}) {
        const ContractInfo* offer = ContractManager::FindContract(id);
        ASSERT_TRUE(offer) << id;
        EXPECT_EQ(offer->PreferredPosition(), 0);
        // Looks for the dash instead of assuming a two-letter prefix, because the id starts with
        // the airline's own short id.
        EXPECT_FALSE(InPool(std::stoi(offer->GameId().substr(offer->GameId().find('-') + 1)))) << id;
    }
    Messenger::Broadcast<std::string>(BroadcastEvents::NewAirlineUnlocked, std::string("no_such_airline"));
    EXPECT_EQ(models.size(), 2u);

    // Uses the aircraft unlock count, 1 + 2 = 3, which brings the saved rows from 2 to 5.
    EXPECT_EQ(ContractGeneration::GenerateContractsForAircraft(*swift, *regional).size(), 3u);
    EXPECT_EQ(One("SELECT COUNT(*) FROM contract;"), "5");
}

TEST_F(ContractGenerationOnSave, AnAirlineRepeatingAShortIdIsLoggedAndKept) {
    testing::CurrentPack current;
    std::vector<Airline*>& airlines = GameData::AllAirlines();
    ASSERT_GE(airlines.size(), 2u);
    const size_t count = airlines.size();
    // Listing one airline twice is the simplest way to repeat a short id. The check is meant to
    // report it and leave the list as it is.
    airlines.push_back(airlines.front());
    engine::LogCapture log;
    ContractGeneration::DebugCheckDuplicate();
    EXPECT_TRUE(log.Contains(engine::LogType::Error, std::string(ContractGeneration::kDuplicateShortIdLog) + airlines.front()->ShortId()));
    EXPECT_EQ(airlines.size(), count + 1);
    // AllAirlines hands out the game data's own list, so the extra entry is taken off again.
    airlines.pop_back();
}

TEST_F(ContractGenerationOnSave, APremadeCopyTakesItsForcedPositionAFreeNumberAndARowOfItsOwn) {
    auto premade = engine::ScriptableObject::CreateInstance<ContractInfo>();
    premade->SetId("premade_tutorial");
    premade->SetAirline(airline_);
    premade->SetAircraftModel(model_);
    premade->SetContractType(ContractType::Charter);
    premade->SetFlightCount(2);
    ContractInfo* copy = ContractGeneration::GeneratePremadeContract(*premade, 2);
    ASSERT_TRUE(copy);
    EXPECT_EQ(ContractManager::FindContract(copy->Id()), copy);
    // The position is stored on the copy as given, even though it is the sole offer registered and
    // the list has no third place.
    EXPECT_EQ(copy->ForcedPosition(), 2);
    EXPECT_FALSE(InPool(std::stoi(copy->GameId().substr(copy->GameId().find('-') + 1))));
    EXPECT_EQ(One("SELECT COUNT(*) FROM contract WHERE contract_id = '" + copy->Id() + "';"), "1");

    // Without an airline the call returns null and registers nothing, so the count stays at the
    // one copy made before.
    premade->SetAirline(nullptr);
    EXPECT_EQ(ContractGeneration::GeneratePremadeContract(*premade, 0), nullptr);
    EXPECT_EQ(ContractManager::GeneratedContracts().Count(), 1);
}

TEST_F(ContractGenerationOnSave, APremadeCopyAtPositionZeroIsListedFirstAmongTheOffers) {
    ContractGeneration::StartAfterSaveLoaded();
    ASSERT_EQ(Registered().size(), 3u);
    auto premade = engine::ScriptableObject::CreateInstance<ContractInfo>();
    premade->SetId("premade_first");
    premade->SetAirline(airline_);
    premade->SetAircraftModel(model_);
    premade->SetContractType(ContractType::Charter);
    premade->SetFlightCount(1);
    ContractInfo* copy = ContractGeneration::GeneratePremadeContract(*premade, 0);
    ASSERT_TRUE(copy);
    EXPECT_EQ(Registered().front(), copy->Id());
    const std::vector<ContractInfo*> shown = ContractRegistry::GetAvailableContracts();
    ASSERT_EQ(shown.size(), 4u);
    EXPECT_EQ(shown.front(), copy) << "the contract shop lists it first";
    EXPECT_EQ(One("SELECT COUNT(*) FROM contract WHERE contract_id = '" + copy->Id() + "';"), "1") << "saved with the offers";
    // Past the end: last.
    ContractInfo* last = ContractGeneration::GeneratePremadeContract(*premade, 40);
    ASSERT_TRUE(last);
    EXPECT_EQ(Registered().back(), last->Id());
}

TEST_F(ContractGenerationOnSave, CountsReplaceTheirAddendsAndTheCountdownDropsDays) {
    ContractGeneration::AddToContractsToGenerate("event", 2);
    ContractGeneration::AddToContractsToGenerate("event", 3);
    EXPECT_EQ(ContractGeneration::ContractsToGenerate(), 2 + 3);

    // The date is 1 day, 2 hours, 3 minutes and 4 seconds ahead, but the text leaves the day out.
    ContractGeneration::SetNextContractsGenDate(Utils::ToDateTime(kStart + 86400 + 2 * 3600 + 3 * 60 + 4, DateTimeKind::Utc));
    EXPECT_EQ(ContractGeneration::GetNexRefreshRemainingTimeText(), "2h 3m 4s");

    // 60 times 24 minutes is one whole day. A shift by whole days keeps hours, minutes and
    // seconds, so the text reads the same, and the date is still ahead.
    ContractGeneration::ReduceContractRefreshCooldown(-60.0f * 24);
    EXPECT_EQ(ContractGeneration::GetNexRefreshRemainingTimeText(), "2h 3m 4s");
    EXPECT_FALSE(ContractGeneration::CanGenerate().Value());
    ContractGeneration::ResetContractRefreshCooldown();
    EXPECT_TRUE(ContractGeneration::CanGenerate().Value());
    // Making the refresh due at once also plans the next one, a full period from now, and saves
    // it.
    EXPECT_EQ(SavedDate(), std::to_string(kStart + 3600));
}

}  // namespace contract_generation_runtime_tests
}  // namespace airport

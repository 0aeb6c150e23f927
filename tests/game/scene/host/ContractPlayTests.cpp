// The running game's contract business: the airlines offers are drawn for, the refresh period
// without an administrative building, and whether the airport can serve a haul type at all.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/services/airlines/PlayerAirlineRow.h"
#include "game/services/airlines/PlayerAirlinesData.h"
#include "game/scene/buildables/airfield/support/StartingAirfield.h"
#include "game/scene/buildables/management/AdministrativeBuilding.h"
#include "game/save/usersave/PlayerContractData.h"
#include "game/data/core/GameData.h"
#include "game/data/core/GameDataLists.h"
#include "game/data/core/HaulType.h"
#include "game/data/config/Airline.h"
#include "game/data/config/ContractGeneration.h"
#include "game/data/config/ContractSettings.h"
#include "game/data/config/CurrencyInfo.h"
#include "game/data/config/CurrencySettings.h"
#include "game/services/progression/Currency.h"
#include "game/services/progression/CurrencyManager.h"
#include "game/services/airlines/ContractManager.h"
#include "game/scene/host/AirportUtils.h"
#include "game/scene/host/ContractPlay.h"
#include "game/services/airlines/Player.h"

namespace airport {
namespace contract_play_scene_tests {

// Every test here starts with an empty airline record list and adds just the records it needs. The
// list and the contract wiring are static state, so TearDown resets them rather than leaving them
// to the fixture's own lifetime.
class ContractPlayOnTheStartingAirport : public testing::StartingAirfield {
protected:
    void SetUp() override {
        StartingAirfield::SetUp();
        PlayerAirlinesData::Airlines().clear();
    }
    void TearDown() override {
        PlayerAirlinesData::Airlines().clear();
        // The wiring Connect sets outlives a reset: the later tests of this program start without it.
        ContractGeneration::SetEligibleAirlines(nullptr);
        ContractGeneration::SetGenerationTimerSource(nullptr);
        PlayerContractData::SetAdministrativeBuildingSignLimitSource(nullptr);
        AdministrativeBuilding::SetContractBusiness({});
    }
    // Appends without looking for an earlier record of the same id, so one airline can have both a
    // locked and an unlocked record. The returned reference is to the record on the heap, not to
    // the list's slot, so it stays valid when a later push_back moves the list.
    PlayerAirlineRow& AddRecord(const std::string& airlineId, bool unlocked) {
        PlayerAirlinesData::Airlines().push_back(std::make_shared<PlayerAirlineRow>(airlineId, unlocked, 0));
        return *PlayerAirlinesData::Airlines().back();
    }
};

// A plain TEST without the fixture: no starting airfield is set up, so the haul types must be
// refused for want of a runway.
TEST(AirportUtilsWithoutAnAirport, NoRunwayServesNoHaulType) {
    for (const HaulType type : {HaulType::ShortHaul, HaulType::MediumHaul, HaulType::LongHaul})
        EXPECT_FALSE(AirportUtils::IsEligible(type));
}

TEST_F(ContractPlayOnTheStartingAirport, AHaulTypeNeedsAnUnlockedAirlineServingItAndTheRunwayAcceptingIt) {
    const Airline* swift = GameData::GetAirline("airline_swiftjet");
    // The expectations below rest on this configured airline serving short haul but not medium
    // haul. Asserting it first makes a change in the game data fail here, not as a puzzling
    // eligibility result.
    ASSERT_TRUE(swift && swift->IsHaulEligible(HaulType::ShortHaul) && !swift->IsHaulEligible(HaulType::MediumHaul));
    ASSERT_FALSE(Registry().Runways().empty());
    // With the runway known to accept short haul, the first refusal below can come only from the
    // locked record.
    const bool runwayShort = Registry().Runways().front()->IsHaulEligible(HaulType::ShortHaul);
    ASSERT_TRUE(runwayShort);

    AddRecord("airline_swiftjet", false);
    EXPECT_FALSE(AirportUtils::IsEligible(HaulType::ShortHaul));  // the only record is locked
    // The locked record stays in the list: one unlocked record is enough, even beside a locked one
    // of the same airline.
    AddRecord("airline_swiftjet", true);
    EXPECT_TRUE(AirportUtils::IsEligible(HaulType::ShortHaul));
    EXPECT_FALSE(AirportUtils::IsEligible(HaulType::MediumHaul));  // no unlocked airline serves it
    EXPECT_FALSE(AirportUtils::IsEligible(HaulType::GeneralAviation));
}

TEST_F(ContractPlayOnTheStartingAirport, OffersGoToActiveFarmableRecordsAndThePeriodIsTheSettingsWithoutABuilding) {
    // The farmable list is the start-up's game-data step's: here, every configured airline.
    GameDataLists::Farmable().Items().clear();
    for (const Airline* airline : GameData::AllAirlines()) GameDataLists::Farmable().Items().push_back(airline->Id());
    const std::vector<Airline*> farmable = GameData::FarmableAirlines();
    // Two different airlines are needed, as one is recorded active and the other inactive.
    ASSERT_GE(farmable.size(), 2u);
    AddRecord(farmable[0]->Id(), true);
    AddRecord(farmable[1]->Id(), true).SetActive(false);
    // An id without a configured airline must be dropped, not returned as a null entry. Of the
    // three records only the first passes, so the expected list has exactly one pointer.
    AddRecord("no_such_airline", true);
    EXPECT_EQ(ContractPlay::EligibleAirlines(), (std::vector<Airline*>{farmable[0]}));

    ContractPlay::Connect(*ContentPack::Current());
    ASSERT_TRUE(ContractGeneration::Config());
    EXPECT_EQ(ContractPlay::FirstAdministrativeBuilding(), nullptr);
    EXPECT_EQ(ContractPlay::AdministrativeBuildingExtraOffers(), 0);
    // Without a building the limit is absent, which is not the same as a limit of 0.
    EXPECT_FALSE(ContractPlay::AdministrativeBuildingSignLimit().has_value());
    EXPECT_EQ(ContractGeneration::GetContractGenTimer(), ContractGeneration::Config()->ContractsGenerationTimerInMinutes());
}

TEST_F(ContractPlayOnTheStartingAirport, APaidRefreshChargesTheSettingsPriceOnceAndOnlyWhenAffordable) {
    // The player object hands out the pack's currencies and contract settings.
    Player::CreateInScene(Player::SettingsFrom(*ContentPack::Current()));
    ContractPlay::Connect(*ContentPack::Current());
    const ContractSettings* settings = ContractManager::Settings();
    ASSERT_TRUE(settings && settings->RefreshPrice().Currency());
    Currency* currency = CurrencyManager::GetCurrency(settings->RefreshPrice().Currency());
    ASSERT_TRUE(currency);
    const int64_t price = settings->RefreshPrice().Value();
    // The price must be above zero for the steps below to mean anything: at 0 the first balance
    // would be -1 and a charge could not be seen.
    ASSERT_GT(price, 0);

    // One unit short: with a price of 100 the balance is 99, the refresh is refused and the 99
    // must stay untouched.
    currency->SetValue(price - 1);
    EXPECT_FALSE(ContractPlay::PayRefreshPrice());
    EXPECT_EQ(currency->Value(), price - 1);
    // With a price of 100 the balance is 105, and the 5 left over shows that the price was taken
    // exactly once.
    currency->SetValue(price + 5);
    EXPECT_TRUE(ContractPlay::PayRefreshPrice());
    EXPECT_EQ(currency->Value(), 5);
}

}  // namespace contract_play_scene_tests
}  // namespace airport

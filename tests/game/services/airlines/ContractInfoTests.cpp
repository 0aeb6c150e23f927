// Contract offers: the draw of a new offer in its order of random draws, the copy of a
// designer-made contract, the queries and analytics of the terms, and the money of an offer.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/services/airlines/ContractInfo.h"
#include "game/services/airlines/ContractInfoExtensions.h"
#include "game/data/config/PAXAircraftType.h"
#include "game/services/airlines/PlayerAirlineRow.h"
#include "game/services/airlines/PlayerAirlinesData.h"
#include "base/Guid.h"
#include "engine/Random.h"
#include "engine/ScriptableObject.h"
#include "game/data/core/GameData.h"
#include "game/data/config/AircraftModel.h"
#include "game/data/config/Airline.h"
#include "game/data/config/AirlineRelationshipInfo.h"
#include "game/data/config/ContentPack.h"
#include "game/data/config/ContractGeneration.h"
#include "game/data/config/ContractObjectiveData.h"
#include "game/data/config/ContractPrerequisite.h"
#include "game/data/config/FuelService.h"
#include "game/data/config/Service.h"
#include "game/data/config/support/AirlineRelationshipInfoTestAccess.h"
#include "game/data/config/support/TestPack.h"

namespace airport {
namespace {

using nlohmann::json;

// The default pack with two prerequisites, two objectives and SwiftJet drawing from them.
void AddContractContent(const testing::TestPack& pack) {
    // Each record gets a file of its own and is then named in its list file. SwiftJet's edit below
    // refers to the same ids, so renaming one means changing all three places.
    pack.Write("contract_prerequisites/prerequisite_capacity.json",
               {{"$type", "EquipmentCapacityContractPrerequisite"},
                {"id", "prerequisite_capacity"},
                {"conditions", {{{"possibleEquipments", {"checkin_desk"}}}}}});
    pack.Write("contract_prerequisites/prerequisite_trucks.json", {{"$type", "OwnStairTrucksContractPrerequisite"}, {"id", "prerequisite_trucks"}});
    pack.Edit("GameContractPrerequisites.json",
              [](json& value) { value["contractPrerequisites"] = {"prerequisite_capacity", "prerequisite_trucks"}; });
    pack.Write("contract_objectives/objective_a.json", {{"$type", "ContractObjectiveData"}, {"id", "objective_a"}});
    pack.Write("contract_objectives/objective_b.json", {{"$type", "ContractObjectiveData"}, {"id", "objective_b"}});
    pack.Edit("GameContractObjectives.json", [](json& value) { value["contractObjectives"] = {"objective_a", "objective_b"}; });
    // The numbers are picked to give whole or simple results at relationship 200, which is 0.4 of
    // the way from 0 to 500. The flight count deltas 3 and 2 are exclusive upper bounds for the
    // draw: a regular contract moves by 0 to 2 and a charter by 0 or 1.
    pack.Edit("airlines/airline_swiftjet.json", [](json& value) {
        value["flightCountDeltaRegular"] = 3;
        value["flightCountDeltaCharter"] = 2;
        value["minContractPrerequisites"] = 1;
        value["maxContractPrerequisites"] = 2;
        // The trucks' value stays below 1 at every relationship: never drawn.
        value["airlineContractPrerequisiteParameters"] = {
            {{"contractPrerequisite", "prerequisite_capacity"}, {"variableMin", 10}, {"variableMax", 50}},
            {{"contractPrerequisite", "prerequisite_trucks"}, {"variableMin", 0.2}, {"variableMax", 0.5}}};
        // A count of 1 or 2 lets both objectives into an offer. objective_b is listed second but
        // marked as always selected, so a test can tell the selection order from the list order.
        value["minContractObjectives"] = 1;
        value["maxContractObjectives"] = 2;
        value["airlineContractObjectiveParameters"] = {
            {{"objective", "objective_a"}, {"variableMin", 0.5}, {"variableMax", 0.9}},
            {{"objective", "objective_b"}, {"variableMin", 10}, {"variableMax", 20}, {"isAlwaysSelected", true}}};
    });
}

// Loads the edited pack into the global game data and gives SwiftJet an unlocked player record at
// relationship 200. The raw pointers are looked up again for each test, because every test loads
// its own pack.
class ContractOffers : public ::testing::Test {
protected:
    void SetUp() override {
        // The content has to be written before the load on the next line, which reads the pack's
        // files. The lookups after it need the loaded data.
        AddContractContent(pack_);
        const ContentPackLoadResult result = LoadContentPackIntoGameData(pack_.Root());
        ASSERT_TRUE(result.ok) << result.error;
        airline_ = GameData::GetAirline("airline_swiftjet");
        narrowbody_ = GameData::GetAircraft("aircraft_model_narrowbody_180");
        // A null airline has to stop the set-up here, since the player record below is built from
        // its id.
        ASSERT_TRUE(airline_ && narrowbody_);
        config_ = ContentPack::Current()->Get<ContractGenerationConfig>();
        ASSERT_NE(config_, nullptr);
        PlayerAirlinesData::Airlines().push_back(std::make_shared<PlayerAirlineRow>(airline_->Id(), true, kRelationship));
        // The pool is passed by address. It is a member of the fixture, so it lives for as long as
        // the test body draws game ids from it.
        ContractInfo::SetAvailableContractIds(&pool_);
    }

    // Most expected values below rest on this number. Over the range 0 to 500 it gives 0.4, so a
    // variable from 10 to 50 becomes 10 + 40 × 0.4 = 26 and one from 10 to 20 becomes 14.
    static constexpr int32_t kRelationship = 200;
    const std::vector<int32_t> pool_{1234, 5678, 9012};
    testing::TestPack pack_;
    Airline* airline_ = nullptr;
    AircraftModel* narrowbody_ = nullptr;
    const ContractGenerationConfig* config_ = nullptr;
};

// The entry a cumulative walk over the probabilities takes for the fraction, or the fallback.
template <class Entries, class Value>
Value Walk(const Entries& entries, float fraction, Value fallback) {
    float sum = 0.0f;
    for (const auto& entry : entries) {
        if (fraction <= sum + entry.Probability()) {
            // The two entry types have different accessors, so the branch must be settled at
            // compile time. An ordinary if would need both accessors on each entry type and would
            // not compile.
            if constexpr (std::is_same_v<Value, SlotTime>) return entry.SlotTime();
            else return entry.ContractType();
        }
        sum += entry.Probability();
    }
    // Reached when the probabilities add up to less than the fraction, or when there are no
    // entries at all.
    return fallback;
}

// Two generators start from the same seed. The offer uses one, while the test draws from the other
// step by step and works out what each draw must have produced. Adding, dropping or moving a draw
// in the generation shifts every later number, so the replica's calls must change along with it.
TEST_F(ContractOffers, TheDrawTakesItsRandomNumbersInItsFixedOrder) {
    for (int32_t seed = 1; seed <= 24; ++seed) {
        SCOPED_TRACE(seed);
        engine::RandomGenerator random(seed);
        engine::RandomGenerator replica(seed);
        const std::unique_ptr<ContractInfo> offer = ContractInfo::Generate(*config_, airline_, nullptr, random);
        ASSERT_NE(offer, nullptr);

        EXPECT_EQ(offer->SlotTime(), Walk(airline_->SlotTimeProbabilities(), replica.value(), SlotTime::EAM));
        // The value is thrown away but the draw must still be made. A single candidate uses up a
        // random number too, and skipping it would feed the wrong number to the contract type.
        replica.value();  // the model: SwiftJet has one
        EXPECT_EQ(offer->GetAircraftModel(), GameData::GetAircraft("aircraft_model_regional_72"));
        EXPECT_FALSE(offer->IsNewModel());
        EXPECT_FALSE(offer->ShowToolTip().Value());
        const ContractType type = Walk(airline_->AirlineContractTypeProbability(), replica.value(), ContractType::Charter);
        EXPECT_EQ(offer->ContractType(), type);
        // The sign is drawn before the size, in a statement of its own. C++ does not fix the order
        // in which the operands of a product are evaluated, so two draws in one expression could
        // come out swapped. The sign is drawn even when the size turns out to be 0.
        const int32_t sign = replica.value() < 0.5f ? -1 : 1;
        if (type == ContractType::Regular) {
            // A regular contract has a flight count of 1 and varies in days, here from 2 to 6. A
            // charter is the reverse: one day, with 1 to 4 flights.
            const int32_t delta = sign * replica.Range(0, 3);
            EXPECT_EQ(offer->FlightCount(), 1);
            EXPECT_EQ(offer->RegularContractDurationInDays(), ContractInfo::GetContractDuration(6, 2, kRelationship, delta));
        } else {
            const int32_t delta = sign * replica.Range(0, 2);
            EXPECT_EQ(offer->RegularContractDurationInDays(), 1);
            EXPECT_EQ(offer->FlightCount(), ContractInfo::GetContractDuration(4, 1, kRelationship, delta));
        }
        // Fuel from 0 (chance 0.3 + 0.002 × 200), catering from 100 (0.5), inspection from 250 (none).
        std::vector<std::string> services;
        if (replica.value() <= 0.7f) services.push_back("fuel");
        if (replica.value() <= 0.5f) services.push_back("catering");
        // Inspection can't be picked at relationship 200, yet its draw still happens. It has to be
        // taken here to keep the prerequisite draws in step.
        replica.value();
        EXPECT_EQ(offer->NecessaryServicesIds(), services);
        // One prerequisite candidate whatever the count drawn, at 10 + 40 × 0.4.
        replica.Range(1, 3);
        replica.value();
        // Stops the test before the list is indexed. The trucks' value is 0.2 + 0.3 × 0.4 = 0.32,
        // below 1, so capacity is left as the one candidate even when the count drawn is 2.
        ASSERT_EQ(offer->ContractPrerequisites().size(), 1u);
        EXPECT_EQ(offer->ContractPrerequisites()[0]->Id(), "prerequisite_capacity");
        EXPECT_EQ(offer->ContractPrerequisites()[0]->Variable(), 26);
        // The always-selected objective first.
        replica.value();
        replica.value();
        // The upper bound is exclusive, so this gives 1 or 2. Unlike the prerequisites, whose
        // count comes first, the objectives take two fractions before their count.
        const int32_t objectives = replica.Range(1, 3);
        ASSERT_EQ(offer->GetObjectives().size(), static_cast<size_t>(objectives));
        EXPECT_EQ(offer->GetObjectives()[0]->Id(), "objective_b");
        EXPECT_FLOAT_EQ(offer->GetObjectives()[0]->Variable(), 14.0f);
        if (objectives == 2) {
            EXPECT_EQ(offer->GetObjectives()[1]->Id(), "objective_a");
        }
        // The last draw picks the number behind the airline's prefix: index 1 gives SWJ-5678. The
        // bound 3 is the size of the pool and must follow it if the pool grows.
        EXPECT_EQ(offer->GameId(), "SWJ-" + std::to_string(pool_[static_cast<size_t>(replica.Range(0, 3))]));
        // Comparing the states catches an extra or missing draw at the very end, which no later
        // value would reveal. It also shows that the offer's id, a Guid, takes nothing from this
        // generator.
        EXPECT_EQ(random.state(), replica.state()) << "the draw took another number of random values";

        EXPECT_EQ(offer->Difficulty(), 1);
        EXPECT_EQ(offer->Id().size(), 36u);
        EXPECT_TRUE(Guid::TryParse(offer->Id()));
        EXPECT_EQ(offer->GetAirline(), airline_);
        EXPECT_GT(offer->PaymentPerTakeOff(), 0);
        EXPECT_EQ(offer->PaymentPerTakeOff() % 100, 0);
        // No check for a positive amount here, unlike the payment per take-off: the rule tested
        // for the signing payment is that it comes in whole hundreds.
        EXPECT_EQ(offer->PaymentAtContractSigning() % 100, 0);
    }
}

TEST_F(ContractOffers, AGivenModelMakesANewModelOfferAndTheSameSeedTheSameOffer) {
    engine::RandomGenerator first(7);
    engine::RandomGenerator second(7);
    const auto a = ContractInfo::Generate(*config_, airline_, narrowbody_, first);
    const auto b = ContractInfo::Generate(*config_, airline_, narrowbody_, second);
    EXPECT_EQ(a->GetAircraftModel(), narrowbody_);
    EXPECT_TRUE(a->IsNewModel());
    EXPECT_TRUE(a->ShowToolTip().Value());
    EXPECT_EQ(a->SlotTime(), b->SlotTime());
    EXPECT_EQ(a->ContractType(), b->ContractType());
    EXPECT_EQ(a->GetTotalFlightCount(), b->GetTotalFlightCount());
    EXPECT_EQ(a->PaymentPerTakeOff(), b->PaymentPerTakeOff());
    EXPECT_EQ(a->PaymentPerPax(), b->PaymentPerPax());
    EXPECT_EQ(a->GameId(), b->GameId());
    // The id is the one term that must differ between equal seeds. Two offers with the same terms
    // are still two separate contracts.
    EXPECT_NE(a->Id(), b->Id());
}

// Horizon's record is in the list but locked, so each of the five draws must come back with
// SwiftJet. Once SwiftJet is locked as well, the result is null and not an exception, so callers
// have to check for it.
TEST_F(ContractOffers, WithoutAnAirlineOneOfTheUnlockedRecordsIsDrawn) {
    PlayerAirlinesData::Airlines().push_back(std::make_shared<PlayerAirlineRow>("airline_horizon", false, 0));
    engine::RandomGenerator random(11);
    for (int i = 0; i < 5; ++i) {
        const auto offer = ContractInfo::Generate(*config_, nullptr, nullptr, random);
        ASSERT_NE(offer, nullptr);
        EXPECT_EQ(offer->GetAirline(), airline_);
    }
    PlayerAirlinesData::GetAirlinePlayerData(airline_)->isUnlocked.SetValue(false);
    EXPECT_EQ(ContractInfo::Generate(*config_, nullptr, nullptr, random), nullptr);  // logged: nothing to draw from
}

TEST_F(ContractOffers, TheWeightedModelWalkEndingShortTakesTheLastCandidate) {
    // Three weights of 0.1 sum, as shares, to just below 1 in floats; a drawn fraction of exactly 1
    // then passes every step of the walk.
    AircraftModel* regional = GameData::GetAircraft("aircraft_model_regional_72");
    // The same model stands in all three entries, so the result can't tell which entry was taken.
    // What matters is that a walk that finds no entry still returns a model and not null.
    airline_->AircraftModelProbabilities() = {{regional, 0.1f}, {regional, 0.1f}, {regional, 0.1f}};
    engine::RandomGenerator random;
    random.SetState({0, 0, 0, 0x7FFFF0});
    // A second generator in the same state confirms that the next value is exactly 1. Asking the
    // first one would advance it and spend the very number the test needs.
    engine::RandomGenerator probe;
    probe.SetState({0, 0, 0, 0x7FFFF0});
    ASSERT_EQ(probe.value(), 1.0f);
    EXPECT_EQ(ContractInfo::GetContractAircraftModel(*airline_, random), regional);
}

TEST_F(ContractOffers, ServiceChanceFollowsTheRelationshipFromTheServicesMinimum) {
    struct Case {
        const char* service;
        int32_t relationship;
        double chance;
    };
    // From the service's own minimum the chance starts at 0.3 and grows by 0.002 a point, capped
    // at 1: fuel at 500 would reach 1.3. One point below the minimum, catering at 99, it is 0, and
    // so it is for a service the airline doesn't list.
    const std::vector<Case> cases = {
        {"fuel", 0, 0.3}, {"fuel", 200, 0.7}, {"fuel", 500, 1.0}, {"catering", 99, 0.0}, {"catering", 100, 0.3}, {"unknown", 500, 0.0},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(ContractInfo::GetServiceChance(*airline_, c.relationship, c.service, *config_), c.chance, 1e-9) << c.service << " " << c.relationship;
}

TEST_F(ContractOffers, FlightCountsFollowTheRelationshipAndStayInTheirRange) {
    struct Case {
        int32_t relationship;
        int32_t delta;
        int32_t count;
    };
    // 2..6 over relationships 0..500.
    const std::vector<Case> cases = {{0, 0, 2}, {500, 0, 6}, {250, 0, 4}, {250, 2, 6}, {250, -2, 2}, {0, -2, 2}, {500, 2, 6}, {-50, 0, 2}};
    for (const Case& c : cases)
        EXPECT_EQ(ContractInfo::GetContractDuration(6, 2, c.relationship, c.delta), c.count) << c.relationship << " " << c.delta;
}

TEST_F(ContractOffers, PaymentsRoundAsTheMoneyTableSays) {
    // Narrowbody 180: 800..1500 a take-off, 10..18 a passenger; at relationship 0 the minimums.
    EXPECT_EQ(ContractInfo::GetFlightReward(*narrowbody_, 0, 1.5625, 1.0, 1.0), 1200);  // raw 1250
    EXPECT_EQ(ContractInfo::GetFlightReward(*narrowbody_, 0, 1.6875, 1.0, 1.0), 1400);  // raw 1350
    EXPECT_EQ(ContractInfo::GetFlightReward(*narrowbody_, 250, 1.0, 1.0, 1.0), 1200);  // 800 + 350 = 1150
    EXPECT_DOUBLE_EQ(ContractInfo::GetPAXReward(*narrowbody_, 0, 0.127, 1.0, 1.0), 1.2);   // raw 1.27
    // The negative case separates cutting towards zero from rounding down, which would give -1.3.
    EXPECT_DOUBLE_EQ(ContractInfo::GetPAXReward(*narrowbody_, 0, -0.127, 1.0, 1.0), -1.2);  // raw -1.27
    EXPECT_DOUBLE_EQ(ContractInfo::GetPAXReward(*narrowbody_, 600, 1.0, 1.0, 1.0), 18.0);  // clamped to the maximum
    EXPECT_EQ(ContractInfo::GetPaymentAtContractSigning(1, *narrowbody_, 1250, 0.0, 1.0, 1.0), 1200);
    EXPECT_EQ(ContractInfo::GetPaymentAtContractSigning(1, *narrowbody_, 1350, 0.0, 1.0, 1.0), 1400);
    EXPECT_EQ(ContractInfo::GetPaymentAtContractSigning(2, *narrowbody_, 100, 0.5, 1.0, 1.0), 400);  // (100 + 90) × 2 = 380

    // Rounding to the nearest hundred would give 12,400, so this value shows that the total is
    // cut. The offer has no model and no airline, and the total must cope with both being null.
    ContractInfo offer("C1", nullptr, "SwiftJet", 12'399, 0.0, 1);
    EXPECT_EQ(offer.GetTotalProfitRounded(), 12'300);
}

// With minimum and maximum both 100, the position in the range would be 0 / 0. It has to count as
// 0, which leaves the minimum payments of 800 and 10.
TEST_F(ContractOffers, AnEmptyRelationshipRangeCountsTheRelationshipAsNothing) {
    auto rules = engine::ScriptableObject::CreateInstance<AirlineRelationshipInfo>();
    AirlineRelationshipInfoTestAccess::Set(*rules, 100, 100, 1.0f);
    PlayerAirlinesData::SetRelationshipInfo(rules.get());
    EXPECT_EQ(ContractInfo::GetFlightReward(*narrowbody_, 100, 1.0, 1.0, 1.0), 800);
    EXPECT_DOUBLE_EQ(ContractInfo::GetPAXReward(*narrowbody_, 100, 1.0, 1.0, 1.0), 10.0);
    EXPECT_EQ(ContractInfo::GetRelationshipLerp(100), 0.0f);
    // The rules object belongs to this test and is destroyed when the body ends, so the global
    // pointer must be reset first. The checks above are EXPECT, which lets the body run on to this
    // line after a failure.
    PlayerAirlinesData::SetRelationshipInfo(nullptr);
}

TEST_F(ContractOffers, ServicePricesAndTotalProfit) {
    // Narrowbody: medium haul, 20,000 fuel, 180 seats; relationship 250 is halfway.
    // Medium haul takes 0.4 to 0.7 of the capacity: 11,000 units halfway, at the pack's unit price
    // times its refuel price factor (whole dollars at the pack's factor).
    ASSERT_GT(FuelService::FuelPricePerDrop(), 0);
    const double factor = config_->RefuelPriceFactor();
    EXPECT_EQ(ContractInfo::GetFuelPricePerFlight(*narrowbody_, 250, *config_), std::lround(FuelService::FuelPricePerDrop() * 11'000 * factor));
    EXPECT_EQ(ContractInfo::GetFuelPricePerFlight(*narrowbody_, 0, *config_), std::lround(FuelService::FuelPricePerDrop() * 8'000 * factor));
    EXPECT_EQ(ContractInfo::GetCateringPricePerFlight(*narrowbody_, 250, *config_), 1620);  // 0.75 × 180 × 12
    EXPECT_EQ(ContractInfo::GetCateringPricePerFlight(*narrowbody_, 0, *config_), 1080);    // 0.5 × 180 × 12

    // The total takes no configuration as an argument, unlike the price functions above, so the
    // shared one has to be set before the total is asked for.
    ContractGeneration::SetConfig(config_);
    ContractInfo offer("C1", narrowbody_, "SwiftJet", 800, 2.0, 3, airline_);
    // The list of services decides which prices enter the total. Fuel is left out here, so its
    // price adds nothing to the sum below.
    offer.SetNecessaryServicesIds({"catering"});
    // (800 + 2 × 180 + catering at 200: 0.7 × 180 × 12 = 1512) × 3 = 8016 → 8000.
    EXPECT_EQ(offer.GetTotalProfitRounded(), 8000);
}

TEST_F(ContractOffers, AContractIsOfTheHaulTypeOfItsModelsAircraftType) {
    ASSERT_TRUE(narrowbody_ && narrowbody_->AircraftType());
    const HaulType haul = narrowbody_->AircraftType()->GetHaulType();
    ContractInfo contract("haul", narrowbody_, "SwiftJet", 100, 1.0, 1, airline_);
    // Trying all the listed types shows that the contract matches its own type and no other.
    for (const HaulType type : {HaulType::ShortHaul, HaulType::MediumHaul, HaulType::LongHaul, HaulType::GeneralAviation})
        EXPECT_EQ(ContractInfoExtensions::IsOfHaulType(contract, type), type == haul);
    // A contract without a model matches no haul type; the query must answer false and not follow
    // the null pointer.
    const ContractInfo withoutModel("none", nullptr, "SwiftJet", 100, 1.0, 1, airline_);
    EXPECT_FALSE(ContractInfoExtensions::IsOfHaulType(withoutModel, haul));
}

// Follows one designer-made contract through the copy twice, first as a regular contract and then
// as a charter. Both counts, 5 flights and 7 days, are filled in from the start, so each copy
// shows which of them its type keeps and which it replaces with 1.
TEST_F(ContractOffers, APremadeCopySharesItsListsAndTakesItsCountsByType) {
    auto premade = engine::ScriptableObject::CreateInstance<ContractInfo>();
    premade->SetId("premade_tutorial");
    premade->SetAirline(airline_);
    premade->SetAircraftModel(narrowbody_);
    premade->SetContractType(ContractType::Regular);
    premade->SetFlightCount(5);
    premade->SetRegularContractDurationInDays(7);
    premade->SetPaymentPerTakeOff(900);
    premade->SetPaymentPerPax(3.5);
    premade->SetPaymentAtContractSigning(2500);
    premade->SetDifficulty(2);
    premade->SetNecessaryServicesIds({"fuel", "catering"});
    // The value 30 is set by hand and must reach the copy unchanged. The objective on the next
    // line starts at 0, since its goal is worked out anew during the copy.
    premade->SetContractPrerequisites({ContractInfo::CreatePrerequisite(*GameData::AllContractPrerequisites().at(0), 30)});
    premade->GetObjectives().push_back(ContractInfo::CreateObjective(*GameData::GetContractObjective("objective_a"), 0.0f));

    engine::RandomGenerator random(3);
    const auto copy = ContractInfo::GenerateFromPremadeContract(*premade, random);
    EXPECT_NE(copy->Id(), premade->Id());
    EXPECT_EQ(copy->Id().size(), 36u);
    // Searching backwards from position 0 can match at the start alone, so this is a test for the
    // prefix.
    EXPECT_EQ(copy->GameId().rfind("SWJ-", 0), 0u);
    EXPECT_EQ(copy->FlightCount(), 1);
    EXPECT_EQ(copy->RegularContractDurationInDays(), 7);
    EXPECT_EQ(copy->GetTotalFlightCount(), 7);
    EXPECT_EQ(copy->PaymentPerTakeOff(), 900);
    EXPECT_EQ(copy->PaymentPerPax(), 3.5);
    EXPECT_EQ(copy->PaymentAtContractSigning(), 2500);
    EXPECT_EQ(copy->Difficulty(), 2);
    // Addresses are compared, not contents: the copy and the original use the same list objects,
    // so a change made through one is seen through the other.
    EXPECT_EQ(&copy->NecessaryServicesIds(), &premade->NecessaryServicesIds());
    EXPECT_EQ(&copy->ContractPrerequisites(), &premade->ContractPrerequisites());
    EXPECT_EQ(copy->ContractPrerequisites().at(0)->Variable(), 30);
    // Its own objective list, with the airline's goal at the current relationship (0.5 + 0.4 × 0.4).
    ASSERT_EQ(copy->GetObjectives().size(), 1u);
    // The objectives are separate objects because their goals depend on the relationship at the
    // time of the copy. Writing 0.66 into a shared one would alter the designer's contract.
    EXPECT_NE(copy->GetObjectives()[0], premade->GetObjectives()[0]);
    EXPECT_FLOAT_EQ(copy->GetObjectives()[0]->Variable(), 0.66f);

    premade->SetContractType(ContractType::Charter);
    const auto charter = ContractInfo::GenerateFromPremadeContract(*premade, random);
    EXPECT_EQ(charter->FlightCount(), 5);
    EXPECT_EQ(charter->RegularContractDurationInDays(), 1);
    EXPECT_EQ(charter->GetTotalFlightCount(), 5);

    // An objective its airline has no parameters for fails the copy.
    premade->SetAirline(GameData::GetAirline("airline_horizon"));
    // Horizon's parameters don't include objective_a, so no goal can be worked out. The copy
    // throws and hands back no half-filled contract.
    EXPECT_THROW(ContractInfo::GenerateFromPremadeContract(*premade, random), std::invalid_argument);
}

TEST_F(ContractOffers, QueriesAndAnalyticsOfTheTerms) {
    // An empty contract has to be usable: -1 stands for no position, and with nothing required the
    // prerequisites count as filled and the services as available.
    ContractInfo offer;
    EXPECT_EQ(offer.ForcedPosition(), -1);
    EXPECT_EQ(offer.PreferredPosition(), -1);
    EXPECT_FALSE(offer.HasPrerequisiteList());
    EXPECT_TRUE(offer.ArePrerequisitesFilled());
    EXPECT_TRUE(offer.AreServicesAvailable());
    EXPECT_FALSE(offer.HasServices());
    offer.SetAirline(airline_);
    offer.SetAircraftModel(narrowbody_);
    offer.SetContractType(ContractType::Regular);
    offer.SetFlightCount(1);
    offer.SetRegularContractDurationInDays(7);
    offer.SetPaymentAtContractSigning(3000);
    offer.SetNecessaryServicesIds({"fuel", "catering"});
    offer.GetObjectives().push_back(ContractInfo::CreateObjective(*GameData::GetContractObjective("objective_a"), 0.6f));
    offer.GetObjectives().push_back(ContractInfo::CreateObjective(*GameData::GetContractObjective("objective_b"), 12.0f));
    EXPECT_EQ(offer.GetTotalFlightCount(), 7);
    // One flight a day for 7 days, with all 180 seats taken, gives 1260 passengers.
    EXPECT_EQ(offer.GetTotalPotentialPax(), 7 * 180);
    EXPECT_TRUE(offer.HasService(ServiceType::Catering));
    EXPECT_FALSE(offer.HasService(ServiceType::Inspection));
    EXPECT_FALSE(offer.AreServicesAvailable());  // nothing placed provides them

    // The parameters are checked by position, so inserting one in the middle moves all the later
    // indexes. The opened and signed lists are equally long but end differently: the first with
    // the objectives, the second with the services.
    const auto opened = offer.GetAnalyticsParametersContractOpened();
    ASSERT_EQ(opened.size(), 9u);
    EXPECT_EQ(opened[0], (AnalyticsParameter{"airline_id", std::string("airline_swiftjet")}));
    EXPECT_EQ(opened[1], (AnalyticsParameter{"flight_type", 1}));
    EXPECT_EQ(opened[3], (AnalyticsParameter{"flight_amount", 7}));
    EXPECT_EQ(opened[4], (AnalyticsParameter{"bonus_prime", int64_t{3000}}));
    EXPECT_EQ(opened[6], (AnalyticsParameter{"aircraft_name", narrowbody_->Name()}));
    EXPECT_EQ(opened[7], (AnalyticsParameter{"relationship_level", kRelationship}));
    EXPECT_EQ(opened[8], (AnalyticsParameter{"objectives_name", std::string("objective_a, objective_b")}));
    // The relationship changes between the two calls, so the signed parameters must read 321 from
    // the airline's record at the time of the call and not reuse the 200 reported at opening.
    PlayerAirlinesData::GetAirlinePlayerData(airline_)->SetRelationship(321);
    const auto signedParameters = offer.GetAnalyticsParametersContractSigned();
    ASSERT_EQ(signedParameters.size(), 9u);
    EXPECT_EQ(signedParameters[7], (AnalyticsParameter{"relationship_level", 321}));
    EXPECT_EQ(signedParameters[8], (AnalyticsParameter{"services", std::string("fuel, catering")}));

    ContractInfo charter("C2", narrowbody_, "SwiftJet", 100, 1.0, 5);
    EXPECT_EQ(charter.GetTotalFlightCount(), 5);
    // The two text functions treat a value outside the enum differently: this one returns an empty
    // text, the localized one throws.
    EXPECT_EQ(ContractInfo::ContractTypeToString(static_cast<ContractType>(9)), "");
    EXPECT_THROW(ContractTypeMethods::ToLocalizedString(static_cast<ContractType>(9)), std::out_of_range);
    EXPECT_FALSE(ContractInfo::ContractTypeToString(ContractType::Regular).empty());
}

}  // namespace
}  // namespace airport

// The contract tables: offers stored with their details and read back into offers, their removal
// and clean-up, the tooltip flag, and the signed contracts' rows with objectives and delays.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/services/airlines/ContractInfo.h"
#include "game/data/core/GameData.h"
#include "game/data/config/AircraftModel.h"
#include "game/data/config/Airline.h"
#include "game/data/config/ContentPack.h"
#include "game/data/config/ContractObjectiveData.h"
#include "game/data/config/ContractPrerequisite.h"
#include "game/data/config/support/TestPack.h"
#include "game/save/usersave/SaveWriteException.h"
#include "game/save/rows/ContractDelayRow.h"
#include "game/save/rows/ContractInfoRow.h"
#include "game/data/rows/ObjectiveRow.h"
#include "game/save/rows/PlayerContractRow.h"
#include "game/save/rows/support/RowRoundTrip.h"

namespace airport {
namespace {

using nlohmann::json;
using OfferRows = std::vector<std::vector<std::string>>;

// Stores contract offers and signed contracts through the save, then checks them with plain SQL
// and by reading them back into objects. The fixture first loads a test content pack into the
// shared GameData, since offers are built from the airline, models, prerequisites and objective
// found there. The offer tests build offers, hand raw pointers to the save and keep ownership, and
// those that reload get fresh objects made from the stored rows. The signed-contract tests change
// a PlayerContractRow in memory first and then call the save method that writes that change.
class ContractOfferTables : public testing::RowRoundTrip {
protected:
    // The pack has to be complete before it is loaded, and loaded before a test calls Offer, which
    // dereferences what it finds in GameData. A failed load ends SetUp at the assertion, so the
    // base SetUp does not run and the test is reported as failed with the loader's error text.
    void SetUp() override {
        pack_.Write("contract_prerequisites/prerequisite_level.json",
                    {{"$type", "OwnBuildableOfLevelContractPrerequisite"}, {"id", "prerequisite_level"}});
        pack_.Write("contract_prerequisites/prerequisite_trucks.json", {{"$type", "OwnStairTrucksContractPrerequisite"}, {"id", "prerequisite_trucks"}});
        // Writing the definition files is followed by naming their ids in the pack's list, here
        // for the prerequisites and below for the objective. The ids in the list must match the
        // "id" values written above.
        pack_.Edit("GameContractPrerequisites.json",
                   [](json& value) { value["contractPrerequisites"] = {"prerequisite_level", "prerequisite_trucks"}; });
        pack_.Write("contract_objectives/objective_delay.json", {{"$type", "ContractObjectiveData"}, {"id", "objective_delay"}});
        pack_.Edit("GameContractObjectives.json", [](json& value) { value["contractObjectives"] = {"objective_delay"}; });
        const ContentPackLoadResult result = LoadContentPackIntoGameData(pack_.Root());
        ASSERT_TRUE(result.ok) << result.error;
        RowRoundTrip::SetUp();
    }

    // A Charter offer of SwiftJet flying the model, with the given details.
    std::unique_ptr<ContractInfo> Offer(const std::string& id, const std::string& model, std::vector<std::string> services,
                                        std::vector<std::pair<std::string, int32_t>> prerequisites, std::vector<float> goals) {
        // The fixed values below are what the first test expects back, so changing one here means
        // changing its expectation there.
        auto offer = std::make_unique<ContractInfo>();
        offer->SetId(id);
        offer->SetGameId("SWJ-" + id);
        offer->SetAirline(GameData::GetAirline("airline_swiftjet"));
        offer->SetAircraftModel(GameData::GetAircraft(model));
        offer->SetContractType(ContractType::Charter);
        offer->SetSlotTime(SlotTime::AN);
        offer->SetFlightCount(4);
        offer->SetRegularContractDurationInDays(1);
        offer->SetPaymentPerTakeOff(1200);
        offer->SetPaymentPerPax(3.7);
        // Five billion does not fit in 32 bits, signed or unsigned, so a narrower type anywhere
        // between the setter, the column and the reader would show up as a different amount.
        offer->SetPaymentAtContractSigning(5'000'000'000LL);
        offer->SetDifficulty(1);
        offer->SetIsNewModel(true);
        offer->ShowToolTip().SetValue(true);
        // Both positions get values other than -1, so that reading -1 after a reload proves they
        // were left out of the save rather than stored.
        offer->SetForcedPosition(2);
        offer->SetPreferredPosition(3);
        offer->SetNecessaryServicesIds(std::move(services));
        ContractInfo::Prerequisites copies;
        // Each requested pair is matched by id against the loaded prerequisites and becomes a copy
        // carrying its own value, in the order of the request. An id that matches nothing adds no
        // entry and raises no error, so a misspelt id shows only as a shorter list.
        for (const auto& [prerequisiteId, value] : prerequisites)
            for (ContractPrerequisite* known : GameData::AllContractPrerequisites())
                if (known->Id() == prerequisiteId) copies.push_back(ContractInfo::CreatePrerequisite(*known, value));
        offer->SetContractPrerequisites(std::move(copies));
        // One objective is added for each goal, all of them made from objective_delay: goals {0.5,
        // 0.25} give two objectives that differ only in their variable.
        for (float goal : goals) offer->GetObjectives().push_back(ContractInfo::CreateObjective(*GameData::GetContractObjective("objective_delay"), goal));
        return offer;
    }

    // Builds new offers from the stored rows, so a comparison never looks at the objects that were
    // saved. The returned vector owns them, and references taken from it last only as long as it
    // does.
    std::vector<std::unique_ptr<ContractInfo>> Reloaded() {
        std::vector<std::unique_ptr<ContractInfo>> offers;
        for (const ContractInfoRow& row : Save().RequestContractInfoFromSave(true)) offers.push_back(ContractInfo::LoadFromSerializer(row));
        return offers;
    }

    testing::TestPack pack_;
};

// The two offers have different numbers of details: two services, two prerequisites and one goal
// against one, one and two. A detail line attached to the wrong offer would therefore change a
// size or a value checked below.
TEST_F(ContractOfferTables, OffersComeBackWithEverySavedFieldAndOnlyTheirOwnDetails) {
    auto first = Offer("C1", "aircraft_model_narrowbody_180", {"fuel", "catering"}, {{"prerequisite_level", 3}, {"prerequisite_trucks", 2}}, {0.8f});
    auto second = Offer("C2", "aircraft_model_regional_72", {"inspection"}, {{"prerequisite_trucks", 5}}, {0.5f, 0.25f});
    // The second offer departs from the helper's defaults in type, flights, duration and tooltip,
    // so a value that was fixed or taken over from the first row would be noticed.
    second->SetContractType(ContractType::Regular);
    second->SetFlightCount(1);
    second->SetRegularContractDurationInDays(7);
    second->ShowToolTip().SetValue(false);
    Save().AddGeneratedContractsToSave({first.get(), second.get()});

    // The type and the model sit in each other's column.
    EXPECT_EQ(Query("SELECT contract_id, contract_type, aircraft_model FROM contract ORDER BY contract_id;"),
              (OfferRows{{"C1", "Narrowbody 180", "Charter"}, {"C2", "Regional 72", "Regular"}}));

    // The offers are addressed by position from here on, which relies on C1 being read before C2.
    const auto offers = Reloaded();
    ASSERT_EQ(offers.size(), 2u);
    const ContractInfo& a = *offers[0];
    EXPECT_EQ(a.Id(), "C1");
    EXPECT_EQ(a.GameId(), "SWJ-C1");
    EXPECT_EQ(a.GetAirline(), GameData::GetAirline("airline_swiftjet"));
    EXPECT_EQ(a.AirlineName(), "SwiftJet");
    EXPECT_EQ(a.GetAircraftModel(), GameData::GetAircraft("aircraft_model_narrowbody_180"));
    EXPECT_EQ(a.ContractType(), ContractType::Charter);
    EXPECT_EQ(a.SlotTime(), SlotTime::AN);
    EXPECT_EQ(a.FlightCount(), 4);
    EXPECT_EQ(a.RegularContractDurationInDays(), 1);
    EXPECT_EQ(a.PaymentPerTakeOff(), 1200);
    // The comparison is exact, with no tolerance, so 3.7 must survive the trip through the
    // database as the same double.
    EXPECT_EQ(a.PaymentPerPax(), 3.7);
    EXPECT_EQ(a.PaymentAtContractSigning(), 5'000'000'000LL);
    EXPECT_EQ(a.Difficulty(), 1);
    EXPECT_TRUE(a.IsNewModel());
    EXPECT_TRUE(a.ShowToolTip().Value());
    EXPECT_EQ(a.ForcedPosition(), -1);  // positions are not saved
    EXPECT_EQ(a.PreferredPosition(), -1);
    EXPECT_EQ(a.NecessaryServicesIds(), (std::vector<std::string>{"fuel", "catering"}));
    ASSERT_EQ(a.ContractPrerequisites().size(), 2u);
    EXPECT_EQ(a.ContractPrerequisites()[0]->Id(), "prerequisite_level");
    EXPECT_EQ(a.ContractPrerequisites()[0]->Variable(), 3);
    // The cast checks that the reloaded prerequisite has the concrete class named by "$type" in
    // the pack, and is not just a base object with the right id and value.
    EXPECT_NE(dynamic_cast<OwnBuildableOfLevelContractPrerequisite*>(a.ContractPrerequisites()[0].get()), nullptr);
    EXPECT_EQ(a.ContractPrerequisites()[1]->Variable(), 2);
    ASSERT_EQ(a.GetObjectives().size(), 1u);
    EXPECT_FLOAT_EQ(a.GetObjectives()[0]->Variable(), 0.8f);

    const ContractInfo& b = *offers[1];
    EXPECT_EQ(b.ContractType(), ContractType::Regular);
    // One flight over a duration of seven days gives 7, so this checks the two stored numbers
    // together.
    EXPECT_EQ(b.GetTotalFlightCount(), 7);
    EXPECT_FALSE(b.ShowToolTip().Value());
    EXPECT_EQ(b.NecessaryServicesIds(), (std::vector<std::string>{"inspection"}));
    ASSERT_EQ(b.ContractPrerequisites().size(), 1u);
    EXPECT_EQ(b.ContractPrerequisites()[0]->Variable(), 5);
    ASSERT_EQ(b.GetObjectives().size(), 2u);
    EXPECT_FLOAT_EQ(b.GetObjectives()[1]->Variable(), 0.25f);
}

// Empty detail lists must leave the three detail tables without a row, and the offer must still
// load.
TEST_F(ContractOfferTables, AnOfferWithoutDetailsWritesOnlyItsTermsAndLoadsFromAnyLetterCase) {
    auto bare = Offer("C1", "aircraft_model_regional_72", {}, {}, {});
    Save().AddGeneratedContractsToSave({bare.get()});
    EXPECT_EQ(Query("SELECT COUNT(*) FROM contract;"), (OfferRows{{"1"}}));
    for (const char* table : {"contract_prerequisite", "contract_service", "contract_objective"})
        EXPECT_EQ(Query(std::string("SELECT COUNT(*) FROM ") + table + ";"), (OfferRows{{"0"}})) << table;

    // The values follow the swapped columns: 'regular' goes into aircraft_model because that
    // column holds the contract type, and 'Gone' in contract_type is an unknown model. The
    // lower-case 'regular' and 'pm' must still be recognised as Regular and PM.
    Query("UPDATE contract SET aircraft_model = 'regular', slot_time = 'pm', airline_id = 'airline_gone', contract_type = 'Gone';");
    const auto offers = Reloaded();
    ASSERT_EQ(offers.size(), 1u);
    EXPECT_EQ(offers[0]->ContractType(), ContractType::Regular);
    EXPECT_EQ(offers[0]->SlotTime(), SlotTime::PM);
    EXPECT_EQ(offers[0]->GetAirline(), nullptr);  // an unknown airline or model stays null
    EXPECT_EQ(offers[0]->GetAircraftModel(), nullptr);
    // No prerequisite was saved, yet the reloaded offer still has a list, which is simply empty.
    EXPECT_TRUE(offers[0]->HasPrerequisiteList());
}

TEST_F(ContractOfferTables, AFailingDetailInsertWritesNothingOfTheBatchAndIsThrown) {
    auto offer = Offer("C1", "aircraft_model_regional_72", {"fuel"}, {{"prerequisite_trucks", 1}}, {1.0f});
    // Without this table the offer's "fuel" line cannot be inserted, which makes the batch fail
    // while the terms and the other details are valid.
    Query("DROP TABLE contract_service;");
    EXPECT_THROW(Save().AddGeneratedContractsToSave({offer.get()}), std::exception);
    // Whatever had been inserted before the failure must be gone again, so the terms and the
    // prerequisite are both counted as zero.
    EXPECT_EQ(Query("SELECT COUNT(*) FROM contract;"), (OfferRows{{"0"}}));
    EXPECT_EQ(Query("SELECT COUNT(*) FROM contract_prerequisite;"), (OfferRows{{"0"}}));
}

TEST_F(ContractOfferTables, RemovalAndCleanUpTouchOnlyTheirOffers) {
    // Each offer has exactly one service, one prerequisite and one goal, so each of the four
    // tables starts with one C1 row and one C2 row, and one query can check them all.
    auto keep = Offer("C1", "aircraft_model_regional_72", {"fuel"}, {{"prerequisite_trucks", 1}}, {1.0f});
    auto drop = Offer("C2", "aircraft_model_regional_72", {"catering"}, {{"prerequisite_level", 2}}, {2.0f});
    Save().AddGeneratedContractsToSave({keep.get(), drop.get()});
    // An empty list counts as success and removes nothing: had it cleared the tables, the C1 rows
    // expected below would be missing.
    EXPECT_TRUE(Save().RemoveAvailableContracts({}));
    EXPECT_TRUE(Save().RemoveAvailableContracts({drop.get()}));
    for (const char* table : {"contract", "contract_prerequisite", "contract_service", "contract_objective"})
        EXPECT_EQ(Query(std::string("SELECT contract_id FROM ") + table + ";"), (OfferRows{{"C1"}})) << table;

    // Lines of an offer whose terms are gone are cleaned up; those of a kept offer stay.
    Query("DELETE FROM contract WHERE contract_id = 'C1';");
    // C3 keeps the contract table from being empty, a case in which the clean-up leaves the detail
    // lines alone, as the end of this test shows. It has a service but no prerequisite, so after
    // the clean-up one service line and no prerequisite line remain.
    auto other = Offer("C3", "aircraft_model_regional_72", {"inspection"}, {}, {});
    Save().AddGeneratedContractsToSave({other.get()});
    Save().DeleteIsolatedContractLines();
    EXPECT_EQ(Query("SELECT contract_id FROM contract_service;"), (OfferRows{{"C3"}}));
    EXPECT_EQ(Query("SELECT COUNT(*) FROM contract_prerequisite;"), (OfferRows{{"0"}}));

    // With no offer at all the detail lines are left as they are.
    Query("DELETE FROM contract;");
    // C3's service line now has no terms either, but it stays because the contract table is empty.
    Save().DeleteIsolatedContractLines();
    EXPECT_EQ(Query("SELECT contract_id FROM contract_service;"), (OfferRows{{"C3"}}));
}

TEST_F(ContractOfferTables, HidingTheTooltipSavesItOnce) {
    auto offer = Offer("C1", "aircraft_model_regional_72", {}, {}, {});
    Save().AddGeneratedContractsToSave({offer.get()});
    // The call on the offer changes both the flag in memory and the stored row, with no separate
    // save call. LOWER in the query keeps the check independent of how the boolean text is
    // capitalised.
    offer->HideToolTip();
    EXPECT_FALSE(offer->ShowToolTip().Value());
    EXPECT_EQ(Query("SELECT LOWER(show_tooltip) FROM contract;"), (OfferRows{{"false"}}));
    // The row is set back to True behind the offer's back, so a second write by HideToolTip would
    // be visible as a changed value.
    Query("UPDATE contract SET show_tooltip = 'True';");
    offer->HideToolTip();  // already hidden: nothing written
    EXPECT_EQ(Query("SELECT show_tooltip FROM contract;"), (OfferRows{{"True"}}));
}

TEST_F(ContractOfferTables, SignedContractsKeepTheirProgressObjectivesAndDelays) {
    auto offer = Offer("C1", "aircraft_model_regional_72", {}, {}, {});
    // Both rows are made from the same offer, so they get their own ids by hand. The ids P1 and P2
    // are what keeps their objectives and delays apart in the tables.
    PlayerContractRow first(*offer, 120);
    first._contractId = "P1";
    first.ObjectiveRows = {ContractObjectiveRow("objective_delay", 0.0f, false, "P1")};
    PlayerContractRow second(*offer, 80);
    second._contractId = "P2";
    second.ObjectiveRows = {ContractObjectiveRow("objective_delay", 0.0f, false, "P2")};
    ASSERT_TRUE(Save().AddPlayerContracts({&first, &second}));
    // Two delays for one contract must add up to two rows, not replace each other: the reload
    // expects two entries with 45 as the second.
    ASSERT_TRUE(Save().SaveDelay(ContractDelayRow("P1", 30)));
    ASSERT_TRUE(Save().SaveDelay(ContractDelayRow("P1", 45)));

    // The row is updated in memory before it is passed to the save. One completed flight with a
    // score of 7 gives the count of 1 and the sum of 7 read back below.
    first.AddCompletedFlight();
    first.AddToFlightScores(7);
    ASSERT_TRUE(Save().UpdateContractAfterFlight(first));
    first.SetCompletionStatus(ContractStatus::Good);
    ASSERT_TRUE(Save().CompleteContract(first));
    // The status is set before the call because the same row object carries it into the save, and
    // Poor is expected back on the cancelled contract.
    second.SetCompletionStatus(ContractStatus::Poor);
    ASSERT_TRUE(Save().DeleteContract(second));
    ASSERT_TRUE(Save().HideContract(second));
    first.SetRewardCollected(true);
    ASSERT_TRUE(Save().UpdateContractReward(first));
    // One contract's objective changes; the same objective of the other stays.
    ASSERT_TRUE(Save().UpdateContractObjectiveProgress(ContractObjectiveRow("objective_delay", 0.5f, true, "P1")));

    const auto contracts = Save().RequestPlayerContractsFromSave();
    ASSERT_EQ(contracts.size(), 2u);
    const PlayerContractRow& p1 = *contracts[0];
    EXPECT_EQ(p1.ContractId(), "P1");
    EXPECT_TRUE(p1.Completed());
    EXPECT_EQ(p1.CompletionStatus(), ContractStatus::Good);
    EXPECT_EQ(p1.CompletedFlightsCount(), 1);
    EXPECT_EQ(p1.FlightScoreSum(), 7);
    EXPECT_TRUE(p1.RewardCollected().Value());
    ASSERT_EQ(p1.Delays.size(), 2u);
    EXPECT_EQ(p1.Delays[1].Delay(), 45);
    const PlayerContractRow& p2 = *contracts[1];
    EXPECT_TRUE(p2.Cancelled());  // the row stays, marked cancelled
    EXPECT_TRUE(p2.Hidden());
    EXPECT_EQ(p2.CompletionStatus(), ContractStatus::Poor);
    EXPECT_TRUE(p2.Delays.empty());

    // Both contracts have an objective with the same id, so an update that matched on the
    // objective id alone would also move P2's progress from 0 to 0.5.
    const auto objectives = Save().RequestPlayerContractObjectivesFromSave();
    ASSERT_EQ(objectives.size(), 2u);
    EXPECT_EQ(objectives[0].ContractId(), "P1");
    EXPECT_FLOAT_EQ(objectives[0].Progress(), 0.5f);
    EXPECT_TRUE(objectives[0].Completed());
    EXPECT_FLOAT_EQ(objectives[1].Progress(), 0.0f);
    EXPECT_FALSE(objectives[1].Completed());
}

// The end is applied in two steps: the row's own ForceContractEnd changes the object, and the save
// method of the same name then writes it. The test sets no state or completion status, so
// Succeeded and Average come from the code under test.
TEST_F(ContractOfferTables, AForcedEndWritesTheEndTheCompletionAndTheStatus) {
    auto offer = Offer("C1", "aircraft_model_regional_72", {}, {}, {});
    PlayerContractRow contract(*offer, 150);
    ASSERT_TRUE(Save().AddPlayerContract(contract));
    // The change is stored beside the relationship and not added to it: the query expects 150 and
    // 10, not 160.
    contract._relationshipChange = 10;
    contract._cancelledFlightsCount = 2;
    contract.ForceContractEnd(1'700'000'000);
    ASSERT_TRUE(Save().ForceContractEnd(contract));
    EXPECT_EQ(Query("SELECT state, completion_status, LOWER(completed), end_datetime, relationship, relationship_change, "
                    "cancelled_flights_count FROM player_contract;"),
              (OfferRows{{"Succeeded", "Average", "true", "1700000000", "150", "10", "2"}}));
}

}  // namespace
}  // namespace airport

// Contract offers and their prerequisite and service rows through the save.
#include <gtest/gtest.h>

#include <limits>

#include "game/services/airlines/ContractInfo.h"
#include "game/data/config/AircraftModel.h"
#include "game/save/rows/ContractInfoRow.h"
#include "game/save/rows/RowValues.h"
#include "game/save/rows/support/RowRoundTrip.h"
#include "game/simulation/support/SimulationTestSupport.h"

namespace airport {
namespace {

using Rows = std::vector<std::vector<std::string>>;

// Keeps the pack in the fixture so that a test can look up a model by id and compare that pointer
// with the one a read row resolves.
class ContractInfoRowTest : public testing::RowRoundTrip {
protected:
    testing::CurrentPack pack_;
};

// The offer goes from game object to row, to the table and back. The raw query in the middle looks
// at the stored text, and the getters after it look at the decoded values.
TEST_F(ContractInfoRowTest, AnOfferComesBackWithTypeAndModelInEachOthersColumn) {
    AircraftModel* model = pack_.Model("aircraft_model_narrowbody_180");
    ASSERT_NE(model, nullptr);
    ContractInfo contract("C1", model, "Blue Air", 700, 2.75, 12);
    contract.SetGameId("G-9");
    contract.SetDifficulty(3);
    contract.SetContractType(ContractType::Regular);
    contract.SetSlotTime(SlotTime::PM);
    contract.SetFlightCount(3);
    contract.SetRegularContractDurationInWeeks(4);
    contract.SetPaymentAtContractSigning(5'000'000'000LL);  // beyond 32 bits: money is kept in 64
    contract.SetIsNewModel(true);
    contract.ShowToolTip().SetValue(true);
    const ContractInfoRow row(contract);
    // The airline is a required column; this offer has no airline object, so the row names one.
    ContractInfoRow written = row;
    written._airlineId = "airline_blue";
    ASSERT_TRUE(Write(DatabaseUserSave::ContractInfoTable, std::vector<ContractInfoRow>{written}));
    // The two columns hold each other's value: aircraft_model has "Regular" and contract_type has
    // the model's name. The typed getters below would still pass if the writing and reading sides
    // were both changed to the straight order, so this query is what pins the stored layout.
    EXPECT_EQ(Query("SELECT aircraft_model, contract_type FROM contract;"), (Rows{{"Regular", model->Name()}}));

    const auto read = ReadAll<ContractInfoRow>(DatabaseUserSave::ContractInfoTable);
    ASSERT_EQ(read.size(), 1u);
    const auto& back = read[0];
    EXPECT_EQ(back.ContractId(), "C1");
    EXPECT_EQ(back.GameId(), "G-9");
    EXPECT_EQ(back._airlineId, "airline_blue");
    EXPECT_EQ(back.ContractType(), ContractType::Regular);
    // The row stores a name, not a pointer; equality here means the name was resolved back to the
    // very same model object.
    EXPECT_EQ(back.GetAircraftModel(), model);
    EXPECT_EQ(back.SlotTime(), SlotTime::PM);
    EXPECT_EQ(back.FlightCount(), 3);
    EXPECT_EQ(back.RegularContractDurationInWeeks(), 4);
    EXPECT_EQ(back.PaymentPerTakeOff(), 700);
    // 2.75 has an exact binary form, so comparing with == is sound here.
    EXPECT_EQ(back.PaymentPerPax(), 2.75);
    EXPECT_EQ(back.PaymentAtContractSigning(), 5'000'000'000LL);
    EXPECT_EQ(back.Difficulty(), 3);
    EXPECT_TRUE(back.IsNewModel());
    EXPECT_TRUE(back.ShowToolTip());
    EXPECT_EQ(back.GetAirline(), nullptr);  // no airline of that id in the game data
    EXPECT_FALSE(back.UnreadableReason());
}

TEST_F(ContractInfoRowTest, PrerequisiteAndServiceRowsComeBack) {
    // Both kinds of child row carry the contract id themselves, and this test writes them without
    // first writing an offer "C1".
    ASSERT_TRUE(Write(DatabaseUserSave::ContractPrerequisiteTable, std::vector<ContractPrerequisiteRow>{{"C1", "level", 7}}));
    ASSERT_TRUE(Write(DatabaseUserSave::ContractServiceTable, std::vector<ContractServiceRow>{{"C1", "catering"}}));
    const auto prerequisites = ReadAll<ContractPrerequisiteRow>(DatabaseUserSave::ContractPrerequisiteTable);
    ASSERT_EQ(prerequisites.size(), 1u);
    EXPECT_EQ(prerequisites[0].ContractId(), "C1");
    EXPECT_EQ(prerequisites[0].PrerequisiteId(), "level");
    EXPECT_EQ(prerequisites[0].PrerequisiteValue(), 7);
    const auto services = ReadAll<ContractServiceRow>(DatabaseUserSave::ContractServiceTable);
    ASSERT_EQ(services.size(), 1u);
    EXPECT_EQ(services[0].ContractId(), "C1");
    EXPECT_EQ(services[0].ServiceId(), "catering");
}

// Names are matched without regard to case, so "regular" and "pm" count as Regular and PM. "Noon"
// matches no slot: UnreadableReason() then gives a reason and SlotTime() throws, so code that
// holds an unchecked row has to ask for the reason before calling the getter.
TEST_F(ContractInfoRowTest, AStoredTypeOrSlotOfNoMemberMakesTheRowUnreadable) {
    ContractInfoRow row;
    row._contractType = "regular";
    row._slotTime = "pm";
    EXPECT_FALSE(row.UnreadableReason());
    row._slotTime = "Noon";
    EXPECT_TRUE(row.UnreadableReason());
    EXPECT_THROW(row.SlotTime(), std::invalid_argument);
}

}  // namespace
}  // namespace airport

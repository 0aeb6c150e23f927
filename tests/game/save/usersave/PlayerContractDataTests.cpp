// The player's signed contracts: signing with its row, completing and cancelling once each (in
// play, in the offline replay and before the save has loaded), the active counts and the restore.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/services/airlines/ContractInfo.h"
#include "game/services/airlines/ContractManager.h"
#include "game/services/airlines/Player.h"
#include "game/data/config/ContentPack.h"
#include "game/data/config/ContractSettings.h"
#include "game/data/config/support/TestPack.h"
#include "engine/Debug.h"
#include "game/data/core/GameData.h"
#include "game/data/config/Service.h"
#include "game/save/usersave/ContractHelpers.h"
#include "game/save/usersave/PlayerContractData.h"
#include "game/save/rows/PlayerContractRow.h"
#include "game/save/support/OpenSave.h"
#include "game/simulation/core/LightSimulation.h"
#include "game/simulation/core/SimulationResult.h"

namespace airport {
namespace player_contract_data_tests {

using engine::LogType;

// Drives the static PlayerContractData against a real save and checks its in-memory collections
// beside the player_contract table. The fixture opens the save first and then registers three
// contracts that differ only in their ids, so what happens to them depends on what a test does to
// them. A test normally signs through Signed(), ends the returned row through PlayerContractData,
// and reads the stored flags back with Row(). Completion signals, the replay flag and the
// sign-limit source live outside the fixture, so tests that change the last two put them back.
class PlayerContractDataTest : public testing::OpenSave {
protected:
    void SetUp() override {
        OpenSave::SetUp();
        Register();
    }
    void Register() {
        // Registers the addresses of the fixture's own members, which is why a row's Info() can be
        // compared with &a_ or &c_.
        for (ContractInfo* contract : {&a_, &b_, &c_}) ContractManager::Register(contract);
    }
    std::string Row(const std::string& id) {
        // Joins the three columns into one text: "InProgress True False" is a contract in
        // progress, completed and not cancelled. A NULL in one of them would make the whole result
        // NULL. The id is pasted between quotes, so it must be a plain one.
        return One("SELECT state || ' ' || completed || ' ' || cancelled FROM player_contract WHERE contract_id = '" + id + "';");
    }
    // Uses EXPECT because gtest's ASSERT macros need a function returning void. A refused signing
    // is therefore reported but the test runs on, with whatever row the id finds.
    std::shared_ptr<PlayerContractRow> Signed(ContractInfo& contract) {
        EXPECT_TRUE(PlayerContractData::AddSignedContract(contract));
        return PlayerContractData::GetContractRowById(contract.Id());
    }
    ContractInfo a_{"A", nullptr, "Blue Air", 700, 2.5, 3};
    ContractInfo b_{"B", nullptr, "Blue Air", 700, 2.5, 3};
    ContractInfo c_{"C", nullptr, "Blue Air", 700, 2.5, 3};
};

// The restore runs before the save has loaded: nothing it files is written.
class PlayerContractDataBeforeLoad : public PlayerContractDataTest {
protected:
    // Repeats the opening steps without calling OpenSave::SetUp, so the save is open but not
    // loaded. The data path is set before the save is opened.
    void SetUp() override {
        engine::Application::SetPersistentDataPath(folder.Path().string());
        // The clock counts 10,000,000 ticks a second, so this stands 1,700,000,000 seconds after
        // the Unix epoch. The LL suffix keeps the product in 64 bits.
        engine::Clock::SetManualTicks(engine::Clock::kUnixEpochTicks + 1'700'000'000LL * 10'000'000);
        save = &UserSaveManager::OpenUserSave();
        Register();
    }
};

TEST_F(PlayerContractDataTest, SigningWritesTheRecordOnceAndRefusesTheSameIdAgain) {
    engine::LogCapture log;
    const std::shared_ptr<PlayerContractRow> first = Signed(a_);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->Info(), &a_);
    EXPECT_EQ(Row("A"), "InProgress False False");

    // The second signing returns false, logs an error and leaves the first row object in place,
    // with one entry in memory and one in the table.
    EXPECT_FALSE(PlayerContractData::AddSignedContract(a_));
    EXPECT_TRUE(log.Contains(LogType::Error, "Contract A is already signed!"));
    EXPECT_EQ(PlayerContractData::GetContractRowById("A"), first);
    EXPECT_EQ(PlayerContractData::SignedContracts().Count(), 1);
    EXPECT_EQ(One("SELECT COUNT(*) FROM player_contract;"), "1");
}

TEST_F(PlayerContractDataTest, AContractCompletesOnceAndOnlyACleanSuccessSignalsNoIncident) {
    std::vector<std::string> completed;
    int clean = 0;
    // The callbacks capture completed and clean by reference, so both are declared before the
    // subscriptions and outlive them.
    auto s1 = PlayerContractData::OnContractCompleted().Subscribe([&](const auto& row) { completed.push_back(row->ContractId()); });
    auto s2 = PlayerContractData::OnContractCompletedWithoutIncident().Subscribe([&](rx::Unit) { ++clean; });
    const auto a = Signed(a_);
    const auto b = Signed(b_);
    const auto c = Signed(c_);
    // Recorded before the completion, which looks at the row's cancelled flights to decide whether
    // the contract ended without incident.
    b->AddCancelledFlight();

    engine::LogCapture log;
    PlayerContractData::AddCompletedContract(a, false);
    // The repeat only logs: A appears once in completed, and clean stays at 1.
    PlayerContractData::AddCompletedContract(a, false);
    PlayerContractData::AddCompletedContract(b, false);  // a cancelled flight
    PlayerContractData::AddCompletedContract(c, true);   // broken down
    EXPECT_EQ(completed, (std::vector<std::string>{"A", "B", "C"}));
    EXPECT_EQ(clean, 1);
    EXPECT_TRUE(log.Contains(LogType::Error, "Contract A was already completed!"));
    // Completing sets its flag and leaves the state column at InProgress, so the state alone
    // doesn't tell that a contract has ended.
    EXPECT_EQ(Row("A"), "InProgress True False");

    // A completed contract can still be cancelled, which leaves both flags True. The second cancel
    // is refused with a log entry.
    PlayerContractData::AddCancelledContract(c);
    PlayerContractData::AddCancelledContract(c);
    EXPECT_TRUE(log.Contains(LogType::Error, "Contract C was already deleted!"));
    EXPECT_EQ(Row("C"), "InProgress True True");
    // Ended contracts stay among the signed ones. C is both completed and cancelled but is taken
    // off once: 3 signed less A, B and C gives 0, where subtracting the sizes of both collections
    // would give 3 - 3 - 1 = -1.
    EXPECT_EQ(PlayerContractData::SignedContracts().Count(), 3);
    EXPECT_EQ(PlayerContractData::SignedActiveContractsAmount(), 0);
}

TEST_F(PlayerContractDataTest, EndsAreQueuedDuringTheReplay) {
    const auto a = Signed(a_);
    const auto b = Signed(b_);
    // The result must be in place before the flag goes up, because a completion during the replay
    // is queued in its ContractsToUpdate.
    LightSimulation::SetSimulationResult(std::make_unique<SimulationResult>(0));
    LightSimulation::SimulationIsRunning().SetValue(true);
    PlayerContractData::AddCompletedContract(a, false);
    // Lowered by hand, since the flag is static and would otherwise stay up after this test.
    LightSimulation::SimulationIsRunning().SetValue(false);
    EXPECT_EQ(Row("A"), "InProgress False False");
    // Only A was ended, so B, signed but untouched, is not queued.
    ASSERT_EQ(LightSimulation::GetSimulationResult()->ContractsToUpdate.Count(), 1u);
}

TEST_F(PlayerContractDataBeforeLoad, EndsAreNotWritten) {
    const auto b = Signed(b_);
    // Signing did write the row, as the read below finds it, while the cancellation is kept in
    // memory only and the stored flag stays False.
    PlayerContractData::AddCancelledContract(b);
    EXPECT_EQ(Row("B"), "InProgress False False");
    EXPECT_TRUE(PlayerContractData::CancelledContracts().ContainsKey("B"));
}

TEST_F(PlayerContractDataTest, ActiveContractsAtADateKeepTheCompletedOnesThatEndLater) {
    const auto a = Signed(a_);
    const auto b = Signed(b_);
    const auto c = Signed(c_);
    // Set on the shared row before completing, and the completion keeps it: a fresh end at the
    // clock's time would leave B in the list at 5000 too.
    b->_endDate = 5000;
    PlayerContractData::AddCompletedContract(b, false);
    c->_endDate = 900;
    PlayerContractData::AddCompletedContract(c, true);
    PlayerContractData::AddCancelledContract(c);
    // Joins the ids in the order returned, so the comparisons check order as well as membership.
    auto ids = [](int64_t time) {
        std::string text;
        for (const auto& row : PlayerContractData::GetSignedActiveContractsAtDate(time)) text += row->ContractId();
        return text;
    };
    EXPECT_EQ(PlayerContractData::SignedActiveContractsAmount(), 1);
    // At 1000, A is still running and B ends later, at 5000. C is out, being cancelled and ended
    // at 900. At 5000 B drops out as well, because its end must be strictly later than the date
    // asked for.
    EXPECT_EQ(ids(1000), "AB");
    EXPECT_EQ(ids(5000), "A");
}

TEST_F(PlayerContractDataBeforeLoad, TheRestoreFilesABrokenDownContractAsCompletedAndCancelledWithoutWriting) {
    Signed(a_);
    const auto b = Signed(b_);
    const auto c = Signed(c_);
    // The ends are set on the rows and stored directly, without AddCompletedContract or
    // AddCancelledContract, so no signal or collection is involved yet.
    b->SaveContractEnd(false, 100, 10, 5, 0);
    b->SetCompleted(true);
    save->AddPlayerContract(*b);
    c->SaveContractEnd(true, 200, 10, -5, 2);
    c->SetCompleted(true);
    c->SetCancelled(true);
    save->AddPlayerContract(*c);
    save->UpdateUnlockedPlanningSlots(3);
    save->UpdateNewContractsAmount(2);
    // Emptied so that whatever the collections hold below can only have come from Restore.
    PlayerContractData::SignedContracts().Clear();
    PlayerContractData::CompletedContracts().Clear();
    PlayerContractData::CancelledContracts().Clear();

    // Taken after the set-up's own writes, so an equal count afterwards means Restore changed no
    // row.
    const int64_t before = Changes();
    int clean = 0;
    // Restoring raises the signal too: once for B, and not for C, which broke down.
    auto s = PlayerContractData::OnContractCompletedWithoutIncident().Subscribe([&](rx::Unit) { ++clean; });
    PlayerContractData::Restore(*save);
    EXPECT_EQ(Changes(), before);
    EXPECT_EQ(PlayerContractData::SignedContracts().Keys(), (std::vector<std::string>{"A", "B", "C"}));
    EXPECT_EQ(PlayerContractData::CompletedContracts().Keys(), (std::vector<std::string>{"B", "C"}));
    EXPECT_EQ(PlayerContractData::CancelledContracts().Keys(), (std::vector<std::string>{"C"}));
    // The restored row is linked again to the registered contract object, not to a copy of it.
    EXPECT_EQ(PlayerContractData::GetContractSaveById("C")->Info(), &c_);
    EXPECT_EQ(PlayerContractData::SignedActiveContractsAmount(), 1);
    EXPECT_EQ(clean, 1);
    EXPECT_EQ(PlayerContractData::UnlockedPlanningSlotsAmount(), 3);
    EXPECT_EQ(PlayerContractData::NewContractsAmount(), 2);
}

TEST_F(PlayerContractDataTest, ANewGameTakesThePacksSettingsAndTheLoadsEndTheBuildingsSignLimit) {
    const std::unique_ptr<ContentPack> pack = ContentPack::Load(testing::DefaultContentRoot().string());
    const ContractSettings* settings = pack->Get<ContractSettings>();
    const PlanningSlotsConfig* slots = pack->Get<PlanningSlotsConfig>();
    ASSERT_TRUE(settings && slots);
    // A limit of 0 could match a value that was never set, so the test insists on a positive one.
    ASSERT_GT(settings->InitialSignedContractLimit(), 0);
    Player::Settings scene;
    scene.contractSettings = settings;
    scene.planningSlotsConfig = slots;
    // The settings reach PlayerContractData through the scene's Player, so it is created before
    // Initialize. They are raw pointers into pack, which must stay alive meanwhile.
    Player::CreateInScene(scene);

    PlayerContractData::Initialize();
    EXPECT_EQ(PlayerContractData::UnlockedPlanningSlotsAmount(), slots->StartingPlanningSlotsCount());
    EXPECT_EQ(One("SELECT unlocked_planning_slots FROM notifications;"), std::to_string(slots->StartingPlanningSlotsCount()));
    EXPECT_EQ(PlayerContractData::SignedContractsLimit(), settings->InitialSignedContractLimit());

    // The end of the load: the administrative building's limit when one stands, else the initial.
    PlayerContractData::SetAdministrativeBuildingSignLimitSource([] { return std::optional<int32_t>(9); });
    PlayerContractData::FinalizeLoad();
    // The limit is worked out anew at each FinalizeLoad: 9 while the source gives a number, then
    // the initial limit again once it gives an empty optional.
    EXPECT_EQ(PlayerContractData::SignedContractsLimit(), 9);
    PlayerContractData::SetAdministrativeBuildingSignLimitSource([] { return std::optional<int32_t>(); });
    PlayerContractData::FinalizeLoad();
    EXPECT_EQ(PlayerContractData::SignedContractsLimit(), settings->InitialSignedContractLimit());
    // The source is static state, so it is cleared for the tests that follow.
    PlayerContractData::SetAdministrativeBuildingSignLimitSource(nullptr);
}

TEST_F(PlayerContractDataTest, TheContractsNeedingAServiceAreTheSignedOnesWhoseTermsListIt) {
    const std::unique_ptr<ContentPack> pack = ContentPack::Load(testing::DefaultContentRoot().string());
    // The services come from the configuration, so it is loaded before a service is looked up by
    // type.
    GameData::LoadConfiguration(*pack);
    Service* fuel = ContractHelpers::GetServiceByType(ServiceType::Fuel);
    ASSERT_TRUE(fuel);
    EXPECT_EQ(fuel->Type(), ServiceType::Fuel);
    EXPECT_EQ(ContractHelpers::GetServiceByType(ServiceType::None), nullptr);
    EXPECT_TRUE(ContractHelpers::GetSignedContractsByService(ServiceType::Fuel).empty());

    a_.SetNecessaryServicesIds({fuel->Id()});
    // Fuel stands second here, so a match on the first listed id alone would miss C. B lists
    // nothing and must stay out.
    c_.SetNecessaryServicesIds({"catering", fuel->Id()});
    for (ContractInfo* contract : {&a_, &b_, &c_}) Signed(*contract);
    std::vector<std::string> ids;
    for (const auto& row : ContractHelpers::GetSignedContractsByService(ServiceType::Fuel)) ids.push_back(row->ContractId());
    EXPECT_EQ(ids, (std::vector<std::string>{"A", "C"}));
    EXPECT_FALSE(ContractHelpers::RequiresService(*PlayerContractData::GetContractSaveById("B"), *fuel));
}

}  // namespace player_contract_data_tests
}  // namespace airport

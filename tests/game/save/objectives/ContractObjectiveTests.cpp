// The contract objectives of signed contracts: created and registered at signing, each progress
// change written once after the save has loaded (none before), queued once per objective during
// the offline replay, unregistered at the contract's end, and restored bound to the contract's own
// definition copy, listening only while the contract is in progress.
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <typeinfo>
#include <string>
#include <utility>
#include <vector>

#include "game/services/airlines/ContractInfo.h"
#include "game/services/airlines/ContractManager.h"
#include "engine/Application.h"
#include "engine/Clock.h"
#include "game/data/core/GameInitializationStatus.h"
#include "game/data/config/AircraftModel.h"
#include "rx/Subject.h"
#include "game/save/usersave/PlayerContractData.h"
#include "game/save/objectives/ContractObjective.h"
#include "game/save/objectives/ContractObjectives.h"
#include "game/save/rows/FlightPerformanceRow.h"
#include "game/save/rows/PlayerContractRow.h"
#include "game/save/support/OpenSave.h"
#include "game/simulation/core/LightSimulation.h"
#include "game/simulation/core/SimulationResult.h"

namespace airport {
namespace contract_objective_tests {

// A kind for the tests: it follows a stream of (contract id, increment) and counts its registrations.
rx::Subject<std::pair<std::string, float>>& Moves() {
    // A function-local static gives one stream shared by the objectives of all contracts and by
    // the tests. Events therefore carry a contract id, which the subscriber has to filter on.
    static rx::Subject<std::pair<std::string, float>> moves;
    return moves;
}

class MovedObjective : public ContractObjective {
public:
    using ContractObjective::ContractObjective;
    // Counts calls as well as subscribing, so a double registration shows up directly and not just
    // as doubled progress. The subscription captures this and so must not outlive the objective.
    void RegisterListeners() override {
        ++registrations;
        _compositeDisposable.Add(Moves().Subscribe([this](const std::pair<std::string, float>& move) {
            if (move.first == ContractId()) IncrementProgress(move.second);
        }));
    }
    void UnregisterListeners() override { _compositeDisposable.Clear(); }
    // Reports whether a subscription is currently held, whereas registrations tells whether there
    // ever was one.
    bool Listens() const { return _compositeDisposable.Count() != 0; }
    int registrations = 0;
};

class MovedObjectiveData : public ContractObjectiveData {
public:
    // The run-time object gets the address of this very definition and of the contract, so both
    // must outlive it. Tests rely on that identity when they compare Data() with the contract's
    // own copy.
    std::shared_ptr<ContractObjective> CreateRuntimeObject(const ContractInfo& contract) const override {
        return std::make_shared<MovedObjective>(this, &contract);
    }
    // Must be overridden by each kind: a copy made as a plain ContractObjectiveData would lose the
    // kind, and signing would then create no run-time object for it.
    std::unique_ptr<ContractObjectiveData> Clone() const override {
        auto copy = engine::ScriptableObject::CreateInstance<MovedObjectiveData>();
        copy->CopyContractObjectiveFields(*this);
        return copy;
    }
};

// The cast to a reference throws std::bad_cast for an objective of another kind, so a wrong type
// ends the test instead of passing on a null pointer.
MovedObjective& Moved(const std::shared_ptr<ContractObjective>& objective) { return dynamic_cast<MovedObjective&>(*objective); }

class ContractObjectiveTest : public testing::OpenSave {
protected:
    void SetUp() override {
        OpenSave::SetUp();
        Prepare();
    }
    // The game-data definitions (goal 0) and contracts A, B and C whose copies carry goal 10; A also
    // holds a definition of no kind.
    void Prepare() {
        onTime_ = engine::ScriptableObject::CreateInstance<MovedObjectiveData>();
        onTime_->FromJson({{"id", "on_time"}});
        boarded_ = engine::ScriptableObject::CreateInstance<MovedObjectiveData>();
        boarded_->FromJson({{"id", "boarded"}});
        plain_ = engine::ScriptableObject::CreateInstance<ContractObjectiveData>();
        plain_->FromJson({{"id", "plain"}});
        // CreateObjective makes a fresh copy per contract, so changing the goal or a flag in one
        // contract leaves the others and the game-data definition alone. The contracts are
        // registered by address and must stay alive while the manager is used.
        for (ContractInfo* contract : {&a_, &b_, &c_}) {
            contract->GetObjectives().push_back(ContractInfo::CreateObjective(*onTime_, 10.0f));
            contract->GetObjectives().push_back(ContractInfo::CreateObjective(*boarded_, 10.0f));
            ContractManager::Register(contract);
        }
        a_.GetObjectives().push_back(ContractInfo::CreateObjective(*plain_, 10.0f));
        // The trigger logs updates of player_contract_objective but not inserts, so the rows
        // written at signing do not count. An update that changes no value is logged too, which is
        // how a redundant write would be noticed.
        Sql("CREATE TABLE objective_writes (contract_id TEXT, objective_id TEXT, progress REAL, completed TEXT);");
        Sql("CREATE TRIGGER count_objective_writes AFTER UPDATE ON player_contract_objective BEGIN "
            "INSERT INTO objective_writes VALUES (NEW.contract_id, NEW.objective_id, NEW.progress, NEW.completed); END;");
    }
    // Signs through the regular path, which creates and stores the record, then fetches the shared
    // record so that the test holds the same objectives the game does.
    std::shared_ptr<PlayerContractRow> Signed(ContractInfo& contract) {
        EXPECT_TRUE(PlayerContractData::AddSignedContract(contract));
        return PlayerContractData::GetContractRowById(contract.Id());
    }
    std::string Writes() { return One("SELECT COUNT(*) FROM objective_writes;"); }
    // The highest rowid is the latest write. The text reads like "A on_time 4.0 False".
    std::string LastWrite() {
        return One("SELECT contract_id || ' ' || objective_id || ' ' || progress || ' ' || completed FROM objective_writes ORDER BY rowid DESC LIMIT 1;");
    }

    std::unique_ptr<MovedObjectiveData> onTime_;
    std::unique_ptr<MovedObjectiveData> boarded_;
    std::unique_ptr<ContractObjectiveData> plain_;
    // The three contracts differ in nothing but their id, so an effect that reaches the wrong one
    // can only come from a wrong id match.
    ContractInfo a_{"A", nullptr, "Blue Air", 700, 2.5, 3};
    ContractInfo b_{"B", nullptr, "Blue Air", 700, 2.5, 3};
    ContractInfo c_{"C", nullptr, "Blue Air", 700, 2.5, 3};
};

// The save is open but not loaded yet: what the restore and the creation set is not written back.
class ContractObjectiveDuringLoad : public ContractObjectiveTest {
protected:
    // Replaces the inherited SetUp without calling it, since that one would leave the save already
    // loaded. The data path and the fixed clock are set before the save is opened.
    void SetUp() override {
        engine::Application::SetPersistentDataPath(folder.Path().string());
        // Ticks are 100 nanoseconds long, so seconds are multiplied by 10,000,000. The clock
        // stands 1,700,000,000 seconds after the Unix epoch.
        engine::Clock::SetManualTicks(engine::Clock::kUnixEpochTicks + 1'700'000'000LL * 10'000'000);
        save = &UserSaveManager::OpenUserSave();
        Prepare();
    }
};

TEST_F(ContractObjectiveTest, ASignedContractsObjectivesStartAtZeroListenAndWriteEachChangeOnce) {
    const auto record = Signed(a_);
    ASSERT_EQ(record->Objectives.size(), 2u);  // the definition of no kind has no run-time object
    for (size_t i = 0; i < 2; ++i) {
        MovedObjective& objective = Moved(record->Objectives[i]);
        // Compares addresses: the objective must use the contract's own copy with goal 10, not the
        // game-data definition with goal 0.
        EXPECT_EQ(objective.Data(), a_.GetObjectives()[i].get());
        EXPECT_EQ(objective.Progress().Value(), 0.0f);
        EXPECT_FALSE(objective.IsCompleted().Value());
        EXPECT_EQ(objective.registrations, 1);
    }
    // Signing itself inserts the rows, in the order of the contract's definitions.
    EXPECT_EQ(Query("SELECT objective_id, progress, completed FROM player_contract_objective WHERE contract_id = 'A' ORDER BY rowid;"),
              (Rows{{"on_time", "0", "False"}, {"boarded", "0", "False"}}));

    MovedObjective& onTime = Moved(record->Objectives[0]);
    Moves().OnNext({"A", 10.0f});  // both objectives of A reach their goal of 10
    EXPECT_TRUE(onTime.IsCompleted().Value());
    // Reaching the goal changes both the progress and the completed flag of each objective, yet
    // each is written once: 2 writes, not 4.
    EXPECT_EQ(Writes(), "2");
    onTime.SetProgress(10.0f);  // the value it holds: nothing
    EXPECT_EQ(Writes(), "2");
    // Completion is not latched. Dropping from 10 to 4 clears the flag, and the new progress and
    // flag go out in one write.
    onTime.SetProgress(4.0f);  // below the goal again
    EXPECT_FALSE(onTime.IsCompleted().Value());
    EXPECT_EQ(Writes(), "3");
    EXPECT_EQ(LastWrite(), "A on_time 4.0 False");
    Moves().OnNext({"B", 1.0f});  // another contract's event
    EXPECT_EQ(Writes(), "3");
}

TEST_F(ContractObjectiveDuringLoad, AChangeBeforeTheSaveHasLoadedWritesNothingAndTheFirstChangeAfterItOnce) {
    const auto record = Signed(a_);
    MovedObjective& onTime = Moved(record->Objectives[0]);
    onTime.SetProgress(3.0f);
    EXPECT_EQ(Writes(), "0");
    // Raising the signal is what turns writing on. The 3 set before it stays in memory, and the
    // table is not brought up to date at this moment.
    GameInitializationStatus::SaveFileLoaded().Raise();
    EXPECT_EQ(Writes(), "0");  // the value it holds at the load is not written back
    // Setting the held value again is no change, so nothing is written even though the table does
    // not have the 3 yet. Only the move to 5 leads to a write.
    onTime.SetProgress(3.0f);
    EXPECT_EQ(Writes(), "0");
    onTime.SetProgress(5.0f);
    EXPECT_EQ(Writes(), "1");
    EXPECT_EQ(LastWrite(), "A on_time 5.0 False");
}

TEST_F(ContractObjectiveTest, DuringTheReplayTwoChangesOfOneObjectiveLeaveOneQueuedRowTheLatest) {
    const auto a = Signed(a_);
    const auto b = Signed(b_);
    // The result comes first, then the flag, because changes made while the flag is up are queued
    // in the result.
    LightSimulation::SetSimulationResult(std::make_unique<SimulationResult>(0));
    LightSimulation::SimulationIsRunning().SetValue(true);
    Moved(a->Objectives[0]).SetProgress(2.0f);
    Moved(a->Objectives[0]).SetProgress(7.0f);
    Moved(b->Objectives[0]).SetProgress(1.0f);  // the same objective id of another contract
    // The replay ends a contract: its record is only queued and its objectives keep listening.
    a->SaveContractEnd(false, 900, 10, 0, 0);
    EXPECT_TRUE(Moved(a->Objectives[1]).Listens());
    LightSimulation::SimulationIsRunning().SetValue(false);

    // Lowering the flag does not write the queue out, so the table is still untouched.
    EXPECT_EQ(Writes(), "0");
    const auto& queued = LightSimulation::GetSimulationResult()->ContractObjectivesToUpdate.Entries();
    // Three changes leave two entries. The key is the pair of contract and objective id, so A's 7
    // replaces its 2 in place, while B's on_time gets an entry of its own.
    ASSERT_EQ(queued.size(), 2u);
    EXPECT_EQ(queued[0].first, (SimulationResult::IdPair{"A", "on_time"}));
    EXPECT_EQ(queued[0].second->Progress(), 7.0f);
    EXPECT_EQ(queued[1].first, (SimulationResult::IdPair{"B", "on_time"}));
}

TEST_F(ContractObjectiveTest, AContractThatEndsInPlayStopsItsObjectivesListening) {
    const auto record = Signed(a_);
    // Outside the replay the end takes effect at once and drops the subscriptions, so the event
    // sent below finds no listener. Ending a contract also causes no update of the objective rows.
    record->SaveContractEnd(true, 900, 10, -5, 1);
    for (const auto& objective : record->Objectives) EXPECT_FALSE(Moved(objective).Listens());
    Moves().OnNext({"A", 3.0f});
    EXPECT_EQ(Moved(record->Objectives[0]).Progress().Value(), 0.0f);
    EXPECT_EQ(Writes(), "0");
}

TEST_F(ContractObjectiveDuringLoad, RestoredObjectivesBindToTheirContractsCopyAndListenOnlyWhileItIsInProgress) {
    struct Case {
        ContractInfo* contract;
        const char* state;
        bool listens;
    };
    // One contract still running and two that ended in different ways, so listening must depend on
    // being in progress and not on one particular end state.
    const std::vector<Case> cases{{&a_, "InProgress", true}, {&b_, "Succeeded", false}, {&c_, "Breakdown", false}};
    for (const Case& c : cases) {
        const std::string id = c.contract->Id();
        const bool ended = std::string(c.state) != "InProgress";
        Sql("INSERT INTO player_contract (contract_id, completed, cancelled, state) VALUES ('" + id + "', '" + (ended ? "True" : "False") +
            "', '" + (std::string(c.state) == "Breakdown" ? "True" : "False") + "', '" + c.state + "');");
        // The saved flag is stale on purpose: the restore recomputes it from the copy's goal.
        Sql("INSERT INTO player_contract_objective (objective_id, completed, progress, contract_id) VALUES ('boarded', 'False', 10, '" + id +
            "'), ('on_time', 'True', 4, '" + id + "');");
    }
    // Contracts are restored first because the objectives attach to their records. The loaded
    // signal comes last, so that values set by the restore are not written back.
    PlayerContractData::Restore(*save);
    ContractObjectives::Restore(*save);
    GameInitializationStatus::SaveFileLoaded().Raise();

    for (const Case& c : cases) {
        SCOPED_TRACE(c.contract->Id());
        const PlayerContractRow* record = PlayerContractData::GetContractSaveById(c.contract->Id());
        ASSERT_NE(record, nullptr);
        ASSERT_EQ(record->Objectives.size(), 2u);  // in the contract's definition order
        MovedObjective& onTime = Moved(record->Objectives[0]);
        MovedObjective& boarded = Moved(record->Objectives[1]);
        EXPECT_EQ(onTime.Data(), c.contract->GetObjectives()[0].get());
        EXPECT_EQ(boarded.Data(), c.contract->GetObjectives()[1].get());
        EXPECT_EQ(onTime.Progress().Value(), 4.0f);
        EXPECT_FALSE(onTime.IsCompleted().Value());
        EXPECT_TRUE(boarded.IsCompleted().Value());
        // Zero registrations for an ended contract means its objectives were not registered at
        // all, rather than registered and then released.
        EXPECT_EQ(onTime.registrations, c.listens ? 1 : 0);
    }
    EXPECT_EQ(Writes(), "0");  // nothing restored is written back

    for (const Case& c : cases) Moves().OnNext({c.contract->Id(), 1.0f});
    // The second write belongs to boarded, which was already at its goal: a contract objective
    // keeps following events after completion, until its contract ends.
    EXPECT_EQ(Writes(), "2");  // A's two objectives, once each
    // A moves from 4 to 5, while B has ended and keeps its restored 4.
    EXPECT_EQ(Moved(PlayerContractData::GetContractSaveById("A")->Objectives[0]).Progress().Value(), 5.0f);
    EXPECT_EQ(Moved(PlayerContractData::GetContractSaveById("B")->Objectives[0]).Progress().Value(), 4.0f);
}

TEST_F(ContractObjectiveTest, AStoredFlightsRawValueIsItsEntryScaledByTheCapacityWhenTheGoalIsAShareOfIt) {
    auto model = engine::ScriptableObject::CreateInstance<AircraftModel>();
    // The capacity of 72 is what a share of the passengers is scaled by. The contract gets a raw
    // pointer, so model has to live as long as the contract uses it.
    model->FromJson({{"id", "model_72"}, {"pax", 72}, {"liveries", nlohmann::json::array()}});
    a_.SetAircraftModel(model.get());
    FlightPerformanceRow flight;
    flight._contractId = "A";
    // Of the two numbers, the last one, 0.25, is the one read back as the raw value below.
    flight.ObjectiveCompletions = {FlightPerformanceObjectiveCompletionRow("F1", "on_time", 0.5f, 0.25f)};
    const ContractObjectiveData& onTime = *a_.GetObjectives()[0];
    EXPECT_EQ(onTime.GetRawCompletionValue(flight), 0.25f);
    EXPECT_EQ(a_.GetObjectives()[1]->GetRawCompletionValue(flight), 0.0f);  // no entry for it
    a_.GetObjectives()[0]->SetVariableIsPercentageOfPax(true);
    // The same entry now counts as a share of the capacity: 0.25 * 72 = 18.
    EXPECT_EQ(onTime.GetRawCompletionValue(flight), 18.0f);
}

TEST_F(ContractObjectiveTest, TheProgressTextStopsAtTheGoalAndTheDefinitionCastsOnlyToItsKind) {
    const auto record = Signed(a_);
    MovedObjective& onTime = Moved(record->Objectives[0]);
    // The text is capped at the goal of 10. The second value shows that fractions are kept and no
    // trailing zeros are added.
    onTime.SetProgress(12.0f);
    EXPECT_EQ(onTime.ProgressToString(), "10");
    onTime.SetProgress(2.5f);
    EXPECT_EQ(onTime.ProgressToString(), "2.5");
    EXPECT_EQ(onTime.GetData<MovedObjectiveData>(), a_.GetObjectives()[0].get());
    // A sibling kind that exists just for the cast. Asking for the wrong kind throws and does not
    // return null.
    struct OtherKind : ContractObjectiveData {};
    EXPECT_THROW(onTime.GetData<OtherKind>(), std::bad_cast);
    // Save takes a snapshot of the current state, here 2.5 of 10 and so not completed.
    const ContractObjectiveRow row = onTime.Save();
    EXPECT_EQ(row.ObjectiveId(), "on_time");
    EXPECT_EQ(row.ContractId(), "A");
    EXPECT_EQ(row.Progress(), 2.5f);
    EXPECT_FALSE(row.Completed());
}

}  // namespace contract_objective_tests
}  // namespace airport

// The loader on a real save file: the repair of contracts and dates, the restore order, the new
// game's road with its premium-currency restore, and a failing step that stops the load.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <functional>
#include <utility>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "game/services/airlines/ContractInfo.h"
#include "game/services/airlines/ContractManager.h"
#include "game/services/airlines/PlayerData.h"
#include "engine/EngineLoop.h"
#include "rx/Scheduler.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "game/data/core/CurrentGameTime.h"
#include "game/data/core/GameInitializationStatus.h"
#include "game/data/core/Utils.h"
#include "game/services/progression/MissionManager.h"
#include "game/save/usersave/SaveGameHooks.h"
#include "game/data/config/CurrencyInfo.h"
#include "game/data/config/CurrencySettings.h"
#include "game/services/progression/Currency.h"
#include "game/services/progression/CurrencyManager.h"
#include "game/save/usersave/PlayerContractData.h"
#include "game/save/loading/LoadSave.h"
#include "game/save/loading/SaveMigrationStep.h"
#include "game/save/migrations/UpgradeScripts.h"
#include "game/services/startup/PlayFabClientUtils.h"
#include "game/save/rows/PlayerContractRow.h"
#include "game/save/objectives/ContractObjective.h"
#include "game/data/config/ContractObjectiveData.h"
#include "game/data/ledgerwick/Database.h"
#include "game/save/support/TempFolder.h"
#include "engine/Application.h"
#include "engine/Clock.h"
#include "game/save/usersave/UserSaveManager.h"
#include "game/services/tutorial/FunnelManager.h"

namespace airport::testing {
namespace {

// A new save file, opened as the loader finds it: SaveFileLoaded not raised yet.
class LoadSaveOnFile : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Application::SetPersistentDataPath(folder.Path().string());
        engine::Clock::SetManualTicks(engine::Clock::kUnixEpochTicks + 1'700'000'000LL * 10'000'000);
        save = &UserSaveManager::OpenUserSave();
    }
    void TearDown() override { UserSaveManager::SetUserSave(nullptr); }

    using Rows = std::vector<std::vector<std::string>>;
    Rows Query(const std::string& sql) { return save->Database().ReadStrings(sql); }
    std::string One(const std::string& sql) {
        const Rows rows = Query(sql);
        return rows.empty() || rows[0].empty() ? std::string("<no row>") : rows[0][0];
    }
    void Sql(const std::string& sql) { save->Database().ExecuteWrite(sql); }

    void AddContract(const std::string& id, const std::string& type, int flightCount, int weeks) {
        Sql("INSERT INTO contract (contract_id, game_id, airline_id, contract_type, aircraft_model, slot_time, flight_count, duration, "
            "payment_per_takeoff, payment_per_pax, payment_signing) VALUES ('" + id + "', 'g', 'a', 'model', '" + type + "', 'EAM', " +
            std::to_string(flightCount) + ", " + std::to_string(weeks) + ", 10, 1, 0);");
    }
    void AddPlayerContract(const std::string& id, const std::string& state = "InProgress") {
        Sql("INSERT INTO player_contract (contract_id, state, end_datetime) VALUES ('" + id + "', '" + state + "', 0);");
    }
    void AddFlight(const std::string& id, const std::string& contract, int64_t realEnd) {
        Sql("INSERT INTO flight (flight_id, contract_id, ramp_uid, start_datetime, real_start_time, real_end_time, cancelled) VALUES ('" + id +
            "', '" + contract + "', 'ramp', 1000, 0, " + std::to_string(realEnd) + ", 'false');");
    }
    std::string Flights() {
        std::string ids;
        for (const auto& row : Query("SELECT flight_id FROM flight ORDER BY flight_id;")) ids += row[0] + " ";
        return ids;
    }

    TempFolder folder;
    DatabaseUserSave* save = nullptr;
};

TEST_F(LoadSaveOnFile, TheRepairEndsFinishedRegularContractsRemovesOrphansAndRaisesTheDate) {
    save->ForceSetGameDate(50'000);
    // A regular contract of 2 flights a week for 1 week with both flown: ended, its unflown one gone.
    AddContract("regular_done", "Regular", 2, 1);
    AddPlayerContract("regular_done");
    AddFlight("r1", "regular_done", 40'000);
    AddFlight("r2", "regular_done", 41'000);
    AddFlight("r3", "regular_done", 0);
    // The same as a charter stays as it is; so does a regular contract with flights to go (2 × 2 weeks).
    AddContract("charter_done", "Charter", 1, 1);
    AddPlayerContract("charter_done");
    AddFlight("c1", "charter_done", 40'000);
    AddFlight("c2", "charter_done", 0);
    AddContract("regular_running", "Regular", 2, 2);
    AddPlayerContract("regular_running");
    AddFlight("g1", "regular_running", 40'000);
    AddFlight("g2", "regular_running", 45'000);
    AddFlight("g3", "regular_running", 0);
    // A player contract without its terms, and flights naming a contract the save does not hold.
    AddPlayerContract("no_terms");
    AddFlight("n1", "no_terms", 0);
    AddFlight("o1", "orphan", 60'000);
    AddFlight("general_aviation_ramp_1", "orphan_ga", 0);
    Sql("INSERT INTO contract_service (contract_id, service_id) VALUES ('gone', 'fuel');");
    std::vector<std::string> published;
    auto completions = PlayerContractData::OnContractCompleted().Subscribe(
        [&published](const std::shared_ptr<PlayerContractRow>& row) { published.push_back(row->ContractId()); });

    LoadSave::PatchSave(*save);

    EXPECT_EQ(One("SELECT state || ' ' || completion_status || ' ' || end_datetime FROM player_contract WHERE contract_id = 'regular_done';"),
              "Succeeded Average 50000");
    // The ended contract is filed with the completed ones, as not failed.
    EXPECT_EQ(published, std::vector<std::string>{"regular_done"});
    std::shared_ptr<PlayerContractRow> completed;
    ASSERT_TRUE(PlayerContractData::CompletedContracts().TryGetValue("regular_done", completed));
    EXPECT_TRUE(completed->Completed());
    EXPECT_EQ(PlayerContractData::CompletedContracts().Count(), 1);
    EXPECT_EQ(One("SELECT state FROM player_contract WHERE contract_id = 'charter_done';"), "InProgress");
    EXPECT_EQ(One("SELECT state FROM player_contract WHERE contract_id = 'regular_running';"), "InProgress");
    EXPECT_EQ(One("SELECT COUNT(*) FROM player_contract WHERE contract_id = 'no_terms';"), "0");
    EXPECT_EQ(Flights(), "c1 c2 g1 g2 g3 general_aviation_ramp_1 r1 r2 ");
    EXPECT_EQ(One("SELECT COUNT(*) FROM contract_service;"), "0");
    // The orphan flight that had flown latest (60000) was removed, but the date follows what was read.
    EXPECT_EQ(save->GameSavedDate(), 60'000);
    EXPECT_FALSE(save->Patching());
}

TEST_F(LoadSaveOnFile, TheRestoresRunInOrderAndAFailingStepStopsTheLoadNamingIt) {
    ContractInfo contract("signed", nullptr, "airline", 10, 1.0, 3);
    ContractManager::Register(&contract);
    AddPlayerContract("signed");
    Sql("UPDATE pax SET total_pax = 42;");
    std::vector<std::string> seen;
    LoadSave::Steps steps;
    steps.restoreDate = [&](DatabaseUserSave&) { seen.push_back("date"); };
    steps.restoreBuilder = [&](DatabaseUserSave&) { seen.push_back("builder"); };
    steps.restoreGlobalUpgrades = [&](DatabaseUserSave&) { seen.push_back("upgrades"); };
    steps.loadBuildablesFromSave = [&](DatabaseUserSave&) {
        // The passenger totals come before the buildables, the player's contracts after them.
        seen.push_back("buildables pax " + std::to_string(PlayerData::TotalPaxCount().Value()) + " contracts " +
                       std::to_string(PlayerContractData::SignedContracts().Count()));
    };
    LoadSave::SetSteps(steps);
    LoadSave::LoadSavedGame(*save);
    EXPECT_EQ(seen, (std::vector<std::string>{"date", "builder", "upgrades", "buildables pax 42 contracts 0"}));
    ASSERT_EQ(PlayerContractData::SignedContracts().Count(), 1);
    ASSERT_TRUE(PlayerContractData::GetContractSaveById("signed"));
    EXPECT_EQ(PlayerContractData::GetContractSaveById("signed")->Info(), &contract);
    EXPECT_FALSE(GameInitializationStatus::Error().Value());

    steps.restoreGlobalUpgrades = [](DatabaseUserSave&) { throw std::runtime_error("no truck levels"); };
    seen.clear();
    LoadSave::SetSteps(steps);
    LoadSave::LoadSavedGame(*save);
    EXPECT_EQ(seen, (std::vector<std::string>{"date", "builder"}));
    ASSERT_TRUE(GameInitializationStatus::Error().Value());
    try {
        std::rethrow_exception(GameInitializationStatus::Error().Value());
    } catch (const SaveLoadException& error) {
        EXPECT_NE(std::string(error.what()).find("LoadSave.GlobalUpgradesManager failed: no truck levels"), std::string::npos) << error.what();
    }
    EXPECT_FALSE(GameInitializationStatus::SaveFileLoaded().Value());
    ContractManager::Unregister("signed");
}

// A contract objective kind that counts its registrations and follows nothing.
class LoadedObjective : public ContractObjective {
public:
    using ContractObjective::ContractObjective;
    void RegisterListeners() override { ++registrations; }
    void UnregisterListeners() override {}
    int registrations = 0;
};
class LoadedObjectiveData : public ContractObjectiveData {
public:
    std::shared_ptr<ContractObjective> CreateRuntimeObject(const ContractInfo& contract) const override {
        return std::make_shared<LoadedObjective>(this, &contract);
    }
};

TEST_F(LoadSaveOnFile, TheContractsRestoreGivesEachSignedContractItsObjectivesFromTheirRows) {
    auto definition = engine::ScriptableObject::CreateInstance<LoadedObjectiveData>();
    definition->FromJson({{"id", "on_time"}, {"variable", 10}});
    ContractInfo contract("signed", nullptr, "airline", 10, 1.0, 3);
    contract.GetObjectives().push_back(std::shared_ptr<ContractObjectiveData>(std::move(definition)));
    ContractManager::Register(&contract);
    AddPlayerContract("signed");
    Sql("INSERT INTO player_contract_objective (objective_id, completed, progress, contract_id) VALUES ('on_time', 'False', 4, 'signed');");
    LoadSave::SetSteps({});
    LoadSave::LoadSavedGame(*save);
    const PlayerContractRow* record = PlayerContractData::GetContractSaveById("signed");
    ASSERT_TRUE(record);
    ASSERT_EQ(record->Objectives.size(), 1u);
    const auto& objective = dynamic_cast<const LoadedObjective&>(*record->Objectives[0]);
    EXPECT_EQ(objective.Data(), contract.GetObjectives()[0].get());
    EXPECT_EQ(objective.Progress().Value(), 4.0f);
    EXPECT_EQ(objective.registrations, 1);
    EXPECT_FALSE(GameInitializationStatus::Error().Value());
    ContractManager::Unregister("signed");
}

TEST_F(LoadSaveOnFile, TheDatesGiveTheMissionsTheirRefreshDateAndTheLoadedSaveWritesEachDaysIncome) {
    Sql("UPDATE date SET last_daily_mission_refresh = 1234567;");
    LoadSave::SetSteps({});
    LoadSave::LoadSavedGame(*save);
    EXPECT_EQ(MissionManager::LastDailyMissionRefreshTime(), Utils::ToDateTime(1234567, DateTimeKind::Utc));

    constexpr int64_t kDay = 86400;
    // The day that ended runs after 20 × kDay up to 21 × kDay; the listener runs a minute into day 21.
    for (const auto& [date, value] : std::vector<std::pair<int64_t, int64_t>>{
             {20 * kDay, 1000}, {20 * kDay + 5, 300}, {20 * kDay + 600, -120}, {21 * kDay, 7}, {21 * kDay + 3, 50'000}})
        Sql("INSERT INTO financial_operation (operation_id, currency_id, date, value) VALUES ('ShopSales', 'dollar', " + std::to_string(date) +
            ", " + std::to_string(value) + ");");
    SaveGameHooks& hooks = SaveGameHooks::Hooks();
    const SaveGameHooks kept = hooks;
    std::vector<std::function<void()>> dayListeners;
    hooks.setDayChangedListener = [&](std::function<void()> onDayChanged) { dayListeners.push_back(std::move(onDayChanged)); };
    auto& clock = CurrentGameTime::Source();
    const auto keptClock = clock;
    clock = [] { return 21 * kDay + 60; };

    LoadSave::FinalizeLoad(*save);
    ASSERT_EQ(dayListeners.size(), 1u);
    dayListeners[0]();
    // The offline replay's days are not the live game's: nothing is written while it runs.
    hooks.simulationRunning = [] { return true; };
    dayListeners[0]();
    hooks = kept;
    clock = keptClock;
    EXPECT_EQ(Query("SELECT income, timestamp FROM daily_income;"), (Rows{{"187", std::to_string(21 * kDay + 60)}}));
}

TEST_F(LoadSaveOnFile, OpenMandatoryFunnelsStopTheGameUnlessFunnelsAreToggledOff) {
    LoadSave::SetMandatoryCompletedFunnels({"first_flight"});
    FunnelManager& funnels = *engine::GameObject::Create("FunnelManager")->AddComponent<FunnelManager>();
    // Missing, the switch reads on and is stored so (as the integer 1).
    engine::PlayerPrefs::DeleteKey(LoadSave::kFunnelsToggledKey);
    LoadSave::LoadSavedGame(*save);
    EXPECT_FALSE(funnels.MandatoryFunnelsDone());
    ASSERT_TRUE(engine::PlayerPrefs::HasKey(LoadSave::kFunnelsToggledKey));
    EXPECT_EQ(engine::PlayerPrefs::GetInt(LoadSave::kFunnelsToggledKey, -1), 1);
    for (const bool toggled : {true, false}) {
        engine::PlayerPrefs::SetInt(LoadSave::kFunnelsToggledKey, toggled ? 1 : 0);
        int speedZero = 0;
        LoadSave::Steps steps;
        steps.setGameSpeedToZero = [&] { ++speedZero; };
        LoadSave::SetSteps(steps);
        LoadSave::LoadSavedGame(*save);
        EXPECT_EQ(funnels.MandatoryFunnelsDone(), !toggled) << toggled;
        EXPECT_EQ(speedZero, toggled ? 1 : 0) << toggled;
    }
    save->AddFunnelToTable("first_flight", true);
    engine::PlayerPrefs::SetInt(LoadSave::kFunnelsToggledKey, 1);
    LoadSave::LoadSavedGame(*save);
    EXPECT_TRUE(funnels.MandatoryFunnelsDone());
}

// A save that finished the first mandatory funnel (made before the later ones were listed) is past
// the first session: nothing pauses it, and the later ones count as completed, written nowhere.
// With none done it still waits for them.
TEST_F(LoadSaveOnFile, ASavePastTheFirstMandatoryFunnelCountsTheLaterOnesAsDone) {
    LoadSave::SetMandatoryCompletedFunnels({"first_flight", "tutorial_end"});
    FunnelManager& funnels = *engine::GameObject::Create("FunnelManager")->AddComponent<FunnelManager>();
    engine::PlayerPrefs::SetInt(LoadSave::kFunnelsToggledKey, 1);
    int speedZero = 0;
    LoadSave::Steps steps;
    steps.setGameSpeedToZero = [&] { ++speedZero; };
    LoadSave::SetSteps(steps);

    LoadSave::LoadSavedGame(*save);
    EXPECT_FALSE(funnels.MandatoryFunnelsDone());
    EXPECT_EQ(speedZero, 1);

    save->AddFunnelToTable("first_flight", true);
    LoadSave::LoadSavedGame(*save);
    EXPECT_TRUE(funnels.MandatoryFunnelsDone());
    EXPECT_EQ(speedZero, 1) << "not paused again";
    EXPECT_TRUE(funnels.CompletedFunnelIds().Contains("tutorial_end"));
    EXPECT_EQ(One("SELECT count(*) FROM funnel WHERE funnel_id = 'tutorial_end';"), "0") << "nothing written at load";
}

TEST_F(LoadSaveOnFile, ANewGameWithoutALocalOrCloudSaveRestoresThePremiumBalanceAndLoads) {
    UserSaveManager::DeleteUserSave();
    auto premium = std::make_unique<CurrencyInfo>();
    premium->Set("premium", CurrencyType::HardCurrency, 0);
    CurrencySettings settings;
    settings.Set({premium.get()}, {});
    CurrencyManager::Initialize(&settings);
    engine::PlayerPrefs::SetInt(LoadSave::kOrangeElephantsKey, 120);
    std::vector<std::string> seen;
    LoadSave::Steps steps;
    steps.recordHistoryItemDebug = [&](const std::string& text) { seen.push_back(text); };
    steps.catchUpGameDate = [&](DatabaseUserSave&) { seen.push_back("catch-up"); };
    steps.addDefaultBuildables = [&] { seen.push_back("default buildables"); };
    LoadSave::SetSteps(steps);

    LoadSave::Initialize();
    // The backend's stand-in answers on later frames: no upload to abort, no cloud file.
    for (int frame = 0; frame < 5 && !GameInitializationStatus::SaveFileLoaded().Value(); ++frame) engine::EngineLoop::Step();
    ASSERT_TRUE(GameInitializationStatus::SaveFileLoaded().Value());
    EXPECT_EQ(seen, (std::vector<std::string>{"Save created", "catch-up", "default buildables"}));
    // A boolean preference, stored as 1 or 0.
    EXPECT_EQ(engine::PlayerPrefs::GetInt(LoadSave::kFirstSessionKey, -1), 1);
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(LoadSave::kOrangeElephantsKey));
    save = UserSaveManager::UserSave();
    ASSERT_NE(save, nullptr);
    EXPECT_EQ(CurrencyManager::GetCurrency(CurrencyType::HardCurrency)->Value(), 120);
    EXPECT_EQ(One("SELECT value FROM currency WHERE id = 'premium';"), "120");
    EXPECT_EQ(One("SELECT COUNT(*) || ' ' || MAX(value) FROM financial_operation WHERE operation_id = 'HardCurrencyShopPurchase';"), "1 120");
}

TEST_F(LoadSaveOnFile, MissingMigrationsRunOnACopyThatReplacesTheSaveWithTheirNames) {
    SaveMigrationStep::RecordAllAsDone(*save);
    Sql("DELETE FROM upgrades_done WHERE name IN ('FlightWear', 'AddLiveEventTable');");
    const std::string path = save->Path();
    const SaveMigrationOutcome outcome = SaveMigrationStep::Run(*save);
    ASSERT_EQ(outcome.outcome, SaveMigrationOutcome::Outcome::Done) << outcome.step << ": " << outcome.error;
    EXPECT_EQ(outcome.ran, (std::vector<std::string>{"FlightWear", "AddLiveEventTable"}));
    save = UserSaveManager::UserSave();
    ASSERT_NE(save, nullptr);
    EXPECT_EQ(save->Path(), path);
    EXPECT_EQ(One("SELECT COUNT(*) FROM upgrades_done;"), std::to_string(UpgradeScripts::kUpgradeCount));
    EXPECT_FALSE(std::filesystem::exists(path + ".migrating"));
    EXPECT_FALSE(std::filesystem::exists(path + ".before-migrations"));
    // Nothing left to run: the save is not copied again.
    EXPECT_TRUE(SaveMigrationStep::Run(*save).ran.empty());
}

// A run stopped during its migration left its working copy and the backup of the save beside the
// save (whole, old or migrated): the next start, the migrated save in place, removes them.
TEST_F(LoadSaveOnFile, TheWorkingFilesOfAStoppedMigrationAreRemovedOnceTheSaveIsInPlace) {
    SaveMigrationStep::RecordAllAsDone(*save);
    const std::string path = save->Path();
    const std::vector<std::string> leftovers{".migrating", ".migrating-journal", ".before-migrations", ".before-migrations-journal"};
    for (const std::string& suffix : leftovers) TempFolder::WriteBytes(path + suffix, "left by a stopped run");
    const std::string before = TempFolder::ReadBytes(path);
    const SaveMigrationOutcome outcome = SaveMigrationStep::Run(*save);
    EXPECT_EQ(outcome.outcome, SaveMigrationOutcome::Outcome::Done) << outcome.error;
    EXPECT_TRUE(outcome.ran.empty());
    for (const std::string& suffix : leftovers) EXPECT_FALSE(std::filesystem::exists(path + suffix)) << suffix;
    EXPECT_TRUE(TempFolder::ReadBytes(path) == before) << "the save itself is not written";
    EXPECT_EQ(UserSaveManager::UserSave(), save);
}

// A save that another program holds locked past the wait is a save that cannot be read, never one
// without its migrations' record: nothing is copied, migrated or replaced.
TEST_F(LoadSaveOnFile, ALockedSaveIsNeverTakenForOneWithoutItsMigrations) {
    SaveMigrationStep::RecordAllAsDone(*save);
    const std::string path = save->Path();
    save->Database().SetBusyTimeout(50);
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE;", nullptr, nullptr, nullptr), SQLITE_OK);
    const std::string before = TempFolder::ReadBytes(path);

    const SaveMigrationOutcome outcome = SaveMigrationStep::Run(*save);
    sqlite3_exec(other, "ROLLBACK;", nullptr, nullptr, nullptr);
    sqlite3_close(other);

    EXPECT_EQ(outcome.outcome, SaveMigrationOutcome::Outcome::Failed);
    EXPECT_NE(outcome.error.find("database is locked"), std::string::npos) << outcome.error;
    EXPECT_TRUE(outcome.ran.empty());
    EXPECT_FALSE(std::filesystem::exists(path + ".migrating"));
    EXPECT_TRUE(TempFolder::ReadBytes(path) == before);
    EXPECT_EQ(UserSaveManager::UserSave(), save) << "the open save was kept";
    EXPECT_EQ(One("SELECT COUNT(*) FROM upgrades_done;"), std::to_string(UpgradeScripts::kUpgradeCount));
}

// A cloud service whose download answers as the test says (on a later frame, as the backend's).
class ScriptedDownload : public LocalSaveBackendService {
public:
    explicit ScriptedDownload(SaveDownloadResult result) : result_(std::move(result)) {}
    void DownloadAndReplaceUserSave(PlayFabSaveType, std::function<void(const SaveDownloadResult&)> onDone) override {
        ++downloads;
        rx::Scheduler::MainThread().Schedule([onDone, result = result_] { onDone(result); });
    }
    int downloads = 0;

private:
    SaveDownloadResult result_;
};

void StepUntilLoadedOrFailed() {
    for (int frame = 0; frame < 5 && !GameInitializationStatus::SaveFileLoaded().Value() && !GameInitializationStatus::Error().Value(); ++frame)
        engine::EngineLoop::Step();
}

// A new player whose cloud download fails (the login worked) plays a new game, which uploads
// nothing over the cloud copy it could not read: not the timer's throttled uploads, not an
// immediate one (whose failure says why).
TEST_F(LoadSaveOnFile, AFailedCloudDownloadStartsANewGameThatUploadsNothing) {
    UserSaveManager::DeleteUserSave();
    PlayFabClientUtils::SetService(std::make_shared<ScriptedDownload>(SaveDownloadResult{SaveDownloadOutcome::Failed, "the network is down"}));
    LoadSave::Initialize();
    StepUntilLoadedOrFailed();
    ASSERT_FALSE(GameInitializationStatus::Error().Value());
    ASSERT_TRUE(GameInitializationStatus::SaveFileLoaded().Value());
    EXPECT_TRUE(UserSaveManager::SaveExists());
    EXPECT_TRUE(PlayFabClientUtils::UploadsHeldUntilCloudSaveRead());

    engine::PlayerPrefs::DeleteKey(PlayFabClientUtils::PlayerPrefLastUploadTimestamp);
    PlayFabClientUtils::UploadUserSave(PlayFabSaveType::Backup);
    std::string failure = "<none>";
    bool succeeded = false;
    PlayFabClientUtils::UploadUserSave([&] { succeeded = true; }, [&](const std::string& reason) { failure = reason; }, PlayFabSaveType::Normal);
    EXPECT_FALSE(succeeded);
    EXPECT_EQ(failure, PlayFabClientUtils::kUploadsHeld);
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(PlayFabClientUtils::PlayerPrefLastUploadTimestamp)) << "an upload was started";
}

// A later start of that game reads the cloud copy before the local save: the hold ends only when
// the backend answered (a copy, or none); a failure or no login keeps it, and the local game loads.
struct HeldStartCase {
    const char* id;
    SaveDownloadResult answer;
    bool stillHeld;
};
class HeldStart : public LoadSaveOnFile, public ::testing::WithParamInterface<HeldStartCase> {};

TEST_P(HeldStart, ReadsTheCloudSaveFirstAndEndsTheHoldOnlyOnAnAnswer) {
    const HeldStartCase& c = GetParam();
    // The fixture's save is at the path (a set-up never finished: the local road sets it up again).
    PlayFabClientUtils::HoldUploadsUntilCloudSaveRead();
    auto service = std::make_shared<ScriptedDownload>(c.answer);
    PlayFabClientUtils::SetService(service);
    LoadSave::Initialize();
    StepUntilLoadedOrFailed();
    EXPECT_EQ(service->downloads, 1);
    ASSERT_TRUE(GameInitializationStatus::SaveFileLoaded().Value());
    EXPECT_EQ(PlayFabClientUtils::UploadsHeldUntilCloudSaveRead(), c.stillHeld);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HeldStart,
    ::testing::Values(HeldStartCase{"DownloadFailsAgain", {SaveDownloadOutcome::Failed, "HTTP 500"}, true},
                      HeldStartCase{"NoLogin", {SaveDownloadOutcome::NoFile, "Not logged in", false}, true},
                      HeldStartCase{"NoCloudCopy", {SaveDownloadOutcome::NoFile, PlayFabClientUtils::kFileNotFound}, false},
                      HeldStartCase{"CloudCopyLoaded", {SaveDownloadOutcome::Downloaded, ""}, false}),
    [](const ::testing::TestParamInfo<HeldStartCase>& info) { return std::string(info.param.id); });

// The new game's set-up is all or nothing: it is made beside the save's path and reaches it only
// whole. A set-up that fails leaves no save there (and no working file), so the next start sets up
// again; a save whose set-up an older build never finished (the fixture's save: its schema alone,
// its record of migrations empty) is set up again from the start rather than loaded half made.
struct SetUpCase {
    const char* name;
    const char* id;
    bool halfMadeSaveAtThePath;
    bool setUpFails;
};
class NewGameSetUp : public LoadSaveOnFile, public ::testing::WithParamInterface<SetUpCase> {};

TEST_P(NewGameSetUp, ReachesTheSavesPathOnlyWhole) {
    const SetUpCase& c = GetParam();
    const std::string path = UserSaveManager::GetSavePath(UserSaveManager::UserSaveFileName);
    const auto workingFiles = [this] {
        int count = 0;
        for (const auto& entry : std::filesystem::directory_iterator(folder.Path()))
            count += entry.path().filename().string().rfind(std::string(UserSaveManager::UserSaveFileName) + ".new-", 0) == 0;
        return count;
    };
    if (c.halfMadeSaveAtThePath) {
        Sql("INSERT INTO history (record_id, description, game_date, expiration_date, warning) VALUES ('x', 'half made', 0, 0, 'False');");
    } else {
        UserSaveManager::DeleteUserSave();
    }
    bool pathHeldASaveDuringSetUp = false;
    LoadSave::Steps steps;
    steps.addDefaultBuildables = [&] {
        // Set up under its working name; a half-made save stays where it was until replaced.
        pathHeldASaveDuringSetUp = UserSaveManager::UserSave()->Path() == path || (!c.halfMadeSaveAtThePath && std::filesystem::exists(path));
        // The set-up writes into the save it builds.
        UserSaveManager::UserSave()->AddFlightsCommercialCount(1);
        if (c.setUpFails) throw std::runtime_error("a default buildable could not be placed");
    };
    LoadSave::SetSteps(steps);
    LoadSave::Initialize();
    for (int frame = 0; frame < 5 && !GameInitializationStatus::SaveFileLoaded().Value() && !GameInitializationStatus::Error().Value(); ++frame)
        engine::EngineLoop::Step();
    EXPECT_FALSE(pathHeldASaveDuringSetUp);
    EXPECT_EQ(workingFiles(), 0);
    if (c.setUpFails) {
        EXPECT_TRUE(GameInitializationStatus::Error().Value());
        EXPECT_FALSE(UserSaveManager::SaveExists());
        EXPECT_EQ(UserSaveManager::UserSave(), nullptr);
        return;
    }
    ASSERT_TRUE(GameInitializationStatus::SaveFileLoaded().Value());
    save = UserSaveManager::UserSave();
    ASSERT_NE(save, nullptr);
    EXPECT_EQ(save->Path(), path);
    EXPECT_EQ(One("SELECT flights_commercial FROM totals;"), "1");
    EXPECT_EQ(One("SELECT COUNT(*) FROM upgrades_done;"), std::to_string(UpgradeScripts::AllUpgrades().size()));
    EXPECT_EQ(One("SELECT COUNT(*) FROM history WHERE description = 'half made';"), "0");
    // From here on its writes are durable (a rollback journal, synced in full).
    EXPECT_EQ(One("PRAGMA journal_mode;"), "truncate");
    EXPECT_EQ(One("PRAGMA synchronous;"), "2");
}

INSTANTIATE_TEST_SUITE_P(Cases, NewGameSetUp,
                         ::testing::Values(SetUpCase{"no save: set up, then placed", "Placed", false, false},
                                           SetUpCase{"no save, the set-up fails: nothing placed", "FailedSetUpPlacesNothing", false, true},
                                           SetUpCase{"a set-up never finished: set up again", "HalfMadeSaveSetUpAgain", true, false}),
                         [](const ::testing::TestParamInfo<SetUpCase>& info) { return std::string(info.param.id); });

}  // namespace
}  // namespace airport::testing

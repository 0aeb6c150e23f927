#include "game/save/loading/LoadSave.h"
#include "game/save/rows/StoreEventRow.h"
#include "game/services/shop/StoreEventHistoryData.h"
#include "game/services/content/CacheManager.h"

#include <algorithm>
#include <exception>
#include <map>
#include <memory>
#include <set>

#include "game/services/airlines/ContractInfo.h"
#include "game/services/airlines/ContractManager.h"
#include "game/services/airlines/ContractState.h"
#include "game/services/airlines/Player.h"
#include "game/services/airlines/PlayerAirlinesData.h"
#include "game/services/airlines/PlayerData.h"
#include "game/services/airlines/PlayerOrderData.h"
#include "base/ExceptionText.h"
#include "base/RuntimeRegistry.h"
#include "engine/Debug.h"
#include "engine/PlayerPrefs.h"
#include "game/data/core/CustomExceptions.h"
#include "game/data/core/DebugUtils.h"
#include "game/data/core/FTUEPlayerPref.h"
#include "game/data/core/FinancialOperationCategory.h"
#include "game/data/core/FinancialOperationId.h"
#include "game/data/core/GameInitializationStatus.h"
#include "game/data/config/Airline.h"
#include "game/data/config/ContentPack.h"
#include "game/data/config/GameEngineInfo.h"
#include "game/data/profiler/EmbeddedProfiler.h"
#include "game/data/profiler/StopwatchManager.h"
#include "game/data/tinkerholt/PlayerPrefsUtils.h"
#include "platform/crashreport/CrashReporter.h"
#include "game/services/progression/Currency.h"
#include "game/services/progression/CurrencyManager.h"
#include "game/services/progression/FinancialOperation.h"
#include "game/services/progression/MissionManager.h"
#include "game/save/rows/CurrencyRow.h"
#include "game/save/rows/InventoryItemSaves.h"
#include "game/save/usersave/DatabaseUserSave.h"
#include "game/save/usersave/MissionTables.h"
#include "game/save/usersave/FlightFilter.h"
#include "game/data/ledgerwick/Database.h"
#include "game/save/usersave/PlayerContractData.h"
#include "game/save/objectives/ContractObjectives.h"
#include "game/save/usersave/UserSaveManager.h"
#include "game/services/startup/PlayFabClientUtils.h"
#include "game/save/loading/SaveMigrationStep.h"
#include "game/save/rows/ContractInfoRow.h"
#include "game/save/rows/FlightRow.h"
#include "game/save/rows/FuelOrderRow.h"
#include "game/save/rows/PaxRow.h"
#include "game/save/rows/PlayerContractRow.h"
#include "game/services/tutorial/FunnelManager.h"

namespace airport {
namespace {

struct State {
    LoadSave::Steps steps;
    std::vector<std::string> mandatoryFunnels;
    std::vector<std::string> completedFunnels;
    bool enableLogs = true;
    // The contracts the save holds, owned here while the contract model does not own them.
    std::vector<std::unique_ptr<ContractInfo>> contracts;
};
State& Get() {
    static State state;
    return state;
}
// What the funnel run time asks of the save: the mandatory list and the write of a completion.
const bool kFunnelHooks = [] {
    FunnelManager::MandatoryFunnelSource() = [](const std::string& funnelId) {
        for (const std::string& id : Get().mandatoryFunnels)
            if (id == funnelId) return true;
        return false;
    };
    FunnelManager::FunnelTableWriter() = [](const std::string& funnelId) {
        if (DatabaseUserSave* save = UserSaveManager::UserSave()) save->AddFunnelToTable(funnelId, true);
    };
    return true;
}();

const RuntimeReset kReset("save.LoadSave", [] {
    for (const auto& contract : Get().contracts) ContractManager::Unregister(contract->Id());
    Get() = State{};
});

constexpr const char* kGeneralAviationFlightPrefix = "general_aviation_ramp";

// A step that stops the load: the reason, naming the file and the step, becomes the start-up's error.
void Fail(const std::string& step, const std::string& reason) {
    const DatabaseUserSave* save = UserSaveManager::UserSave();
    const std::string file = save ? save->Path() : UserSaveManager::GetSavePath(UserSaveManager::UserSaveFileName);
    const std::string message = step == LoadSave::kOpenStep ? "cannot open the save: " + reason
                                                            : "cannot load the save " + file + ": " + step + " failed: " + reason;
    engine::Debug::LogError(std::string(LoadSave::kLogPrefix) + message);
    GameInitializationStatus::Error().SetValue(std::make_exception_ptr(SaveLoadException(message)));
}

// Runs one named step inside its profiler span; false (the load stopped) when it threw.
bool RunStep(const std::string& span, const std::function<void()>& step) {
    EmbeddedProfiler::StartMeasure(span);
    try {
        step();
    } catch (const std::exception& error) {
        EmbeddedProfiler::StopMeasure(span, true);
        Fail(span, error.what());
        return false;
    } catch (...) {
        EmbeddedProfiler::StopMeasure(span, true);
        Fail(span, "an unknown error");
        return false;
    }
    EmbeddedProfiler::StopMeasure(span);
    return true;
}

// The new game's set-up as one transaction of the new save, which then takes its place at the
// save's path: a stop or a failed write leaves no game half made (the new save is removed and
// the next start sets the game up again).
void SetUpNewGame(DatabaseUserSave& userSave) {
    try {
        userSave.BeginBatchTransaction();
        try {
            LoadSave::NewGame(userSave);
        } catch (...) {
            userSave.RollbackBatchTransaction();
            throw;
        }
        if (!userSave.CommitBatchTransaction())
            throw std::runtime_error("the new game's set-up could not be written (" + userSave.BatchFailure().value_or("") + ")");
        UserSaveManager::PlaceNewSave();
    } catch (...) {
        UserSaveManager::AbandonNewSave();
        throw;
    }
}

void Call(const LoadSave::SaveStep& step, DatabaseUserSave& userSave) {
    if (step) step(userSave);
}

// The save tier's own restores.
// A save that finished the first of the mandatory funnels (the first session's) is past the first
// session: the mandatory funnels listed after the build that made it count as done for it.
// Pausing it and skipping its absence's replay would cost an updating player that absence's
// earnings. Kept in memory only: a write at load would move the saved dates before the replay
// reads them.
bool PastTheFirstSession(const std::set<std::string>& completed) {
    const std::vector<std::string>& mandatory = Get().mandatoryFunnels;
    return !mandatory.empty() && completed.count(mandatory.front());
}

void RestoreFunnels(DatabaseUserSave& userSave) {
    Get().completedFunnels = userSave.FetchCompletedFunnelsFromSave();
    bool done = true;
    if (FTUEPlayerPref::GetFunnelsToggledPlayerPref(true)) {
        const std::set<std::string> completed(Get().completedFunnels.begin(), Get().completedFunnels.end());
        for (const std::string& id : Get().mandatoryFunnels)
            if (!completed.count(id)) done = false;
        if (!done && PastTheFirstSession(completed)) {
            for (const std::string& id : Get().mandatoryFunnels)
                if (!completed.count(id)) Get().completedFunnels.push_back(id);
            done = true;
            LoadSave::Log("The save is past its first session: the mandatory funnels it has not recorded count as done");
        }
    }
    if (!done && Get().steps.setGameSpeedToZero) Get().steps.setGameSpeedToZero();
    if (FunnelManager* funnels = FunnelManager::Instance()) {
        funnels->Restore(Get().completedFunnels);
        funnels->SetMandatoryFunnelsDone(done);
    }
}

// ContractManager.Restore: every saved contract whose airline and aircraft model the game data
// know is registered; the others are reported and skipped (their flights cannot fly).
void RestoreContracts(DatabaseUserSave& userSave) {
    for (const ContractInfoRow& row : userSave.RequestContractInfoFromSave(true)) {
        if (ContractManager::FindContract(row.ContractId())) continue;
        Airline* airline = row.GetAirline();
        AircraftModel* model = row.GetAircraftModel();
        if (!airline || !model) {
            LoadSave::Log("Contract " + row.ContractId() + " names an airline or aircraft model the game data do not hold: not restored");
            continue;
        }
        std::unique_ptr<ContractInfo> contract = ContractInfo::LoadFromSerializer(row);
        ContractManager::Register(contract.get());
        Get().contracts.push_back(std::move(contract));
    }
}

// PlayerContractData.Restore: the records of contracts the registry holds, each linked to its
// contract and filed as completed or cancelled; then their run-time objectives from their rows.
void RestorePlayerContracts(DatabaseUserSave& userSave) {
    PlayerContractData::Restore(userSave);
    ContractObjectives::Restore(userSave);
}

// PlayerOrderData.Restore: the pending fuel order, none when the save holds no row.
void RestorePlayerOrder(DatabaseUserSave& userSave) {
    std::optional<FuelOrderRow> order = userSave.FetchFuelOrderFromSave();
    PlayerOrderData::CurrentFuelOrder().SetValue(order ? std::make_shared<FuelOrderRow>(*order) : nullptr);
}

// PlayerData.Restore: the passenger totals, then the saved feature rows in place of the
// configuration's.
void RestorePlayerData(DatabaseUserSave& userSave) {
    if (const std::optional<PaxRow> pax = userSave.FetchPaxFromSave())
        PlayerData::RestorePaxTotals(pax->TheoreticalBoardedPaxCount(), pax->TotalPaxCount(), pax->BoardedPaxCount());
    PlayerData::SetFeatureRows(userSave.FetchUsedFeatureFromSave());
}

int DaysToKeep() {
    const ContentPack* pack = ContentPack::Current();
    const GameEngineInfo* info = pack ? pack->Get<GameEngineInfo>() : nullptr;
    if (!info) throw std::runtime_error("the game-engine configuration (GameEngineInfo) is not loaded");
    return info->GameDataToKeepInZarvoDays();
}

}  // namespace

void LoadSave::SetSteps(Steps steps) { Get().steps = std::move(steps); }
void LoadSave::SetMandatoryCompletedFunnels(std::vector<std::string> funnelIds) {
    (void)kFunnelHooks;
    Get().mandatoryFunnels = std::move(funnelIds);
}
void LoadSave::SetEnableLogs(bool enable) { Get().enableLogs = enable; }
const std::vector<std::string>& LoadSave::CompletedFunnelIds() { return Get().completedFunnels; }

void LoadSave::Log(const std::string& message) {
    if (Get().enableLogs) engine::Debug::Log(kLogPrefix + message);
}

void LoadSave::Initialize() {
    // The file cache only saves downloads: its failure is logged and the save still loads.
    EmbeddedProfiler::StartMeasure("CacheManager.OpenCache");
    try {
        CacheManager::OpenCache();
        EmbeddedProfiler::StopMeasure("CacheManager.OpenCache");
    } catch (const std::exception& error) {
        EmbeddedProfiler::StopMeasure("CacheManager.OpenCache", true);
        engine::Debug::LogError(std::string("[CacheManager] Cannot open the file cache: ") + error.what());
    }
    if (UserSaveManager::SaveExists()) {
        if (!PlayFabClientUtils::UploadsHeldUntilCloudSaveRead()) {
            LoadLocalSave();
            return;
        }
        // The local game was made while the cloud copy could not be read: the copy is read first
        // now. One found is the player's game and takes the place of the stand-in game, as it
        // would have at that first start; none lets the local game upload from now on.
        Log("The cloud save could not be read when this game was made: trying to load it first");
        PlayFabClientUtils::Service().DownloadAndReplaceUserSave(PlayFabSaveType::Normal, [](const SaveDownloadResult& result) {
            if (result.outcome == SaveDownloadOutcome::Downloaded || (result.outcome == SaveDownloadOutcome::NoFile && result.reached))
                PlayFabClientUtils::CloudSaveRead();
            else
                Log("The cloud save is still unread (" + result.error + "): the local game loads and uploads nothing");
            LoadLocalSave();
        });
        return;
    }
    engine::Debug::Log(std::string(kLogPrefix) + kNoLocalSaveLog);
    PlayFabClientUtils::Service().AbortUpload(PlayFabSaveType::Normal, [](const std::string& answer) {
        if (!answer.empty()) Log("Abort upload: " + answer);
        PlayFabClientUtils::Service().DownloadAndReplaceUserSave(PlayFabSaveType::Normal, [](const SaveDownloadResult& result) {
            switch (result.outcome) {
                case SaveDownloadOutcome::Downloaded:
                    PlayFabClientUtils::CloudSaveRead();
                    LoadLocalSave();
                    return;
                case SaveDownloadOutcome::NoFile:
                    Log("No cloud save: " + result.error);
                    if (result.reached) PlayFabClientUtils::CloudSaveRead();
                    CreateNewSave();
                    return;
                case SaveDownloadOutcome::Failed:
                    // A new game, which must not overwrite the cloud copy that could not be read:
                    // its uploads wait for a later start whose download answers. The hold is
                    // stored before the game is, so no stop between them leaves an unheld game.
                    Log("The cloud save could not be read (" + result.error + "): a new game starts and uploads nothing until it is read");
                    PlayFabClientUtils::HoldUploadsUntilCloudSaveRead();
                    CreateNewSave();
                    return;
            }
        });
    });
}

void LoadSave::LoadLocalSave() {
    DatabaseUserSave* userSave = nullptr;
    if (!RunStep(kOpenStep, [&] { userSave = &UserSaveManager::OpenUserSave(NewSaveValues::FromGame(), true); })) return;
    if (Get().steps.saveOpened) Get().steps.saveOpened(*userSave, userSave->CreatedWhenOpened());
    // An empty file at the path (or a set-up never finished) became a new save: it takes the new game's road.
    if (userSave->CreatedWhenOpened()) {
        if (!RunStep("LoadSave.NewGame", [&] { SetUpNewGame(*userSave); })) return;
        RunStep("LoadSave.FinalizeLoad", [&] { FinalizeLoad(*userSave); });
        return;
    }
    // The migrations run on a working copy that replaces the save only once whole.
    EmbeddedProfiler::StartMeasure("LoadSave.UpgradeSave");
    const SaveMigrationOutcome upgraded = SaveMigrationStep::Run(*userSave);
    if (upgraded.outcome == SaveMigrationOutcome::Outcome::NewerBuild) {
        const std::string path = userSave->Path();
        std::string names;
        for (const std::string& name : upgraded.unknownNames) names += (names.empty() ? "" : ", ") + name;
        if (Get().steps.openDowngradedPopup) Get().steps.openDowngradedPopup(upgraded.unknownNames);
        // Nothing is written to a save of a newer build: it is closed as it was read.
        UserSaveManager::SetUserSave(nullptr);
        GameInitializationStatus::Error().SetValue(std::make_exception_ptr(SaveLoadException(
            "the save " + path + " was written by a newer build of the game: it holds the migrations " + names + ", which this build does not know")));
        return;
    }
    if (upgraded.outcome == SaveMigrationOutcome::Outcome::Failed) {
        EmbeddedProfiler::StopMeasure("LoadSave.UpgradeSave", true);
        Fail(upgraded.step, upgraded.error);
        return;
    }
    EmbeddedProfiler::StopMeasure("LoadSave.UpgradeSave");
    userSave = UserSaveManager::UserSave();
    if (!userSave) {
        Fail("LoadSave.UpgradeSave", "the migrated save could not be opened");
        return;
    }
    if (!RunStep("LoadSave.PatchSave", [&] { PatchSave(*userSave); })) return;
    if (!RunStep("LoadSave.RemoveOldData", [&] { userSave->RemoveOldData(DaysToKeep()); })) return;
    Tinkerholt::Preferences::PlayerPrefsUtils::SetBool(kFirstSessionKey, false);
    LoadSavedGame(*userSave);
    if (GameInitializationStatus::Error().Value()) return;
    RunStep("LoadSave.FinalizeLoad", [&] { FinalizeLoad(*userSave); });
}

void LoadSave::CreateNewSave() {
    DatabaseUserSave* userSave = nullptr;
    if (!RunStep(kOpenStep, [&] { userSave = &UserSaveManager::OpenUserSave(NewSaveValues::FromGame(), true); })) return;
    if (Get().steps.saveOpened) Get().steps.saveOpened(*userSave, true);
    if (!RunStep("LoadSave.NewGame", [&] { SetUpNewGame(*userSave); })) return;
    RunStep("LoadSave.FinalizeLoad", [&] { FinalizeLoad(*userSave); });
}

void LoadSave::PatchSave(DatabaseUserSave& userSave) {
    userSave.SetPatching(true);
    struct PatchingOff {
        DatabaseUserSave& save;
        ~PatchingOff() { save.SetPatching(false); }
    } patchingOff{userSave};
    // The repair lands whole or not at all.
    Ledgerwick::Database::Transaction scope(userSave.Database());

    int64_t savedDate = userSave.GameSavedDate();
    std::map<std::string, ContractInfoRow> contracts;
    for (ContractInfoRow& row : userSave.RequestContractInfoFromSave(false)) contracts.emplace(row.ContractId(), std::move(row));
    const std::vector<std::shared_ptr<PlayerContractRow>> playerContracts = userSave.RequestPlayerContractsFromSave();
    const std::vector<FlightRow> flights = userSave.FetchFlightsFromSave(FlightFilter::AllFlights());

    userSave.DeleteIsolatedContractLines();

    std::vector<std::string> toRemove;
    auto listed = [&toRemove](const std::string& id) { return std::find(toRemove.begin(), toRemove.end(), id) != toRemove.end(); };
    for (const std::shared_ptr<PlayerContractRow>& contract : playerContracts) {
        if (contract->State() != ContractState::InProgress) continue;
        const auto found = contracts.find(contract->ContractId());
        if (found == contracts.end()) {
            if (!listed(contract->ContractId())) toRemove.push_back(contract->ContractId());
            continue;
        }
        if (found->second.ContractType() != ContractType::Regular) continue;
        int64_t flown = 0;
        for (const FlightRow& flight : flights)
            if (flight.ContractId() == contract->ContractId() && flight.RealEndTime() != 0) ++flown;
        // A regular contract is over when all its flights (flights a week × weeks) have flown.
        const int64_t total = static_cast<int64_t>(found->second.FlightCount()) * found->second.RegularContractDurationInWeeks();
        if (flown < total) continue;
        platform::CrashReporter::LogException(ContractNotCompletedException(
            "(Patch) Contract should be completed but isn't, id: " + contract->ContractId(), std::make_exception_ptr(std::exception())));
        contract->ForceContractEnd(savedDate);
        PlayerContractData::AddCompletedContract(contract, false);
        if (!userSave.ForceContractEnd(*contract)) throw std::runtime_error("the forced end of contract " + contract->ContractId() + " was not written");
        for (const FlightRow& flight : flights)
            if (flight.ContractId() == contract->ContractId() && flight.RealEndTime() == 0) userSave.RemoveFlight(flight.FlightId());
    }
    for (const FlightRow& flight : flights) {
        if (flight.FlightId().rfind(kGeneralAviationFlightPrefix, 0) == 0) continue;
        if (!contracts.count(flight.ContractId()) && !listed(flight.ContractId())) toRemove.push_back(flight.ContractId());
    }
    if (!toRemove.empty()) {
        std::string ids;
        for (const std::string& id : toRemove) ids += (ids.empty() ? "" : ", ") + id;
        Log("Removing contracts without their definition: " + ids);
        userSave.RemoveContracts(toRemove);
    }
    if (!flights.empty()) {
        int64_t highest = 0;
        for (const FlightRow& flight : flights) highest = std::max(highest, flight.RealEndTime());
        if (savedDate < highest) {
            DebugUtils::ReportIssue(BackToTheFutureCustomException(DebugUtils::CreateDebugMessage(
                "Game date is " + std::to_string(savedDate) + " but highest flight takeoff date is " + std::to_string(highest))));
            userSave.ForceSetGameDate(highest);
        }
    }
    scope.Commit();
}

const std::vector<std::string>& LoadSave::RestoreStepNames() {
    static const std::vector<std::string> names{"Funnel",           "Dates",           "PlayerData",           "PlayerAirlinesData", "ContractManager",
                                                "BuilderEngine",    "GlobalUpgradesManager", "LoadBuildablesFromSave", "RestoreGameFromSave",
                                                "MissionManager",   "StoreEventHistoryData", "PlayerOrderData",  "PlayerContractData", "Player"};
    return names;
}

void LoadSave::LoadSavedGame(DatabaseUserSave& userSave) {
    Log("Loading existing save file...");
    const Steps& steps = Get().steps;
    const std::vector<std::function<void()>> restores{
        [&] { RestoreFunnels(userSave); },
        [&] { RestoreDates(userSave); },
        [&] { RestorePlayerData(userSave); },
        [&] { PlayerAirlinesData::Restore(userSave); },
        [&] {
            RestoreContracts(userSave);
            Call(steps.restoreContractGeneration, userSave);
        },
        [&] { Call(steps.restoreBuilder, userSave); },
        [&] { Call(steps.restoreGlobalUpgrades, userSave); },
        [&] { Call(steps.loadBuildablesFromSave, userSave); },
        [&] { UserSaveManager::RestoreGameFromSave(); },
        [&] { MissionManager::OnGameLoaded([&] { RestoreMissions(userSave); }); },
        [&] {
            std::vector<StoreEvent> events;
            for (const StoreEventRow& row : userSave.FetchStoreHistoryFromSave()) events.emplace_back(row.ItemId(), row.EventType(), row.EventDate());
            StoreEventHistoryData::Restore(events);
        },
        [&] { RestorePlayerOrder(userSave); },
        [&] { RestorePlayerContracts(userSave); },
        [&] { RestorePlayerInventory(userSave); },
    };
    const std::vector<std::string>& names = RestoreStepNames();
    for (size_t i = 0; i < restores.size(); ++i) {
        StopwatchManager::StartWatch(names[i]);
        const bool ran = RunStep("LoadSave." + names[i], restores[i]);
        StopwatchManager::StopWatch(names[i]);
        if (!ran) return;
    }
    Log("Save file successfully loaded!");
}

void LoadSave::RestoreDates(DatabaseUserSave& userSave) {
    Call(Get().steps.restoreDate, userSave);
    MissionManager::SetLastDailyMissionRefreshDate(userSave.LastDailyMissionRefreshDate());
}

void LoadSave::FinalizeLoad(DatabaseUserSave& userSave) {
    // The day's income and the inventories' changes are written from here on.
    userSave.RegisterListeners(Player::Inventory());
    GameInitializationStatus::SaveFileLoaded().Raise();
    PlayerContractData::FinalizeLoad();
}

void LoadSave::NewGame(DatabaseUserSave& userSave) {
    Log("Creating new save file...");
    const Steps& steps = Get().steps;
    if (steps.recordHistoryItemDebug) steps.recordHistoryItemDebug("Save created");
    Call(steps.catchUpGameDate, userSave);
    // The truck levels come before the default buildables: their depots make their trucks at
    // the levels in force when they are placed.
    if (steps.initializeGlobalUpgrades) steps.initializeGlobalUpgrades();
    if (steps.addDefaultBuildables) steps.addDefaultBuildables();
    // The satisfaction row already holds the default the new save was created with.
    PlayerAirlinesData::Initialize(userSave, userSave.FetchSatisfaction().value_or(0.0f));
    PlayerContractData::Initialize();
    MissionManager::OnNewGame();
    RestorePremiumCurrencies(userSave);
    Tinkerholt::Preferences::PlayerPrefsUtils::SetBool(kFirstSessionKey, true);
    SaveMigrationStep::RecordAllAsDone(userSave);
    Log("New save file successfully created!");
}

void LoadSave::RestorePremiumCurrencies(DatabaseUserSave& userSave) {
    if (!engine::PlayerPrefs::HasKey(kOrangeElephantsKey)) return;
    const int32_t amount = engine::PlayerPrefs::GetInt(kOrangeElephantsKey);
    if (Currency* currency = CurrencyManager::GetCurrency(CurrencyType::HardCurrency)) {
        // The balance is replaced; its ledger row books the change, so that the starting value and
        // the ledger still give the balance. Both land together.
        const int64_t before = currency->Value();
        currency->SetValue(amount);
        const int64_t change = currency->Value() - before;
        userSave.WriteTogether([&userSave, currency, change] {
            userSave.UpdateCurrency(CurrencyRow(*currency));
            userSave.AddFinancialOperation(FinancialOperationRow(
                FinancialOperation(FinancialOperationId::HardCurrencyShopPurchase, currency->Info(), change, FinancialOperationCategory::Default, true)));
        });
    } else {
        Log("No premium currency to restore " + std::to_string(amount) + " to");
    }
    engine::PlayerPrefs::DeleteKey(kOrangeElephantsKey);
}

}  // namespace airport

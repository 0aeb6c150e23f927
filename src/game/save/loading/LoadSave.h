#pragma once
// The start-up load of the save: one of three roads (the local file; no local file, so any
// pending cloud upload is aborted and the cloud copy downloaded; a new game, also when that
// download failed, whose uploads then wait until a later start reads the cloud copy), then the checks,
// migrations, repair and trim of an existing save, the restore of every game model in a fixed
// order and SaveFileLoaded.
//
// What the loader restores of tiers above the save (the date, the builder, the truck levels, the
// placed buildables and their planned flights, the game speed) it reaches through Steps, set by
// whoever assembles the game; an empty step does nothing. A failing step stops the load: the
// reason, naming the step, goes to GameInitializationStatus::Error as a SaveLoadException and
// SaveFileLoaded stays false.
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace airport {

class DatabaseUserSave;

// The load stopped; the message names the file, the step and the reason.
class SaveLoadException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class LoadSave {
public:
    static constexpr const char* kLogPrefix = "[LoadSave] ";
    static constexpr const char* kFirstSessionKey = "first_session";
    static constexpr const char* kOrangeElephantsKey = "orange_elephants";
    static constexpr const char* kFunnelsToggledKey = "FunnelsToggled";
    static constexpr const char* kOpenStep = "UserSaveManager.OpenUserSave";
    static constexpr const char* kNoLocalSaveLog = "No local save, trying to load PlayFab save";

    using SaveStep = std::function<void(DatabaseUserSave&)>;
    struct Steps {
        // Right after the open of either road (created: a new file).
        std::function<void(DatabaseUserSave&, bool created)> saveOpened;
        // Existing save, in the restore order (between them the save's own restores run).
        SaveStep restoreDate;             // GameEngine.RestoreDateFromSave
        SaveStep restoreBuilder;          // BuilderEngine.Restore
        SaveStep restoreGlobalUpgrades;   // GlobalUpgradesManager.Restore
        SaveStep restoreContractGeneration;  // ContractGeneration's next-refresh date, after the registry
        SaveStep loadBuildablesFromSave;  // the buildable manager's restore, then the ramps' planned flights
        std::function<void()> setGameSpeedToZero;  // mandatory funnels still open
        // New game, in its order.
        std::function<void(const std::string&)> recordHistoryItemDebug;
        SaveStep catchUpGameDate;                 // GameEngine.CatchUpGameDate
        std::function<void()> addDefaultBuildables;
        std::function<void()> initializeGlobalUpgrades;
        // A save written by a newer build: the popup that leads to the store (names: the unknown ones).
        std::function<void(const std::vector<std::string>& unknownNames)> openDowngradedPopup;
    };
    static void SetSteps(Steps steps);

    // The mandatory funnels' ids (set by the designers; none by default) and the log switch.
    static void SetMandatoryCompletedFunnels(std::vector<std::string> funnelIds);
    static void SetEnableLogs(bool enable);
    // The funnel ids the save holds as completed, as the funnel restore read them.
    static const std::vector<std::string>& CompletedFunnelIds();

    // The three roads; runs LoadLocalSave or CreateNewSave (after the backend's answers, on a later frame).
    static void Initialize();
    static void LoadLocalSave();
    static void CreateNewSave();

    // The repair of inconsistent contracts and dates, in one transaction.
    static void PatchSave(DatabaseUserSave& userSave);
    // The restore steps in order, each by its name ("Funnel", "Dates", ... "Player").
    static void LoadSavedGame(DatabaseUserSave& userSave);
    static void FinalizeLoad(DatabaseUserSave& userSave);
    static void NewGame(DatabaseUserSave& userSave);
    static void RestorePremiumCurrencies(DatabaseUserSave& userSave);
    static void RestoreDates(DatabaseUserSave& userSave);
    // The names of the restore steps in their order.
    static const std::vector<std::string>& RestoreStepNames();

    static void Log(const std::string& message);
};

}  // namespace airport

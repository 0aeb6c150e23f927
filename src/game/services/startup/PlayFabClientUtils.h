#pragma once
// The backend calls of the game: the logins, the user data and experiments, the catalogue, news,
// segments and inventory (over the platform's BackendClient), and the cloud copy of the save (the
// entity files "UserSave.zip" and "UserSaveBackup.zip"): throttled and immediate uploads, the
// cancel of a pending upload, the download that replaces the local save, the deletion and the
// force update. The loader and the upload timer reach the save calls through ISaveBackendService,
// whose default (CloudSaveService) runs them on the backend; LocalSaveBackendService is a stand-in
// with no cloud copy for tests: it answers on a later frame that there was nothing to abort and no
// file to download, and counts the uploads it was asked for.
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/backend/BackendTypes.h"
#include "rx/Observable.h"
#include "rx/ReactiveCollection.h"

namespace airport {

enum class PlayFabSaveType { Normal = 0, Backup = 1, Debug = 2 };
enum class PlayFabSaveFileExtension { Db = 0, Zip = 1 };

enum class SaveDownloadOutcome { Downloaded, NoFile, Failed };
struct SaveDownloadResult {
    SaveDownloadOutcome outcome = SaveDownloadOutcome::NoFile;
    std::string error;  // why not Downloaded
    // False when no backend was asked (no login): a NoFile then says nothing of the cloud copy.
    bool reached = true;
};

class ISaveBackendService {
public:
    virtual ~ISaveBackendService() = default;
    // Answers "" when an upload was aborted, otherwise the reason.
    virtual void AbortUpload(PlayFabSaveType type, std::function<void(const std::string&)> onAnswer) = 0;
    virtual void DownloadAndReplaceUserSave(PlayFabSaveType type, std::function<void(const SaveDownloadResult&)> onDone) = 0;
    virtual void UploadUserSave(PlayFabSaveType type) = 0;
};

class LocalSaveBackendService : public ISaveBackendService {
public:
    static constexpr const char* kNothingToAbort = "There is no upload to abort";
    static constexpr const char* kNoCloudSave = "There is no cloud save";
    void AbortUpload(PlayFabSaveType type, std::function<void(const std::string&)> onAnswer) override;
    void DownloadAndReplaceUserSave(PlayFabSaveType type, std::function<void(const SaveDownloadResult&)> onDone) override;
    // Logs the request; there is no cloud copy to refresh.
    void UploadUserSave(PlayFabSaveType type) override;
    const std::vector<PlayFabSaveType>& Uploads() const { return uploads_; }

private:
    std::vector<PlayFabSaveType> uploads_;
};

// The save calls run on the backend's entity files (PlayFabClientUtils below).
class CloudSaveService : public ISaveBackendService {
public:
    void AbortUpload(PlayFabSaveType type, std::function<void(const std::string&)> onAnswer) override;
    // NoFile: the player has no cloud copy ("File not found") or no login to reach one.
    void DownloadAndReplaceUserSave(PlayFabSaveType type, std::function<void(const SaveDownloadResult&)> onDone) override;
    void UploadUserSave(PlayFabSaveType type) override;
};

struct PlayFabBundles;

// The backend's string constants.
struct PlayFabConstants {
    static constexpr const char* ForceUpdateSaveKey = "ForceUpdate";
    static constexpr const char* BoughtBundlesDataKey = "BoughtBundles";
    static constexpr const char* DataTitleDataVersion = "DataVersion";
    static constexpr const char* DataTitleSpecificVersions = "SpecificVersions";
    // The title identifiers of the two environments; the client's title is its backend's.
    static constexpr const char* ProdEnvironmentTitleKey = "A1RP0";
    static constexpr const char* DevEnvironmentTitleKey = "A1RD0";
};

// The two logging functions every backend caller uses: "[PlayFab] " and the message, red for errors.
struct PlayFabUtils {
    static void Log(const std::string& message, bool error);
    static void LogError(const platform::BackendError& error);
};

// A backend error carried by the reactive calls' error.
class PlayFabErrorException : public std::runtime_error {
public:
    explicit PlayFabErrorException(platform::BackendError error) : std::runtime_error(error.GenerateErrorReport()), Error(std::move(error)) {}
    platform::BackendError Error;
};

// The static wrapper of the backend calls (the platform's BackendClient).
class PlayFabClientUtils {
public:
    // The save service in use: the local stand-in until another is set (reset with the runtime).
    static ISaveBackendService& Service();
    static void SetService(std::shared_ptr<ISaveBackendService> service);

    // ---- The cloud copy of the save.
    static constexpr const char* FileNameNormal = "UserSave";
    static constexpr const char* FileNameBackup = "UserSaveBackup";
    static constexpr const char* FileNameDebug = "UserSaveDebug";
    static constexpr const char* PlayerPrefLastUploadTimestamp = "LastUploadTimestamp";
    static constexpr const char* PlayerPrefLastBackupUploadTimestamp = "LastBackupTimestamp";
    static constexpr int64_t kNormalUploadGapSeconds = 15;
    static constexpr int64_t kBackupUploadGapSeconds = 86400;
    static constexpr const char* kFileNotFound = "File not found";
    static constexpr const char* kNotLoggedIn = "PlayFab Error - Not logged in";

    // "UserSave.zip", "UserSaveBackup.db", ...; "" for a type outside the three.
    static std::string GetFilename(PlayFabSaveType type, PlayFabSaveFileExtension extension);
    // Throttled (Normal 15 s on "LastUploadTimestamp", Backup a day on "LastBackupTimestamp", the
    // normal copy first), no callbacks.
    static void UploadUserSave(PlayFabSaveType type);
    // Immediate; always ends in one callback (the failure with its reason).
    static void UploadUserSave(std::function<void()> callbackSuccess, std::function<void(const std::string&)> callbackFailure, PlayFabSaveType type);
    // The zipped snapshot of the save. Throws CloudSaveArchiveError.
    static std::string CreateZipFile();
    // callback("") when a pending upload was cancelled, else the reason.
    static void AbortUpload(std::function<void(const std::string&)> callback, PlayFabSaveType type);
    // The type's cloud file replaces the local "UserSave.db" once checked whole; the failure gets
    // the outcome (NoFile or Failed) and reason, and the local save is then untouched.
    static void DownloadAndReplaceUserSave(std::function<void()> callbackSuccess, std::function<void(const SaveDownloadResult&)> callbackFailure,
                                           PlayFabSaveType type);
    // Deletes the normal cloud file (never the backup).
    static void DeleteUserSave(std::function<void()> callbackSuccess, std::function<void()> callbackFailure);
    static void SetForceUpdateSaveKey(bool force, std::function<void()> onSuccess, std::function<void(const platform::BackendError&)> onFailure);
    // From a take-over or a save reset until the game quits, no upload starts (the running game
    // would overwrite the other account's copy or bring back the deleted one); reset with the runtime.
    static void StopUploadsUntilQuit();
    static bool UploadsStopped();
    // A game made while the cloud copy could not be read (its download failed) uploads nothing
    // until a later download answers: it would overwrite the player's copy unseen. Kept in the
    // preference kCloudSaveUnreadKey, so the hold outlives the run that set it.
    static constexpr const char* kCloudSaveUnreadKey = "CloudSaveUnread";
    static constexpr const char* kUploadsHeld = "No upload: the cloud save could not be read yet";
    static void HoldUploadsUntilCloudSaveRead();
    static void CloudSaveRead();
    static bool UploadsHeldUntilCloudSaveRead();
    // The throttles' clock, in Unix seconds (tests set a fake one; empty: the system clock).
    static void SetUnixClock(std::function<int64_t()> clock);
    // The save tier's check of a downloaded save (throws to refuse it); set once by the save tier.
    static std::function<void(const std::string& path)>& DownloadedSaveCheck();

    // Device login with the device id, creating the account when the device has none.
    static void AndroidLogin(std::function<void(const platform::BackendLoginResult&)> onLoginSuccess,
                             std::function<void(const platform::BackendError&)> onLoginFailure);
    static void iOSLogin(std::function<void(const platform::BackendLoginResult&)> onLoginSuccess,
                         std::function<void(const platform::BackendError&)> onLoginFailure);
    // "ForceUpdate" and "BoughtBundles"; without a login the failure comes at once, with an empty error.
    static void RequestPlayerData(std::function<void(const platform::BackendUserData&)> onSuccess,
                                  std::function<void(const platform::BackendError&)> onFailure);
    // The experiment variables, appended to ABTestingVariables (never cleared).
    static void GetExperiments();
    static rx::ReactiveCollection<std::pair<std::string, std::string>>& ABTestingVariables();
    // The force-update flow: the flag written back as "False", then the cloud save downloaded over
    // the local one. onEnd(true) after a replaced save or when the flag could not be written (the
    // local save stays), false after a failed download.
    static void SetForceSaveToFalseAndDownloadSave(std::function<void(bool)> onEnd);

    // One value, or an error with PlayFabErrorException; sent when called, so subscribe at once.
    static rx::Observable<std::vector<platform::BackendSegment>> GetPlayerSegments();
    static rx::Observable<std::vector<platform::BackendNewsItem>> GetTitleNews();
    static rx::Observable<std::vector<platform::BackendCatalogItem>> ListAvailableBundlesObservable();
    static rx::Observable<PlayFabBundles> ListAvailableBundles();
    // Items by their "order" custom data (unranked last), then by id.
    static std::vector<platform::BackendCatalogItem> ReorderBundles(std::vector<platform::BackendCatalogItem> bundles);
    static PlayFabBundles GroupBundles(const std::vector<platform::BackendCatalogItem>& items);
    static void GetPlayerInventory(std::function<void(const std::vector<platform::BackendItemInstance>&)> callbackSuccess,
                                   std::function<void(const std::string&)> callbackFailure);
    static void ConsumeInventoryItems(const std::string& itemId, const std::string& instanceId, int32_t amount, const std::string& customData,
                                      std::function<void(const std::string&, const std::string&, int32_t, int32_t, const std::string&)> callbackSuccess,
                                      std::function<void(const std::string&)> callbackFailure);
};

// The shop's grouping of the catalogue, each list sorted by rank.
struct PlayFabBundles {
    std::vector<platform::BackendCatalogItem> SpecialPacks;
    std::vector<platform::BackendCatalogItem> HardCurrency;
    std::vector<platform::BackendCatalogItem> SoftCurrency;
    std::vector<platform::BackendCatalogItem> Workers;
    std::vector<platform::BackendCatalogItem> Tokens;
    std::vector<platform::BackendCatalogItem> Hidden;
};

}  // namespace airport

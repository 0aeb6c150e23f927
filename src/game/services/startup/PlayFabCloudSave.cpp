// The cloud copy of the save: the entity files "UserSave.zip" (often) and "UserSaveBackup.zip"
// (at most daily), each a zip of the one entry "UserSave.db". Every step runs in the callback of
// the previous backend request, on the main thread.
#include <chrono>
#include <memory>

#include "base/RuntimeRegistry.h"
#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/PlayerPrefs.h"
#include "game/data/core/ColorLog.h"
#include "game/services/analytics/Analytics.h"
#include "game/services/analytics/AnalyticsEvents.h"
#include "game/services/startup/CloudSaveArchive.h"
#include "game/services/startup/PlayFabClientUtils.h"
#include "game/services/startup/PlayFabManager.h"
#include "platform/backend/BackendClient.h"

namespace airport {
namespace {

// Holds what lasts for one run. The hold on uploads after an unread cloud save is deliberately
// absent: it lives in PlayerPrefs, so neither a restart nor the runtime reset of this struct lifts
// it.
struct CloudState {
    bool uploadsStopped = false;
    std::function<int64_t()> clock;
};
// The state is built on first use, so code that runs during static initialisation can reach it
// without depending on the order of other globals.
CloudState& Cloud() {
    static CloudState state;
    return state;
}
// Assigning a fresh CloudState clears the stop flag and any clock set for tests in one step; a
// field added to the struct is reset with them. The check returned by DownloadedSaveCheck is kept
// elsewhere and survives this reset.
const RuntimeReset kReset("services.PlayFabCloudSave", [] { Cloud() = CloudState(); });

int64_t NowSeconds() {
    if (Cloud().clock) return Cloud().clock();
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

void Log(const std::string& message) { engine::Debug::Log(std::string(PlayFabManager::kTag) + message); }
void LogRed(const std::string& message) { ColorLog::LogRed(std::string(PlayFabManager::kTag) + message); }

// Prefers the short message and falls back to the full report when there is none. This matters to
// AbortUpload, whose callers read an empty string as "an upload was cancelled".
std::string Reason(const platform::BackendError& error) {
    return error.errorMessage.empty() ? error.GenerateErrorReport() : error.errorMessage;
}

// A stored throttle time; a value that does not parse counts as absent.
bool WithinGap(const char* key, int64_t gap) {
    // True while fewer than gap seconds have passed since the stored time. With 1000 stored and a
    // gap of 15, second 1014 is still within the gap and second 1015 is not. A missing key means
    // no throttle, so a first upload goes through.
    if (!engine::PlayerPrefs::HasKey(key)) return false;
    const std::string text = engine::PlayerPrefs::GetString(key);
    try {
        size_t used = 0;
        const long long stored = std::stoll(text, &used);
        // stoll stops at the first character it cannot use: "123abc" gives 123 with used at 3 of
        // 6, and the text is rejected here. Empty or out-of-range text throws instead and ends in
        // the catch below, with the same answer.
        if (used != text.size()) return false;
        return NowSeconds() < stored + gap;
    } catch (const std::exception&) {
        return false;
    }
}

int32_t ElapsedMilliseconds(std::chrono::steady_clock::time_point started) {
    const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started).count();
    // Clamped before the narrowing cast, so a wait beyond INT32_MAX milliseconds (about 24.8 days)
    // is reported as that maximum and does not wrap to a negative number.
    return static_cast<int32_t>(std::min<int64_t>(elapsed, INT32_MAX));
}

}  // namespace

std::string PlayFabClientUtils::GetFilename(PlayFabSaveType type, PlayFabSaveFileExtension extension) {
    const char* base = nullptr;
    switch (type) {
        case PlayFabSaveType::Normal: base = FileNameNormal; break;
        case PlayFabSaveType::Backup: base = FileNameBackup; break;
        case PlayFabSaveType::Debug: base = FileNameDebug; break;
    }
    // base stays null when an integer outside the three enumerators was cast to the type.
    // AbortUpload tests for the empty name this returns.
    if (!base) return {};
    return std::string(base) + (extension == PlayFabSaveFileExtension::Db ? ".db" : ".zip");
}

// Nothing but the runtime reset clears this flag again; there is no call to resume uploads.
void PlayFabClientUtils::StopUploadsUntilQuit() { Cloud().uploadsStopped = true; }
bool PlayFabClientUtils::UploadsStopped() { return Cloud().uploadsStopped; }

void PlayFabClientUtils::HoldUploadsUntilCloudSaveRead() {
    // Only the presence of the key counts, never its value. Saving at once puts the hold on disk,
    // so it is still there if the process is killed soon after.
    engine::PlayerPrefs::SetInt(kCloudSaveUnreadKey, 1);
    engine::PlayerPrefs::Save();
}
void PlayFabClientUtils::CloudSaveRead() {
    // Without a hold there is nothing to delete, and the early return spares a write of the
    // preferences.
    if (!engine::PlayerPrefs::HasKey(kCloudSaveUnreadKey)) return;
    engine::PlayerPrefs::DeleteKey(kCloudSaveUnreadKey);
    engine::PlayerPrefs::Save();
}
bool PlayFabClientUtils::UploadsHeldUntilCloudSaveRead() { return engine::PlayerPrefs::HasKey(kCloudSaveUnreadKey); }
void PlayFabClientUtils::SetUnixClock(std::function<int64_t()> clock) { Cloud().clock = std::move(clock); }
// Returns a reference to the stored function, so the save tier installs its check by assigning to
// the result. Each download reads it afresh when it hands it to CloudSaveArchive::Replace.
std::function<void(const std::string&)>& PlayFabClientUtils::DownloadedSaveCheck() {
    static std::function<void(const std::string&)> check;
    return check;
}

std::string PlayFabClientUtils::CreateZipFile() { return CloudSaveArchive::Create(engine::Application::PersistentDataPath()); }

void PlayFabClientUtils::UploadUserSave(PlayFabSaveType type) {
    if (UploadsStopped()) return;
    if (UploadsHeldUntilCloudSaveRead()) {
        engine::Debug::LogVerbose(std::string(PlayFabManager::kTag) + kUploadsHeld);
        return;
    }
    // Each type has its own stored time, and Debug has no throttle. The backup's gap is tested
    // before anything is sent, so a backup that comes too early does not refresh the normal copy
    // either.
    if (type == PlayFabSaveType::Normal && WithinGap(PlayerPrefLastUploadTimestamp, kNormalUploadGapSeconds)) return;
    if (type == PlayFabSaveType::Backup && WithinGap(PlayerPrefLastBackupUploadTimestamp, kBackupUploadGapSeconds)) return;
    // Both branches go to the three-argument overload, which tests no gap. The normal copy made
    // ahead of a backup is therefore sent even if another one went up a few seconds before.
    if (type != PlayFabSaveType::Backup) {
        UploadUserSave([] {}, [](const std::string&) {}, type);
        return;
    }
    // The backup follows a normal copy that made it; a failed one leaves the backup's time as it was.
    UploadUserSave([] { UploadUserSave([] {}, [](const std::string&) {}, PlayFabSaveType::Backup); }, [](const std::string&) {},
                   PlayFabSaveType::Normal);
}

// Runs archive, abort, initiate, put and finalize, each backend step started from the success
// callback of the one before. The lambdas copy what they need because this function has returned
// long before the last of them can run.
void PlayFabClientUtils::UploadUserSave(std::function<void()> callbackSuccess, std::function<void(const std::string&)> callbackFailure,
                                        PlayFabSaveType type) {
    const auto fail = [callbackFailure](const std::string& reason) {
        if (callbackFailure) callbackFailure(reason);
    };
    // The gates are tested here as well as in the throttled overload: callers may come here
    // directly, and the backup's second step arrives after a whole upload, during which a stop or
    // a hold may have been set.
    if (UploadsStopped()) {
        Log("No upload: the local save was replaced or reset and the game quits");
        fail("Uploads are stopped until the game quits");
        return;
    }
    if (UploadsHeldUntilCloudSaveRead()) {
        Log(kUploadsHeld);
        fail(kUploadsHeld);
        return;
    }
    if (!platform::BackendClient::IsClientLoggedIn()) {
        engine::Debug::LogError(kNotLoggedIn);
        fail(kNotLoggedIn);
        return;
    }
    // The time is written at the start, so it limits attempts and not successes: after an attempt
    // at 1000 that fails, the throttled overload sends nothing before 1015. A call turned away by
    // the gates above leaves the time unchanged.
    if (type == PlayFabSaveType::Normal) engine::PlayerPrefs::SetString(PlayerPrefLastUploadTimestamp, std::to_string(NowSeconds()));
    Log("Uploading user's save");
    // Shared because the nested lambdas capture by copy: they copy the pointer and not the whole
    // archive, and the bytes live until the put has used them. The archive is made before the
    // abort, so a failure to build it leaves a pending upload alone.
    auto bytes = std::make_shared<std::string>();
    try {
        *bytes = CreateZipFile();
    } catch (const std::exception& error) {
        LogRed(std::string("The save could not be archived: ") + error.what());
        fail(error.what());
        return;
    }
    const std::string name = GetFilename(type, PlayFabSaveFileExtension::Zip);
    const platform::BackendEntityKey entity = platform::BackendClient::Entity();
    const auto abortThenFail = [fail, type](const std::string&) { AbortUpload(fail, type); };
    // A pending upload of the same file is cancelled before a new one is announced. The answer is
    // ignored, since having had nothing to cancel is no obstacle to going on.
    AbortUpload(
        [=](const std::string&) {
            Log("AbortUpload done");
            platform::BackendClient::InitiateFileUploads(
                entity, {name},
                [=](const std::vector<platform::BackendFileUpload>& details) {
                    Log("InitiateFileUploads done");
                    // One name was requested, so the first entry is the one used below; calling
                    // front() on an empty list would be undefined behaviour.
                    if (details.empty()) {
                        LogRed("The backend gave no upload address");
                        abortThenFail({});
                        return;
                    }
                    platform::BackendClient::SimplePutCall(
                        details.front().uploadUrl, *bytes,
                        [=](const platform::BackendEmptyResult&) {
                            Log("SimplePutCall done");
                            platform::BackendClient::FinalizeFileUploads(
                                entity, {name},
                                [=](const platform::BackendEmptyResult&) {
                                    Log("Save uploaded successfully");
                                    // The backup's time is written only once finalize has
                                    // succeeded, so a failed backup may be tried again at the next
                                    // request and not a day later. With 100000 stored, the next
                                    // one is due at 186400.
                                    if (type == PlayFabSaveType::Backup)
                                        engine::PlayerPrefs::SetString(PlayerPrefLastBackupUploadTimestamp, std::to_string(NowSeconds()));
                                    // For the normal copy sent ahead of a backup, this callback is
                                    // what starts the backup itself.
                                    if (callbackSuccess) callbackSuccess();
                                },
                                [=](const platform::BackendError& error) {
                                    PlayFabUtils::LogError(error);
                                    fail(Reason(error));
                                });
                        },
                        [=](const platform::BackendError& error) {
                            LogRed(Reason(error));
                            abortThenFail({});
                        });
                },
                [=](const platform::BackendError& error) {
                    LogRed(error.GenerateErrorReport());
                    abortThenFail({});
                });
        },
        type);
}

void PlayFabClientUtils::AbortUpload(std::function<void(const std::string&)> callback, PlayFabSaveType type) {
    const std::string name = GetFilename(type, PlayFabSaveFileExtension::Zip);
    // Here the callback runs before AbortUpload returns, so callers must not count on a later
    // answer.
    if (name.empty()) {
        if (callback) callback("No file name for this save type");
        return;
    }
    platform::BackendClient::AbortFileUploads(
        platform::BackendClient::Entity(), {name},
        [callback](const platform::BackendEmptyResult&) {
            Log("Upload aborted");
            if (callback) callback({});
        },
        [callback](const platform::BackendError& error) {
            Log("No upload to abort");
            if (callback) callback(Reason(error));
        });
}

void PlayFabClientUtils::DownloadAndReplaceUserSave(std::function<void()> callbackSuccess,
                                                    std::function<void(const SaveDownloadResult&)> callbackFailure, PlayFabSaveType type) {
    // Captured by value in the callbacks, so the reported duration covers the listing, the
    // transfer and the replacement. The steady clock keeps it correct when the device's time is
    // changed.
    const auto started = std::chrono::steady_clock::now();
    const std::string name = GetFilename(type, PlayFabSaveFileExtension::Zip);
    const platform::BackendEntityKey entity = platform::BackendClient::Entity();
    Log("PlayerId: " + entity.id);
    Log("EntityType: " + entity.type);
    const auto fail = [callbackFailure, started](SaveDownloadOutcome outcome, const std::string& reason) {
        Analytics::LogEvent(PlayfabSaveDownloadFailedEvent(ElapsedMilliseconds(started), reason));
        if (callbackFailure) callbackFailure(SaveDownloadResult{outcome, reason});
    };
    platform::BackendClient::GetFiles(
        entity,
        [=](const std::map<std::string, platform::BackendFileInfo>& files) {
            const auto found = files.find(name);
            // The listing succeeded but lacks this name: the one case where NoFile really means
            // the player has no such cloud copy, which is why reached keeps its default of true.
            if (found == files.end()) {
                fail(SaveDownloadOutcome::NoFile, kFileNotFound);
                return;
            }
            platform::BackendClient::SimpleGetCall(
                found->second.downloadUrl,
                [=](const std::string& archive) {
                    Log("Save successfully downloaded");
                    const std::string refused =
                        CloudSaveArchive::Replace(engine::Application::PersistentDataPath(), archive, DownloadedSaveCheck());
                    // Replace answers with an empty string when it accepted the archive, otherwise
                    // with the reason, which goes to the log, the analytics event and the caller
                    // alike.
                    if (!refused.empty()) {
                        LogRed("The downloaded save was refused: " + refused);
                        fail(SaveDownloadOutcome::Failed, refused);
                        return;
                    }
                    Analytics::LogEvent(PlayfabSaveDownloadSuccessEvent(ElapsedMilliseconds(started)));
                    if (callbackSuccess) callbackSuccess();
                },
                [=](const platform::BackendError& error) {
                    const std::string reason = Reason(error);
                    fail(SaveDownloadOutcome::Failed, reason);
                    LogRed(reason);
                });
        },
        [=](const platform::BackendError& error) {
            LogRed(error.GenerateErrorReport());
            // No login: there is no cloud copy this run can reach.
            const bool loggedOut = error.error == "NotLoggedIn";
            // The shared fail helper is not used here because reached must be set too. An error of
            // "NotLoggedIn" gives NoFile with reached false; any other listing error gives Failed
            // with reached true.
            Analytics::LogEvent(PlayfabSaveDownloadFailedEvent(ElapsedMilliseconds(started), Reason(error)));
            if (callbackFailure)
                callbackFailure(SaveDownloadResult{loggedOut ? SaveDownloadOutcome::NoFile : SaveDownloadOutcome::Failed, Reason(error), !loggedOut});
        });
}

void PlayFabClientUtils::DeleteUserSave(std::function<void()> callbackSuccess, std::function<void()> callbackFailure) {
    // The abort comes first and the deletion follows whatever it answers. Uploads are not stopped
    // by this call: a later one would create the file again unless StopUploadsUntilQuit was
    // called.
    AbortUpload(
        [callbackSuccess, callbackFailure](const std::string&) {
            platform::BackendClient::DeleteFiles(
                platform::BackendClient::Entity(), {GetFilename(PlayFabSaveType::Normal, PlayFabSaveFileExtension::Zip)},
                [callbackSuccess](const platform::BackendEmptyResult&) {
                    if (callbackSuccess) callbackSuccess();
                },
                [callbackFailure](const platform::BackendError& error) {
                    LogRed(error.GenerateErrorReport());
                    if (callbackFailure) callbackFailure();
                });
        },
        PlayFabSaveType::Normal);
}

void PlayFabClientUtils::SetForceUpdateSaveKey(bool force, std::function<void()> onSuccess, std::function<void(const platform::BackendError&)> onFailure) {
    platform::BackendClient::UpdateUserData(
        {{PlayFabConstants::ForceUpdateSaveKey, force ? "True" : "False"}},
        [onSuccess](const platform::BackendEmptyResult&) {
            if (onSuccess) onSuccess();
        },
        std::move(onFailure));
}

void PlayFabClientUtils::SetForceSaveToFalseAndDownloadSave(std::function<void(bool)> onEnd) {
    // The flag is written before the download starts, so a download that then fails leaves it at
    // "False" already.
    SetForceUpdateSaveKey(
        false,
        [onEnd] {
            DownloadAndReplaceUserSave([onEnd] { if (onEnd) onEnd(true); },
                                       [onEnd](const SaveDownloadResult&) { if (onEnd) onEnd(false); }, PlayFabSaveType::Normal);
        },
        [onEnd](const platform::BackendError& error) {
            // The local save stays and nothing is downloaded.
            LogRed(error.GenerateErrorReport());
            if (onEnd) onEnd(true);
        });
}

void CloudSaveService::AbortUpload(PlayFabSaveType type, std::function<void(const std::string&)> onAnswer) {
    PlayFabClientUtils::AbortUpload(std::move(onAnswer), type);
}

void CloudSaveService::DownloadAndReplaceUserSave(PlayFabSaveType type, std::function<void(const SaveDownloadResult&)> onDone) {
    // Joins the two callbacks into one: success is wrapped as Downloaded, while failures already
    // carry a SaveDownloadResult and go straight to onDone. It is used twice, so it is copied and
    // not moved.
    PlayFabClientUtils::DownloadAndReplaceUserSave(
        [onDone] {
            if (onDone) onDone(SaveDownloadResult{SaveDownloadOutcome::Downloaded, {}});
        },
        onDone, type);
}

// Picks the throttled overload, so a timer may call this often; skipped and failed uploads are not
// reported back to the caller.
void CloudSaveService::UploadUserSave(PlayFabSaveType type) { PlayFabClientUtils::UploadUserSave(type); }

}  // namespace airport

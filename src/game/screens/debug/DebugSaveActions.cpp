/*
 * Starts the PlayFab requests behind the panel's save buttons and handles their answers. A click
 * returns as soon as its request is made, so its message speaks of work under way; success or
 * failure of a download or deletion arrives in the callbacks. After a finished download or an
 * answered deletion the process quits, because the game in memory no longer matches the save on
 * disk.
 */
#include "game/screens/debug/DebugSaveActions.h"

#include <filesystem>
#include <system_error>

#include "game/data/tinkerholt/LogUtils.h"
#include "game/save/usersave/UserSaveManager.h"
#include "game/screens/kit/ApplicationUtils.h"
#include "game/services/airlines/PlayerData.h"
#include "game/services/startup/PlayFabClientUtils.h"
#include "game/simulation/core/GameFocusManager.h"

namespace airport {

DebugOutcome DownloadSaveFromPlayFabButton::Run(const std::string&) {
    const PlayFabSaveType type = backup_ ? PlayFabSaveType::Backup : PlayFabSaveType::Normal;
    PlayFabClientUtils::DownloadAndReplaceUserSave(
        [] {
            PlayFabUtils::Log(kDownloaded, false);
            // Leaving the game must not save the running game over the file just downloaded.
            GameFocusManager::SetSaveTheGameOnUnfocus(false);
            Tinkerholt::EngineUtils::QuitTheGame();
        },
        [](const SaveDownloadResult& result) {
            // An empty error leaves the bare text; an error "timeout" gives "Save download failed:
            // timeout".
            PlayFabUtils::Log(std::string(kFailed) + (result.error.empty() ? "" : ": " + result.error), true);
        },
        type);
    return DebugOutcome::Done(std::string("Downloading the ") + (backup_ ? "backup" : "normal") + " cloud save");
}

DebugOutcome UploadSaveToPlayFabButton::Run(const std::string&) {
    PlayFabClientUtils::UploadUserSave(PlayFabSaveType::Normal);
    return DebugOutcome::Done("Uploading the save (at most once in 15 seconds)");
}

void DeleteSaveAndQuitGameButton::AfterDelete(bool cloudDeleted) const {
    if (!cloudDeleted) PlayFabUtils::Log(kCloudDeleteFailed, true);
    // Has to come before the quit: a save written on the way out would put back the file removed
    // below.
    GameFocusManager::SetSaveTheGameOnUnfocus(false);
    if (loadingScreen_) {
        // With an error code, remove reports a failure instead of throwing, so the quit is still
        // reached.
        std::error_code ignored;
        std::filesystem::remove(UserSaveManager::GetSavePath(UserSaveManager::UserSaveFileName), ignored);
    } else {
        ApplicationUtils::DeleteLocalSaveAndCache();
    }
    Tinkerholt::EngineUtils::QuitTheGame();
}

DebugOutcome DeleteSaveAndQuitGameButton::Run(const std::string&) {
    // The button is a plain item of the panel, which lives as long as the game: the answers come
    // while it exists.
    PlayFabClientUtils::DeleteUserSave([this] { AfterDelete(true); }, [this] { AfterDelete(false); });
    return DebugOutcome::Done("Deleting the cloud and local saves, then quitting");
}

std::string UsernameRegister::Text() const { return PlayerData::UserName(); }

DebugOutcome UsernameRegister::Run(const std::string& text) {
    // The text is not trimmed, so typed blanks become part of the name.
    PlayerData::SetUserName(text);
    return DebugOutcome::Done("Username \"" + text + "\"");
}

}  // namespace airport

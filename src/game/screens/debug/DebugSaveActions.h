#pragma once
// The debug panel's save and account actions: the normal or backup cloud copy downloaded over the
// local save (then the game quits, without saving the running game over it), the local save
// uploaded, the cloud and local saves deleted (then the game quits), and the player's name. The
// cloud calls answer on a later frame: a click only starts them, their outcome goes to the log.
#include <string>

#include "game/screens/debug/DebugCheats.h"

namespace airport {

enum class PlayFabSaveType;

// The cloud copy of the type replaces the local save through the cloud save's checked replace
// (one expected entry, a capped size, a temporary file then a rename), then the game quits; a
// failure logs "Save download failed" and the game goes on with its local save.
class DownloadSaveFromPlayFabButton : public DebugButton {
public:
    static constexpr const char* kDownloaded = "Save downloaded successfully, exiting game";
    static constexpr const char* kFailed = "Save download failed";
    DownloadSaveFromPlayFabButton() : DownloadSaveFromPlayFabButton("DownloadSaveFromPlayFabButton", false) {}
    DebugOutcome Run(const std::string& text) override;

protected:
    DownloadSaveFromPlayFabButton(std::string name, bool backup) : DebugButton(std::move(name)), backup_(backup) {}

private:
    bool backup_;
};

class DownloadBackupSaveFromPlayFabButton : public DownloadSaveFromPlayFabButton {
public:
    DownloadBackupSaveFromPlayFabButton() : DownloadSaveFromPlayFabButton("DownloadBackupSaveFromPlayFabButton", true) {}
};

// The local save zipped and uploaded as the normal cloud copy (at most once in 15 seconds).
class UploadSaveToPlayFabButton : public DebugButton {
public:
    UploadSaveToPlayFabButton() : DebugButton("UploadSaveToPlayFabButton") {}
    DebugOutcome Run(const std::string& text) override;
};

// The normal cloud copy deleted, then the local save (on the loading screen only "UserSave.db";
// in the game the save, the file cache, the badges and the game's preferences), then the game
// quits. A failed cloud deletion is logged as an error ("Cloud save deletion failed") and the
// local deletion and the quit still follow.
class DeleteSaveAndQuitGameButton : public DebugButton {
public:
    static constexpr const char* kCloudDeleteFailed = "Cloud save deletion failed";
    explicit DeleteSaveAndQuitGameButton(bool loadingScreen = false) : DebugButton("DeleteSaveAndQuitGameButton"), loadingScreen_(loadingScreen) {}
    DebugOutcome Run(const std::string& text) override;
    // What follows the cloud's answer: the local deletion and the quit.
    void AfterDelete(bool cloudDeleted) const;

private:
    bool loadingScreen_;
};

// The preference "Username" ("Default" when unset); the typed text is stored as it is, the empty
// text too.
class UsernameRegister : public DebugField {
public:
    UsernameRegister() : DebugField("UsernameRegister") {}
    std::string Label() const override { return "Username"; }
    std::string Text() const override;
    std::string Hint() const override { return "user name"; }
    DebugOutcome Run(const std::string& text) override;
};

// Buttons with no action in this game (their fields are read by nothing).
class ForceUploadButton : public DebugField {
public:
    ForceUploadButton() : DebugField("ForceUploadButton") {}
    DebugOutcome Run(const std::string&) override { return DebugOutcome::Done("ForceUploadButton has no effect"); }
};
class ImpersonatePlayerSaveFromPlayFabButton : public DebugField {
public:
    ImpersonatePlayerSaveFromPlayFabButton() : DebugField("ImpersonatePlayerSaveFromPlayFabButton") {}
    DebugOutcome Run(const std::string&) override { return DebugOutcome::Done("ImpersonatePlayerSaveFromPlayFabButton has no effect"); }
};
class SendInternalLogsButton : public DebugButton {
public:
    SendInternalLogsButton() : DebugButton("SendInternalLogsButton") {}
    DebugOutcome Run(const std::string&) override { return DebugOutcome::Done("SendInternalLogsButton has no effect"); }
};

}  // namespace airport

#pragma once
// The backend client's save calls: abort a pending upload, download the cloud save over the local
// one, upload the save. Behind an interface whose default is a local stand-in with no cloud copy:
// it answers on a later frame (never inside the call) that there was nothing to abort and no file
// to download, and counts the uploads it was asked for (a real backend client replaces it).
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace airport {

enum class PlayFabSaveType { Normal = 0, Backup = 1, Debug = 2 };

enum class SaveDownloadOutcome { Downloaded, NoFile, Failed };
struct SaveDownloadResult {
    SaveDownloadOutcome outcome = SaveDownloadOutcome::NoFile;
    std::string error;  // why not Downloaded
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

class PlayFabClientUtils {
public:
    // The service in use: the local stand-in until another is set (reset with the runtime).
    static ISaveBackendService& Service();
    static void SetService(std::shared_ptr<ISaveBackendService> service);
};

}  // namespace airport

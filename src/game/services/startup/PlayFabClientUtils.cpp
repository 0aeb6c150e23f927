#include "game/services/startup/PlayFabClientUtils.h"

#include "base/RuntimeRegistry.h"
#include "engine/Debug.h"
#include "rx/Scheduler.h"

namespace airport {
namespace {

std::shared_ptr<ISaveBackendService>& Current() {
    static std::shared_ptr<ISaveBackendService> service;
    return service;
}
const RuntimeReset kReset("services.PlayFabClientUtils", [] { Current().reset(); });

const char* TypeName(PlayFabSaveType type) {
    switch (type) {
        case PlayFabSaveType::Normal: return "Normal";
        case PlayFabSaveType::Backup: return "Backup";
        case PlayFabSaveType::Debug: return "Debug";
    }
    return "Normal";
}

}  // namespace

void LocalSaveBackendService::AbortUpload(PlayFabSaveType, std::function<void(const std::string&)> onAnswer) {
    rx::Scheduler::MainThread().Schedule([onAnswer = std::move(onAnswer)] {
        if (onAnswer) onAnswer(kNothingToAbort);
    });
}

void LocalSaveBackendService::DownloadAndReplaceUserSave(PlayFabSaveType, std::function<void(const SaveDownloadResult&)> onDone) {
    rx::Scheduler::MainThread().Schedule([onDone = std::move(onDone)] {
        if (onDone) onDone(SaveDownloadResult{SaveDownloadOutcome::NoFile, kNoCloudSave});
    });
}

void LocalSaveBackendService::UploadUserSave(PlayFabSaveType type) {
    uploads_.push_back(type);
    engine::Debug::LogVerbose(std::string("[PlayFab] Upload of the ") + TypeName(type) + " save asked for: there is no cloud copy to refresh");
}

ISaveBackendService& PlayFabClientUtils::Service() {
    if (!Current()) Current() = std::make_shared<LocalSaveBackendService>();
    return *Current();
}

void PlayFabClientUtils::SetService(std::shared_ptr<ISaveBackendService> service) { Current() = std::move(service); }

}  // namespace airport

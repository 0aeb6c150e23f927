#pragma once
// The real-time interval between two attempts to upload the save to the backend (the designers'
// value, from the content pack; no default in code).
#include "game/data/config/ServerUpdatableConfig.h"

namespace airport {

class PlayFabSaveUploadCronConfig : public ServerUpdatableConfig {
public:
    float UploadIntervalInSeconds() const { return _uploadIntervalInSeconds; }
    // A value given at run time in place of the pack's (a game without that asset, tests).
    void SetUploadIntervalInSeconds(float seconds) { _uploadIntervalInSeconds = seconds; }
    void Read(ConfigReader& reader) override;

private:
    float _uploadIntervalInSeconds = 0.0f;
};

}  // namespace airport

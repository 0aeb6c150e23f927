#pragma once
// The real-time interval between two attempts to upload the save to the backend.
#include "foundation/config/ServerUpdatableConfig.h"

namespace airport {

class PlayFabSaveUploadCronConfig : public ServerUpdatableConfig {
public:
    float UploadIntervalInSeconds() const { return _uploadIntervalInSeconds; }
    void Read(ConfigReader& reader) override;

private:
    float _uploadIntervalInSeconds = 0.0f;
};

}  // namespace airport

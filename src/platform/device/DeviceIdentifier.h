#pragma once
// The device's identifier for the backend's device login: a random id kept in the data folder's
// file "DeviceId", made at the first run and kept from then on (a save reset leaves it). A file
// that cannot be read as an id is replaced by a new one, with a warning: that device then reaches
// a new account. When the file cannot be written the id lasts for the run only. Main thread only.
#include <string>

namespace airport::platform {

class DeviceIdentifier {
public:
    static constexpr const char* kFileName = "DeviceId";
    static std::string Get();
};

}  // namespace airport::platform

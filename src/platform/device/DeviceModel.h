#pragma once
// The device's model name as the platform reports it: on this desktop build the operating system
// and machine kind ("Linux x86_64"), "unknown device" when the system does not say. A test may set
// another.
#include <string>

namespace airport::platform {

class DeviceModel {
public:
    static std::string Name();
    // Empty: the system's again.
    static void SetNameForTests(std::string name);
};

}  // namespace airport::platform

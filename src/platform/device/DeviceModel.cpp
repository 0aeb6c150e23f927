/*
 * Answers with the name a test has set or, while that is empty, with what uname reports; a runtime
 * reset clears the set name.
 */
#include "platform/device/DeviceModel.h"

#include <sys/utsname.h>

#include "base/RuntimeRegistry.h"

namespace airport::platform {
namespace {
std::string& SetName() {
    static std::string name;
    return name;
}
const RuntimeReset kReset("platform.DeviceModel", [] { SetName().clear(); });
}  // namespace

std::string DeviceModel::Name() {
    if (!SetName().empty()) return SetName();
    // Asked afresh at each call; only a set name is stored.
    utsname system{};
    if (uname(&system) != 0) return "unknown device";
    return std::string(system.sysname) + " " + system.machine;
}

void DeviceModel::SetNameForTests(std::string name) { SetName() = std::move(name); }

}  // namespace airport::platform

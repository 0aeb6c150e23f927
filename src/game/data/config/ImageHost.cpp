/*
 * Keeps one base address for the whole process and builds download addresses on it. A bad address
 * in the pack's settings fails the read, while the setter only warns and leaves the host empty.
 * Accepted addresses end in a slash, which lets Address join the parts by plain concatenation.
 */
#include "game/data/config/ImageHost.h"

#include "base/RuntimeRegistry.h"
#include "engine/Debug.h"
#include "game/data/config/Airline.h"
#include "game/data/config/ConfigReader.h"
#include "game/data/core/WebAddressRule.h"

namespace airport {
namespace {

std::string& Base() {
    static std::string base;
    // Registered on the first call, together with the string it clears.
    static const RuntimeReset reset("ImageHost.BaseAddress", [] { base.clear(); });
    return base;
}

std::string WithSlash(std::string_view address) {
    std::string out(address);
    if (!out.empty() && out.back() != '/') out.push_back('/');
    return out;
}

}  // namespace

void ImageHostSettings::Read(ConfigReader& reader) {
    ServerUpdatableConfig::Read(reader);
    const std::string address = reader.String("baseAddress", std::string());
    if (!address.empty() && !WebAddressRule::IsAllowed(address)) reader.Fail("baseAddress", "not an absolute http or https address");
    _baseAddress = WithSlash(address);
}

const std::string& ImageHost::BaseAddress() { return Base(); }

void ImageHost::SetBaseAddress(std::string_view address) {
    if (!address.empty() && !WebAddressRule::IsAllowed(address)) {
        engine::Debug::LogWarning("Image host address refused (not an absolute http or https address); no image is downloaded");
        Base().clear();
        return;
    }
    Base() = WithSlash(address);
}

// The folder is joined as given and has to bring its own trailing slash; only the name is
// percent-encoded.
std::string ImageHost::Address(std::string_view folder, std::string_view name) {
    const std::string& base = Base();
    if (base.empty() || !Airline::IsSinglePathSegment(name)) return {};
    return base + std::string(folder) + Airline::PercentEncode(name);
}

std::string ImageHost::AddressOfPath(std::string_view path) {
    const size_t slash = path.rfind('/');
    if (slash == std::string_view::npos) return Address({}, path);
    // The slash stays with the folder: "a/b/c" splits into "a/b/" and "c".
    return Address(path.substr(0, slash + 1), path.substr(slash + 1));
}

}  // namespace airport

#pragma once
// The maker's image host, where reward backgrounds and currency icons are downloaded from. Its
// base address is a setting of the content pack (ImageHostSettings); empty by default, and then
// every address built on it is empty and nothing is fetched.
//
// Content-pack form: {"$type": "ImageHostSettings", "id", "baseAddress": "https://host/" or ""}.
#include <string>
#include <string_view>

#include "game/data/config/ServerUpdatableConfig.h"

namespace airport {

class ImageHostSettings : public ServerUpdatableConfig {
public:
    // The base address must be an absolute http or https address (a "/" is added when missing);
    // anything else fails the pack.
    void Read(ConfigReader& reader) override;
    const std::string& BaseAddress() const { return _baseAddress; }

private:
    std::string _baseAddress;
};

class ImageHost {
public:
    // The base address in use ("" until a pack sets one; every new run starts empty).
    static const std::string& BaseAddress();
    // Sets it; an address that is no absolute http or https address is refused (the host stays
    // empty, with a warning). A missing trailing "/" is added.
    static void SetBaseAddress(std::string_view address);
    // base + folder + the percent-encoded name; empty when the host is unset or the name is not
    // one path segment (so content cannot reach another folder of the host).
    static std::string Address(std::string_view folder, std::string_view name);
    // The same for a path "folder/name" (split at its last "/").
    static std::string AddressOfPath(std::string_view path);
};

}  // namespace airport

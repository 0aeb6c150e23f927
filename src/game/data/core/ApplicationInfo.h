#pragma once
// The game's store and community links. Placeholder values until the publishing settings are known.
#include <string>
#include <string_view>

namespace airport {

class ApplicationInfo {
public:
    static constexpr std::string_view Domain = "com.veilmark.airport";
    static constexpr std::string_view AppStoreId = "0000000000";
    static constexpr std::string_view DiscordUrl = "https://discord.gg/veilmark-airport";
    // The application version text that analytics events carry.
    static constexpr std::string_view Version = "1.0.0";
    // "https://play.google.com/store/apps/details?id=" + Domain.
    static std::string AndroidStoreUrl();
    // "https://apps.apple.com/app/id" + AppStoreId.
    static std::string IOSStoreUrl();
};

}  // namespace airport

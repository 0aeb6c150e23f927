/*
 * Builds the two store links by appending the header's Domain and AppStoreId to fixed prefixes.
 */
#include "game/data/core/ApplicationInfo.h"

namespace airport {

std::string ApplicationInfo::AndroidStoreUrl() {
    return "https://play.google.com/store/apps/details?id=" + std::string(Domain);
}

std::string ApplicationInfo::IOSStoreUrl() { return "https://apps.apple.com/app/id" + std::string(AppStoreId); }

}  // namespace airport

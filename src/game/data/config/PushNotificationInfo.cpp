/*
 * Stores the push application id as written, empty when absent, and offers a separate shape check
 * that the read does not call.
 */
#include "game/data/config/PushNotificationInfo.h"

#include <cctype>

#include "game/data/config/ConfigReader.h"

namespace airport {

void PushNotificationInfo::Read(ConfigReader& reader) {
    ServerUpdatableConfig::Read(reader);
    _pushApplicationId = reader.String("pushApplicationId", "");
}

bool PushNotificationInfo::IsWellFormedApplicationId(const std::string& id) {
    if (id.size() != 36) return false;
    for (size_t i = 0; i < id.size(); ++i) {
        const bool dash = i == 8 || i == 13 || i == 18 || i == 23;
        // The cast matters: isxdigit is undefined for a negative char. Both letter cases pass.
        if (dash ? id[i] != '-' : !std::isxdigit(static_cast<unsigned char>(id[i]))) return false;
    }
    return true;
}

}  // namespace airport

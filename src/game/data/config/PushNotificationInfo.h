#pragma once
// The push service's settings: the game's application id with the service, a UUID of 36
// characters. Read as written: a malformed id is refused by the push start-up (push stays off with
// an error), not by the pack, so a bad id never stops the game.
//
// Content-pack field: "pushApplicationId" (text).
#include <string>

#include "game/data/config/ServerUpdatableConfig.h"

namespace airport {

class PushNotificationInfo : public ServerUpdatableConfig {
public:
    void Read(ConfigReader& reader) override;
    const std::string& PushApplicationId() const { return _pushApplicationId; }
    // 8-4-4-4-12 hexadecimal digits.
    static bool IsWellFormedApplicationId(const std::string& id);

private:
    std::string _pushApplicationId;
};

}  // namespace airport

#pragma once
// The local notifications' channels: the value record the notification library registers with the
// device, the designers' channel (NotificationChannelData) and the content pack's list of them
// (NotificationChannelsInfo), which the device shows by name and description in its settings.
//
// Content-pack fields of NotificationChannelsInfo: "notificationChannels", a list of channels, each
// "id", "name" and "description" (texts, none blank), and optionally "showBadges" (true),
// "showLights" (false), "vibrates" (true), "canBypassDnd" (false), "lockScreenPrivacy" (Secret,
// Private or Public, or -1, 0, 1; Public), "notificationStyle" (None, LowPriority, DefaultPriority
// or HighPriority, or 0, 2, 3, 4; HighPriority) and "vibrationPattern" (milliseconds, each 0 to
// 2147483647; [1]). Every channel the game sends on (MobileNotificationChannelIdentifier) must be
// listed, and no id twice.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/data/config/ServerUpdatableConfig.h"
#include "game/data/tinkerholt/EnumNames.h"

namespace airport {

enum class NotificationStyle : int { None = 0, LowPriority = 2, DefaultPriority = 3, HighPriority = 4 };
enum class PrivacyMode : int { Secret = -1, Private = 0, Public = 1 };

// The channels the game's notifications go on.
struct MobileNotificationChannelIdentifier {
    static constexpr const char* Gameplay = "gameplay_channel";
    static constexpr const char* Management = "management_channel";
    static constexpr const char* Marketing = "marketing_channel";
    static constexpr const char* Updates = "updates_channel";
    static constexpr const char* Warning = "warning_channel";
    static constexpr const char* All[] = {Gameplay, Management, Marketing, Updates, Warning};
};

struct MobileNotificationChannel {
    std::string Id;
    std::string Name;
    std::string Description;
    bool ShowsBadge = false;
    bool ShowLights = false;
    bool Vibrates = false;
    bool HighPriority = false;
    NotificationStyle Style = NotificationStyle::None;
    PrivacyMode Privacy = PrivacyMode::Private;
    std::optional<std::vector<int32_t>> VibrationPattern;
};

// A channel as designers set it.
struct NotificationChannelData {
    static inline const std::vector<int64_t> DefaultVibrationPattern{1};
    std::string _id;
    std::string _name;
    std::string _description;
    bool _showBadges = true;
    bool _showLights = false;
    bool _vibrates = true;
    bool _canBypassDnd = false;
    PrivacyMode _lockScreenPrivacy = PrivacyMode::Public;
    NotificationStyle _notificationStyle = NotificationStyle::HighPriority;
    std::optional<std::vector<int64_t>> _vibrationPattern = DefaultVibrationPattern;

    MobileNotificationChannel ToMobileNotificationChanel() const;
    // One entry of the pack's list (fields above); refuses through the reader.
    void Read(ConfigReader& reader);
};

class NotificationChannelsInfo : public ServerUpdatableConfig {
public:
    void Read(ConfigReader& reader) override;
    const std::vector<NotificationChannelData>& NotificationChannels() const { return _notificationChannels; }

private:
    std::vector<NotificationChannelData> _notificationChannels;
};

}  // namespace airport

template <>
struct Tinkerholt::Extensions::EnumMembers<airport::NotificationStyle> {
    static constexpr std::pair<std::string_view, airport::NotificationStyle> kMembers[] = {
        {"None", airport::NotificationStyle::None},
        {"LowPriority", airport::NotificationStyle::LowPriority},
        {"DefaultPriority", airport::NotificationStyle::DefaultPriority},
        {"HighPriority", airport::NotificationStyle::HighPriority},
    };
};
template <>
struct Tinkerholt::Extensions::EnumMembers<airport::PrivacyMode> {
    static constexpr std::pair<std::string_view, airport::PrivacyMode> kMembers[] = {
        {"Secret", airport::PrivacyMode::Secret},
        {"Private", airport::PrivacyMode::Private},
        {"Public", airport::PrivacyMode::Public},
    };
};

/*
 * Turns the content pack's channel list into checked records, and each record into the value the
 * device is given. NotificationChannelsInfo::Read drives the load: it hands each entry to
 * NotificationChannelData::Read, refuses a repeated id and, once the whole list is known, requires
 * the ids the game sends on. ToMobileNotificationChanel then narrows the pattern to 32 bits, which
 * loses nothing for a pattern that came through Read.
 */
#include "game/data/config/NotificationChannels.h"

#include <algorithm>
#include <cctype>
#include <limits>
#include <set>

#include "game/data/config/ConfigReader.h"

namespace airport {
namespace {

// An empty text counts as blank, since all_of holds on an empty range. Characters are taken as
// unsigned char because isspace is undefined for negative values, which non-ASCII bytes can be.
bool Blank(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

// Spaces are tested for, not trimmed: " a " comes back as it was written.
std::string RequiredText(ConfigReader& reader, const char* key) {
    std::string text = reader.String(key);
    if (Blank(text)) reader.Fail(key, "must not be blank");
    return text;
}

}  // namespace

MobileNotificationChannel NotificationChannelData::ToMobileNotificationChanel() const {
    MobileNotificationChannel channel;
    channel.Id = _id;
    channel.Name = _name;
    channel.Description = _description;
    channel.Style = _notificationStyle;
    channel.ShowsBadge = _showBadges;
    channel.ShowLights = _showLights;
    channel.Vibrates = _vibrates;
    // Fed from _canBypassDnd and independent of the style of the same name, which travels in
    // Style.
    channel.HighPriority = _canBypassDnd;
    channel.Privacy = _lockScreenPrivacy;
    if (_vibrationPattern) {
        std::vector<int32_t> pattern;
        // Keeps the low 32 bits. Values of 0 to 2147483647 come out unchanged; 4294967297 set in
        // code would become 1.
        for (int64_t value : *_vibrationPattern) pattern.push_back(static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(value))));
        channel.VibrationPattern = std::move(pattern);
    }
    return channel;
}

void NotificationChannelData::Read(ConfigReader& reader) {
    _id = RequiredText(reader, "id");
    _name = RequiredText(reader, "name");
    _description = RequiredText(reader, "description");
    _showBadges = reader.Bool("showBadges", true);
    _showLights = reader.Bool("showLights", false);
    _vibrates = reader.Bool("vibrates", true);
    _canBypassDnd = reader.Bool("canBypassDnd", false);
    _lockScreenPrivacy = reader.Has("lockScreenPrivacy") ? reader.Enum<PrivacyMode>("lockScreenPrivacy") : PrivacyMode::Public;
    _notificationStyle = reader.Has("notificationStyle") ? reader.Enum<NotificationStyle>("notificationStyle") : NotificationStyle::HighPriority;
    if (reader.Has("vibrationPattern")) {
        // The device takes 32-bit durations: a longer one is a designer's slip, not a value to cut.
        std::vector<int64_t> pattern = reader.LongList("vibrationPattern", Bound::NonNegative);
        for (size_t i = 0; i < pattern.size(); ++i)
            if (pattern[i] > std::numeric_limits<int32_t>::max())
                reader.Fail("vibrationPattern[" + std::to_string(i) + "]", "must be at most 2147483647 milliseconds");
        _vibrationPattern = std::move(pattern);
    } else {
        _vibrationPattern = DefaultVibrationPattern;
    }
    reader.CheckNoUnknownFields();
}

void NotificationChannelsInfo::Read(ConfigReader& reader) {
    ServerUpdatableConfig::Read(reader);
    _notificationChannels.clear();
    // The transparent comparison lets the last loop look up a const char* without building a
    // string.
    std::set<std::string, std::less<>> ids;
    std::vector<ConfigReader> entries = reader.Children("notificationChannels", Entries::AtLeastOne);
    for (size_t i = 0; i < entries.size(); ++i) {
        NotificationChannelData channel;
        channel.Read(entries[i]);
        // Must come before the move below, which empties the channel's id; the set holds its own
        // copy.
        if (!ids.insert(channel._id).second) entries[i].Fail("id", "the channel '" + channel._id + "' is listed twice");
        _notificationChannels.push_back(std::move(channel));
    }
    for (const char* id : MobileNotificationChannelIdentifier::All)
        if (!ids.count(id)) reader.Fail("notificationChannels", std::string("must hold the channel '") + id + "', which the game sends on");
}

}  // namespace airport

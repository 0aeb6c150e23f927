/*
 * Loads the notification channel settings from a content pack and checks them in three ways. The
 * default pack must describe each channel id the game declares, settings left out of an entry must
 * turn into fixed defaults when it is converted to a mobile channel, and a broken list must be
 * refused with its field and reason. The last two work on a TestPack whose channel file is edited
 * before the load, since edits have to be on disk by the time the pack is read.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "game/data/config/ContentPack.h"
#include "game/data/config/NotificationChannels.h"
#include "game/data/config/support/TestPack.h"

namespace airport {
namespace {

using nlohmann::json;
using testing::RefusedEntry;

constexpr const char* kChannelsFile = "liveops/notification_channels.json";

TEST(NotificationChannels, ThePackNamesAndDescribesEveryChannelTheGameSendsOn) {
    const auto pack = ContentPack::Load(testing::DefaultContentRoot().string());
    const auto* info = pack->Get<NotificationChannelsInfo>();
    ASSERT_NE(info, nullptr);
    // Runs from the game's ids to the pack's list, so a new identifier without an entry fails
    // here, while an additional entry in the pack does not.
    for (const char* id : MobileNotificationChannelIdentifier::All) {
        const auto& channels = info->NotificationChannels();
        const auto found = std::find_if(channels.begin(), channels.end(), [&](const NotificationChannelData& c) { return c._id == id; });
        // Ends the test before found is dereferenced, as the end iterator points at no channel.
        ASSERT_NE(found, channels.end()) << id;
        EXPECT_FALSE(found->_name.empty()) << id;
        EXPECT_FALSE(found->_description.empty()) << id;
    }
}

TEST(NotificationChannels, LeftOutSettingsTakeTheirDefaultsAndNamedOnesTheirValues) {
    testing::TestPack pack;
    pack.Edit(kChannelsFile, [](json& j) {
        // Assigning a whole object drops the keys the entry had before, so whatever is not listed
        // here must come from the defaults. The ids still name channels of the game, because the
        // loader refuses a list that lacks one.
        j["notificationChannels"][0] = {{"id", "gameplay_channel"}, {"name", "Play"}, {"description", "Games"}};
        j["notificationChannels"][1] = {{"id", "management_channel"}, {"name", "Run"}, {"description", "Staff"}, {"showBadges", false},
                                        {"lockScreenPrivacy", -1}, {"notificationStyle", "LowPriority"}, {"vibrationPattern", {0, 2147483647}}};
    });
    const auto loaded = ContentPack::Load(pack.Root());
    const auto& channels = loaded->Get<NotificationChannelsInfo>()->NotificationChannels();
    const MobileNotificationChannel plain = channels[0].ToMobileNotificationChanel();
    EXPECT_EQ(plain.Name, "Play");
    EXPECT_EQ(plain.Description, "Games");
    EXPECT_TRUE(plain.ShowsBadge);
    EXPECT_FALSE(plain.ShowLights);
    EXPECT_TRUE(plain.Vibrates);
    EXPECT_FALSE(plain.HighPriority);
    EXPECT_EQ(plain.Privacy, PrivacyMode::Public);
    // The style defaults to HighPriority while the HighPriority flag above defaults to false; the
    // two are independent settings.
    EXPECT_EQ(plain.Style, NotificationStyle::HighPriority);
    EXPECT_EQ(plain.VibrationPattern, (std::vector<int32_t>{1}));
    const MobileNotificationChannel set = channels[1].ToMobileNotificationChanel();
    EXPECT_FALSE(set.ShowsBadge);
    // The file gave -1, so a privacy may be written as its number as well as by name.
    EXPECT_EQ(set.Privacy, PrivacyMode::Secret);
    EXPECT_EQ(set.Style, NotificationStyle::LowPriority);
    // 2147483647 is the largest 32-bit value and must survive unchanged; 0 is accepted as well.
    EXPECT_EQ(set.VibrationPattern, (std::vector<int32_t>{0, 2147483647}));
}

class NotificationChannelsRefusal : public ::testing::TestWithParam<RefusedEntry> {};

// The pack is not loaded here first; the edit is made, and ExpectRefused then checks the field,
// the reason and the file.
TEST_P(NotificationChannelsRefusal, NamesTheFieldAndTheReason) {
    const RefusedEntry& c = GetParam();
    testing::TestPack pack;
    pack.Edit(c.file, c.edit);
    pack.ExpectRefused(c.field, c.reason, c.file);
}

// The indices rely on the pack's order: entry 4 is the warning channel, and entry 0 already has
// the id that entry 1 is given. An enum number is accepted only if it has a member, so style 1 is
// refused although privacy -1 loads. 2147483648 is one above the 32-bit limit, and the valid 100
// before it makes the path end in [1]. A key the reader does not know is refused, so a misspelt
// setting cannot silently fall back to its default.
INSTANTIATE_TEST_SUITE_P(
    Pack, NotificationChannelsRefusal,
    ::testing::Values(
        RefusedEntry{"NoList", kChannelsFile, [](json& j) { j.erase("notificationChannels"); }, "notificationChannels", "missing"},
        RefusedEntry{"EmptyList", kChannelsFile, [](json& j) { j["notificationChannels"] = json::array(); }, "notificationChannels",
                     "must not be empty"},
        RefusedEntry{"AGameChannelLeftOut", kChannelsFile, [](json& j) { j["notificationChannels"].erase(4); }, "notificationChannels",
                     "must hold the channel 'warning_channel'"},
        RefusedEntry{"AnIdTwice", kChannelsFile, [](json& j) { j["notificationChannels"][1]["id"] = "gameplay_channel"; },
                     "notificationChannels[1].id", "listed twice"},
        RefusedEntry{"NoName", kChannelsFile, [](json& j) { j["notificationChannels"][2].erase("name"); }, "notificationChannels[2].name",
                     "missing"},
        RefusedEntry{"ABlankDescription", kChannelsFile, [](json& j) { j["notificationChannels"][0]["description"] = "  "; },
                     "notificationChannels[0].description", "must not be blank"},
        RefusedEntry{"AStyleWithoutMember", kChannelsFile, [](json& j) { j["notificationChannels"][0]["notificationStyle"] = 1; },
                     "notificationChannels[0].notificationStyle", "unknown value '1'"},
        RefusedEntry{"AnUnknownPrivacy", kChannelsFile, [](json& j) { j["notificationChannels"][0]["lockScreenPrivacy"] = "Hidden"; },
                     "notificationChannels[0].lockScreenPrivacy", "unknown value 'Hidden'"},
        RefusedEntry{"AVibrationBeyond32Bits", kChannelsFile, [](json& j) { j["notificationChannels"][0]["vibrationPattern"] = {100, 2147483648LL}; },
                     "notificationChannels[0].vibrationPattern[1]", "at most 2147483647"},
        RefusedEntry{"ANegativeVibration", kChannelsFile, [](json& j) { j["notificationChannels"][0]["vibrationPattern"] = {-5}; },
                     "notificationChannels[0].vibrationPattern[0]", "must not be negative"},
        RefusedEntry{"AMisspeltSetting", kChannelsFile, [](json& j) { j["notificationChannels"][3]["vibrate"] = false; },
                     "notificationChannels[3].vibrate", "unknown field"}),
    [](const ::testing::TestParamInfo<RefusedEntry>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace airport

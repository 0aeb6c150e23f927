// A broken content pack stops the game at start-up with exit code 1 and one line naming the file,
// the field and the reason; nothing aborts, overflows the stack or blocks.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <regex>
#include <string>

#include <nlohmann/json.hpp>

#include "apps/support/RunAirport.h"
#include "support/TempFolder.h"

namespace airport::testing {
namespace {

namespace fs = std::filesystem;
using engine::testing::TempFolder;

// The default pack copied into a temp folder, with a data folder beside it.
class BrokenPack {
public:
    // Each instance damages its own full copy of the source content, so one case's change never
    // reaches another case or the source folder.
    BrokenPack() { fs::copy(SourceContentDir(), folder_.Path() / "content", fs::copy_options::recursive); }
    // Paths here start below config, while the expected messages start at the content folder:
    // "GridInfo.json" here is "config/GridInfo.json" in a case's file.
    fs::path Config(const std::string& relative) const { return folder_.Path() / "content" / "config" / relative; }

    // Replaces the value of a scalar field, keeping the rest of the file as written.
    void SetRaw(const std::string& file, const std::string& field, const std::string& rawValue) const {
        // The edit works on text because some bad values cannot pass through the JSON library:
        // parsing 1e400 throws, and an infinite double is dumped as null.
        const std::string text = TempFolder::Read(Config(file));
        // The match runs from the quoted key to the next comma, line end or closing brace, so
        // "unitSize": 10, loses its 10 and keeps the comma. A list holding commas would be cut at
        // the first one; such fields need SetJson. The field name goes into the pattern unescaped
        // and must hold no regex characters.
        const std::regex value("\"" + field + "\"\\s*:\\s*[^,\\n}]*");
        // Only the first occurrence in the file changes, even if nested objects repeat the key.
        // The new value is part of a format string, so a dollar sign in it would be read as a
        // reference to the match.
        const std::string changed = std::regex_replace(text, value, "\"" + field + "\": " + rawValue,
                                                       std::regex_constants::format_first_only);
        // This catches a field that is absent as well as a new value equal to the old one. A fatal
        // assertion leaves only this function: the test body still runs the game, on the unchanged
        // file.
        ASSERT_NE(changed, text) << field << " not found in " << file;
        TempFolder::Write(Config(file), changed);
    }

    // For values SetRaw cannot match, such as lists. The whole file is parsed and written again,
    // so its layout and key order may change. A top-level field that does not exist is added
    // silently instead of failing the test.
    void SetJson(const std::string& file, const std::string& field, const nlohmann::json& value) const {
        nlohmann::json document = nlohmann::json::parse(TempFolder::Read(Config(file)));
        document[field] = value;
        TempFolder::Write(Config(file), document.dump(2));
    }

    // The data folder lies inside the same temporary folder, so every case starts without another
    // case's saved data.
    AirportRun Run() const {
        return RunAirport({"--content", (folder_.Path() / "content").string(), "--data-dir", folder_ / "data",
                           "--run-for", "0.1"},
                          20.0);
    }

private:
    TempFolder folder_;
};

struct RefusalCase {
    // Becomes part of the test's name, so it must be unique and hold only letters, digits and
    // underscores.
    const char* name;
    // Takes a const pack because the damage is done to files on disk, not to the object.
    std::function<void(const BrokenPack&)> breakIt;
    std::string file;
    std::string field;  // the start of the field as the message quotes it; empty: the whole file
    std::string reason;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// RefusalCase; without it a failure would print the parameter's raw bytes.
void PrintTo(const RefusalCase& c, std::ostream* out) { *out << c.name; }

class ContentPackRefusal : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(ContentPackRefusal, StopsStartUpNamingFileFieldAndReason) {
    const RefusalCase& c = GetParam();
    BrokenPack pack;
    c.breakIt(pack);
    const AirportRun run = pack.Run();

    // Exactly 1 is required, so neither a normal end with 0 nor another failure code passes for a
    // refusal.
    EXPECT_EQ(run.exitCode, 1) << run.err;
    EXPECT_NE(run.err.find("cannot load the content pack: " + c.file + ":"), std::string::npos) << run.err;
    if (!c.field.empty()) {
        // The opening quote is added here and the closing one comes from the case: "unitSize'"
        // must match the whole name, while "catchUpSpeedMultiplier[0]" leaves it off so that a
        // deeper path such as [0][0] matches too.
        EXPECT_NE(run.err.find("field '" + c.field), std::string::npos) << run.err;
    }
    EXPECT_NE(run.err.find(c.reason), std::string::npos) << run.err;
    // One readable line, however big the bad value is.
    EXPECT_LT(run.err.size(), 2000u) << run.err.substr(0, 2000);
}

// Depth 2 gives [[]]. The text holds no comma, and a depth of 0 gives an empty string.
std::string Nested(size_t depth) { return std::string(depth, '[') + std::string(depth, ']'); }

// The numbers sit just past a limit: 2147483648 is one above the largest int32 and
// 9223372036854775808 one above the largest int64. The contract timer instead gets the largest
// int64 itself, which fits the type, so its refusal must come from the calendar check.
INSTANTIATE_TEST_SUITE_P(
    Cases, ContentPackRefusal,
    ::testing::Values(
        RefusalCase{"NumberBeyondADouble", [](const BrokenPack& p) { p.SetRaw("GameEngineInfo.json", "gameSpeed", "1e400"); },
                    "config/GameEngineInfo.json", "gameSpeed'", "out of range"},
        RefusalCase{"NegativeNumberBeyondADouble",
                    [](const BrokenPack& p) { p.SetRaw("aircraft_models/settings/aircraft_speed_info.json", "landingSpeed", "-1e400"); },
                    "config/aircraft_models/settings/aircraft_speed_info.json", "landingSpeed'", "out of range"},
        RefusalCase{"DeeplyNestedArrays",
                    [](const BrokenPack& p) { p.SetRaw("SimulationEngineInfo.json", "catchUpSpeedMultiplier", Nested(200000)); },
                    "config/SimulationEngineInfo.json", "catchUpSpeedMultiplier[0]", "nested deeper than"},
        RefusalCase{"Int32FieldGiven2To31", [](const BrokenPack& p) { p.SetRaw("GameEngineInfo.json", "skipTimeFree", "2147483648"); },
                    "config/GameEngineInfo.json", "skipTimeFree'", "out of range"},
        RefusalCase{"Int64FieldBeyond2To63",
                    [](const BrokenPack& p) { p.SetRaw("SimulationEngineInfo.json", "simulationThreshold", "9223372036854775808"); },
                    "config/SimulationEngineInfo.json", "simulationThreshold'", "out of range"},
        RefusalCase{"NegativeIntoUnsigned",
                    [](const BrokenPack& p) { p.SetRaw("aircraft_models/aircraft_model_regional_72.json", "maxRange", "-1"); },
                    "config/aircraft_models/aircraft_model_regional_72.json", "maxRange'", "must not be negative"},
        RefusalCase{"NegativeCost", [](const BrokenPack& p) { p.SetRaw("vehicles/fuel_truck_1.json", "dailyRepairCost", "-50"); },
                    "config/vehicles/fuel_truck_1.json", "dailyRepairCost'", "must not be negative"},
        RefusalCase{"ZeroGridUnit", [](const BrokenPack& p) { p.SetRaw("GridInfo.json", "unitSize", "0"); },
                    "config/GridInfo.json", "unitSize'", "must be above 0"},
        RefusalCase{"EmptySpeedList", [](const BrokenPack& p) { p.SetJson("GameEngineSpeedValues.json", "speedValues", nlohmann::json::array()); },
                    "config/GameEngineSpeedValues.json", "speedValues'", "must not be empty"},
        RefusalCase{"UpgradeWithoutLevels",
                    [](const BrokenPack& p) { p.SetJson("upgrades/runway_asphalt.json", "upgradeLevels", nlohmann::json::array()); },
                    "config/upgrades/runway_asphalt.json", "upgradeLevels'", "must not be empty"},
        RefusalCase{"ContractTimerBeyondTheCalendar",
                    [](const BrokenPack& p) { p.SetRaw("ContractGenerationConfig.json", "contractGenerationTimerInMinutes", "9223372036854775807"); },
                    "config/ContractGenerationConfig.json", "contractGenerationTimerInMinutes'", "longer than a hundred years"},
        RefusalCase{"StartYearMissing",
                    [](const BrokenPack& p) {
                        nlohmann::json document = nlohmann::json::parse(TempFolder::Read(p.Config("DateInfo.json")));
                        // The key itself goes, since the case is about an absent field, not one
                        // with a bad value.
                        document.erase("startYear");
                        TempFolder::Write(p.Config("DateInfo.json"), document.dump(2));
                    },
                    "config/DateInfo.json", "startYear'", "missing"},
        RefusalCase{"ZeroFlightPhase",
                    [](const BrokenPack& p) { p.SetRaw("aircraft_models/types/aircraft_type_short_haul.json", "landingDuration", "0"); },
                    "config/aircraft_models/types/aircraft_type_short_haul.json", "landingDuration'", "must be above 0"},
        RefusalCase{"SymbolicLinkLoopInAnAssetFolder",
                    [](const BrokenPack& p) { fs::create_symlink("loop.json", p.Config("services/loop.json")); },
                    "config/services/loop.json", "", "cannot be read"},
        RefusalCase{"FifoInAnAssetFolder",
                    [](const BrokenPack& p) { ASSERT_EQ(::mkfifo(p.Config("vehicles/pipe.json").c_str(), 0600), 0); },
                    "config/vehicles/pipe.json", "", "not a regular file"},
        RefusalCase{"DeviceLinkedAsARequiredFile",
                    [](const BrokenPack& p) {
                        // The real file must go first, because creating a link fails where a name
                        // already exists. Reading /dev/zero never reaches an end, and opening a
                        // pipe without a writer blocks, so both cases need the kind of file
                        // checked before its content is read.
                        fs::remove(p.Config("GridInfo.json"));
                        fs::create_symlink("/dev/zero", p.Config("GridInfo.json"));
                    },
                    "config/GridInfo.json", "", "not a regular file"},
        RefusalCase{"TutorialRewardInACurrencyThePackLacks",
                    [](const BrokenPack& p) {
                        // Nothing else in the pack changes: the added file alone must cause the
                        // refusal, and the expected field is a dotted path into its nested object.
                        TempFolder::Write(p.Config("tutorial/action_reward_nowhere.json"),
                                          R"({"$type": "FTUEGiveCurrencyReward", "id": "action_reward_nowhere",
                                              "currencyReward": {"currency": "doubloon", "amount": 500}})");
                    },
                    "config/tutorial/action_reward_nowhere.json", "currencyReward.currency'", "unknown reference 'doubloon'"},
        RefusalCase{"NotificationChannelTheGameSendsOnLeftOut",
                    [](const BrokenPack& p) {
                        nlohmann::json document = nlohmann::json::parse(TempFolder::Read(p.Config("liveops/notification_channels.json")));
                        // Removes the third entry by position, so the expected reason holds only
                        // while marketing_channel is third in the source file; reordering that
                        // list means changing this index.
                        document["notificationChannels"].erase(2);
                        TempFolder::Write(p.Config("liveops/notification_channels.json"), document.dump(2));
                    },
                    "config/liveops/notification_channels.json", "notificationChannels'", "must hold the channel 'marketing_channel'"}),
    [](const ::testing::TestParamInfo<RefusalCase>& info) { return std::string(info.param.name); });

// Kept apart from the table because this message names neither a file nor a field, which the
// shared test body expects right after the common prefix.
TEST(ContentPackRefusalOfAMissingAsset, APackWithoutNotificationChannelsDoesNotStart) {
    BrokenPack pack;
    fs::remove(pack.Config("liveops/notification_channels.json"));
    const AirportRun run = pack.Run();
    EXPECT_EQ(run.exitCode, 1) << run.err;
    EXPECT_NE(run.err.find("cannot load the content pack: no notification channels"), std::string::npos) << run.err;
}

}  // namespace
}  // namespace airport::testing

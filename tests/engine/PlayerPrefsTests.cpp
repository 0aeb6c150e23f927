#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstring>
#include <limits>

#include <nlohmann/json.hpp>

#include "base/RuntimeRegistry.h"
#include "engine/Application.h"
#include "engine/Clock.h"
#include "engine/Debug.h"
#include "engine/PlayerPrefs.h"
#include "support/TempFolder.h"

namespace airport::engine {
namespace {

using testing::TempFolder;

std::vector<std::string> FileNames(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

bool SameBits(float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// Process restart: every static back to a fresh start, then start-up points at the same folder.
void Restart(const TempFolder& folder) {
    RuntimeRegistry::ResetAll();
    Application::SetPersistentDataPath(folder.Path().string());
}

TEST(ServicesPrefs, ValuesAndDefaultsInMemory) {
    EXPECT_EQ(PlayerPrefs::GetString("missing"), "");
    EXPECT_EQ(PlayerPrefs::GetString("missing", "fallback"), "fallback");
    EXPECT_EQ(PlayerPrefs::GetInt("missing"), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("missing", -7), -7);
    EXPECT_EQ(PlayerPrefs::GetFloat("missing"), 0.0f);
    EXPECT_EQ(PlayerPrefs::GetFloat("missing", 2.5f), 2.5f);

    PlayerPrefs::SetString("s", "text");
    PlayerPrefs::SetInt("i", INT32_MIN);
    PlayerPrefs::SetFloat("f", 0.1f);
    EXPECT_EQ(PlayerPrefs::GetString("s", "d"), "text");
    EXPECT_EQ(PlayerPrefs::GetInt("i", 5), INT32_MIN);
    EXPECT_EQ(PlayerPrefs::GetFloat("f", 5.0f), 0.1f);
    EXPECT_EQ(PlayerPrefs::StorePath(), "");  // no data folder: memory only

    PlayerPrefs::SetInt("s", 3);  // a new type replaces the old value
    EXPECT_EQ(PlayerPrefs::GetInt("s"), 3);
    EXPECT_EQ(PlayerPrefs::GetString("s", "d"), "d");
}

TEST(ServicesPrefs, ReadingAsAnotherTypeGivesTheDefault) {
    PlayerPrefs::SetString("s", "12");
    PlayerPrefs::SetInt("i", 12);
    PlayerPrefs::SetFloat("f", 12.0f);
    EXPECT_EQ(PlayerPrefs::GetInt("s", -1), -1);
    EXPECT_EQ(PlayerPrefs::GetFloat("s", -1.0f), -1.0f);
    EXPECT_EQ(PlayerPrefs::GetString("i", "d"), "d");
    EXPECT_EQ(PlayerPrefs::GetFloat("i", -1.0f), -1.0f);
    EXPECT_EQ(PlayerPrefs::GetString("f", "d"), "d");
    EXPECT_EQ(PlayerPrefs::GetInt("f", -1), -1);
    EXPECT_TRUE(PlayerPrefs::HasKey("s"));
}

TEST(ServicesPrefs, DeleteKeyAndDeleteAllPersist) {
    TempFolder folder;
    Application::SetPersistentDataPath(folder.Path().string());
    PlayerPrefs::SetInt("a", 1);
    PlayerPrefs::SetInt("b", 2);
    PlayerPrefs::DeleteKey("a");
    PlayerPrefs::DeleteKey("never there");
    EXPECT_FALSE(PlayerPrefs::HasKey("a"));
    EXPECT_TRUE(PlayerPrefs::HasKey("b"));

    Restart(folder);
    EXPECT_FALSE(PlayerPrefs::HasKey("a"));
    EXPECT_EQ(PlayerPrefs::GetInt("b"), 2);
    PlayerPrefs::DeleteAll();

    Restart(folder);
    EXPECT_FALSE(PlayerPrefs::HasKey("b"));
}

TEST(ServicesPrefs, EveryValueSurvivesARestartExactly) {
    TempFolder folder;
    Application::SetPersistentDataPath(folder.Path().string());
    const std::vector<float> floats{0.1f, 1.0f / 3.0f, -0.0f, FLT_MIN, FLT_MAX, -FLT_MAX, FLT_TRUE_MIN,
                                    16777217.0f, 3.4e38f, std::numeric_limits<float>::infinity(),
                                    -std::numeric_limits<float>::infinity(), std::numeric_limits<float>::quiet_NaN()};
    const std::vector<std::string> strings{
        "",
        "quotes \" and \\ backslash",
        "new\nline\ttab\r",
        std::string("nul\0inside", 10),
        "\xC3\xA9t\xC3\xA9 \xE2\x9C\x88 \xF0\x9F\x9B\xAB",  // été ✈ 🛫
        "\xFF\xFE not UTF-8 \xC3",
        "{\"json\": [1, 2]}",
    };
    for (size_t i = 0; i < floats.size(); ++i) PlayerPrefs::SetFloat("float" + std::to_string(i), floats[i]);
    for (size_t i = 0; i < strings.size(); ++i) PlayerPrefs::SetString("string" + std::to_string(i), strings[i]);
    PlayerPrefs::SetInt("max", INT32_MAX);
    PlayerPrefs::SetInt("min", INT32_MIN);
    PlayerPrefs::SetString("key \"with\" \xFF odd bytes", "v");

    Restart(folder);
    for (size_t i = 0; i < floats.size(); ++i) {
        const float back = PlayerPrefs::GetFloat("float" + std::to_string(i), 99.0f);
        EXPECT_TRUE(SameBits(back, floats[i]) || (std::isnan(back) && std::isnan(floats[i])))
            << i << ": " << floats[i] << " came back as " << back;
    }
    for (size_t i = 0; i < strings.size(); ++i) EXPECT_EQ(PlayerPrefs::GetString("string" + std::to_string(i), "?"), strings[i]) << i;
    EXPECT_EQ(PlayerPrefs::GetInt("max"), INT32_MAX);
    EXPECT_EQ(PlayerPrefs::GetInt("min"), INT32_MIN);
    EXPECT_EQ(PlayerPrefs::GetString("key \"with\" \xFF odd bytes"), "v");
}

TEST(ServicesPrefs, EachChangeIsWrittenAtOnceWithoutLeavingTempFiles) {
    TempFolder folder;
    Application::SetPersistentDataPath(folder.Path().string());
    // A temporary file left by a crash during an earlier write does not get in the way.
    TempFolder::Write(folder.Path() / "prefs.json.tmp", "half written");
    PlayerPrefs::SetFloat("volume", 0.75f);
    PlayerPrefs::SetString("name", "Tower");

    const auto doc = nlohmann::json::parse(TempFolder::Read(folder.Path() / "prefs.json"));
    ASSERT_EQ(doc.at("entries").size(), 2u);
    EXPECT_EQ(doc.at("entries")[0].at("key"), "name");
    EXPECT_EQ(doc.at("entries")[1].at("type"), "float");
    EXPECT_EQ(doc.at("entries")[1].at("value").get<double>(), 0.75);
    EXPECT_EQ(FileNames(folder.Path()), std::vector<std::string>{"prefs.json"});
    EXPECT_EQ(PlayerPrefs::StorePath(), (folder.Path() / "prefs.json").string());
}

TEST(ServicesPrefs, CorruptStoreIsMovedAsideWithAWarning) {
    const std::vector<std::string> corrupt{
        "not json at all",
        "{\"format\": 1, \"entries\": [{\"key\": \"a\", \"type\": \"int\", \"value\": 1}",  // cut short
        "{\"format\": 2, \"entries\": []}",
        "{\"format\": 1, \"entries\": [{\"key\": \"a\", \"type\": \"int\", \"value\": \"one\"}]}",
        "{\"format\": 1, \"entries\": [{\"key\": \"a\", \"type\": \"int\", \"value\": 4294967296}]}",
        "{\"format\": 1, \"entries\": [{\"key\": \"a\", \"type\": \"colour\", \"value\": 1}]}",
        "[1, 2, 3]",
        "",
    };
    for (const auto& content : corrupt) {
        TempFolder folder;
        Restart(folder);
        Clock::SetManualTicks(Clock::kUnixEpochTicks + 1'772'600'767LL * 10'000'000);  // 2026-03-04 05:06:07Z
        TempFolder::Write(folder.Path() / "prefs.json", content);
        LogCapture capture;

        EXPECT_EQ(PlayerPrefs::GetInt("a", -1), -1) << content;
        const std::string aside = (folder.Path() / "prefs.json.corrupt-20260304T050607Z").string();
        ASSERT_EQ(capture.Messages(LogType::Warning).size(), 1u) << content;
        EXPECT_NE(capture.Messages(LogType::Warning)[0].find("moved it to " + aside), std::string::npos)
            << capture.Messages(LogType::Warning)[0];
        EXPECT_EQ(TempFolder::Read(aside), content);  // nothing lost

        PlayerPrefs::SetInt("a", 5);
        Restart(folder);
        EXPECT_EQ(PlayerPrefs::GetInt("a"), 5) << content;
    }
}

TEST(ServicesPrefs, TwoCorruptStoresInTheSameSecondKeepBoth) {
    TempFolder folder;
    Application::SetPersistentDataPath(folder.Path().string());
    Clock::SetManualTicks(Clock::kUnixEpochTicks);
    TempFolder::Write(folder.Path() / "prefs.json", "first");
    PlayerPrefs::Load();
    TempFolder::Write(folder.Path() / "prefs.json", "second");
    PlayerPrefs::Load();
    EXPECT_EQ(TempFolder::Read(folder.Path() / "prefs.json.corrupt-19700101T000000Z"), "first");
    EXPECT_EQ(TempFolder::Read(folder.Path() / "prefs.json.corrupt-19700101T000000Z-2"), "second");
}

TEST(ServicesPrefs, UnwritableStoreKeepsValuesInMemoryAndLogsAnError) {
    TempFolder folder;
    TempFolder::Write(folder.Path() / "blocker", "a file where a folder is needed");
    PlayerPrefs::SetStorePath(folder / "blocker/prefs.json");
    LogCapture capture;
    PlayerPrefs::SetInt("kept", 9);
    EXPECT_EQ(PlayerPrefs::GetInt("kept"), 9);
    ASSERT_EQ(capture.Messages(LogType::Error).size(), 1u);
    EXPECT_NE(capture.Messages(LogType::Error)[0].find("PlayerPrefs: cannot write"), std::string::npos);
}

TEST(ServicesPrefs, ExplicitStorePathLoadsAndResetForgetsIt) {
    TempFolder folder;
    const std::string path = folder / "custom/settings.json";
    PlayerPrefs::SetInt("memory", 1);
    PlayerPrefs::SetStorePath(path);
    EXPECT_FALSE(PlayerPrefs::HasKey("memory"));  // the store replaces what was in memory
    PlayerPrefs::SetInt("disk", 2);
    EXPECT_TRUE(std::filesystem::exists(path));

    RuntimeRegistry::ResetAll();
    EXPECT_FALSE(PlayerPrefs::HasKey("disk"));
    EXPECT_EQ(PlayerPrefs::StorePath(), "");
    PlayerPrefs::SetStorePath(path);
    EXPECT_EQ(PlayerPrefs::GetInt("disk"), 2);
}

}  // namespace
}  // namespace airport::engine

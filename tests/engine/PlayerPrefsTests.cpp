/*
 * Drives the static PlayerPrefs store through its whole life: values set in memory, written as
 * JSON at the end of a frame, on Save or on quit, then read back by a process that starts afresh.
 * The tests share static state, so they point the store at a TempFolder of their own and use
 * Restart or ResetAll to forget what memory holds; what is read afterwards can only come from
 * disk. Later tests put broken, unreadable or unwritable things where the store belongs and check
 * which are moved aside and which stay. The last one kills a writing child process again and again
 * and expects a whole store each time.
 */
#include <gtest/gtest.h>

#include <poll.h>

#include <sys/stat.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <limits>
#include <random>
#include <utility>

#include <nlohmann/json.hpp>

#include "base/RuntimeRegistry.h"
#include "engine/Application.h"
#include "engine/Clock.h"
#include "engine/Debug.h"
#include "engine/EngineLoop.h"
#include "engine/PlayerPrefs.h"
#include "support/TempFolder.h"

namespace airport::engine {
namespace {

using testing::TempFolder;

// Lists whatever lies directly in the folder, so a forgotten temporary or set-aside file shows up
// in a comparison. The sort is needed because directory_iterator gives no fixed order.
std::vector<std::string> FileNames(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Comparing bytes tells -0.0f from 0.0f, which == calls equal. Two NaNs may differ in their bits,
// so the caller accepts a NaN pair separately.
bool SameBits(float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// Process restart: the quitting process writes what it still holds, every static goes back to a
// fresh start, then start-up points at the same folder.
void Restart(const TempFolder& folder) {
    // Quit has to come before the reset: callers rely on it to flush changes they never saved, and
    // the reset drops them from memory. The path is set last because the reset forgets it too.
    Application::Quit();
    RuntimeRegistry::ResetAll();
    Application::SetPersistentDataPath(folder.Path().string());
}

// Gives 0 when stat fails, so a file that has vanished does not compare equal to one that was
// there.
ino_t Inode(const std::filesystem::path& file) {
    struct stat st {};
    return ::stat(file.c_str(), &st) == 0 ? st.st_ino : 0;
}

TEST(PlayerPrefsStore, ValuesAndDefaultsInMemory) {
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
    // An empty path is how the store reports that it has nowhere to write.
    EXPECT_EQ(PlayerPrefs::StorePath(), "");  // no data folder: memory only

    PlayerPrefs::SetInt("s", 3);  // a new type replaces the old value
    EXPECT_EQ(PlayerPrefs::GetInt("s"), 3);
    EXPECT_EQ(PlayerPrefs::GetString("s", "d"), "d");
}

// A value is never converted between types: the text "12" is not parsed into 12, and the int 12 is
// not widened to 12.0f. The key still exists, so HasKey stays true while the mismatched getter
// returns its default.
TEST(PlayerPrefsStore, ReadingAsAnotherTypeGivesTheDefault) {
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

TEST(PlayerPrefsStore, DeleteKeyAndDeleteAllPersist) {
    TempFolder folder;
    Application::SetPersistentDataPath(folder.Path().string());
    PlayerPrefs::SetInt("a", 1);
    PlayerPrefs::SetInt("b", 2);
    PlayerPrefs::DeleteKey("a");
    // Deleting a key that does not exist must leave the other entries alone.
    PlayerPrefs::DeleteKey("never there");
    EXPECT_FALSE(PlayerPrefs::HasKey("a"));
    EXPECT_TRUE(PlayerPrefs::HasKey("b"));

    Restart(folder);
    EXPECT_FALSE(PlayerPrefs::HasKey("a"));
    EXPECT_EQ(PlayerPrefs::GetInt("b"), 2);
    // The file still holds "b" from the restart above. Clearing memory is not enough: the emptied
    // store has to be written at quit, or "b" would come back.
    PlayerPrefs::DeleteAll();

    Restart(folder);
    EXPECT_FALSE(PlayerPrefs::HasKey("b"));
}

TEST(PlayerPrefsStore, EveryValueSurvivesARestartExactly) {
    TempFolder folder;
    Application::SetPersistentDataPath(folder.Path().string());
    // Each value catches a different loss: 0.1f and 1/3 need enough digits, -0.0f needs its sign,
    // FLT_TRUE_MIN is the smallest subnormal, and the infinities and NaN have no number literal in
    // JSON. 16777217 is 2^24 + 1, which a float already rounds to 16777216 here, before it is
    // stored.
    const std::vector<float> floats{0.1f, 1.0f / 3.0f, -0.0f, FLT_MIN, FLT_MAX, -FLT_MAX, FLT_TRUE_MIN,
                                    16777217.0f, 3.4e38f, std::numeric_limits<float>::infinity(),
                                    -std::numeric_limits<float>::infinity(), std::numeric_limits<float>::quiet_NaN()};
    // The length 10 keeps the text after the embedded nul (3 + 1 + 6 bytes); without it the string
    // would end at "nul". The bytes FF and FE and the lone trailing C3 are not valid UTF-8, which
    // JSON text requires, so they cannot be stored as they are.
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
        // The default 99 is not in the list, so a lost key fails the comparison instead of passing
        // as a value.
        const float back = PlayerPrefs::GetFloat("float" + std::to_string(i), 99.0f);
        EXPECT_TRUE(SameBits(back, floats[i]) || (std::isnan(back) && std::isnan(floats[i])))
            << i << ": " << floats[i] << " came back as " << back;
    }
    // The default "?" tells a lost key from the stored empty string.
    for (size_t i = 0; i < strings.size(); ++i) EXPECT_EQ(PlayerPrefs::GetString("string" + std::to_string(i), "?"), strings[i]) << i;
    EXPECT_EQ(PlayerPrefs::GetInt("max"), INT32_MAX);
    EXPECT_EQ(PlayerPrefs::GetInt("min"), INT32_MIN);
    EXPECT_EQ(PlayerPrefs::GetString("key \"with\" \xFF odd bytes"), "v");
}

TEST(PlayerPrefsStore, ChangesAreWrittenTogetherAtTheEndOfTheFrame) {
    TempFolder folder;
    Application::SetPersistentDataPath(folder.Path().string());
    const auto file = folder.Path() / "prefs.json";
    // A temporary file left by a crash during an earlier write does not get in the way.
    TempFolder::Write(folder.Path() / "prefs.json.tmp", "half written");
    for (int i = 0; i < 100; ++i) PlayerPrefs::SetFloat("volume", static_cast<float>(i) / 100.0f);
    PlayerPrefs::SetFloat("volume", 0.75f);
    PlayerPrefs::SetString("name", "Tower");
    // All 102 changes above are still in memory only; the step below writes them in one go.
    EXPECT_FALSE(std::filesystem::exists(file)) << "a burst of changes is not written change by change";

    EngineLoop::Step(1);
    const auto doc = nlohmann::json::parse(TempFolder::Read(file));
    ASSERT_EQ(doc.at("entries").size(), 2u);
    // "name" comes first although "volume" was set first, so the order in the file does not follow
    // the order of the calls.
    EXPECT_EQ(doc.at("entries")[0].at("key"), "name");
    EXPECT_EQ(doc.at("entries")[1].at("type"), "float");
    // 0.75 is exact in binary, so the float and the double read from the file can be compared with
    // ==.
    EXPECT_EQ(doc.at("entries")[1].at("value").get<double>(), 0.75);
    // The stale temporary file is gone as well: the write used that name and renamed it onto
    // prefs.json.
    EXPECT_EQ(FileNames(folder.Path()), std::vector<std::string>{"prefs.json"});
    EXPECT_EQ(PlayerPrefs::StorePath(), file.string());

    // Each write replaces the file (a new one renamed over it): a frame without a change writes
    // nothing, nor does setting a value it already has.
    const ino_t written = Inode(file);
    PlayerPrefs::SetString("name", "Tower");
    EngineLoop::Step(3);
    // The new file is made while the old one still exists, so the two cannot share an inode
    // number. An unchanged number therefore means that no write happened.
    EXPECT_EQ(Inode(file), written);
    PlayerPrefs::DeleteKey("name");
    EngineLoop::Step(1);
    EXPECT_NE(Inode(file), written);
    EXPECT_EQ(nlohmann::json::parse(TempFolder::Read(file)).at("entries").size(), 1u);
}

TEST(PlayerPrefsStore, WhateverStandsUnderTheTemporaryNameIsReplacedNotOpened) {
    TempFolder folder;
    TempFolder::Write(folder.Path() / "elsewhere", "not ours");
    // Opening either leftover would go wrong in its own way: opening a FIFO for writing waits for
    // a reader, and opening the link would write into "elsewhere". The writer has to remove the
    // name first and create a new file.
    const std::vector<std::pair<std::string, std::function<void(const std::filesystem::path&)>>> leftovers{
        {"FIFO", [](const std::filesystem::path& temp) { ASSERT_EQ(::mkfifo(temp.c_str(), 0644), 0); }},
        {"link to another file",
         [&](const std::filesystem::path& temp) { std::filesystem::create_symlink(folder.Path() / "elsewhere", temp); }},
    };
    for (const auto& [name, make] : leftovers) {
        SCOPED_TRACE(name);
        const auto store = folder.Path() / (name + ".json");
        make(folder.Path() / (name + ".json.tmp"));
        PlayerPrefs::SetStorePath(store.string());
        PlayerPrefs::SetInt("written", 1);
        PlayerPrefs::Save();
        EXPECT_NE(TempFolder::Read(store).find("written"), std::string::npos);
        // symlink_status looks at the link itself; a plain exists would follow it and answer for
        // the target.
        EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(folder.Path() / (name + ".json.tmp"))));
    }
    // Had the write gone through the link, this file would now hold the preferences.
    EXPECT_EQ(TempFolder::Read(folder.Path() / "elsewhere"), "not ours");
}

TEST(PlayerPrefsStore, SaveAndQuitWriteAtOnce) {
    TempFolder folder;
    Application::SetPersistentDataPath(folder.Path().string());
    const auto file = folder.Path() / "prefs.json";
    PlayerPrefs::SetInt("saved", 1);
    PlayerPrefs::Save();
    EXPECT_NE(TempFolder::Read(file).find("saved"), std::string::npos);

    PlayerPrefs::SetInt("at_quit", 2);
    Application::Quit();
    EXPECT_NE(TempFolder::Read(file).find("at_quit"), std::string::npos);
}

TEST(PlayerPrefsStore, AProgramWithoutAFrameLoopWritesItsChangesAtExit) {
    TempFolder folder;
    const std::string path = folder / "prefs.json";
    // The child has its own copy of memory, so the parent can see the value 7 only through the
    // file.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        PlayerPrefs::SetStorePath(path);
        PlayerPrefs::SetInt("tool_run", 7);
        // std::exit runs the exit handlers and static destructors, which _exit would skip. Status
        // 3 means the file existed too early and 0 that the change was still pending.
        std::exit(std::filesystem::exists(path) ? 3 : 0);  // not yet on disk: exit writes it
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), 0) << "the change was written before exit";
    // The path is set only after waitpid, when the child's exit write is finished and there is a
    // file to load.
    PlayerPrefs::SetStorePath(path);
    EXPECT_EQ(PlayerPrefs::GetInt("tool_run"), 7);
}

// Repeats open, then inner, then close: Nested(2, "[", "", "]") gives "[[]]". Reserving first
// avoids regrowing the text; 200000 lists take 200000 * 2 = 400000 bytes.
std::string Nested(int depth, const std::string& open, const std::string& inner, const std::string& close) {
    std::string text;
    text.reserve(static_cast<size_t>(depth) * (open.size() + close.size()) + inner.size());
    for (int i = 0; i < depth; ++i) text += open;
    text += inner;
    for (int i = 0; i < depth; ++i) text += close;
    return text;
}

// The literal goes in without quotes, so a test can write numbers that no C++ integer type holds,
// or pass its own quotes to get a string.
std::string IntEntry(const std::string& literal) {
    return "{\"format\": 1, \"entries\": [{\"key\": \"a\", \"type\": \"int\", \"value\": " + literal + "}]}";
}
std::string FloatEntry(const std::string& literal) {
    return "{\"format\": 1, \"entries\": [{\"key\": \"a\", \"type\": \"float\", \"value\": " + literal + "}]}";
}

TEST(PlayerPrefsStore, BrokenStoreIsMovedAsideWithAWarning) {
    struct Hostile {
        std::string name;
        std::string content;
        bool fifo = false;
    };
    // The integers are picked to slip past a careless conversion. 4294967296 is 2^32 and becomes 0
    // when cut to 32 bits; 2^64 - 1 becomes -1 as a signed 64-bit value, which then looks like a
    // valid int. 1e39 fits a double but exceeds FLT_MAX, about 3.4e38, while 1e400 exceeds even a
    // double. The 200000 levels would take as many stack frames in code that recurses once per
    // level.
    const std::vector<Hostile> hostile{
        {"not JSON", "not json at all"},
        {"cut short", "{\"format\": 1, \"entries\": [{\"key\": \"a\", \"type\": \"int\", \"value\": 1}"},
        {"unknown format", "{\"format\": 2, \"entries\": []}"},
        {"format beyond every integer", "{\"format\": 1e300, \"entries\": []}"},
        {"int as text", IntEntry("\"one\"")},
        {"int beyond 32 bits", IntEntry("4294967296")},
        {"int 2^64-1, wraps to -1", IntEntry("18446744073709551615")},
        {"int 2^63, wraps negative", IntEntry("9223372036854775808")},
        {"int below -2^63", IntEntry("-9223372036854775809")},
        {"int of 30 digits", IntEntry("123456789012345678901234567890")},
        {"float beyond float range", FloatEntry("1e39")},
        {"float beyond float range, negative", FloatEntry("-3.5e38")},
        {"float beyond double range", FloatEntry("1e400")},
        {"unknown type", "{\"format\": 1, \"entries\": [{\"key\": \"a\", \"type\": \"colour\", \"value\": 1}]}"},
        {"entries not a list", "{\"format\": 1, \"entries\": {\"x\": {\"key\": \"a\", \"type\": \"int\", \"value\": 1}}}"},
        {"list at the top", "[1, 2, 3]"},
        {"empty", ""},
        {"value in 200000 nested lists", "{\"format\": 1, \"entries\": [{\"key\": \"a\", \"type\": \"string\", \"value\": " +
                                             Nested(200'000, "[", "", "]") + "}]}"},
        {"200000 nested objects", Nested(200'000, "{\"a\": ", "1", "}")},
        {"FIFO in place of the file", "", true},
    };
    for (const auto& h : hostile) {
        SCOPED_TRACE(h.name);
        TempFolder folder;
        // Starts each case with nothing loaded and the path on a new folder. The broken file is
        // put there afterwards, which works because the store is not read before the first access.
        Restart(folder);
        // Fixes the time stamp used in the set-aside name. One second is 10,000,000 ticks, so a
        // tick is 100 nanoseconds.
        Clock::SetManualTicks(Clock::kUnixEpochTicks + 1'772'600'767LL * 10'000'000);  // 2026-03-04 05:06:07Z
        const auto file = folder.Path() / "prefs.json";
        if (h.fifo) ASSERT_EQ(::mkfifo(file.c_str(), 0644), 0);
        else TempFolder::Write(file, h.content);
        LogCapture capture;

        // This first read loads the store, so the capture must already exist to see the warning.
        // For the number that wraps to -1 the value alone proves nothing, since -1 is also the
        // default; the single warning shows that it was refused.
        EXPECT_EQ(PlayerPrefs::GetInt("a", -1), -1);
        const auto aside = folder.Path() / "prefs.json.corrupt-20260304T050607Z";
        ASSERT_EQ(capture.Messages(LogType::Warning).size(), 1u);
        EXPECT_NE(capture.Messages(LogType::Warning)[0].find("moved it to " + aside.string()), std::string::npos)
            << capture.Messages(LogType::Warning)[0];
        // The FIFO is still a FIFO, so it was renamed rather than copied. Opening one for reading
        // would normally wait for a writer.
        if (h.fifo) EXPECT_TRUE(std::filesystem::is_fifo(aside));
        else EXPECT_EQ(TempFolder::Read(aside), h.content);  // nothing lost

        // Once the broken file is out of the way the name is free again, and the session saves to
        // it as usual.
        PlayerPrefs::SetInt("a", 5);
        Restart(folder);
        EXPECT_EQ(PlayerPrefs::GetInt("a"), 5);
    }
}

TEST(PlayerPrefsStore, TwoBrokenStoresInTheSameSecondKeepBoth) {
    TempFolder folder;
    Application::SetPersistentDataPath(folder.Path().string());
    Clock::SetManualTicks(Clock::kUnixEpochTicks);
    TempFolder::Write(folder.Path() / "prefs.json", "first");
    // Load reads the file again although a store is already in memory. The clock stands still, so
    // both files ask for the same set-aside name and the second gets "-2" instead of overwriting
    // the first.
    PlayerPrefs::Load();
    TempFolder::Write(folder.Path() / "prefs.json", "second");
    PlayerPrefs::Load();
    EXPECT_EQ(TempFolder::Read(folder.Path() / "prefs.json.corrupt-19700101T000000Z"), "first");
    EXPECT_EQ(TempFolder::Read(folder.Path() / "prefs.json.corrupt-19700101T000000Z-2"), "second");
}

// A store that cannot be read may be sound: it stays where it is, untouched for the session, and
// the session keeps its preferences in memory.
void ExpectUnreadableStoreLeftInPlace(const TempFolder& folder) {
    // Expects a folder that holds nothing but prefs.json and a store that has not been read yet,
    // since the GetInt below has to be the access that triggers the warning.
    const auto file = folder.Path() / "prefs.json";
    LogCapture capture;
    EXPECT_EQ(PlayerPrefs::GetInt("a", -1), -1);
    ASSERT_EQ(capture.Messages(LogType::Warning).size(), 1u);
    EXPECT_NE(capture.Messages(LogType::Warning)[0].find("cannot be read"), std::string::npos)
        << capture.Messages(LogType::Warning)[0];
    EXPECT_NE(capture.Messages(LogType::Warning)[0].find("left it in place"), std::string::npos)
        << capture.Messages(LogType::Warning)[0];
    // Dropping the path is what protects the file: with nowhere to write, none of the later calls
    // can replace it.
    EXPECT_EQ(PlayerPrefs::StorePath(), "");

    // The change gets every chance to reach the disk: the end of a frame, an explicit Save and
    // quit. The folder must still list only prefs.json, with no temporary or set-aside file, and
    // staying in memory is not logged as an error.
    PlayerPrefs::SetInt("a", 5);
    EngineLoop::Step(1);
    PlayerPrefs::Save();
    Application::Quit();
    EXPECT_EQ(PlayerPrefs::GetInt("a"), 5);
    EXPECT_EQ(FileNames(folder.Path()), std::vector<std::string>{"prefs.json"});
    EXPECT_TRUE(capture.Messages(LogType::Error).empty());
}

TEST(PlayerPrefsStore, StoreWithoutReadPermissionIsLeftInPlace) {
    if (::geteuid() == 0) GTEST_SKIP() << "root reads a file whatever its permissions";
    TempFolder folder;
    Application::SetPersistentDataPath(folder.Path().string());
    const auto file = folder.Path() / "prefs.json";
    const std::string sound = "{\"format\": 1, \"entries\": [{\"key\": \"a\", \"type\": \"int\", \"value\": 1}]}";
    TempFolder::Write(file, sound);
    std::filesystem::permissions(file, std::filesystem::perms::none);
    ExpectUnreadableStoreLeftInPlace(folder);
    // Read permission returns only for this check; the content must be the same as before.
    std::filesystem::permissions(file, std::filesystem::perms::owner_read);
    EXPECT_EQ(TempFolder::Read(file), sound);
}

TEST(PlayerPrefsStore, FolderInPlaceOfTheStoreIsLeftInPlace) {
    TempFolder folder;
    Application::SetPersistentDataPath(folder.Path().string());
    const auto file = folder.Path() / "prefs.json";
    // Writing a file below prefs.json turns that name into a folder. Unlike the FIFO, which is
    // moved aside as broken, a folder counts as unreadable and keeps its place and contents.
    TempFolder::Write(file / "inside", "kept");
    ExpectUnreadableStoreLeftInPlace(folder);
    EXPECT_EQ(TempFolder::Read(file / "inside"), "kept");
}

TEST(PlayerPrefsStore, UnwritableStoreKeepsValuesInMemoryAndLogsAnError) {
    TempFolder folder;
    TempFolder::Write(folder.Path() / "blocker", "a file where a folder is needed");
    // "blocker" is a regular file, so no folder of that name can be made and the write fails
    // whatever the user's permissions, even for root.
    PlayerPrefs::SetStorePath(folder / "blocker/prefs.json");
    LogCapture capture;
    PlayerPrefs::SetInt("kept", 9);
    EngineLoop::Step(2);
    EXPECT_EQ(PlayerPrefs::GetInt("kept"), 9);
    // Two frames pass but only one error is logged, so a failing store does not fill the log frame
    // after frame.
    ASSERT_EQ(capture.Messages(LogType::Error).size(), 1u);
    EXPECT_NE(capture.Messages(LogType::Error)[0].find("PlayerPrefs: cannot write"), std::string::npos);
}

TEST(PlayerPrefsStore, ExplicitStorePathLoadsAndResetForgetsIt) {
    TempFolder folder;
    const std::string path = folder / "custom/settings.json";
    PlayerPrefs::SetInt("memory", 1);
    PlayerPrefs::SetStorePath(path);
    EXPECT_FALSE(PlayerPrefs::HasKey("memory"));  // the store replaces what was in memory
    PlayerPrefs::SetInt("disk", 2);
    PlayerPrefs::Save();
    // The folder "custom" did not exist before, so saving has to create it.
    EXPECT_TRUE(std::filesystem::exists(path));

    // There is no Quit here, so only what Save already wrote can return. The reset also forgets
    // the path, which is why "disk" stays missing until the path is set again.
    RuntimeRegistry::ResetAll();
    EXPECT_FALSE(PlayerPrefs::HasKey("disk"));
    EXPECT_EQ(PlayerPrefs::StorePath(), "");
    PlayerPrefs::SetStorePath(path);
    EXPECT_EQ(PlayerPrefs::GetInt("disk"), 2);
}

// One frame's changes: every key holds the version, the payload is large enough that a write
// takes a while, so kills land inside writes.
constexpr int kParts = 8;
// Repeats the version until the text reaches at least 65536 bytes: version 10 gives "10;" 21846
// times, 65538 bytes. The content depends on the version throughout, so a mix of two writes cannot
// pass for either.
std::string Payload(int version) {
    std::string text;
    const std::string piece = std::to_string(version) + ";";
    while (text.size() < 64 * 1024) text += piece;
    return text;
}
// Nothing is written between these calls. All ten keys wait in memory for the next Step or Save
// and reach the file in a single write.
void SetVersion(int version) {
    PlayerPrefs::SetInt("version", version);
    for (int i = 0; i < kParts; ++i) PlayerPrefs::SetInt("part" + std::to_string(i), version);
    PlayerPrefs::SetString("payload", Payload(version));
}

TEST(PlayerPrefsStore, AWriterKilledAnywhereLeavesTheOldOrTheNewStore) {
    TempFolder folder;
    const std::string path = folder / "prefs.json";
    PlayerPrefs::SetStorePath(path);
    SetVersion(0);
    PlayerPrefs::Save();

    // The fixed seed repeats the same delays in every run, though where a kill lands still depends
    // on how the processes are scheduled.
    std::mt19937 random(1772600767u);
    std::uniform_int_distribution<int> delayMicroseconds(0, 20'000);
    int last = 0;
    constexpr int kTrials = 60;
    for (int trial = 0; trial < kTrials; ++trial) {
        SCOPED_TRACE("trial " + std::to_string(trial));
        int ready[2];
        ASSERT_EQ(::pipe(ready), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(ready[0]);
            // Newer and newer versions, one per frame, until killed. The first whole write is
            // announced, so that the kill lands among later writes however slow the child starts
            // (a sanitizer makes a forked child very slow at first).
            for (int version = last + 1; version < last + 100'000; ++version) {
                SetVersion(version);
                EngineLoop::Step(1);
                if (version == last + 1) {
                    const char byte = 1;
                    if (::write(ready[1], &byte, 1) != 1) ::_exit(1);
                    ::close(ready[1]);
                }
            }
            ::_exit(0);
        }
        ::close(ready[1]);
        char byte = 0;
        pollfd wait{ready[0], POLLIN, 0};
        // A child that dies early also wakes poll, because its end of the pipe closes; the read
        // below then returns 0 bytes and fails the check. That works only because the parent
        // closed its own write end above.
        ASSERT_EQ(::poll(&wait, 1, 60'000), 1) << "the writer never finished its first write";
        ASSERT_EQ(::read(ready[0], &byte, 1), 1);
        ::close(ready[0]);
        ::usleep(static_cast<useconds_t>(delayMicroseconds(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        // Waiting for the child makes sure nobody is still writing when the store is loaded.
        ASSERT_EQ(::waitpid(child, &status, 0), child);

        LogCapture capture;
        // Memory still holds the version of the previous trial, so the file has to be read again
        // explicitly.
        PlayerPrefs::Load();
        // A half-written store would be moved aside with a warning, so silence means that the file
        // was whole.
        ASSERT_TRUE(capture.Messages(LogType::Warning).empty()) << capture.Messages(LogType::Warning)[0];
        const int version = PlayerPrefs::GetInt("version", -1);
        ASSERT_GE(version, last);
        // Every part and the payload must carry the version just read; one differing key would
        // mean that two frames were mixed.
        for (int i = 0; i < kParts; ++i) ASSERT_EQ(PlayerPrefs::GetInt("part" + std::to_string(i), -1), version) << i;
        ASSERT_EQ(PlayerPrefs::GetString("payload"), Payload(version));
        last = version;
    }
    // A kill comes only after the child's first write of last + 1, so each trial raises last by at
    // least 1: from 0, 60 trials reach 60 or more.
    EXPECT_GE(last, kTrials) << "each trial wrote at least one version";
}

}  // namespace
}  // namespace airport::engine

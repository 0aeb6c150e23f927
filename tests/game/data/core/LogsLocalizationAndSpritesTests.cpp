#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "base/RuntimeRegistry.h"
#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/Resources.h"
#include "game/data/core/ResourcesFolderLoader.h"
#include "game/data/core/Sprite.h"
#include "game/data/core/SpriteAtlas.h"
#include "game/data/kilnor/LogBuilder.h"
#include "game/data/lingwell/LocalizedString.h"
#include "platform/localization/Localization.h"
#include "support/TempFolder.h"

namespace airport {
namespace {

using engine::LogCapture;
using engine::LogType;
using Kilnor::LogBuilder;
using Lingwell::LocalizedString;
using platform::Localization;

// The levels a key may write at are given either as a list of names or as one number, and the two
// configs use one form each.
void RegisterLogsSettings(bool isolateOther) {
    std::string configs = R"([{"Key": "Warn.Only", "Tag": {"Name": "Net"}, "Displayability": ["Warning"]},
                              {"Key": "All", "Tag": {"Name": "All"}, "Displayability": 425}])";
    // The text ends with the closing bracket of the array, so inserting at size() - 1 puts the
    // extra entry, with its leading comma, just inside it.
    if (isolateOther) configs.insert(configs.size() - 1, R"(, {"Key": "Solo", "Tag": {"Name": "S"}, "Displayability": 1, "Isolated": true})");
    engine::Resources::RegisterJson("config/LogsSettings",
                                    R"({"Constants": {"Introduce": " > "}, "Configs": )" + configs + "}");
}

TEST(LogBuilderTest, WritesOnlyAtConfiguredLevelsWithItsLineLayout) {
    RegisterLogsSettings(false);
    LogCapture log;
    LogBuilder builder("Warn.Only");
    // "Warn.Only" lists Warning alone, so the error is dropped silently, while the same builder
    // still writes the warning that follows.
    builder.Error().Write("x");
    EXPECT_TRUE(log.Entries().empty());
    builder.Warning().Write("x");
    // A line is made of the tag in brackets, the Introduce text from the settings, the message and
    // a newline: "[Net]", " > ", "x".
    EXPECT_EQ(log.Messages(LogType::Warning), std::vector<std::string>{"[Net] > x\n"});
    log.Clear();
    // A key without a config writes nothing and reports nothing, so a mistyped key shows up just
    // as missing lines.
    LogBuilder("Unknown").Warning().Write("x");
    LogBuilder("All").Assert().Write("x");
    EXPECT_TRUE(log.Entries().empty());
    // The text can be collected in steps. Separate() puts " | " between the parts, and Write()
    // without an argument sends what was gathered.
    LogBuilder("All").Append("a").Separate().Append("b").Write();
    LogBuilder("All").Exception(std::make_exception_ptr(std::runtime_error("boom"))).Write();
    ASSERT_EQ(log.Entries().size(), 2u);
    EXPECT_EQ(log.Entries()[0].message, "[All] > a | b\n");
    EXPECT_EQ(log.Entries()[1].type, LogType::Exception);
}

// "All" writes such a line in the first test, so its silence here comes from the isolated "Solo"
// entry.
TEST(LogBuilderTest, AnIsolatedKeySilencesEveryOtherKey) {
    RegisterLogsSettings(true);
    LogCapture log;
    LogBuilder("All").Write("x");
    LogBuilder("Solo").Write("y");
    EXPECT_EQ(log.Messages(LogType::Log), std::vector<std::string>{"[S] > y\n"});
}

// No settings are registered in this test. Introduce then falls back to ": ", and with the " | "
// of Separate the text has two spaces in the middle. Write drops its "x" and logs the missing
// asset instead.
TEST(LogBuilderTest, MissingSettingsLogsTheErrorAndIntroduceFallsBack) {
    LogCapture log;
    LogBuilder builder("Any");
    EXPECT_EQ(builder.Introduce().Separate().Message(), ":  | ");
    builder.Write("x");
    EXPECT_EQ(log.Messages(LogType::Error), std::vector<std::string>{"Can't log without a LogsSettings asset."});
}

TEST(LocalizedStringTest, ResolvedWhenShownWithPlaceholdersInOrder) {
    // A table may nest its keys or write them flat with slashes. Both are asked for by the same
    // path form, "Shop/Price" and "Flat/Key".
    Localization::LoadFromJson("English", R"({"Shop": {"Price": "Costs #AMOUNT, #AMOUNT!"}, "Flat/Key": "flat"})");
    // The first Replace fills every occurrence of the placeholder, so the second finds none left
    // and the result is "Costs 1, 1!", not "Costs 1, 2!".
    auto text = LocalizedString::FromKey("Shop/Price").Replace("#AMOUNT", "1").Replace("#AMOUNT", "2");
    EXPECT_EQ(text.ToString(), "Costs 1, 1!");
    EXPECT_EQ(LocalizedString::FromKey("Flat/Key").ToString(), "flat");
    // A parameter whose placeholder is not in the text is ignored.
    EXPECT_EQ(LocalizedString::FromText("Hi #X").WithParameters({{"#X", "Bo"}, {"#Y", "no"}}).ToString(), "Hi Bo");
    // Resolved at conversion: a language change after building is honoured.
    auto later = LocalizedString::FromKey("Flat/Key");
    Localization::LoadFromJson("French", R"({"Flat/Key": "plat"})");
    // Loading a table does not switch to it. This call does, and the string built before it then
    // resolves to the French text.
    Localization::SetLanguage("French");
    EXPECT_EQ(later.ToString(), "plat");
}

TEST(LocalizedStringTest, MissingKeyShowsTheKeyAndWarnsOnceAndNoneCountsAsEmpty) {
    Localization::LoadFromJson("English", "{}");
    LogCapture log;
    EXPECT_EQ(LocalizedString::FromKey("Nope/Key").ToString(), "Nope/Key");
    // The second use shows the key again but adds no warning, so a text drawn repeatedly does not
    // fill the log.
    EXPECT_EQ(LocalizedString::FromKey("Nope/Key").ToString(), "Nope/Key");
    EXPECT_EQ(log.Messages(LogType::Warning).size(), 1u);
    LocalizedString none;
    // A default-made string has neither key nor text. Resolve() tells this apart from an empty
    // text by returning no value, while joining treats it as empty.
    EXPECT_FALSE(none.Resolve().has_value());
    EXPECT_EQ(none + "tail", "tail");
    EXPECT_EQ(LocalizedString::FromText("a") + LocalizedString::FromText("b"), "ab");
}

TEST(LocalizationTest, ReadsTheDefaultTableFromTheContentPack) {
    // The repositorys content pack, found from this file's place in tests/foundation/.
    engine::Application::SetContentPath(
        (std::filesystem::path(AIRPORT_SOURCE_CONTENT_DIR)).string());
    EXPECT_EQ(Localization::CurrentLanguage(), "English");
    EXPECT_TRUE(Localization::HasKey("Error/CDNCatalogFetchFailed"));
    LogCapture log;
    // No table exists for this name. That gives one error, and from then on a key that English
    // would have translated shows itself.
    Localization::SetLanguage("Klingon");
    EXPECT_EQ(log.Messages(LogType::Error).size(), 1u);
    EXPECT_EQ(Localization::Translate("Time/Days"), "Time/Days");
}

// Setting the language in use again keeps its table only when it would read the same one: a table
// first missed (no content path yet), read from another content folder, or given in memory since,
// is read again.
TEST(LocalizationTest, SettingTheLanguageInUseAgainReadsItsTableWhereItNowLies) {
    enum class Before { NoContentPath, OtherFolder, MemoryTable };
    for (const Before before : {Before::NoContentPath, Before::OtherFolder, Before::MemoryTable}) {
        SCOPED_TRACE(static_cast<int>(before));
        // Each round must begin without the table and content path of the round before, or its
        // first lookup would not read from the folder set here.
        RuntimeRegistry::ResetAll();
        // Both folders hold the same file name and key but different texts, so the text shown
        // tells which source was read.
        engine::testing::TempFolder first, second;
        engine::testing::TempFolder::Write(first.Path() / "localization" / "English.json", R"({"Menus": {"Play": "Play A"}})");
        engine::testing::TempFolder::Write(second.Path() / "localization" / "English.json", R"({"Menus": {"Play": "Play B"}})");
        LogCapture log;
        // The "none" folder is never created, so in that round the first lookup misses the table
        // and shows the key.
        engine::Application::SetContentPath(before == Before::NoContentPath ? (first.Path() / "none").string() : first.Path().string());
        const std::string firstText = Localization::Translate("Menus/Play");
        EXPECT_EQ(firstText, before == Before::NoContentPath ? "Menus/Play" : "Play A");
        // In the first round the path now leads to a folder that exists, in the second to the
        // other folder. In the third it stays the same, and the table given in memory is what
        // changes.
        engine::Application::SetContentPath(before == Before::OtherFolder ? second.Path().string() : first.Path().string());
        if (before == Before::MemoryTable) Localization::LoadFromJson("English", R"({"Menus/Play": "Play M"})");
        Localization::SetLanguage("English");
        const char* expected = before == Before::NoContentPath ? "Play A" : before == Before::OtherFolder ? "Play B" : "Play M";
        EXPECT_EQ(Localization::Translate("Menus/Play"), expected);
        // Nothing has changed since the last call, so setting the same language once more must
        // leave the text as it is. For the memory round this means the file's "Play A" must not
        // come back.
        Localization::SetLanguage("English");
        EXPECT_EQ(Localization::Translate("Menus/Play"), expected);
    }
}

TEST(SpriteTest, FetchByIdCachesAndFallsBackWithAWarningEachTime) {
    // This sprite is the fallback for ids that cannot be loaded. Its texture differs from the fuel
    // one, so the checks can tell them apart.
    engine::Resources::RegisterJson("config/Sprites/Icons/SP_Icon_NoIcon", R"({"$type": "Sprite", "texture": "none.png"})");
    engine::Resources::RegisterJson("config/Sprites/Icons/Fuel", R"({"$type": "Sprite", "texture": "fuel.png"})");
    Sprite* fuel = ResourcesFolderLoader::FetchSpriteById("Icons/Fuel");
    ASSERT_NE(fuel, nullptr);
    EXPECT_EQ(fuel->Texture(), "fuel.png");
    engine::Resources::UnloadUnusedAssets();
    // The same pointer after unloading shows that the loader's cache keeps the sprite in use, so
    // callers may hold on to it across an unload.
    EXPECT_EQ(ResourcesFolderLoader::FetchSpriteById("Icons/Fuel"), fuel);

    LogCapture log;
    // The repeated id shows that each failed fetch warns, unlike missing text keys, which warn
    // once: five fetches make five warnings. Ids that climb out with "..", start with a slash or
    // use a backslash get the fallback too, never null.
    for (const char* id : {"Icons/Missing", "Icons/Missing", "../config/Sprites/Icons/Fuel", "/etc/passwd", "Icons\\Fuel"}) {
        Sprite* got = ResourcesFolderLoader::FetchSpriteById(id);
        ASSERT_NE(got, nullptr) << id;
        EXPECT_EQ(got->Texture(), "none.png") << id;
    }
    const auto warnings = log.Messages(LogType::Warning);
    ASSERT_EQ(warnings.size(), 5u);
    EXPECT_EQ(warnings[0], "Tried to load Sprites/Icons/Missing but it does not exist in the Resources Folder !");
}

TEST(SpriteTest, SpriteTags) {
    // The tag holds the sprite's number in the atlas and a tint flag, where false becomes tint=0.
    EXPECT_EQ(SpriteAtlasExtensions::ToSpriteTag(SpriteAtlas::Relationship, false), "<sprite=25 tint=0>");
    EXPECT_EQ(SpriteAtlas::GetExperienceSpriteTag(), "<sprite=12 tint=1>");
    EXPECT_EQ(SpriteAtlas::GetDollarSpriteTag(), "<sprite=0 tint=1>");
    // Two names share one value, so both give the same tag, and a switch over the values cannot
    // list them as separate cases.
    EXPECT_EQ(SpriteAtlas::CateringServices, SpriteAtlas::Catering);
}

}  // namespace
}  // namespace airport

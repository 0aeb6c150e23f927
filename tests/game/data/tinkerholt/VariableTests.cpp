/*
 * Checks assets that hold a plain value, and the log settings that the log builder looks up. The
 * variables are loaded from registered JSON or created in memory, then compared by class and
 * value. The last test loads the settings from the content folder instead and follows log lines
 * through them to the captured output.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <unordered_set>

#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/Resources.h"
#include "engine/ScriptableObject.h"
#include "game/data/kilnor/LogBuilder.h"
#include "game/data/kilnor/LogsSettings.h"
#include "game/data/tinkerholt/Variable.h"

namespace airport {
namespace {

using engine::LogCapture;
using engine::LogType;
using engine::Resources;
using Tinkerholt::Variables::BoolVariable;
using Tinkerholt::Variables::StringVariable;
using Tinkerholt::Variables::Variable;

// Another class over the same value type: never equal to a StringVariable.
struct OtherText : Variable<std::string> {};

// The type may be written with or without its namespace, and a missing value gives an empty text.
// A number where text belongs makes the load return null.
TEST(VariablesTest, LoadedFromTheirAssets) {
    EXPECT_STREQ(StringVariable::ValueFieldName, "_value");
    Resources::RegisterJson("config/Keys/LiveryTab", R"({"$type": "StringVariable", "value": "Liveries"})");
    Resources::RegisterJson("config/Keys/Shown", R"({"$type": "Tinkerholt.Variables.BoolVariable", "value": true})");
    Resources::RegisterJson("config/Keys/Blank", R"({"$type": "StringVariable"})");
    Resources::RegisterJson("config/Keys/Wrong", R"({"$type": "StringVariable", "value": 12})");
    EXPECT_EQ(Resources::Load<StringVariable>("config/Keys/LiveryTab")->Value(), "Liveries");
    EXPECT_TRUE(Resources::Load<BoolVariable>("config/Keys/Shown")->Value());
    EXPECT_EQ(Resources::Load<StringVariable>("config/Keys/Blank")->Value(), "");
    // Starts after the successful loads, so the single error counted belongs to the wrongly typed
    // asset.
    LogCapture log;
    EXPECT_EQ(Resources::Load<StringVariable>("config/Keys/Wrong"), nullptr);
    EXPECT_EQ(log.Messages(LogType::Error).size(), 1u);
}

TEST(VariablesTest, EqualWhenSameClassAndValueAndHashedByValue) {
    auto a = engine::ScriptableObject::CreateInstance<StringVariable>();
    auto b = engine::ScriptableObject::CreateInstance<StringVariable>();
    auto other = engine::ScriptableObject::CreateInstance<OtherText>();
    a->SetValue("Tab1");
    b->SetValue("Tab1");
    other->SetValue("Tab1");
    EXPECT_TRUE(*a == *b);
    EXPECT_TRUE(a->Equals(b.get()));
    EXPECT_FALSE(a->Equals(other.get()));  // same value, another class
    EXPECT_FALSE(a->Equals(static_cast<const engine::Object*>(nullptr)));
    EXPECT_TRUE(*a == std::string("Tab1"));
    EXPECT_FALSE(*a == std::string("tab1"));  // ordinal
    // The hash comes from the value alone, so equal variables hash alike. It also changes with
    // SetValue, so a variable must not be rewritten while it is a key in a hashed container.
    EXPECT_EQ(a->GetHashCode(), std::hash<std::string>{}("Tab1"));
    b->SetValue("Tab2");
    EXPECT_FALSE(*a == *b);
    // The casts to the common base are needed because the list must have one element type, and the
    // variables are of two classes.
    for (auto* v : {static_cast<engine::Object*>(a.get()), static_cast<engine::Object*>(b.get()),
                    static_cast<engine::Object*>(other.get())})
        engine::Object::DestroyImmediate(v);
}

// The content pack's LogsSettings asset, as LogBuilder finds it.
TEST(ContentPackLogsSettingsTest, LogBuilderReadsTheShippedSettings) {
    // The content path must be set before the load, which looks for the settings there.
    engine::Application::SetContentPath(
        (std::filesystem::path(AIRPORT_SOURCE_CONTENT_DIR)).string());
    auto* settings = Resources::Load<Kilnor::LogsSettings>("config/LogsSettings");
    ASSERT_NE(settings, nullptr);
    for (const char* key : {"Kilnor.FileDownload", "CDNUploadResult", "CDNUploadVerbose", "WordOfTheDay",
                            "Glimmerby.ImageStorage", "Glimmerby.TextureContainer", "Glimmerby.TextureStorage"})
        EXPECT_NE((*settings)[key], nullptr) << key;
    EXPECT_FALSE(settings->HasIsolatedElement());  // an isolated key would silence all the others

    // Starts after the settings are loaded, so the entries counted below come from the three
    // writes.
    LogCapture log;
    Kilnor::LogBuilder("CDNUploadResult").Write("uploaded");
    Kilnor::LogBuilder("CDNUploadVerbose").Write("chatter");  // verbose lines are off by default
    Kilnor::LogBuilder("Glimmerby.ImageStorage").Warning().Write("slow read");
    // Three writes leave two entries, since the verbose one is dropped. The check stops the test
    // on any other count, which keeps the indexing below in range.
    ASSERT_EQ(log.Entries().size(), 2u);
    // The printed tag is not the key: CDNUploadResult appears as [CDN]. The builder also ends the
    // message with a line break.
    EXPECT_EQ(log.Entries()[0].message, "[CDN]: uploaded\n");
    EXPECT_EQ(log.Entries()[1].type, LogType::Warning);
    EXPECT_EQ(log.Entries()[1].message, "[ImageStorage]: slow read\n");
}

}  // namespace
}  // namespace airport

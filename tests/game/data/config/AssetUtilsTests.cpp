/*
 * Parsing a configuration can record, as a side effect, which class reads which JSON field, and
 * these tests check the tables this yields and the lookups on them. A small probe class is parsed
 * while a ConfigReader::Recording is alive; AssetUtils then answers from the filled tables by
 * class and field name. Parsing outside a recorder's lifetime must leave the tables empty. The
 * last test runs the same lookup over a whole content pack, through its output stream, error
 * stream and exit code.
 */
#include <sstream>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/Debug.h"
#include "game/data/config/AssetUtils.h"
#include "game/data/config/ConfigReader.h"
#include "game/data/config/support/TestPack.h"

namespace airport {
namespace {

// A class of its own: a text, an optional real left out of the JSON, and nested stops.
class FieldsProbe : public ServerUpdatableConfig {
public:
    // The base class is read between title and scale on purpose: the listing still shows title and
    // scale before id, so fields are grouped by the class that reads them, not by the order of
    // reading.
    void Read(ConfigReader& reader) override {
        title = reader.String("title");
        ServerUpdatableConfig::Read(reader);
        scale = reader.Float("scale", 1.0f);
        // The value is dropped because only the act of reading matters here. Two stops read
        // minutes twice, yet the listing shows FieldsProbe.stops.minutes once.
        for (ConfigReader& stop : reader.Children("stops")) stop.Int("minutes");
    }
    std::string title;
    float scale = 0;
};

AssetFieldTables RecordProbe() {
    AssetFieldTables tables;
    // The recorder works for as long as this object lives, so it must exist before FromJson runs;
    // tables is declared first because the recorder refers to it.
    const ConfigReader::Recording recording(tables);
    FieldsProbe probe;
    probe.FromJson(nlohmann::json::parse(R"({"$type": "FieldsProbe", "id": "p", "title": "t", "stops": [{"minutes": 5}, {"minutes": 7}]})"));
    return tables;
}

TEST(AssetUtils, TheTablesFollowWhichClassReadsEachFieldAndTheLookupsStopAtTheConfigBase) {
    const AssetFieldTables tables = RecordProbe();
    const AssetFieldTables::Table* probe = tables.Find("FieldsProbe");
    ASSERT_NE(probe, nullptr);
    EXPECT_EQ(probe->baseType, "ServerUpdatableConfig");

    // The capture has to start before the listing, which writes the log line checked further down.
    engine::LogCapture logs;
    std::vector<std::string> listed;
    for (const AssetField& field : AssetUtils::ListAssetFields(tables, "FieldsProbe")) listed.push_back(AssetUtils::Describe(field));
    // The class's own fields (the one left out of the JSON too), its base's, then its fields' types'.
    EXPECT_EQ(listed, (std::vector<std::string>{"FieldsProbe.title: string", "FieldsProbe.scale: float", "FieldsProbe.stops: FieldsProbe.stops[]",
                                                "ServerUpdatableConfig.id: string", "FieldsProbe.stops.minutes: int32"}));
    EXPECT_TRUE(logs.Contains(engine::LogType::Log, "-> FieldsProbe.stops"));

    // GetField looks at the named class alone, while LookForField goes on to its base, so id is
    // found only by the second.
    EXPECT_FALSE(AssetUtils::GetField(tables, "FieldsProbe", "id"));
    const std::optional<AssetField> id = AssetUtils::LookForField(tables, "FieldsProbe", "id");
    ASSERT_TRUE(id);
    EXPECT_EQ(id->declaringType, "ServerUpdatableConfig");
    ASSERT_TRUE(AssetUtils::GetField(tables, "FieldsProbe", "scale"));
    // minutes belongs to the nested type FieldsProbe.stops, which is no base of FieldsProbe, so
    // the walk up the bases does not meet it.
    EXPECT_FALSE(AssetUtils::LookForField(tables, "FieldsProbe", "minutes"));
    EXPECT_TRUE(AssetUtils::ListAssetFields(tables, "NoSuchClass").empty());
    EXPECT_FALSE(AssetUtils::LookForField(tables, "NoSuchClass", "id"));
}

TEST(AssetUtils, NothingIsRecordedWithoutARecorder) {
    AssetFieldTables tables;
    FieldsProbe probe;
    probe.FromJson(nlohmann::json::parse(R"({"$type": "FieldsProbe", "id": "p", "title": "t", "stops": []})"));
    EXPECT_EQ(tables.Size(), 0u);
    {
        // Opened and closed with nothing parsed in between: the parse after the block shows that
        // the recorder's destructor ends the recording.
        const ConfigReader::Recording recording(tables);
    }
    FieldsProbe after;
    after.FromJson(nlohmann::json::parse(R"({"$type": "FieldsProbe", "id": "q", "title": "t", "stops": []})"));
    EXPECT_EQ(tables.Size(), 0u);
}

TEST(AssetUtils, TheDesignToolPrintsAPackClassAndRefusesWhatItCannotRead) {
    testing::TestPack pack;
    std::ostringstream out, err;
    ASSERT_EQ(AssetUtils::RunFieldLookup(pack.Root(), "AirlinePassConfig", "id", out, err), 0) << err.str();
    const std::string printed = out.str();
    EXPECT_NE(printed.find("AirlinePassConfig.airline: Airline\n"), std::string::npos) << printed;
    EXPECT_NE(printed.find("ServerUpdatableConfig.id: string\n"), std::string::npos) << printed;
    // The referred airline's own fields come after the pass's and its base's.
    EXPECT_LT(printed.find("ServerUpdatableConfig.id"), printed.find("\nAirline."));
    EXPECT_NE(printed.find("GetField id: none\nLookForField id: ServerUpdatableConfig.id: string\n"), std::string::npos) << printed;

    std::ostringstream out2, err2;
    // The array brackets are dropped before the class is looked up, which is why the message names
    // 'Nope'. The known classes are listed with it, on the error stream only.
    EXPECT_EQ(AssetUtils::RunFieldLookup(pack.Root(), "Nope[]", "", out2, err2), 1);
    EXPECT_NE(err2.str().find("no configuration class 'Nope'"), std::string::npos) << err2.str();
    EXPECT_NE(err2.str().find("  AirlinePassConfig\n"), std::string::npos);
    EXPECT_TRUE(out2.str().empty());

    // A lone brace is unfinished JSON, so the pack fails to load. The exit code is 1 as for an
    // unknown class; only the message tells the two apart.
    pack.WriteText("GameEngineInfo.json", "{");
    std::ostringstream out3, err3;
    EXPECT_EQ(AssetUtils::RunFieldLookup(pack.Root(), "AirlinePassConfig", "", out3, err3), 1);
    EXPECT_NE(err3.str().find("cannot load the content pack: config/GameEngineInfo.json"), std::string::npos) << err3.str();
}

}  // namespace
}  // namespace airport

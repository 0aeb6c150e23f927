// The icon table: the default pack names a look for every sprite its files and texts use (so no
// placeholder shows for the pack's own names), each glyph is the icon font's code point for the
// name it claims, the airlines' logos become badges of their colours and letters, and a broken
// table is refused naming its field.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/render/SpriteLooks.h"
#include "game/data/config/Airline.h"
#include "game/data/config/ContentPack.h"
#include "game/data/config/IconTable.h"
#include "game/data/config/support/TestPack.h"

namespace airport {
namespace icon_table_tests {

using airport::testing::RefusedEntry;
using airport::testing::TestPack;
using nlohmann::json;

TEST(IconTable, EverySpriteTheDefaultPackNamesHasALook) {
    const auto pack = ContentPack::Load(testing::DefaultContentRoot().string());
    ASSERT_NE(pack->Get<IconTable>(), nullptr);
    IconTable::InstallLooks(*pack);
    const auto missing = IconTable::MissingPackSprites(*pack, testing::DefaultContentRoot().string());
    for (const auto& [name, file] : missing) ADD_FAILURE() << "no icon for \"" << name << "\" (" << file << ")";
    // The rich-text atlas's indices and the screens' folder paths resolve too.
    for (const char* name : {"0", "1", "11", "Icons/SP_Icon_Fuel", "Sprites/Icons/SP_Icon_NoIcon", "AirlinesLogo2L/SP_LogoLarge_HZN"})
        EXPECT_NE(engine::SpriteLooks::Find(name), nullptr) << name;
}

// A pack sprite the table lacks is reported with the file naming it; a text's tag too.
TEST(IconTable, APackSpriteWithoutAnEntryIsReportedOnceWithItsFile) {
    TestPack pack;
    pack.Edit("vehicles/fuel_truck_1.json", [](json& j) { j["thumbnailSprite"] = "Icons/SP_NotInTheTable"; });
    const auto loaded = ContentPack::Load(pack.Root());
    IconTable::InstallLooks(*loaded);
    const auto missing = IconTable::MissingPackSprites(*loaded, pack.Root());
    ASSERT_EQ(missing.size(), 1u);
    EXPECT_EQ(missing[0].first, "Icons/SP_NotInTheTable");
    EXPECT_NE(missing[0].second.find("fuel_truck_1.json"), std::string::npos);
}

// The glyph names are the font's: checked against the code points Debian's package lists, when
// it is installed (scripts/setup installs it).
TEST(IconTable, EachGlyphIsTheFontsCodePointForItsName) {
    const std::filesystem::path codepoints = "/usr/share/fonts-material-design-icons-iconfont/scss/_variables.scss";
    if (!std::filesystem::exists(codepoints)) GTEST_SKIP() << "fonts-material-design-icons-iconfont is not installed";
    std::ifstream in(codepoints);
    std::stringstream text;
    text << in.rdbuf();
    const std::string all = text.str();
    std::map<std::string, uint32_t> font;
    static const std::regex entry("\"([a-z0-9_]+)\": ([0-9a-f]+)");
    for (auto it = std::sregex_iterator(all.begin(), all.end(), entry); it != std::sregex_iterator(); ++it)
        font[(*it)[1].str()] = static_cast<uint32_t>(std::stoul((*it)[2].str(), nullptr, 16));
    ASSERT_GT(font.size(), 1000u);
    const auto pack = ContentPack::Load(testing::DefaultContentRoot().string());
    for (const IconTableEntry& icon : pack->Get<IconTable>()->Icons()) {
        ASSERT_TRUE(font.count(icon.glyph)) << icon.glyph;
        EXPECT_EQ(font[icon.glyph], icon.codepoint) << icon.glyph;
    }
}

TEST(IconTable, AnAirlinesLogosAreBadgesOfItsColourAndShortId) {
    const auto pack = ContentPack::Load(testing::DefaultContentRoot().string());
    IconTable::InstallLooks(*pack);
    for (const Airline* airline : pack->All<Airline>()) {
        for (const std::string& id : {airline->SpriteId(), airline->SpriteLargeId()}) {
            const engine::SpriteLook* look = engine::SpriteLooks::Find(id);
            ASSERT_NE(look, nullptr) << id;
            EXPECT_EQ(look->kind, engine::SpriteLookKind::Badge);
            EXPECT_EQ(look->letters, airline->ShortId());
            EXPECT_EQ(look->background.b, static_cast<uint8_t>(std::lround(airline->GetAirlineColor().b * 255.0f))) << id;
            EXPECT_EQ(look->background.a, 255);  // a badge is opaque whatever the colour's alpha
        }
    }
}

class IconTableRefusal : public ::testing::TestWithParam<RefusedEntry> {};

TEST_P(IconTableRefusal, NamesTheFieldAndTheReason) {
    const RefusedEntry& c = GetParam();
    TestPack pack;
    pack.Edit(c.file, c.edit);
    pack.ExpectRefused(c.field, c.reason, c.file);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, IconTableRefusal,
    ::testing::Values(
        RefusedEntry{"NameTwice", "ui/icon_table.json", [](json& j) { j["icons"][1]["sprites"].push_back(j["icons"][0]["sprites"][0]); },
                     "icons[1].sprites", "in the table twice"},
        RefusedEntry{"FillAlsoAnIcon", "ui/icon_table.json", [](json& j) { j["fills"].push_back(j["icons"][0]["sprites"][0]); }, "fills",
                     "in the table twice"},
        RefusedEntry{"NotHex", "ui/icon_table.json", [](json& j) { j["icons"][0]["codepoint"] = "local_gas_station"; }, "icons[0].codepoint",
                     "in hex"},
        RefusedEntry{"NoSprites", "ui/icon_table.json", [](json& j) { j["icons"][0]["sprites"] = json::array(); }, "icons[0].sprites",
                     ""},
        RefusedEntry{"UnknownField", "ui/icon_table.json", [](json& j) { j["icons"][0]["colour"] = json::array({1, 0, 0, 1}); },
                     "icons[0].colour", ""}),
    [](const ::testing::TestParamInfo<RefusedEntry>& info) { return std::string(info.param.name); });

}  // namespace icon_table_tests
}  // namespace airport

// The airlines of the content pack at start-up: relationship rules that miss a ranking, and
// banner or logo names that are not one path segment, stop the game with exit code 1 naming the
// asset; the default pack's airlines start.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "apps/support/RunAirport.h"
#include "support/TempFolder.h"

namespace airport::testing {
namespace {

namespace fs = std::filesystem;
using engine::testing::TempFolder;
using nlohmann::json;

struct AirlineCase {
    // Becomes the test's name suffix, so GoogleTest needs it to be unique among the cases and made
    // of letters, digits or underscores.
    const char* name;
    std::string file;  // under config/
    std::function<void(json&)> edit;
    std::string message;
};

// GoogleTest finds this overload through the parameter's namespace; without it a failure would
// print the struct as raw bytes.
void PrintTo(const AirlineCase& c, std::ostream* out) { *out << c.name; }

class AirlineContent : public ::testing::TestWithParam<AirlineCase> {};

TEST_P(AirlineContent, StopsStartUpNamingTheAsset) {
    const AirlineCase& c = GetParam();
    TempFolder folder;
    // The edit goes to a copy, so the source pack stays intact for the other tests. The copy is
    // recursive because the edited files lie in subfolders.
    fs::copy(SourceContentDir(), folder.Path() / "content", fs::copy_options::recursive);
    const fs::path file = folder.Path() / "content" / "config" / c.file;
    json document = json::parse(TempFolder::Read(file));
    // Each edit leaves well-formed JSON, so the refusal comes from the content rule and not from
    // the parser.
    c.edit(document);
    TempFolder::Write(file, document.dump(2));

    const AirportRun run = RunAirport({"--content", (folder.Path() / "content").string(), "--data-dir",
                                       (folder.Path() / "data").string(), "--run-for", "0.1"},
                                      20.0);
    EXPECT_EQ(run.exitCode, 1) << run.err;
    // The path keeps its subfolder and ends in a colon, for example
    // "config/airlines/airline_oceania.json:". The field's message is looked for separately, so
    // the text between the two may vary.
    EXPECT_NE(run.err.find("cannot load the content pack: config/" + c.file + ":"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AirlineContent,
    ::testing::Values(
        AirlineCase{"MatrixWithoutARanking", "AirlineRelationshipInfo.json",
                    [](json& j) { j["comfortMatrix"][0]["level"].erase(2); },
                    "field 'comfortMatrix[0].level': asset 'airline_relationship_info' has no level for the ranking C"},
        AirlineCase{"BannerOutsideItsFolder", "airlines/airline_oceania.json", [](json& j) { j["longBanner"] = "../../x.png"; },
                    "field 'longBanner': must be one path segment"},
        AirlineCase{"LogoInAnotherFolder", "airlines/airline_horizon.json", [](json& j) { j["spriteId"] = "Icons/SP_Icon"; },
                    "field 'spriteId': must be one path segment"}),
    [](const ::testing::TestParamInfo<AirlineCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace airport::testing

// The game-data chain at start-up: a normal start loads the initial content; a stage the content
// pack breaks stops start-up with exit code 1 and the stage's reason.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "apps/support/RunAirport.h"
#include "support/TempFolder.h"

namespace airport::testing {
namespace {

namespace fs = std::filesystem;
using engine::testing::TempFolder;

class StartupPack {
public:
    StartupPack() { fs::copy(SourceContentDir(), folder_.Path() / "content", fs::copy_options::recursive); }
    fs::path Config(const std::string& relative) const { return folder_.Path() / "content" / "config" / relative; }
    void Write(const std::string& relative, const nlohmann::json& value) const { TempFolder::Write(Config(relative), value.dump(2)); }
    void Set(const std::string& file, const std::string& field, const nlohmann::json& value) const {
        nlohmann::json document = nlohmann::json::parse(TempFolder::Read(Config(file)));
        document[field] = value;
        Write(file, document);
    }
    AirportRun Run() const {
        return RunAirport({"--content", (folder_.Path() / "content").string(), "--data-dir", folder_ / "data", "--run-for", "0.1"},
                          30.0);
    }

private:
    TempFolder folder_;
};

TEST(GameDataStartup, ANormalStartLoadsTheInitialContent) {
    const AirportRun run = StartupPack().Run();
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.err.find("Initial content loaded"), std::string::npos) << run.err;
}

// A remote airline that no content catalogue knows is only reported (the content updater's rule;
// a failing content step stops start-up: RemoteContentAppTests).
TEST(GameDataStartup, ARemoteAirlineNoCatalogueKnowsIsReportedAndStartUpGoesOn) {
    StartupPack pack;
    pack.Set("GameDataInitializerInfo.json", "remoteAirlines", {"airline_far_away"});
    const AirportRun run = pack.Run();
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.err.find("Initial content loaded"), std::string::npos) << run.err;
}

TEST(GameDataStartup, AnUpgradeNoFactoryMakesIsRefusedWithThePack) {
    StartupPack pack;
    pack.Write("upgrades/worksite_timer.json",
               {{"$type", "TimerUpgradeInfo"},
                {"id", "worksite_timer"},
                {"titleKey", "T"},
                {"descriptionKey", "D"},
                {"upgradeDescriptionKey", "U"},
                {"upgradeLevels", {{{"purchasePrice", {{"currency", "dollar"}, {"value", 1}}}, {"timerInMinutes", 30}}}}});
    const AirportRun run = pack.Run();
    EXPECT_EQ(run.exitCode, 1) << run.err;
    EXPECT_NE(run.err.find("cannot load the content pack: config/upgrades/worksite_timer.json:"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("'worksite_timer'"), std::string::npos) << run.err;
}

}  // namespace
}  // namespace airport::testing

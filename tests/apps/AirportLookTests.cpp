// Every screen the player reaches, opened in the window (SDL's screenless "dummy" driver): the
// homepage outside and inside, each screen --open-screen knows (read from its own help, so a new one is covered), the
// screens of the HUD's keys, the builder and every default buildable's information popup. Each run
// fails on a sprite the icon table lacks (the pack's at start, the screens' as they are drawn) and
// on a text drawn across the window's edge, as the game logs them.
#include <gtest/gtest.h>

#include <future>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "apps/support/RunAirport.h"
#include "apps/support/ScopedEnvironment.h"
#include "support/TempFolder.h"

namespace airport::testing {
namespace look_tests {

using engine::testing::TempFolder;

struct Opening {
    std::string name;
    std::vector<std::string> args;
};

// The screen names of --open-screen's help ("... as its key does: missions, daily, ...").
std::vector<std::string> OpenScreenNames() {
    const AirportRun help = RunAirport({"--help"}, 30.0);
    const std::string text = help.out + help.err;
    std::vector<std::string> names;
    const std::size_t at = text.find("as its key does:");
    if (at == std::string::npos) return names;
    std::size_t end = text.find('\n', at);
    std::string list = text.substr(at + 16, end == std::string::npos ? std::string::npos : end - at - 16);
    std::stringstream in(list);
    for (std::string name; std::getline(in, name, ',');) {
        name.erase(0, name.find_first_not_of(' '));
        name.erase(name.find_last_not_of(" \r") + 1);
        if (!name.empty()) names.push_back(name);
    }
    return names;
}

// The lines of the run's log that report a missing icon or a text across the edge.
std::vector<std::string> Complaints(const AirportRun& run) {
    std::vector<std::string> found;
    std::stringstream in(run.out + run.err);
    for (std::string line; std::getline(in, line);)
        if (line.find("No icon for the sprite") != std::string::npos || line.find("drawn outside the window") != std::string::npos)
            found.push_back(line);
    return found;
}

TEST(AirportLook, EveryScreenHasAnIconForEachSpriteAndKeepsItsTextsInTheWindow) {
    DummyVideoDriver driver;
    TempFolder folder;
    // The homepage's bottom bar shows once the opening camera move ends (about frame 100).
    std::vector<Opening> openings{{"homepage", {}}, {"homepage interior", {"--test-input", "105:click:88,688"}}};
    const std::vector<std::string> screens = OpenScreenNames();
    ASSERT_GE(screens.size(), 5u) << "the help lists no screens";
    for (const std::string& screen : screens) openings.push_back({screen, {"--open-screen", screen}});
    for (const char* key : {"B", "O", "A", "N", "C", "L", "U", "M", "D", "F", "H", "T"}) {
        const std::string script = folder / (std::string("key") + key + ".txt");
        TempFolder::Write(script, std::string("50 key ") + key + "\n");
        openings.push_back({std::string("key ") + key, {"--input-script", script}});
    }
    for (const char* buildable : {"runway", "taxiway", "ramp_short_haul", "ramp_general_aviation", "checkin_desk", "security_gate",
                                  "police_control", "boarding_desk_simple", "gate_area", "seat_package", "shop", "pax_service", "entry",
                                  "fuel_depot", "fuel_station", "vehicle_depot", "catering_building", "inspection_building", "worksite"})
        openings.push_back({std::string("popup ") + buildable, {"--test-input", std::string("50:open-popup:") + buildable + ":General"}});

    // A few at a time: each is a whole game start.
    std::vector<std::future<std::pair<std::string, AirportRun>>> runs;
    int index = 0;
    for (const Opening& opening : openings) {
        std::vector<std::string> args{"--window", "--screenshot", folder / ("shot" + std::to_string(index) + ".png"),
                                      "--screenshot-frame", "170", "--seed", "1", "--data-dir", folder / ("data" + std::to_string(index))};
        args.insert(args.end(), opening.args.begin(), opening.args.end());
        // The look of the screens, not the tutorial: a tap on the view switch would start its funnel.
        SwitchTutorialOff(folder / ("data" + std::to_string(index)));
        ++index;
        if (runs.size() >= 4) runs[runs.size() - 4].wait();
        runs.push_back(std::async(std::launch::async, [name = opening.name, args] { return std::make_pair(name, RunAirport(args, 120.0)); }));
    }
    for (auto& pending : runs) {
        const auto [name, run] = pending.get();
        EXPECT_EQ(run.exitCode, 0) << name << "\n" << run.err;
        for (const std::string& line : Complaints(run)) ADD_FAILURE() << name << ": " << line;
    }
}

}  // namespace look_tests
}  // namespace airport::testing

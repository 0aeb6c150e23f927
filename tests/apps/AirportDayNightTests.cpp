// Day and night as the window draws them: the same airport at 02:00 is darker than at noon.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "apps/support/ReadPng.h"
#include "apps/support/RunAirport.h"
#include "support/TempFolder.h"

namespace airport::testing {
namespace day_night_app_tests {

using engine::testing::TempFolder;

struct Brightness {
    double scene = 0;
};

// The mean brightness of the scene's part of a screenshot (between the HUD's bars), after a skip of
// `seconds` from the starting 06:00.
Brightness ShotAfter(const TempFolder& dir, const std::string& name, int seconds) {
    const std::string shot = dir / (name + ".png");
    const auto run = RunAirport({"--data-dir", dir / name, "--window", "--skip-time", std::to_string(seconds), "--seed", "1", "--screenshot",
                                 shot, "--screenshot-frame", "20"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    std::string error;
    const PngImage image = ReadPng(shot, error);
    EXPECT_GT(image.width, 0) << error;
    Brightness b;
    long sceneCount = 0;
    for (int y = 0; y < image.height; y += 4)
        for (int x = 0; x < image.width; x += 4) {
            const PngImage::Pixel p = image.At(x, y);
            const double v = (p.r + p.g + p.b) / 3.0;
            if (y > 60 && y < image.height - 80) {
                b.scene += v;
                ++sceneCount;
            }
        }
    b.scene /= static_cast<double>(std::max(1L, sceneCount));
    return b;
}

TEST(AirportDayNight, TheAirportAtTwoInTheMorningIsDarkerThanAtNoon) {
    TempFolder dir;
    const char* old = std::getenv("SDL_VIDEODRIVER");
    const std::optional<std::string> previous = old ? std::optional<std::string>(old) : std::nullopt;
    ::setenv("SDL_VIDEODRIVER", "dummy", 1);
    const Brightness noon = ShotAfter(dir, "noon", 6 * 3600);
    const Brightness night = ShotAfter(dir, "night", 20 * 3600);
    if (previous) ::setenv("SDL_VIDEODRIVER", previous->c_str(), 1);
    else ::unsetenv("SDL_VIDEODRIVER");
    EXPECT_LT(night.scene, noon.scene * 0.6) << "noon " << noon.scene << ", night " << night.scene;
}

}  // namespace day_night_app_tests
}  // namespace airport::testing

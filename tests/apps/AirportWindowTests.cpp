// The desktop window: refused without a display, never loaded by the headless game, and its
// screenshot of the starting airport shows the runway, the parked aircraft and the status bar's
// text where they are. The window runs on SDL's screenless "dummy" video driver with its software
// renderer (no X server needed, and no GL libraries loaded); under Xvfb (xvfb-run) it draws the same
// scene.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <regex>
#include <string>

#include "apps/support/ReadPng.h"
#include "game/screens/hud/GameHud.h"
#include "apps/support/RunAirport.h"
#include "support/TempFolder.h"

namespace airport::testing {
namespace window_app_tests {

using engine::testing::TempFolder;

// Sets (or, with nullopt, removes) an environment variable for the child processes of one test.
class ScopedEnvironment {
public:
    ScopedEnvironment(std::string name, std::optional<std::string> value) : name_(std::move(name)) {
        if (const char* old = std::getenv(name_.c_str())) old_ = old;
        if (value)
            ::setenv(name_.c_str(), value->c_str(), 1);
        else
            ::unsetenv(name_.c_str());
    }
    ~ScopedEnvironment() {
        if (old_)
            ::setenv(name_.c_str(), old_->c_str(), 1);
        else
            ::unsetenv(name_.c_str());
    }

private:
    std::string name_;
    std::optional<std::string> old_;
};

// The stand-in colours of the scene and the status bar's balance colour; the default contract's
// airline (Horizon) flies its aircraft in its livery ("material_livery_horizon" of the pack).
constexpr PngImage::Pixel kRunway{61, 61, 69, 255};
constexpr PngImage::Pixel kHorizonLivery{245, 140, 31, 255};
constexpr PngImage::Pixel kBalance{255, 213, 74, 255};

bool Near(PngImage::Pixel a, PngImage::Pixel b, int tolerance = 6) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

struct View {
    float centerX = 0, centerZ = 0, scale = 0;
    int width = 0, height = 0;
    int X(float worldX) const { return static_cast<int>(static_cast<float>(width) * 0.5f + (worldX - centerX) * scale); }
    int Y(float worldZ) const { return static_cast<int>(static_cast<float>(height) * 0.5f - (worldZ - centerZ) * scale); }
};

std::optional<View> ViewOf(const std::string& log) {
    static const std::regex kLine(R"(\[Window\] View centre \((-?[0-9.]+), (-?[0-9.]+)\), ([0-9.]+) pixels a metre, ([0-9]+)x([0-9]+))");
    std::smatch m;
    if (!std::regex_search(log, m, kLine)) return std::nullopt;
    return View{std::stof(m[1]), std::stof(m[2]), std::stof(m[3]), std::stoi(m[4]), std::stoi(m[5])};
}

TEST(AirportWindow, WithoutADisplayTheWindowIsRefusedBeforeStartUp) {
    ScopedEnvironment display("DISPLAY", std::nullopt), wayland("WAYLAND_DISPLAY", std::nullopt), driver("SDL_VIDEODRIVER", std::nullopt);
    TempFolder folder;
    const AirportRun run = RunAirport({"--window", "--data-dir", folder / "data"}, 30.0);
    EXPECT_EQ(run.exitCode, 1) << run.err;
    EXPECT_NE(run.err.find("airport: --window: no display"), std::string::npos) << run.err;
    // Refused before start-up: no save was made.
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "data" / "UserSave.db"));
}

TEST(AirportWindow, TheHeadlessGameLoadsNoWindowLibrary) {
    ScopedEnvironment trace("LD_DEBUG", "files");
    TempFolder folder;
    const AirportRun run = RunAirport({"--data-dir", folder / "data", "--run-for", "0.1"}, 30.0);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    ASSERT_NE(run.err.find("file="), std::string::npos) << "the loader traced nothing";
    EXPECT_EQ(run.err.find("libSDL2"), std::string::npos);
    EXPECT_EQ(run.err.find("libairport_window"), std::string::npos);
}

TEST(AirportWindow, AScreenshotNeedsTheWindow) {
    TempFolder folder;
    ASSERT_EQ(RunAirport({"--screenshot", folder / "shot.png", "--data-dir", folder / "data"}, 30.0).exitCode, 2)
        << "--screenshot needs --window";
}

// The first aircraft of the default contract lands at 06:05 and stands on its ramp from about
// 06:10; frame 40 of the unthrottled run (20 game seconds a frame) is 06:13.
TEST(AirportWindow, AScreenshotOfTheStartingAirportShowsTheRunwayTheParkedAircraftAndTheHud) {
    ScopedEnvironment driver("SDL_VIDEODRIVER", "dummy");
    TempFolder folder;
    const std::string shot = folder / "airport.png";
    const AirportRun run = RunAirport({"--window", "--screenshot", shot, "--screenshot-frame", "40", "--fast-for", "3600", "--seed", "1",
                                       "--data-dir", folder / "data"},
                                      120.0);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    ASSERT_NE(run.err.find("[Airport] Screenshot written: " + shot), std::string::npos) << run.err;
    ASSERT_NE(run.err.find("flights landed 1"), std::string::npos) << run.err;
    const std::optional<View> view = ViewOf(run.err);
    ASSERT_TRUE(view) << run.err;
    std::string error;
    const PngImage image = ReadPng(shot, error);
    ASSERT_EQ(error, "");
    ASSERT_EQ(image.width, view->width);
    ASSERT_EQ(image.height, view->height);

    // The runway: 860 by 40 metres about (0, 150), its name at its middle.
    for (const float x : {-300.0f, -150.0f, 200.0f, 380.0f})
        EXPECT_TRUE(Near(image.At(view->X(x), view->Y(150)), kRunway)) << "runway at x " << x;
    EXPECT_FALSE(Near(image.At(view->X(0), view->Y(250)), kRunway)) << "the ground beside the runway";

    // The aircraft stands on the 40 by 60 metre ramp about (100, 470), in its airline's livery.
    int aircraftPixels = 0;
    for (int y = view->Y(500); y <= view->Y(440); ++y)
        for (int x = view->X(80); x <= view->X(120); ++x) aircraftPixels += Near(image.At(x, y), kHorizonLivery) ? 1 : 0;
    EXPECT_GE(aircraftPixels, 20);

    // The HUD's top bar: the balance behind the money sprite in its colour, the game time's text
    // light on the dark bar.
    EXPECT_TRUE(Near(image.At(20, 17), kBalance, 10));
    auto lightPixels = [&image](float left, float top, float width, float height) {
        int count = 0;
        for (int y = static_cast<int>(top); y < static_cast<int>(top + height); ++y)
            for (int x = static_cast<int>(left); x < static_cast<int>(left + width); ++x) {
                const PngImage::Pixel p = image.At(x, y);
                count += p.r > 180 && p.g > 180 && p.b > 180 ? 1 : 0;
            }
        return count;
    };
    const int timeGlyphs = lightPixels(GameHud::kTimeLeft, 4, GameHud::kTimeWidth, GameHud::kBarHeight - 8);
    EXPECT_GE(timeGlyphs, 60);
    EXPECT_LT(timeGlyphs, GameHud::kTimeWidth * (GameHud::kBarHeight - 8) / 2) << "the bar behind the text is dark";
    // The balance's figures after the sprite, in the balance's colour.
    int balanceGlyphs = 0;
    for (int y = 6; y < 32; ++y)
        for (int x = 34; x < static_cast<int>(GameHud::kBalanceLeft + GameHud::kBalanceWidth); ++x)
            balanceGlyphs += Near(image.At(x, y), kBalance, 60) ? 1 : 0;
    EXPECT_GE(balanceGlyphs, 30);
}

}  // namespace window_app_tests
}  // namespace airport::testing

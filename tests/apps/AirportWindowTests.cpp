// The desktop window: refused without a display, never loaded by the headless game, and its
// screenshot of the starting airport shows the runway, the parked aircraft and the status bar's
// text where they are. The window runs on SDL's screenless "dummy" video driver with its software
// renderer (no X server needed, and no GL libraries loaded); under Xvfb (xvfb-run) it draws the same
// scene.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "apps/support/ReadPng.h"
#include "game/screens/hud/GameHud.h"
#include "apps/support/RunAirport.h"
#include "apps/support/ScopedEnvironment.h"
#include "support/TempFolder.h"

namespace airport::testing {
namespace window_app_tests {

using engine::testing::TempFolder;

// Sets (or, with nullopt, removes) an environment variable for the child processes of one test.
// The stand-in colours of the scene and the status bar's balance colour; the default contract's
// airline (Horizon) flies its aircraft in its livery ("material_livery_horizon" of the pack).
constexpr PngImage::Pixel kRunway{61, 61, 69, 255};
constexpr PngImage::Pixel kHorizonLivery{245, 140, 31, 255};
constexpr PngImage::Pixel kBalance{255, 213, 74, 255};
constexpr PngImage::Pixel kVehicle{235, 191, 26, 255};

bool Near(PngImage::Pixel a, PngImage::Pixel b, int tolerance = 6) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

// The camera the window logged: its pose, vertical field of view and the window's size. Projects a
// world point to window pixels (origin at the top left) as the engine does (Euler angles: yaw about
// up, then pitch about right; no roll in the game's views).
struct LoggedCamera {
    float x = 0, y = 0, z = 0, pitch = 0, yaw = 0, roll = 0, fov = 0;
    int width = 0, height = 0;

    bool Project(float wx, float wy, float wz, int& px, int& py) const {
        const float dx = wx - x, dy = wy - y, dz = wz - z;
        const float a = -yaw * 3.14159265f / 180.0f, b = -pitch * 3.14159265f / 180.0f;
        const float x1 = dx * std::cos(a) + dz * std::sin(a), z1 = -dx * std::sin(a) + dz * std::cos(a);
        const float y2 = dy * std::cos(b) - z1 * std::sin(b), z2 = dy * std::sin(b) + z1 * std::cos(b);
        if (z2 <= 0.5f) return false;
        const float t = std::tan(fov * 0.5f * 3.14159265f / 180.0f), aspect = static_cast<float>(width) / static_cast<float>(height);
        px = static_cast<int>(std::lround((x1 / (z2 * t * aspect) * 0.5f + 0.5f) * static_cast<float>(width)));
        py = static_cast<int>(std::lround((0.5f - y2 / (z2 * t) * 0.5f) * static_cast<float>(height)));
        return px >= 0 && py >= 0 && px < width && py < height;
    }
};

std::optional<LoggedCamera> CameraOf(const std::string& log) {
    static const std::regex kLine(
        R"(\[Window\] Camera position \((-?[0-9.]+), (-?[0-9.]+), (-?[0-9.]+)\), rotation \((-?[0-9.]+), (-?[0-9.]+), (-?[0-9.]+)\), )"
        R"(field of view ([0-9.]+), ([0-9]+)x([0-9]+))");
    std::smatch m;
    if (!std::regex_search(log, m, kLine)) return std::nullopt;
    return LoggedCamera{std::stof(m[1]), std::stof(m[2]), std::stof(m[3]), std::stof(m[4]), std::stof(m[5]), std::stof(m[6]),
                        std::stof(m[7]), std::stoi(m[8]), std::stoi(m[9])};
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
TEST(AirportWindow, AScreenshotOfTheStartingAirportShowsTheRunwayTheParkedAircraftItsVehiclesAndTheHud) {
    ScopedEnvironment driver("SDL_VIDEODRIVER", "dummy");
    TempFolder folder;
    const std::string shot = folder / "airport.png";
    // With the debug overlay, whose HUD status bar is read below.
    const AirportRun run = RunAirport({"--window", "--debug-overlay", "--screenshot", shot, "--screenshot-frame", "40", "--fast-for", "3600",
                                       "--seed", "1", "--data-dir", folder / "data"},
                                      120.0);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    ASSERT_NE(run.err.find("[Airport] Screenshot written: " + shot), std::string::npos) << run.err;
    ASSERT_NE(run.err.find("flights landed 1"), std::string::npos) << run.err;
    const std::optional<LoggedCamera> camera = CameraOf(run.err);
    ASSERT_TRUE(camera) << run.err;
    EXPECT_LT(camera->z, 0.0f) << "the exterior view, from the airfield's near side";
    std::string error;
    const PngImage image = ReadPng(shot, error);
    ASSERT_EQ(error, "");
    ASSERT_EQ(image.width, camera->width);
    ASSERT_EQ(image.height, camera->height);

    // The runway: 860 by 40 metres about (0, 150), 0.2 high; seen where the logged camera puts it.
    int px = 0, py = 0;
    for (const float x : {-300.0f, -150.0f, 200.0f, 380.0f}) {
        ASSERT_TRUE(camera->Project(x, 0.2f, 150, px, py)) << "runway at x " << x << " off screen";
        EXPECT_TRUE(Near(image.At(px, py), kRunway)) << "runway at x " << x;
    }
    ASSERT_TRUE(camera->Project(0, 0, 250, px, py));
    EXPECT_FALSE(Near(image.At(px, py), kRunway)) << "the ground beside the runway";

    // The aircraft stands on the 40 by 60 metre ramp about (100, 470): in its airline's livery.
    int aircraftPixels = 0;
    for (float x = 80; x <= 120; x += 1)
        for (float z = 440; z <= 500; z += 1)
            if (camera->Project(x, 5, z, px, py)) aircraftPixels += Near(image.At(px, py), kHorizonLivery) ? 1 : 0;
    EXPECT_GE(aircraftPixels, 20);

    // The starting vehicles stand on their depot's lot: yellow boxes (tops, and sides shaded by the
    // sun's side to 0.45 to 0.8 of them), below the HUD's bar.
    int vehiclePixels = 0;
    for (int y = static_cast<int>(GameHud::kBarHeight) + 2; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            const PngImage::Pixel p = image.At(x, y);
            const float shade = static_cast<float>(p.r) / kVehicle.r;
            if (shade < 0.44f || shade > 1.01f) continue;
            const auto scaled = [shade](uint8_t c) { return static_cast<uint8_t>(std::lround(c * shade)); };
            vehiclePixels += Near(p, PngImage::Pixel{scaled(kVehicle.r), scaled(kVehicle.g), scaled(kVehicle.b), 255}, 3) ? 1 : 0;
        }
    EXPECT_GE(vehiclePixels, 10);

    // The HUD's top bar: the balance behind the money sprite in its colour, the game time's text
    // light on the dark bar.
    EXPECT_GE(CountNear(image, kBalance, 12, 6, 20, 24, 10), 15) << "the money glyph";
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

// Without the debug overlay (F1) the HUD's status bar is not drawn: the window's top rows are the
// progression strip's, without the bar's game time (the strip is bare between the balance and the
// premium currency, where the time's text begins).
TEST(AirportWindow, TheStatusBarShowsOnlyWithTheDebugOverlay) {
    ScopedEnvironment driver("SDL_VIDEODRIVER", "dummy");
    TempFolder folder;
    const std::string shot = folder / "plain.png";
    const AirportRun run = RunAirport({"--window", "--screenshot", shot, "--screenshot-frame", "40", "--fast-for", "3600", "--seed", "1",
                                       "--data-dir", folder / "data"},
                                      120.0);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    std::string error;
    const PngImage image = ReadPng(shot, error);
    ASSERT_EQ(error, "");
    int light = 0;
    for (int y = 2; y < static_cast<int>(GameHud::kBarHeight) - 2; ++y)
        for (int x = static_cast<int>(GameHud::kTimeLeft) + 12; x < static_cast<int>(GameHud::kTimeLeft) + 88; ++x) {
            const PngImage::Pixel p = image.At(x, y);
            light += p.r > 180 && p.g > 180 && p.b > 180 ? 1 : 0;
        }
    EXPECT_LT(light, 10) << "the status bar's game time";
    // The strip's level box (its orange square at its left) is drawn, along the window's top.
    EXPECT_TRUE(Near(image.At(37, 30), PngImage::Pixel{242, 166, 38, 255}, 40)) << int(image.At(37, 30).r) << " " << int(image.At(37, 30).g);
}

}  // namespace window_app_tests
}  // namespace airport::testing

namespace airport::testing {
namespace window_app_tests {

// The opening move: frame 2 shows the starting pose, farther out; frame 200 the airfield's.
TEST(AirportWindow, TheOpeningMoveBringsTheCameraFromTheStartingPoseToTheAirfield) {
    ScopedEnvironment driver("SDL_VIDEODRIVER", "dummy");
    TempFolder folder;
    std::vector<std::optional<LoggedCamera>> cameras;
    std::vector<PngImage> images;
    for (const char* frame : {"2", "200"}) {
        const std::string shot = folder / (std::string("frame") + frame + ".png");
        // 20 game seconds a frame: two hours hold 360 frames.
        const AirportRun run = RunAirport({"--window", "--screenshot", shot, "--screenshot-frame", frame, "--fast-for", "7200", "--seed", "1",
                                           "--data-dir", folder / (std::string("data") + frame)},
                                          120.0);
        ASSERT_EQ(run.exitCode, 0) << run.err;
        cameras.push_back(CameraOf(run.err));
        ASSERT_TRUE(cameras.back()) << run.err;
        std::string error;
        images.push_back(ReadPng(shot, error));
        ASSERT_EQ(error, "");
    }
    EXPECT_GT(cameras[0]->y, cameras[1]->y + 100.0f) << "the starting pose is farther out";
    ASSERT_EQ(images[0].width, images[1].width);
    int differing = 0;
    for (int y = 40; y < images[0].height; y += 4)
        for (int x = 0; x < images[0].width; x += 4) differing += Near(images[0].At(x, y), images[1].At(x, y)) ? 0 : 1;
    EXPECT_GT(differing, 2000) << "the two frames show the airport at different sizes";
}

}  // namespace window_app_tests
}  // namespace airport::testing

namespace airport::testing {
namespace window_app_tests {

// The passengers' outfit colours (PassengerVisual::OutfitColors), as the window draws a capsule's
// top; its sides are the same colours shaded to 0.8 and 0.65.
const std::vector<PngImage::Pixel>& OutfitColours() {
    static const std::vector<PngImage::Pixel> colours = [] {
        const float base[8][3] = {{0.86f, 0.12f, 0.28f}, {0.12f, 0.30f, 0.86f}, {0.05f, 0.58f, 0.45f}, {0.52f, 0.20f, 0.75f},
                                  {0.98f, 0.60f, 0.78f}, {0.10f, 0.82f, 0.92f}, {0.60f, 0.88f, 0.12f}, {0.12f, 0.14f, 0.48f}};
        std::vector<PngImage::Pixel> out;
        for (const auto& c : base)
            for (const float shade : {1.0f, 0.8f, 0.65f}) {
                auto byte = [shade](float v) { return static_cast<uint8_t>(std::lround(std::lround(v * 255.0f) * shade)); };
                out.push_back({byte(c[0]), byte(c[1]), byte(c[2]), 255});
            }
        return out;
    }();
    return colours;
}

// The first flight's passengers walk out through the terminal from about 06:15 to 07:00: the view
// switch once the camera's opening move is over (the homepage's first button), then the
// terminal seen from above with its passengers in their outfits' colours.
TEST(AirportWindow, TheInteriorViewShowsThePassengersInTheirOutfitsColours) {
    ScopedEnvironment driver("SDL_VIDEODRIVER", "dummy");
    TempFolder folder;
    const std::string shot = folder / "terminal.png";
    const AirportRun run = RunAirport({"--window", "--screenshot", shot, "--screenshot-frame", "150", "--fast-for", "7200", "--seed", "1",
                                       "--test-input", "105:click:88,688", "--data-dir", folder / "data"},
                                      120.0);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::optional<LoggedCamera> camera = CameraOf(run.err);
    ASSERT_TRUE(camera) << run.err;
    EXPECT_GT(camera->z, 300.0f) << "the interior view, over the terminal";
    std::string error;
    const PngImage image = ReadPng(shot, error);
    ASSERT_EQ(error, "");
    int outfits = 0;
    for (int y = 60; y < image.height - 70; ++y)
        for (int x = 0; x < image.width; ++x) {
            const PngImage::Pixel p = image.At(x, y);
            for (const PngImage::Pixel& colour : OutfitColours())
                if (Near(p, colour, 3)) {
                    ++outfits;
                    break;
                }
        }
    EXPECT_GE(outfits, 12) << "a few passengers' capsules";
}

}  // namespace window_app_tests
}  // namespace airport::testing

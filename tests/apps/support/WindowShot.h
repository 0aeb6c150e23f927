#pragma once
// The scaffolding the app tests share: text files given to a run of the game (input scripts,
// settings) written and read whole, and one run of the game in its window with the PNG it wrote.
// The window runs on whatever SDL_VIDEODRIVER the test sets (DummyVideoDriver).
#include <optional>
#include <string>
#include <vector>

#include "apps/support/ReadPng.h"
#include "apps/support/RunAirport.h"
#include "support/TempFolder.h"

namespace airport::testing {

// A file of the folder holding `text`; gives its path.
std::string Write(const engine::testing::TempFolder& folder, const std::string& name, const std::string& text);
// A file's whole text (empty when it cannot be read).
std::string Read(const std::string& path);

// How the window's run goes: a fresh game in a data folder of its own, `fastFor` game seconds
// unthrottled, its window written after `frame` frames.
struct WindowRun {
    int frame = 60;
    int fastFor = 7200;
    std::optional<int> seed = 1;
    std::string inputScript{};            // passed as --input-script (written beside the shot) when not empty
    std::vector<std::string> testInputs{};  // each passed as --test-input
    std::vector<std::string> extra{};     // further arguments
    bool tutorialOff = false;             // the data folder's tutorial switched off before the run
    double timeoutSeconds = 120.0;
};

struct WindowShot {
    AirportRun run;
    PngImage image;     // empty (width 0) when the run failed or its PNG did not read
    std::string error;  // why the PNG did not read
};

// Runs the game so, its shot at folder/NAME.png and its data in folder/data-NAME.
WindowShot ShootWindow(const engine::testing::TempFolder& folder, const std::string& name, const WindowRun& how);

}  // namespace airport::testing

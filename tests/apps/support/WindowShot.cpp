/*
 * Turns a WindowRun into a command line, runs the game with it and reads the PNG back, with two
 * helpers that write and read whole text files.
 */
#include "apps/support/WindowShot.h"

#include <fstream>
#include <iterator>

namespace airport::testing {

std::string Write(const engine::testing::TempFolder& folder, const std::string& name, const std::string& text) {
    const std::string path = folder / name;
    // The temporary stream closes at the end of this statement, so the text is written out before
    // a child process opens the path.
    std::ofstream(path) << text;
    return path;
}

std::string Read(const std::string& path) {
    std::ifstream file(path);
    return std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
}

WindowShot ShootWindow(const engine::testing::TempFolder& folder, const std::string& name, const WindowRun& how) {
    const std::string shot = folder / (name + ".png");
    std::vector<std::string> args{"--window", "--screenshot", shot, "--screenshot-frame", std::to_string(how.frame),
                                  "--fast-for", std::to_string(how.fastFor), "--data-dir", folder / ("data-" + name)};
    if (how.seed) {
        args.push_back("--seed");
        args.push_back(std::to_string(*how.seed));
    }
    if (!how.inputScript.empty()) {
        args.push_back("--input-script");
        args.push_back(Write(folder, name + ".txt", how.inputScript));
    }
    for (const std::string& input : how.testInputs) {
        args.push_back("--test-input");
        args.push_back(input);
    }
    args.insert(args.end(), how.extra.begin(), how.extra.end());
    // Must come before the run, since the switch is for a data folder's first start.
    if (how.tutorialOff) SwitchTutorialOff(folder / ("data-" + name));
    WindowShot result;
    result.run = RunAirport(args, how.timeoutSeconds);
    // The PNG is read only after exit code 0; any other code leaves the image empty.
    if (result.run.exitCode == 0)
        result.image = ReadPng(shot, result.error);
    else
        result.error = "the run exited " + std::to_string(result.run.exitCode);
    return result;
}

}  // namespace airport::testing

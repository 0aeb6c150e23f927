// Start-up of the game executable to its first frame, as a player meets it: the built `airport`
// run as a child process for one frame of play (--fast-for 20: one frame at the top game speed),
// then its quit. "Fresh" starts on an empty data folder (a new save, the default airport placed);
// "ExistingSave" on the data folder a first run left behind (the save opened, its buildables
// restored); "WeekSave" on a data folder that played a week first (a week's ledger, flights and
// records). The time is the child's whole run, wall clock, so it includes process start and quit.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

extern char** environ;

namespace airport {
namespace {

std::filesystem::path NewFolder() {
    char pattern[] = "/tmp/airport-startup-XXXXXX";
    if (!mkdtemp(pattern)) throw std::runtime_error("cannot make a temporary folder");
    return pattern;
}

// Runs the game for `seconds` of game time (20: one frame) on `dataDir`; throws unless it exits 0.
void Run(const std::filesystem::path& dataDir, const char* seconds) {
    std::vector<std::string> args = {AIRPORT_EXECUTABLE, "--fast-for",  seconds,       "--seed", "1", "--data-dir",
                                     dataDir.string(),   "--content",   AIRPORT_SOURCE_CONTENT_DIR, "--log-level", "error"};
    std::vector<char*> argv;
    for (std::string& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) throw std::runtime_error("cannot start the game");
    int status = 0;
    if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error("the game did not run its frame");
}

void RunOneFrame(const std::filesystem::path& dataDir) { Run(dataDir, "20"); }

void BM_StartupFresh(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        const std::filesystem::path folder = NewFolder();
        state.ResumeTiming();
        RunOneFrame(folder);
        state.PauseTiming();
        std::filesystem::remove_all(folder);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StartupFresh)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);

void BM_StartupExistingSave(benchmark::State& state) {
    const std::filesystem::path folder = NewFolder();
    RunOneFrame(folder);  // makes the save
    for (auto _ : state) RunOneFrame(folder);
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_StartupExistingSave)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);

void BM_StartupWeekSave(benchmark::State& state) {
    const std::filesystem::path folder = NewFolder();
    Run(folder, "604800");  // a week of play
    for (auto _ : state) RunOneFrame(folder);
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_StartupWeekSave)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);

}  // namespace
}  // namespace airport

/*
 * Runs the game as a child process, gathers its standard output and error through two pipes and
 * turns its end into an exit code. The public run functions differ only in the signal and trigger
 * they hand to one shared routine. Its single poll loop empties both pipes, so that neither fills
 * up and blocks the game, while it also watches the trigger and the deadline. The child is reaped
 * only after that loop.
 */
#include "apps/support/RunAirport.h"

#include <algorithm>

#include <fcntl.h>
#include <grp.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace airport::testing {

namespace {

// Reads at most 4096 bytes a call, leaving the rest to the next poll. End of file or a real error
// closes the stream; an interrupted read leaves it open for another try.
void Drain(int fd, std::string& into, bool& open) {
    char buffer[4096];
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n > 0) into.append(buffer, static_cast<size_t>(n));
    else if (n == 0 || errno != EINTR) open = false;
}

// `signal` (when not 0) is sent once, as soon as `trigger` exists (or, with `onLog`, as soon as
// standard error holds it).
AirportRun Run(const std::vector<std::string>& args, double timeoutSeconds, std::optional<uid_t> asUser, int signal,
               const std::string& trigger, bool onLog = false) {
    int outPipe[2];
    int errPipe[2];
    // dup2 clears close-on-exec on its copies, so the game keeps just its standard streams and the
    // pipes' ends close with them.
    if (::pipe2(outPipe, O_CLOEXEC) != 0 || ::pipe2(errPipe, O_CLOEXEC) != 0) throw std::runtime_error("pipe failed");

    std::vector<char*> argv;
    std::string exe = AIRPORT_EXECUTABLE;
    argv.push_back(exe.data());
    std::vector<std::string> copies(args);
    // Runs where someone could tap (the window, an input script) would otherwise stop at the daily
    // rewards' popup after the first funnel: the game confirms it, as it does headless, unless the
    // test sets the device time (the daily rewards' own tests, which tap it themselves).
    const auto has = [&](const char* flag) { return std::find(copies.begin(), copies.end(), flag) != copies.end(); };
    if ((has("--window") || has("--input-script")) && !has("--device-time") && !has("--confirm-daily-rewards"))
        copies.push_back("--confirm-daily-rewards");
    // Taken only now, because the push_back above may move the strings and leave earlier pointers
    // dangling.
    for (auto& a : copies) argv.push_back(a.data());
    argv.push_back(nullptr);

    const pid_t pid = ::fork();
    if (pid < 0) throw std::runtime_error("fork failed");
    if (pid == 0) {
        ::dup2(outPipe[1], STDOUT_FILENO);
        ::dup2(errPipe[1], STDERR_FILENO);
        const int devNull = ::open("/dev/null", O_RDONLY);
        if (devNull >= 0) ::dup2(devNull, STDIN_FILENO);
        // The order matters: once setuid has given up root, the groups could no longer be changed.
        // A failure shows as exit code 126, a failed exec as 127.
        if (asUser && (::setgroups(0, nullptr) != 0 || ::setgid(*asUser) != 0 || ::setuid(*asUser) != 0)) ::_exit(126);
        ::execv(exe.c_str(), argv.data());
        ::_exit(127);
    }
    ::close(outPipe[1]);
    ::close(errPipe[1]);

    AirportRun run;
    bool outOpen = true;
    bool errOpen = true;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(timeoutSeconds);
    bool killed = false;
    bool toSignal = signal != 0;
    while (outOpen || errOpen) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) {
            ::kill(pid, SIGKILL);
            killed = true;
            break;
        }
        // The whole text so far is searched, so a trigger split between two reads is still found.
        if (toSignal && (onLog ? run.err.find(trigger) != std::string::npos : std::filesystem::exists(trigger))) {
            ::kill(pid, signal);
            toSignal = false;
        }
        // poll ignores a negative descriptor, which drops a finished pipe while the other is still
        // read.
        pollfd fds[2] = {{outOpen ? outPipe[0] : -1, POLLIN, 0}, {errOpen ? errPipe[0] : -1, POLLIN, 0}};
        // While the signal waits for its trigger, look again every millisecond.
        const int wait = toSignal ? 1 : static_cast<int>(left.count());
        // An interrupted wait starts the loop again, with the time left computed afresh.
        if (::poll(fds, 2, wait) < 0) continue;
        // Any event counts, a hang-up too: the remaining bytes are read first, then the end of
        // file.
        if (fds[0].revents) Drain(outPipe[0], run.out, outOpen);
        if (fds[1].revents) Drain(errPipe[0], run.err, errOpen);
    }
    ::close(outPipe[0]);
    ::close(errPipe[0]);

    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    // A game ended by a signal reports 128 plus its number, as shells do: SIGKILL (9) gives 137.
    if (WIFEXITED(status)) run.exitCode = WEXITSTATUS(status);
    else if (WIFSIGNALED(status)) run.exitCode = 128 + WTERMSIG(status);
    if (killed) run.err += "\n[test] the game did not stop in time and was killed\n";
    return run;
}

}  // namespace

AirportRun RunAirport(const std::vector<std::string>& args, double timeoutSeconds, std::optional<uid_t> asUser) {
    // Signal 0 means none is sent, so the empty trigger is never looked at.
    return Run(args, timeoutSeconds, asUser, 0, {});
}

AirportRun RunAirportSignalled(const std::vector<std::string>& args, int signal, const std::string& trigger,
                               double timeoutSeconds) {
    return Run(args, timeoutSeconds, std::nullopt, signal, trigger);
}

AirportRun RunAirportSignalledOnLog(const std::vector<std::string>& args, int signal, const std::string& line,
                                    double timeoutSeconds) {
    return Run(args, timeoutSeconds, std::nullopt, signal, line, true);
}

std::string SourceContentDir() { return AIRPORT_SOURCE_CONTENT_DIR; }

void SwitchTutorialOff(const std::string& dataDir) {
    // The stream below creates no folders, and it replaces any prefs.json already there, so call
    // this before the run that should read it.
    std::filesystem::create_directories(dataDir);
    std::ofstream(std::filesystem::path(dataDir) / "prefs.json")
        << R"({"format": 1, "entries": [{"key": "FunnelsToggled", "type": "int", "value": 0}]})" << "\n";
}

}  // namespace airport::testing

#pragma once
// Runs the game executable as a child process and collects its exit code and output, so start-up
// refusals are checked the way a player meets them.
#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

namespace airport::testing {

struct AirportRun {
    int exitCode = -1;  // the exit status, or 128 + signal number when the child was killed
    std::string out;
    std::string err;
};

// Runs the built `airport` with `args`; gives up (and kills the child) after `timeoutSeconds`.
// A run with --window or --input-script and without --device-time also gets
// --confirm-daily-rewards: the game confirms the daily rewards' popup for the player.
// With `asUser` (a process run by root only), the child drops to that user and group first; it
// exits with 126 when it cannot.
AirportRun RunAirport(const std::vector<std::string>& args, double timeoutSeconds = 60.0,
                      std::optional<uid_t> asUser = std::nullopt);

// The unprivileged user of the system, for runs that must not have root's rights.
constexpr uid_t kNobody = 65534;

// As RunAirport, and sends `signal` once to the child as soon as `trigger` exists (for example
// the data folder, which the game creates first in its start-up).
AirportRun RunAirportSignalled(const std::vector<std::string>& args, int signal, const std::string& trigger,
                               double timeoutSeconds = 60.0);

// As RunAirport, and sends `signal` once to the child as soon as its standard error holds `line`
// (for example a log line written once start-up is complete).
AirportRun RunAirportSignalledOnLog(const std::vector<std::string>& args, int signal, const std::string& line,
                                    double timeoutSeconds = 60.0);

// The default content pack of the source tree, to copy and break in tests.
std::string SourceContentDir();

// Switches the tutorial off ("FunnelsToggled" 0) in a data folder before its first run, for tests
// of something else that a funnel would hold up (its pause, its dialog, an unfinished first session).
void SwitchTutorialOff(const std::string& dataDir);

}  // namespace airport::testing

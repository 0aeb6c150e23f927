// The local backend program and the game against it: the server started on a free port prints its
// address first and stops on SIGTERM; the game with --backend logs in, its "game_started" carries
// the server's player id, the same on a second run of its data folder and another for a new
// folder; with the server down it still starts and plays; a bad --backend is a usage error.
#include <gtest/gtest.h>

#include <filesystem>

#include <csignal>
#include <cstdio>
#include <regex>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

#include "apps/support/RunAirport.h"
#include "support/TempFolder.h"

namespace airport::testing {
namespace {

using engine::testing::TempFolder;

// The backend program, running until destroyed (SIGTERM, then waited for).
class BackendProcess {
public:
    explicit BackendProcess(const std::string& dataFile) {
        int fds[2];
        if (pipe(fds) != 0) return;
        pid_ = fork();
        if (pid_ == 0) {
            dup2(fds[1], STDOUT_FILENO);
            close(fds[0]);
            close(fds[1]);
            execl(AIRPORT_BACKEND_EXECUTABLE, AIRPORT_BACKEND_EXECUTABLE, "--port", "0", "--data", dataFile.c_str(), static_cast<char*>(nullptr));
            _exit(127);
        }
        close(fds[1]);
        out_ = fdopen(fds[0], "r");
        char line[256] = {};
        if (out_ && fgets(line, sizeof line, out_)) firstLine = line;
    }
    ~BackendProcess() { Stop(); }
    int Stop() {
        if (pid_ <= 0) return exitCode_;
        kill(pid_, SIGTERM);
        int status = 0;
        waitpid(pid_, &status, 0);
        pid_ = -1;
        if (out_) fclose(out_);
        out_ = nullptr;
        exitCode_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        return exitCode_;
    }
    std::string Url() const {
        std::smatch match;
        static const std::regex pattern(R"(Listening on (http://127\.0\.0\.1:[0-9]+))");
        return std::regex_search(firstLine, match, pattern) ? match[1].str() : std::string();
    }
    std::string firstLine;

private:
    pid_t pid_ = -1;
    FILE* out_ = nullptr;
    int exitCode_ = -1;
};

std::string GameStartedPlayerId(const std::string& log) {
    std::smatch match;
    static const std::regex pattern(R"(\[Analytics\] game_started  - \(player_id, ([^)]*)\))");
    return std::regex_search(log, match, pattern) ? match[1].str() : std::string("(none)");
}

TEST(BackendServerApp, TheGameLogsInToTheServerAsTheSamePlayerForItsDataFolder) {
    TempFolder server;
    BackendProcess backend((server.Path() / "backend.db").string());
    const std::string url = backend.Url();
    ASSERT_FALSE(url.empty()) << backend.firstLine;

    TempFolder first;
    TempFolder second;
    auto play = [&url](const TempFolder& folder) {
        return RunAirport({"--data-dir", folder.Path().string(), "--fast-for", "600", "--seed", "1", "--backend", url});
    };
    const AirportRun run1 = play(first);
    ASSERT_EQ(run1.exitCode, 0) << run1.err;
    EXPECT_NE(run1.err.find("[PlayFab] Login successful!"), std::string::npos);
    EXPECT_NE(run1.err.find("[Auth] Login with device ID"), std::string::npos);
    const std::string player = GameStartedPlayerId(run1.err);
    EXPECT_EQ(player.size(), 16u) << player;
    const AirportRun run2 = play(first);
    ASSERT_EQ(run2.exitCode, 0) << run2.err;
    EXPECT_EQ(GameStartedPlayerId(run2.err), player);
    const AirportRun other = play(second);
    ASSERT_EQ(other.exitCode, 0) << other.err;
    EXPECT_NE(GameStartedPlayerId(other.err), player);
    EXPECT_EQ(GameStartedPlayerId(other.err).size(), 16u);
    EXPECT_EQ(backend.Stop(), 0);

    // The server is down now: the game starts and plays without a login.
    const AirportRun offline = play(first);
    EXPECT_EQ(offline.exitCode, 0) << offline.err;
    EXPECT_EQ(offline.err.find("[PlayFab] Login successful!"), std::string::npos);
    EXPECT_NE(offline.err.find("ConnectionError"), std::string::npos);
}

TEST(BackendServerApp, AnOfflineReplayUploadsTheSaveAndAStartWithoutALocalSaveRestoresIt) {
    TempFolder server;
    BackendProcess backend((server.Path() / "backend.db").string());
    const std::string url = backend.Url();
    ASSERT_FALSE(url.empty()) << backend.firstLine;
    TempFolder data;
    const std::string dir = data.Path().string();
    const AirportRun first = RunAirport({"--data-dir", dir, "--fast-for", "600", "--seed", "1", "--backend", url});
    ASSERT_EQ(first.exitCode, 0) << first.err;
    EXPECT_NE(first.err.find("(reason, File not found)"), std::string::npos) << "a new player has no cloud copy";
    // The replay's end asks for the backup, which uploads the normal copy first (the backup copy
    // may still be on its way when the run stops right after the replay). A game day of play after
    // it leaves the upload its time even where the optimised game plays the day in a fraction of a
    // second.
    const AirportRun replay = RunAirport({"--data-dir", dir, "--skip-time", "3600", "--fast-for", "86400", "--seed", "1", "--backend", url});
    ASSERT_EQ(replay.exitCode, 0) << replay.err;
    const size_t uploaded = replay.err.find("[PlayFab] Save uploaded successfully");
    ASSERT_NE(uploaded, std::string::npos) << replay.err;
    const std::string saved = TempFolder::Read(data.Path() / "UserSave.db");

    std::filesystem::remove(data.Path() / "UserSave.db");
    std::filesystem::remove(data.Path() / "UserSave.db-journal");
    const AirportRun restored = RunAirport({"--data-dir", dir, "--fast-for", "60", "--seed", "1", "--backend", url});
    ASSERT_EQ(restored.exitCode, 0) << restored.err;
    EXPECT_NE(restored.err.find("[PlayFab] Save successfully downloaded"), std::string::npos) << restored.err;
    EXPECT_NE(restored.err.find("Save file successfully loaded!"), std::string::npos);
    EXPECT_EQ(restored.err.find("Save created"), std::string::npos) << "no new game over the cloud copy";
    EXPECT_FALSE(saved.empty());
    EXPECT_EQ(backend.Stop(), 0);
}

TEST(BackendServerApp, ABackendAddressThatIsNotHttpIsAUsageError) {
    TempFolder folder;
    for (const char* bad : {"ftp://127.0.0.1:1", "127.0.0.1:8080", "http://host/path"}) {
        const AirportRun run = RunAirport({"--data-dir", folder.Path().string(), "--backend", bad});
        EXPECT_EQ(run.exitCode, 2) << bad;
    }
}

}  // namespace
}  // namespace airport::testing

// The game with downloadable content: the local backend serves the sample bucket (--content-dir)
// on a free port; with --content-url and a remote configuration naming the sample bucket and its
// airline, start-up downloads and merges it, a day's play saves the airline's record, and the
// next start downloads nothing. A bundle of the wrong hash stops start-up with the loading
// screen's message.
#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <regex>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

#include <sqlite3.h>

#include "apps/support/RunAirport.h"
#include "support/TempFolder.h"

namespace airport::testing {
namespace {

namespace fs = std::filesystem;
using engine::testing::TempFolder;

// The fixtures are reached from the source content folder. Both tests copy the sample bucket
// before serving it, so whatever they change stays out of the source tree.
fs::path SampleBuckets() { return fs::path(SourceContentDir()) / ".." / "tests" / "data" / "remote_content"; }

// The backend program serving a content folder, until destroyed.
class ContentServer {
public:
    // Returns once the backend has written its first line or closed its output, so no sleep or
    // polling is needed before Url(). Port 0 lets the system pick a free port, which can then be
    // learnt from that line alone. If the start fails, firstLine stays empty.
    explicit ContentServer(const std::string& contentDir) {
        int fds[2];
        if (pipe(fds) != 0) return;
        pid_ = fork();
        if (pid_ == 0) {
            dup2(fds[1], STDOUT_FILENO);
            close(fds[0]);
            close(fds[1]);
            execl(AIRPORT_BACKEND_EXECUTABLE, AIRPORT_BACKEND_EXECUTABLE, "--port", "0", "--content-dir", contentDir.c_str(),
                  static_cast<char*>(nullptr));
            // Reached when execl fails. _exit skips the exit handlers and stdio buffers the child
            // inherited from the test process.
            _exit(127);
        }
        // The parent must give up its copy of the write end: otherwise fgets would wait forever on
        // a backend that died without printing, as the pipe would not reach end of file.
        close(fds[1]);
        // Kept open for the object's life, since closing the read end would break the pipe for
        // anything the backend prints later.
        out_ = fdopen(fds[0], "r");
        char line[256] = {};
        if (out_ && fgets(line, sizeof line, out_)) firstLine = line;
    }
    ~ContentServer() {
        // kill with 0 or -1 would signal a whole group of processes, the test's own included.
        if (pid_ <= 0) return;
        kill(pid_, SIGTERM);
        int status = 0;
        // Waits for the backend to end and reaps it, so it is gone before the folder it serves is
        // removed.
        waitpid(pid_, &status, 0);
        if (out_) fclose(out_);
    }
    std::string Url() const {
        std::smatch match;
        static const std::regex pattern(R"(Listening on (http://127\.0\.0\.1:[0-9]+))");
        return std::regex_search(firstLine, match, pattern) ? match[1].str() + "/content" : std::string();
    }
    std::string firstLine;

private:
    pid_t pid_ = -1;
    FILE* out_ = nullptr;
};

// Gives -1 when the save cannot be opened or queried, which keeps that apart from 0, a readable
// save without the airline. Read-only opening also means a missing save is not created by the
// check.
int AirlineRows(const fs::path& save, const std::string& id) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(save.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) return -1;
    sqlite3_stmt* statement = nullptr;
    int count = -1;
    if (sqlite3_prepare_v2(db, "SELECT COUNT(*) FROM player_airline WHERE airline_id = ?", -1, &statement, nullptr) == SQLITE_OK) {
        sqlite3_bind_text(statement, 1, id.c_str(), -1, SQLITE_TRANSIENT);
        if (sqlite3_step(statement) == SQLITE_ROW) count = sqlite3_column_int(statement, 0);
    }
    // The statement goes first, as sqlite3_close refuses a connection that still has one.
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return count;
}

// Must run before the game starts on this data folder. The bucket and badge names match the
// sample/latest folders of the served content and of the cache.
void WriteRemoteConfig(const fs::path& data) {
    TempFolder::Write(data / "RemoteConfig.json",
                      R"({"CCD_CONFIG_KEY": {"bucketId": "sample", "badgeName": "latest"}, "remote_airlines": {"_items": ["remote_sample"]}})");
}

TEST(RemoteContentApp, StartUpDownloadsTheSampleAirlineSavesItsRecordAndTheNextStartDownloadsNothing) {
    TempFolder content;
    fs::copy(SampleBuckets() / "sample", content.Path() / "sample", fs::copy_options::recursive);
    // Declared after the content folder, so it is destroyed before it.
    ContentServer server(content.Path().string());
    ASSERT_FALSE(server.Url().empty()) << server.firstLine;
    TempFolder dir;
    WriteRemoteConfig(dir.Path() / "data");
    const std::vector<std::string> args = {"--data-dir", dir / "data", "--content-url", server.Url(), "--fast-for", "3600", "--seed", "1",
                                           "--log-level", "verbose"};
    const AirportRun first = RunAirport(args, 120);
    ASSERT_EQ(first.exitCode, 0) << first.err;
    for (const char* line : {"[CDN] Catalogs updated", "[CDN] Download new dependencies for remote_sample...",
                             "[CDN] Dependencies downloaded for key remote_sample", "[CDN] 1 airline config found",
                             "[CDN] 1 aircraft liveries found", "(downloading remote_sample: "})
        EXPECT_NE(first.err.find(line), std::string::npos) << line << "\n" << first.err;
    EXPECT_TRUE(fs::exists(dir.Path() / "data" / "ContentCache" / "sample" / "latest" / "catalog.json"));
    EXPECT_EQ(AirlineRows(dir.Path() / "data" / "UserSave.db", "airline_remote_sample"), 1);

    // Same arguments and data folder, so the cache and save of the first run are what this one
    // finds.
    const AirportRun second = RunAirport(args, 120);
    ASSERT_EQ(second.exitCode, 0) << second.err;
    EXPECT_NE(second.err.find("[CDN] No catalog updates"), std::string::npos) << second.err;
    EXPECT_NE(second.err.find("[CDN] Download size for key remote_sample is 0 bytes."), std::string::npos) << second.err;
    EXPECT_EQ(second.err.find("[CDN] Download new dependencies"), std::string::npos) << second.err;
    // Still one row: the second merge neither drops nor doubles the record.
    EXPECT_EQ(AirlineRows(dir.Path() / "data" / "UserSave.db", "airline_remote_sample"), 1);
}

TEST(RemoteContentApp, ABundleOfTheWrongHashStopsStartUpWithTheLoadingScreensMessage) {
    TempFolder content;
    fs::copy(SampleBuckets() / "sample", content.Path() / "sample", fs::copy_options::recursive);
    {
        // Another bundle under the same name: its digest is not the catalogue's.
        std::FILE* bundle = std::fopen((content.Path() / "sample" / "latest" / "bundles" / "remote_sample.zip").c_str(), "r+b");
        ASSERT_NE(bundle, nullptr);
        // Overwrites one byte in place, as "r+b" does not truncate: the length stays the same and
        // the digest changes.
        std::fseek(bundle, 30, SEEK_SET);
        std::fputc('X', bundle);
        std::fclose(bundle);
    }
    ContentServer server(content.Path().string());
    TempFolder dir;
    WriteRemoteConfig(dir.Path() / "data");
    const AirportRun run = RunAirport({"--data-dir", dir / "data", "--content-url", server.Url(), "--run-for", "5"}, 60);
    EXPECT_EQ(run.exitCode, 1) << run.err;
    EXPECT_NE(run.err.find("airport: cannot bring in the downloadable content: "), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("does not have the catalogue's SHA-256"), std::string::npos) << run.err;
    EXPECT_FALSE(fs::exists(dir.Path() / "data" / "ContentCache" / "sample" / "latest" / "bundles")) << "nothing of it is kept";
    // The refusal comes before a save is made.
    EXPECT_FALSE(fs::exists(dir.Path() / "data" / "UserSave.db"));
}

}  // namespace
}  // namespace airport::testing

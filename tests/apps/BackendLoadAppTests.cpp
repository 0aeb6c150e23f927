// The backend program under its load tool, a small bound on each store: 50 players of 20
// requests each (logins, user data, a cloud save up and down, a coupon, the title) pass with no
// error and no lost write on SQLite and on PostgreSQL (a throwaway server; skipped with the reason
// when PostgreSQL's server programs are missing, failed under AIRPORT_REQUIRE_POSTGRES). The tool
// refuses any address but 127.0.0.1; the server refuses a store address that is not PostgreSQL's
// and a secret file others may read.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <regex>
#include <string>
#include <vector>

#include "support/TempFolder.h"
#include "support/ThrowawayPostgres.h"

namespace airport::testing {
namespace backend_load_app_tests {

using engine::testing::TempFolder;

// A program's exit code and standard output.
struct Ran {
    // Stays -1 when the pipe cannot be made, which no finished program gives, since those yield 0
    // or more.
    int exitCode = -1;
    std::string out;
};

// Runs args[0] as a path, with no search of PATH, and returns once the program has ended. Both its
// output streams go into one pipe, so out also holds the error messages the tests look for. A
// program that does not stop by itself would hang the test here.
Ran RunProgram(const std::vector<std::string>& args) {
    int fds[2];
    if (pipe(fds) != 0) return {};
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(fds[1], STDOUT_FILENO);
        dup2(fds[1], STDERR_FILENO);
        close(fds[0]);
        close(fds[1]);
        // The pointers borrow the strings in args, which outlive the exec; execv needs the closing
        // null.
        std::vector<char*> argv;
        for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        // Reached only if execv fails. _exit leaves without running the test process's exit
        // handlers or flushing its copied stdio buffers a second time.
        _exit(127);
    }
    // While the parent holds a write end, read never reports the end of the output and the loop
    // below would not finish.
    close(fds[1]);
    Ran ran;
    char chunk[4096];
    // Reading comes before waitpid: a child that fills the pipe blocks until someone reads, so
    // waiting first could deadlock.
    ssize_t n = 0;
    while ((n = read(fds[0], chunk, sizeof chunk)) > 0) ran.out.append(chunk, static_cast<size_t>(n));
    close(fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    // A program ended by a signal gives 128 plus its number, so SIGTERM (15) reads as 143.
    ran.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return ran;
}

// The backend program with the given store arguments, until destroyed.
class Backend {
public:
    // Returns once the server has printed its first line or closed its output, so a test can ask
    // for Url() straight away. Port 0 lets the system choose a free port, which is known only from
    // that line. Standard error is not captured and stays the test's own.
    explicit Backend(std::vector<std::string> args) {
        int fds[2];
        if (pipe(fds) != 0) return;
        args.insert(args.begin(), {AIRPORT_BACKEND_EXECUTABLE, "--port", "0"});
        pid_ = fork();
        if (pid_ == 0) {
            dup2(fds[1], STDOUT_FILENO);
            close(fds[0]);
            close(fds[1]);
            std::vector<char*> argv;
            for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
            argv.push_back(nullptr);
            execv(argv[0], argv.data());
            _exit(127);
        }
        close(fds[1]);
        // The stream now owns the descriptor, and fclose in the destructor closes both.
        out_ = fdopen(fds[0], "r");
        char line[256] = {};
        if (out_ && fgets(line, sizeof line, out_)) firstLine = line;
    }
    // The pid check matters: kill with -1 would signal every process the user may signal. The pipe
    // is closed after the wait, so the server can still write while it stops.
    ~Backend() {
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            int status = 0;
            waitpid(pid_, &status, 0);
        }
        if (out_) fclose(out_);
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
};

constexpr const char* kTitle = R"({"coupons": [{"code": "LOAD", "bundleId": "pack"}], "news": [{"newsId": "n", "title": "t", "body": "b", "timestamp": "x"}]})";

// At 50 players of 20 requests a run comes to 1000 requests, with saves of 32 KiB.
Ran Load(const std::string& url) {
    return RunProgram({AIRPORT_BACKEND_LOAD_EXECUTABLE, "--url", url, "--players", "50", "--requests", "20", "--seconds", "60", "--save-bytes", "32768"});
}

// The report's text is checked besides the exit code, so a tool that ends with 0 without printing
// its counts and latencies fails too.
void ExpectClean(const Ran& load) {
    EXPECT_EQ(load.exitCode, 0) << load.out;
    EXPECT_NE(load.out.find("errors 0, lost writes 0"), std::string::npos) << load.out;
    EXPECT_NE(load.out.find("latency p50"), std::string::npos) << load.out;
}

TEST(BackendLoad, FiftyPlayersPassOnTheSqliteStore) {
    TempFolder folder;
    TempFolder::Write(folder.Path() / "title.json", kTitle);
    // Declared after the folder and so destroyed before it: the server has stopped by the time the
    // folder holding its database goes.
    Backend backend({"--data", folder / "backend.db", "--title", folder / "title.json", "--secret-file", folder / "secret"});
    ASSERT_FALSE(backend.Url().empty()) << backend.firstLine;
    ExpectClean(Load(backend.Url()));
}

TEST(BackendLoad, FiftyPlayersPassOnThePostgresqlStore) {
    ThrowawayPostgres& postgres = ThrowawayPostgres::Shared();
    if (postgres.Url().empty()) {
        // FAIL returns from the test, so the skip below is reached only where PostgreSQL is
        // optional.
        if (ThrowawayPostgres::Required()) FAIL() << postgres.Missing();
        GTEST_SKIP() << "The PostgreSQL store is not tested: " << postgres.Missing();
    }
    TempFolder folder;
    TempFolder::Write(folder.Path() / "title.json", kTitle);
    Backend backend({"--store", postgres.NewDatabase(), "--title", folder / "title.json", "--pool", "8"});
    ASSERT_FALSE(backend.Url().empty()) << backend.firstLine;
    ExpectClean(Load(backend.Url()));
}

TEST(BackendLoad, TheToolReachesOnly127001AndTheServerRefusesABadStoreOrAnOpenSecret) {
    // Each address breaks one part of the accepted form: a host name, another address, https, no
    // port, and a path after the port.
    for (const char* url : {"http://localhost:8080", "http://10.0.0.1:80", "https://127.0.0.1:443", "http://127.0.0.1", "http://127.0.0.1:8080/x"}) {
        const Ran ran = RunProgram({AIRPORT_BACKEND_LOAD_EXECUTABLE, "--url", url, "--players", "1", "--requests", "1"});
        EXPECT_EQ(ran.exitCode, 2) << url << ran.out;
        EXPECT_NE(ran.out.find("only http://127.0.0.1:PORT"), std::string::npos) << ran.out;
    }
    EXPECT_EQ(RunProgram({AIRPORT_BACKEND_EXECUTABLE, "--store", "mysql://x@y/z"}).exitCode, 2);
    // The same store address alone gives 1 below, after a failed connection; adding --data makes
    // it a usage error, 2.
    EXPECT_EQ(RunProgram({AIRPORT_BACKEND_EXECUTABLE, "--store", "postgresql://x@127.0.0.1:1/z", "--data", "f.db"}).exitCode, 2);
    const Ran unreachable = RunProgram({AIRPORT_BACKEND_EXECUTABLE, "--store", "postgresql://x@127.0.0.1:1/z"});
    EXPECT_EQ(unreachable.exitCode, 1) << unreachable.out;
    EXPECT_NE(unreachable.out.find("cannot connect"), std::string::npos) << unreachable.out;
    TempFolder folder;
    // The mode is set explicitly, as the umask could otherwise leave the file private; 0644 lets
    // group and others read it.
    TempFolder::Write(folder.Path() / "secret", std::string(64, 'a') + "\n");
    ::chmod((folder / "secret").c_str(), 0644);
    const Ran open = RunProgram({AIRPORT_BACKEND_EXECUTABLE, "--secret-file", folder / "secret"});
    EXPECT_EQ(open.exitCode, 1);
    EXPECT_NE(open.out.find("can be read by others"), std::string::npos) << open.out;
}

}  // namespace backend_load_app_tests
}  // namespace airport::testing

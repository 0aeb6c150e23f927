#pragma once
// A throwaway PostgreSQL server for a test process: Debian's server programs (initdb, postgres)
// make a cluster in a fresh temporary folder and serve it on a Unix socket in that folder only (no
// TCP port). As root it runs as the user "nobody" (initdb refuses root). The server is a child of
// this process that gets SIGQUIT (PostgreSQL's immediate stop) when this process ends, however it
// ends; the folder goes with the object.
//
// Without the programs, Url() is empty and Missing() says why: the caller skips, unless
// AIRPORT_REQUIRE_POSTGRES is set (CI), where the caller fails instead.
#include <dirent.h>
#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

namespace airport::testing {

class ThrowawayPostgres {
public:
    // The one server of this process, started on first use.
    static ThrowawayPostgres& Shared() {
        static ThrowawayPostgres server;
        return server;
    }
    static bool Required() { return std::getenv("AIRPORT_REQUIRE_POSTGRES") != nullptr; }

    const std::string& Url() const { return url_; }
    const std::string& Missing() const { return missing_; }

    // A fresh database of the server for one test ("" when the server is not there).
    std::string NewDatabase() {
        if (url_.empty()) return {};
        const std::string name = "t" + std::to_string(++databases_);
        if (Run({Program("createdb"), "-h", folder_, "-U", user_, name}) != 0) return {};
        return Url(name);
    }

    ThrowawayPostgres(const ThrowawayPostgres&) = delete;
    ThrowawayPostgres& operator=(const ThrowawayPostgres&) = delete;
    ~ThrowawayPostgres() {
        if (server_ > 0) {
            ::kill(server_, SIGQUIT);
            int status = 0;
            ::waitpid(server_, &status, 0);
        }
        if (!folder_.empty()) {
            std::error_code ec;
            std::filesystem::remove_all(folder_, ec);
        }
    }

private:
    ThrowawayPostgres() {
        bin_ = FindBin();
        if (bin_.empty()) {
            missing_ = "PostgreSQL's server programs (initdb, postgres) are not installed; scripts/setup installs them (Debian's postgresql)";
            return;
        }
        std::string pattern = (std::filesystem::temp_directory_path() / "airport-pg-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) {
            missing_ = "cannot make a temporary folder";
            return;
        }
        folder_ = pattern;
        if (::geteuid() == 0) {
            const passwd* nobody = ::getpwnam("nobody");
            if (!nobody) {
                missing_ = "running as root and there is no user \"nobody\" to run PostgreSQL as";
                return;
            }
            uid_ = nobody->pw_uid;
            gid_ = nobody->pw_gid;
            user_ = "nobody";
            if (::chown(folder_.c_str(), uid_, gid_) != 0) {
                missing_ = "cannot give the temporary folder to \"nobody\"";
                return;
            }
        } else {
            const passwd* me = ::getpwuid(::geteuid());
            user_ = me ? me->pw_name : "postgres";
        }
        ::chmod(folder_.c_str(), 0755);
        const std::string data = folder_ + "/data";
        if (Run({Program("initdb"), "-D", data, "-U", user_, "-A", "trust", "-E", "UTF8", "--locale=C", "--no-sync", "--no-instructions"}, true) != 0) {
            missing_ = "initdb failed";
            return;
        }
        server_ = Start({Program("postgres"), "-D", data, "-k", folder_, "-c", "listen_addresses=", "-c", "fsync=off", "-c", "synchronous_commit=off",
                         "-c", "full_page_writes=off", "-c", "max_connections=200", "-c", "shared_buffers=64MB"});
        // Ready once a client can connect (pg_isready), within 20 s.
        for (int i = 0; i < 400; ++i) {
            if (Run({Program("pg_isready"), "-q", "-h", folder_, "-U", user_, "-d", "postgres"}) == 0) {
                url_ = Url("postgres");
                return;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        missing_ = "the PostgreSQL server did not start";
    }

    std::string Url(const std::string& database) const {
        // The socket folder as the host, percent-encoded (libpq's URL form).
        std::string host;
        for (char c : folder_) host += c == '/' ? std::string("%2F") : std::string(1, c);
        return "postgresql://" + user_ + "@" + host + "/" + database;
    }

    static std::string FindBin() {
        if (const char* bin = std::getenv("AIRPORT_POSTGRES_BIN")) return bin;
        std::string best;
        std::error_code ec;
        for (const auto& entry : std::filesystem::directory_iterator("/usr/lib/postgresql", ec)) {
            const std::string bin = (entry.path() / "bin").string();
            if (std::filesystem::exists(bin + "/initdb") && std::filesystem::exists(bin + "/postgres") && bin > best) best = bin;
        }
        return best;
    }
    std::string Program(const char* name) const { return bin_ + "/" + name; }

    // A child as the server's user; it gets SIGQUIT when this process ends.
    pid_t Start(const std::vector<std::string>& args, bool quiet = true) const {
        const pid_t pid = ::fork();
        if (pid != 0) return pid;
        if (::geteuid() == 0 && (::setgroups(0, nullptr) != 0 || ::setgid(gid_) != 0 || ::setuid(uid_) != 0)) ::_exit(126);
        ::prctl(PR_SET_PDEATHSIG, SIGQUIT);
        if (::getppid() == 1) ::_exit(125);
        if (quiet) {
            const int null = ::open("/dev/null", O_WRONLY);
            ::dup2(null, STDOUT_FILENO);
            ::dup2(null, STDERR_FILENO);
        }
        std::vector<char*> argv;
        for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
        argv.push_back(nullptr);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    int Run(const std::vector<std::string>& args, bool quiet = true) const {
        const pid_t pid = Start(args, quiet);
        if (pid < 0) return -1;
        int status = 0;
        ::waitpid(pid, &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    std::string bin_;
    std::string folder_;
    std::string user_;
    std::string url_;
    std::string missing_;
    uid_t uid_ = 0;
    gid_t gid_ = 0;
    pid_t server_ = -1;
    int databases_ = 0;
};

}  // namespace airport::testing

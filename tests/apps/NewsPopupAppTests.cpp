// The news pages in play: the local backend serves a title whose news hold a JSON-to-UI page
// document and an older page (both bodies written as JSON objects); the first start shows the
// JSON-to-UI popup after loading, writes its seen key and closes by its button; the next start of
// the same data folder shows the older page instead.
#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "apps/support/RunAirport.h"
#include "support/TempFolder.h"

namespace airport::testing {
namespace {

using engine::testing::TempFolder;

class TitleServer {
public:
    TitleServer(const std::string& dataFile, const std::string& titleFile) {
        int fds[2];
        if (pipe(fds) != 0) return;
        pid_ = fork();
        if (pid_ == 0) {
            dup2(fds[1], STDOUT_FILENO);
            close(fds[0]);
            close(fds[1]);
            execl(AIRPORT_BACKEND_EXECUTABLE, AIRPORT_BACKEND_EXECUTABLE, "--port", "0", "--data", dataFile.c_str(), "--title", titleFile.c_str(),
                  static_cast<char*>(nullptr));
            _exit(127);
        }
        close(fds[1]);
        out_ = fdopen(fds[0], "r");
        char line[256] = {};
        if (out_ && fgets(line, sizeof line, out_)) firstLine = line;
    }
    ~TitleServer() {
        if (pid_ <= 0) return;
        kill(pid_, SIGTERM);
        int status = 0;
        waitpid(pid_, &status, 0);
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

TEST(NewsPopupApp, TheJsonToUiPageShowsFirstAndTheOlderPageOnTheNextStart) {
    TempFolder folder;
    std::ifstream packTitle(std::filesystem::path(AIRPORT_SOURCE_CONTENT_DIR) / "backend" / "title.json");
    nlohmann::json title = nlohmann::json::parse(packTitle);
    title["news"] = nlohmann::json::parse(R"([
      {"newsId": "news-doc", "title": "Document", "timestamp": "2026-01-01T00:00:00Z",
       "body": {"generalInformation": {"type": "WordOfTheDay_Zel", "jsonVersion": 1}, "displayRules": {"priority": 1},
                "page": {"duration": 0}, "root": {"type": 3, "name": "DocRoot", "children": [{"type": 0, "name": "Hello"}]}}},
      {"newsId": "news-older", "title": "Older", "body": {"priority": 5, "title": "An older page", "text_box": [{"text": "Hi"}]}}
    ])");
    const std::filesystem::path titleFile = folder.Path() / "title.json";
    std::ofstream(titleFile) << title.dump();
    TitleServer server((folder.Path() / "backend.db").string(), titleFile.string());
    const std::string url = server.Url();
    ASSERT_FALSE(url.empty()) << server.firstLine;

    const std::string data = (folder.Path() / "game").string();
    auto play = [&] { return RunAirport({"--data-dir", data, "--fast-for", "14400", "--seed", "1", "--backend", url}); };
    // The first start's popup is closed by its close button, a tap as the window gives it (the
    // news come within the first frames; the tap waits well past them).
    const std::filesystem::path script = folder.Path() / "script.txt";
    std::ofstream(script) << "3000 click ui:WordOfTheDayCloseButton\n";
    const AirportRun first =
        RunAirport({"--data-dir", data, "--fast-for", "86400", "--seed", "1", "--backend", url, "--input-script", script.string()});
    ASSERT_EQ(first.exitCode, 0) << first.err;
    EXPECT_NE(first.err.find("[WordOfTheDay]: news popup (json to ui) shown: news-doc"), std::string::npos) << first.err;
    EXPECT_NE(first.err.find("[WordOfTheDay]: news popup (json to ui) closed"), std::string::npos) << first.err;
    EXPECT_EQ(first.err.find("news popup shown:"), std::string::npos);
    std::ifstream prefsFile(std::filesystem::path(data) / "prefs.json");
    std::stringstream prefs;
    prefs << prefsFile.rdbuf();
    EXPECT_NE(prefs.str().find("WordOfDaySeen_news-doc"), std::string::npos) << prefs.str();

    const AirportRun second = play();
    ASSERT_EQ(second.exitCode, 0) << second.err;
    EXPECT_EQ(second.err.find("news popup (json to ui) shown"), std::string::npos);
    EXPECT_NE(second.err.find("[WordOfTheDay]: news popup shown: news-older"), std::string::npos) << second.err;
}

}  // namespace
}  // namespace airport::testing

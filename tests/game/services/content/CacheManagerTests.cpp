/*
 * Runs the file cache through its whole life against a temporary data folder, a manually set clock
 * and a local HTTP server. Files enter by a direct add or by a download, each as a file in the
 * cache folder plus a row in "Cache.db", and the tests compare the manager's answers with both.
 * CacheManager is used through static calls, so OpenCache has to run after the fixture has set the
 * data path, and calling it again stands for the next start, when old files are purged and a
 * foreign database is replaced. Ages change only through Advance, which makes limits exact to the
 * second.
 */
#include "game/services/content/CacheManager.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "base/DateTime.h"
#include "base/TimeSpan.h"
#include "engine/Application.h"
#include "engine/Clock.h"
#include "engine/Debug.h"
#include "engine/EngineLoop.h"
#include "engine/WebRequest.h"
#include "game/data/ledgerwick/Database.h"
#include "game/data/tinkerholt/Times.h"
#include "support/TempFolder.h"
#include "support/TestHttpServer.h"

namespace airport {
namespace {

namespace fs = std::filesystem;
using engine::testing::TempFolder;

class CacheManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Application::SetPersistentDataPath(folder_.Path().string());
        // With the clock held at a fixed time, a stored last access can be compared for equality
        // and an age can sit exactly on a limit.
        engine::Clock::SetManual(DateTime(2026, 3, 1, 12, 0, 0, DateTimeKind::Utc));
    }
    static void Advance(int64_t seconds) { engine::Clock::Advance(TimeSpan::FromSeconds(static_cast<double>(seconds))); }
    static std::vector<uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }
    std::string File(const std::string& name) const { return CacheManager::FilePath() + "/" + name; }
    // The rows as the table holds them, read behind the cache's back.
    std::vector<std::vector<std::string>> TableRows() const {
        // Opens its own connection and releases it on return, so the rows are what was really
        // written and not the manager's list in memory. Sorting by file name fixes the indexes the
        // tests use: "a.png" is row 0 and "b.png" row 1, with last_access as text in column 2.
        auto database = Ledgerwick::Database::Open(folder_ / "Cache.db");
        return database->ReadStrings("SELECT filename, path, last_access FROM cache ORDER BY filename;");
    }
    static void RunUntil(const std::function<bool()>& done) {
        // The ten-second limit is measured in real time, because the engine clock is manual and
        // cannot serve as a timeout. The short sleep between frames leaves time to the server and
        // download threads.
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done() && std::chrono::steady_clock::now() < until) {
            engine::EngineLoop::RunFrame(0.01);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        // The condition is asked once more after the loop, so it must be repeatable without side
        // effects. A fatal assertion leaves only this function; the calling test goes on with its
        // next line.
        ASSERT_TRUE(done());
    }

    TempFolder folder_;
};

// With the first two files added at second 0 and the next two at second 1, the second opening
// happens at 1 + 604800. "old" and "gone" are then 604801 seconds old and are purged, while "edge"
// and "gone-new" are exactly 604800 and stay: the age must exceed the limit.
TEST_F(CacheManagerTest, OpeningPurgesFilesUnusedForSevenDaysAndWarnsForFilesGoneByHand) {
    CacheManager::OpenCache();
    ASSERT_TRUE(CacheManager::AddNewFileToCache(Bytes("old"), "old.png"));
    ASSERT_TRUE(CacheManager::AddNewFileToCache(Bytes("gone"), "gone.png"));
    Advance(1);
    ASSERT_TRUE(CacheManager::AddNewFileToCache(Bytes("edge"), "edge.png"));
    ASSERT_TRUE(CacheManager::AddNewFileToCache(Bytes("gone-new"), "gone-new.png"));
    // Only the files are removed; their rows stay in the table. One row will be past the limit at
    // the next opening and the other not, which separates the two outcomes.
    fs::remove(File("gone.png"));
    fs::remove(File("gone-new.png"));
    Advance(CacheManager::kMaxUnusedSeconds);  // "edge" is exactly seven days old, "old" a second more

    // Starts capturing right before the second opening, so the count of warnings below covers that
    // opening alone. The single warning belongs to "gone.png", whose row was due but whose file
    // was missing; "old.png" is deleted without one.
    engine::LogCapture log;
    CacheManager::OpenCache();
    EXPECT_FALSE(CacheManager::FileIsInCache("old.png"));
    EXPECT_FALSE(fs::exists(File("old.png")));
    EXPECT_FALSE(CacheManager::FileIsInCache("gone.png"));
    EXPECT_TRUE(CacheManager::FileIsInCache("edge.png"));
    EXPECT_TRUE(CacheManager::FileIsInCache("gone-new.png")) << "a stale row is only purged once it is old";
    const std::vector<std::string> warnings = log.Messages(engine::LogType::Warning);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings[0], "Could not find cached file to delete: " + File("gone.png"));
    const auto rows = TableRows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0][0], "edge.png");
    EXPECT_EQ(rows[1][0], "gone-new.png");
    std::vector<uint8_t> bytes;
    ASSERT_TRUE(CacheManager::GetFile("edge.png", bytes));
    EXPECT_EQ(bytes, Bytes("edge"));
}

TEST_F(CacheManagerTest, AFileUseIsWrittenAtMostOnceAnHourInOneStatement) {
    CacheManager::OpenCache();
    // The clock does not move between this reading and the two adds, so it equals the last access
    // stored for both files.
    const int64_t added = Tinkerholt::Extensions::Times::GetCurrentIrlTimestamp();
    ASSERT_TRUE(CacheManager::AddNewFileToCache(Bytes("a"), "a.png"));
    ASSERT_TRUE(CacheManager::AddNewFileToCache(Bytes("b"), "b.png"));
    Advance(59 * 60);
    std::vector<std::string> names{"a.png", "no-row.png"};
    // The list is passed by reference and cut down to the names that were due for writing. "a.png"
    // was used 3540 seconds ago and drops out, while "no-row.png" stays in the list although the
    // cache holds no such file.
    CacheManager::OnFilesAccessed(names);
    EXPECT_EQ(names, std::vector<std::string>{"no-row.png"}) << "used 59 minutes ago: not rewritten";
    EXPECT_EQ(TableRows()[0][2], std::to_string(added));
    // Brings the age to 59 * 60 + 60 = 3600 seconds. A full hour is enough for a new write, so
    // both names remain in the list and both rows move to added + 3600.
    Advance(60);
    names = {"a.png", "b.png"};
    CacheManager::OnFilesAccessed(names);
    EXPECT_EQ(names, (std::vector<std::string>{"a.png", "b.png"}));
    EXPECT_EQ(TableRows()[0][2], std::to_string(added + 3600));
    EXPECT_EQ(TableRows()[1][2], std::to_string(added + 3600));
    // The list in memory has to move together with the table, or the next call would judge the age
    // by an outdated time.
    EXPECT_EQ(CacheManager::CachedData()[0].LastAccess(), added + 3600);
}

TEST_F(CacheManagerTest, TwoAddressesWithOneFileNameShareOneDownload) {
    test::TestHttpServer server;
    server.Set("/news/banner.png", test::TestHttpServer::Ok("banner"));
    CacheManager::OpenCache();
    bool first = false;
    auto request = CacheManager::DownloadAndAddToCacheIfNeeded(server.Url("/news/banner.png"), [&](bool cached) { first = cached; });
    // A request is returned only when a download was really started; null means the call was
    // settled without one.
    ASSERT_NE(request, nullptr);
    RunUntil([&] { return request->IsDone(); });
    EXPECT_TRUE(first);
    bool second = false;
    // The cache goes by the last part of the address, so "banner.png" already counts as present
    // under the other path. The completion runs before the call returns, which is why the flag can
    // be checked at once without a frame.
    EXPECT_EQ(CacheManager::DownloadAndAddToCacheIfNeeded(server.Url("/events/banner.png"), [&](bool cached) { second = cached; }), nullptr);
    EXPECT_TRUE(second);
    EXPECT_EQ(server.Hits("/events/banner.png"), 0);
    EXPECT_EQ(CacheManager::CachedData().size(), 1u);
    std::vector<uint8_t> bytes;
    ASSERT_TRUE(CacheManager::GetFile("banner.png", bytes));
    EXPECT_EQ(bytes, Bytes("banner"));
}

TEST_F(CacheManagerTest, AFailedDownloadStoresNothing) {
    test::TestHttpServer server;
    server.Set("/error.png", test::TestHttpServer::Ok("<html>server error</html>", 503));
    // The header promises 1000 bytes, but the connection closes after the 14 bytes of "half a
    // picture". The status is 200, so only the missing length can reveal the failure.
    server.Set("/cut.png", {"HTTP/1.1 200 OK\r\nContent-Length: 1000\r\nConnection: close\r\n\r\nhalf a picture", false});
    CacheManager::OpenCache();
    for (const char* path : {"/error.png", "/cut.png"}) {
        SCOPED_TRACE(path);
        // Starts as true, so the check below passes only if the completion really ran and reported
        // false.
        bool cached = true;
        auto request = CacheManager::DownloadAndAddToCacheIfNeeded(server.Url(path), [&](bool stored) { cached = stored; });
        RunUntil([&] { return request->IsDone(); });
        EXPECT_FALSE(cached);
        // Cutting off the leading slash gives the file name under which a stored download would be
        // found.
        EXPECT_FALSE(CacheManager::FileIsInCache(std::string(path).substr(1)));
    }
    EXPECT_TRUE(CacheManager::CachedData().empty());
    EXPECT_FALSE(CacheManager::CacheExists()) << "nothing stored, no cache file";
    // The folder itself may have been created, but nothing may be left in it, not even a partial
    // file.
    EXPECT_FALSE(fs::exists(CacheManager::FilePath()) && !fs::is_empty(CacheManager::FilePath()));
}

// A holder that keeps the download's request and whose completion holds the holder: once the
// holder lets go, nothing is left, whether the download was delivered or the run ended first.
TEST_F(CacheManagerTest, ADownloadWhoseCompletionHoldsItsHolderLeavesNothingOnceTheHolderLetsGo) {
    test::TestHttpServer server;
    server.Set("/a.png", test::TestHttpServer::Ok("picture"));
    // This address never gets an answer, so its download stays under way until it is cancelled.
    server.Set("/never.png", {"", true});
    CacheManager::OpenCache();
    // The ownership forms a ring: the holder owns the request, the request owns its completion,
    // and the completion owns the holder. It opens only if the request lets go of the completion
    // after running it or on being cancelled.
    struct Holder {
        std::shared_ptr<engine::WebRequest> request;
    };
    for (const bool delivered : {true, false}) {
        SCOPED_TRACE(delivered ? "delivered" : "the run ended first");
        auto holder = std::make_shared<Holder>();
        holder->request = CacheManager::DownloadAndAddToCacheIfNeeded(server.Url(delivered ? "/a.png" : "/never.png"), [holder](bool) {});
        ASSERT_NE(holder->request, nullptr);
        // Both weak pointers are taken before the test gives up its own reference. From the reset
        // on, the test owns nothing, so whatever is still alive is kept by the ring or by the
        // engine.
        const std::weak_ptr<Holder> weak = holder;
        const std::weak_ptr<engine::WebRequest> request = holder->request;
        holder.reset();
        // The request may be freed as soon as it has been delivered, so expiry is asked before
        // lock, which would give null by then.
        if (delivered)
            RunUntil([&] { return request.expired() || request.lock()->IsDone(); });
        else
            engine::WebRequest::CancelAllAndWait();
        EXPECT_TRUE(weak.expired()) << "the completion still holds its holder";
        EXPECT_TRUE(request.expired()) << "the request outlived its holder";
    }
}

TEST_F(CacheManagerTest, NamesThatAreNoPlainFileAreRefusedAndTouchNothingOutside) {
    CacheManager::OpenCache();
    EXPECT_FALSE(CacheManager::CacheExists()) << "opening alone adds nothing to the data folder";
    ASSERT_TRUE(CacheManager::AddNewFileToCache(Bytes("ok"), "ok.png"));
    // Lies in the data folder, next to the cache folder and outside it, as the target for the
    // planted row further down.
    TempFolder::Write(folder_ / "Keep.db", "the save");
    for (const std::string& name : std::vector<std::string>{"", ".", "..", "a\\b", "bell\a.png", "new\nline"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(CacheManager::AddNewFileToCache(Bytes("x"), name));
    }
    bool cached = true;
    // This address ends in a slash and so gives no file name. It is refused before any request is
    // made, and the completion still runs, with false.
    EXPECT_EQ(CacheManager::DownloadAndAddToCacheIfNeeded("http://127.0.0.1:1/", [&](bool stored) { cached = stored; }), nullptr);
    EXPECT_FALSE(cached);
    EXPECT_EQ(CacheManager::CachedData().size(), 1u);

    // A row planted in the table that points outside the folder is skipped, and never deleted.
    {
        auto database = Ledgerwick::Database::Open(folder_ / "Cache.db");
        // A last access of 0 puts the row far beyond the seven days, so the next opening would
        // purge its target if it accepted the path. The block around it closes this connection
        // before the cache opens the file again.
        database->ExecuteWrite("INSERT INTO cache VALUES ('evil', '../Keep.db', 0);");
    }
    CacheManager::OpenCache();
    EXPECT_FALSE(CacheManager::FileIsInCache("evil"));
    EXPECT_EQ(TempFolder::Read(folder_ / "Keep.db"), "the save");
}

// Covers two kinds of foreign file: text that is no database, and a real database whose table
// "cache" has other columns. Adding a file after each opening shows that the rebuilt table works,
// and the save beside it must come through untouched.
TEST_F(CacheManagerTest, ACacheFileOfAnotherProgramIsRebuiltEmpty) {
    TempFolder::Write(folder_ / "Cache.db", "this is not a database at all, just text of some other tool");
    TempFolder::Write(folder_ / "UserSave.db", "the save");
    CacheManager::OpenCache();
    EXPECT_TRUE(CacheManager::CachedData().empty());
    ASSERT_TRUE(CacheManager::AddNewFileToCache(Bytes("a"), "a.png"));
    EXPECT_EQ(TableRows().size(), 1u);

    {
        fs::remove(folder_ / "Cache.db");
        auto database = Ledgerwick::Database::Open(folder_ / "Cache.db");
        database->ExecuteWrite("CREATE TABLE cache (id INTEGER, blob BLOB);");
    }
    CacheManager::OpenCache();
    ASSERT_TRUE(CacheManager::AddNewFileToCache(Bytes("b"), "b.png"));
    EXPECT_EQ(TableRows().size(), 1u);
    EXPECT_EQ(TempFolder::Read(folder_ / "UserSave.db"), "the save");
}

TEST_F(CacheManagerTest, DeletingTheCacheRemovesTheDatabaseAndTheFolder) {
    CacheManager::OpenCache();
    ASSERT_TRUE(CacheManager::AddNewFileToCache(Bytes("a"), "a.png"));
    EXPECT_TRUE(CacheManager::CacheExists());
    // Set up after the add, so that the message found below comes from the deletion.
    engine::LogCapture log;
    CacheManager::DeleteCache();
    EXPECT_FALSE(CacheManager::CacheExists());
    EXPECT_FALSE(fs::exists(CacheManager::FilePath()));
    EXPECT_TRUE(log.Contains(engine::LogType::Log, "[CacheManager] Cache successfully deleted!"));
    CacheManager::DeleteFiles({"a.png"});  // the list is kept as it was; deleting again only warns
}

}  // namespace
}  // namespace airport

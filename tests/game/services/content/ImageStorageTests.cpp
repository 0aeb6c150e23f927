/*
 * Drives the picture store from its address keys through loading, updating and purging, with a
 * local HTTP server as the source and a temporary folder for the index and the pictures. Work is
 * handed out as streams that start on subscription; the tests collect their results in an Outcome
 * and run frames until they end. The store is a single shared instance, so each fixture test
 * initialises it on its own index and disposes it at the end. An index row, a picture file and the
 * times of last loading and last update belong together, and the tests check that failures,
 * cancelled loads, rebuilds and purges never leave one without the others.
 */
#include "game/services/content/ImageStorage.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <mutex>
#include <thread>

#include "base/FormatException.h"
#include "engine/Clock.h"
#include "engine/EngineLoop.h"
#include "engine/WebRequest.h"
#include "rx/Scheduler.h"
#include "game/services/content/ContentTestSupport.h"
#include "support/TempFolder.h"
#include "support/TestHttpServer.h"

namespace Glimmerby {
namespace {

namespace fs = std::filesystem;
using airport::DateTime;
using airport::DateTimeKind;
using airport::TimeSpan;
using airport::engine::testing::TempFolder;
using airport::test::TestHttpServer;

class ImageStorageTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fixed start at noon lets the tests compare stored times for equality and name them
        // directly, such as 14:00 after two hours.
        airport::engine::Clock::SetManual(DateTime(2026, 3, 1, 12, 0, 0, DateTimeKind::Utc));
        server_.Set("/images/banner.png", TestHttpServer::Ok("banner bytes"));
        server_.Set("/images/other.png", TestHttpServer::Ok("other bytes"));
    }
    void TearDown() override {
        // The order matters: downloads are stopped first, then the pool finishes what they had
        // handed on, and only then is the store disposed. In another order, a worker could still
        // reach a store that is already closed. The folder and server are members and outlive all
        // three steps.
        airport::engine::WebRequest::CancelAllAndWait();
        airport::rx::Scheduler::WaitForThreadPoolIdle();
        Store().Dispose();
    }
    static ImageStorage& Store() { return ImageStorage::Instance(); }
    // The store keeps its pictures in the folder "ILImages" beside this file, so the place of the
    // index also decides where the pictures go.
    std::string IndexPath() const { return folder_ / "Images.db"; }
    // The width defaults to five downloads at once; the last argument of Init is the frame count
    // before a texture is released. The outcome lives on the stack and the handlers hold its
    // address, so the function waits for the end of the stream before it returns.
    void InitStore(int maxConcurrent = 5) {
        Outcome<airport::rx::Unit> init;
        init.Watch(Store().Init(IndexPath(), maxConcurrent, 1));
        RunUntil([&] { return init.Done(); });
        ASSERT_TRUE(init.completed) << init.error;
    }
    SavedImageInfo Load(const std::string& url) {
        Outcome<SavedImageInfo> load;
        load.Watch(Store().LoadImageInfo(url));
        RunUntil([&] { return load.Done(); });
        EXPECT_TRUE(load.completed) << load.error;
        // A failed load has already been reported by the check above. The empty record keeps
        // front() from being called on an empty list and lets the test go on.
        return load.values.empty() ? SavedImageInfo{} : load.values.front();
    }
    static void Advance(const TimeSpan& span) { airport::engine::Clock::Advance(span); }

    TempFolder folder_;
    TestHttpServer server_;
};

TEST(ImageStorageKeyTest, KeysAreTheHashOfTheCanonicalAddressAndTheTailOfItsPath) {
    const struct {
        const char* url;
        const char* key;
    } cases[] = {
        {"https://example.com/a.png", "822966427_a.png"},
        {"https://example.com/images/airlines/banner_long.png", "1553631826__banner_long.png"},
        {"HTTPS://EXAMPLE.com:443/a.png", "822966427_a.png"},  // the parser's canonical text
    };
    // The first and third rows share a key because the scheme and host are lowered and the default
    // port is dropped before hashing. In the second row the tail is the last 16 characters of the
    // path, "/banner_long.png"; its slash turns into '_' as well, which gives two underscores in a
    // row.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        EXPECT_EQ(ImageStorageExtensions::ToStorageKey(c.url), c.key);
    }
    // The hash part holds no '_', so the first one ends it, and the text after it is the readable
    // tail. The encoded slash is decoded first and then replaced, so a key never gains a folder
    // level.
    const auto spaced = ImageStorageExtensions::ToStorageKey("https://example.com/a%20b%2Fc.png");
    EXPECT_EQ(spaced.substr(spaced.find('_') + 1), "a b_c.png") << "the decoded path, '/' as '_'";
    // Refused are texts without a scheme or host, a port above 65535, and control characters,
    // whether written directly or percent-encoded. All end in the same exception type, so callers
    // need to handle only one.
    for (const char* bad : {"", "a.png", "/images/a.png", "https:///a.png", "https://example.com:99999/a.png",
                            "https://example.com/a%0Ab.png", "https://example.com/a\nb.png"}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(ImageStorageExtensions::ToStorageKey(bad), airport::FormatException);
    }
    // The name is taken from the path of the address without its query; the key "k" and the local
    // path "x" play no part in it.
    EXPECT_EQ((SavedImageInfo{"k", "https://example.com/images/banner.png?v=2", "x"}.Name()), "banner.png");
}

TEST_F(ImageStorageTest, NothingLoadsBeforeTheInitStreamIsSubscribedAndCompletes) {
    // Init has two stages: the call opens the index file, and the subscription does the rest.
    // Between the two the store exists on disk but is not ready.
    auto init = Store().Init(IndexPath(), 5, 3);
    EXPECT_TRUE(fs::exists(IndexPath())) << "the index is opened at the call";
    EXPECT_FALSE(Store().IsReady());
    Outcome<SavedImageInfo> early;
    early.Watch(Store().LoadImageInfo(server_.Url("/images/banner.png")));
    // Checked without running a frame, so the refusal arrives during the subscription itself.
    ASSERT_TRUE(early.failed);
    EXPECT_EQ(early.error,
              "Attempt to load an image before ImageStorage initialization.\nEither use ImageStorageInitializer component or initialize "
              "it yourself with ImageStorage.Instance.Init(...).");
    Outcome<airport::rx::Unit> done;
    done.Watch(init);
    RunUntil([&] { return done.Done(); });
    EXPECT_TRUE(Store().IsReady());
    EXPECT_EQ(Store().DefaultFrameCountBeforeReleasingTexture(), 3);
    EXPECT_EQ(server_.Hits("/images/banner.png"), 0);
    auto index = Ledgerwick::Database::Open(IndexPath(), 1);
    EXPECT_EQ(index->ReadStrings("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name;"),
              (std::vector<std::vector<std::string>>{{"saved_image_data"}, {"saved_image_last_loading"}, {"saved_image_last_update"}}));
}

TEST_F(ImageStorageTest, ConcurrentLoadsShareOneDownloadAndLaterLoadsReadTheFile) {
    InitStore();
    const std::string url = server_.Url("/images/banner.png");
    Outcome<SavedImageInfo> first, second;
    // Both loads are subscribed before any frame runs, so the second meets the first still under
    // way and joins it. Each observer still gets its own single value.
    first.Watch(Store().LoadImageInfo(url));
    second.Watch(Store().LoadImageInfo(url));
    RunUntil([&] { return first.Done() && second.Done(); });
    ASSERT_EQ(first.values.size(), 1u);
    ASSERT_EQ(second.values.size(), 1u);
    EXPECT_EQ(first.values[0], second.values[0]);
    EXPECT_EQ(server_.Hits("/images/banner.png"), 1);
    const SavedImageInfo info = first.values[0];
    EXPECT_EQ(info.LocalPath, (folder_.Path() / "ILImages" / info.Key).string());
    EXPECT_EQ(TempFolder::Read(info.LocalPath), "banner bytes");
    EXPECT_EQ(Store().ReadLastUpdate(info.Key)->LastUpdate, DateTime(2026, 3, 1, 12, 0, 0, DateTimeKind::Utc));

    // The second load is answered from the file at 14:00. That moves the last loading to 14:00 but
    // leaves the last update at 12:00, because nothing was downloaded; the purge goes by the first
    // time and the update check by the second.
    Advance(TimeSpan::FromHours(2));
    EXPECT_EQ(Load(url), info);
    EXPECT_EQ(server_.Hits("/images/banner.png"), 1) << "served from the file";
    EXPECT_EQ(Store().ReadLastLoading(info.Key)->LastLoading, DateTime(2026, 3, 1, 14, 0, 0, DateTimeKind::Utc));
    EXPECT_EQ(Store().ReadLastUpdate(info.Key)->LastUpdate, DateTime(2026, 3, 1, 12, 0, 0, DateTimeKind::Utc));
}

TEST_F(ImageStorageTest, AFailedDownloadWritesNothingAndSaysWhy) {
    InitStore();
    server_.Set("/images/error.png", TestHttpServer::Ok("no", 503));
    // One byte above the limit, the smallest picture that has to be refused.
    server_.Set("/images/huge.png", TestHttpServer::Ok(std::string(ImageStorage::kMaxImageBytes + 1, 'x')));
    const struct {
        std::string url;
        const char* errorPart;
    } cases[] = {
        {server_.Url("/images/error.png"), "503"},
        {server_.Url("/images/huge.png"), ""},
        {"http://127.0.0.1:1/images/none.png", "Request timeout"},
    };
    // An empty errorPart is found in any text, so for the oversized picture only the failure
    // itself is checked, not its wording. The last case points at a port where no server answers.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        Outcome<SavedImageInfo> load;
        load.Watch(Store().LoadImageInfo(c.url));
        RunUntil([&] { return load.Done(); });
        ASSERT_TRUE(load.failed);
        EXPECT_NE(load.error.find(c.errorPart), std::string::npos) << load.error;
        EXPECT_FALSE(Store().ReadInfo(ImageStorageExtensions::ToStorageKey(c.url)).has_value());
    }
    // The folder may exist, but no partial or rejected picture may remain in it.
    EXPECT_FALSE(fs::exists(folder_.Path() / "ILImages") && !fs::is_empty(folder_.Path() / "ILImages"));
}

TEST_F(ImageStorageTest, ALoadLeftBeforeItsDownloadEndsWritesNothingAndCanStartAgain) {
    InitStore();
    // Promises 100 bytes, sends the four of "part" and keeps the connection open, so the download
    // can neither complete nor fail before the load is left.
    server_.Set("/images/slow.png", {"HTTP/1.1 200 OK\r\nContent-Length: 100\r\nConnection: close\r\n\r\npart", true});
    const std::string url = server_.Url("/images/slow.png");
    Outcome<SavedImageInfo> load;
    auto subscription = load.Watch(Store().LoadImageInfo(url));
    // Waiting for the hit makes sure that the download has really reached the server. Disposing
    // earlier would only test a load that is still queued.
    RunUntil([&] { return server_.Hits("/images/slow.png") == 1; });
    subscription.Dispose();
    // Frames and pool work get a chance to run after the disposal, so that a late write or a late
    // answer would show up in the checks below.
    for (int i = 0; i < 5; ++i) airport::engine::EngineLoop::RunFrame(0.01);
    airport::rx::Scheduler::WaitForThreadPoolIdle();
    EXPECT_FALSE(load.Done());
    EXPECT_FALSE(Store().ReadInfo(ImageStorageExtensions::ToStorageKey(url)).has_value());
    server_.Set("/images/slow.png", TestHttpServer::Ok("whole"));
    EXPECT_EQ(TempFolder::Read(Load(url).LocalPath), "whole");
    // The second hit proves that the new load started its own download instead of joining the one
    // that was left.
    EXPECT_EQ(server_.Hits("/images/slow.png"), 2);
}

// A holder that keeps its load's subscription, whose observer holds the holder: once the load
// has ended, or once the holder has disposed it under way (its teardown), the holder is freed with
// its last outside reference, and the store keeps nothing of the load.
TEST_F(ImageStorageTest, ALoadWhoseObserverHoldsItsHolderLeavesNothingOnceTheHolderLetsGo) {
    InitStore();
    server_.Set("/images/never.png", {"", true});
    // The holder owns the subscription, whose observer owns the holder. This ring has to be opened
    // by the stream letting go of its observer, either when it ends or when it is disposed.
    struct Holder {
        airport::rx::Disposable subscription;
        bool ended = false;
    };
    for (const bool loadEnds : {true, false}) {
        SCOPED_TRACE(loadEnds ? "the load ended" : "the holder left the load under way");
        const std::string url = server_.Url(loadEnds ? "/images/banner.png" : "/images/never.png");
        auto holder = std::make_shared<Holder>();
        // A plain pointer lets the waiting condition read the flag without adding an owner that
        // would distort the check. It stays valid because the test gives up its own reference only
        // after the wait.
        Holder* raw = holder.get();
        holder->subscription = Store().LoadImageInfo(url).Subscribe([holder](const SavedImageInfo&) {},
                                                                    [holder](std::exception_ptr) { holder->ended = true; },
                                                                    [holder] { holder->ended = true; });
        const std::weak_ptr<Holder> weak = holder;
        if (loadEnds) {
            RunUntil([raw] { return raw->ended; });
        } else {
            RunUntil([&] { return server_.Hits("/images/never.png") == 1; });
            holder->subscription.Dispose();
        }
        holder.reset();
        // The cancelled download's worker ends on its own thread; its request leaves with the
        // next frame after that (bounded: a download the cancel does not stop fails here).
        RunUntil([] { return airport::engine::WebRequest::InFlight() == 0; });
        airport::rx::Scheduler::WaitForThreadPoolIdle();
        EXPECT_TRUE(weak.expired()) << "the load still holds its holder";
        EXPECT_EQ(airport::engine::WebRequest::InFlight(), 0u) << "the download outlived its load";
    }
}

TEST_F(ImageStorageTest, TheQueueRunsAtMostItsWidthOfDownloadsAtOnce) {
    // A width of one means that a single unfinished download fills the queue.
    InitStore(1);
    server_.Set("/images/slow.png", {"HTTP/1.1 200 OK\r\nContent-Length: 100\r\nConnection: close\r\n\r\npart", true});
    Outcome<SavedImageInfo> slow, queued;
    auto held = slow.Watch(Store().LoadImageInfo(server_.Url("/images/slow.png")));
    RunUntil([&] { return server_.Hits("/images/slow.png") == 1; });
    queued.Watch(Store().LoadImageInfo(server_.Url("/images/banner.png")));
    // That something does not happen cannot be waited for, so thirty frames with short sleeps give
    // the second download ample chance to start too early.
    for (int i = 0; i < 30; ++i) {
        airport::engine::EngineLoop::RunFrame(0.01);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_EQ(server_.Hits("/images/banner.png"), 0) << "waits for the free slot";
    // Leaving the load has to give its slot back even though it neither completed nor failed;
    // otherwise the queued picture would wait forever.
    held.Dispose();
    RunUntil([&] { return queued.Done(); });
    EXPECT_TRUE(queued.completed) << queued.error;
    EXPECT_FALSE(slow.Done()) << "left, not failed";
}

TEST_F(ImageStorageTest, AnIndexOfAnotherVersionIsRebuiltWithItsPictures) {
    // Covers a version below and one above the current 1. Any other number leads to a rebuild;
    // there is no step that carries old data over.
    for (const int version : {0, 2}) {
        SCOPED_TRACE(version);
        // The shared store must let go of the index of the round before, since the file is removed
        // next. In the first round it was never initialised, so Dispose has to accept that too.
        Store().Dispose();
        fs::remove(IndexPath());
        {
            auto old = Ledgerwick::Database::Open(IndexPath(), version);
            // The table has the right name but only one column. If the rebuild kept it, the count
            // would still be 0, but the store could not save its rows in it.
            old->ExecuteWrite("CREATE TABLE \"saved_image_data\" (\"Key\" TEXT);");
        }
        TempFolder::Write(folder_.Path() / "ILImages" / "old.png", "old");
        InitStore();
        EXPECT_FALSE(fs::exists(folder_.Path() / "ILImages" / "old.png"));
        auto index = Ledgerwick::Database::Open(IndexPath(), 1);
        EXPECT_EQ(index->GetCurrentVersionNumber(), 1);
        EXPECT_EQ(index->ReadStrings("SELECT COUNT(*) FROM \"saved_image_data\";"), (std::vector<std::vector<std::string>>{{"0"}}));
    }
    // A file that is no database at all is rebuilt the same way.
    Store().Dispose();
    // Replaces the good index of the last round by plain text, which has no version to read at
    // all.
    TempFolder::Write(IndexPath(), "not a database");
    InitStore();
    EXPECT_TRUE(Store().IsReady());
}

TEST_F(ImageStorageTest, AnIndexMarkedCurrentWithoutAllItsTablesIsRebuiltAndServesPictures) {
    // What a stop between marking the index current and making its tables left behind.
    const std::vector<std::vector<const char*>> tablesLeft = {
        {},
        {"CREATE TABLE \"saved_image_data\" (\"Key\" TEXT PRIMARY KEY NOT NULL, \"Url\" TEXT NOT NULL UNIQUE, "
         "\"LocalPath\" TEXT NOT NULL UNIQUE);"},
    };
    // The first round has no tables and the second has one of the three. A check that only asks
    // whether the index has any table would accept the second.
    for (const auto& tables : tablesLeft) {
        SCOPED_TRACE(tables.size());
        Store().Dispose();
        fs::remove(IndexPath());
        {
            // Opened with the current version, so the version number alone gives no reason for a
            // rebuild; the store has to look at the tables as well.
            auto half = Ledgerwick::Database::Open(IndexPath(), ImageStorage::DatabaseUserVersion);
            for (const char* sql : tables) half->ExecuteWrite(std::string(sql));
        }
        TempFolder::Write(folder_.Path() / "ILImages" / "orphan.png", "orphan");
        InitStore();
        EXPECT_FALSE(fs::exists(folder_.Path() / "ILImages" / "orphan.png")) << "files of the lost index go with it";
        // A full load writes to all three tables, so the reads that follow prove that each one was
        // made and not merely that Init succeeded.
        const SavedImageInfo info = Load(server_.Url("/images/banner.png"));
        EXPECT_EQ(TempFolder::Read(info.LocalPath), "banner bytes");
        EXPECT_TRUE(Store().ReadLastLoading(info.Key).has_value());
        EXPECT_TRUE(Store().ReadLastUpdate(info.Key).has_value());
    }
}

TEST_F(ImageStorageTest, ANewIndexIsMarkedCurrentOnlyInTheCommitThatMakesItsTables) {
    // The stream is deliberately not subscribed yet, which holds the store in the state that a
    // stop right after the call would leave on disk.
    auto init = Store().Init(IndexPath(), 5, 1);
    {
        // A stop now leaves a file the next start rebuilds, never a current one without tables.
        auto onDisk = Ledgerwick::Database::OpenForInspection(IndexPath());
        EXPECT_NE(onDisk->GetCurrentVersionNumber(), ImageStorage::DatabaseUserVersion);
        EXPECT_TRUE(onDisk->ReadStrings("SELECT name FROM sqlite_master WHERE type = 'table';").empty());
    }
    Outcome<airport::rx::Unit> done;
    done.Watch(init);
    RunUntil([&] { return done.Done(); });
    ASSERT_TRUE(done.completed) << done.error;
    auto onDisk = Ledgerwick::Database::OpenForInspection(IndexPath());
    EXPECT_EQ(onDisk->GetCurrentVersionNumber(), ImageStorage::DatabaseUserVersion);
    EXPECT_EQ(onDisk->ReadStrings("SELECT COUNT(*) FROM sqlite_master WHERE type = 'table';"), (std::vector<std::vector<std::string>>{{"3"}}));
}

TEST_F(ImageStorageTest, ThePurgeRemovesPicturesLastLoadedStrictlyBeforeTheCutOff) {
    InitStore();
    // A purge over an empty index has to complete normally, without a value and without an error.
    Outcome<std::string> fresh;
    fresh.Watch(Store().ClearUnusedImages(TimeSpan::FromDays(15)));
    RunUntil([&] { return fresh.Done(); });
    EXPECT_TRUE(fresh.values.empty()) << "a first start removes nothing";

    const SavedImageInfo old = Load(server_.Url("/images/other.png"));
    // "other.png" is loaded at 12:00:00 and "banner.png" at 12:00:01. Fifteen days after the
    // second load the cut-off is exactly 12:00:01 on the first day, so the first picture lies one
    // second before it and the second right on it.
    Advance(TimeSpan::FromSeconds(1));
    const SavedImageInfo edge = Load(server_.Url("/images/banner.png"));
    Advance(TimeSpan::FromDays(15));
    Outcome<std::string> purge;
    purge.Watch(Store().ClearUnusedImages(TimeSpan::FromDays(15)));
    RunUntil([&] { return purge.Done(); });
    // The stream reports the removed pictures by their plain names, not by their storage keys.
    EXPECT_EQ(purge.values, std::vector<std::string>{"other.png"});
    EXPECT_FALSE(fs::exists(old.LocalPath));
    EXPECT_FALSE(Store().ReadInfo(old.Key).has_value());
    EXPECT_FALSE(Store().ReadLastUpdate(old.Key).has_value()) << "its rows go with it";
    EXPECT_TRUE(fs::exists(edge.LocalPath)) << "loaded exactly at the cut-off: kept";
    EXPECT_TRUE(Store().ReadInfo(edge.Key).has_value());
}

TEST_F(ImageStorageTest, AnUpdateDownloadsAgainOnlyWhenTheSourceIsNewer) {
    InitStore();
    const std::string url = server_.Url("/images/banner.png");
    // Runs one update to its end and returns its answer. A stream without a value counts as false,
    // and a failed one is reported separately, so a false from an error does not pass unnoticed.
    auto update = [&](const DateTime& lastModified) {
        Outcome<bool> result;
        result.Watch(Store().UpdateImageIfNecessary(url, lastModified));
        RunUntil([&] { return result.Done(); });
        EXPECT_TRUE(result.completed) << result.error;
        return !result.values.empty() && result.values[0];
    };
    // Even a source dated far ahead starts no download for a picture the store has never loaded:
    // an update renews pictures but does not fetch new ones.
    EXPECT_FALSE(update(DateTime(2030, 1, 1, 0, 0, 0, DateTimeKind::Utc))) << "never downloaded";
    EXPECT_EQ(server_.Hits("/images/banner.png"), 0);
    const SavedImageInfo info = Load(url);
    // The source changed at 11:00 and the picture was downloaded at 12:00, so the stored copy is
    // already newer.
    EXPECT_FALSE(update(DateTime(2026, 3, 1, 11, 0, 0, DateTimeKind::Utc)));
    server_.Set("/images/banner.png", TestHttpServer::Ok("new banner"));
    Advance(TimeSpan::FromHours(1));
    // The source changed at 12:30, after the download at 12:00, so it is fetched again, and the
    // file at the same local path gets the new bytes.
    EXPECT_TRUE(update(DateTime(2026, 3, 1, 12, 30, 0, DateTimeKind::Utc)));
    EXPECT_EQ(server_.Hits("/images/banner.png"), 2);
    EXPECT_EQ(TempFolder::Read(info.LocalPath), "new banner");
    // The time recorded is that of the new download, 13:00, not the 12:30 the source gave. The
    // last loading stays at 12:00, so an update does not protect an unused picture from the purge.
    EXPECT_EQ(Store().ReadLastUpdate(info.Key)->LastUpdate, DateTime(2026, 3, 1, 13, 0, 0, DateTimeKind::Utc));
    EXPECT_EQ(Store().ReadLastLoading(info.Key)->LastLoading, DateTime(2026, 3, 1, 12, 0, 0, DateTimeKind::Utc)) << "untouched";
}

}  // namespace
}  // namespace Glimmerby

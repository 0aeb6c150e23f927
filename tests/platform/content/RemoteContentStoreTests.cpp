/*
 * Takes remote content from the text of a catalogue to a bundle in the cache, stepping engine
 * frames to collect answers. The first tests try the parser, the bundle reader and the folder
 * reader alone, and their tables of bad input look for the reason given. The store tests start
 * from a Bucket, whose folders outlive the stores made on them. A store there is initialized,
 * checks its catalogue, takes over a new one and downloads what a key needs, in that order. The
 * last two tests use a source that withholds its answers and a web server that stalls.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <thread>

#include "engine/EngineLoop.h"
#include "engine/WebRequest.h"
#include "platform/content/ContentTestFiles.h"
#include "platform/content/RemoteContentStore.h"
#include "support/TempFolder.h"
#include "support/TestHttpServer.h"

namespace airport::platform {
namespace {

namespace fs = std::filesystem;
using airport::testing::BundleInfoOf;
using airport::testing::MakeZip;
using airport::testing::WriteAll;
using airport::testing::ZipEntry;

// Each round runs one frame of 0.01 s of engine time, but the limit is in real time. The ASSERT at
// the end leaves only this function, so the calling test goes on after a failure.
void RunUntil(const std::function<bool()>& done, double seconds = 10) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!done() && std::chrono::steady_clock::now() < until) {
        engine::EngineLoop::RunFrame(0.01);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(done());
}

// Written by the program's own serializer, so a test that parses the result checks both
// directions.
std::string CatalogText(const std::string& version, const std::vector<ContentBundleInfo>& bundles, const std::vector<ContentAssetInfo>& assets) {
    ContentCatalog catalog{version, bundles, assets};
    return SerializeContentCatalog(catalog);
}

TEST(ContentCatalog, ParsesAndAnswersByKeysAndType) {
    // 64 hex digits, the length of a real SHA-256.
    const std::string sha(64, 'a');
    const ContentCatalog catalog = ParseContentCatalog(
        CatalogText("1", {{"b", "bundles/b.zip", 10, sha}},
                    {{"airline_x", "Airline", {"x", "AirlineData"}, "b", "airlines/x.json"},
                     {"livery_x", "Livery", {"x", "LiveryData"}, "b", "liveries/x.json"}}),
        {});
    // A key can be one of an asset's labels or its own name: x is a label on both assets, livery_x
    // is the name of one.
    EXPECT_TRUE(catalog.HasKey("x"));
    EXPECT_TRUE(catalog.HasKey("livery_x"));
    EXPECT_FALSE(catalog.HasKey("y"));
    EXPECT_EQ(catalog.Locations({"x"}).size(), 2u);
    // Several keys narrow the result: both assets carry x, but just one of them carries
    // AirlineData as well. A key that no asset has therefore leaves nothing.
    EXPECT_EQ(catalog.Locations({"x", "AirlineData"}).size(), 1u);
    EXPECT_EQ(catalog.Locations({"x"}, "Livery").at(0).key, "livery_x");
    EXPECT_TRUE(catalog.Locations({"x", "Mission"}).empty());
}

TEST(ContentCatalog, RefusesWhatItCannotTrust) {
    const std::string sha(64, 'a');
    const std::string asset = R"({"key":"k","type":"Airline","labels":["l"],"bundle":"b","entry":"a.json"})";
    // The JSON is put together by hand, because the bad values below could not all be written
    // through the typed catalogue.
    auto with = [&](const std::string& bundle, const std::string& assetText) {
        return R"({"version":"1","bundles":[)" + bundle + R"(],"assets":[)" + assetText + "]}";
    };
    // The size is a text placed without quotes, so that -4 or a number far too large can be tried.
    // An empty digest stands for the well-formed one.
    auto bundle = [&](const std::string& file, const std::string& size = "10", const std::string& digest = "") {
        return R"({"id":"b","file":")" + file + R"(","size":)" + size + R"(,"sha256":")" + (digest.empty() ? sha : digest) + R"("})";
    };
    // Balanced brackets, so that the depth of 40 is the reason for the refusal and not broken
    // JSON.
    const std::string deep = std::string(40, '[') + std::string(40, ']');
    const struct {
        std::string text;
        std::string reason;
    } cases[] = {
        {"not json", "not a JSON object"},
        {deep, "nests deeper"},
        {with(bundle("/etc/passwd"), asset), "not a plain relative path"},
        {with(bundle("../outside.zip"), asset), "not a plain relative path"},
        {with(bundle("a/../../b.zip"), asset), "not a plain relative path"},
        {with(bundle("a\\b.zip"), asset), "not a plain relative path"},
        {with(bundle("b.zip", "0"), asset), "\"size\""},
        {with(bundle("b.zip", "-4"), asset), "\"size\""},
        {with(bundle("b.zip", "99999999999"), asset), "\"size\""},
        {with(bundle("b.zip", "10", "XYZ"), asset), "sha256"},
        {with(bundle("b.zip") + "," + bundle("c.zip"), asset), "listed twice"},
        {with(bundle("b.zip"), R"({"key":"k","type":"Airline","labels":[],"bundle":"other","entry":"a.json"})"), "is not listed"},
        {with(bundle("b.zip"), R"({"key":"k","type":"Airline","labels":[],"bundle":"b","entry":"../../x.json"})"), "not a plain relative path"},
        {with(bundle("b.zip"), R"({"key":"k","type":"Airline","labels":[],"bundle":"b","entry":"/abs.json"})"), "not a plain relative path"},
        {with(bundle("b.zip"), R"({"key":"k","type":"Airline","labels":[3],"bundle":"b","entry":"a.json"})"), "a label is not a text"},
        {R"({"version":"1","bundles":[]})", "\"assets\" is missing"},
    };
    for (const auto& c : cases) {
        // Caught by hand because the message is compared, which EXPECT_THROW cannot do. An
        // exception of another type escapes and fails the test.
        try {
            ParseContentCatalog(c.text, {});
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const ContentFormatError& e) {
            EXPECT_NE(std::string(e.what()).find(c.reason), std::string::npos) << c.text << " -> " << e.what();
        }
    }
    ContentLimits small;
    // The text is far longer than 8 bytes, so the size limit applies before anything in it
    // matters.
    small.maxCatalogBytes = 8;
    EXPECT_THROW(ParseContentCatalog(with(bundle("b.zip"), asset), small), ContentFormatError);
}

TEST(ContentCatalog, Sha256OfKnownText) {
    // Compared with a known digest from outside. The other tests use Sha256Hex to make the digests
    // they expect, so an error in it could go unseen there.
    EXPECT_EQ(Sha256Hex("abc", 3), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
}

TEST(ContentBundle, ReadsPlainEntriesAndRefusesTheRest) {
    engine::testing::TempFolder folder;
    const auto good = MakeZip(folder.Path() / "good.zip", {{"airlines/a.json", "{}"}, {"liveries/b.json", "{\"x\":1}"}});
    const std::vector<ContentBundleEntry> entries = ReadContentBundle(good, {});
    ASSERT_EQ(entries.size(), 2u);
    // Entries come back in the order in which they were added.
    EXPECT_EQ(entries[1].name, "liveries/b.json");
    EXPECT_EQ(entries[1].text, "{\"x\":1}");

    ContentLimits limits;
    // Set low so that the cases can pass the limits by exactly one: 101 bytes against 100 and four
    // entries against three.
    limits.maxEntryBytes = 100;
    limits.maxEntries = 3;
    const struct {
        std::vector<ZipEntry> entries;
        std::string reason;
    } cases[] = {
        {{{"../evil.json", "{}"}}, "not a plain relative path"},
        {{{"/etc/evil.json", "{}"}}, "not a plain relative path"},
        {{{"a/./b.json", "{}"}}, "not a plain relative path"},
        {{{"link.json", "/etc/passwd", true}}, "is a link"},
        {{{"big.json", std::string(101, ' ')}}, "larger than 100"},
        {{{"1", ""}, {"2", ""}, {"3", ""}, {"4", ""}}, "more than 3 entries"},
    };
    int n = 0;
    for (const auto& c : cases) {
        // A file of its own for each case, bad0.zip, bad1.zip and so on.
        const auto bytes = MakeZip(folder.Path() / ("bad" + std::to_string(n++) + ".zip"), c.entries);
        try {
            ReadContentBundle(bytes, limits);
            ADD_FAILURE() << "accepted case " << n;
        } catch (const ContentFormatError& e) {
            EXPECT_NE(std::string(e.what()).find(c.reason), std::string::npos) << e.what();
        }
    }
    // A zip keeps its directory of entries at the end, so the first half alone has lost it.
    std::vector<uint8_t> cut(good.begin(), good.begin() + static_cast<long>(good.size() / 2));
    EXPECT_THROW(ReadContentBundle(cut, {}), ContentFormatError);
    std::vector<uint8_t> flipped = good;
    flipped[40] ^= 0xff;  // inside the first entry's data
    EXPECT_THROW(ReadContentBundle(flipped, {}), ContentFormatError);
    EXPECT_THROW(ReadContentBundle(std::vector<uint8_t>{'n', 'o'}, {}), ContentFormatError);
}

TEST(ContentFiles, AFolderReadRefusesLinksLoopsAndOtherFiles) {
    engine::testing::TempFolder folder;
    WriteAll(folder.Path() / "in" / "ok.json", "12345");
    WriteAll(folder.Path() / "secret.txt", "secret");
    fs::create_symlink(folder.Path() / "secret.txt", folder.Path() / "in" / "out.json");
    // The two links point at each other, so following them would never reach a file.
    fs::create_symlink(folder.Path() / "in" / "loop_b", folder.Path() / "in" / "loop_a");
    fs::create_symlink(folder.Path() / "in" / "loop_a", folder.Path() / "in" / "loop_b");
    // A link to the parent folder: up/secret.txt leads to a file that exists, and only the link in
    // the middle of the path gives a reason to refuse it.
    fs::create_directory_symlink(folder.Path(), folder.Path() / "in" / "up");
    // Opening a fifo to read normally waits for a writer, and there is none here, so the reader
    // has to refuse it without getting stuck.
    ASSERT_EQ(::mkfifo((folder.Path() / "in" / "fifo").c_str(), 0600), 0);
    const std::string root = (folder.Path() / "in").string();

    // The file has 5 bytes, so a limit of 5 lets it through and the limit of 4 below does not.
    const ContentFetchResult ok = ReadContentFile(root, "ok.json", 5);
    EXPECT_TRUE(ok.ok) << ok.error;
    EXPECT_EQ(ok.bytes.size(), 5u);
    const struct {
        std::string path;
        uint64_t max;
        std::string reason;
    } cases[] = {
        {"ok.json", 4, "larger than 4"},
        {"out.json", 100, "through a link"},
        {"loop_a", 100, "through a link"},
        {"up/secret.txt", 100, "through a link"},
        {"../secret.txt", 100, "not a plain relative path"},
        {"/etc/passwd", 100, "not a plain relative path"},
        {"fifo", 100, "not a regular file"},
        {"missing.json", 100, "cannot be found"},
    };
    for (const auto& c : cases) {
        const ContentFetchResult result = ReadContentFile(root, c.path, c.max);
        EXPECT_FALSE(result.ok) << c.path;
        // A refused read hands out no bytes, not even those read before the limit was met.
        EXPECT_TRUE(result.bytes.empty());
        EXPECT_NE(result.error.find(c.reason), std::string::npos) << c.path << " -> " << result.error;
    }
}

// A bucket "bucket/latest" in a folder: one bundle with two assets of key "remote".
struct Bucket {
    // The remote side and the local cache are separate folders, so a test can spoil one and leave
    // the other as it was.
    engine::testing::TempFolder source;
    engine::testing::TempFolder cache;
    std::vector<uint8_t> zip;
    ContentBundleInfo info;
    std::vector<ContentAssetInfo> assets{{"airline_remote", "Airline", {"remote", "AirlineData"}, "remote", "airline.json"},
                                         {"livery_remote", "Livery", {"remote", "LiveryData"}, "remote", "livery.json"}};
    Bucket() {
        // The archive comes first, because the size and digest in the catalogue are measured from
        // its bytes.
        zip = MakeZip(source.Path() / "bucket" / "latest" / "bundles" / "remote.zip", {{"airline.json", "{\"a\":1}"}, {"livery.json", "{}"}});
        info = BundleInfoOf("remote", "bundles/remote.zip", zip);
        WriteCatalog("1", info);
    }
    void WriteCatalog(const std::string& version, const ContentBundleInfo& bundle) {
        // The bundle's data is a parameter and not taken from info, so a test can publish a
        // catalogue that disagrees with the archive.
        WriteAll(source.Path() / "bucket" / "latest" / "catalog.json", CatalogText(version, {bundle}, assets));
    }
    // Each call makes a new store on the same two folders, so what one store has cached is there
    // for the next, like a second start of the program.
    std::unique_ptr<RemoteContentStore> Store(ContentLimits limits = {}) {
        auto store = std::make_unique<RemoteContentStore>(std::make_shared<FolderContentSource>(source.Path().string()), cache.Path().string(), limits);
        // An empty text means success, and anything else is the reason for the refusal.
        EXPECT_EQ(store->Initialize("bucket", "latest"), "");
        return store;
    }
};

// done tells a check that has not answered yet from one that answered with a failure, as ok is
// false in both.
struct Check {
    bool done = false, ok = false;
    std::vector<std::string> ids;
    std::string error;
};

Check CheckAndUpdate(RemoteContentStore& store) {
    Check check;
    store.CheckForCatalogUpdates([&](bool ok, std::vector<std::string> ids, std::string error) {
        check = {true, ok, std::move(ids), std::move(error)};
    });
    // The callback must not run inside the call itself, so nothing may have arrived before the
    // first frame.
    EXPECT_FALSE(check.done) << "answers come on a later frame";
    RunUntil([&] { return check.done; });
    // No ids means that the cached catalogue is current, so there is nothing to take over. A
    // failed check leaves the store as it is.
    if (check.ok && !check.ids.empty()) {
        bool updated = false;
        store.UpdateCatalogs([&](bool ok, std::string error) {
            EXPECT_TRUE(ok) << error;
            updated = true;
        });
        RunUntil([&] { return updated; });
    }
    return check;
}

// Waits until the download is done, which is also the case when it failed, so the caller has to
// ask Succeeded().
std::shared_ptr<ContentDownload> Download(RemoteContentStore& store, const std::string& key) {
    auto download = store.DownloadDependencies(store.Catalog().Locations({key}));
    RunUntil([&] { return download->Status().isDone; });
    return download;
}

TEST(RemoteContentStore, DownloadsChecksCachesAndDownloadsNothingTheSecondTime) {
    Bucket bucket;
    {
        // The store goes at the end of this block, so the one after it can know only what is in
        // the cache folder.
        auto store = bucket.Store();
        const Check check = CheckAndUpdate(*store);
        ASSERT_TRUE(check.ok) << check.error;
        EXPECT_EQ(check.ids, std::vector<std::string>{"bucket/latest"});
        // Both assets of the key lie in the same bundle, which is counted once.
        EXPECT_EQ(store->DownloadSize("remote"), bucket.zip.size());
        EXPECT_EQ(store->DownloadSize("unknown"), 0u);
        std::string error;
        // Entries can be had only after a download, even though the catalogue already lists the
        // bundle.
        EXPECT_EQ(store->BundleEntries("remote", error), nullptr);
        auto download = Download(*store, "remote");
        EXPECT_TRUE(download->Succeeded()) << download->Error();
        EXPECT_EQ(download->Status().totalBytes, bucket.zip.size());
        EXPECT_EQ(download->Status().downloadedBytes, bucket.zip.size());
        EXPECT_FLOAT_EQ(download->Status().Percent(), 1.0f);
        EXPECT_EQ(store->DownloadSize("remote"), 0u);
        const auto* entries = store->BundleEntries("remote", error);
        ASSERT_NE(entries, nullptr) << error;
        EXPECT_EQ(entries->at(0).text, "{\"a\":1}");
    }
    auto again = bucket.Store();
    const Check check = CheckAndUpdate(*again);
    ASSERT_TRUE(check.ok);
    EXPECT_TRUE(check.ids.empty()) << "the cached catalogue is the source's";
    EXPECT_EQ(again->DownloadSize("remote"), 0u);

    // A damaged cached bundle counts as missing and is downloaded again.
    const fs::path cached = bucket.cache.Path() / "bucket" / "latest" / "bundles" / (bucket.info.sha256 + ".zip");
    ASSERT_TRUE(fs::exists(cached));
    // The name still carries the old digest, so the damage can be found only by looking at the
    // content.
    WriteAll(cached, "damaged");
    auto third = bucket.Store();
    CheckAndUpdate(*third);
    EXPECT_EQ(third->DownloadSize("remote"), bucket.zip.size());
}

TEST(RemoteContentStore, ABundleThatDoesNotMatchItsCatalogueIsRefusedAndNotCached) {
    const struct {
        const char* name;
        // Runs before a store exists, so the store sees the spoiled source from its first check.
        std::function<void(Bucket&)> spoil;
        std::string reason;
    } cases[] = {
        {"wrong hash", [](Bucket& b) { auto i = b.info; i.sha256 = std::string(64, 'b'); b.WriteCatalog("2", i); }, "SHA-256"},
        {"cut short", [](Bucket& b) { auto i = b.info; i.size += 10; b.WriteCatalog("2", i); }, "the catalogue says"},
        {"oversized", [](Bucket& b) { auto i = b.info; i.size -= 10; b.WriteCatalog("2", i); }, "larger than"},
        {"missing file", [](Bucket& b) { fs::remove(b.source.Path() / "bucket" / "latest" / "bundles" / "remote.zip"); }, "could not be downloaded"},
        {"escaping entry",
         [](Bucket& b) {
             // The catalogue gets the true size and digest of the new archive, so the refusal has
             // to come from the names inside it.
             const auto zip = MakeZip(b.source.Path() / "bucket" / "latest" / "bundles" / "remote.zip",
                                      {{"airline.json", "{}"}, {"livery.json", "{}"}, {"../../escape.json", "{}"}});
             b.WriteCatalog("2", BundleInfoOf("remote", "bundles/remote.zip", zip));
         },
         "not a plain relative path"},
        {"entry missing",
         [](Bucket& b) {
             // Size and digest are right again, but the catalogue still names livery.json, which
             // this archive does not have.
             const auto zip = MakeZip(b.source.Path() / "bucket" / "latest" / "bundles" / "remote.zip", {{"airline.json", "{}"}});
             b.WriteCatalog("2", BundleInfoOf("remote", "bundles/remote.zip", zip));
         },
         "lacks the entry"},
    };
    for (const auto& c : cases) {
        Bucket bucket;
        c.spoil(bucket);
        auto store = bucket.Store();
        // The catalogue itself is accepted in every case, and the fault comes out when the bundle
        // is fetched.
        ASSERT_TRUE(CheckAndUpdate(*store).ok) << c.name;
        auto download = Download(*store, "remote");
        EXPECT_FALSE(download->Succeeded()) << c.name;
        EXPECT_NE(download->Error().find(c.reason), std::string::npos) << c.name << " -> " << download->Error();
        std::string error;
        EXPECT_EQ(store->BundleEntries("remote", error), nullptr) << c.name;
        // Not even the folder may be there, so no partial file was left behind either.
        EXPECT_FALSE(fs::exists(bucket.cache.Path() / "bucket" / "latest" / "bundles")) << c.name << ": nothing is cached";
    }
}

TEST(RemoteContentStore, ACatalogueThatCannotBeFetchedOrReadFailsTheCheck) {
    Bucket bucket;
    // Digest and size are well formed, so the absolute path of the bundle is what fails the check.
    WriteAll(bucket.source.Path() / "bucket" / "latest" / "catalog.json", R"({"version":"1","bundles":[{"id":"x","file":"/etc/passwd","size":1,"sha256":")" +
                                                                           std::string(64, 'a') + R"("}],"assets":[]})");
    auto store = bucket.Store();
    Check check = CheckAndUpdate(*store);
    EXPECT_FALSE(check.ok);
    EXPECT_NE(check.error.find("not a plain relative path"), std::string::npos) << check.error;

    // The same store is asked again, so a check that failed must not stand in the way of the next
    // one.
    fs::remove(bucket.source.Path() / "bucket" / "latest" / "catalog.json");
    check = CheckAndUpdate(*store);
    EXPECT_FALSE(check.ok);
    EXPECT_NE(check.error.find("could not be fetched"), std::string::npos) << check.error;

    RemoteContentStore plain(std::make_shared<FolderContentSource>(bucket.source.Path().string()), bucket.cache.Path().string());
    // Both names become part of a path, so a step up and a name with a slash in it are refused.
    EXPECT_NE(plain.Initialize("..", "latest"), "");
    EXPECT_NE(plain.Initialize("bucket", "a/b"), "");
}

// A source whose fetches keep their completions until they are answered, as web requests do,
// and which keeps its fetches in flight as the engine keeps its requests.
struct HeldSource : IContentSource {
    struct HeldFetch : ContentFetch {
        Done done;
        uint64_t ReceivedBytes() const override { return 0; }
        // Does nothing on purpose, so the completion is still there to be called after the store
        // has cancelled.
        void Cancel() override {}
    };
    // Owns the fetches until the source itself goes. If a completion owned the store, and the
    // store the source, they would keep each other alive, which is what the test below looks for.
    std::vector<std::shared_ptr<HeldFetch>> inFlight;
    std::shared_ptr<ContentFetch> Fetch(const std::string&, uint64_t, double, Done done) override {
        auto fetch = std::make_shared<HeldFetch>();
        fetch->done = std::move(done);
        inFlight.push_back(fetch);
        return fetch;
    }
};

TEST(RemoteContentStore, AStoreClosedWithAnswersStillToComeIsFreedAndEndsItsDownloads) {
    Bucket bucket;
    // Only the catalogue is cached here and no bundle, so the next store knows what to download
    // without a check. The temporary store is gone at the end of the statement.
    ASSERT_TRUE(CheckAndUpdate(*bucket.Store()).ok);  // the catalogue in the cache
    auto source = std::make_shared<HeldSource>();
    const std::weak_ptr<HeldSource> sourceAlive = source;
    auto store = std::make_unique<RemoteContentStore>(source, bucket.cache.Path().string());
    ASSERT_EQ(store->Initialize("bucket", "latest"), "");
    auto download = store->DownloadDependencies(store->Catalog().Locations({"remote"}));
    bool answered = false;
    store->CheckForCatalogUpdates([&](bool, std::vector<std::string>, std::string) { answered = true; });
    store->UpdateCatalogs([&](bool, std::string) { answered = true; });
    // The download made the first fetch and the check the second. UpdateCatalogs made none, and
    // its answer waits for a frame.
    ASSERT_EQ(source->inFlight.size(), 2u);
    // One fetch is held strongly, to be answered after the store is closed, and the other weakly,
    // to see that it is freed along with the source.
    const std::shared_ptr<HeldSource::HeldFetch> late = source->inFlight[0];
    const std::weak_ptr<HeldSource::HeldFetch> check = source->inFlight[1];
    // From here on the store has the last lasting hold on the source.
    source.reset();

    store.reset();
    EXPECT_TRUE(sourceAlive.expired()) << "the answers still to come keep the closed store";
    EXPECT_TRUE(check.expired());
    EXPECT_TRUE(download->Status().isDone);
    EXPECT_EQ(download->Error(), "cancelled");
    // An answer that still comes, and the queued one, change nothing and reach nobody.
    late->done(ContentFetchResult{true, bucket.zip, {}});
    // Gives the queued answer of UpdateCatalogs its chance to run.
    engine::EngineLoop::RunFrame(0.01);
    EXPECT_FALSE(answered);
    EXPECT_EQ(download->Error(), "cancelled");
    EXPECT_FALSE(fs::exists(bucket.cache.Path() / "bucket" / "latest" / "bundles"));
}

TEST(RemoteContentStore, OverTheWebASilentServerFailsAfterTheStallTimeAndProgressIsShown) {
    test::TestHttpServer server;
    Bucket bucket;
    const std::string catalog = engine::testing::TempFolder::Read(bucket.source.Path() / "bucket" / "latest" / "catalog.json");
    server.Set("/content/bucket/latest/catalog.json", test::TestHttpServer::Ok(catalog));
    const std::string zip(bucket.zip.begin(), bucket.zip.end());
    server.Set("/content/bucket/latest/bundles/remote.zip", test::TestHttpServer::Ok(zip));
    ContentLimits limits;
    // Short, so that the two stalls below end quickly.
    limits.stallTimeoutSeconds = 0.3;
    {
        RemoteContentStore store(std::make_shared<HttpContentSource>(server.Url("/content")), bucket.cache.Path().string(), limits);
        ASSERT_EQ(store.Initialize("bucket", "latest"), "");
        ASSERT_TRUE(CheckAndUpdate(store).ok);
        auto download = Download(store, "remote");
        EXPECT_TRUE(download->Succeeded()) << download->Error();
        EXPECT_EQ(download->Status().downloadedBytes, bucket.zip.size());
    }
    // The first cache already holds the bundle and would need no download, so the stall needs an
    // empty one.
    engine::testing::TempFolder otherCache;
    // The headers promise the whole archive but only 20 bytes of it follow, so the download can
    // end only by the stall time.
    server.Set("/content/bucket/latest/bundles/remote.zip", {"HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(zip.size()) + "\r\n\r\n" + zip.substr(0, 20), true});
    RemoteContentStore store(std::make_shared<HttpContentSource>(server.Url("/content")), otherCache.Path().string(), limits);
    ASSERT_EQ(store.Initialize("bucket", "latest"), "");
    ASSERT_TRUE(CheckAndUpdate(store).ok);
    const auto started = std::chrono::steady_clock::now();
    auto download = Download(store, "remote");
    EXPECT_FALSE(download->Succeeded());
    // Below the 10 seconds that RunUntil allows, so running into that limit would fail here as
    // well.
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(5));
    EXPECT_FALSE(download->Error().empty());

    // Headers without a single byte of the 100 promised, so this time it is the check of the
    // catalogue that runs into the stall time.
    server.Set("/content/bucket/latest/catalog.json", {"HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\n", true});
    RemoteContentStore silent(std::make_shared<HttpContentSource>(server.Url("/content")), otherCache.Path().string(), limits);
    ASSERT_EQ(silent.Initialize("bucket", "latest"), "");
    EXPECT_FALSE(CheckAndUpdate(silent).ok);
    // Ends any requests still running before the stores and the server go out of scope.
    engine::WebRequest::CancelAllAndWait();
}

}  // namespace
}  // namespace airport::platform

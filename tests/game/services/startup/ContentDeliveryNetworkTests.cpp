/*
 * Runs ContentDeliveryNetwork::UpdateAllContent from the catalogue check to the merged game data,
 * first against a RemoteContentSystem fed from a copied folder or a local HTTP server, then
 * against a scripted fake. An update answers through callbacks, so the tests turn the engine loop
 * with RunUntil and gather the result in an Outcome. The content system, the pack and GameData are
 * process-wide, so a fixture has to load the pack and install a content system before an update
 * starts. Which steps ran, and in what order, is read back from the "[CDN] " log lines.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "base/RuntimeRegistry.h"
#include "engine/Debug.h"
#include "engine/EngineLoop.h"
#include "engine/WebRequest.h"
#include "game/data/config/Airline.h"
#include "game/data/config/AircraftModel.h"
#include "game/data/config/BuildableConfiguration.h"
#include "game/data/config/BuildableSkin.h"
#include "game/data/config/BuildableViewInfo.h"
#include "game/data/config/ContentPack.h"
#include "game/data/config/DailyRewardsInfo.h"
#include "game/data/config/support/TestPack.h"
#include "game/data/core/CustomExceptions.h"
#include "game/data/core/GameAssetCache.h"
#include "game/data/core/GameData.h"
#include "game/data/core/GameInitializationStatus.h"
#include "game/services/content/RemoteContentSystem.h"
#include "game/services/liveops/DailyRewardsManager.h"
#include "game/services/progression/Currency.h"
#include "game/services/progression/CurrencyManager.h"
#include "game/data/config/CurrencyInfo.h"
#include "game/data/config/Livery.h"
#include "game/services/startup/ContentDeliveryNetwork.h"
#include "game/services/startup/ContentRuntimeConfig.h"
#include "game/services/startup/FirstLoading.h"
#include "platform/content/ContentTestFiles.h"
#include "support/TempFolder.h"
#include "support/TestHttpServer.h"
#include "rx/Scheduler.h"

namespace airport {
namespace {

namespace fs = std::filesystem;
using airport::testing::DefaultContentRoot;

// These buckets belong to the source tree, so tests only read them here; anything that spoils a
// file works on the fixture's copy.
fs::path SampleBuckets() { return fs::path(AIRPORT_SOURCE_CONTENT_DIR) / ".." / "tests" / "data" / "remote_content" / "sample"; }

// What one update reported. A stream ends either completed or with an error, so if neither is set
// after RunUntil, the wait ran out of time.
struct Outcome {
    int values = 0;
    bool completed = false;
    std::exception_ptr error;
    // Empty when there is no error, so comparing it with an expected message also fails for an
    // update that completed or never ended.
    std::string What() const {
        if (!error) return {};
        try {
            std::rethrow_exception(error);
        } catch (const std::exception& e) {
            return e.what();
        }
    }
    // The text of the cause wrapped in the content exception. Each of the four types has its own
    // handler because the cause is read from the concrete type; a new content exception needs a
    // handler here, or it reads as "not a content error".
    std::string Inner() const {
        try {
            std::rethrow_exception(error);
        } catch (const CDNCatalogFetchFailedException& e) {
            return Text(e.InnerException());
        } catch (const CDNCatalogUpdateFailedException& e) {
            return Text(e.InnerException());
        } catch (const CDNDownloadSizeFetchFailedException& e) {
            return Text(e.InnerException());
        } catch (const CDNContentDownloadFailedException& e) {
            return Text(e.InnerException());
        } catch (...) {
            return "not a content error";
        }
    }
    // Static, so that UseSystem can also turn a bare exception_ptr into text without an Outcome.
    // Only std::exception types are translated; anything else passes on to the caller.
    static std::string Text(std::exception_ptr e) {
        try {
            std::rethrow_exception(e);
        } catch (const std::exception& x) {
            return x.what();
        }
    }
};

// Returns when done() holds or when the wall-clock limit passes, without saying which, so callers
// must check their own condition afterwards. done() is asked once before each frame, and
// TheGatesOrderTheSteps relies on that to count frames. The short sleep gives other threads, such
// as the test server's, time to work between frames.
void RunUntil(const std::function<bool()>& done, double seconds = 10) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!done() && std::chrono::steady_clock::now() < until) {
        engine::EngineLoop::RunFrame(0.01);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

// Subscribes and runs frames until the update ends or the ten seconds are over. The callbacks hold
// the Outcome by shared pointer, so one that arrives after this function has returned still writes
// to a live object. Pass keep to receive the subscription as well.
std::shared_ptr<Outcome> Update(std::vector<std::string> keys, rx::Disposable* keep = nullptr) {
    auto outcome = std::make_shared<Outcome>();
    rx::Disposable subscription = ContentDeliveryNetwork::UpdateAllContent(std::move(keys))
                                      .Subscribe([outcome](const rx::Unit&) { ++outcome->values; },
                                                 [outcome](std::exception_ptr e) { outcome->error = e; },
                                                 [outcome] { outcome->completed = true; });
    RunUntil([&] { return outcome->completed || outcome->error; });
    if (keep) *keep = subscription;
    return outcome;
}

// Keeps the log's order, which the ordering checks depend on, and cuts the six characters of
// "[CDN] ", so "[CDN] Catalogs found" becomes "Catalogs found". Lines of other log levels are left
// out.
std::vector<std::string> CdnLines(const engine::LogCapture& log) {
    std::vector<std::string> lines;
    for (const std::string& line : log.Messages(engine::LogType::Log))
        if (line.rfind("[CDN] ", 0) == 0) lines.push_back(line.substr(6));
    return lines;
}
// Finds the first line that begins with start. A missing line fails the test by itself without
// stopping it, which is why many calls ignore the result. The returned size is larger than any
// real index, so a "comes after" comparison may still pass for a missing line, but the test is
// already marked as failed.
size_t IndexOf(const std::vector<std::string>& lines, const std::string& start) {
    for (size_t i = 0; i < lines.size(); ++i)
        if (lines[i].rfind(start, 0) == 0) return i;
    ADD_FAILURE() << "no line " << start;
    return lines.size();
}

// A copy of the sample buckets, a cache folder, and the pack in GameData.
class RemoteContentTest : public ::testing::Test {
protected:
    // A failed ASSERT here keeps the test body from running on a half-loaded pack. The two-second
    // timeout is well inside RunUntil's ten, so a request without an answer shows up as the
    // update's own error and not as an expired wait.
    void SetUp() override {
        ASSERT_TRUE(LoadContentPackIntoGameData(DefaultContentRoot().string()).ok);
        fs::copy(SampleBuckets(), source.Path() / "sample", fs::copy_options::recursive);
        ContentDeliveryNetwork::SetRequestTimeout(TimeSpan::FromSeconds(2.0));
    }
    // Installs a system for a folder path or a web address and waits until it is initialized,
    // since that answer too arrives through callbacks. The ASSERT leaves only this helper; the
    // calling test goes on after a failure.
    void UseSystem(const std::string& address, platform::ContentLimits limits = {}) {
        ContentRuntimeConfig::SetContentSystem(RemoteContentSystem::ForAddress(address, cache.Path().string(), limits));
        bool ready = false;
        std::string error;
        rx::Disposable d = ContentRuntimeConfig::Initialize(CcdConfig{"sample", "", "latest"})
                               .Subscribe([&](const rx::Unit&) { ready = true; }, [&](std::exception_ptr e) { error = Outcome::Text(e); });
        RunUntil([&] { return ready || !error.empty(); });
        ASSERT_TRUE(ready) << error;
    }
    // The folder that the "sample" and "latest" given to ContentRuntimeConfig::Initialize lead to;
    // the web test serves the same two parts in its paths.
    fs::path Latest() const { return source.Path() / "sample" / "latest"; }
    // What a new run of the game starts from: nothing of the process state but the folders.
    void NextStart(platform::ContentLimits limits = {}, std::string address = {}) {
        // Requests are ended before the reset, so that none of them finishes into state that is
        // being cleared. The reset also drops what SetUp prepared, so the pack, the timeout and
        // the content system are set up again in that order.
        engine::WebRequest::CancelAllAndWait();
        RuntimeRegistry::ResetAll();
        ASSERT_TRUE(LoadContentPackIntoGameData(DefaultContentRoot().string()).ok);
        ContentDeliveryNetwork::SetRequestTimeout(TimeSpan::FromSeconds(2.0));
        UseSystem(address.empty() ? source.Path().string() : address, limits);
    }
    // source plays the remote side and cache holds what was downloaded. They are separate so that
    // NextStart can keep the cache while everything in memory starts anew.
    engine::testing::TempFolder source;
    engine::testing::TempFolder cache;
};

// Follows one airline through the whole path: download, merge into each kind of game data, the
// skin that joins later, and a second start served from the cache.
TEST_F(RemoteContentTest, TheFirstUpdateDownloadsAndMergesTheSampleAirlineAndTheSecondDownloadsNothing) {
    UseSystem(source.Path().string());
    engine::LogCapture log;
    std::vector<bool> inProgress;
    std::vector<std::string> keys;
    // Subscribed before the update so that no change is missed. The current value is delivered on
    // subscribing, which is the leading false in the expected {false, true, false}.
    rx::Disposable a = ContentDeliveryNetwork::DownloadInProgress().Subscribe([&](bool v) { inProgress.push_back(v); });
    rx::Disposable b = ContentDeliveryNetwork::DownloadedKey().Subscribe([&](const std::string& k) { keys.push_back(k); });
    const size_t airlinesBefore = GameData::AllAirlines().size();
    auto outcome = Update({"remote_sample"});
    ASSERT_TRUE(outcome->completed) << outcome->What() << " / " << outcome->Inner();
    EXPECT_EQ(inProgress, (std::vector<bool>{false, true, false}));
    EXPECT_EQ(keys.back(), "remote_sample");
    EXPECT_FLOAT_EQ(ContentDeliveryNetwork::DownloadProgression().Value(), 1.0f);

    // Exactly one airline is added, and at the end of the list, so back() below is the merged one.
    ASSERT_EQ(GameData::AllAirlines().size(), airlinesBefore + 1);
    EXPECT_EQ(GameData::AllAirlines().back()->Id(), "airline_remote_sample");
    EXPECT_NE(GameAssetCache::GetBuildable("decoration_plant_remote_sample"), nullptr);
    const std::vector<Currency*> currencies = CurrencyManager::Currencies();
    EXPECT_TRUE(std::any_of(currencies.begin(), currencies.end(), [](Currency* c) { return c->Info() && c->Info()->Id() == "remote_sample_token"; }));
    ASSERT_NE(DailyRewardsManager::Config(), nullptr);
    EXPECT_EQ(DailyRewardsManager::Config()->Id(), "daily_rewards_remote_sample");
    const AircraftModel* model = GameData::GetAircraft("aircraft_model_regional_72");
    ASSERT_NE(model, nullptr);
    EXPECT_TRUE(std::any_of(model->AdditionalLiveries().begin(), model->AdditionalLiveries().end(),
                            [](const Livery* l) { return l && l->Id() == "livery_regional_72_remote_sample"; }));

    const std::vector<std::string> lines = CdnLines(log);
    // Only the presence of these lines is checked, not their order. They are prefixes: the entry
    // ending in "is " matches whatever size is reported, so the sample bundle may change size
    // without touching this test.
    for (const char* line : {"Check and update catalogs...", "Catalogs found", "Catalogs updated", "Check download size for key remote_sample...",
                             "Download size for key remote_sample is ", "Download new dependencies for remote_sample...",
                             "Dependencies downloaded for key remote_sample", "Adding new airline remote_sample to the game...",
                             "1 airline config found", "1 aircraft liveries found", "1 buildable skins found", "1 currencies found",
                             "1 daily rewards config found", "0 missions found", "0 airline pass config found"})
        IndexOf(lines, line);
    // The loading text goes away once the airlines are merged; the failure test below checks the
    // opposite case, where it stays.
    EXPECT_FALSE(FirstLoading::LoadingTexts().Contains(std::string(FirstLoading::LoadingAirlinesKey)));

    // The skin waits for ContentLoaded, then joins the existing plant's view (once the pack's
    // templates are loaded, as start-up does before ContentLoaded).
    std::vector<BuildableConfiguration*> shipped;
    // The merge has already put the sample's buildable into the pack, so it is filtered out here
    // to leave just those the pack came with.
    for (BuildableConfiguration* buildable : ContentPack::Current()->All<BuildableConfiguration>())
        if (buildable->Id() != "decoration_plant_remote_sample") shipped.push_back(buildable);
    GameAssetCache::AddAirlineBuildables(shipped);
    GameInitializationStatus::ContentLoaded().Raise();
    const auto* view = dynamic_cast<BuildableViewInfo*>(ContentPack::Current()->Find("decoration_plant_view"));
    ASSERT_NE(view, nullptr);
    ASSERT_FALSE(view->AdditionalSkins().empty());
    EXPECT_EQ(view->AdditionalSkins().back()->Id(), "decoration_plant_skin_remote_sample");

    // The next start: a fresh process state and pack, the same cache: no catalogue update,
    // nothing downloaded.
    a.Dispose();
    // The observers are released before NextStart resets the state they watch; the second run
    // subscribes anew and collects into its own vector.
    b.Dispose();
    NextStart();
    engine::LogCapture nextLog;
    std::vector<bool> nextInProgress;
    rx::Disposable c = ContentDeliveryNetwork::DownloadInProgress().Subscribe([&](bool v) { nextInProgress.push_back(v); });
    auto again = Update({"remote_sample"});
    ASSERT_TRUE(again->completed) << again->What() << " / " << again->Inner();
    const std::vector<std::string> second = CdnLines(nextLog);
    IndexOf(second, "No catalog updates");
    IndexOf(second, "Download size for key remote_sample is 0 bytes.");
    // IndexOf would fail the test for a line that is not there, so the absence of a download is
    // shown by counting matches instead.
    EXPECT_EQ(std::count_if(second.begin(), second.end(), [](const std::string& l) { return l.rfind("Download new dependencies", 0) == 0; }), 0);
    // Just the value delivered on subscribing: the flag never turned true, because a size of 0
    // bytes starts no download.
    EXPECT_EQ(nextInProgress, std::vector<bool>{false});
    // The merge still has to run without a download, since the reloaded pack knows nothing of the
    // airline until the cached assets are added again.
    EXPECT_EQ(GameData::AllAirlines().back()->Id(), "airline_remote_sample");
    EXPECT_NE(GameAssetCache::GetBuildable("decoration_plant_remote_sample"), nullptr);
}

// A key that no catalogue carries is not an error: the update completes, the log names the key,
// and each merge works on an empty result.
TEST_F(RemoteContentTest, AnUnknownKeyIsReportedAndTheMergesFindNothing) {
    UseSystem(source.Path().string());
    engine::LogCapture log;
    const size_t airlinesBefore = GameData::AllAirlines().size();
    auto outcome = Update({"nobody"});
    ASSERT_TRUE(outcome->completed) << outcome->What();
    const std::vector<std::string> lines = CdnLines(log);
    IndexOf(lines, "nobody is invalid: no asset of the content catalogues carries this key");
    IndexOf(lines, "0 airline config found");
    EXPECT_EQ(GameData::AllAirlines().size(), airlinesBefore);
    EXPECT_FALSE(ContentDeliveryNetwork::DownloadInProgress().Value());
}

// Each failing step ends the update with its exception; the pack gains nothing.
TEST_F(RemoteContentTest, EachFailingStepEndsTheUpdateWithItsErrorAndThePackUnchanged) {
    // Read once from the untouched sample, so every case edits the original text and not what an
    // earlier case left behind.
    const std::string catalog = engine::testing::TempFolder::Read(SampleBuckets() / "latest" / "catalog.json");
    // Changes the first occurrence only. The text searched for must exist: otherwise find gives
    // npos and std::string::replace throws, so a renamed sample file surfaces here.
    auto replace = [](std::string text, const std::string& from, const std::string& to) {
        text.replace(text.find(from), from.size(), to);
        return text;
    };
    // The searched text "sha256": " with its quotes is 11 characters long, so the digest starts 11
    // after the match; a SHA-256 in hex takes 64 characters.
    const std::string sha = catalog.substr(catalog.find("\"sha256\": \"") + 11, 64);
    // spoil damages the copied bucket before the start, message is the exact text of the outer
    // exception, and inner is a piece of the cause. The cause is what tells the cases apart, since
    // several of them share one outer exception.
    const struct {
        const char* name;
        std::function<void(const fs::path&)> spoil;
        std::string message;
        std::string inner;
    } cases[] = {
        {"no catalogue", [](const fs::path& d) { fs::remove(d / "catalog.json"); }, CDNCatalogFetchFailedException::kMessage, "could not be fetched"},
        {"escaping bundle path", [&](const fs::path& d) { testing::WriteAll(d / "catalog.json", replace(catalog, "bundles/remote_sample.zip", "../../outside.zip")); },
         CDNCatalogFetchFailedException::kMessage, "not a plain relative path"},
        {"absolute entry", [&](const fs::path& d) { testing::WriteAll(d / "catalog.json", replace(catalog, "airlines/airline_remote_sample.json", "/etc/passwd")); },
         CDNCatalogFetchFailedException::kMessage, "not a plain relative path"},
        {"wrong hash", [&](const fs::path& d) { testing::WriteAll(d / "catalog.json", replace(catalog, sha, std::string(64, '0'))); },
         CDNContentDownloadFailedException::kMessage, "SHA-256"},
        {"cut short", [](const fs::path& d) { fs::resize_file(d / "bundles" / "remote_sample.zip", 100); }, CDNContentDownloadFailedException::kMessage,
         "the catalogue says"},
        {"escaping entry",
         [](const fs::path& d) {
             // The archive is well formed and the catalogue is given its true hash and size below.
             // Without that, the update would stop at the hash or size check and the entry's path
             // would never be judged.
             const auto zip = testing::MakeZip(d / "bundles" / "remote_sample.zip", {{"../../escape.json", "{}"}});
             const auto info = testing::BundleInfoOf("remote_sample", "bundles/remote_sample.zip", zip);
             std::string text = engine::testing::TempFolder::Read(d / "catalog.json");
             text.replace(text.find("\"sha256\": \"") + 11, 64, info.sha256);
             // The searched text "size": is 8 characters long with its trailing space; from there
             // the digits up to the next comma are replaced by the new archive's size.
             const size_t size = text.find("\"size\": ") + 8;
             text.replace(size, text.find(',', size) - size, std::to_string(info.size));
             testing::WriteAll(d / "catalog.json", text);
         },
         CDNContentDownloadFailedException::kMessage, "not a plain relative path"},
        {"asset the pack refuses",
         [](const fs::path& d) {
             // Every file name the bundle should hold is present, but each has the same body with
             // a field named "nonsense". Names, hash and size therefore agree with the catalogue,
             // and the failure comes from the pack reading the asset.
             std::vector<testing::ZipEntry> entries;
             for (const char* e : {"airlines/airline_remote_sample.json", "liveries/livery_regional_72_remote_sample.json",
                                   "buildables/decoration_plant_remote_sample.json", "skins/decoration_plant_skin_remote_sample.json",
                                   "currencies/remote_sample_token.json", "liveops/daily_rewards_remote_sample.json",
                                   "windows/remote_sample_window.json"})
                 entries.push_back({e, R"({"$type": "Airline", "id": "x", "nonsense": 1})"});
             const auto zip = testing::MakeZip(d / "bundles" / "remote_sample.zip", entries);
             const auto info = testing::BundleInfoOf("remote_sample", "bundles/remote_sample.zip", zip);
             std::string text = engine::testing::TempFolder::Read(d / "catalog.json");
             text.replace(text.find("\"sha256\": \"") + 11, 64, info.sha256);
             const size_t size = text.find("\"size\": ") + 8;
             text.replace(size, text.find(',', size) - size, std::to_string(info.size));
             testing::WriteAll(d / "catalog.json", text);
         },
         CDNContentDownloadFailedException::kMessage, "is refused"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Both sides are cleared for each case. A catalogue or bundle left in the cache by an
        // earlier case could otherwise stand in for the spoiled one and hide the failure.
        fs::remove_all(source.Path() / "sample");
        fs::remove_all(cache.Path() / "sample");
        fs::copy(SampleBuckets(), source.Path() / "sample", fs::copy_options::recursive);
        // Spoiled before NextStart, so that the content system meets the damaged bucket from its
        // initialization on.
        c.spoil(Latest());
        NextStart();
        // Counted after NextStart, which reloads the pack; these are the numbers the failed update
        // must leave as they were.
        const size_t assets = ContentPack::Current()->Count();
        const size_t airlines = GameData::AllAirlines().size();
        auto outcome = Update({"remote_sample"});
        EXPECT_FALSE(outcome->completed);
        EXPECT_EQ(outcome->What(), c.message);
        EXPECT_NE(outcome->Inner().find(c.inner), std::string::npos) << outcome->Inner();
        EXPECT_EQ(ContentPack::Current()->Count(), assets);
        EXPECT_EQ(GameData::AllAirlines().size(), airlines);
        EXPECT_EQ(GameAssetCache::GetBuildable("decoration_plant_remote_sample"), nullptr);
        EXPECT_TRUE(FirstLoading::LoadingTexts().Contains(std::string(FirstLoading::LoadingAirlinesKey))) << "stays listed after a failure";
    }
}

// The same bundle address is served twice: first with an answer that stops midway, then whole.
// This also shows that a failed download does not stand in the way of the next start.
TEST_F(RemoteContentTest, OverTheWebTheSampleDownloadsAndASilentServerFailsAfterTheTimeOut) {
    test::TestHttpServer server;
    const std::string catalog = engine::testing::TempFolder::Read(Latest() / "catalog.json");
    const std::string zip = engine::testing::TempFolder::Read(Latest() / "bundles" / "remote_sample.zip");
    server.Set("/content/sample/latest/catalog.json", test::TestHttpServer::Ok(catalog));
    // The header announces the full length but only the first 200 bytes follow, so the client is
    // left waiting for the rest.
    server.Set("/content/sample/latest/bundles/remote_sample.zip", {"HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(zip.size()) + "\r\n\r\n" + zip.substr(0, 200), true});
    platform::ContentLimits limits;
    // Far shorter than the five seconds allowed below, so the elapsed time shows that the stall
    // limit ended the download and not RunUntil's ten-second wait.
    limits.stallTimeoutSeconds = 0.5;
    UseSystem(server.Url("/content"), limits);
    const auto started = std::chrono::steady_clock::now();
    auto silent = Update({"remote_sample"});
    EXPECT_EQ(silent->What(), CDNContentDownloadFailedException::kMessage);
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(5));

    server.Set("/content/sample/latest/bundles/remote_sample.zip", test::TestHttpServer::Ok(zip));
    NextStart(limits, server.Url("/content"));
    auto outcome = Update({"remote_sample"});
    EXPECT_TRUE(outcome->completed) << outcome->What() << " / " << outcome->Inner();
    EXPECT_NE(GameData::GetAirline("airline_remote_sample"), nullptr);
    // The server is a local of this test, so requests are ended while it still exists.
    engine::WebRequest::CancelAllAndWait();
}

// A content system whose answers the test sets, recording nothing but what it is asked.
class FakeContentSystem : public IContentSystem {
public:
    // Tests set these before starting an update. Most are read when the answer is delivered, not
    // when the request is made.
    bool checkFails = false, updateFails = false, sizeFails = false, downloadFails = false, silentCheck = false, assetsListed = false;
    std::vector<std::string> catalogues{"remote"};
    int downloadFrames = 5;
    // Records the catalogue check and update only; the other requests leave no trace here.
    std::vector<std::string> asked;

    void Initialize(const std::string&, const std::string&, std::function<void()> onDone, std::function<void(const std::string&)>) override {
        Later(std::move(onDone));
    }
    void CheckForCatalogUpdates(std::function<void(ContentAnswer<std::vector<std::string>>)> done) override {
        asked.push_back("check");
        // The request is recorded but done is never called, so nothing but the request timeout can
        // end this step.
        if (silentCheck) return;
        Later([this, done] { done({!checkFails, catalogues, checkFails ? "no catalogue" : ""}); });
    }
    void UpdateCatalogs(std::function<void(ContentAnswer<bool>)> done) override {
        asked.push_back("update");
        Later([this, done] { done({!updateFails, true, updateFails ? "no update" : ""}); });
    }
    bool LocatorsKnowKey(const std::string& key) const override { return key == "a"; }
    // Never zero, so a known key always has something to download; the 100 matches the total that
    // Download reports.
    void GetDownloadSize(const std::string&, std::function<void(ContentAnswer<int64_t>)> done) override {
        Later([this, done] { done({!sizeFails, 100, sizeFails ? "no size" : ""}); });
    }
    void LoadResourceLocations(const std::vector<std::string>& keys, const std::string&,
                               std::function<void(ContentAnswer<std::vector<ContentLocation>>)> done) override {
        std::vector<ContentLocation> found;
        // A lookup by "a" alone finds one location, enough to start a download. A lookup by "a"
        // together with other keys finds it only when assetsListed is set, so by default the
        // merges get empty results and never reach LoadAsset.
        const bool ofA = std::find(keys.begin(), keys.end(), "a") != keys.end();
        if (ofA && (keys.size() == 1 || assetsListed)) found.push_back({"a", "Airline", {"a"}, "b", "a.json"});
        Later([found, done] { done({true, found, {}}); });
    }
    // A download whose state follows entirely from frames, which the test raises by hand. With the
    // default of 5, frame 3 reports 60 of 100 bytes and progress 0.6, and frame 5 reports 100, 1.0
    // and done; the min calls hold later frames there. owner is a plain pointer, so the fake must
    // outlive its downloads.
    struct Download : IContentDownload {
        FakeContentSystem* owner;
        int frames = 0;
        ContentDownloadStatus GetDownloadStatus() const override {
            const bool doneNow = frames >= owner->downloadFrames;
            return {100, static_cast<uint64_t>(std::min(100, frames * 20)), doneNow, std::min(1.0f, frames / 5.0f)};
        }
        bool Succeeded() const override { return !owner->downloadFails; }
        std::string Error() const override { return owner->downloadFails ? "cut" : ""; }
        void Release() override {}
    };
    // The latest download, kept so that a test can advance it; null as long as none was asked for.
    std::shared_ptr<Download> download;
    std::shared_ptr<IContentDownload> DownloadDependencies(const std::vector<ContentLocation>&) override {
        download = std::make_shared<Download>();
        download->owner = this;
        return download;
    }
    // Always refuses, which is what the "merge load" case needs: a finished download whose asset
    // cannot be loaded.
    void LoadAsset(const ContentLocation&, std::function<void(ContentAnswer<ServerUpdatableConfig*>)> done) override {
        Later([done] { done({false, nullptr, "not loadable"}); });
    }
    // Answers go through the main-thread scheduler instead of being called from within the
    // request, so the code under test meets them as it would a real asynchronous answer.
    static void Later(std::function<void()> f) { rx::Scheduler::MainThread().Schedule(std::move(f)); }
};

class FakeContentTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(LoadContentPackIntoGameData(DefaultContentRoot().string()).ok);
        fake = std::make_shared<FakeContentSystem>();
        ContentRuntimeConfig::SetContentSystem(fake);
        // Short, because the silent and stalled cases have to wait it out; still far below
        // RunUntil's limit.
        ContentDeliveryNetwork::SetRequestTimeout(TimeSpan::FromSeconds(0.3));
    }
    std::shared_ptr<FakeContentSystem> fake;
};

// Subscribes by itself instead of calling Update, whose wait does not advance the fake download
// and would let it stall.
TEST_F(FakeContentTest, TheGatesOrderTheSteps) {
    engine::LogCapture log;
    // The download advances a frame at a time; the steps' progress is read meanwhile.
    auto outcome = std::make_shared<Outcome>();
    std::vector<float> progress;
    rx::Disposable p = ContentDeliveryNetwork::DownloadProgression().Subscribe([&](float v) { progress.push_back(v); });
    rx::Disposable s = ContentDeliveryNetwork::UpdateAllContent({"a"}).Subscribe([outcome](const rx::Unit&) { ++outcome->values; },
                                                                                  [outcome](std::exception_ptr e) { outcome->error = e; },
                                                                                  [outcome] { outcome->completed = true; });
    // The condition doubles as the download's clock: each check moves it one frame on, starting
    // from the first check after the download exists.
    RunUntil([&] {
        if (fake->download) ++fake->download->frames;
        return outcome->completed || outcome->error;
    });
    ASSERT_TRUE(outcome->completed) << outcome->What();
    EXPECT_EQ(outcome->values, 10) << "the catalogue, then each of the nine steps";
    const std::vector<std::string> lines = CdnLines(log);
    const size_t downloaded = IndexOf(lines, "Dependencies downloaded for key a");
    EXPECT_LT(IndexOf(lines, "Adding currencies to game..."), downloaded) << "currencies wait for nothing";
    for (const char* after : {"Adding new buildable leveling data", "Adding new airline passes", "Adding new aircraft liveries",
                              "Adding new buildable skin data", "Adding new missions", "Adding new contract objectives"})
        EXPECT_GT(IndexOf(lines, after), downloaded) << after;
    // Daily rewards wait for more than the download: the liveries, skins and airlines must have
    // reported their results first. The counts are 0 because the fake lists no assets for the
    // merges.
    const size_t daily = IndexOf(lines, "Adding daily rewards to game...");
    EXPECT_GT(daily, IndexOf(lines, "0 aircraft liveries found"));
    EXPECT_GT(daily, IndexOf(lines, "0 buildable skins found"));
    EXPECT_GT(daily, IndexOf(lines, "0 airline config found"));
    // Progress may repeat a value but never falls back, even as one step hands over to the next.
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    EXPECT_FLOAT_EQ(progress.back(), 1.0f);
    EXPECT_FALSE(ContentDeliveryNetwork::DownloadInProgress().Value());
}

TEST_F(FakeContentTest, NoCatalogueUpdateAsksForNoUpdateAndAnEmptyListDownloadsNothing) {
    engine::LogCapture log;
    fake->catalogues.clear();
    auto outcome = Update({});
    ASSERT_TRUE(outcome->completed) << outcome->What();
    // With no catalogue to renew, the check is the only catalogue request; "update" must not
    // appear.
    EXPECT_EQ(fake->asked, std::vector<std::string>{"check"});
    IndexOf(CdnLines(log), "No catalog updates");
    EXPECT_EQ(fake->download, nullptr);
    EXPECT_FALSE(ContentDeliveryNetwork::DownloadInProgress().Value());
}

TEST_F(FakeContentTest, EachFailingRequestEndsTheUpdateWithItsException) {
    // One request is made to fail per case. Update never advances a download's frames, so the
    // stalled one stays at 0 until it is given up, while downloadFrames = 0 makes a download done
    // at the first look. A failed asset load in a merge ends with the same exception as a failed
    // download.
    const struct {
        const char* name;
        std::function<void(FakeContentSystem&)> set;
        const char* message;
    } cases[] = {
        {"check", [](FakeContentSystem& f) { f.checkFails = true; }, CDNCatalogFetchFailedException::kMessage},
        {"silent check", [](FakeContentSystem& f) { f.silentCheck = true; }, CDNCatalogFetchFailedException::kMessage},
        {"update", [](FakeContentSystem& f) { f.updateFails = true; }, CDNCatalogUpdateFailedException::kMessage},
        {"size", [](FakeContentSystem& f) { f.sizeFails = true; }, CDNDownloadSizeFetchFailedException::kMessage},
        {"download", [](FakeContentSystem& f) { f.downloadFails = true; f.downloadFrames = 0; }, CDNContentDownloadFailedException::kMessage},
        {"stalled download", [](FakeContentSystem& f) { f.downloadFrames = 1000000; }, CDNContentDownloadFailedException::kMessage},
        {"merge load", [](FakeContentSystem& f) { f.downloadFrames = 0; f.assetsListed = true; }, CDNContentDownloadFailedException::kMessage},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new fake for each case, because the flags would otherwise add up and an earlier
        // failing step would hide the one being tested.
        fake = std::make_shared<FakeContentSystem>();
        ContentRuntimeConfig::SetContentSystem(fake);
        c.set(*fake);
        auto outcome = Update({"a"});
        EXPECT_FALSE(outcome->completed);
        EXPECT_EQ(outcome->What(), c.message);
    }
}

}  // namespace
}  // namespace airport

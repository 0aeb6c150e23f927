// The cloud copy of the save over the in-process local backend, with real saves: the round trip
// of upload and download, the throttles on a fake clock, the backup's order, the force update, the
// deletion that leaves the backup, and every hostile download (cut short, not a zip, other or
// escaping entries, no save database, too large, an error status, a silent server) refused with
// its reason while the local save stays byte for byte.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sqlite3.h>
#include <zip.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <thread>

#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/EngineLoop.h"
#include "engine/PlayerPrefs.h"
#include "game/data/core/GameInitializationStatus.h"
#include "support/TempFolder.h"
#include "game/save/usersave/UserSaveManager.h"
#include "game/services/startup/CloudSaveArchive.h"
#include "game/services/startup/PlayFabClientUtils.h"
#include "platform/analytics/AnalyticsService.h"
#include "platform/backend/BackendClient.h"
#include "platform/backend/BackendServer.h"
#include "platform/backend/BackendTransport.h"
#include "support/TestHttpServer.h"

namespace airport {
namespace {

namespace fs = std::filesystem;
using platform::BackendClient;
using Type = PlayFabSaveType;

// The local backend, with the GET transfers answered by the test when it says so.
class ScriptedFiles : public platform::InProcessTransport {
public:
    using InProcessTransport::InProcessTransport;
    // While set, this answers each GET and stays set, so a test can replace it between downloads.
    // Empty, GETs go to the real local backend. PUTs pass through either way.
    std::optional<platform::BackendTransportAnswer> download;
    // Counts each PUT before it is handed on, so one that the backend goes on to refuse counts
    // too. A request held back by a throttle adds nothing, which is how the throttle test tells
    // the two apart.
    int puts = 0;
    void Transfer(const std::string& method, const std::string& address, std::string body,
                  std::function<void(platform::BackendTransportAnswer)> onAnswer) override {
        if (method == "PUT") ++puts;
        // The scripted answer is given inside this call, before Transfer returns, and as a copy,
        // so the same answer can serve again. The API calls that list files or start an upload do
        // not pass here; they still reach the server.
        if (method == "GET" && download) {
            onAnswer(*download);
            return;
        }
        InProcessTransport::Transfer(method, address, std::move(body), std::move(onAnswer));
    }
};

// Builds an archive in memory with libzip from names and contents. Names go in as given, so a test
// can make an entry such as "../UserSave.db".
std::string Zip(const std::vector<std::pair<std::string, std::string>>& entries) {
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* buffer = zip_source_buffer_create(nullptr, 0, 0, &error);
    zip_t* archive = zip_open_from_source(buffer, ZIP_TRUNCATE, &error);
    // zip_open_from_source takes over the source, and zip_close releases it. This extra reference
    // keeps the buffer alive so that the finished bytes can be read below.
    zip_source_keep(buffer);
    // libzip neither copies nor frees these contents (last argument 0) and reads them only in
    // zip_close, so they must live until then. The reserve keeps the vector from growing: a
    // reallocation would move short strings, which hold their characters inside themselves, and
    // leave libzip with dangling pointers.
    std::vector<std::string> kept;
    kept.reserve(entries.size());
    for (const auto& [name, content] : entries) {
        kept.push_back(content);
        zip_file_add(archive, name.c_str(), zip_source_buffer(archive, kept.back().data(), kept.back().size(), 0), ZIP_FL_ENC_UTF_8);
    }
    // Here the entries are compressed and written into the buffer; before this call it holds no
    // archive. The archive handle is gone afterwards.
    zip_close(archive);
    zip_source_open(buffer);
    // The size is the position at the end of the buffer; the second seek goes back to the start,
    // or the read would find nothing.
    zip_source_seek(buffer, 0, SEEK_END);
    const zip_int64_t size = zip_source_tell(buffer);
    zip_source_seek(buffer, 0, SEEK_SET);
    std::string bytes(static_cast<size_t>(size), '\0');
    zip_source_read(buffer, bytes.data(), static_cast<zip_uint64_t>(size));
    zip_source_close(buffer);
    // Gives up the reference taken by zip_source_keep, the last one left.
    zip_source_free(buffer);
    return bytes;
}

// Each test gets its own folder, in-memory server and clock, an open new save and a logged-in
// device. Calls to the client are answered while the engine loop steps, so the helpers start a
// request, run Frames and only then read what the callbacks left in their locals.
class CloudSave : public ::testing::Test {
protected:
    // The order matters: the data path must point into the temporary folder before the save is
    // opened there, and the transport must be set before the login that goes through it.
    void SetUp() override {
        engine::Application::SetPersistentDataPath(folder.Path().string());
        GameInitializationStatus::FirebaseInitialized().Raise();
        server = std::make_shared<platform::BackendServer>(":memory:", "");
        transport = std::make_shared<ScriptedFiles>(server);
        BackendClient::SetTransport(transport);
        // The clock reads the member at each call, so a test moves time just by changing `now`.
        PlayFabClientUtils::SetUnixClock([this] { return now; });
        UserSaveManager::OpenUserSave(NewSaveValues{});
        Login("device-a");
    }
    void Frames(int count = 30) { engine::EngineLoop::Step(count); }
    void Login(const std::string& device) {
        BackendClient::LoginWithDevice(device, true, nullptr, nullptr);
        Frames();
        // A failed ASSERT leaves only this function; the test that called it would still run on.
        ASSERT_TRUE(BackendClient::IsClientLoggedIn());
    }
    std::string SavePath() const { return folder / UserSaveManager::UserSaveFileName; }
    std::string SaveBytes() const { return engine::testing::TempFolder::Read(SavePath()); }
    // A request that fails has no handler here and gives an empty list, the same as an account
    // without files.
    std::vector<std::string> CloudFiles() {
        std::vector<std::string> names;
        BackendClient::GetFiles(BackendClient::Entity(), [&](const auto& files) {
            for (const auto& [name, info] : files) names.push_back(name);
        }, nullptr);
        Frames();
        return names;
    }
    // Runs a download; the outcome, or Downloaded.
    SaveDownloadResult Download(Type type = Type::Normal) {
        // The preset result stands for a download that called neither callback. It is Failed as
        // well, so a test that expects Failed has to compare the error text too, to know that a
        // real answer came.
        SaveDownloadResult result{SaveDownloadOutcome::Failed, "no answer"};
        PlayFabClientUtils::DownloadAndReplaceUserSave([&] { result = {SaveDownloadOutcome::Downloaded, {}}; },
                                                       [&](const SaveDownloadResult& failed) { result = failed; }, type);
        Frames();
        return result;
    }
    bool Upload(Type type = Type::Normal) {
        // Unset means that neither callback came within the frames, which counts as a failed
        // upload.
        std::optional<bool> ok;
        PlayFabClientUtils::UploadUserSave([&] { ok = true; }, [&](const std::string&) { ok = false; }, type);
        Frames();
        return ok.value_or(false);
    }
    // Gathers the reasons of all failed downloads recorded so far, oldest first. After several
    // downloads in one test the latest is therefore at the back.
    std::vector<std::string> FailureReasons() const {
        std::vector<std::string> reasons;
        for (const auto& event : platform::AnalyticsService::Events())
            if (event.name == "playfab_save_download_failed")
                for (const auto& [name, value] : event.parameters)
                    if (name == "reason") reasons.push_back(value);
        return reasons;
    }

    engine::testing::TempFolder folder;
    std::shared_ptr<platform::BackendServer> server;
    std::shared_ptr<ScriptedFiles> transport;
    // Unix time in seconds, the unit in which the throttles and the stored timestamps count.
    int64_t now = 1'700'000'000;
    engine::LogCapture log;
};

TEST_F(CloudSave, AnUploadedSaveComesBackWholeOnAnotherDeviceOfTheAccountAndLeavesNoWorkingFiles) {
    // Taken while the save is open; further down only its length is compared with the downloaded
    // file, and the schema check looks at the content.
    const std::string original = SaveBytes();
    ASSERT_TRUE(Upload());
    EXPECT_FALSE(fs::exists(folder / "Temp"));
    EXPECT_FALSE(fs::exists(folder / "UserSave.zip"));
    EXPECT_EQ(CloudFiles(), (std::vector<std::string>{"UserSave.zip"}));
    EXPECT_EQ(engine::PlayerPrefs::GetString("LastUploadTimestamp"), "1700000000");
    for (const char* line : {"[PlayFab] Uploading user's save", "[PlayFab] AbortUpload done", "[PlayFab] InitiateFileUploads done",
                             "[PlayFab] SimplePutCall done", "[PlayFab] Save uploaded successfully"})
        EXPECT_TRUE(log.Contains(engine::LogType::Log, line)) << line;

    // The save is gone from this folder: the download brings the same database back.
    UserSaveManager::SetUserSave(nullptr);
    // The save is closed before its file is removed, so that the download has to create the file
    // anew instead of finding the old one.
    fs::remove(SavePath());
    ASSERT_EQ(Download().outcome, SaveDownloadOutcome::Downloaded);
    EXPECT_TRUE(UserSaveManager::SaveExists());
    EXPECT_NO_THROW(UserSaveManager::CheckWholeSchema(SavePath()));
    EXPECT_EQ(SaveBytes().size(), original.size());
    EXPECT_FALSE(fs::exists(folder / "UserSave.db.cloud-download"));
    bool success = false;
    for (const auto& event : platform::AnalyticsService::Events()) success = success || event.name == "playfab_save_download_success";
    EXPECT_TRUE(success);
}

// With the first upload at second 0, the request at 10 is dropped and the one at 15 goes through.
// So the limit is inclusive, and a dropped request does not restart the wait: counted from 10,
// only 5 seconds would have passed.
TEST_F(CloudSave, ThrottlesHoldTheNormalCopyFifteenSecondsAndTheBackupADayAfterTheNormalCopy) {
    PlayFabClientUtils::UploadUserSave(Type::Normal);
    Frames();
    EXPECT_EQ(transport->puts, 1);
    now += 10;
    PlayFabClientUtils::UploadUserSave(Type::Normal);
    Frames();
    EXPECT_EQ(transport->puts, 1) << "10 s after the last one";
    now += 5;
    PlayFabClientUtils::UploadUserSave(Type::Normal);
    Frames();
    EXPECT_EQ(transport->puts, 2) << "15 s after the last one";

    // A backup: the normal copy first, then the backup; none again within the day, not even the normal.
    PlayFabClientUtils::UploadUserSave(Type::Backup);
    // The normal copy went up at this same second, yet the count rises by two, from 2 to 4: the
    // copy that precedes a backup is not held by the fifteen seconds.
    Frames();
    EXPECT_EQ(transport->puts, 4);
    EXPECT_EQ(CloudFiles(), (std::vector<std::string>{"UserSave.zip", "UserSaveBackup.zip"}));
    EXPECT_EQ(engine::PlayerPrefs::GetString("LastBackupTimestamp"), std::to_string(now));
    // One second short of the day of 86400 seconds.
    now += 86399;
    PlayFabClientUtils::UploadUserSave(Type::Backup);
    Frames();
    EXPECT_EQ(transport->puts, 4);

    // A normal copy that fails leaves the backup's time: the next backup request tries at once.
    now += 1;
    // With the one second added above, the day is exactly over. What stops this backup is
    // therefore the missing save file, not the throttle.
    engine::PlayerPrefs::SetString("LastUploadTimestamp", "not a number");  // counts as absent
    UserSaveManager::SetUserSave(nullptr);
    fs::rename(SavePath(), folder / "away.db");
    const std::string backupTime = engine::PlayerPrefs::GetString("LastBackupTimestamp");
    PlayFabClientUtils::UploadUserSave(Type::Backup);
    Frames();
    // No PUT for either copy: when the normal copy fails, the backup is not attempted.
    EXPECT_EQ(transport->puts, 4);
    EXPECT_EQ(engine::PlayerPrefs::GetString("LastBackupTimestamp"), backupTime);
    fs::rename(folder / "away.db", SavePath());
    // The stored backup time is now 86415 seconds old, so both copies go up and the count goes
    // from 4 to 6. Had the failure stored a new time, only 15 seconds of the day would have passed
    // and the count would stay at 4. The upload works from the file; no save is open here.
    now += 15;
    PlayFabClientUtils::UploadUserSave(Type::Backup);
    Frames();
    EXPECT_EQ(transport->puts, 6);
}

TEST_F(CloudSave, TheImmediateUploadEndsInItsFailureWithoutALoginASaveOrWhileUploadsAreStopped) {
    std::string reason;
    const auto failed = [&](const std::string& why) { reason = why; };
    UserSaveManager::SetUserSave(nullptr);
    fs::remove(SavePath());
    // This form with callbacks reports a missing save before it returns: the reason is read
    // without stepping a frame.
    PlayFabClientUtils::UploadUserSave(nullptr, failed, Type::Normal);
    EXPECT_NE(reason.find("no save to upload"), std::string::npos) << reason;
    EXPECT_FALSE(fs::exists(folder / "Temp"));

    // Emptied so that the check below cannot pass on the reason left by the first upload.
    reason.clear();
    PlayFabClientUtils::StopUploadsUntilQuit();
    PlayFabClientUtils::UploadUserSave(nullptr, failed, Type::Normal);
    EXPECT_FALSE(reason.empty());
    EXPECT_EQ(transport->puts, 0);
}

// Runs outside the fixture, so no login has taken place. The refused upload must leave no
// timestamp, or the throttle would hold back the first upload after a login.
TEST(CloudSaveWithoutLogin, TheUploadFailsWithItsReasonAndTheDownloadFindsNoCloudCopy) {
    std::string reason;
    PlayFabClientUtils::UploadUserSave(nullptr, [&](const std::string& why) { reason = why; }, Type::Normal);
    EXPECT_EQ(reason, PlayFabClientUtils::kNotLoggedIn);
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("LastUploadTimestamp"));
    std::optional<SaveDownloadResult> result;
    PlayFabClientUtils::DownloadAndReplaceUserSave(nullptr, [&](const SaveDownloadResult& failed) { result = failed; }, Type::Normal);
    engine::EngineLoop::Step(4);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->outcome, SaveDownloadOutcome::NoFile);
}

TEST_F(CloudSave, WithoutACloudFileTheDownloadReportsFileNotFoundAndTheLocalSaveStays) {
    UserSaveManager::SetUserSave(nullptr);
    const std::string before = SaveBytes();
    const SaveDownloadResult result = Download();
    // A missing cloud copy has an outcome of its own, apart from Failed, so a caller can tell
    // "nothing there" from "could not be used". It is still recorded in analytics as a failed
    // download.
    EXPECT_EQ(result.outcome, SaveDownloadOutcome::NoFile);
    EXPECT_EQ(result.error, "File not found");
    EXPECT_EQ(FailureReasons(), (std::vector<std::string>{"File not found"}));
    EXPECT_EQ(SaveBytes(), before);
}

TEST_F(CloudSave, EveryHostileDownloadIsRefusedWithItsReasonAndTheLocalSaveStaysByteForByte) {
    // The real upload makes the server list a file. Without it each download would end in NoFile
    // and never ask for the scripted transfer.
    ASSERT_TRUE(Upload());
    // With the save closed, nothing writes to the file between this read and the comparisons in
    // the loop.
    UserSaveManager::SetUserSave(nullptr);
    const std::string before = SaveBytes();
    const std::string good = CloudSaveArchive::Create(folder.Path().string());
    // These bytes are a valid database with a foreign table, so they pass the check for SQLite and
    // are refused only by the check for this game's tables.
    const std::string otherDatabase = [&] {
        // A SQLite database that is not a save of this game.
        const std::string path = folder / "other.db";
        sqlite3* db = nullptr;
        sqlite3_open(path.c_str(), &db);
        sqlite3_exec(db, "CREATE TABLE t (x); INSERT INTO t VALUES (1);", nullptr, nullptr, nullptr);
        // Closing comes before reading, so that the file is complete when its bytes are taken.
        sqlite3_close(db);
        const std::string bytes = engine::testing::TempFolder::Read(path);
        fs::remove(path);
        return bytes;
    }();
    const auto ok = [](std::string body) { return platform::BackendTransportAnswer{true, 200, std::move(body), {}, {}}; };
    struct Case {
        const char* name;
        platform::BackendTransportAnswer answer;
        const char* reason;
    };
    // The cases reach different depths: unpacking, the number of entries, the entry's name, the
    // database header, the schema. The damaged save keeps its first 100 bytes, the length of the
    // SQLite header, and its full size, so it still looks like a database and fails only when its
    // content is read. The last two fail in the transfer itself.
    const std::vector<Case> cases = {
        {"cut short", ok(good.substr(0, good.size() / 2)), "not a zip archive"},
        {"not a zip", ok("<html>hello</html>"), "not a zip archive"},
        {"another entry too", ok(Zip({{"UserSave.db", before}, {"run.sh", "echo"}})), "holds 2 entries"},
        {"escaping name", ok(Zip({{"../UserSave.db", before}})), "not \"UserSave.db\""},
        {"other name", ok(Zip({{"prefs.json", "{}"}})), "not \"UserSave.db\""},
        {"no database", ok(Zip({{"UserSave.db", std::string(4096, 'x')}})), "no SQLite database"},
        {"another database", ok(Zip({{"UserSave.db", otherDatabase}})), "not a save of this game"},
        {"damaged save", ok(Zip({{"UserSave.db", before.substr(0, 100) + std::string(before.size() - 100, '\x5a')}})), "damaged"},
        {"error status", platform::BackendTransportAnswer{true, 500, "", {}, {}}, "HTTP 500"},
        {"no answer", platform::BackendTransportAnswer{false, 0, {}, "Timeout", "No answer from the backend: Read"}, "No answer"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        transport->download = c.answer;
        const SaveDownloadResult result = Download();
        EXPECT_EQ(result.outcome, SaveDownloadOutcome::Failed);
        EXPECT_NE(result.error.find(c.reason), std::string::npos) << result.error;
        ASSERT_FALSE(FailureReasons().empty());
        // Analytics gets the same text as the caller.
        EXPECT_EQ(FailureReasons().back(), result.error);
        EXPECT_EQ(SaveBytes(), before);
        EXPECT_FALSE(fs::exists(folder / "UserSave.db.cloud-download"));
        EXPECT_FALSE(fs::exists(folder / "run.sh"));
        // Where "../UserSave.db" would land if its name were followed.
        EXPECT_FALSE(fs::exists(folder.Path().parent_path() / "UserSave.db"));
    }
}

TEST_F(CloudSave, AnEntryOver256MiBIsRefusedHoweverSmallItsArchive) {
    ASSERT_TRUE(Upload());
    UserSaveManager::SetUserSave(nullptr);
    const std::string before = SaveBytes();
    // One byte over the limit. The zeros compress to a small fraction of that, so the limit has to
    // hold for the unpacked size; a check on the size of the download would let this through.
    transport->download = platform::BackendTransportAnswer{true, 200, Zip({{"UserSave.db", std::string(CloudSaveArchive::kMaxEntryBytes + 1, '\0')}}), {}, {}};
    const SaveDownloadResult result = Download();
    EXPECT_EQ(result.outcome, SaveDownloadOutcome::Failed);
    EXPECT_NE(result.error.find("over 256 MiB"), std::string::npos) << result.error;
    EXPECT_EQ(SaveBytes(), before);
}

TEST_F(CloudSave, ASilentServerEndsTheDownloadInItsFailureAfterTheTimeOut) {
    UserSaveManager::SetUserSave(nullptr);
    const std::string before = SaveBytes();
    test::TestHttpServer http;
    http.Set("/login/device", test::TestHttpServer::Ok(
        R"({"data":{"playerId":"p","sessionTicket":"t","entity":{"id":"e","type":"title_player_account"}}})"));
    http.Set("/files/get", test::TestHttpServer::Ok(R"({"data":{"files":{"UserSave.zip":{"fileName":"UserSave.zip","downloadUrl":"/transfer/abc"}}}})"));
    // The header promises 100000 bytes and only the two of "PK" follow, so the client is left
    // waiting for the rest until its time-out of 300 ms.
    http.Set("/transfer/abc", {"HTTP/1.1 200 OK\r\nContent-Length: 100000\r\n\r\nPK", true});
    BackendClient::SetTransport(std::make_shared<platform::HttpTransport>(http.Url(""), std::chrono::milliseconds(300)));
    BackendClient::LoginWithDevice("d", true, nullptr, nullptr);
    // This goes over a real connection, so the number of frames needed is not fixed; the loop
    // steps until the login is in, 200 frames at most.
    for (int i = 0; i < 200 && !BackendClient::IsClientLoggedIn(); ++i) Frames(1);
    std::optional<SaveDownloadResult> result;
    PlayFabClientUtils::DownloadAndReplaceUserSave(nullptr, [&](const SaveDownloadResult& failed) { result = failed; }, Type::Normal);
    // At least 2 seconds in all (400 waits of 5 ms), well beyond the time-out, and it ends as soon
    // as the failure arrives.
    for (int i = 0; i < 400 && !result; ++i) {
        Frames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ASSERT_TRUE(result);
    EXPECT_EQ(result->outcome, SaveDownloadOutcome::Failed);
    EXPECT_EQ(SaveBytes(), before);
    // Takes the transport away from the client before `http`, which it points to, is destroyed at
    // the end of the test.
    BackendClient::SetTransport(nullptr);
}

TEST_F(CloudSave, TheForceUpdateClearsTheFlagFirstAndTheDeletionLeavesTheBackup) {
    ASSERT_TRUE(Upload(Type::Normal));
    ASSERT_TRUE(Upload(Type::Backup));
    BackendClient::UpdateUserData({{"ForceUpdate", "true"}}, nullptr, nullptr);
    // Closed and removed, so the file found afterwards can only come from the download.
    UserSaveManager::SetUserSave(nullptr);
    fs::remove(SavePath());
    std::optional<bool> ended;
    PlayFabClientUtils::SetForceSaveToFalseAndDownloadSave([&](bool ok) { ended = ok; });
    Frames();
    EXPECT_EQ(ended, true);
    EXPECT_TRUE(UserSaveManager::SaveExists());
    std::string flag;
    BackendClient::GetUserData({"ForceUpdate"}, [&](const platform::BackendUserData& data) { flag = data.at("ForceUpdate").value; }, nullptr);
    Frames();
    // The flag was set as "true" and is cleared to the text "False", with a capital; the entry
    // itself stays in the user data.
    EXPECT_EQ(flag, "False");

    bool deleted = false;
    PlayFabClientUtils::DeleteUserSave([&] { deleted = true; }, nullptr);
    Frames();
    EXPECT_TRUE(deleted);
    EXPECT_EQ(CloudFiles(), (std::vector<std::string>{"UserSaveBackup.zip"}));
    // The backup copy, downloaded, also writes "UserSave.db".
    fs::remove(SavePath());
    EXPECT_EQ(Download(Type::Backup).outcome, SaveDownloadOutcome::Downloaded);
    EXPECT_TRUE(UserSaveManager::SaveExists());
}

// Talks to a server directly, without client or transport: Handle takes a path, a JSON body and a
// session ticket, HandleTransfer a method, an address and the bytes.
TEST(CloudSaveFiles, NamesAndTheServerKeepsEachPlayersFilesToThemselves) {
    EXPECT_EQ(PlayFabClientUtils::GetFilename(Type::Normal, PlayFabSaveFileExtension::Zip), "UserSave.zip");
    EXPECT_EQ(PlayFabClientUtils::GetFilename(Type::Backup, PlayFabSaveFileExtension::Zip), "UserSaveBackup.zip");
    EXPECT_EQ(PlayFabClientUtils::GetFilename(Type::Debug, PlayFabSaveFileExtension::Db), "UserSaveDebug.db");
    // A value outside the enum gives an empty name instead of an exception, so a caller has to
    // reckon with "".
    EXPECT_EQ(PlayFabClientUtils::GetFilename(static_cast<Type>(7), PlayFabSaveFileExtension::Zip), "");

    platform::BackendServer server(":memory:", "");
    const auto login = [&](const std::string& device) {
        return nlohmann::json::parse(server.Handle("/login/device", R"({"deviceId":")" + device + R"(","createAccount":true})", "").body)["data"];
    };
    const auto alice = login("a");
    const auto bob = login("b");
    const std::string aliceTicket = alice["sessionTicket"], bobTicket = bob["sessionTicket"];
    // One body serves the initiate, finalize and get calls below. Only the ticket changes, so the
    // differing statuses come from the ticket alone.
    const nlohmann::json aliceEntity = {{"entity", alice["entity"]}, {"fileNames", {"UserSave.zip"}}};
    const auto initiated = nlohmann::json::parse(server.Handle("/files/initiate-upload", aliceEntity.dump(), aliceTicket).body);
    const std::string address = initiated["data"]["uploadDetails"][0]["uploadUrl"];
    EXPECT_EQ(server.HandleTransfer("PUT", address, "bytes").status, 200);
    EXPECT_EQ(server.HandleTransfer("PUT", address, "again").status, 404) << "an upload address serves once";
    EXPECT_EQ(server.Handle("/files/finalize-upload", aliceEntity.dump(), aliceTicket).status, 200);
    // Bob's ticket does not reach Alice's entity, nor a path as a file name.
    EXPECT_EQ(server.Handle("/files/get", aliceEntity.dump(), bobTicket).status, 403);
    // No ticket at all is 401, while a valid ticket for another player's entity is 403.
    EXPECT_EQ(server.Handle("/files/get", aliceEntity.dump(), "").status, 401);
    const nlohmann::json escaping = {{"entity", alice["entity"]}, {"fileNames", {"../x"}}};
    EXPECT_EQ(server.Handle("/files/initiate-upload", escaping.dump(), aliceTicket).status, 400);
    const auto files = nlohmann::json::parse(server.Handle("/files/get", aliceEntity.dump(), aliceTicket).body);
    const std::string download = files["data"]["files"]["UserSave.zip"]["downloadUrl"];
    // Still the first upload's content: the refused second PUT of "again" has not replaced it.
    EXPECT_EQ(server.HandleTransfer("GET", download, "").body, "bytes");
    EXPECT_EQ(server.HandleTransfer("GET", download, "").status, 404) << "a download address serves once";
    // A guessed address carries no signature of the server's: refused before any file is looked up.
    EXPECT_EQ(server.HandleTransfer("GET", "/transfer/guess", "").status, 403);
}

}  // namespace
}  // namespace airport

// The backend's stores, one suite run on both: SQLite always, PostgreSQL on a throwaway server
// (skipped with the reason when PostgreSQL's server programs are missing, failed instead under
// AIRPORT_REQUIRE_POSTGRES, as CI runs it). Accounts and links, one-time codes, coupons and
// transfers, all-or-none finalisation, a transaction run again after a conflict with another
// transaction, two concurrent writes of one player's keys, a schema upgraded from its first step,
// and, through the request handler, that one player's ticket never reaches another's data.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <pqxx/pqxx>
#include <sqlite3.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/backend/BackendServer.h"
#include "platform/backend/BackendSqliteStore.h"
#include "platform/backend/BackendStore.h"
#include "platform/backend/postgres/BackendPostgresStore.h"
#include "support/TempFolder.h"
#include "support/ThrowawayPostgres.h"

namespace airport::platform {
namespace backend_store_tests {

using engine::testing::TempFolder;
using json = nlohmann::json;
using Account = BackendStore::Account;

// Fixture whose parameter names the store under test. Each test gets an empty database of its own,
// and the tests speak to it through the BackendStore interface, except where they look at the
// schema or make a conflict from outside.
class BackendStoreTest : public ::testing::TestWithParam<std::string> {
protected:
    void SetUp() override {
        if (Postgres()) {
            testing::ThrowawayPostgres& server = testing::ThrowawayPostgres::Shared();
            if (server.Url().empty()) {
                // FAIL and GTEST_SKIP both return from SetUp, and GoogleTest then leaves out the
                // test body, so no test runs with a null store.
                if (testing::ThrowawayPostgres::Required()) FAIL() << server.Missing();
                GTEST_SKIP() << "The PostgreSQL store is not tested: " << server.Missing();
            }
            // The server is shared between the tests but the database is new for each, so rows of
            // one test never meet those of another.
            url = server.NewDatabase();
            ASSERT_FALSE(url.empty()) << "cannot make a database";
        }
        store = Open();
    }
    bool Postgres() const { return GetParam() == "postgresql"; }
    std::string Path() const { return folder / "store.db"; }

    // Opens the same database on every call, so a test can close the store and open it again on
    // what it held. A smaller upToStep stops the schema early, as an older database would be. The
    // pool size matters to PostgreSQL alone.
    std::unique_ptr<BackendStore> Open(int upToStep = BackendStore::kSchemaSteps, int pool = 4) {
        if (Postgres()) return std::make_unique<BackendPostgresStore>(url, pool, upToStep);
        return std::make_unique<BackendSqliteStore>(Path(), upToStep);
    }

    // The schema steps the database records.
    std::vector<int> Steps() {
        std::vector<int> steps;
        if (Postgres()) {
            pqxx::connection connection(url);
            // The transaction only reads and is never committed; it is rolled back when it goes
            // out of scope.
            pqxx::work tx(connection);
            for (const auto& row : tx.exec("SELECT step FROM schema_steps ORDER BY step")) steps.push_back(row[0].as<int>());
            return steps;
        }
        sqlite3* db = nullptr;
        sqlite3_open(Path().c_str(), &db);
        sqlite3_stmt* stmt = nullptr;
        sqlite3_prepare_v2(db, "SELECT step FROM schema_steps ORDER BY step", -1, &stmt, nullptr);
        while (sqlite3_step(stmt) == SQLITE_ROW) steps.push_back(sqlite3_column_int(stmt, 0));
        // The statement is finalised before the close, since sqlite3_close refuses to close a
        // connection that still has one.
        sqlite3_finalize(stmt);
        sqlite3_close(db);
        return steps;
    }

    // Another connection writes the player's key in a transaction of its own and holds it while
    // `during` runs (on another thread), committing `holdFor` later: the store's transaction then
    // conflicts with it (PostgreSQL: SQLSTATE 40001 once the other commits; SQLite: the file is
    // locked).
    void WithConflictingWrite(const std::string& player, const std::string& key, const std::string& value, const std::function<void()>& during) {
        std::thread other;
        // The thread starts only once the other write is in place, so that `during` meets an open
        // transaction and not an idle database.
        const auto start = [&] { other = std::thread(during); };
        if (Postgres()) {
            pqxx::connection connection(url);
            pqxx::transaction<pqxx::serializable> tx(connection);
            tx.exec_params("SELECT value FROM user_data WHERE player_id = $1 AND key = $2", player, key);
            // The update holds the row until the commit, so a write of the same row by the store
            // has to wait for it.
            tx.exec_params("UPDATE user_data SET value = $3 WHERE player_id = $1 AND key = $2", player, key, value);
            start();
            // Gives the other thread time to run into the open write before the commit. With a
            // much shorter wait it might start after the commit and meet no conflict.
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            tx.commit();
        } else {
            sqlite3* db = nullptr;
            sqlite3_open(Path().c_str(), &db);
            // IMMEDIATE takes the write lock at once; a plain BEGIN would take it only at the
            // first write.
            sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
            sqlite3_stmt* stmt = nullptr;
            sqlite3_prepare_v2(db, "UPDATE user_data SET value = ? WHERE player_id = ? AND key = ?", -1, &stmt, nullptr);
            // The question marks count from 1 in the order of the SQL text: value, player, key.
            // This differs from the numbered parameters of the PostgreSQL branch, where the value
            // is $3.
            sqlite3_bind_text(stmt, 1, value.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(stmt, 2, player.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(stmt, 3, key.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_step(stmt);
            sqlite3_finalize(stmt);
            start();
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
            sqlite3_close(db);
        }
        // Joined after the commit, because `during` may be waiting for it. The join also makes
        // what the thread wrote, such as its result, ready for the caller to read.
        other.join();
    }

    // Declared before the store and so destroyed after it: the database is closed before its
    // folder goes.
    TempFolder folder;
    // Stays empty for SQLite, which uses Path() instead.
    std::string url;
    std::unique_ptr<BackendStore> store;
};

TEST_P(BackendStoreTest, AnIdentityHasOneAccountAndALinkTakesItOnlyWhenForced) {
    const auto first = store->FindOrCreate("device", "d1", Account{"p1", "e1"}, 100);
    EXPECT_TRUE(first.created);
    // The account passed in is only a proposal for a new identity. "d1" already has p1, so p9 and
    // e9 are dropped, and EntityOf finds no trace of p9 below.
    const auto again = store->FindOrCreate("device", "d1", Account{"p9", "e9"}, 101);
    EXPECT_FALSE(again.created);
    EXPECT_EQ(again.account.playerId, "p1");
    EXPECT_EQ(again.account.entityId, "e1");
    EXPECT_EQ(store->EntityOf("p1"), "e1");
    EXPECT_FALSE(store->EntityOf("p9"));
    store->FindOrCreate("device", "d2", Account{"p2", "e2"}, 100);

    EXPECT_EQ(store->Link("google", "ann", "p1", false), BackendStore::LinkOutcome::Linked);
    EXPECT_EQ(store->Link("google", "ann", "p2", false), BackendStore::LinkOutcome::HeldByAnother);
    EXPECT_EQ(store->AccountOf("google", "ann")->playerId, "p1");
    // The same link that was refused a moment ago: with force it moves "ann" from p1 to p2.
    EXPECT_EQ(store->Link("google", "ann", "p2", true), BackendStore::LinkOutcome::Linked);
    EXPECT_EQ(store->AccountOf("google", "ann")->playerId, "p2");
    // One identity of a kind an account: p2's new link replaces its old one.
    EXPECT_EQ(store->Link("google", "bob", "p2", false), BackendStore::LinkOutcome::Linked);
    // "ann" is not handed back to p1, who held it earlier; it now belongs to nobody. The device
    // identity is of another kind and is left as it was.
    EXPECT_FALSE(store->AccountOf("google", "ann"));
    EXPECT_EQ(store->AccountOf("device", "d1")->playerId, "p1");
}

TEST_P(BackendStoreTest, CodesCouponsSessionsAndTransfersAreGoodOnceAndUntilTheyExpire) {
    EXPECT_TRUE(store->UseCode("c1", 10));
    EXPECT_FALSE(store->UseCode("c1", 11));
    EXPECT_FALSE(store->CouponUsed("p1", "FREE"));
    EXPECT_TRUE(store->UseCoupon("p1", "FREE"));
    EXPECT_FALSE(store->UseCoupon("p1", "FREE"));
    EXPECT_TRUE(store->CouponUsed("p1", "FREE"));
    // A coupon is spent per player: p1's use does not stop p2.
    EXPECT_TRUE(store->UseCoupon("p2", "FREE"));

    store->AddSession("t1", "p1", 1000);
    // The expiry second itself still counts: a session until 1000 is good at 1000 and gone at
    // 1001.
    EXPECT_EQ(store->SessionPlayer("t1", 1000), "p1");
    EXPECT_FALSE(store->SessionPlayer("t1", 1001));
    EXPECT_FALSE(store->SessionPlayer("t2", 10));

    // The length is given because the text starts with a zero byte, where a plain C string would
    // end. The 9 counts the eight bytes written here and the literal's closing zero. It shows that
    // the stores keep binary data whole.
    const std::string bytes("\0\x01\xff save", 9);
    store->BeginUpload("p1", "UserSave.zip", "u1", 500);
    // The time is an argument, so the test can go from 501 back to 400. The late attempt does not
    // spend the address, and the one in time succeeds.
    EXPECT_FALSE(store->PutUpload("u1", bytes, 501)) << "expired";
    EXPECT_TRUE(store->PutUpload("u1", bytes, 400));
    EXPECT_FALSE(store->PutUpload("u1", "again", 400)) << "once";
    // The result is the name of a file that has no bytes yet; an empty result means that all were
    // finalised.
    EXPECT_FALSE(store->FinalizeUploads("p1", {"UserSave.zip"}, 400));
    ASSERT_EQ(store->Files("p1").size(), 1u);
    EXPECT_EQ(store->Files("p1")[0].size, 9);
    store->AddDownload("d1", "p1", "UserSave.zip", 500);
    EXPECT_FALSE(store->TakeDownload("d1", 501)) << "expired";
    EXPECT_EQ(store->TakeDownload("d1", 400), bytes);
    EXPECT_FALSE(store->TakeDownload("d1", 400)) << "once";
    // The session ended at 1000, so the purge removes it. Asking at time 0, when it would still be
    // valid, shows that the row is gone and not merely expired.
    store->Purge(2000);
    EXPECT_FALSE(store->SessionPlayer("t1", 0));

    // Finalising is all or none: a name without bytes leaves every file as it was.
    store->BeginUpload("p1", "A.zip", "u2", 900);
    store->BeginUpload("p1", "B.zip", "u3", 900);
    EXPECT_TRUE(store->PutUpload("u2", "aa", 800));
    EXPECT_EQ(store->FinalizeUploads("p1", {"A.zip", "B.zip"}, 800), "B.zip");
    // The one file is UserSave.zip from before: A.zip had its bytes but was held back along with
    // B.zip.
    EXPECT_EQ(store->Files("p1").size(), 1u);
    // The failed finalisation left both uploads pending, so both are aborted and counted; a second
    // abort finds none.
    EXPECT_EQ(store->AbortUploads("p1", {"A.zip", "B.zip"}), 2);
    EXPECT_EQ(store->AbortUploads("p1", {"A.zip"}), 0);

    store->AddItem("p1", {"fuel", "i1", 3});
    // 3 - 2 leaves 1. Asking for 2 more is then refused and takes nothing, so the last one can
    // still be consumed; at 0 the item leaves the inventory.
    EXPECT_EQ(store->Consume("p1", "i1", 2), std::make_pair(BackendStore::ConsumeOutcome::Consumed, int64_t{1}));
    EXPECT_EQ(store->Consume("p2", "i1", 1).first, BackendStore::ConsumeOutcome::NotEnough) << "another's item";
    EXPECT_EQ(store->Consume("p1", "i1", 2).first, BackendStore::ConsumeOutcome::NotEnough);
    EXPECT_EQ(store->Consume("p1", "i1", 1).second, 0);
    EXPECT_TRUE(store->Inventory("p1").empty());
    const int64_t firstEvent = store->AddEvent("p1", "a", "{}", 1);
    // Event ids rise in the order in which the events are added.
    EXPECT_LT(firstEvent, store->AddEvent("p1", "b", "{}", 2));
}

TEST_P(BackendStoreTest, ATransactionThatConflictsWithAnotherRunsAgainAndKeepsBothWrites) {
    store->SetValues("p1", {{"BoughtBundles", "first"}});
    // Retries may have been counted before this point, so the test compares with this number and
    // not with zero.
    const int64_t before = store->Counts().retries;
    std::string appended;
    // The list goes from "first" to "other" by the outside write, and the append run again reads
    // "other" and makes "other,mine". A result of "first,mine" would mean that the outside write
    // was lost.
    WithConflictingWrite("p1", "BoughtBundles", "other", [&] { appended = store->AppendToList("p1", "BoughtBundles", "mine"); });
    // The store's read-modify-write ran again after the other's commit: nothing of either is lost.
    EXPECT_EQ(appended, "other,mine");
    EXPECT_EQ(store->Values("p1", {"BoughtBundles"}).at("BoughtBundles"), "other,mine");
    // Without this check the test would also pass if the append had simply started after the other
    // commit.
    EXPECT_GT(store->Counts().retries, before);
}

TEST_P(BackendStoreTest, TheSchemaIsUpgradedFromItsFirstStepAndKeepsWhatItHeld) {
    // SetUp has already made the full schema, so the store is closed and the database emptied
    // before step 1 can be run alone.
    store.reset();
    if (!Postgres()) std::filesystem::remove(Path());
    else {
        pqxx::connection connection(url);
        pqxx::work tx(connection);
        // schema_steps goes too, as it would otherwise record steps whose tables are gone. A table
        // added by a new schema step belongs in this list.
        tx.exec("DROP TABLE IF EXISTS accounts, identities, sessions, used_codes, user_data, player_events, inventory, coupons_used, entity_files, "
                "pending_uploads, push_devices, download_tokens, item_grants, schema_steps");
        tx.commit();
    }
    {
        // The block closes the old store before the database is opened again for the upgrade.
        auto old = Open(1);
        EXPECT_EQ(Steps(), std::vector<int>{1});
        old->FindOrCreate("device", "d1", Account{"p1", "e1"}, 100);
        old->SetValues("p1", {{"Level", "7"}});
    }
    auto upgraded = Open();
    // A new schema step changes this list and the one at the end of the test.
    EXPECT_EQ(Steps(), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(upgraded->AccountOf("device", "d1")->playerId, "p1");
    EXPECT_EQ(upgraded->Values("p1", {"Level"}).at("Level"), "7");
    // Opening it again finds every step done.
    upgraded.reset();
    // The returned store is a temporary and is closed again at the end of this statement.
    Open();
    EXPECT_EQ(Steps(), (std::vector<int>{1, 2, 3}));
}

// ---- Through the request handler.

json Data(const BackendHttpAnswer& answer) {
    const json body = json::parse(answer.body, nullptr, false);
    EXPECT_EQ(answer.status, 200) << answer.body;
    // An answer without data gives a null value, after the status check above has printed the
    // body.
    return body.is_object() && body.contains("data") ? body["data"] : json();
}

struct Login {
    std::string player;
    std::string ticket;
    json entity;
};

// Creates the account on the first login of a device. Missing fields become empty values instead
// of throwing, so a failed login is reported by the status check in Data.
Login LogIn(BackendServer& server, const std::string& device) {
    const json data = Data(server.Handle("/login/device", json{{"deviceId", device}, {"createAccount", true}}.dump(), ""));
    return {data.value("playerId", ""), data.value("sessionTicket", ""), data.value("entity", json::object())};
}

TEST_P(BackendStoreTest, TwoConcurrentWritesOfAPlayersKeysEndWithOneOfThemWhole) {
    // The server takes the store over, so the fixture's pointer is null from here on.
    BackendServer server(std::move(store), "");
    const Login ann = LogIn(server, "ann-device");
    std::atomic<int> failures{0};
    for (int round = 0; round < 20; ++round) {
        std::vector<std::thread> writers;
        for (const std::string writer : {"a", "b"}) {
            // The writer's name is captured by copy, since the loop variable is gone before the
            // thread ends.
            writers.emplace_back([&, writer] {
                const std::string value(200, writer[0]);
                const BackendHttpAnswer answer =
                    server.Handle("/user-data/update", json{{"data", {{"Progress", value + std::to_string(round)}, {"Level", value}}}}.dump(), ann.ticket);
                // Failures are counted in an atomic because both threads may add to it at once;
                // the total is checked after all rounds.
                if (answer.status != 200) ++failures;
            });
        }
        for (std::thread& writer : writers) writer.join();
        const json data = Data(server.Handle("/user-data/get", R"({"keys":["Progress","Level"]})", ann.ticket))["data"];
        const std::string progress = data["Progress"]["value"].get<std::string>();
        const std::string level = data["Level"]["value"].get<std::string>();
        // In round 7 a whole write leaves 200 letters in Level and the same 200 letters followed
        // by 7 in Progress. Letters that differ mean that the keys came from two writers, and an
        // older number means that this round's write is missing.
        EXPECT_EQ(progress, level + std::to_string(round)) << "a mix of two writes";
    }
    // Both writers must get 200 in every round: a conflict between them must not reach the caller
    // as an error.
    EXPECT_EQ(failures, 0);
}

TEST_P(BackendStoreTest, OnePlayersTicketNeverReachesAnothersDataInventoryOrFiles) {
    // Taken before the move: the server then owns the store, but the object stays where it is, so
    // this reference is good as long as the server lives.
    BackendStore& kept = *store;
    BackendServer server(std::move(store), "");
    const Login ann = LogIn(server, "ann-device");
    const Login bob = LogIn(server, "bob-device");
    ASSERT_NE(ann.player, bob.player);
    Data(server.Handle("/user-data/update", R"({"data":{"Secret":"ann's"}})", ann.ticket));
    // Put straight into the store, which lets the test choose the instance id that Bob will name
    // below.
    kept.AddItem(ann.player, {"fuel", "ann-item", 5});
    const json upload = Data(server.Handle("/files/initiate-upload", json{{"entity", ann.entity}, {"fileNames", {"UserSave.zip"}}}.dump(), ann.ticket));
    ASSERT_EQ(server.HandleTransfer("PUT", upload["uploadDetails"][0]["uploadUrl"].get<std::string>(), "ann's save").status, 200);
    Data(server.Handle("/files/finalize-upload", json{{"entity", ann.entity}, {"fileNames", {"UserSave.zip"}}}.dump(), ann.ticket));

    // Bob's ticket, every way to Ann's things.
    EXPECT_TRUE(Data(server.Handle("/user-data/get", R"({"keys":["Secret"]})", bob.ticket))["data"].empty());
    EXPECT_TRUE(Data(server.Handle("/inventory", "{}", bob.ticket))["items"].empty());
    // Bob names the right instance id, yet is refused, and Ann's five uses are checked at the end.
    EXPECT_EQ(server.Handle("/inventory/consume", R"({"instanceId":"ann-item","count":1})", bob.ticket).status, 400);
    for (const char* path : {"/files/get", "/files/delete", "/files/initiate-upload", "/files/finalize-upload"}) {
        const BackendHttpAnswer answer = server.Handle(path, json{{"entity", ann.entity}, {"fileNames", {"UserSave.zip"}}}.dump(), bob.ticket);
        // The entity in the body is Ann's and the ticket is Bob's: the ticket decides, and naming
        // the entity gives no access to it.
        EXPECT_EQ(answer.status, 403) << path << " " << answer.body;
    }
    // With his own entity the same route answers Bob with 200, so the 403 above is about whose
    // files they are and not about his ticket.
    EXPECT_TRUE(Data(server.Handle("/files/get", json{{"entity", bob.entity}}.dump(), bob.ticket))["files"].empty());
    // Ann's own are all still there.
    EXPECT_EQ(Data(server.Handle("/user-data/get", R"({"keys":["Secret"]})", ann.ticket))["data"]["Secret"]["value"], "ann's");
    EXPECT_EQ(Data(server.Handle("/inventory", "{}", ann.ticket))["items"][0]["remainingUses"], 5);
    // Read after Bob's attempts, so it also shows that his refused delete and upload changed
    // nothing.
    const json files = Data(server.Handle("/files/get", json{{"entity", ann.entity}}.dump(), ann.ticket))["files"];
    EXPECT_EQ(server.HandleTransfer("GET", files["UserSave.zip"]["downloadUrl"].get<std::string>(), "").body, "ann's save");
}

// The values must match what Postgres() compares with: a misspelt "postgresql" would quietly run
// the SQLite store twice. The function below names the suites, and GoogleTest takes only letters,
// digits and underscores there.
INSTANTIATE_TEST_SUITE_P(Stores, BackendStoreTest, ::testing::Values("sqlite", "postgresql"),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param == "sqlite" ? std::string("Sqlite") : std::string("Postgresql"); });

}  // namespace backend_store_tests
}  // namespace airport::platform

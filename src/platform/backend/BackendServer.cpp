#include "platform/backend/BackendServer.h"

#include <nlohmann/json.hpp>
#include <openssl/evp.h>
#include <sqlite3.h>
#include <sys/random.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <functional>
#include <mutex>
#include <set>
#include <vector>

#include "platform/signin/LocalSignIn.h"

namespace airport::platform {
namespace {

using json = nlohmann::json;

constexpr int64_t kSessionSeconds = 24 * 3600;
constexpr size_t kMaxKeyLength = 128;
constexpr size_t kMaxValueLength = 64 * 1024;
constexpr size_t kMaxKeys = 64;

const std::set<std::string>& Operations() {
    static const std::set<std::string> operations{
        "/login/device", "/login/google", "/login/facebook", "/login/apple", "/link/google", "/link/facebook", "/link/apple",
        "/user-data/get", "/user-data/update", "/experiments", "/catalogue", "/inventory", "/inventory/consume", "/segments",
        "/news", "/events", "/functions", "/files/initiate-upload", "/files/abort-upload", "/files/finalize-upload",
        "/files/get", "/files/delete", "/push/android", "/link/gamecenter"};
    return operations;
}

int64_t Now() { return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count(); }

std::string Hex(const unsigned char* bytes, size_t size) {
    static const char* digits = "0123456789abcdef";
    std::string out;
    out.reserve(size * 2);
    for (size_t i = 0; i < size; ++i) {
        out += digits[bytes[i] >> 4];
        out += digits[bytes[i] & 15];
    }
    return out;
}

std::string Sha256(const std::string& text) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    if (EVP_Digest(text.data(), text.size(), digest, &size, EVP_sha256(), nullptr) != 1) throw BackendServerError("cannot compute a digest");
    return Hex(digest, size);
}

// Ids and tickets straight from the kernel's random source: OpenSSL's generator would first seed
// itself (a few million instructions at every start of the game, whose in-process backend makes
// its player at once) from that same source.
std::string RandomHex(size_t bytes) {
    std::vector<unsigned char> buffer(bytes);
    size_t filled = 0;
    while (filled < buffer.size()) {
        const ssize_t got = ::getrandom(buffer.data() + filled, buffer.size() - filled, 0);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) throw BackendServerError("no random source");
        filled += static_cast<size_t>(got);
    }
    return Hex(buffer.data(), buffer.size());
}

// Whether no value nests deeper than `limit` (an explicit stack: hostile nesting must not recurse).
bool WithinDepth(const json& root, int limit) {
    std::vector<std::pair<const json*, int>> stack{{&root, 1}};
    while (!stack.empty()) {
        const auto [value, depth] = stack.back();
        stack.pop_back();
        if (!value->is_structured()) continue;
        if (depth > limit) return false;
        for (const json& child : *value) stack.emplace_back(&child, depth + 1);
    }
    return true;
}

// A refused request: its status, error name, code and message.
struct Refusal {
    int status;
    std::string error;
    int code;
    std::string message;
};

Refusal InvalidParams(const std::string& message) { return {400, "InvalidParams", BackendServer::kInvalidParams, message}; }

// The body's member of the given kind, or a refusal naming it.
const json& Member(const json& body, const char* name, json::value_t kind) {
    const auto found = body.find(name);
    const bool ok = found != body.end() && (found->type() == kind || (kind == json::value_t::number_integer && found->is_number_integer()));
    if (!ok) throw InvalidParams(std::string("\"") + name + "\" is missing or of the wrong type");
    return *found;
}
std::string Text(const json& body, const char* name) {
    const std::string value = Member(body, name, json::value_t::string).get<std::string>();
    if (value.size() > kMaxValueLength) throw InvalidParams(std::string("\"") + name + "\" is too long");
    return value;
}
bool Flag(const json& body, const char* name, bool fallback) {
    const auto found = body.find(name);
    if (found == body.end()) return fallback;
    if (!found->is_boolean()) throw InvalidParams(std::string("\"") + name + "\" is not a boolean");
    return found->get<bool>();
}

// A prepared statement with bound values, stepped row by row.
class Statement {
public:
    Statement(sqlite3* db, const char* sql) : db_(db) {
        if (sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr) != SQLITE_OK) throw BackendServerError(std::string("SQL: ") + sqlite3_errmsg(db));
    }
    ~Statement() { sqlite3_finalize(stmt_); }
    Statement& Bind(const std::string& text) {
        sqlite3_bind_text(stmt_, ++index_, text.c_str(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
        return *this;
    }
    Statement& Bind(int64_t number) {
        sqlite3_bind_int64(stmt_, ++index_, number);
        return *this;
    }
    // True while there is a row.
    bool Step() {
        const int rc = sqlite3_step(stmt_);
        if (rc == SQLITE_ROW) return true;
        if (rc == SQLITE_DONE) return false;
        throw BackendServerError(std::string("SQL: ") + sqlite3_errmsg(db_));
    }
    void Run() {
        while (Step()) {
        }
    }
    std::string TextAt(int column) const {
        const unsigned char* text = sqlite3_column_text(stmt_, column);
        return text ? reinterpret_cast<const char*>(text) : "";
    }
    int64_t IntAt(int column) const { return sqlite3_column_int64(stmt_, column); }
    Statement& BindBlob(const std::string& bytes) {
        sqlite3_bind_blob64(stmt_, ++index_, bytes.data(), bytes.size(), SQLITE_TRANSIENT);
        return *this;
    }
    bool IsNullAt(int column) const { return sqlite3_column_type(stmt_, column) == SQLITE_NULL; }
    std::string BlobAt(int column) const {
        const void* data = sqlite3_column_blob(stmt_, column);
        const int size = sqlite3_column_bytes(stmt_, column);
        return data ? std::string(static_cast<const char*>(data), static_cast<size_t>(size)) : std::string();
    }

private:
    sqlite3* db_;
    sqlite3_stmt* stmt_ = nullptr;
    int index_ = 0;
};

const char* kSchema = R"(
CREATE TABLE IF NOT EXISTS accounts (player_id TEXT PRIMARY KEY, entity_id TEXT NOT NULL, created INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS identities (kind TEXT NOT NULL, subject TEXT NOT NULL, player_id TEXT NOT NULL, PRIMARY KEY (kind, subject));
CREATE TABLE IF NOT EXISTS sessions (ticket_digest TEXT PRIMARY KEY, player_id TEXT NOT NULL, expires INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS used_codes (code_digest TEXT PRIMARY KEY, used INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS user_data (player_id TEXT NOT NULL, key TEXT NOT NULL, value TEXT NOT NULL, PRIMARY KEY (player_id, key));
CREATE TABLE IF NOT EXISTS player_events (id INTEGER PRIMARY KEY AUTOINCREMENT, player_id TEXT NOT NULL, name TEXT NOT NULL, body TEXT NOT NULL, time INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS inventory (instance_id TEXT PRIMARY KEY, player_id TEXT NOT NULL, item_id TEXT NOT NULL, remaining_uses INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS coupons_used (player_id TEXT NOT NULL, code TEXT NOT NULL, PRIMARY KEY (player_id, code));
CREATE TABLE IF NOT EXISTS entity_files (player_id TEXT NOT NULL, name TEXT NOT NULL, content BLOB NOT NULL, updated INTEGER NOT NULL, PRIMARY KEY (player_id, name));
CREATE TABLE IF NOT EXISTS pending_uploads (player_id TEXT NOT NULL, name TEXT NOT NULL, token_digest TEXT NOT NULL UNIQUE, content BLOB, expires INTEGER NOT NULL, PRIMARY KEY (player_id, name));
CREATE TABLE IF NOT EXISTS push_devices (player_id TEXT PRIMARY KEY, token TEXT NOT NULL, updated INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS download_tokens (token_digest TEXT PRIMARY KEY, player_id TEXT NOT NULL, name TEXT NOT NULL, expires INTEGER NOT NULL);
)";

// A one-time transfer address lives this long.
constexpr int64_t kTransferSeconds = 600;
constexpr size_t kMaxFileNameLength = 64;

// Entity file names: letters, digits, dots, dashes and underscores, never a path.
bool ValidFileName(const std::string& name) {
    if (name.empty() || name.size() > kMaxFileNameLength || name == "." || name == "..") return false;
    return std::all_of(name.begin(), name.end(), [](unsigned char c) { return std::isalnum(c) || c == '.' || c == '-' || c == '_'; });
}

const char* KindName(BackendServer::IdentityKind kind) {
    switch (kind) {
        case BackendServer::IdentityKind::Google: return "google";
        case BackendServer::IdentityKind::Facebook: return "facebook";
        case BackendServer::IdentityKind::Apple: return "apple";
        case BackendServer::IdentityKind::GameCenter: return "gamecenter";
    }
    return "";
}

}  // namespace

std::optional<std::string> BackendServer::VerifyPlatformIdentity(IdentityKind kind, const std::string& credential) {
    switch (kind) {
        case IdentityKind::Google: return LocalSignInTokens::Verify(LocalSignInPlatform::Games, credential);
        case IdentityKind::Facebook: return LocalSignInTokens::Verify(LocalSignInPlatform::Social, credential);
        case IdentityKind::Apple: return std::nullopt;  // no Apple sign-in on this machine
        // A bare Game Center id proves nothing (anyone can send another's), and this machine has no
        // Game Center to vouch for one: every link is refused.
        case IdentityKind::GameCenter: return std::nullopt;
    }
    return std::nullopt;
}

bool BackendServer::IsOperation(const std::string& path) { return Operations().count(path) > 0; }

struct BackendServer::Impl {
    std::mutex mutex;
    sqlite3* db = nullptr;
    json title = json::object();

    ~Impl() {
        if (db) sqlite3_close(db);
    }

    void Exec(const char* sql) {
        char* error = nullptr;
        if (sqlite3_exec(db, sql, nullptr, nullptr, &error) != SQLITE_OK) {
            const std::string text = error ? error : "unknown";
            sqlite3_free(error);
            throw BackendServerError("SQL: " + text);
        }
    }

    const json& TitleList(const char* name) {
        static const json empty = json::array();
        const auto found = title.find(name);
        return found != title.end() && found->is_array() ? *found : empty;
    }

    // ---- Accounts and sessions.

    std::optional<std::string> PlayerOf(const std::string& kind, const std::string& subject) {
        Statement s(db, "SELECT player_id FROM identities WHERE kind = ? AND subject = ?");
        s.Bind(kind).Bind(subject);
        if (s.Step()) return s.TextAt(0);
        return std::nullopt;
    }

    std::string CreateAccount() {
        const std::string playerId = RandomHex(8);
        Statement s(db, "INSERT INTO accounts (player_id, entity_id, created) VALUES (?, ?, ?)");
        s.Bind(playerId).Bind(RandomHex(8)).Bind(Now()).Run();
        return playerId;
    }

    void SetIdentity(const std::string& kind, const std::string& subject, const std::string& playerId) {
        // One identity of a kind an account: a new link replaces the old one.
        Statement remove(db, "DELETE FROM identities WHERE kind = ? AND (subject = ? OR player_id = ?)");
        remove.Bind(kind).Bind(subject).Bind(playerId).Run();
        Statement insert(db, "INSERT INTO identities (kind, subject, player_id) VALUES (?, ?, ?)");
        insert.Bind(kind).Bind(subject).Bind(playerId).Run();
    }

    json Session(const std::string& playerId, bool created) {
        const std::string ticket = RandomHex(32);
        Statement s(db, "INSERT INTO sessions (ticket_digest, player_id, expires) VALUES (?, ?, ?)");
        s.Bind(Sha256(ticket)).Bind(playerId).Bind(Now() + kSessionSeconds).Run();
        Statement entity(db, "SELECT entity_id FROM accounts WHERE player_id = ?");
        entity.Bind(playerId);
        const std::string entityId = entity.Step() ? entity.TextAt(0) : std::string();
        return {{"playerId", playerId},
                {"sessionTicket", ticket},
                {"newlyCreated", created},
                {"entity", {{"id", entityId}, {"type", "title_player_account"}}}};
    }

    std::string Authenticate(const std::string& ticket) {
        if (ticket.empty() || ticket.size() > 256) throw Refusal{401, "NotAuthenticated", kNotAuthenticated, "This call needs a session ticket"};
        Statement s(db, "SELECT player_id, expires FROM sessions WHERE ticket_digest = ?");
        s.Bind(Sha256(ticket));
        if (!s.Step() || s.IntAt(1) < Now()) throw Refusal{401, "NotAuthenticated", kNotAuthenticated, "The session ticket is unknown or expired"};
        return s.TextAt(0);
    }

    // The platform user of a credential; a Google code is good once.
    std::string Verify(IdentityKind kind, const std::string& credential) {
        const std::optional<std::string> user = VerifyPlatformIdentity(kind, credential);
        const auto refuse = [kind]() -> Refusal {
            switch (kind) {
                case IdentityKind::Google: return {400, "InvalidGoogleToken", kInvalidGoogleToken, "The Google server code is invalid or already used"};
                case IdentityKind::Facebook: return {400, "InvalidFacebookToken", kInvalidFacebookToken, "The access token is invalid"};
                case IdentityKind::Apple: return {400, "InvalidAppleToken", kInvalidAppleToken, "The identity token is invalid"};
                case IdentityKind::GameCenter:
                    return {400, "InvalidGameCenterAuthRequest", kInvalidGameCenterAuthRequest, "The Game Center identity cannot be verified"};
            }
            return InvalidParams("unknown platform");
        };
        if (!user) throw refuse();
        if (kind == IdentityKind::Google) {
            const std::string digest = Sha256(credential);
            Statement used(db, "SELECT 1 FROM used_codes WHERE code_digest = ?");
            used.Bind(digest);
            if (used.Step()) throw refuse();
            Statement mark(db, "INSERT INTO used_codes (code_digest, used) VALUES (?, ?)");
            mark.Bind(digest).Bind(Now()).Run();
        }
        return *user;
    }

    json LoginDevice(const json& body) {
        const std::string deviceId = Text(body, "deviceId");
        if (deviceId.empty() || deviceId.size() > kMaxKeyLength) throw InvalidParams("\"deviceId\" must hold 1 to 128 characters");
        if (const auto player = PlayerOf("device", deviceId)) return Session(*player, false);
        if (!Flag(body, "createAccount", false)) throw Refusal{400, "AccountNotFound", kAccountNotFound, "No account has this device"};
        const std::string player = CreateAccount();
        SetIdentity("device", deviceId, player);
        return Session(player, true);
    }

    json LoginPlatform(IdentityKind kind, const json& body, const char* credentialName) {
        const std::string user = Verify(kind, Text(body, credentialName));
        if (const auto player = PlayerOf(KindName(kind), user)) return Session(*player, false);
        if (!Flag(body, "createAccount", false)) throw Refusal{400, "AccountNotFound", kAccountNotFound, "No account is linked to this identity"};
        const std::string player = CreateAccount();
        SetIdentity(KindName(kind), user, player);
        return Session(player, true);
    }

    json Link(const std::string& player, IdentityKind kind, const json& body, const char* credentialName) {
        const std::string user = Verify(kind, Text(body, credentialName));
        const bool force = Flag(body, "forceLink", false);
        const auto holder = PlayerOf(KindName(kind), user);
        if (holder && *holder != player && !force)
            throw Refusal{400, "LinkedAccountAlreadyClaimed", kLinkedAccountAlreadyClaimed, "Another account holds this identity"};
        SetIdentity(KindName(kind), user, player);
        return json::object();
    }

    // ---- Player data.

    json GetUserData(const std::string& player, const json& body) {
        const json& keys = Member(body, "keys", json::value_t::array);
        if (keys.size() > kMaxKeys) throw InvalidParams("too many keys");
        json data = json::object();
        for (const json& key : keys) {
            if (!key.is_string()) throw InvalidParams("\"keys\" must hold texts");
            Statement s(db, "SELECT value FROM user_data WHERE player_id = ? AND key = ?");
            s.Bind(player).Bind(key.get<std::string>());
            if (s.Step()) data[key.get<std::string>()] = {{"value", s.TextAt(0)}};
        }
        return {{"data", data}};
    }

    void SetUserValue(const std::string& player, const std::string& key, const std::string& value) {
        Statement s(db, "INSERT INTO user_data (player_id, key, value) VALUES (?, ?, ?) ON CONFLICT (player_id, key) DO UPDATE SET value = excluded.value");
        s.Bind(player).Bind(key).Bind(value).Run();
    }

    json UpdateUserData(const std::string& player, const json& body) {
        const json& data = Member(body, "data", json::value_t::object);
        if (data.size() > kMaxKeys) throw InvalidParams("too many keys");
        for (const auto& [key, value] : data.items()) {
            if (key.empty() || key.size() > kMaxKeyLength || !value.is_string() || value.get<std::string>().size() > kMaxValueLength)
                throw InvalidParams("\"data\" must map keys to texts");
        }
        Exec("BEGIN");
        try {
            for (const auto& [key, value] : data.items()) SetUserValue(player, key, value.get<std::string>());
            Exec("COMMIT");
        } catch (...) {
            Exec("ROLLBACK");
            throw;
        }
        return json::object();
    }

    json Experiments() {
        json variables = json::array();
        for (const json& experiment : TitleList("experiments"))
            if (experiment.is_object() && experiment.contains("variables") && experiment["variables"].is_array())
                for (const json& variable : experiment["variables"])
                    if (variable.is_object() && variable.value("name", json()).is_string() && variable.value("value", json()).is_string())
                        variables.push_back({{"name", variable["name"]}, {"value", variable["value"]}});
        return {{"variables", variables}};
    }

    std::vector<std::string> SegmentIdsOf(const std::string& player) {
        std::vector<std::string> ids;
        for (const json& segment : TitleList("segments")) {
            if (!segment.is_object() || !segment.value("id", json()).is_string()) continue;
            const auto players = segment.find("players");
            // A segment without a player list holds every player.
            bool member = players == segment.end();
            if (!member && players->is_array())
                member = std::find(players->begin(), players->end(), json(player)) != players->end();
            if (member) ids.push_back(segment["id"].get<std::string>());
        }
        return ids;
    }

    json Segments(const std::string& player) {
        json segments = json::array();
        const std::vector<std::string> ids = SegmentIdsOf(player);
        for (const json& segment : TitleList("segments"))
            if (segment.is_object() && segment.value("id", json()).is_string() &&
                std::find(ids.begin(), ids.end(), segment["id"].get<std::string>()) != ids.end())
                segments.push_back({{"id", segment["id"]}, {"name", segment.value("name", std::string())}});
        return {{"segments", segments}};
    }

    json Inventory(const std::string& player) {
        json items = json::array();
        Statement s(db, "SELECT item_id, instance_id, remaining_uses FROM inventory WHERE player_id = ? ORDER BY instance_id");
        s.Bind(player);
        while (s.Step()) items.push_back({{"itemId", s.TextAt(0)}, {"instanceId", s.TextAt(1)}, {"remainingUses", s.IntAt(2)}});
        return {{"items", items}};
    }

    json Consume(const std::string& player, const json& body) {
        const std::string instance = Text(body, "instanceId");
        const int64_t count = Member(body, "count", json::value_t::number_integer).get<int64_t>();
        if (count < 1) throw InvalidParams("\"count\" must be at least 1");
        Statement s(db, "SELECT remaining_uses FROM inventory WHERE player_id = ? AND instance_id = ?");
        s.Bind(player).Bind(instance);
        if (!s.Step() || s.IntAt(0) < count) throw Refusal{400, "ItemNotFound", kItemNotFound, "No such item with enough uses"};
        const int64_t remaining = s.IntAt(0) - count;
        if (remaining == 0) {
            Statement remove(db, "DELETE FROM inventory WHERE player_id = ? AND instance_id = ?");
            remove.Bind(player).Bind(instance).Run();
        } else {
            Statement update(db, "UPDATE inventory SET remaining_uses = ? WHERE player_id = ? AND instance_id = ?");
            update.Bind(remaining).Bind(player).Bind(instance).Run();
        }
        return {{"instanceId", instance}, {"remainingUses", remaining}};
    }

    json WriteEvent(const std::string& player, const json& body) {
        const std::string name = Text(body, "eventName");
        if (name.empty() || name.size() > kMaxKeyLength) throw InvalidParams("\"eventName\" must hold 1 to 128 characters");
        const json& eventBody = Member(body, "body", json::value_t::object);
        Statement s(db, "INSERT INTO player_events (player_id, name, body, time) VALUES (?, ?, ?, ?)");
        s.Bind(player).Bind(name).Bind(eventBody.dump()).Bind(Now()).Run();
        return {{"eventId", std::to_string(sqlite3_last_insert_rowid(db))}};
    }

    // One device a player: a new registration replaces the last token.
    json RegisterAndroidPush(const std::string& player, const json& body) {
        const std::string token = Text(body, "deviceToken");
        if (token.empty() || token.size() > 4096) throw InvalidParams("\"deviceToken\" must hold 1 to 4096 characters");
        Statement s(db, "INSERT INTO push_devices (player_id, token, updated) VALUES (?, ?, ?) "
                        "ON CONFLICT(player_id) DO UPDATE SET token = excluded.token, updated = excluded.updated");
        s.Bind(player).Bind(token).Bind(Now()).Run();
        return json::object();
    }

    std::string UserValue(const std::string& player, const std::string& key) {
        Statement s(db, "SELECT value FROM user_data WHERE player_id = ? AND key = ?");
        s.Bind(player).Bind(key);
        return s.Step() ? s.TextAt(0) : std::string();
    }

    json Function(const std::string& player, const json& body) {
        const std::string name = Text(body, "functionName");
        const auto found = body.find("arguments");
        const json arguments = found != body.end() && found->is_object() ? *found : json::object();
        if (name == "PurchaseBonus") {
            const std::string bundle = Text(arguments, "bundleId");
            if (bundle.empty() || bundle.find(',') != std::string::npos) throw InvalidParams("\"bundleId\" must be a non-empty id without commas");
            const std::string bought = UserValue(player, "BoughtBundles");
            SetUserValue(player, "BoughtBundles", bought.empty() ? bundle : bought + "," + bundle);
            return {{"functionResult", {{"bundleId", bundle}}}};
        }
        if (name == "CouponRedeem") return {{"functionResult", RedeemCoupon(player, Text(arguments, "code"))}};
        throw Refusal{400, "FunctionNotFound", kFunctionNotFound, "No function is named " + name.substr(0, kMaxKeyLength)};
    }

    // The granted bundle's id; a refusal fails the call with a message whose last word is the
    // reason (CodeAlreadyUsed, CodeExpired, NotEligible, InvalidCode), as the game reads it.
    json RedeemCoupon(const std::string& player, const std::string& code) {
        const auto refuse = [](const char* reason) {
            return Refusal{400, "FunctionExecutionError", BackendServer::kFunctionExecutionError, std::string("The coupon was refused: ") + reason};
        };
        for (const json& coupon : TitleList("coupons")) {
            if (!coupon.is_object() || coupon.value("code", json()) != json(code) || !coupon.value("bundleId", json()).is_string()) continue;
            Statement used(db, "SELECT 1 FROM coupons_used WHERE player_id = ? AND code = ?");
            used.Bind(player).Bind(code);
            if (used.Step()) throw refuse("CodeAlreadyUsed");
            const auto expires = coupon.find("expires");
            if (expires != coupon.end() && expires->is_number_integer() && expires->get<int64_t>() <= Now()) throw refuse("CodeExpired");
            const auto segments = coupon.find("segments");
            if (segments != coupon.end() && segments->is_array()) {
                const std::vector<std::string> mine = SegmentIdsOf(player);
                bool eligible = false;
                for (const json& id : *segments)
                    if (id.is_string() && std::find(mine.begin(), mine.end(), id.get<std::string>()) != mine.end()) eligible = true;
                if (!eligible) throw refuse("NotEligible");
            }
            Statement mark(db, "INSERT INTO coupons_used (player_id, code) VALUES (?, ?)");
            mark.Bind(player).Bind(code).Run();
            return coupon["bundleId"];
        }
        throw refuse("InvalidCode");
    }

    // ---- Entity files: a player's files, reached only with their ticket (and their entity key);
    // the bytes move through one-time transfer addresses on this server.

    std::vector<std::string> FileNames(const std::string& player, const json& body) {
        const json& entity = Member(body, "entity", json::value_t::object);
        Statement s(db, "SELECT entity_id FROM accounts WHERE player_id = ?");
        s.Bind(player);
        if (!s.Step() || Text(entity, "id") != s.TextAt(0))
            throw Refusal{403, "NotAuthorized", kNotAuthorized, "The entity is not the session's player"};
        std::vector<std::string> names;
        const auto found = body.find("fileNames");
        if (found == body.end()) return names;
        if (!found->is_array() || found->size() > 8) throw InvalidParams("\"fileNames\" must be a list of at most 8 names");
        for (const json& name : *found) {
            if (!name.is_string() || !ValidFileName(name.get<std::string>())) throw InvalidParams("a file name is not valid");
            names.push_back(name.get<std::string>());
        }
        if (names.empty()) throw InvalidParams("\"fileNames\" is empty");
        return names;
    }

    json InitiateUploads(const std::string& player, const json& body) {
        json details = json::array();
        for (const std::string& name : FileNames(player, body)) {
            // A new upload of a file replaces one still pending.
            const std::string token = RandomHex(32);
            Statement s(db, "INSERT INTO pending_uploads (player_id, name, token_digest, content, expires) VALUES (?, ?, ?, NULL, ?) "
                            "ON CONFLICT (player_id, name) DO UPDATE SET token_digest = excluded.token_digest, content = NULL, expires = excluded.expires");
            s.Bind(player).Bind(name).Bind(Sha256(token)).Bind(Now() + kTransferSeconds).Run();
            details.push_back({{"fileName", name}, {"uploadUrl", std::string(kTransferPrefix) + token}});
        }
        return {{"uploadDetails", details}};
    }

    json AbortUploads(const std::string& player, const json& body) {
        int aborted = 0;
        for (const std::string& name : FileNames(player, body)) {
            Statement s(db, "DELETE FROM pending_uploads WHERE player_id = ? AND name = ?");
            s.Bind(player).Bind(name).Run();
            aborted += sqlite3_changes(db);
        }
        if (aborted == 0) throw Refusal{400, "NoEntityFileOperationPending", kNoFileOperationPending, "No upload of these files is pending"};
        return json::object();
    }

    json FinalizeUploads(const std::string& player, const json& body) {
        const std::vector<std::string> names = FileNames(player, body);
        Exec("BEGIN");
        try {
            for (const std::string& name : names) {
                Statement s(db, "SELECT content FROM pending_uploads WHERE player_id = ? AND name = ? AND content IS NOT NULL");
                s.Bind(player).Bind(name);
                if (!s.Step()) throw Refusal{400, "NoEntityFileOperationPending", kNoFileOperationPending, "No uploaded content waits for " + name};
                Statement put(db, "INSERT INTO entity_files (player_id, name, content, updated) VALUES (?, ?, ?, ?) "
                                  "ON CONFLICT (player_id, name) DO UPDATE SET content = excluded.content, updated = excluded.updated");
                put.Bind(player).Bind(name).BindBlob(s.BlobAt(0)).Bind(Now()).Run();
                Statement remove(db, "DELETE FROM pending_uploads WHERE player_id = ? AND name = ?");
                remove.Bind(player).Bind(name).Run();
            }
            Exec("COMMIT");
        } catch (...) {
            Exec("ROLLBACK");
            throw;
        }
        return json::object();
    }

    json GetFiles(const std::string& player, const json& body) {
        FileNames(player, body);
        json files = json::object();
        Statement s(db, "SELECT name, length(content) FROM entity_files WHERE player_id = ? ORDER BY name");
        s.Bind(player);
        while (s.Step()) {
            const std::string token = RandomHex(32);
            Statement t(db, "INSERT INTO download_tokens (token_digest, player_id, name, expires) VALUES (?, ?, ?, ?)");
            t.Bind(Sha256(token)).Bind(player).Bind(s.TextAt(0)).Bind(Now() + kTransferSeconds).Run();
            files[s.TextAt(0)] = {{"fileName", s.TextAt(0)}, {"size", s.IntAt(1)}, {"downloadUrl", std::string(kTransferPrefix) + token}};
        }
        return {{"files", files}};
    }

    json DeleteFiles(const std::string& player, const json& body) {
        for (const std::string& name : FileNames(player, body)) {
            Statement s(db, "DELETE FROM entity_files WHERE player_id = ? AND name = ?");
            s.Bind(player).Bind(name).Run();
        }
        return json::object();
    }

    BackendHttpAnswer Transfer(const std::string& method, const std::string& token, const std::string& body) {
        const auto refuse = [](int status, const std::string& message) { return BackendHttpAnswer{status, message}; };
        if (token.empty() || token.size() > 128) return refuse(404, "No such transfer");
        const std::string digest = Sha256(token);
        Exec("DELETE FROM pending_uploads WHERE expires < strftime('%s', 'now')");
        Exec("DELETE FROM download_tokens WHERE expires < strftime('%s', 'now')");
        if (method == "PUT") {
            if (body.size() > kMaxFileBytes) return refuse(413, "The file is over 256 MiB");
            Statement s(db, "UPDATE pending_uploads SET content = ? WHERE token_digest = ? AND content IS NULL");
            s.BindBlob(body).Bind(digest).Run();
            if (sqlite3_changes(db) == 0) return refuse(404, "No such transfer");
            return {200, ""};
        }
        if (method == "GET") {
            Statement s(db, "SELECT f.content FROM download_tokens t JOIN entity_files f ON f.player_id = t.player_id AND f.name = t.name "
                            "WHERE t.token_digest = ?");
            s.Bind(digest);
            if (!s.Step()) return refuse(404, "No such transfer");
            BackendHttpAnswer answer{200, s.BlobAt(0)};
            Statement used(db, "DELETE FROM download_tokens WHERE token_digest = ?");
            used.Bind(digest).Run();
            return answer;
        }
        return refuse(405, "Only PUT and GET");
    }

    json Dispatch(const std::string& path, const json& body, const std::string& ticket) {
        if (path == "/login/device") return LoginDevice(body);
        if (path == "/login/google") return LoginPlatform(IdentityKind::Google, body, "serverAuthCode");
        if (path == "/login/facebook") return LoginPlatform(IdentityKind::Facebook, body, "accessToken");
        if (path == "/login/apple") return LoginPlatform(IdentityKind::Apple, body, "identityToken");
        const std::string player = Authenticate(ticket);
        if (path == "/link/google") return Link(player, IdentityKind::Google, body, "serverAuthCode");
        if (path == "/link/facebook") return Link(player, IdentityKind::Facebook, body, "accessToken");
        if (path == "/link/apple") return Link(player, IdentityKind::Apple, body, "identityToken");
        if (path == "/link/gamecenter") return Link(player, IdentityKind::GameCenter, body, "gameCenterId");
        if (path == "/user-data/get") return GetUserData(player, body);
        if (path == "/user-data/update") return UpdateUserData(player, body);
        if (path == "/experiments") return Experiments();
        if (path == "/catalogue") return {{"items", TitleList("catalogue")}};
        if (path == "/inventory") return Inventory(player);
        if (path == "/inventory/consume") return Consume(player, body);
        if (path == "/segments") return Segments(player);
        if (path == "/news") return {{"news", TitleList("news")}};
        if (path == "/events") return WriteEvent(player, body);
        if (path == "/functions") return Function(player, body);
        if (path == "/files/initiate-upload") return InitiateUploads(player, body);
        if (path == "/files/abort-upload") return AbortUploads(player, body);
        if (path == "/files/finalize-upload") return FinalizeUploads(player, body);
        if (path == "/files/get") return GetFiles(player, body);
        if (path == "/files/delete") return DeleteFiles(player, body);
        if (path == "/push/android") return RegisterAndroidPush(player, body);
        throw Refusal{404, "UnknownOperation", kUnknownOperation, "No such operation"};
    }
};

BackendServer::BackendServer(const std::string& databasePath, const std::string& titleJson) : impl_(std::make_unique<Impl>()) {
    if (!titleJson.empty()) {
        impl_->title = json::parse(titleJson, nullptr, false);
        if (!impl_->title.is_object()) throw BackendServerError("the title is not a JSON object");
    }
    if (sqlite3_open_v2(databasePath.c_str(), &impl_->db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX, nullptr) != SQLITE_OK)
        throw BackendServerError("cannot open the database " + databasePath + ": " + sqlite3_errmsg(impl_->db));
    sqlite3_busy_timeout(impl_->db, 2000);
    impl_->Exec(kSchema);
}

BackendServer::~BackendServer() = default;

BackendHttpAnswer BackendServer::Handle(const std::string& path, const std::string& body, const std::string& sessionTicket) {
    const auto refuse = [](const Refusal& refusal) {
        return BackendHttpAnswer{refusal.status, json{{"error", refusal.error}, {"errorCode", refusal.code}, {"errorMessage", refusal.message}}.dump()};
    };
    if (body.size() > kMaxBodyBytes) return refuse({413, "RequestTooLarge", kRequestTooLarge, "The request body is over 1 MiB"});
    if (!IsOperation(path)) return refuse({404, "UnknownOperation", kUnknownOperation, "No such operation"});
    const json request = body.empty() ? json::object() : json::parse(body, nullptr, false);
    if (!request.is_object()) return refuse(InvalidParams("The body is not a JSON object"));
    if (!WithinDepth(request, 32)) return refuse(InvalidParams("The body nests too deeply"));
    std::lock_guard<std::mutex> lock(impl_->mutex);
    try {
        return {200, json{{"data", impl_->Dispatch(path, request, sessionTicket)}}.dump()};
    } catch (const Refusal& refusal) {
        return refuse(refusal);
    } catch (...) {
        return refuse({500, "InternalServerError", 1, "The request could not be handled"});
    }
}

bool BackendServer::IsTransfer(const std::string& path) {
    return path.size() > std::char_traits<char>::length(kTransferPrefix) && path.rfind(kTransferPrefix, 0) == 0;
}

BackendHttpAnswer BackendServer::HandleTransfer(const std::string& method, const std::string& path, const std::string& body) {
    if (!IsTransfer(path)) return {404, "No such transfer"};
    std::lock_guard<std::mutex> lock(impl_->mutex);
    try {
        return impl_->Transfer(method, path.substr(std::char_traits<char>::length(kTransferPrefix)), body);
    } catch (...) {
        return {500, "The transfer could not be handled"};
    }
}

}  // namespace airport::platform
